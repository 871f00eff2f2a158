#include "Classe.Login.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Sessao.h"
#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Classe.Query.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "UClasse.Cript.password.h"
#include <QLineEdit>

namespace {
const QString kIncorretos = QStringLiteral("ATENÇÃO! Usuário ou Senha incorretos");

} // namespace

TEntityLogin::TEntityLogin() = default;
TEntityLogin::~TEntityLogin() = default;

std::shared_ptr<iLogin> TEntityLogin::New() { return std::make_shared<TEntityLogin>(); }

bool TEntityLogin::login(QLineEdit &usuario, QLineEdit &senha)
{
    // The employee is found by name and the password checked here, not in
    // the statement: stored values are salted, and older digests are
    // replaced by their salted form at this sign-in.
    auto cript = TFactory::New()->cript();
    const Colunas::Tabela &funcionarios = TClasseEntityCadastroFuncinarios::colunas();
    const Colunas::Coluna &colunaUsuario = funcionarios[QStringLiteral("USUARIO")];
    const QString nome = usuario.text().toUpper();
    // A name longer than the column is no one's; it is refused like any
    // unknown name, after the same work.
    if (Colunas::caracteres(nome) > colunaUsuario.tamanho) {
        cript->conferirNenhuma(senha.text());
        Recusa::aviso(kIncorretos, &usuario);
    }
    auto query = TclasseQuery::New();
    query->executeSQL(QStringLiteral("SELECT * FROM ") + funcionarios.nome() + QStringLiteral(" WHERE ")
            + colunaUsuario.nome + QStringLiteral(" =:U"),
        {{QStringLiteral("U"), nome}});
    SqlDataSet &q = query->TQuery();
    bool encontrado = false;
    bool algum = false;
    for (q.first(); !q.eof(); q.next()) {
        algum = true;
        if (cript->conferirSenha(senha.text(), q.fieldByName(Tab::CADASTRO_FUNCIONARIOS::SENHA).asString())) {
            encontrado = true;
            break;
        }
    }
    if (!algum)
        cript->conferirNenhuma(senha.text()); // an unknown name answers as late as a wrong password
    if (!encontrado)
        Recusa::aviso(kIncorretos, &usuario);
    if (q.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ATIVO).asString() != QLatin1String("SIM"))
        Recusa::aviso(
            QStringLiteral(
                "ATENÇÃO! O usuário inforamdo não esta ativo. Entre em contato com o Adminstrador do sistema"),
            &usuario);

    const int id = q.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger();
    const QString armazenada = q.fieldByName(Tab::CADASTRO_FUNCIONARIOS::SENHA).asString();
    if (cript->senhaLegada(armazenada)) {
        // The digest itself is stretched, not the password typed: the digest
        // covers only the first half of the password, and the owner may know
        // the password by another second half than the one typed today.
        const Colunas::Coluna &coluna = funcionarios[QStringLiteral("SENHA")];
        const QString nova = cript->protegerLegada(armazenada);
        Colunas::conferirTamanho(coluna, nova);
        SqlDataSet::execute(
            QStringLiteral("update %1 set %2 = :s where ID = :id").arg(funcionarios.nome(), coluna.nome),
            {{QStringLiteral("s"), nova}, {QStringLiteral("id"), id}});
    }

    QImage foto;
    if (const Field *f = q.findField(QStringLiteral("FOTO")); f && !f->isNull())
        foto.loadFromData(f->asBytes());
    Sessao::entrar(id, q.fieldByName(Tab::CADASTRO_FUNCIONARIOS::USUARIO).asString(), foto);
    return true;
}
