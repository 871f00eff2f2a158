// The attendance, make-up class and class history reports driven as a user
// drives them: what each selection lists (the day, the period, the filter
// dialog, the date kind), what each refuses, and that a print holds exactly
// the rows the grid shows. Then the students of each package, with the jump
// to a student's enrolment, and what a teacher's class earns in the month.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Factory.h"
#include "Form.Localizar.Frequencia.Filtro.h"
#include "Form.Relatorio.Pedagogico.h"
#include "Interfaces.Routes.h"
#include "Segundo.Plano.h"
#include "Sessao.h"
#include "Relatorios.Teste.h"
#include "TestSupport.h"
#include "Edit.Data.h"
#include "Form.Relatorio.Alunos.Por.Pacote.h"
#include "Form.Relatorio.Alunos.Por.Professor.h"
#include "Money.h"
#include "Registro.Telas.h"
#include "Rotas.Matriculas.h"
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

using RelatoriosTeste::janelaDaRota;

namespace {

// The last day of January: the filter's end falls on the last of February.
const QDate kHoje(2025, 1, 31);

QDate dia(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// One attendance mark; the student's name is the enrolment's, so a print
// shows which rows it holds.
void marca(int id, int matricula, const char *nome, const char *data, const char *situacao)
{
    SqlDataSet::execute(QStringLiteral("insert into LACAMENTO_FREQUENCIAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "DATA_FREQUENCIA, HORARIO_ENTRADA, HORARIO_SAIDA, SITUACAO) "
                                       "values (:id, :m, :n, :m, :d, time '08:00', time '09:30', :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("m"), matricula}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("d"), dia(data)}, {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

void reposicao(int id, int matricula, const char *nome, const char *data, const char *marcacao)
{
    SqlDataSet::execute(
        QStringLiteral("insert into LANCAMENTO_REPOSICAO (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, DATA_REPOSICAO, "
                       "HORARIO_REPOISCAO, DATA_MARCACAO, SITUACAO) values (:id, :m, :n, :m, :d, time '14:00', :k, "
                       "'Marcada')"),
        {{QStringLiteral("id"), id}, {QStringLiteral("m"), matricula}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("d"), dia(data)}, {QStringLiteral("k"), dia(marcacao)}});
}

void historico(int id, int matricula, int aluno, const char *turma, const char *remocao, const char *tipo)
{
    SqlDataSet::execute(QStringLiteral("insert into HISTORICO_ALUNOS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, ID_TURMA, "
                                       "TURMA, DATA_REMOCAO, TIPO) values (:id, :a, :m, 1, :t, :d, :k)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("m"), matricula},
            {QStringLiteral("t"), QString::fromUtf8(turma)}, {QStringLiteral("d"), dia(remocao)},
            {QStringLiteral("k"), QString::fromLatin1(tipo)}});
}

void escola()
{
    marca(1, 11, "ANA LIMA", "2025-01-31", "Presente");
    marca(2, 12, "BRUNO COSTA", "2025-01-31", "Ausente");
    marca(3, 13, "CARLA DIAS", "2025-01-30", "Presente");
    marca(4, 14, "DANIEL ROCHA", "2025-02-28", "Presente");
    marca(5, 15, "EVA MOURA", "2025-03-01", "Presente");
    marca(6, 16, "FÁBIO NUNES", "2024-12-31", "Ausente");
    // Booked in January for February, and booked early in January for
    // the 20th.
    reposicao(1, 11, "ANA LIMA", "2025-02-10", "2025-01-20");
    reposicao(2, 12, "BRUNO COSTA", "2025-01-20", "2025-01-05");
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (7, 'JOÃO PEREIRA')"));
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (8, 'MARIA SOUZA')"));
    historico(1, 21, 7, "INGLÊS SÁBADO", "2025-01-09", "CANCELADA");
    historico(2, 21, 7, "INGLÊS TERÇA", "2025-01-10", "CANCELADA");
    historico(3, 22, 8, "ESPANHOL", "2025-01-20", "TRANCADA");
    historico(4, 23, 8, "FRANCÊS", "2025-01-21", "FINALIZADA");
}

void pacote(int id, const char *nome)
{
    SqlDataSet::execute(QStringLiteral("insert into PACOTE (ID, NOME_PACOTE) values (:id, :n)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), nome ? QVariant(QString::fromUtf8(nome)) : QVariant()}});
}

void matricula(int id, int aluno, const char *nome, int pacote, const char *situacao)
{
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, ID_PACOTE, PACOTE, "
                                       "SITAUCAO_MATRICULA) select :id, :a, :n, ID, NOME_PACOTE, :s from PACOTE "
                                       "where ID = :p"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("p"), pacote}, {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

void turma(int id, const char *nome, const char *professor)
{
    SqlDataSet::execute(QStringLiteral("insert into TURMAS (ID, NOME_TURMA, DIAS, HORARIOS, SALA, TURNO, ATIVA, "
                                       "PROFESSOR) values (:id, :n, 'Segunda', '08:00', 'SALA 1', 'Manhã', 'Sim', :p)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("p"), QString::fromUtf8(professor)}});
}

void naTurma(int id, int matricula, int aluno, const char *nome, int turma)
{
    SqlDataSet::execute(
        QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                       "ID_TURMA, TURMA) select :id, :a, :n, :m, ID, NOME_TURMA from TURMAS where ID = :t"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("m"), matricula}, {QStringLiteral("t"), turma}});
}

// Packages: one with two active enrolments (one in two classes) and a
// cancelled one, one with an active enrolment in no class, one with a
// locked enrolment only, one with no name.
// Classes: a teacher paid 33.3333 a student, with a class of three, an
// empty class and a class whose copy of the name is in lower case; a class
// of a teacher not registered.
void cursos()
{
    pacote(1, "INGLÊS COMPLETO");
    pacote(2, "ESPANHOL BÁSICO");
    pacote(3, nullptr);
    pacote(4, "INGLÊS KIDS");
    matricula(31, 7, "JOÃO PEREIRA", 1, "ATIVA");
    matricula(32, 8, "MARIA SOUZA", 1, "CANCELADA");
    matricula(33, 9, "LIA MOURA", 1, "ATIVA");
    matricula(34, 10, "RUI DIAS", 4, "TRANCADA");
    matricula(37, 13, "NINA ALVES", 2, "ATIVA");
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_PROFESSORES (ID, NOME, VALOR_POR_ALUNO) values "
                                       "(1, 'CARLOS MENDES', 33.3333)"));
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_PROFESSORES (ID, NOME, VALOR_POR_ALUNO) values "
                                       "(2, 'ZÉLIA PRADO', 50)"));
    turma(1, "INGLÊS A", "CARLOS MENDES");
    turma(2, "INGLÊS B", "CARLOS MENDES");
    turma(3, "ESPANHOL", "carlos mendes");
    turma(4, "PIANO", "PEDRO LIMA");
    naTurma(1, 31, 7, "JOÃO PEREIRA", 1);
    naTurma(2, 31, 7, "JOÃO PEREIRA", 3);
    naTurma(3, 33, 9, "LIA MOURA", 1);
    naTurma(4, 35, 11, "ANA REIS", 1);
    naTurma(5, 36, 12, "BIA LOPES", 4);
}

// The student window belongs to another subsystem: while a test runs, a
// stand-in for it records what the route hands over.
class AlunoSubstituto
{
public:
    AlunoSubstituto()
    {
        m_tela = const_cast<Tela *>(RegistroTelas::tela(RotasMatriculas::cadastroMatriculasAluno));
        m_antes = m_tela->criar;
        m_tela->criar = [this](const QVariantHash &h) -> QDialog * {
            const auto a = RotasMatriculas::ArgumentosAluno::de(h);
            recebidos << QStringLiteral("%1|%2|%3").arg(a.codigoAluno).arg(a.matricula).arg(a.nome);
            auto *d = new QDialog;
            QTimer::singleShot(0, d, &QDialog::reject);
            return d;
        };
    }
    ~AlunoSubstituto() { m_tela->criar = m_antes; }
    QStringList recebidos;

private:
    Tela *m_tela;
    CriarJanela m_antes;
};

// The values of a grid's column, by its title, every row fetched, sorted.
QStringList textos(QTableView *grade, const QString &titulo)
{
    QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == titulo) {
            while (m->canFetchMore({}))
                m->fetchMore({});
            QStringList l;
            for (int r = 0; r < m->rowCount(); ++r)
                l << m->index(r, c).data().toString();
            l.sort();
            return l;
        }
    return {QStringLiteral("(no column %1)").arg(titulo)};
}

// Clicks (or double-clicks) the row whose column holds the text; an empty
// grid is clicked in its empty area.
void clicar(QTableView *grade, const QString &titulo, const QString &texto, bool duplo = false)
{
    QAbstractItemModel *m = grade->model();
    QPoint ponto(5, 5);
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == titulo)
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, c).data().toString() == texto)
                    ponto = grade->visualRect(m->index(r, c)).center();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
    if (duplo)
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
    QCoreApplication::processEvents();
}

void entrar()
{
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"));
    SqlDataSet::execute(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                                       "REL_FREQUENCIA, REL_REPOSICOES, RELATORIOHISTORICOALUNOSTURMAS, "
                                       "RELATORIOALUNOSPORPACOTE, FIN_HORAS_PROFESSOR, MAT_MATRICULAS) "
                                       "select ID, 3, 'ANA', 'SIM', 'SIM', 'SIM', 'SIM', 'SIM', 'SIM' "
                                       "from SP_GEN_ACESSO_RECURSOS_ID"));
    Sessao::entrar(3, QStringLiteral("ANA"));
}

void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QCoreApplication::processEvents();
}

// The grid's enrolments ("Matrícula"), every row fetched, sorted.
QList<int> matriculas(QTableView *grade) { return RelatoriosTeste::coluna(grade, QStringLiteral("Matrícula")); }

void digitar(QLineEdit *e, const QString &texto)
{
    e->clear();
    e->setFocus();
    e->home(false);
    QTest::keyClicks(e, QString(texto).remove(QLatin1Char('/')));
}

void periodo(TFormRelatorioQuadro &j, const QString &de, const QString &ate)
{
    digitar(j.controle<QLineEdit>("edtDataInicial"), de);
    digitar(j.controle<QLineEdit>("edtDataFinal"), ate);
    QTest::mouseClick(j.controle<QPushButton>("sbPesquisarData"), Qt::LeftButton);
}

// Presses "Filtro" and lets `usar` work the dialog while it is up; reports
// the dates it opened with and whether it was still up afterwards (then it
// is left with Escape).
struct UsoFiltro
{
    QString inicio, fim;
    bool aberto = false;
};
using Filtro = std::function<void(TFormRelatorioFrequenciaFiltrar &)>;
UsoFiltro filtrar(TFormRelatorioQuadro &j, const Filtro &usar)
{
    UsoFiltro uso;
    bool visto = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto *d = qobject_cast<TFormRelatorioFrequenciaFiltrar *>(QApplication::activeModalWidget());
        if (!d || visto)
            return;
        visto = true;
        uso.inicio = d->edtDataInicial->text();
        uso.fim = d->edtDataFinal->text();
        usar(*d);
        QCoreApplication::processEvents();
        uso.aberto = d->isVisible();
        if (uso.aberto)
            QTest::keyClick(d, Qt::Key_Escape);
    });
    espera.start(10);
    QTest::mouseClick(j.controle<QPushButton>("sbFiltro"), Qt::LeftButton);
    QCoreApplication::processEvents();
    return uso;
}

using Acao = std::function<void(TFormRelatorioQuadro &)>;

const QStringList kAlunos{QStringLiteral("ANA LIMA"), QStringLiteral("BRUNO COSTA"), QStringLiteral("CARLA DIAS"),
    QStringLiteral("DANIEL ROCHA"), QStringLiteral("EVA MOURA"), QStringLiteral("FÁBIO NUNES")};

} // namespace

class TestRelatoriosPedagogicos : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        Clock::pin(QDateTime(kHoje, QTime(9, 30)));
        escola();
        cursos();
        entrar();
    }
    void cleanup()
    {
        SegundoPlano::aguardar();
        Clock::pin({});
        m_programa.reset();
    }

    // Each menu entry's route opens its report window.
    void routesOpenTheirWindows()
    {
        ScriptedDialogs dialogs;
        auto rotas = TFactory::New()->Routes();
        const QList<std::pair<std::function<void()>, QString>> casos{
            {[&] { rotas->rel_FrequenciaAluno(); }, "FormRelatorioFrequencia"},
            {[&] { rotas->rel_Reposicoes(); }, "FormRelatorioReposicao"},
            {[&] { rotas->rel_HistoricoAlunosTurmas(); }, "FormRelatorioHistoricoAlunosTurmas"},
            {[&] { rotas->rel_AlunosPorPacote(); }, "FormRelatorioAlunosPorPacote"},
            {[&] { rotas->rel_AlunosPorProfessor(); }, "FormAlunosPorProfessores"},
        };
        for (const auto &[rota, nome] : casos)
            QCOMPARE(janelaDaRota(rota), nome);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // Every selection replaces the one before (each case starts from
    // today's marks), and the print holds exactly the rows shown.
    void attendance_data()
    {
        QTest::addColumn<Acao>("acao");
        QTest::addColumn<QList<int>>("esperadas");
        QTest::newRow("another day typed") << Acao([](TFormRelatorioQuadro &j) {
            digitar(j.controle<QLineEdit>("edtDataLancamento"), QStringLiteral("30/01/2025"));
            QTest::mouseClick(j.controle<QPushButton>("sbPesquisarDia"), Qt::LeftButton);
        }) << QList<int>{13};
        QTest::newRow("period, both ends included") << Acao([](TFormRelatorioQuadro &j) {
            periodo(j, QStringLiteral("30/01/2025"), QStringLiteral("28/02/2025"));
        }) << QList<int>{11, 12, 13, 14};
        QTest::newRow("period, start after end") << Acao([](TFormRelatorioQuadro &j) {
            periodo(j, QStringLiteral("28/02/2025"), QStringLiteral("30/01/2025"));
        }) << QList<int>{};
        QTest::newRow("filter Presente, today to the last of February") << Acao([](TFormRelatorioQuadro &j) {
            const UsoFiltro uso = filtrar(j, [](TFormRelatorioFrequenciaFiltrar &d) {
                d.cbSituacao->setCurrentText(QStringLiteral("Presente"));
                QTest::mouseClick(d.sbPesquisar, Qt::LeftButton);
            });
            QCOMPARE(uso.inicio, QStringLiteral("31/01/2025"));
            QCOMPARE(uso.fim, QStringLiteral("28/02/2025"));
            QVERIFY(!uso.aberto);
        }) << QList<int>{11, 14};
        QTest::newRow("filter Ausente typed, from December") << Acao([](TFormRelatorioQuadro &j) {
            QVERIFY(!filtrar(j, [](TFormRelatorioFrequenciaFiltrar &d) {
                digitar(d.edtDataInicial, QStringLiteral("01/12/2024"));
                d.cbSituacao->setFocus();
                QTest::keyClicks(d.cbSituacao, QStringLiteral("Ausente"));
                QTest::mouseClick(d.sbPesquisar, Qt::LeftButton);
            }).aberto);
        }) << QList<int>{12, 16};
        QTest::newRow("filter with no situation: nothing, and it closes") << Acao([](TFormRelatorioQuadro &j) {
            QVERIFY(!filtrar(j, [](TFormRelatorioFrequenciaFiltrar &d) {
                QTest::mouseClick(d.sbPesquisar, Qt::LeftButton);
            }).aberto);
        }) << QList<int>{};
        QTest::newRow("filter left with Escape: the rows stay") << Acao([](TFormRelatorioQuadro &j) {
            QVERIFY(filtrar(j, [](TFormRelatorioFrequenciaFiltrar &d) {
                d.cbSituacao->setCurrentText(QStringLiteral("Presente"));
            }).aberto);
        }) << QList<int>{11, 12};
    }
    void attendance()
    {
        QFETCH(Acao, acao);
        QFETCH(QList<int>, esperadas);
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosPedagogicos::frequencia());
        mostrar(j);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Matrícula"));
        QCOMPARE(matriculas(j.DBGrid1), (QList<int>{11, 12, 13, 14, 15, 16}));
        // The day picker opens on today and lists today's marks only.
        QCOMPARE(j.controle<QLineEdit>("edtDataLancamento")->text(), QStringLiteral("31/01/2025"));
        QTest::mouseClick(j.controle<QPushButton>("sbPesquisarDia"), Qt::LeftButton);
        QCOMPARE(matriculas(j.DBGrid1), (QList<int>{11, 12}));
        acao(j);
        QCOMPARE(matriculas(j.DBGrid1), esperadas);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));

        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("f.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Relatório de Frequência")), qPrintable(texto));
        for (int i = 0; i < kAlunos.size(); ++i)
            QVERIFY2(texto.contains(kAlunos[i]) == esperadas.contains(11 + i), qPrintable(kAlunos[i] + u'\n' + texto));
    }

    // A period box that holds no date is refused and nothing is searched:
    // the rows stay (no search with an older date).
    void attendanceBadPeriod()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosPedagogicos::frequencia());
        mostrar(j);
        QTest::mouseClick(j.controle<QPushButton>("sbPesquisarDia"), Qt::LeftButton);
        periodo(j, QStringLiteral("31/02/2025"), QStringLiteral("28/02/2025"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Digite uma data valida.")});
        QCOMPARE(matriculas(j.DBGrid1), (QList<int>{11, 12}));
        QCOMPARE(QApplication::focusWidget(), j.controle<QLineEdit>("edtDataInicial"));
    }

    // The period runs on the day chosen in the list: the day the make-up
    // class takes place or the day it was booked; a typed kind is refused.
    void makeUpClasses_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QList<int>>("esperadas");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("booked on the 20th") << QStringLiteral("Data de marcação") << QList<int>{11} << QString();
        QTest::newRow("taking place on the 20th") << QStringLiteral("Data da reposição") << QList<int>{12} << QString();
        QTest::newRow("typed kind") << QStringLiteral("Data") << QList<int>{11, 12}
                                    << QStringLiteral("ERRO! Informe por qual campo deseja pesquisar");
    }
    void makeUpClasses()
    {
        QFETCH(QString, tipo);
        QFETCH(QList<int>, esperadas);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosPedagogicos::reposicoes());
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Relatório de reposições "));
        auto *lista = j.controle<QComboBox>("cbPesquisarData");
        QCOMPARE(lista->currentText(), QStringLiteral("Data da reposição"));
        lista->setCurrentText(tipo);
        periodo(j, QStringLiteral("20/01/2025"), QStringLiteral("20/01/2025"));
        QCOMPARE(dialogs.texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        QCOMPARE(matriculas(j.DBGrid1), esperadas);
        if (!mensagem.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), lista);
            return;
        }
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("r.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Relatório Reposições")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("ANA LIMA")) == esperadas.contains(11)
                && texto.contains(QStringLiteral("BRUNO COSTA")) == esperadas.contains(12),
            qPrintable(texto));
    }

    // The history names the student from the register (found however the
    // name is typed); its period includes both ends; the print holds the
    // rows shown.
    void classHistory()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosPedagogicos::historicoTurmas());
        mostrar(j);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Nome"));
        QCOMPARE(matriculas(j.DBGrid1), (QList<int>{21, 21, 22, 23}));
        j.SearchBox1->setFocus();
        QTest::keyClicks(j.SearchBox1, QStringLiteral("joao"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(matriculas(j.DBGrid1), (QList<int>{21, 21}));
        periodo(j, QStringLiteral("10/01/2025"), QStringLiteral("20/01/2025"));
        QCOMPARE(matriculas(j.DBGrid1), (QList<int>{21, 22}));
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("h.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Histórico Alunos Turmas"))
                && texto.contains(QStringLiteral("JOÃO PEREIRA")) && texto.contains(QStringLiteral("INGLÊS TERÇA"))
                && texto.contains(QStringLiteral("ESPANHOL")) && !texto.contains(QStringLiteral("SÁBADO"))
                && !texto.contains(QStringLiteral("FRANCÊS")),
            qPrintable(texto));
    }

    // A package lists its active enrolments, one row per class; a package
    // without any empties the list, and "Dados do aluno" then opens
    // nothing; a double click opens the row's student and enrolment. The
    // package search lists the names starting with the text, or every
    // named package for an empty box, and leaves the students alone.
    void studentsPerPackage()
    {
        ScriptedDialogs dialogs;
        AlunoSubstituto aluno;
        TFormRelatorioAlunosPorPacote j;
        mostrar(j);
        QCOMPARE(j.lblCaption->text(), QStringLiteral("Alunos por pacote"));
        QCOMPARE(textos(j.DBGridPacotes, QStringLiteral("Cód. Pacote")), (QStringList{"1", "2", "3", "4"}));
        clicar(j.DBGridPacotes, QStringLiteral("Pacote"), QStringLiteral("INGLÊS COMPLETO"));
        QCOMPARE(textos(j.DBGrid1, QStringLiteral("Matrícula")), (QStringList{"31", "31", "33"}));
        QCOMPARE(textos(j.DBGrid1, QStringLiteral("Turma")), (QStringList{"ESPANHOL", "INGLÊS A", "INGLÊS A"}));
        // An enrolment in no class: once, its class columns empty.
        clicar(j.DBGridPacotes, QStringLiteral("Pacote"), QStringLiteral("ESPANHOL BÁSICO"));
        QCOMPARE(textos(j.DBGrid1, QStringLiteral("Matrícula")), QStringList{"37"});
        QCOMPARE(textos(j.DBGrid1, QStringLiteral("Turma")), QStringList{""});
        clicar(j.DBGridPacotes, QStringLiteral("Pacote"), QStringLiteral("INGLÊS COMPLETO"));
        clicar(j.DBGrid1, QStringLiteral("Nome do aluno"), QStringLiteral("LIA MOURA"), true);
        QCOMPARE(aluno.recebidos, QStringList{QStringLiteral("9|33|LIA MOURA")});

        j.SearchBox1->setFocus();
        QTest::keyClicks(j.SearchBox1, QStringLiteral("ingles"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(textos(j.DBGridPacotes, QStringLiteral("Cód. Pacote")), (QStringList{"1", "4"}));
        QCOMPARE(textos(j.DBGrid1, QStringLiteral("Matrícula")), (QStringList{"31", "31", "33"}));
        clicar(j.DBGridPacotes, QStringLiteral("Pacote"), QStringLiteral("INGLÊS KIDS"));
        QCOMPARE(textos(j.DBGrid1, QStringLiteral("Matrícula")), QStringList{});
        j.Dadosdoaluno1->trigger();
        QCOMPARE(aluno.recebidos.size(), 1);
        j.SearchBox1->clear();
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(textos(j.DBGridPacotes, QStringLiteral("Cód. Pacote")), (QStringList{"1", "2", "4"}));
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // A class's students, the amount per student and the month's total:
    // the whole count times the amount with its four decimals, rounded
    // only when shown.
    void teacherClass_data()
    {
        QTest::addColumn<QString>("professor");
        QTest::addColumn<QString>("turma");
        QTest::addColumn<QStringList>("alunos");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("total");
        QTest::newRow("three students at 33.3333")
            << "CARLOS MENDES"
            << "INGLÊS A" << QStringList{"ANA REIS", "JOÃO PEREIRA", "LIA MOURA"} << "R$ 33,33"
            << "R$ 100,00";
        QTest::newRow("no student") << "CARLOS MENDES"
                                    << "INGLÊS B" << QStringList{} << "R$ 33,33"
                                    << "R$ 0,00";
        QTest::newRow("no teacher of that name, typed in lower case")
            << "pedro lima"
            << "PIANO" << QStringList{"BIA LOPES"} << "R$ 0,00"
            << "R$ 0,00";
    }
    void teacherClass()
    {
        QFETCH(QString, professor);
        QFETCH(QString, turma);
        QFETCH(QStringList, alunos);
        QFETCH(QString, valor);
        QFETCH(QString, total);
        ScriptedDialogs dialogs;
        TFormAlunosPorProfessores j;
        mostrar(j);
        // Every teacher, newest first; the figures wait for a class.
        QCOMPARE(j.cbProfessor->itemText(0), QStringLiteral("ZÉLIA PRADO"));
        QCOMPARE(j.lblTotal->text(), QStringLiteral("**"));
        j.cbProfessor->setCurrentText(professor);
        QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        clicar(j.DBGridTurmas, QStringLiteral("Nome da turma"), turma);
        QCOMPARE(j.lblTurma->text(), turma);
        QCOMPARE(textos(j.DBGridMatriculas, QStringLiteral("Nome do aluno")), alunos);
        QCOMPARE(j.lblQtdeAlunos->text(), QString::number(alunos.size()));
        QCOMPARE(j.qtdeAlunos(), int(alunos.size()));
        QCOMPARE(j.lblValorPorAluno->text(), valor);
        QCOMPARE(j.lblTotal->text(), total);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // The search compares the class's copy of the name in upper case: the
    // class whose copy is in lower case is not listed. A teacher with no
    // class lists nothing and a click then shows "**"; an empty combo is
    // refused. The print holds the class and one line per student.
    void teacherSearchAndPrint()
    {
        ScriptedDialogs dialogs;
        TFormAlunosPorProfessores j;
        mostrar(j);
        j.cbProfessor->setCurrentText(QStringLiteral("CARLOS MENDES"));
        QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        QCOMPARE(textos(j.DBGridTurmas, QStringLiteral("Nome da turma")), (QStringList{"INGLÊS A", "INGLÊS B"}));
        clicar(j.DBGridTurmas, QStringLiteral("Nome da turma"), QStringLiteral("INGLÊS A"));
        QCOMPARE(j.valorPorAluno(), Money::fromUnits(333333));

        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("p.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Alunos por Professor(a)")) && texto.contains(QStringLiteral("INGLÊS A"))
                && texto.contains(QStringLiteral("CARLOS MENDES")) && texto.contains(QStringLiteral("Segunda"))
                && !texto.contains(QStringLiteral("INGLÊS B")),
            qPrintable(texto));
        for (const char *nome : {"ANA REIS", "JOÃO PEREIRA", "LIA MOURA"})
            QVERIFY2(texto.count(QString::fromUtf8(nome)) == 1, qPrintable(texto));

        j.cbProfessor->setCurrentText(QStringLiteral("ZÉLIA PRADO"));
        QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        QCOMPARE(textos(j.DBGridTurmas, QStringLiteral("Nome da turma")), QStringList{});
        // A new search keeps the last class's figures.
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 100,00"));
        clicar(j.DBGridTurmas, QStringLiteral("Nome da turma"), QString());
        for (QLabel *l : {j.lblTurma, j.lblQtdeAlunos, j.lblValorPorAluno, j.lblTotal})
            QCOMPARE(l->text(), QStringLiteral("**"));
        QVERIFY(dialogs.shown.isEmpty());
        j.cbProfessor->setCurrentText(QString());
        QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Digite qual informação deseja buscar")});
    }

private:
    std::unique_ptr<TestProgramDir> m_programa;
};

BRV_TEST_MAIN_TELA(TestRelatoriosPedagogicos, 1366, 768)
#include "tst_relatorios_pedagogicos.moc"
