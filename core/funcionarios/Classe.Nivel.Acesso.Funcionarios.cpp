/*
 * Maps the table ACESSO_RECURSOS to an entity and reads one employee's rights out of it. The list
 * BRV_DIREITOS_ACESSO supplies one text column per right here and one setter per right in the
 * class, so a right added to that list gains both at once. Writing goes through the setters, which
 * hand their value to definir; reading goes through carregar, which copies the first row found
 * into a set of rights.
 */
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Recusa.h"
#include "Dialogs.h"

const Colunas::Tabela &TClasseEntityNivelAcessoFuncionarios::colunas()
{
    // Built on the first call and shared from then on. X makes a column of size 10 for each right,
    // named by the macro's first argument turned into text.
    static const Colunas::Tabela tabela(QStringLiteral("ACESSO_RECURSOS"),
        {{.nome = QStringLiteral("ID"), .tipo = FieldType::Integer},
            {.nome = QStringLiteral("ID_FUNCIONARIO"),
                .tipo = FieldType::Integer,
                .rotulo = QStringLiteral("Cód. Funcionário")},
            {.nome = QStringLiteral("NOME_FUNCIONARIO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Funcionário")},
#define X(coluna, legenda)                                                                                             \
    {.nome = QStringLiteral(#coluna), .tipo = FieldType::String, .tamanho = 10, .rotulo = QStringLiteral(legenda)},
            BRV_DIREITOS_ACESSO(X)
#undef X
        });
    return tabela;
}

TClasseEntityNivelAcessoFuncionarios::TClasseEntityNivelAcessoFuncionarios() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false;
    FSucessoInformativo = true;
    // ID_FUNCIONARIO and NOME_FUNCIONARIO name the employee whose rights
    // these are, never the one signed in.
    FCarimbar = false;
    // The rows are read by column name; the grid keeps the names.
    FRotularGrid = false;
}

std::shared_ptr<iCadatroNivelAcessoFuncionários> TClasseEntityNivelAcessoFuncionarios::New()
{
    return std::make_shared<TClasseEntityNivelAcessoFuncionarios>();
}

const QStringList &TClasseEntityNivelAcessoFuncionarios::colunasDireitos() { return Direito::todos(); }

iCadatroNivelAcessoFuncionários &TClasseEntityNivelAcessoFuncionarios::getID(int value)
{
    // The row id comes from the id procedure; kept for the interface.
    return definir(QStringLiteral("ID"), value);
}

iCadatroNivelAcessoFuncionários &TClasseEntityNivelAcessoFuncionarios::getID_FUNCIONARIO(int value)
{
    // Tested before definir, so a refused code leaves the row's employee as it was.
    if (value == 0) {
        Recusa::erro(QStringLiteral("ERRO! Informe o Código do Funcionário"));
    }
    return definir(QStringLiteral("ID_FUNCIONARIO"), value);
}

iCadatroNivelAcessoFuncionários &TClasseEntityNivelAcessoFuncionarios::getNOME_FUNCIONARIO(const QString &value)
{
    // isEmpty holds for a null string as well as for "".
    if (value.isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do Funcionário"));
    }
    return definir(QStringLiteral("NOME_FUNCIONARIO"), value);
}

TAcessoFuncionario TAcessoFuncionario::carregar(int idFuncionario)
{
    TAcessoFuncionario acesso;
    auto entidade = TClasseEntityNivelAcessoFuncionarios::New();
    entidade->getCampo(QStringLiteral("ID_FUNCIONARIO")).getValor(QString::number(idFuncionario)).sqlPesquisaEstatica();
    SqlDataSet &ds = entidade->dados();
    // Without a row the rights go back as constructed, with no right set from the table.
    if (ds.isEmpty())
        return acesso;
    ds.first();
    // The texts are copied, so the result outlives the entity; a later change to the row shows
    // only after another carregar.
    for (const QString &coluna : TClasseEntityNivelAcessoFuncionarios::colunasDireitos())
        acesso.definir(coluna, ds.fieldByName(coluna).asString());
    return acesso;
}
