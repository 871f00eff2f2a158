#include "Classe.Login.h"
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
[[noreturn]] void recusar(QLineEdit &usuario, const QString &texto)
{
    usuario.setFocus();
    Msg::warning(texto);
    Abort();
}
} // namespace

TEntityLogin::TEntityLogin() = default;
TEntityLogin::~TEntityLogin() = default;

std::shared_ptr<iLogin> TEntityLogin::New() { return std::make_shared<TEntityLogin>(); }

bool TEntityLogin::login(QLineEdit &usuario, QLineEdit &senha)
{
    // The employee is found by name and the password checked here, not in
    // the statement: stored values are salted, and older digests are
    // replaced by the salted form at this sign-in.
    auto cript = TFactory::New()->cript();
    const Colunas::Tabela &funcionarios = TClasseEntityCadastroFuncinarios::colunas();
    auto query = TclasseQuery::New();
    query->executeSQL(QStringLiteral("SELECT * FROM ") + funcionarios.nome() + QStringLiteral(" WHERE USUARIO =:U"),
        {{QStringLiteral("U"), usuario.text().toUpper()}});
    SqlDataSet &q = query->TQuery();
    bool encontrado = false;
    for (q.first(); !q.eof(); q.next()) {
        if (cript->conferirSenha(senha.text(), q.fieldByName(QStringLiteral("SENHA")).asString())) {
            encontrado = true;
            break;
        }
    }
    if (!encontrado)
        recusar(usuario, QStringLiteral("ATENÇÃO! Usuário ou Senha incorretos"));
    if (q.fieldByName(QStringLiteral("ATIVO")).asString() != QLatin1String("SIM"))
        recusar(usuario,
            QStringLiteral(
                "ATENÇÃO! O usuário inforamdo não esta ativo. Entre em contato com o Adminstrador do sistema"));

    const int id = q.fieldByName(QStringLiteral("ID")).asInteger();
    if (cript->senhaLegada(q.fieldByName(QStringLiteral("SENHA")).asString())) {
        const Colunas::Coluna &coluna = funcionarios[QStringLiteral("SENHA")];
        const QString nova = cript->gerarSenha(senha.text());
        Colunas::conferirTamanho(coluna, nova);
        SqlDataSet::execute(
            QStringLiteral("update %1 set %2 = :s where ID = :id").arg(funcionarios.nome(), coluna.nome),
            {{QStringLiteral("s"), nova}, {QStringLiteral("id"), id}});
    }

    idFuncionarioLogado = id;
    usuarioLogado = q.fieldByName(QStringLiteral("USUARIO")).asString();
    QImage foto;
    if (const Field *f = q.findField(QStringLiteral("FOTO")); f && !f->isNull())
        foto.loadFromData(f->asBytes());
    fotoUsuarioLogado = foto;
    return true;
}
