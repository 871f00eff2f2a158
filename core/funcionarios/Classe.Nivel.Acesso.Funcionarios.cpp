#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Dialogs.h"

TClasseEntityNivelAcessoFuncionarios::TClasseEntityNivelAcessoFuncionarios()
    : TEntidadeCadastro(QStringLiteral("ACESSO_RECURSOS"))
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false;
    FSucessoInformativo = true;
    // ID_FUNCIONARIO and NOME_FUNCIONARIO name the employee whose rights
    // these are, never the one signed in.
    FCarimbar = false;
}

std::shared_ptr<iCadatroNivelAcessoFuncionários> TClasseEntityNivelAcessoFuncionarios::New()
{
    return std::make_shared<TClasseEntityNivelAcessoFuncionarios>();
}

const QStringList &TClasseEntityNivelAcessoFuncionarios::colunasDireitos()
{
    static const QStringList colunas{
#define X(coluna) QStringLiteral(#coluna),
        BRV_DIREITOS_ACESSO(X)
#undef X
    };
    return colunas;
}

iCadatroNivelAcessoFuncionários &TClasseEntityNivelAcessoFuncionarios::getID(int value)
{
    FID = value; // the row id comes from the id procedure; kept for the interface
    return *this;
}

iCadatroNivelAcessoFuncionários &TClasseEntityNivelAcessoFuncionarios::getID_FUNCIONARIO(int value)
{
    if (value == 0) {
        Msg::error(QStringLiteral("ERRO! Informe o Código do Funcionário"));
        Abort();
    }
    FID_FUNCIONARIO = value;
    return *this;
}

iCadatroNivelAcessoFuncionários &TClasseEntityNivelAcessoFuncionarios::getNOME_FUNCIONARIO(const QString &value)
{
    if (value.isEmpty()) {
        Msg::error(QStringLiteral("ERRO! Informe o nome do Funcionário"));
        Abort();
    }
    FNOME_FUNCIONARIO = value;
    return *this;
}

void TClasseEntityNivelAcessoFuncionarios::escreverCampos(DataSet &ds)
{
    ds.fieldByName(QStringLiteral("ID_FUNCIONARIO")).setAsInteger(FID_FUNCIONARIO);
    ds.fieldByName(QStringLiteral("NOME_FUNCIONARIO")).setAsString(FNOME_FUNCIONARIO);
#define X(coluna) ds.fieldByName(QStringLiteral(#coluna)).setAsString(F##coluna);
    BRV_DIREITOS_ACESSO(X)
#undef X
}

TAcessoFuncionario TAcessoFuncionario::carregar(int idFuncionario)
{
    TAcessoFuncionario acesso;
    auto entidade = TClasseEntityNivelAcessoFuncionarios::New();
    entidade->getCampo(QStringLiteral("ID_FUNCIONARIO")).getValor(QString::number(idFuncionario)).sqlPesquisaEstatica();
    SqlDataSet &ds = entidade->dados();
    if (ds.isEmpty())
        return acesso;
    ds.first();
    for (const QString &coluna : TClasseEntityNivelAcessoFuncionarios::colunasDireitos())
        acesso.FValores.insert(coluna, ds.fieldByName(coluna).asString());
    return acesso;
}

void TAcessoFuncionario::exigir(const QString &coluna, const QString &aviso) const
{
    if (concede(coluna))
        return;
    Msg::warning(aviso);
    Abort();
}
