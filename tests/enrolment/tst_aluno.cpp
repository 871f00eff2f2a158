// The student record: what the setters take and refuse, the dates a save
// fills in, the CPF question, the photo of one save, the list.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Aluno.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "GridModel.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The moment the clock is pinned to. It differs from the tab's own 10/03/2025 14:05:00, so a
// stored date or time shows whether it came from a box or from the clock.
const QDateTime AGORA(QDate(2025, 3, 12), QTime(9, 30, 15));

// The student tab's controls, filled with a valid student.
struct Aba : QWidget
{
    // Must stay declared above the controls: member initialisers run in declaration order, and
    // edit() and combo() add each control to this layout while the object is still being built.
    QVBoxLayout *colunas = new QVBoxLayout(this);

    QLineEdit *edit(const QString &texto = QString(), const QString &mascara = QString())
    {
        auto *e = new QLineEdit(this);
        if (!mascara.isEmpty())
            e->setInputMask(mascara);
        // The mask has to be set before the text, which is then fitted into it: "11987654321"
        // under "(99)99999-9999" reads back as "(11)98765-4321", and an empty text as the literals
        // with blanks between them.
        e->setText(texto);
        colunas->addWidget(e);
        return e;
    }
    QComboBox *combo(const QStringList &itens, const QString &atual)
    {
        auto *c = new QComboBox(this);
        // An editable box takes whatever setCurrentText gives it. Without this, a text outside the
        // list would be ignored, and `optante` would keep "SIM", the first item added, instead of
        // starting blank.
        c->setEditable(true);
        c->addItems(itens);
        c->setCurrentText(atual);
        colunas->addWidget(c);
        return c;
    }

    QLineEdit *nome = edit(QStringLiteral("ANA LIMA"));
    // The mask limits the box to digits in fixed places and knows nothing of the calendar, so
    // 31/02/2000 fits and reaches the setter. The time mask lets 25:00:00 through in the same way.
    QLineEdit *nascimento = edit(QStringLiteral("05/06/2010"), QStringLiteral("00/00/0000"));
    QLineEdit *cadastro = edit(QStringLiteral("10/03/2025"), QStringLiteral("00/00/0000"));
    QLineEdit *hora = edit(QStringLiteral("14:05:00"), QStringLiteral("00:00:00"));
    // Has no mask, so a test can enter the CPF with or without its dots and the setter sees
    // exactly that text.
    QLineEdit *cpf = edit(QStringLiteral("123.456.789-09"));
    QLineEdit *numero = edit(QStringLiteral("120"));
    QLineEdit *telefone = edit(QString(), QStringLiteral("(99)99999-9999"));
    QLineEdit *celular = edit(QStringLiteral("11987654321"), QStringLiteral("(99)99999-9999"));
    // One digit shorter before the hyphen than the other two phone masks, so its empty literals
    // differ from those of `telefone`.
    QLineEdit *whatsapp = edit(QString(), QStringLiteral("(99)9999-9999"));
    QComboBox *estado = combo({QStringLiteral("SP"), QStringLiteral("RJ")}, QStringLiteral("SP"));
    // Left blank, neither SIM nor NAO; the save is expected to store "NAO" for it.
    QComboBox *optante = combo({QStringLiteral("SIM"), QStringLiteral("NAO")}, QString());
    // One box stands in for the free-text fields, so salvar() passes it to many setters.
    QLineEdit *livre = edit(QStringLiteral("LIVRE"));
};

// The window's save, in its order.
void salvar(iCadastroAluno &e, Aba &a, const std::optional<QByteArray> &foto = std::nullopt)
{
    // Asked for a new student alone and ahead of the setters: a "Não" leaves by EAbort before any
    // value has been handed over.
    if (e.dados().state() == DataSet::State::Insert)
        e.verificarRegistroExistente(a.cpf);
    // The optional keeps three cases apart: nullopt never calls getFOTO, a filled one passes its
    // bytes, and one holding an empty QByteArray passes empty data.
    if (foto)
        e.getFOTO(foto);
    // Despite their names these calls hand values to the entity, each returning it so that the
    // next can follow. A refused value throws EAbort in mid-chain, so gravar() at the end is never
    // reached.
    e.getNOME(a.nome)
        .getDATA_NASCIMENTO(a.nascimento)
        .getDATA_CADASTRO(a.cadastro)
        .getHORA_CADASTRO(a.hora)
        .getCPF(a.cpf)
        .getRG(a.livre)
        .getORGAO_EXPEDIDOR(a.livre)
        .getENDERECO(a.livre)
        .getBAIRRO(a.livre)
        .getNUMERO(a.numero)
        .getCOMPLEMENTO(a.livre)
        .getCEP(a.livre)
        .getCIDADE(a.livre)
        .getESTADO(a.estado)
        .getTELEFONE(a.telefone)
        .getCELULAR(a.celular)
        .getWHATSAPP(a.whatsapp)
        .getEMAIL(a.livre)
        .getID_MARKETING(4)
        .getMARKETING(a.estado)
        .getNOME_MAE(a.livre)
        .getNOME_PAI(a.livre)
        .getOBS(a.livre)
        .getNACIONALIDADE(a.livre)
        .getPROFISSAO(a.livre)
        .getESTADO_CIVIL(a.estado)
        .getALERGIAS(a.livre)
        .getFOBIAS(a.livre)
        .getRG_MAE(a.livre)
        .getCPF_MAE(a.livre)
        .getRG_PAI(a.livre)
        .getCPF_PAI(a.livre)
        .getOPTANTE_NFE(a.optante)
        .gravar();
}

int contar(const QString &sql = QStringLiteral("select count(*) from CADASTRO_ALUNO"))
{
    return SqlDataSet::scalar(sql).toInt();
}

// Reads the row with the highest ID, which is the student just saved as long as new IDs keep
// growing. On an empty table the maximum is null and the lookup asks for ID 0, so call it after a
// save.
QVariantHash ultimo()
{
    return TestDatabase::linha(QStringLiteral("CADASTRO_ALUNO"),
        SqlDataSet::scalar(QStringLiteral("select max(ID) from CADASTRO_ALUNO")).toInt());
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the slots ending in
// _data, which supply the rows for the test of the same name. Tests share nothing but what init()
// sets up.
class TestAluno : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and again before each data row, so no row sees the students another
    // one saved. The session's employee, 7 MARIA, is what a saved student is later checked
    // against.
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(AGORA);
        Sessao::entrar(7, QStringLiteral("MARIA"));
    }
    void cleanup() { Clock::pin({}); }

    void aSaveStoresWhatTheTabHolds()
    {
        ScriptedDialogs dialogs;
        Aba aba;
        auto e = TClasseEntityCadastroAluno::New();
        e->inserir();
        salvar(*e, aba);
        // Comparing the whole list also proves that the CPF question was not asked.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        const QVariantHash r = ultimo();
        QCOMPARE(r.value("NOME").toString(), QStringLiteral("ANA LIMA"));
        QCOMPARE(r.value("DATA_NASCIMENTO").toDate(), QDate(2010, 6, 5));
        QCOMPARE(r.value("DATA_CADASTRO").toDate(), QDate(2025, 3, 10));
        QCOMPARE(r.value("HORA_CADASTRO").toTime(), QTime(14, 5));
        QCOMPARE(r.value("NUMERO").toInt(), 120);
        // Masks kept as typed, an untouched phone box with its literals.
        QCOMPARE(r.value("TELEFONE").toString(), QStringLiteral("(  )     -    "));
        QCOMPARE(r.value("CELULAR").toString(), QStringLiteral("(11)98765-4321"));
        QCOMPARE(r.value("WHATSAPP").toString(), QStringLiteral("(  )    -    "));
        QCOMPARE(r.value("OPTANTE_NFE").toString(), QStringLiteral("NAO"));
        QCOMPARE(r.value("ID_MARKETING").toInt(), 4);
        // No setter in salvar() carries the employee; both values are those given to
        // Sessao::entrar in init().
        QCOMPARE(r.value("ID_FUNCIONARIO").toInt(), 7);
        QCOMPARE(r.value("NOME_FUNCIONARIO").toString(), QStringLiteral("MARIA"));
        QVERIFY(r.value("FOTO").isNull());
    }

    // `cadastro` and `hora` are typed into the boxes; `data` and `horario` are what the row must
    // hold afterwards.
    void theDatesASaveFillsIn_data()
    {
        QTest::addColumn<QString>("cadastro");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QTime>("horario");
        // The typed 08:00:00 is dropped along with the zero date: both columns are expected from
        // the clock, 12/03/2025 and 09:30:15.
        QTest::newRow("the zero date: today, now") << "30/12/1899"
                                                   << "08:00:00" << AGORA.date() << AGORA.time();
        // A real date is kept, here 1 February, and the time alone comes from the clock.
        QTest::newRow("an empty time box: now") << "01/02/2025"
                                                << "" << QDate(2025, 2, 1) << AGORA.time();
    }
    void theDatesASaveFillsIn()
    {
        QFETCH(QString, cadastro);
        QFETCH(QString, hora);
        QFETCH(QDate, data);
        QFETCH(QTime, horario);
        ScriptedDialogs dialogs;
        Aba aba;
        aba.cadastro->setText(cadastro);
        aba.hora->setText(hora);
        aba.nascimento->setText(QStringLiteral("30/12/1899")); // a valid date, not written
        auto e = TClasseEntityCadastroAluno::New();
        e->inserir();
        salvar(*e, aba);
        const QVariantHash r = ultimo();
        QCOMPARE(r.value("DATA_CADASTRO").toDate(), data);
        QCOMPARE(r.value("HORA_CADASTRO").toTime(), horario);
        // The same zero date that becomes today in DATA_CADASTRO is stored as null in
        // DATA_NASCIMENTO.
        QVERIFY(r.value("DATA_NASCIMENTO").isNull());
    }

    // `campo` names the one box to spoil, `texto` is what goes into it, and `mensagem` is the
    // exact text of the single error box.
    void refusedValuesWriteNothing_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no name") << "nome"
                                 << ""
                                 << "ERRO! Você precisa informar o nome do aluno";
        QTest::newRow("31/02/2000") << "nascimento"
                                    << "31/02/2000"
                                    << "ERRO! Informe um data de nascimento valida";
        QTest::newRow("no birth date") << "nascimento"
                                       << ""
                                       << "ERRO! Informe um data de nascimento valida";
        QTest::newRow("no registration date") << "cadastro"
                                              << ""
                                              << "ERRO! Informe um data de cadastro valida";
        QTest::newRow("25:00:00") << "hora"
                                  << "25:00:00"
                                  << "ERRO! Informe um horário de cadastro valido";
        QTest::newRow("no number") << "numero"
                                   << ""
                                   << "ERRO! Informe uma valor para o Número valido";
        QTest::newRow("12A") << "numero"
                             << "12A"
                             << "ERRO! Informe uma valor para o Número valido";
    }
    void refusedValuesWriteNothing()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        Aba aba;
        // With no CPF there is no question, so the refusal is the first and only box shown.
        aba.cpf->clear();
        // Any name not listed falls through to `numero`, so a data row for another box needs a
        // branch here as well.
        QLineEdit *controle = campo == QLatin1String("nome") ? aba.nome
            : campo == QLatin1String("nascimento")           ? aba.nascimento
            : campo == QLatin1String("cadastro")             ? aba.cadastro
            : campo == QLatin1String("hora")                 ? aba.hora
                                                             : aba.numero;
        controle->setText(texto);
        aba.show();
        aba.activateWindow();
        // Focus is given only inside an active window; without this wait the hasFocus() check
        // below could fail for reasons unrelated to the setter.
        QVERIFY(QTest::qWaitForWindowActive(&aba));
        auto e = TClasseEntityCadastroAluno::New();
        e->inserir();
        QVERIFY_THROWS_EXCEPTION(EAbort, salvar(*e, aba));
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QVERIFY(controle->hasFocus());
        QCOMPARE(contar(), 0);
        // The refusal leaves the entity inserting, which is why the second save below needs no new
        // inserir().
        QCOMPARE(e->dados().state(), DataSet::State::Insert);

        // "0" is a number.
        aba.numero->setText(QStringLiteral("0"));
        // Repairs the spoiled box. A name or a time box briefly gets a date here too, which the
        // next two conditions replace with a value of the right kind.
        controle->setText(campo == QLatin1String("numero") ? QStringLiteral("0") : QStringLiteral("01/01/2000"));
        if (controle == aba.nome)
            aba.nome->setText(QStringLiteral("ANA"));
        if (controle == aba.hora)
            aba.hora->setText(QStringLiteral("10:00:00"));
        salvar(*e, aba);
        QCOMPARE(contar(), 1);
        QCOMPARE(ultimo().value("NUMERO").toInt(), 0);
    }

    // `alunos` counts the rows afterwards, including the one inserted beforehand: 1 means the save
    // was given up, 2 that it went through.
    void theCpfQuestion_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("alunos");
        QTest::newRow("same CPF, Não") << "123.456.789-09" << QList<bool>{false} << 1;
        QTest::newRow("same CPF, Sim") << "123.456.789-09" << QList<bool>{true} << 2;
        // The stored CPF has dots and a hyphen, and the comparison is expected to go by the text
        // as typed, so bare digits ask nothing.
        QTest::newRow("the digits without dots: no match") << "12345678909" << QList<bool>{} << 2;
        QTest::newRow("empty: no question") << "" << QList<bool>{} << 2;
    }
    void theCpfQuestion()
    {
        QFETCH(QString, cpf);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, alunos);
        TestDatabase::exec(
            QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, CPF) values (1000, 'OUTRA', '123.456.789-09')"));
        ScriptedDialogs dialogs;
        dialogs.answers.append(respostas);
        Aba aba;
        aba.cpf->setText(cpf);
        auto e = TClasseEntityCadastroAluno::New();
        e->inserir();
        // The expected count also decides the path: 1 calls for EAbort, with the entity left
        // inserting.
        if (alunos == 1) {
            QVERIFY_THROWS_EXCEPTION(EAbort, salvar(*e, aba));
            QCOMPARE(e->dados().state(), DataSet::State::Insert);
        } else {
            // An unexpected EAbort says nothing by itself, so the failure message lists the boxes
            // that were shown, joined by "|".
            try {
                salvar(*e, aba);
            } catch (const EAbort &) {
                QFAIL(qPrintable(dialogs.texts().join(QLatin1Char('|'))));
            }
        }
        QCOMPARE(contar(), alunos);
        if (!respostas.isEmpty()) {
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Question);
            QCOMPARE(dialogs.shown.first().title, QStringLiteral("Pergunta do sistema"));
            QCOMPARE(dialogs.shown.first().text,
                QStringLiteral("ATENÇÃO! Já existe um aluno cadastrado com este CPF no sistema. Deseja cadastrar o "
                               "alunos mesmo assim?"));
        }
    }

    // One entity goes through all four saves, because the point is what it carries over from one
    // save to the next.
    void thePhotoBelongsToOneSave()
    {
        ScriptedDialogs dialogs;
        Aba aba;
        aba.cpf->clear();
        auto e = TClasseEntityCadastroAluno::New();
        // The space after \xE0 ends the hex escape; a letter from a to f directly after it would
        // be read as part of the number.
        const QByteArray jpeg("\xFF\xD8\xFF\xE0 primeira foto");
        e->inserir();
        salvar(*e, aba, jpeg);
        QCOMPARE(ultimo().value("FOTO").toByteArray(), jpeg);
        // An edit saved without a photo keeps the stored one.
        e->editar();
        aba.nome->setText(QStringLiteral("ANA MARIA"));
        salvar(*e, aba);
        QCOMPARE(ultimo().value("NOME").toString(), QStringLiteral("ANA MARIA"));
        QCOMPARE(ultimo().value("FOTO").toByteArray(), jpeg);
        // Nor does a new student saved next by the same entity take it.
        e->inserir();
        salvar(*e, aba);
        QVERIFY(ultimo().value("FOTO").isNull());
        // Empty data removes it.
        e->editar();
        salvar(*e, aba, QByteArray());
        QVERIFY(ultimo().value("FOTO").isNull());
    }

    void theListCaptionsAndSorting()
    {
        // The IDs follow neither name order, so the three expected lists differ: by falling ID it
        // is CARLA, ANA, BRUNO, by name ANA, BRUNO, CARLA, and the reverse of that.
        TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (1, 'BRUNO')"));
        TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (2, 'ANA')"));
        TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (3, 'CARLA')"));
        auto e = TClasseEntityCadastroAluno::New();
        GridModel grade(nullptr);
        e->listaQueryCrud(&grade);
        SqlDataSet &ds = e->dados();
        auto campo = [&](const char *nome) -> Field & { return ds.fieldByName(QString::fromLatin1(nome)); };
        QCOMPARE(campo("NOME_MAE").displayLabel(), QStringLiteral("Nome da mãe"));
        QCOMPARE(campo("HORA_CADASTRO").displayLabel(), QStringLiteral("Horário de cadastro"));
        QCOMPARE(campo("PROFISSAO").displayLabel(), QStringLiteral("PROFISSAO"));
        QCOMPARE(campo("RG_PAI").displayLabel(), QStringLiteral("Rg Pai"));
        for (const char *oculta : {"ID_MARKETING", "FOTO", "ID_FUNCIONARIO", "NOME_FUNCIONARIO"})
            QVERIFY2(!campo(oculta).visible(), oculta);
        QCOMPARE(campo("NOME").displayWidth(), 40);
        QCOMPARE(campo("CIDADE").displayWidth(), 30);
        QCOMPARE(campo("CPF_MAE").displayWidth(), 15);

        // Walks the dataset itself rather than the grid, so it shows the order of the rows; it
        // leaves the cursor at the end.
        auto nomes = [&] {
            QStringList l;
            for (ds.first(); !ds.eof(); ds.next())
                l << campo("NOME").asString();
            return l;
        };
        QCOMPARE(nomes(), (QStringList{"CARLA", "ANA", "BRUNO"})); // newest first
        e->ordenarGrid(QStringLiteral("NOME"));
        QCOMPARE(nomes(), (QStringList{"ANA", "BRUNO", "CARLA"}));
        // Ordering by the same column a second time turns the direction round.
        e->ordenarGrid(QStringLiteral("NOME"));
        QCOMPARE(nomes(), (QStringList{"CARLA", "BRUNO", "ANA"}));
    }
};

// The class with Q_OBJECT lives in this .cpp, so the generated .moc has to be included after it or
// the program will not link.
BRV_TEST_MAIN(TestAluno)
#include "tst_aluno.moc"
