// Staff and their access rights: the two entities against a real database.
#include "Aplicacao.h"
#include "Sessao.h"
#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Database.h"
#include "Errors.h"
#include "TestSupport.h"
#include "UClasse.Cript.password.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {
// Expected text of the refusal for a taken login, shared by the insert and the edit checks in
// loginNameMustBeFree. It is compared whole, so a change of wording in the entity has to be made
// here too.
const QString kEmUso = QStringLiteral(
    "ERRO! Já existe um funcionário(a) cadastrado(a) com este usuário. Por favor escolha outro nome de usuário");

// Reads one value with plain SQL, past the entities, so that a test sees what the table holds and
// not what an entity still keeps in memory.
QVariant coluna(const QString &sql, const QVariantHash &params = {}) { return SqlDataSet::scalar(sql, params); }

// The fields of the staff window, as the entity reads them.
struct Campos
{
    // Text fields start empty, and the tests fill only those they are about. The others are passed
    // along as they are, so every save also exercises blank input.
    QLineEdit nome, nascimento, cadastro, cpf, endereco, bairro, numero, complemento, cep, cidade, telefone, celular,
        whatsapp, email, usuario, senha, admissao, demissao, obs;
    QComboBox estado, ativo;
    Campos()
    {
        // The mask admits digits only but knows no calendar: "99/99/2000" can be typed, which
        // fieldRules depends on. It also leaves the separators in place, so an untouched field
        // reads "//" and not an empty string.
        for (QLineEdit *d : {&nascimento, &cadastro, &admissao, &demissao})
            d->setInputMask(QStringLiteral("00/00/0000"));
        // The list of states has no items here. Being editable is what lets setEditText put "SP"
        // into it; on a plain combo box that call does nothing.
        estado.setEditable(true);
        // The first item added to an empty combo box becomes the current one, so a form starts as
        // SIM unless a test sets the index to -1.
        ativo.addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    }
    // Sends the whole form through the entity and saves it. The caller must first have put the
    // entity into insert or edit. The photo has three cases: nullopt leaves the stored one alone,
    // an empty array clears it, and other bytes replace it.
    void gravar(iCadastroFuncionarios &e, const std::optional<QByteArray> &foto = std::nullopt)
    {
        // The get methods take a value in and hand back the entity, which is what makes the chain
        // possible. A refusal is thrown as EAbort out of this chain, and the tests catch it around
        // gravar.
        e.getNOME(&nome)
            .getDATA_NASCIMENTO(&nascimento)
            .getDATA_CADASTRO(&cadastro)
            .getCPF(&cpf)
            .getENDERECO(&endereco)
            .getBAIRRO(&bairro)
            .getNUMERO(&numero)
            .getCOMPLEMENTO(&complemento)
            .getCEP(&cep)
            .getCIDADE(&cidade)
            .getESTADO(&estado)
            .getTELEFONE(&telefone)
            .getCELULAR(&celular)
            .getWHATSAPP(&whatsapp)
            .getEMAIL(&email)
            .getUSUARIO(&usuario)
            .getSENHA(&senha)
            .getDATA_ADMISSAO(&admissao)
            .getDATA_DEMISSAO(&demissao)
            .getFOTO(foto)
            .getATIVO(&ativo)
            .getOBS(&obs)
            .gravar();
    }
};

// Registers an employee with just a name, a login and a password, and returns the new ID. The name
// is built from the login, so "MARIA" becomes "FUNCIONARIO MARIA", which the export test searches
// for. Tests that go on to compare dialogs clear them after calling this.
int novo(const QString &usuario, const QString &senha = QStringLiteral("1234"))
{
    Campos c;
    c.nome.setText(QStringLiteral("FUNCIONARIO ") + usuario);
    c.usuario.setText(usuario);
    c.senha.setText(senha);
    auto e = TClasseEntityCadastroFuncinarios::New();
    e->inserir();
    c.gravar(*e);
    // ultimoCadastro is called on the concrete class. The unchecked cast holds because New of that
    // same class made the object.
    return static_cast<TClasseEntityCadastroFuncinarios &>(*e).ultimoCadastro();
}
} // namespace

// The tests share only the database and the static session, and init resets both, so they can run
// alone or in any order.
class TestFuncionarios : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row. That is why the
    // six rows of onlyTheExactSimGrants can all register the login OPERADOR without meeting a
    // duplicate.
    void init()
    {
        TestDatabase::fresh(true);
        // Each of the two calls replaces one half of the identity and passes the other half back,
        // ending at employee 0 with an empty name. Without them the ADMIN sign-in left by
        // rightsRowNamesItsEmployeeNotTheSignedInOne would carry over into the next test.
        Sessao::entrar(0, Sessao::usuario());
        Sessao::entrar(Sessao::idFuncionario(), QString());
    }
    // Runs after each test and data row, also when a check failed, so no connection to the old
    // database is still open when init makes a new one.
    void cleanup() { Database::closeThreadConnection(); }

    // ------------------------------------------------------ access rights

    void demoAdministratorHoldsEveryRight()
    {
        const int admin =
            coluna(QStringLiteral("select ID from CADASTRO_FUNCIONARIOS where USUARIO = 'ADMIN'")).toInt();
        const auto acesso = TAcessoFuncionario::carregar(admin);
        QVERIFY(acesso.possuiRegistro());
        const QStringList &colunas = TClasseEntityNivelAcessoFuncionarios::colunasDireitos();
        // The size and three positions pin the list: index 0, index 99 and the last, 121. A right
        // inserted before CONF_CONEXAO moves it to 100 and fails here even if the total is
        // corrected.
        QCOMPARE(colunas.size(), 122);
        QCOMPARE(colunas.first(), QStringLiteral("CAD_DIAS"));
        QCOMPARE(colunas.at(99), QStringLiteral("CONF_CONEXAO"));
        QCOMPARE(colunas.last(), QStringLiteral("RELATORIOVENDAS"));
        for (const QString &c : colunas)
            QVERIFY2(acesso.concede(c), qPrintable(c));
        // An employee without a row is refused everything.
        const auto ninguem = TAcessoFuncionario::carregar(admin + 1000);
        // Loading an ID that has no row is not an error. It gives an object that reports the
        // missing row and refuses, so callers need no special case.
        QVERIFY(!ninguem.possuiRegistro());
        QVERIFY(!ninguem.concede(QStringLiteral("CAD_DIAS")));
    }

    // Every right constant is a column of ACESSO_RECURSOS, and every column
    // of that table but its keys and name is a right the code knows.
    void rightConstantsMatchTheCatalogue()
    {
        QStringList tabela;
        SqlDataSet q;
        // Firebird pads the names in its system tables with blanks. Without the trim, "CAD_DIAS"
        // would come back with trailing spaces and match no constant.
        q.setSQL(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                "where RDB$RELATION_NAME = 'ACESSO_RECURSOS' order by RDB$FIELD_POSITION"));
        q.open();
        for (; !q.eof(); q.next())
            tabela << q.field(0).asString();
        // removeOne returns false when the name is not in the list, so this also proves that the
        // three columns exist.
        for (const char *fora : {"ID", "ID_FUNCIONARIO", "NOME_FUNCIONARIO"})
            QVERIFY(tabela.removeOne(QString::fromLatin1(fora)));
        QStringList direitos = Direito::todos();
        // The constant is spelled as the column is. Changing the spelling on one side alone breaks
        // the match between code and table.
        QCOMPARE(QString(Direito::ADICIONAR_MENSALIADE), QStringLiteral("ADICIONAR_MENSALIADE"));
        // The catalogue gives table order and the code its own order. Sorting both leaves only the
        // names to compare, and a right listed twice still fails because the lists then differ in
        // length.
        std::sort(tabela.begin(), tabela.end());
        std::sort(direitos.begin(), direitos.end());
        QCOMPARE(direitos, tabela);

        // The session answers from the rights read at sign-in, and a new
        // sign-in starts with none.
        const int admin =
            coluna(QStringLiteral("select ID from CADASTRO_FUNCIONARIOS where USUARIO = 'ADMIN'")).toInt();
        Sessao::entrar(admin, QStringLiteral("ADMIN"));
        QVERIFY(!Sessao::concede(Direito::FIN_QUITAR_MENSALIDADE));
        // Signing in and handing over the rights are two steps, in this order. Until the second
        // one even the administrator is refused, and a later sign-in would drop the rights again.
        Sessao::definirDireitos(TAcessoFuncionario::carregar(admin));
        QVERIFY(Sessao::concede(Direito::FIN_QUITAR_MENSALIDADE));
        // Ending the session must clear both the employee and the rights; the two checks below
        // look at each.
        Sessao::encerrar();
        QCOMPARE(Sessao::idFuncionario(), 0);
        QVERIFY(!Sessao::concede(Direito::FIN_QUITAR_MENSALIDADE));
    }

    // Pairs a stored text with whether it grants. Ignoring case would wrongly let "sim" and "Sim"
    // through, and trimming would let " SIM" through.
    void onlyTheExactSimGrants_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("concede");
        QTest::newRow("SIM") << "SIM" << true;
        QTest::newRow("NAO") << "NAO" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("lower case") << "sim" << false;
        QTest::newRow("mixed case") << "Sim" << false;
        QTest::newRow("leading space") << " SIM" << false;
    }
    void onlyTheExactSimGrants()
    {
        QFETCH(QString, valor);
        QFETCH(bool, concede);
        ScriptedDialogs dialogs;
        const int id = novo(QStringLiteral("OPERADOR"));
        // Drops what registering the employee showed, so the count of one dialog below belongs to
        // the rights row alone.
        dialogs.clear();
        auto e = TClasseEntityNivelAcessoFuncionarios::New();
        e->inserir();
        e->getID_FUNCIONARIO(id).getNOME_FUNCIONARIO(QStringLiteral("FUNCIONARIO OPERADOR"));
        // The value under test goes into two rights, one asked through concede and one through
        // exigir. RELATORIOVENDAS is always SIM, which shows that a refusal comes from the value
        // and not from a row that failed to load.
        e->getCAD_DIAS(valor).getESTORNAR_MENSALIDADE(valor).getRELATORIOVENDAS(QStringLiteral("SIM"));
        e->gravar();
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Information);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));

        const auto acesso = TAcessoFuncionario::carregar(id);
        QCOMPARE(acesso.valor(QStringLiteral("CAD_DIAS")), valor); // stored unchanged
        QCOMPARE(acesso.concede(QStringLiteral("CAD_DIAS")), concede);
        QVERIFY(acesso.concede(QStringLiteral("RELATORIOVENDAS")));
        QVERIFY(!acesso.concede(QStringLiteral("CAD_HORARIOS"))); // never set: empty
        // An operation right refuses with the window's own warning.
        dialogs.clear();
        if (concede) {
            acesso.exigir(QStringLiteral("ESTORNAR_MENSALIDADE"), AvisosAcesso::estornarMensalidade);
            QVERIFY(dialogs.shown.isEmpty());
        } else {
            // exigir first shows the warning passed to it and then throws EAbort, which stops the
            // calling operation. When the right is granted it returns without showing anything.
            QVERIFY_THROWS_EXCEPTION(
                EAbort, acesso.exigir(QStringLiteral("ESTORNAR_MENSALIDADE"), AvisosAcesso::estornarMensalidade));
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
            QCOMPARE(
                dialogs.lastText(), QStringLiteral("ATENÇÃO! Você não tem autorização para estornar esta mensalidade"));
        }
    }

    void rightsRowNamesItsEmployeeNotTheSignedInOne()
    {
        ScriptedDialogs dialogs;
        const int id = novo(QStringLiteral("OUTRO"));
        // The signed-in employee has to differ from the one the row is for. Otherwise a name taken
        // from the session would pass unnoticed.
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        auto e = TClasseEntityNivelAcessoFuncionarios::New();
        e->inserir();
        e->getID_FUNCIONARIO(id).getNOME_FUNCIONARIO(QStringLiteral("FUNCIONARIO OUTRO")).gravar();
        QCOMPARE(coluna(QStringLiteral("select NOME_FUNCIONARIO from ACESSO_RECURSOS where ID_FUNCIONARIO = :i"),
                     {{QStringLiteral("i"), id}})
                     .toString(),
            QStringLiteral("FUNCIONARIO OUTRO"));
        // Found again by the chain the routes use, and edited in place.
        e->getCampo(QStringLiteral("ID_FUNCIONARIO")).getValor(QString::number(id)).sqlPesquisaEstatica();
        // editar works on the row the search above has just loaded. The ID and the name are given
        // again because the chain passes the same setters as an insert.
        e->editar()
            .getID_FUNCIONARIO(id)
            .getNOME_FUNCIONARIO(QStringLiteral("NOVO NOME"))
            .getCAD_TURMA(QStringLiteral("SIM"))
            .gravar();
        // A count of 1 shows that the second save updated the row; had it inserted another, the
        // count would be 2.
        QCOMPARE(coluna(QStringLiteral("select count(*) from ACESSO_RECURSOS where ID_FUNCIONARIO = :i"),
                     {{QStringLiteral("i"), id}})
                     .toInt(),
            1);
        QVERIFY(TAcessoFuncionario::carregar(id).concede(QStringLiteral("CAD_TURMA")));
    }

    void rightsSetterRefusals()
    {
        ScriptedDialogs dialogs;
        auto e = TClasseEntityNivelAcessoFuncionarios::New();
        // The setters check their own argument, so 0 and an empty name are refused at once, before
        // gravar is reached.
        QVERIFY_THROWS_EXCEPTION(EAbort, e->getID_FUNCIONARIO(0));
        QVERIFY_THROWS_EXCEPTION(EAbort, e->getNOME_FUNCIONARIO(QString()));
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("ERRO! Informe o Código do Funcionário"),
                QStringLiteral("ERRO! Informe o nome do Funcionário")}));
        // Saving a row that was neither inserted nor edited fails with the save text.
        dialogs.clear();
        // Both values are acceptable here, so the refusal can only come from gravar. Only the
        // start of the message is compared, which leaves the text after it free.
        QVERIFY_THROWS_EXCEPTION(EAbort, e->getID_FUNCIONARIO(5).getNOME_FUNCIONARIO(QStringLiteral("X")).gravar());
        QVERIFY2(dialogs.lastText().startsWith(
                     QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ")),
            qPrintable(dialogs.lastText()));
    }

    // ------------------------------------------------------------- staff

    void loginNameMustBeFree()
    {
        ScriptedDialogs dialogs;
        const int id = novo(QStringLiteral("MARIA"));
        novo(QStringLiteral("JOSE"));
        dialogs.clear();
        auto e = TClasseEntityCadastroFuncinarios::New();
        QLineEdit usuario;
        usuario.setText(QStringLiteral("MARIA"));
        QVERIFY_THROWS_EXCEPTION(EAbort, e->validarUsuario(&usuario));
        usuario.setText(QStringLiteral("ANA"));
        e->validarUsuario(&usuario);
        usuario.clear();
        QVERIFY_THROWS_EXCEPTION(EAbort, e->validarUsuario(&usuario));
        // Three names were tried but only two texts appear, in the order of the calls: the free
        // name ANA passed in silence.
        QCOMPARE(dialogs.texts(), (QStringList{kEmUso, QStringLiteral("Informe um nome para o usuário")}));

        // Editing: one's own name passes, another employee's does not.
        dialogs.clear();
        // The record must be selected before the check, because the edit rule depends on whose
        // name it is: MARIA is refused for a new employee but accepted for the one who already has
        // it.
        e->selecionarRegistro(id).editar();
        usuario.setText(QStringLiteral("MARIA"));
        e->validarUsuarioEditando(&usuario);
        usuario.setText(QStringLiteral("NOVO"));
        e->validarUsuarioEditando(&usuario);
        usuario.setText(QStringLiteral("JOSE"));
        QVERIFY_THROWS_EXCEPTION(EAbort, e->validarUsuarioEditando(&usuario));
        usuario.clear();
        QVERIFY_THROWS_EXCEPTION(EAbort, e->validarUsuarioEditando(&usuario));
        QCOMPARE(dialogs.texts(),
            (QStringList{kEmUso, QStringLiteral("ATENÇÃO! Informe o nome de usuário do funcionário")}));
        // The database keeps the rule too.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError,
            SqlDataSet::execute(
                QStringLiteral("insert into CADASTRO_FUNCIONARIOS (ID, USUARIO) values (999, 'JOSE')")));
    }

    void passwordRules()
    {
        ScriptedDialogs dialogs;
        auto e = TClasseEntityCadastroFuncinarios::New();
        // The two arguments are the password and its repetition. A mismatch is refused with a
        // message, while an equal pair shows nothing, so a single text is expected below.
        QVERIFY_THROWS_EXCEPTION(EAbort, e->validarSenha(QStringLiteral("1234"), QStringLiteral("1235")));
        e->validarSenha(QStringLiteral("1234"), QStringLiteral("1234"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! As senha digitadas não são iguais")});

        // A new employee needs a password; the stored value is a salted hash.
        dialogs.clear();
        Campos c;
        c.nome.setText(QStringLiteral("ANA"));
        c.usuario.setText(QStringLiteral("ANA"));
        e->inserir();
        QVERIFY_THROWS_EXCEPTION(EAbort, c.gravar(*e));
        QCOMPARE(
            dialogs.texts(), QStringList{QStringLiteral("ERRO! Você precisa informar uma senha para este usuário")});
        QCOMPARE(e->dados().state(), DataSet::State::Insert); // the user corrects and saves again
        c.senha.setText(QStringLiteral("4321"));
        // There is no second inserir: the refused save left the insert pending, and this one
        // completes it.
        c.gravar(*e);
        // Queries again on each call, so every comparison sees the row as the latest save left it,
        // while primeira keeps the first hash.
        const auto senhaDe = [] {
            return coluna(QStringLiteral("select SENHA from CADASTRO_FUNCIONARIOS where USUARIO = 'ANA'")).toString();
        };
        const QString primeira = senhaDe();
        // The hash is salted, so it cannot be compared with a fixed text. The test checks that the
        // password is not readable in it and that conferirSenha accepts it.
        QVERIFY(!primeira.contains(QStringLiteral("4321")));
        TCriptPass cript;
        QVERIFY(cript.conferirSenha(QStringLiteral("4321"), primeira));

        // Editing with the field empty keeps it; a new password replaces it.
        const int id = static_cast<TClasseEntityCadastroFuncinarios &>(*e).ultimoCadastro();
        // The form keeps its contents between saves. Left in place, "4321" would count as a newly
        // typed password instead of an empty field.
        c.senha.clear();
        e->selecionarRegistro(id).editar();
        c.gravar(*e);
        QCOMPARE(senhaDe(), primeira);
        c.senha.setText(QStringLiteral("9999"));
        // The previous save ended the edit, so the record is selected and opened again before the
        // next one.
        e->selecionarRegistro(id).editar();
        c.gravar(*e);
        QVERIFY(cript.conferirSenha(QStringLiteral("9999"), senhaDe()));
        QVERIFY(!cript.conferirSenha(QStringLiteral("4321"), senhaDe()));
        // Over the whole password: the second half counts too.
        QVERIFY(!cript.conferirSenha(QStringLiteral("9900"), senhaDe()));
    }

    // Each row spoils one field of an otherwise valid form. The dates have the right shape but do
    // not exist, such as day 32 or month 13, so they get past the mask and must be caught by the
    // entity.
    void fieldRules_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no name") << "nome"
                                 << ""
                                 << "ERRO! Informe o nome para o funcionário";
        QTest::newRow("no login") << "usuario"
                                  << ""
                                  << "ERRO! Você precisa informar um nome de usuário para o funcionário";
        QTest::newRow("31 February") << "nascimento"
                                     << "31/02/2000"
                                     << "ERRO! Informe uma data valida para o campo Data de nascimento";
        QTest::newRow("bad registration date") << "cadastro"
                                               << "99/99/2000"
                                               << "ERRO! Informe uma data valida para o campo Data de cadastro";
        QTest::newRow("bad hiring date") << "admissao"
                                         << "32/01/2000"
                                         << "ERRO! Informe uma data valida para o campo Data de admissão";
        QTest::newRow("bad dismissal date") << "demissao"
                                            << "00/13/2000"
                                            << "ERRO! Informe uma data valida para o campo Data de demissão";
        QTest::newRow("number with a letter") << "numero"
                                              << "12A"
                                              << "ERRO! Informe um valor valido para o campo Numero";
        QTest::newRow("no active flag") << "ativo"
                                        << ""
                                        << "ERRO! Informe se o usuário esta Ativo ou Inativo no sistema";
    }
    void fieldRules()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        Campos c;
        c.nome.setText(QStringLiteral("ANA"));
        c.usuario.setText(QStringLiteral("ANA"));
        c.senha.setText(QStringLiteral("1234"));
        // Maps the names used in the data rows to their edits. A new row needs its field here,
        // since value() returns a null pointer for an unknown name.
        const QHash<QString, QLineEdit *> edits{{QStringLiteral("nome"), &c.nome},
            {QStringLiteral("usuario"), &c.usuario}, {QStringLiteral("nascimento"), &c.nascimento},
            {QStringLiteral("cadastro"), &c.cadastro}, {QStringLiteral("admissao"), &c.admissao},
            {QStringLiteral("demissao"), &c.demissao}, {QStringLiteral("numero"), &c.numero}};
        // The active flag is a combo box and not in the map. Index -1 selects nothing, which
        // clears the SIM it starts with.
        if (campo == QLatin1String("ativo"))
            c.ativo.setCurrentIndex(-1);
        else
            edits.value(campo)->setText(texto);
        auto e = TClasseEntityCadastroFuncinarios::New();
        e->inserir();
        QVERIFY_THROWS_EXCEPTION(EAbort, c.gravar(*e));
        // Exactly one message is expected: the first refusal ends the save, so no second complaint
        // follows it.
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(
            coluna(QStringLiteral("select count(*) from CADASTRO_FUNCIONARIOS")).toInt(), 1); // the demo admin only
    }

    void savedRowAndListing()
    {
        ScriptedDialogs dialogs;
        Campos c;
        c.nome.setText(QStringLiteral("MARCOS"));
        c.usuario.setText(QStringLiteral("MARCOS"));
        c.senha.setText(QStringLiteral("1234"));
        // Day and month are both below 13 on purpose. Read the wrong way round, this would be 3
        // May and not the 5 March expected below.
        c.cadastro.setText(QStringLiteral("05/03/2024"));
        c.estado.setEditText(QStringLiteral("SP"));
        // The length is given explicitly: two raw bytes, a space and four letters make 7. The
        // first two are not valid UTF-8, so a photo passed through text on its way would come back
        // changed.
        const QByteArray foto("\xff\xd8 jpeg", 7);
        auto e = TClasseEntityCadastroFuncinarios::New();
        e->inserir();
        c.gravar(*e, foto);
        const int id = static_cast<TClasseEntityCadastroFuncinarios &>(*e).ultimoCadastro();
        QVERIFY(id > 0);
        SqlDataSet lido;
        lido.setSQL(QStringLiteral("select NUMERO, DATA_NASCIMENTO, DATA_CADASTRO, ESTADO, ATIVO, FOTO "
                                   "from CADASTRO_FUNCIONARIOS where ID = %1")
                        .arg(id));
        lido.open();
        QCOMPARE(lido.fieldByName(QStringLiteral("NUMERO")).asInteger(), 0);
        // A date left blank is not a bad date: the bare separators of the mask are stored as null
        // instead of being refused.
        QVERIFY(lido.fieldByName(QStringLiteral("DATA_NASCIMENTO")).isNull());
        QCOMPARE(lido.fieldByName(QStringLiteral("DATA_CADASTRO")).asDate(), QDate(2024, 3, 5));
        QCOMPARE(lido.fieldByName(QStringLiteral("ESTADO")).asString(), QStringLiteral("SP"));
        QCOMPARE(lido.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("SIM"));
        QCOMPARE(lido.fieldByName(QStringLiteral("FOTO")).asBytes(), foto);

        // An edit without dates or photo keeps them; an empty photo removes it.
        c.cadastro.clear();
        e->selecionarRegistro(id).editar();
        c.gravar(*e);
        // The open query still holds the values from before the edit. Without the refresh the
        // checks would compare old data and pass whatever the save did.
        lido.refresh();
        QCOMPARE(lido.fieldByName(QStringLiteral("DATA_CADASTRO")).asDate(), QDate(2024, 3, 5));
        QCOMPARE(lido.fieldByName(QStringLiteral("FOTO")).asBytes(), foto);
        e->selecionarRegistro(id).editar();
        // This is a given but empty photo, unlike the omitted argument of the save before, and so
        // it clears the column.
        c.gravar(*e, QByteArray());
        lido.refresh();
        QVERIFY(lido.fieldByName(QStringLiteral("FOTO")).isNull());

        // After a save the list holds the saved employee alone, without the hash.
        e->atualizar();
        // The table has two employees by now, the demo administrator and MARCOS, so a count of 1
        // proves that the list is narrowed to the saved one.
        QCOMPARE(e->lista().recordCount(), 1);
        QCOMPARE(e->lista().fieldByName(QStringLiteral("ID")).asInteger(), id);
        GridModel grid(nullptr);
        // The captions, widths and hidden columns are checked after this call, on the list's
        // fields and then on the headings the grid really offers.
        e->listarGrid(&grid);
        QCOMPARE(e->lista().fieldByName(QStringLiteral("NOME")).displayLabel(), QStringLiteral("Nome"));
        QCOMPARE(e->lista().fieldByName(QStringLiteral("NOME")).displayWidth(), 40);
        QVERIFY(!e->lista().fieldByName(QStringLiteral("SENHA")).visible());
        for (int col = 0; col < grid.columnCount(); ++col)
            QVERIFY(grid.headerData(col, Qt::Horizontal).toString() != QLatin1String("SENHA"));
    }

    void deleteAsksFirst()
    {
        ScriptedDialogs dialogs;
        const int id = novo(QStringLiteral("TEMP"));
        dialogs.clear();
        auto e = TClasseEntityCadastroFuncinarios::New();
        e->selecionarRegistro(id);
        // The scripted answers are used up in order: the first deletar is told no and the second
        // yes. The selection survives the refusal, so the record is not selected again.
        dialogs.answers << false << true;
        e->deletar();
        QCOMPARE(coluna(QStringLiteral("select count(*) from CADASTRO_FUNCIONARIOS where ID = %1").arg(id)).toInt(), 1);
        e->deletar();
        QCOMPARE(coluna(QStringLiteral("select count(*) from CADASTRO_FUNCIONARIOS where ID = %1").arg(id)).toInt(), 0);
        // The refused attempt adds only its question; the accepted one adds the question and the
        // confirmation, three texts in all.
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Deseja realmente excluir este registro?"),
                QStringLiteral("Deseja realmente excluir este registro?"),
                QStringLiteral("Registro excluido com sucesso")}));
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("Pergunta do sistema!"));
    }

    void exportRepeatsTheSearchOnTheView()
    {
        ScriptedDialogs dialogs;
        for (const char *n : {"MARIA", "MARCOS", "JOSE"})
            novo(QString::fromLatin1(n));
        // The directory is deleted with its contents when this object goes out of scope. The file
        // below is declared later, so it is closed first.
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("funcionarios"));
        auto e = TClasseEntityCadastroFuncinarios::New();
        e->exportar(); // no search yet: nothing to export
        QVERIFY(dialogs.fileFilters.isEmpty());
        // The name given to the save dialog has no extension, and the file is opened further down
        // with ".csv", so the export has to add it.
        dialogs.files << arquivo;
        // The lower-case text finds FUNCIONARIO MARIA and FUNCIONARIO MARCOS but not JOSE, so the
        // search ignores case and the export has a proper subset to repeat.
        e->getCampo(QStringLiteral("NOME")).getValor(QStringLiteral("funcionario ma")).sqlPesquisa();
        QCOMPARE(e->lista().recordCount(), 2);
        e->exportar();
        QFile f(arquivo + QStringLiteral(".csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is decoded in the local encoding, which the accented headings depend on.
        // Skipping empty parts drops the piece after the last line break.
        const QStringList linhas =
            QString::fromLocal8Bit(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One heading line and the two employees found; a fourth line would mean the export
        // ignored the search.
        QCOMPARE(linhas.size(), 3);
        QVERIFY2(linhas.first().startsWith(QStringLiteral("Código;Nome;Data de nascimento;Data de cadastro;CPF;")),
            qPrintable(linhas.first()));
        QVERIFY(linhas.first().endsWith(QStringLiteral("Usuário;Ativo;Observação;")));
        QVERIFY(!linhas.join(QString()).contains(QStringLiteral("pbkdf2")));
        // Only the beginning common to both names is checked, so the test does not depend on which
        // of the two comes first.
        QVERIFY(linhas.at(1).contains(QStringLiteral("FUNCIONARIO MA")));
    }
};

// The class is declared in a source file, so its generated meta-object code has to be included
// below; without it the test does not link.
BRV_TEST_MAIN(TestFuncionarios)
#include "tst_funcionarios.moc"
