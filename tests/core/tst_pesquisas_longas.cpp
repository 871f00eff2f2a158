// A search text longer than anything its column holds, sent through every
// search the program has: the search boxes of every screen, the lookups,
// the report records' search maps, the shared query over every described
// column, the student quick search, the sale search and the selectors that
// bind a typed text. Each is refused in Portuguese naming the field, or
// runs clean; the engine's own words never reach the desk.
#include "Aplicacao.h"
#include "Classe.Calcular.Horarios.Professor.h"
#include "Classe.Entity.Localizar.Venda.h"
#include "Classe.Impressao.Carteira.h"
#include "Classe.Localizar.Alunos.h"
#include "Classe.Localizar.Consultor.h"
#include "Classe.Localizar.Dias.h"
#include "Classe.Localizar.Horarios.h"
#include "Classe.Localizar.Interessados.h"
#include "Classe.Localizar.Marketing.h"
#include "Classe.Localizar.Materias.Escolares.h"
#include "Classe.Localizar.Modulos.Pacotes.h"
#include "Classe.Localizar.Modulos.h"
#include "Classe.Localizar.Motivos.h"
#include "Classe.Localizar.Pacote.h"
#include "Classe.Localizar.Professor.h"
#include "Classe.Localizar.Responsavel.h"
#include "Classe.Localizar.Sala.h"
#include "Classe.Localizar.Turmas.h"
#include "Classe.Query.h"
#include "Classe.Relatorio.Parcelas.Vendas.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Definicao.Relatorio.h"
#include "Errors.h"
#include "FieldType.h"
#include "Form.Localizar.Clientes.Alunos.h"
#include "Form.Localizar.Produtos.Venda.h"
#include "Form.Localizar.Produtos.h"
#include "Form.Localizar.Venda.h"
#include "Form.Localizar.h"
#include "GridModel.h"
#include "Interfaces.h"
#include "Registro.Telas.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Words of the engine a desk must never read.
bool doMotor(const QString &texto)
{
    // The pattern is compiled once and matches anywhere in the text in any letter case, so an
    // engine phrase wrapped inside a Portuguese message is still caught.
    static const QRegularExpression motor(
        QStringLiteral("Dynamic SQL|Implementation limit|key size|Data type unknown|Short integer|truncation|"
                       "overflow|arithmetic exception|conversion error|SQL error|Unsuccessful|Token unknown"),
        QRegularExpression::CaseInsensitiveOption);
    return motor.match(texto).hasMatch();
}

// Only the fixed opening of a refusal, for the search by customer at the end of the test, where no
// Colunas::Coluna is at hand to build the whole sentence from.
const QString kRecusa = QStringLiteral("ERRO! O texto pesquisado em ");

// Both the field name and the limit are taken from the column's own description, so the expected
// text follows a change of column size. A column whose field name is Nome and whose search limit
// is 60 gives "ERRO! O texto pesquisado em Nome tem mais de 60 caracteres."
QString refusal(const Colunas::Coluna &coluna)
{
    return QStringLiteral("ERRO! O texto pesquisado em %1 tem mais de %2 caracteres.")
        .arg(coluna.nomeDoCampo())
        .arg(Colunas::caracteresPesquisa(coluna));
}

// Runs one search: what it showed and what it raised, each a line naming
// the search, when the engine spoke; a refusal or a clean run adds nothing.
class Juiz
{
public:
    // Only a reference is kept, so the ScriptedDialogs must outlive the Juiz; the test declares it
    // first for that reason.
    explicit Juiz(ScriptedDialogs &dialogs) : m_dialogs(dialogs) { }
    // The texts the desk read (boxes, then a raised error's text).
    QStringList executar(const QString &nome, const std::function<void()> &pesquisa)
    {
        // Without this, boxes left by an earlier search would be charged to this one, and the
        // callers that compare the returned list exactly would fail.
        m_dialogs.clear();
        QStringList lidos;
        // No exception leaves this function, so one failing search does not stop the ones after
        // it. An EAbort adds no text of its own, but any box shown before it is still read below.
        try {
            pesquisa();
        } catch (const EAbort &) {
        } catch (const Exception &e) {
            lidos << e.message();
        } catch (const std::exception &e) {
            lidos << QString::fromLocal8Bit(e.what());
        }
        // Boxes come first and the raised error last, the order in which they arose. Callers rely
        // on a single refusal being a list of exactly one text, and on a clean run being an empty
        // list.
        lidos = m_dialogs.texts() + lidos;
        // Each text is judged by itself and cut to 300 characters in the report, because a message
        // may repeat the search text, which can be 40000 characters long.
        for (const QString &t : lidos)
            if (doMotor(t))
                falhas << nome + QStringLiteral(": ") + t.left(300);
        // Counted whether the search passed or not. The test requires a count above zero, so a
        // branch whose list turned out empty cannot pass unnoticed.
        ++pesquisas;
        return lidos;
    }
    // Public because callers add failures of their own here, such as a box without a limit or a
    // refusal with the wrong wording; the test fails if the list holds anything at the end.
    QStringList falhas;
    int pesquisas = 0;

private:
    ScriptedDialogs &m_dialogs;
};

// Every search box of a window ("SearchBox..."), with the field chooser
// beside it, each field in turn: the text as the box takes it, then with
// the box's limit and validator lifted (as a box that took everything),
// each searched with Enter.
void caixasDaJanela(Juiz &juiz, const QString &nome, QWidget &janela, const QString &texto)
{
    // The search goes through the whole tree of child widgets. Visibility is asked relative to the
    // window, so boxes count even if the window itself is not on screen, while those on hidden
    // pages or panels are left out.
    for (QLineEdit *caixa : janela.findChildren<QLineEdit *>()) {
        if (!caixa->objectName().startsWith(QLatin1String("SearchBox")) || !caixa->isVisibleTo(&janela))
            continue;
        // One chooser serves all the search boxes of the window, so each box is tried with each of
        // its fields.
        QComboBox *campos = janela.findChild<QComboBox *>(QStringLiteral("cbPesquisar"));
        // A window without a chooser, or with an empty one, still gets one pass; a plain count of
        // 0 would skip its box altogether.
        const int itens = campos ? std::max(1, campos->count()) : 1;
        for (int i = 0; i < itens; ++i) {
            const QString onde = nome + QLatin1Char(' ') + caixa->objectName()
                + (campos && campos->count() ? QStringLiteral(" [%1]").arg(campos->itemText(i)) : QString());
            // The field is chosen before the text is set, so whatever the window does to the box
            // on a change of field, such as a new limit, is already in force when the text
            // arrives.
            if (campos && campos->count())
                campos->setCurrentIndex(i);
            // setText cuts the text to maxLength but does not ask the validator, which is why the
            // validator is checked separately before Enter.
            caixa->setText(texto);
            // A box with a validator takes no such text from the keyboard.
            if (!caixa->validator() || caixa->hasAcceptableInput()) {
                // A box that kept the whole text has no useful limit, and that alone is a failure.
                // With 8190 characters, a box limited to 60 holds 60 and passes; one left at Qt's
                // default of 32767 holds all 8190 and is reported.
                if (caixa->text().size() >= texto.size())
                    juiz.falhas << onde + QStringLiteral(": the box takes %1 characters").arg(caixa->maxLength());
                juiz.executar(onde, [&] { QTest::keyClick(caixa, Qt::Key_Return); });
            }
            // Read after the field was chosen and the first search was run, so these are the
            // values that belong to the current field.
            const QValidator *validador = caixa->validator();
            const int maximo = caixa->maxLength();
            // This second search goes round the box's own limit, so the code behind the box has to
            // cope with the long text by itself.
            juiz.executar(onde + QStringLiteral(" (no limit)"), [&] {
                // The validator goes first because a line edit does not send returnPressed while
                // its validator rejects the text, and the search would then never start. QLineEdit
                // does not own its validator, so the saved pointer can be set again later.
                caixa->setValidator(nullptr);
                // This must come before setText, which would otherwise cut the text to the old
                // limit.
                caixa->setMaxLength(32767);
                caixa->setText(texto);
                QTest::keyClick(caixa, Qt::Key_Return);
            });
            // As the window had it, for a window that limits its box once.
            caixa->clear();
            // The limit goes back only after the box was emptied, so no shortened remainder of the
            // long text stays behind for the next field.
            caixa->setMaxLength(maximo);
            caixa->setValidator(validador);
        }
    }
}

// A report window's filters that take a typed text: each editable list
// given the text (its change runs its filter), each text box given it with
// Enter, with their limits lifted, then each filter button pressed.
void filtrosDaJanela(Juiz &juiz, const QString &nome, QWidget &janela, const QString &texto)
{
    // The class is tested by its meta-object name, so the window's header is not needed here; any
    // other window returns with nothing run.
    if (!janela.inherits("TFormRelatorioQuadro"))
        return;
    // cbPesquisar is left out because it chooses a field and takes no search text; caixasDaJanela
    // already goes through its items.
    for (QComboBox *lista : janela.findChildren<QComboBox *>()) {
        if (!lista->isEditable() || lista->objectName() == QLatin1String("cbPesquisar")
            || !lista->isVisibleTo(&janela))
            continue;
        juiz.executar(nome + QLatin1Char(' ') + lista->objectName(), [&] {
            lista->lineEdit()->setMaxLength(32767);
            lista->setEditText(texto);
            QTest::keyClick(lista->lineEdit(), Qt::Key_Return);
        });
        // Emptying the list may run its filter once more. It is done outside executar, so the next
        // executar call clears whatever that shows, and the following controls are not searched
        // with this text still in force.
        lista->setEditText(QString());
    }
    for (QLineEdit *caixa : janela.findChildren<QLineEdit *>()) {
        // The line edit inside a combo box was handled by the loop above. Read-only boxes cannot
        // be typed into, and an input mask would reshape the text, so both are skipped.
        if (caixa->objectName().startsWith(QLatin1String("SearchBox")) || !caixa->isVisibleTo(&janela)
            || qobject_cast<QComboBox *>(caixa->parentWidget()) || caixa->isReadOnly() || !caixa->inputMask().isEmpty())
            continue;
        juiz.executar(nome + QLatin1Char(' ') + caixa->objectName(), [&] {
            // Unlike in caixasDaJanela, nothing is put back afterwards: the boxes keep the long
            // text for the buttons pressed in the next loop.
            caixa->setValidator(nullptr);
            caixa->setMaxLength(32767);
            caixa->setText(texto);
            QTest::keyClick(caixa, Qt::Key_Return);
        });
    }
    // The buttons come last so that their filters read the text boxes filled above. Disabled
    // buttons are skipped, since click() does nothing on them and the search would be counted
    // without having run.
    for (QPushButton *botao : janela.findChildren<QPushButton *>())
        if (botao->objectName().startsWith(QLatin1String("sbPesquisar")) && botao->isVisibleTo(&janela)
            && botao->isEnabled())
            juiz.executar(nome + QLatin1Char(' ') + botao->objectName(), [&] { botao->click(); });
}

// The lookup window's tables, with the captions their callers prepare.
struct Consulta
{
    const char *tabela;
    // The number of captions selects the way preparar sets up the window, and each caption is also
    // a field searched in the "the lookup classes" branch.
    QStringList legendas;
    // A factory and not an object, so that each search starts from a new lookup without values
    // left by the one before.
    std::function<std::shared_ptr<iLocalizacao>()> criar;
};

// Gives every lookup class a plain function with the same return type, so that &nova<T> fits the
// criar field whatever T is.
template <class T> std::shared_ptr<iLocalizacao> nova() { return T::New(); }

// Two branches read this list: one opens the lookup window for each table, the other calls the
// lookup class directly. A new row is therefore covered in both, unless the window does not serve
// its table, as with MODULOS_PACOTE.
QList<Consulta> consultas()
{
    return {
        {"DIAS", {"Código", "Dia"}, &nova<TEntityPesquisarDias>},
        {"HORARIOS_AULAS", {"Código", "Horário"}, &nova<TEntityPesquisarHorarios>},
        {"SALA", {"Código", "Sala"}, &nova<TEntityPesquisarSala>},
        {"CADASTRO_PROFESSORES", {"Código", "Professor"}, &nova<TEntityPesquisarProfessor>},
        {"PACOTE", {"Código", "Pacote"}, &nova<TClasseEntityLocalizarPacote>},
        {"MARKETING", {"Código", "Marketing"}, &nova<TClasseEntityLocalizarMarketing>},
        {"TURMAS", {"Código", "Turma"}, &nova<TClasseEntityLocalizarTurmas>},
        {"CADASTRO_ALUNO", {"Código", "Nome do aluno", "CPF", "Matricula"}, &nova<TEntityPesquisarAlunos>},
        {"INTERESSADOS", {"Código", "Nome", "CPF"}, &nova<TEntityPesquisarInteressados>},
        {"responsavel_aluno", {"CPF", "Nome do responsável"}, &nova<TEntityPesquisarResponsavel>},
        {"CONSULTORES", {"Código", "Nome"}, &nova<TEntityPesquisarConsultor>},
        {"MODULOS", {"Código", "Módulo"}, &nova<TEntityPesquisarModulos>},
        {"MATERIAIS_ESCOLARES", {"Código", "Material"}, &nova<TEntityPesquisarMateriais>},
        {"MOTIVOS_CANC_DESIST", {"Código", "Motivo"}, &nova<TEntityPesquisarMotivos>},
        {"MODULOS_PACOTE", {"Código", "Módulo"}, &nova<TEntityPesquisarModulosPacotes>},
    };
}

void preparar(TFormLocalizarRegistro &janela, const Consulta &c)
{
    // Each row needs at least two captions, because the last branch reads l[0] and l[1] without a
    // check. Four captions mean the student layout and three the layout of the interested people.
    const QStringList &l = c.legendas;
    const QString tabela = QString::fromLatin1(c.tabela);
    if (l.size() == 4)
        janela.prepararTabelaAlunos(l[0], l[1], l[2], l[3], tabela);
    else if (l.size() == 3)
        janela.prepararTabelaInteressados(l[0], l[1], l[2], tabela, nullptr);
    else
        janela.prepararTabela(l[0], l[1], tabela);
}

} // namespace

class TestPesquisasLongas : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgramDir> m_programa; // for the windows that read the program's settings

private slots:
    void init()
    {
        // QtTest calls init() before every data row, so each of the 18 rows (nine searches, two
        // lengths) works on its own fresh database and cannot be disturbed by another.
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh(true));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
    }
    void cleanup() { m_programa.reset(); }

    void everySearchRefusesALongTextInPortuguese_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<int>("tamanho");
        // These names are compared word for word in the test below. A name that matches none of
        // its branches falls into the last one, the selectors, without any warning, so both places
        // must be changed together.
        for (const char *busca : {"every screen's search boxes", "the lookup window", "the borderless lookups",
                 "the shared query over every described column", "every report record's search map",
                 "the lookup classes", "the student quick search", "the sale search",
                 "the selectors that bind a typed text"})
            for (const int tamanho : {8190, 40000})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromLatin1(busca)).arg(tamanho)))
                    << QString::fromLatin1(busca) << tamanho;
    }
    void everySearchRefusesALongTextInPortuguese()
    {
        // The branches judge with different strictness. The shared query and the student quick
        // search demand the exact refusal; most others fail only on words of the engine, so a
        // clean run passes there too.
        QFETCH(QString, busca);
        QFETCH(int, tamanho);
        // Digits: a text to a text column and a code to a number column.
        const QString texto(tamanho, QLatin1Char('1'));
        // A box holds at most 32 767 characters (Qt's own limit).
        const QString naCaixa = texto.left(32767);
        ScriptedDialogs dialogs;
        Juiz juiz(dialogs);

        if (busca == QLatin1String("every screen's search boxes")) {
            TestSupport::cadaJanela(
                [&](const Tela &t, QDialog &janela) {
                    // The search boxes go first and are left empty, so the filters that follow
                    // meet the long text only in their own fields.
                    caixasDaJanela(juiz, t.rota, janela, naCaixa);
                    filtrosDaJanela(juiz, t.rota, janela, naCaixa);
                });
        } else if (busca == QLatin1String("the lookup window")) {
            for (const Consulta &c : consultas()) {
                if (qstrcmp(c.tabela, "MODULOS_PACOTE") == 0)
                    continue; // not one of the window's tables
                // A new window for each table, so that limits and captions set for one table are
                // not carried into the next.
                TFormLocalizarRegistro janela;
                preparar(janela, c);
                janela.show();
                caixasDaJanela(juiz, QString::fromLatin1(c.tabela), janela, naCaixa);
            }
        } else if (busca == QLatin1String("the borderless lookups")) {
            const QList<std::pair<const char *, std::function<QDialog *()>>> janelas{
                {"sale", [] { return new TFormLocalizarVenda; }},
                {"sale customer", [] { return new TFormLocalizarClientesAlunos; }},
                {"sale product", [] { return new TFormLocalizarProdutosVenda; }},
                {"stock product", [] { return new TFormLocalizarProdutos; }}};
            for (const auto &[nome, criar] : janelas) {
                // The factories create the windows without a parent, so this pointer is what
                // destroys each one before the next opens.
                std::unique_ptr<QDialog> janela(criar());
                janela->show();
                caixasDaJanela(juiz, QString::fromLatin1(nome), *janela, naCaixa);
            }
        } else if (busca == QLatin1String("the shared query over every described column")) {
            // Strictly refused, naming the column, by each search of the query.
            for (const Colunas::Tabela *t : Colunas::registradas())
                for (const Colunas::Coluna &c : t->colunas()) {
                    // Blob columns are outside the refusal this branch demands of every other
                    // described column.
                    if (c.tipo == FieldType::Blob)
                        continue;
                    const QString nome = t->nome() + QLatin1Char('.') + c.nome;
                    // The whole list is compared, so a clean run, a second box or a different
                    // wording fails as surely as a message from the engine.
                    const QStringList esperado{refusal(c)};
                    const QStringList prefixo = juiz.executar(nome, [&] {
                        // Each search gets its own query object, so a refused one leaves no field
                        // or value behind for the next.
                        TclasseQuery q;
                        q.getCampo(c.nome).getValor(texto).sqlPesquisar(t->nome());
                    });
                    const QStringList igual = juiz.executar(nome + QStringLiteral(" (=)"), [&] {
                        TclasseQuery q;
                        q.getCampo(c.nome).getValor(texto).sqlPesquisaEstatica(t->nome());
                    });
                    // Only the LIKE pattern is built here, with no table and no query: the refusal
                    // has to come from padraoContem itself.
                    const QStringList contem = juiz.executar(
                        nome + QStringLiteral(" (LIKE)"), [&] { TclasseQuery::padraoContem(c, texto); });
                    for (const QStringList *lidos : {&prefixo, &igual, &contem})
                        if (*lidos != esperado)
                            juiz.falhas << nome + QStringLiteral(": ") + lidos->join(QLatin1Char('|')).left(300);
                }
        } else if (busca == QLatin1String("every report record's search map")) {
            for (const RegistroRelatorio *r : Relatorios::registros()) {
                std::shared_ptr<iOperacoesRelatorio> consulta;
                // Building the query object is judged as well. If it raises an error, consulta
                // stays null and the record's captions are skipped.
                juiz.executar(QString::fromLatin1(r->nome), [&] { consulta = r->consulta(); });
                if (!consulta)
                    continue;
                // The same object serves all captions of the record, so each search also shows
                // that the one before left it usable.
                for (const auto &[legenda, coluna] : r->pesquisa)
                    juiz.executar(QString::fromLatin1(r->nome) + QStringLiteral(" [") + legenda + QLatin1Char(']'),
                        [&] { consulta->opPesquisar(coluna, texto); });
            }
        } else if (busca == QLatin1String("the lookup classes")) {
            for (const Consulta &c : consultas())
                for (const QString &legenda : c.legendas)
                    juiz.executar(QString::fromLatin1(c.tabela) + QStringLiteral(" [") + legenda + QLatin1Char(']'),
                        [&] {
                            GridModel grade(nullptr);
                            c.criar()->pesquisarLegenda(legenda, texto, &grade);
                        });
        } else if (busca == QLatin1String("the student quick search")) {
            auto pesquisa = Servicos::criar<iPesquisarAlunos>();
            for (const Colunas::Coluna &c : pesquisa->colunas().colunas()) {
                const QStringList lidos = juiz.executar(
                    c.nome, [&] { pesquisa->getCampo(c.nome).getValor(texto).sqlPesquiar(); });
                // The search object is shared by all columns here, and each column must still
                // answer with its own refusal and nothing else.
                if (lidos != QStringList{refusal(c)})
                    juiz.falhas << c.nome + QStringLiteral(": ") + lidos.join(QLatin1Char('|')).left(300);
            }
        } else if (busca == QLatin1String("the sale search")) {
            for (const Colunas::Coluna &c : TEntityLocalizarVenda::colunas().colunas())
                juiz.executar(c.nome, [&] { TEntityLocalizarVenda::New()->getCampo(c.nome).getValor(texto).pesquisar(); });
        } else {
            const QDate hoje = QDate::currentDate();
            const QStringList cliente = juiz.executar(QStringLiteral("sale instalments by customer"),
                [&] { TEntityRelatorioParcelasVendas::New()->selecionarParcelas(hoje, hoje, QStringLiteral("Pago"), texto); });
            // On a wrong count QCOMPARE leaves the test function, so first() below is never called
            // on an empty list.
            QCOMPARE(cliente.size(), 1);
            QVERIFY2(cliente.first().startsWith(kRecusa), qPrintable(cliente.first()));
            // The text is made of digits only, so for ID it reads as a number far too long, and
            // for NOME as an ordinary long text.
            for (const char *campo : {"ID", "NOME"})
                juiz.executar(QStringLiteral("teacher hours by ") + QString::fromLatin1(campo), [&] {
                    TEntityCalcularHorasTrabalhadas::New()->getCampo(QString::fromLatin1(campo)).selecionarPorProfessor(texto);
                });
            for (const char *campo : {"ID", "MATRICULA", "NOME", "CPF"})
                juiz.executar(QStringLiteral("card picker by ") + QString::fromLatin1(campo), [&] {
                    GridModel grade(nullptr);
                    TEntityImpressaoCarteira::New()->LocalizarAluno(QString::fromLatin1(campo), texto, &grade);
                });
        }
        QVERIFY2(juiz.pesquisas > 0, "no search was run");
        // Failures are gathered and shown together, one to a line, so a single run names every
        // search that went wrong.
        QVERIFY2(juiz.falhas.isEmpty(), qPrintable(juiz.falhas.join(QLatin1Char('\n'))));
        // A search that was refused or broke off halfway must not leave its transaction open for
        // whatever runs next.
        QVERIFY(!Database::Transaction::active());
    }
};

BRV_TEST_MAIN(TestPesquisasLongas)
#include "tst_pesquisas_longas.moc"
