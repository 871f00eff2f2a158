// The access levels window, driven as a user would on a 1366x768 screen:
// every right's combo box on its page under its label, the grant-all
// choice, what a save writes column by column, a new row for an employee
// without one, and the refusals of an incomplete opening.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Database.h"
#include "Form.Nivel.Acesso.Funcionarios.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// How a right is expected to show. Visivel has a box and label on the page; Oculto has both, but
// hidden, and still takes part in loading, grant-all and saving; SemCombo has no box under the
// column's name, so its saved value comes from another right's box.
enum Exibicao { Visivel, Oculto, SemCombo };

struct Direito
{
    // Doubles as the object name of the combo box and as the key given to janela.combo(), so it
    // must match the table column letter for letter.
    const char *coluna;
    // Must spell an entry of abas exactly, because its position there is used as the page number.
    const char *aba;
    // Compared with the label exactly, so unusual spellings and the trailing space in "Rel.
    // Matrículas concluídas " are part of the expectation.
    const char *rotulo;
    Exibicao exibicao;
};

// Every right column in the order the row is written, with the page and the
// label it is shown under.
const QList<Direito> &direitos()
{
    // Built on the first call and shared afterwards. The position of an entry decides the text
    // gravarDistintos stores for it: CAD_DIAS is first and gets "v1", EST_REL_VENDAS is 65th and
    // gets "v65", RELATORIOVENDAS is last and gets "v122". Adding a right also means raising the
    // totals checked in everyRightOnItsPageUnderItsLabel.
    static const QList<Direito> lista{
        {"CAD_DIAS", "Cadastro", "Cadastro de Dias", Visivel},
        {"CAD_HORARIOS", "Cadastro", "Cadastro de horários", Visivel},
        {"CADO_SALA", "Cadastro", "Cadastro de salas", Visivel},
        {"CAD_PROFESSOR", "Cadastro", "Cad. Professor(a)", Visivel},
        {"CAD_TURMA", "Cadastro", "Cadastro turmas", Visivel},
        {"CAD_MODULOS", "Cadastro", "Cad. Modulo / Pacote", Visivel},
        {"CAD_DISCIPLINA_PROFESSOR", "Cadastro", "Disciplina professor(a)", Visivel},
        {"CAD_HORAS_PROFESSOR", "Cadastro", "Horas professor(a)", Visivel},
        {"CAD_PACOTES", "Cadastro", "Cad. Pacotes", Visivel},
        {"CAD_FORMAS_PAGAMENTO", "Cadastro", "Formas de pagamento", Visivel},
        {"CAD_SITUACAO_INTERESSADOS", "Cadastro", "Situação interessados", Visivel},
        {"CAD_INTERESSADOS", "Cadastro", "Cad. Interessados", Visivel},
        {"CAD_TIPO_MATRICULA", "Cadastro", "Tipo de matrícula", Visivel},
        {"CAD_MARKETING", "Cadastro", "Cad. Marketing", Visivel},
        {"CAD_CONSULTORES", "Cadastro", "Cad. Consultores", Visivel},
        {"CAD_CONFIG_MENSALIDADES", "Cadastro", "Config. Mensalidade", Visivel},
        {"CAD_FUNCIONARIOS", "Cadastro", "Cad. Funcionários", Visivel},
        {"CAD_NIVEL_ACESSO_FUNC", "Cadastro", "Nivel acesso Funcrionarios", Visivel},
        {"CAD_CONFIG_DESISTENCIA", "Cadastro", "Config. Desistência", Visivel},
        {"CAD_MATERIAIS_ESCOLARES", "Cadastro", "Materiais escolares", Visivel},
        {"CAD_DADOS_EMPRESA", "Cadastro", "Cadastro empresa", Visivel},
        {"CAD_CONFIG_NOTAS", "Cadastro", "Configurar notas", Visivel},
        {"CAD_CONFIG_BIMESTRE", "Cadastro", "Config. Bimestre", Visivel},
        {"MAT_MATRICULAS", "Matrículas", "Matrículas", Visivel},
        {"MAT_COMPORTAMENTO_ALUNO", "Matrículas", "Comportamento aluno", Visivel},
        {"MAT_RECADO_ALUNOS", "Matrículas", "Recados alunos", Visivel},
        {"MAT_CANCELAR_MATRICULA", "Matrículas", "Cancelar matrículas", Visivel},
        {"MAT_TRANCAR_MATRICULA", "Matrículas", "Trancar matrículas", Visivel},
        {"MAT_FINALIZAR_MATRICULA", "Matrículas", "Finalizar matrículas", Visivel},
        {"MAT_REATIVAR_MATRICULA", "Matrículas", "Reativar matrículas", Visivel},
        {"MAT_LANCAMENTO_FREQUENCIA", "Matrículas", "Frequência", Visivel},
        {"MAT_LANCAMENTO_REPOSICAO", "Matrículas", "Reposição", Visivel},
        {"MAT_CERTIFICADOS", "Matrículas", "Certificados", Visivel},
        {"MAT_GRADE_HORARIOS", "Matrículas", "Grade de horários", Visivel},
        {"MAT_ALUNOS_POR_TURMA", "Matrículas", "Alunos por turmas", Visivel},
        {"MAT_LANC_AVALIACOES", "Matrículas", "Avaliações", Visivel},
        {"MAT_LANC_MEDIA_ALUNO", "Matrículas", "Média dos alunos", Visivel},
        {"MAT_LANC_ASPECTO_INTELECTUAL", "Matrículas", "Aspectos intelectual", Visivel},
        {"MAT_LANC_ASPECTOS_ATITUDINAL", "Matrículas", "Aspectos atitudinal", Visivel},
        {"FIN_PEDIDO_COMPRA", "Financeiro", "Pedido compra", Visivel},
        {"FIN_LANCAMENTO_DIVULGACAO", "Financeiro", "Divulgação", Visivel},
        {"FIN_QUITAR_MENSALIDADE", "Financeiro", "Quitar mensalidade", Visivel},
        {"FIN_PAGAR_MENSALIDADE", "Financeiro", "Pagar mensalidade", Visivel},
        {"FIN_MODELO_DOCUMENTOS", "Financeiro", "Modelo documentos", Visivel},
        {"FIN_GERAR_DOCUMENTO", "Financeiro", "Gerar documentos", Visivel},
        {"FIN_CONTAS_A_PAGAR", "Financeiro", "Contas a pagar", Visivel},
        {"FIN_ENCERRAMENTO_CAIXA", "Financeiro", "Encerramento caixa", Visivel},
        {"FIN_ABERTURA_CAIXA", "Financeiro", "Abertura caixa", Visivel},
        {"FIN_SAIDA_VALORES", "Financeiro", "Saída valores", Visivel},
        {"FIN_PREVISAO_RECEBIMENTOS", "Financeiro", "Previsão recebimentos", Visivel},
        {"FIN_HORAS_PROFESSOR", "Financeiro", "Calcular horas prof", Visivel},
        {"FIN_REL_SAIDA_VALORES", "Financeiro", "Rel. Saída valores", Visivel},
        {"FIN_REL_CONTAS_A_PAGAR", "Financeiro", "Rel. Contas a pagar", Visivel},
        {"FIN_REL_CONTROLE_CAIXA", "Financeiro", "Rel. Controle caixa", Visivel},
        {"FIN_FLUXO_CAIXA", "Financeiro", "Fluxo caixa", Visivel},
        {"FIN_ENVIAR_LEMBRETES", "Financeiro", "Enviar lembretes", Visivel},
        {"EST_CADASTRO_PRODUTO", "Estoque", "Cadastro de produtos", Visivel},
        {"EST_ENTRADA_PRODUTOS", "Estoque", "Entrada de produtos", Visivel},
        {"EST_SAIDA_PRODUTOS", "Estoque", "Saída de produtos", Visivel},
        {"EST_VENDAS", "Estoque", "Vendas", Visivel},
        {"EST_ESTORNAR_VENDA", "Estoque", "Estornar venda", Visivel},
        {"EST_REL_PRODUTOS", "Estoque", "Relatório produtos", Visivel},
        {"EST_REL_ENTRADA_PRODUTOS", "Estoque", "Rel. Entradas produtos", Visivel},
        {"EST_REL_SAIDA_PRODUTOS", "Estoque", "Rel. Saída produtos", Visivel},
        {"EST_REL_VENDAS", "Estoque", "Relatório de vendas", Visivel},
        {"EST_REL_VENDAS_ESTORNADAS", "Estoque", "Rel. Vendas estornadas", Visivel},
        {"REL_MENSALIDADES_ATRASADAS", "Relatórios", "Mensalidades atrasadas", Visivel},
        {"REL_MATRICULAS", "Relatórios", "Relatório de matrículas", Visivel},
        {"REL_TIPOS_MATRICULAS", "Relatórios", "Rel. Tipos matrículas", Visivel},
        {"REL_FREQUENCIA", "Relatórios", "Relatório de frequência", Visivel},
        {"REL_MATRICULA_MES", "Relatórios", "Matrículas por mês", Visivel},
        {"REL_HISTORICO_MATRICULAS", "Relatórios", "Histórico de matrículas", Visivel},
        {"REL_CONTATO_ALUNO", "Relatórios", "Rel.Contato aluno", Visivel},
        {"REL_ANIVERSARIANTES", "Relatórios", "Rel. Aniversariantes", Visivel},
        {"REL_REPOSICOES", "Relatórios", "Rel. Reposições", Visivel},
        {"REL_MATRICULA_TRANCADAS", "Relatórios", "Rel. Matrículas trancadas", Visivel},
        {"REL_MATRICULA_CANCELADAS", "Relatórios", "Rel. Matrículas canceladas", Visivel},
        {"REL_MATRICULAS_CONCLUIDAS", "Relatórios", "Rel. Matrículas concluídas ", Visivel},
        {"REL_MATRICULAS_FUNCIONARIOS", "Relatórios", "Matrículas funcionário", Visivel},
        {"REL_FUNC_ANIVERSARIANTES", "Relatórios", "Funcionário aniversariantes", Visivel},
        {"REL_CANCELADOS_MES", "Relatórios", "Canceladas pro mês", Visivel},
        {"REL_TRANCADOS_MES", "Relatórios", "Trancados por mês", Visivel},
        {"REL_FINALIZADOS_MES", "Relatórios", "Finalizados por mês", Visivel},
        {"REL_TOTAL_MATRICULA_MES", "Relatórios", "Total de matrículas mês", Visivel},
        {"REL_MENSALIDADES_CANCELADAS", "Relatórios", "Mensalidades canceladas", Visivel},
        {"REL_PEDIDO_COMPRA", "Relatórios", "Pedido de compra", Visivel},
        {"REL_FICHA_ALUNO", "Relatórios", "Ficha do aluno", Visivel},
        {"REL_RESPONSAVEIS_ALUNOS", "Relatórios", "Responsável do aluno", Visivel},
        {"REL_MENSALIDADES", "Relatórios", "Relatório de mensalidades", Visivel},
        {"REL_RECADOS", "Relatórios", "Relatório de recados", Visivel},
        {"REL_PACOTES_MAIS_VENDIDOS", "Relatórios", "Rel. Pacotes mais vendidos", Visivel},
        {"AGENDA_CONTATOS", "Agenda", "Agenda de contatos", Visivel},
        {"AGENDA_FERIADOS", "Agenda", "Agenda de feriados", Visivel},
        {"AGENDA_COMPROMISSOS", "Agenda", "Agenda de compromissos", Visivel},
        {"AGENDA_REL_COMPROMISSOS", "Agenda", "Rel. Compromissos", Visivel},
        {"EXTRA_EDITOR_CONTRATO", "Extra", "Editor de contratos", Visivel},
        {"EXTRA_TAGS_CONTRATO", "Extra", "Tags do contrato", Visivel},
        {"EXTRA_CONFIG_CUPOM", "Extra", "Configurar cupom", Visivel},
        {"EXTRA_IMP_PADRAO", "Extra", "Impressora padrão", Visivel},
        {"CONF_CONEXAO", "Configurações", "Configurar conexão", Visivel},
        {"CONF_LAYOUT", "Configurações", "Configurar layout", Visivel},
        {"ESTORNAR_MENSALIDADE", "Financeiro", "Estornar mensalidade", Visivel},
        {"ADICIONAR_MENSALIADE", "Financeiro", "Adicionar mensalidade", Visivel},
        {"EDITAR_MENSALIDADE", "Financeiro", "Editar mensalidade", Visivel},
        {"EXCLUIR_MENSALIDADE", "Financeiro", "Excluir mensalidade", Visivel},
        {"ESTORNAR_VENDA", "Financeiro", "Estornar venda", Oculto},
        {"EXCLUIR_VENDA", "Financeiro", "Excluir venda", Oculto},
        {"LOG_EVENTOS", "Extra", "Log de eventos", Visivel},
        {"CONFIGURARCARTEIRA", "Cadastro", "Config. Carteira", Visivel},
        {"IMPRESSAOCARTEIRAS", "Matrículas", "Imp. Carteiras", Visivel},
        {"MENSAGEMCARNEVENDAS", "Estoque", "Mensagem carnê", Visivel},
        {"PARCELAVENDAS", "Estoque", "Parcelas vendas", Visivel},
        {"MENSAGEMCARNE", "Financeiro", "Mensagem carnê", Oculto},
        {"REIMPRESSAORECIBOVENDAS", "Estoque", "Reimpressação Rec. Vendas", Visivel},
        {"RELATORIOALUNOSPORPACOTE", "Relatórios", "Alunos por pacotes", Visivel},
        {"RELATORIOHISTORICOALUNOSTURMAS", "Relatórios", "Hitórico alunos turmas", Visivel},
        {"RELATORIOHISTORICORENEGOCIACOES", "Relatórios", "Histórico renegociações", Visivel},
        {"RELATORIOMATRICULASMODULOS", "Relatórios", "Matriculas por modulos", Visivel},
        {"RELATORIOCONSULTORESMATRICULAS", "Relatórios", "Consultores matrículas", Visivel},
        {"RELPARCELASVENDAS", "Estoque", "Rel. Parcelas vendas", Visivel},
        {"RELATORIOPROFNIVERSARIANTES", "Relatórios", "Porf. Aniversáriantes", Visivel},
        {"RELATORIOVENDAS", "Estoque", "Relatório de vendas", SemCombo},
    };
    return lista;
}

// The order is that of the pages and of the panels in the strip: index 0 is "Cadastro", index 7
// "Configurações". Both the page lookup and the panel captions are checked against these
// positions.
const QStringList abas{QStringLiteral("Cadastro"), QStringLiteral("Matrículas"), QStringLiteral("Financeiro"),
    QStringLiteral("Estoque"), QStringLiteral("Relatórios"), QStringLiteral("Agenda"), QStringLiteral("Extra"),
    QStringLiteral("Configurações")};

// Runs a query for a single value; linhaDe counts on a null result when no row matches.
QVariant valor(const QString &sql) { return SqlDataSet::scalar(sql); }

// An employee's rights row, column by column (empty: no row).
QVariantHash linhaDe(int funcionario)
{
    // The row's ID comes from a generator and has nothing to do with the employee's code, so it
    // has to be looked up before the row can be read by ID.
    const QVariant id =
        valor(QStringLiteral("select ID from ACESSO_RECURSOS where ID_FUNCIONARIO = %1").arg(funcionario));
    // The empty hash lets a caller tell "no row" from a row with blank rights by asking isEmpty().
    return id.isNull() ? QVariantHash() : TestDatabase::linha(QStringLiteral("ACESSO_RECURSOS"), id.toInt());
}

// A rights row for the employee whose every column holds a text of its own.
QHash<QString, QString> gravarDistintos(int funcionario)
{
    // Kept by column name and returned, so that a test can compare both the boxes and the saved
    // row with what was stored.
    QHash<QString, QString> valores;
    QStringList colunas, parametros;
    QVariantHash params;
    for (int i = 0; i < direitos().size(); ++i) {
        const QString c = QString::fromLatin1(direitos().at(i).coluna);
        // Numbered from 1, giving "v1" to "v122". None of these is SIM or NAO, so a box showing
        // one can only have got it from the row, and a box bound to the wrong column shows the
        // wrong number.
        valores.insert(c, QStringLiteral("v%1").arg(i + 1));
        colunas << c;
        // The placeholder carries the column's name, as in ":CAD_DIAS", which ties it to the
        // params entry inserted below under the same name.
        parametros << QLatin1Char(':') + c;
        params.insert(c, valores.value(c));
    }
    // The ID is selected from the generator procedure in the same statement. Columns and
    // placeholders were gathered in one loop, so the two joined lists line up. Neither contains a
    // percent sign, so each chained arg() fills its own marker. 'NOME ANTIGO' differs from the
    // names the tests pass to the window, which makes a rewritten name visible after a save.
    SqlDataSet::execute(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, %1) "
                                       "select ID, %2, 'NOME ANTIGO', %3 from SP_GEN_ACESSO_RECURSOS_ID")
                            .arg(colunas.join(QStringLiteral(", ")))
                            .arg(funcionario)
                            .arg(parametros.join(QStringLiteral(", "))),
        params);
    return valores;
}

// Shows the window and checks that it fits the screen. A failed check here returns from this
// helper only: the failure is recorded, but the calling test carries on.
void mostrar(QWidget &janela)
{
    janela.show();
    // Frame geometry and simulated clicks need a window that is really on the screen, so wait
    // until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    // The fit below means something only on the intended screen size, which the main macro at the
    // end of the file asks for.
    QCOMPARE(tela, QRect(0, 0, 1366, 768));
    // Uses the frame rather than the client area, so a title bar or border beyond the screen's
    // edge also fails.
    QVERIFY(tela.contains(janela.frameGeometry()));
}

// Finds the label through its buddy link instead of its text, since texts repeat: "Mensagem carnê"
// labels one box under Estoque and another under Financeiro. Returns null when no label points to
// the box, which the caller must check.
QLabel *rotuloDe(QWidget &janela, QComboBox *combo)
{
    for (QLabel *l : janela.findChildren<QLabel *>())
        if (l->buddy() == combo)
            return l;
    return nullptr;
}

} // namespace

// Each test works on a fresh database and its own window. The window is a local object, so it is
// gone before cleanup closes the thread's connection.
class TestNiveisAcesso : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and again for every data row, so the row counts checked
    // below start from a known state.
    void init() { TestDatabase::fresh(); }
    // Runs after a failed test too, so a connection is not carried into the next one.
    void cleanup() { Database::closeThreadConnection(); }

    // Each right's combo box: named after its column, on its section's page,
    // under its label; the three kept only in the row are hidden, and the
    // sales report has none of its own.
    void everyRightOnItsPageUnderItsLabel()
    {
        // Pins the size of the list itself; without it, an entry dropped by accident would simply
        // go unchecked by the loops.
        QCOMPARE(direitos().size(), 122);
        TFormNiveisAcessoFuncionarios janela;
        mostrar(janela);
        QCOMPARE(janela.PageControl1->count(), 8);
        int combos = 0;
        for (const Direito &d : direitos()) {
            const QString coluna = QString::fromLatin1(d.coluna);
            auto *c = janela.findChild<QComboBox *>(coluna);
            // Compared before the branch on purpose: for the right without a box, combo() has to
            // return null just as findChild does.
            QCOMPARE(janela.combo(coluna), c);
            if (d.exibicao == SemCombo) {
                QVERIFY2(!c, d.coluna);
                continue;
            }
            QVERIFY2(c, d.coluna);
            ++combos;
            // The position in abas is the page's index in PageControl1, for example 3 for
            // "Estoque".
            const int aba = int(abas.indexOf(QString::fromUtf8(d.aba)));
            // Ancestry is checked instead of the direct parent, so a box may sit inside a
            // container on its page.
            QVERIFY2(janela.PageControl1->widget(aba)->isAncestorOf(c), d.coluna);
            QLabel *rotulo = rotuloDe(janela, c);
            QVERIFY2(rotulo, d.coluna);
            QCOMPARE(rotulo->text(), QString::fromUtf8(d.rotulo));
            QVERIFY2(janela.PageControl1->widget(aba)->isAncestorOf(rotulo), d.coluna);
            // isHidden() reports a box that was itself hidden. isVisible() would not do, because
            // it is also false for each box on a page that is not the current one.
            QCOMPARE(c->isHidden(), d.exibicao == Oculto);
            QCOMPARE(rotulo->isHidden(), d.exibicao == Oculto);
            // The box must accept free text: a stored value such as "v1" is not among its two
            // items and could not be shown otherwise.
            QVERIFY(c->isEditable());
            QCOMPARE(c->count(), 2);
            QCOMPARE(c->itemText(0), QStringLiteral("SIM"));
            QCOMPARE(c->itemText(1), QStringLiteral("NAO"));
        }
        // The 122 rights less the one marked SemCombo.
        QCOMPARE(combos, 121);
        QCOMPARE(janela.findChildren<QComboBox *>().size(), 122); // and the grant-all choice
    }

    // The strip of sections selects its page and paints the choice.
    void sectionPanels()
    {
        TFormNiveisAcessoFuncionarios janela;
        mostrar(janela);
        // With the tab bar hidden, the panels are what the user has for changing pages.
        QVERIFY(janela.PageControl1->tabBar()->isHidden());
        QCOMPARE(janela.paineis.size(), 8);
        // Object names exactly as the window sets them, in page order; the odd spellings are
        // expected.
        const QStringList nomes{QStringLiteral("pnlCadastros"), QStringLiteral("pnlMatricuals"),
            QStringLiteral("pnlFinaceiro"), QStringLiteral("pnlEstoque"), QStringLiteral("pnlRealtorio"),
            QStringLiteral("pnlAgenda"), QStringLiteral("pnlExtra"), QStringLiteral("pnlConfiguracoes")};
        // Checks the page and the colour of all eight panels together, so a panel left painted
        // after another is chosen is caught. A failure inside the lambda returns from the lambda
        // only.
        auto conferir = [&](int escolhido) {
            QCOMPARE(janela.PageControl1->currentIndex(), escolhido);
            for (int i = 0; i < 8; ++i)
                QCOMPARE(janela.paineis.at(i)->property("cor").value<QColor>(),
                    i == escolhido ? QColor(49, 63, 232) : QColor(125, 125, 125));
        };
        // The first page is already chosen, and its panel painted, before any click.
        conferir(0);
        // Runs from the last panel to the first so that every click changes the page; starting at
        // 0 would click the panel already chosen and prove nothing.
        for (int i = 7; i >= 0; --i) {
            QCOMPARE(janela.paineis.at(i)->objectName(), nomes.at(i));
            QCOMPARE(janela.paineis.at(i)->text(), abas.at(i));
            QTest::mouseClick(janela.paineis.at(i), Qt::LeftButton);
            conferir(i);
        }
    }

    // Opened and saved unchanged, a row is written back as it was, column by
    // column (a text of its own in each proves each box is bound to its own
    // column); the sales report takes the choice of "Relatório de vendas".
    void savingUnchangedWritesTheStoredTexts()
    {
        const QHash<QString, QString> antes = gravarDistintos(10);
        // Created before the window and kept to the end of the test, so texts() holds the messages
        // of both saves in order.
        ScriptedDialogs dialogs;
        TFormNiveisAcessoFuncionarios janela;
        // The employee is given before the window is shown, the same order as in the other tests
        // that open a row.
        janela.getFuncionario(10, QStringLiteral("ANA LIMA"));
        mostrar(janela);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Definição dos níveis de acesso do funcionário - ANA LIMA"));
        // combo() returns null for RELATORIOVENDAS, so the condition skips the one column that has
        // no box to compare.
        for (const Direito &d : direitos())
            if (QComboBox *c = janela.combo(QString::fromLatin1(d.coluna)))
                QCOMPARE(c->currentText(), antes.value(QString::fromLatin1(d.coluna)));
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QVERIFY(janela.isVisible()); // the window stays open

        const QVariantHash depois = linhaDe(10);
        for (const Direito &d : direitos()) {
            const QString c = QString::fromLatin1(d.coluna);
            // RELATORIOVENDAS was stored as "v122" but must come back as "v65", the text in the
            // EST_REL_VENDAS box. Every other column must return its own text, the hidden ones
            // included.
            const QString esperado =
                d.exibicao == SemCombo ? antes.value(QStringLiteral("EST_REL_VENDAS")) : antes.value(c);
            QCOMPARE(depois.value(c).toString(), esperado);
        }
        // The row was stored with 'NOME ANTIGO', so this shows that a save also refreshes the name
        // from the one given at opening.
        QCOMPARE(depois.value(QStringLiteral("NOME_FUNCIONARIO")).toString(), QStringLiteral("ANA LIMA"));
        // Still one row: saving for an employee who has one updates it and adds no second.
        QCOMPARE(valor(QStringLiteral("select count(*) from ACESSO_RECURSOS")).toInt(), 1);

        // A second save writes the boxes as they stand again; a right typed
        // over with the word in lower case is kept so, and refuses.
        QTest::mouseClick(janela.pnlEstoque, Qt::LeftButton);
        // The page was switched first so that the box is on screen when the keys are sent to it.
        QComboBox *vendas = janela.combo(QStringLiteral("EST_REL_VENDAS"));
        // Selecting everything makes the typed word replace the stored "v65" instead of being
        // added to it.
        vendas->lineEdit()->selectAll();
        QTest::keyClicks(vendas->lineEdit(), QStringLiteral("sim"));
        // Item 0 is "SIM", so this right is chosen from the list while the one above is typed:
        // both ways of changing a box are covered by one save.
        janela.combo(QStringLiteral("CAD_DIAS"))->setCurrentIndex(0);
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        const QVariantHash segunda = linhaDe(10);
        QCOMPARE(segunda.value(QStringLiteral("EST_REL_VENDAS")).toString(), QStringLiteral("sim"));
        // The typed text reaches both columns, since the sales report follows EST_REL_VENDAS on
        // every save and not just the first.
        QCOMPARE(segunda.value(QStringLiteral("RELATORIOVENDAS")).toString(), QStringLiteral("sim"));
        QCOMPARE(segunda.value(QStringLiteral("CAD_DIAS")).toString(), QStringLiteral("SIM"));
        // A box that was not touched keeps its "v2" through the second save.
        QCOMPARE(segunda.value(QStringLiteral("CAD_HORARIOS")).toString(), antes.value(QStringLiteral("CAD_HORARIOS")));
        QCOMPARE(dialogs.texts().size(), 2);
    }

    // The grant-all choice sets every box, the hidden ones and itself
    // included; "Cancelar" closes without writing.
    void grantAll_data()
    {
        QTest::addColumn<QString>("escolha");
        // What each right's box and column must hold after the choice, which differs from the
        // choice itself in the last row.
        QTest::addColumn<QString>("gravado"); // every right after the save
        QTest::newRow("SIM") << "SIM"
                             << "SIM";
        QTest::newRow("NAO") << "NAO"
                             << "NAO";
        // A text other than SIM or NAO blanks every right, while the grant-all box keeps the text
        // it was given.
        QTest::newRow("any other text") << "TALVEZ"
                                        << "";
    }
    void grantAll()
    {
        QFETCH(QString, escolha);
        QFETCH(QString, gravado);
        // Employee 10 is a bystander here: the row exists so that the end of the test can show a
        // save for employee 1 leaves it alone.
        gravarDistintos(10);
        const QVariantHash dez = linhaDe(10);
        ScriptedDialogs dialogs;
        {
            // The inner block destroys this cancelled window before a second one is opened for the
            // same employee.
            TFormNiveisAcessoFuncionarios janela;
            janela.getFuncionario(1, QStringLiteral("BRUNO"));
            mostrar(janela);
            // Typed key by key, the box passes through partial texts such as "T" and "TA" before
            // the real choice is set. None of this may reach the table once the window is
            // cancelled.
            QTest::keyClicks(janela.ComboBox1->lineEdit(), QStringLiteral("TALVEZ"));
            janela.ComboBox1->setCurrentText(escolha);
            QTest::mouseClick(janela.SpeedButton3, Qt::LeftButton); // Cancelar
            QVERIFY(!janela.isVisible());
            // Opening for an employee without a row must not create one; only a save does.
            QVERIFY(linhaDe(1).isEmpty());
        }
        TFormNiveisAcessoFuncionarios janela;
        janela.getFuncionario(1, QStringLiteral("BRUNO"));
        mostrar(janela);
        // The search covers all 122 boxes, the hidden ones and ComboBox1 among them.
        for (QComboBox *c : janela.findChildren<QComboBox *>())
            QCOMPARE(c->currentText(), QString()); // a new row starts blank
        janela.ComboBox1->setCurrentText(escolha);
        // With "SIM" all the boxes read "SIM", ComboBox1 too. With "TALVEZ" gravado is empty, so
        // ComboBox1 must still read "TALVEZ" and the others nothing.
        for (QComboBox *c : janela.findChildren<QComboBox *>())
            QCOMPARE(c->currentText(), gravado.isEmpty() && c == janela.ComboBox1 ? escolha : gravado);
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        const QVariantHash um = linhaDe(1);
        QCOMPARE(um.value(QStringLiteral("ID_FUNCIONARIO")).toInt(), 1);
        QCOMPARE(um.value(QStringLiteral("NOME_FUNCIONARIO")).toString(), QStringLiteral("BRUNO"));
        // RELATORIOVENDAS needs no special case, because the box it follows holds the same text as
        // the others. In the blank case a null column passes as well as an empty one, as both turn
        // into an empty string.
        for (const Direito &d : direitos())
            QCOMPARE(um.value(QString::fromLatin1(d.coluna)).toString(), gravado);
        QCOMPARE(linhaDe(10), dez); // another employee's row untouched
    }

    // An opening without the employee's code or name saves nothing.
    void incompleteOpeningSavesNothing_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("erro");
        // Each row leaves out one thing only, so the message tells which check refused: code 0
        // counts as no code, and an empty text as no name.
        QTest::newRow("no code") << 0 << "ANA"
                                 << "ERRO! Informe o Código do Funcionário";
        QTest::newRow("no name") << 3 << ""
                                 << "ERRO! Informe o nome do Funcionário";
    }
    void incompleteOpeningSavesNothing()
    {
        QFETCH(int, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, erro);
        // Gives the table one known row, so the count and the comparison at the end would show
        // both an insert and a stray update.
        gravarDistintos(10);
        const QVariantHash dez = linhaDe(10);
        ScriptedDialogs dialogs;
        TFormNiveisAcessoFuncionarios janela;
        janela.getFuncionario(codigo, nome);
        mostrar(janela);
        // Fills the rights first, so the refusal can come only from the missing code or name and
        // not from blank boxes.
        janela.ComboBox1->setCurrentText(QStringLiteral("SIM"));
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        // The second click shows that a refused save changes nothing that would let the next one
        // through: the same message comes again.
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        QCOMPARE(dialogs.texts(), (QStringList{erro, erro}));
        QCOMPARE(valor(QStringLiteral("select count(*) from ACESSO_RECURSOS")).toInt(), 1);
        QCOMPARE(linhaDe(10), dez);
    }
};

// Sets up the 1366x768 screen that mostrar() insists on; the two sizes must be changed together.
BRV_TEST_MAIN_TELA(TestNiveisAcesso, 1366, 768)
#include "tst_niveis_acesso.moc"
