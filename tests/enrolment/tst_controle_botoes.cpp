// The student window's button bars: the state tables and the F2 to F6 keys.
#include "Aplicacao.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "TestSupport.h"
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>

namespace {

using Controle = TClasseControleBotoesFormAlunos;
using Setter = void (Controle::*)(QAbstractButton *);
using Estado = void (Controle::*)(const QString &);

struct Grupo
{
    const char *nome;
    std::array<Setter, 5> setters;
    Estado estado;
};

// In the class's declaration order, each group's setters in field order.
const std::array<Grupo, 11> kGrupos{{
    {"aluno",
        {&Controle::btAlunoNovo, &Controle::btAlunoSalvar, &Controle::btAlunoEditar, &Controle::btAlunoExluir,
            &Controle::btAlunoCancelar},
        &Controle::controleBotoesAlunos},
    {"responsavel",
        {&Controle::btResponsavelNovo, &Controle::btResponsavelSalvar, &Controle::btResponsavelEditar,
            &Controle::btResponsavelExluir, &Controle::btResponsavelCancelar},
        &Controle::controleBotoesResponsavel},
    {"matricula",
        {&Controle::btMatriculaNovo, &Controle::btMatriculaSalvar, &Controle::btMatriculaEditar,
            &Controle::btMatriculaExluir, &Controle::btMatriculaCancelar},
        &Controle::controleBotoesMatricula},
    {"parcela",
        {&Controle::btQuitarParcela, &Controle::btEstornarParcela, &Controle::btAdicionarParcela,
            &Controle::btExcluirParcela, &Controle::btCancelarParcela},
        &Controle::controleBotoesParcela},
    {"contrato",
        {&Controle::btContratoGerar, &Controle::btContratoImprimir, &Controle::btContratoSalvar,
            &Controle::btContratoWord, &Controle::btContratoExportarPDF},
        &Controle::controleBotoesContrato},
    {"recado",
        {&Controle::btRecadosNovo, &Controle::btRecadosSalvar, &Controle::btRecadosEditar, &Controle::btRecadosExcluir,
            &Controle::btRecadosCancelar},
        &Controle::controleBotoesRecados},
    {"comportamento",
        {&Controle::btComportamentoNovo, &Controle::btComportamentoSalvar, &Controle::btComportamentoEditar,
            &Controle::btComportamentoExcluir, &Controle::btComportamentoCancelar},
        &Controle::controleBotoesComportamento},
    {"resp_financeiro",
        {&Controle::btRespFinanceiroNovo, &Controle::btRespFinanceiroSalvar, &Controle::btRespFinanceiroEditar,
            &Controle::btRespFinanceiroExcluir, &Controle::btRespFinanceiroCancelar},
        &Controle::controleBotoesRespFinanceiro},
    {"resp_pedagogico",
        {&Controle::btRespPedagogicoNovo, &Controle::btRespPedagogicoSalvar, &Controle::btRespPedagogicoEditar,
            &Controle::btRespPedagogicoExcluir, &Controle::btRespPedagogicoCancelar},
        &Controle::controleBotoesRespPedagogico},
    {"contato_adicional",
        {&Controle::btContatoAdicionalNovo, &Controle::btContatoAdicionalSalvar, &Controle::btContatoAdicionalEditar,
            &Controle::btContatoAdicionalExcluir, &Controle::btContatoAdicionalCancelar},
        &Controle::controleBotoesContatoAdicionais},
    {"restricoes_medicas",
        {&Controle::btRestricoesMedicasNovo, &Controle::btRestricoesMedicasSalvar, &Controle::btRestricoesMedicasEditar,
            &Controle::btRestricoesMedicasExcluir, &Controle::bbtRestricoesMedicasCancelar},
        &Controle::controleBotoesRestricoesMedicas},
}};

// The 55 buttons handed in, each counting its clicks.
struct Janela
{
    Janela()
    {
        for (size_t g = 0; g < kGrupos.size(); ++g)
            for (size_t b = 0; b < 5; ++b) {
                auto *botao = new QPushButton(&dono);
                QObject::connect(
                    botao, &QPushButton::clicked, [this, g, b] { cliques << QStringLiteral("%1:%2").arg(g).arg(b); });
                botoes[g][b] = botao;
                (controle.*kGrupos[g].setters[b])(botao);
            }
    }
    QString estados(size_t g) const
    {
        QString s;
        for (QPushButton *b : botoes[g])
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    void todos(bool ligado)
    {
        for (auto &grupo : botoes)
            for (QPushButton *b : grupo)
                b->setEnabled(ligado);
    }

    QWidget dono;
    std::array<std::array<QPushButton *, 5>, 11> botoes{};
    Controle controle;
    QStringList cliques;
};

int grupo(const char *nome)
{
    for (size_t g = 0; g < kGrupos.size(); ++g)
        if (qstrcmp(kGrupos[g].nome, nome) == 0)
            return int(g);
    return -1;
}

} // namespace

class TestControleBotoes : public QObject
{
    Q_OBJECT
private slots:
    void stateTables_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("estados"); // after the action; "-" unchanged
        const QList<QPair<const char *, const char *>> cadastro{{"novo", "01001"}, {"salvar", "10110"},
            {"editar", "01011"}, {"excluir", "10001"}, {"cancelar", "10001"}, {"Salvar", "-"}, {"NOVO", "-"},
            {"quitar", "-"}, {"", "-"}};
        const QList<QPair<const char *, const char *>> parcelas{{"quitar", "11110"}, {"estornar", "00000"},
            {"adicionar", "10111"}, {"excluir", "10001"}, {"cancelar", "00000"}, {"Quitar", "-"}, {"novo", "-"},
            {"salvar", "-"}};
        for (size_t g = 0; g < kGrupos.size(); ++g) {
            const bool contrato = qstrcmp(kGrupos[g].nome, "contrato") == 0;
            const auto &tabela = qstrcmp(kGrupos[g].nome, "parcela") == 0 ? parcelas : cadastro;
            for (const auto &[acao, estados] : tabela)
                QTest::addRow("%s %s", kGrupos[g].nome, acao) << int(
                    g) << QString::fromLatin1(acao) << (contrato ? QStringLiteral("-") : QString::fromLatin1(estados));
        }
    }
    void stateTables()
    {
        QFETCH(int, grupo);
        QFETCH(QString, acao);
        QFETCH(QString, estados);
        // From every button on, and from every button off: the table sets
        // all five, and another group is never touched.
        for (const bool antes : {true, false}) {
            Janela j;
            j.todos(antes);
            (j.controle.*kGrupos[size_t(grupo)].estado)(acao);
            const QString inalterado = antes ? QStringLiteral("11111") : QStringLiteral("00000");
            QCOMPARE(j.estados(size_t(grupo)), estados == QLatin1String("-") ? inalterado : estados);
            for (size_t g = 0; g < kGrupos.size(); ++g)
                if (int(g) != grupo)
                    QCOMPARE(j.estados(g), inalterado);
            QVERIFY(j.cliques.isEmpty());
        }
    }

    void shortcutKeys_data()
    {
        QTest::addColumn<QString>("aba");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("clique"); // "group:button", empty: none
        const QList<QPair<const char *, std::array<int, 5>>> linhas{{"aluno", {0, 1, 2, 3, 4}},
            {"responsavel", {0, 1, 2, 3, 4}}, {"matricula", {0, 1, 2, 3, 4}},
            {"mensalidade", {0, 2, 1, 3, 4}}, // F3 adds, F4 reverses
            {"contrato", {0, 2, 1, 3, 4}}, {"recado", {0, 1, 2, 3, 4}}, {"comportamento", {0, 1, 2, 3, 4}},
            {"resp_financeiro", {0, 1, 2, 3, 4}}, {"resp_pedagogico", {0, 1, 2, 3, 4}}};
        for (const auto &[aba, botoes] : linhas) {
            const int g = grupo(qstrcmp(aba, "mensalidade") == 0 ? "parcela" : aba);
            for (int f = 0; f < 5; ++f)
                QTest::addRow("%s F%d", aba, f + 2)
                    << QString::fromLatin1(aba) << 113 + f << QStringLiteral("%1:%2").arg(g).arg(botoes[size_t(f)]);
            QTest::addRow("%s F7", aba) << QString::fromLatin1(aba) << 118 << QString();
            QTest::addRow("%s F1", aba) << QString::fromLatin1(aba) << 112 << QString();
        }
        for (const char *aba : {"Aluno", "contato_adicional", "restricoes_medicas", "parcela", ""})
            QTest::addRow("tab '%s' F2", aba) << QString::fromLatin1(aba) << 113 << QString();
    }
    void shortcutKeys()
    {
        QFETCH(QString, aba);
        QFETCH(int, tecla);
        QFETCH(QString, clique);
        Janela j;
        j.todos(true);
        j.controle.TeclaDeAtalho(quint16(tecla), aba);
        QCOMPARE(j.cliques, clique.isEmpty() ? QStringList() : QStringList{clique});
        if (clique.isEmpty())
            return;
        // The same key while that button is disabled clicks nothing.
        j.cliques.clear();
        const QStringList gb = clique.split(QLatin1Char(':'));
        j.botoes[size_t(gb[0].toInt())][size_t(gb[1].toInt())]->setEnabled(false);
        j.controle.TeclaDeAtalho(quint16(tecla), aba);
        QVERIFY(j.cliques.isEmpty());
    }

    // The window's start: every bar at rest but the contract's.
    void atRestAfterOpening()
    {
        Janela j;
        for (size_t g = 0; g < kGrupos.size(); ++g)
            (j.controle.*kGrupos[g].estado)(QStringLiteral("cancelar"));
        for (size_t g = 0; g < kGrupos.size(); ++g) {
            const char *nome = kGrupos[g].nome;
            const QString esperado = qstrcmp(nome, "parcela") == 0 ? QStringLiteral("00000")
                : qstrcmp(nome, "contrato") == 0                   ? QStringLiteral("11111")
                                                                   : QStringLiteral("10001");
            QCOMPARE(j.estados(g), esperado);
        }
        // F3 on the student tab does nothing until "novo".
        j.controle.TeclaDeAtalho(114, QStringLiteral("aluno"));
        QVERIFY(j.cliques.isEmpty());
        j.controle.controleBotoesAlunos(QStringLiteral("novo"));
        j.controle.TeclaDeAtalho(114, QStringLiteral("aluno"));
        QCOMPARE(j.cliques, QStringList{QStringLiteral("0:1")});
    }
};

BRV_TEST_MAIN(TestControleBotoes)
#include "tst_controle_botoes.moc"
