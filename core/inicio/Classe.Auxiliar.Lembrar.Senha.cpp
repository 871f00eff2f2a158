/*
 * Keeps the last login in memory between the first row of a local table and the login fields. The
 * constructor reads the row, the return methods fill the fields, the setters take what was typed,
 * and confirmar writes it back. The password field holds cipher text after reading but plain text
 * after password(), so returnPassword belongs before that setter and confirmar after it.
 */
#include "Classe.Auxiliar.Lembrar.Senha.h"
#include "Recusa.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "UClasse.Criptografia.h"
#include "UClasse.Fenwarel.h"
#include <QLineEdit>

namespace {
const QString kTabela = QStringLiteral("auxiliar");
}

TEntityLempbrarSenha::TEntityLempbrarSenha()
    : FCriptogragia(TClasseCriptografia::New()), FQuery(std::make_unique<TClasseConexaoConfig>())
{
    FQuery->Query(kTabela);
    SqlDataSet &q = FQuery->retornarQuery();
    // With no row the members keep their defaults: empty name, empty password and false.
    if (!q.isEmpty()) {
        FUser = q.fieldByName(QStringLiteral("user")).asString();
        FPassword = q.fieldByName(QStringLiteral("password")).asString();
        FLembrar = q.fieldByName(QStringLiteral("lembrar")).value().toBool();
    }
}

TEntityLempbrarSenha::~TEntityLempbrarSenha() = default;

std::shared_ptr<iLembrarSenha> TEntityLempbrarSenha::New() { return std::make_shared<TEntityLempbrarSenha>(); }

iLembrarSenha &TEntityLempbrarSenha::user(const QString &value)
{
    FUser = value;
    return *this;
}

// Takes plain text, because confirmar enciphers whatever is held here.
iLembrarSenha &TEntityLempbrarSenha::password(const QString &value)
{
    FPassword = value;
    return *this;
}

iLembrarSenha &TEntityLempbrarSenha::lembrar(bool value)
{
    FLembrar = value;
    return *this;
}

iLembrarSenha &TEntityLempbrarSenha::returnUser(QLineEdit &value)
{
    value.setText(FUser);
    return *this;
}

iLembrarSenha &TEntityLempbrarSenha::returnPassword(QLineEdit &value)
{
    // Stays empty if deciphering throws, so the field is cleared rather than left with old text.
    QString senha;
    try {
        senha = FCriptogragia->Criptografia(QStringLiteral("D"), FPassword);
    } catch (const Exception &) {
        senha.clear(); // a damaged row: nothing to prefill
    }
    value.setText(senha);
    return *this;
}

iLembrarSenha &TEntityLempbrarSenha::confirmar()
{
    try {
        // An empty text, not NULL, when the password is not remembered. A
        // password the cipher would give back changed is not kept either:
        // the employee types it at the next sign-in.
        const bool guardar = FLembrar && TClasseCriptografia::reversivel(FPassword);
        // With FLembrar false the name and flag are still written, but an empty password replaces
        // the one remembered earlier.
        QString cifrada = guardar ? FCriptogragia->Criptografia(QStringLiteral("C"), FPassword) : QString();
        if (cifrada.isNull())
            cifrada = QStringLiteral("");
        FQuery->gravarPrimeiraLinha(kTabela,
            {{QStringLiteral("user"), FUser}, {QStringLiteral("password"), cifrada},
                {QStringLiteral("lembrar"), FLembrar}});
    } catch (const Exception &) {
        Recusa::erro(QStringLiteral("ERRO! Não foi possível atualizar os dados. "));
    }
    return *this;
}
