// Report windows as records: every record agrees with the database (its
// statements prepared, their columns against the record's view), a record
// that does not is named by the check, and a window made from a record
// alone serves its statement filter, its count and its template.
#include "Aplicacao.h"
#include "Classe.Relatorio.Matriculas.h"
#include "DataSet.h"
#include "Definicao.Relatorio.h"
#include "FieldType.h"
#include "Form.Relatorio.Quadro.h"
#include "GridModel.h"
#include "Registro.Telas.h"
#include "Segundo.Plano.h"
#include "TestSupport.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// MATRICULA's view with one more column than the table has.
const Colunas::Vista &vistaComColunaAMais()
{
    static const Colunas::Tabela larga(QStringLiteral("MATRICULA"), [] {
        QList<Colunas::Coluna> l = RelatorioMatricula::fonte().colunas();
        l << Colunas::Coluna{.nome = QStringLiteral("DATA_RENOVACAO"), .tipo = FieldType::Date};
        return l;
    }());
    static const Colunas::Vista t = Colunas::Vista::completa(QStringLiteral("relatorioComColunaAMais"), larga);
    return t;
}

std::shared_ptr<iOperacoesRelatorio> matriculas() { return TEntityRelatorioMatriculas::New(); }

// MATRICULA's first columns, for a report with no query class of its own.
const Colunas::Vista &vistaCurta()
{
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioCurto"), RelatorioMatricula::fonte(),
            {{"ID", "Matrícula"}, {"NOME_ALUNO", "Nome do aluno", 40}, {"DATA_MATRICULA", "Data de matrícula"}});
    return t;
}

// A query class that opens on its rows sorted by an expression no index
// serves: the whole source is read before the first row.
class AberturaOrdenada final : public TEntityRelatorio<iRelatorioSimples>
{
public:
    explicit AberturaOrdenada(const Colunas::Vista &vista) : TEntityRelatorio(vista)
    {
        selecionar(QStringLiteral("SELECT * FROM MATRICULA ORDER BY UPPER(NOME_ALUNO)"), {});
    }
};

using T = ControleFiltro::Tipo;

// A report of enrolments made from its record alone, with a period filter
// written as a statement.
const RegistroRelatorio kPeriodo{
    .nome = "FormRelatorioPeriodo",
    .titulo = "Matrículas no período",
    .consulta = [] { return TEntityRelatorioSimples::New(vistaCurta()); },
    .pesquisa = {{"Nome", "NOME_ALUNO"}},
    .modelo = "relatorio_matricula",
    .conjunto = "frxDB_RelMatriculas",
    .filtros = {{.grupo = "Período",
        .controles = {{.tipo = T::Data, .nome = "edtDe"}, {.tipo = T::Data, .nome = "edtAte"},
            {.tipo = T::Botao, .nome = "sbPeriodo", .texto = "Pesquisar"}},
        .gatilho = "sbPeriodo",
        .sql = "SELECT * FROM MATRICULA WHERE DATA_MATRICULA BETWEEN :DE AND :ATE",
        .parametros = {{"DE", "edtDe"}, {"ATE", "edtAte"}}}},
    .contagem = "lblTotalRegistros",
};

void matricula(int id, const char *nome, const QDate &data)
{
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, DATA_MATRICULA) "
                                       "values (:id, :id, :n, :d)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)}, {QStringLiteral("d"), data}});
}

QStringList ids(QTableView *grade)
{
    QAbstractItemModel *m = grade->model();
    while (m->canFetchMore({}))
        m->fetchMore({});
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r)
        l << m->index(r, 0).data().toString();
    l.sort();
    return l;
}

} // namespace

class TestRegistrosRelatorio : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestDatabase::fresh(); }

    // Each landed record: every statement it may show yields exactly the
    // columns of its view, and its search and sum name columns of it.
    void everyRecordAgreesWithTheDatabase()
    {
        QStringList nomes;
        for (const RegistroRelatorio *r : Relatorios::registros()) {
            const QStringList falhas = Relatorios::conferir(*r);
            QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
            QVERIFY2(!nomes.contains(QLatin1String(r->nome)), r->nome);
            nomes << QLatin1String(r->nome);
        }
        QCOMPARE(nomes.size(), 44);
        QVERIFY(Relatorios::conferir(kPeriodo).isEmpty());
    }

    // Every report window the menu opens, on the demo school: its footer's
    // "Total de registros" is the number of rows its grid shows, from the
    // first screen on.
    void theFooterCountsTheRowsShown_data()
    {
        QTest::addColumn<QString>("rota");
        // The windows read the school's data and the program's settings when made.
        TestProgramDir programa(TestDatabase::fresh(true));
        for (const Tela &t : RegistroTelas::telas()) {
            if (!t.construida() || t.menu.categoria.isEmpty())
                continue;
            std::unique_ptr<QDialog> janela(t.criar({}));
            auto *quadro = qobject_cast<TFormRelatorioQuadro *>(janela.get());
            if (quadro && quadro->lblTotalRegistros)
                QTest::newRow(qPrintable(t.rota)) << t.rota;
        }
    }
    void theFooterCountsTheRowsShown()
    {
        QFETCH(QString, rota);
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        const Tela *t = RegistroTelas::tela(rota);
        QVERIFY(t);
        std::unique_ptr<QDialog> janela(t->criar({}));
        auto *quadro = qobject_cast<TFormRelatorioQuadro *>(janela.get());
        QVERIFY(quadro);
        quadro->show();
        QVERIFY(QTest::qWaitForWindowExposed(quadro));
        SegundoPlano::aguardar();
        QCoreApplication::processEvents();
        QAbstractItemModel *m = quadro->DBGrid1->model();
        while (m->canFetchMore({}))
            m->fetchMore({});
        QCOMPARE(quadro->lblTotalRegistros->text(), QString::number(m->rowCount()));
    }

    // Records that disagree with the database: each fault named with the
    // record and the column.
    void aFaultyRecordIsNamed_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("falha");
        QTest::newRow("the statement returns a column the view lacks")
            << 0 << "FormRuim: a consulta devolve a coluna DIAS_ATRASO, que a vista não conhece";
        QTest::newRow("the view names a column the source lacks")
            << 1 << "FormRuim: a vista nomeia a coluna DATA_RENOVACAO, que a consulta não devolve";
        QTest::newRow("the search names a column the view lacks")
            << 2 << "FormRuim: o registro usa a coluna NOME, que a vista não conhece";
        QTest::newRow("the statement does not prepare") << 3 << "FormRuim: a consulta não prepara";
        QTest::newRow("the window opens on a sort of the whole source")
            << 4 << "FormRuim: a abertura ordena todas as linhas antes da primeira";
    }
    void aFaultyRecordIsNamed()
    {
        QFETCH(int, caso);
        QFETCH(QString, falha);
        RegistroRelatorio r{.nome = "FormRuim", .titulo = "Ruim", .consulta = matriculas, .modelo = "", .conjunto = ""};
        switch (caso) {
        case 0:
            r.filtros = {{.sql = "SELECT M.*, DATEDIFF(DAY FROM M.DATA_MATRICULA TO CURRENT_DATE) AS DIAS_ATRASO "
                                 "FROM MATRICULA M"}};
            break;
        case 1:
            r.consulta = [] { return TEntityRelatorioSimples::New(vistaComColunaAMais()); };
            break;
        case 2:
            r.pesquisa = {{"Nome", "NOME"}};
            break;
        case 3:
            r.filtros = {{.sql = "SELECT * FROM MATRICULAS"}};
            break;
        case 4:
            r.consulta = [] {
                static const Colunas::Vista todas =
                    Colunas::Vista::completa(QStringLiteral("relatorioOrdenado"), RelatorioMatricula::fonte());
                return std::make_shared<AberturaOrdenada>(todas);
            };
            break;
        }
        const QStringList falhas = Relatorios::conferir(r);
        QCOMPARE(falhas.size(), 1);
        QVERIFY2(falhas.first().startsWith(falha), qPrintable(falhas.first()));
    }

    // The window of a record alone: its statement filter with the dates
    // read from its boxes, the count of what it shows; a box without a
    // date is told and the rows stay.
    void aWindowFromItsRecord()
    {
        matricula(1, "ANA", QDate(2025, 1, 10));
        matricula(2, "BIA", QDate(2025, 2, 10));
        matricula(3, "CAIO", QDate(2025, 3, 10));
        ScriptedDialogs dialogs;
        std::unique_ptr<QDialog> janela(quadro(kPeriodo)({}));
        auto *j = qobject_cast<TFormRelatorioQuadro *>(janela.get());
        QVERIFY(j);
        j->show();
        QVERIFY(QTest::qWaitForWindowExposed(j));
        QCOMPARE(j->windowTitle(), QStringLiteral("Matrículas no período"));
        QCOMPARE(ids(j->DBGrid1), (QStringList{"1", "2", "3"}));
        QCOMPARE(j->lblTotalRegistros->text(), QStringLiteral("3")); // counted from the first screen on
        j->controle<QLineEdit>("edtDe")->setText(QStringLiteral("01/02/2025"));
        j->controle<QLineEdit>("edtAte")->setText(QStringLiteral("10/03/2025"));
        QTest::mouseClick(j->controle<QPushButton>("sbPeriodo"), Qt::LeftButton);
        QCOMPARE(ids(j->DBGrid1), (QStringList{"2", "3"}));
        QCOMPARE(j->lblTotalRegistros->text(), QStringLiteral("2"));
        QVERIFY(dialogs.shown.isEmpty());
        j->controle<QLineEdit>("edtAte")->setText(QStringLiteral("31/02/2025"));
        QTest::mouseClick(j->controle<QPushButton>("sbPeriodo"), Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Digite uma data valida.")});
        QCOMPARE(ids(j->DBGrid1), (QStringList{"2", "3"}));
    }
};

BRV_TEST_MAIN_TELA(TestRegistrosRelatorio, 1366, 768)
#include "tst_registros_relatorio.moc"
