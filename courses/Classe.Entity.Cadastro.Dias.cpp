#include "Classe.Entity.Cadastro.Dias.h"

TClasseEntityCadastroDias::TClasseEntityCadastroDias() : TEntidadeCadastro(QStringLiteral("DIAS"))
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false;
}

std::shared_ptr<iCadastroDias> TClasseEntityCadastroDias::New() { return std::make_shared<TClasseEntityCadastroDias>(); }

iCadastroDias &TClasseEntityCadastroDias::getID(int value)
{
    FID = value;
    return *this;
}

iCadastroDias &TClasseEntityCadastroDias::getDias(const QString &value)
{
    if (value.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe um valor para os campos dias"));
    FDia = value;
    return *this;
}

iCadastroDias &TClasseEntityCadastroDias::getID(QLineEdit *) { return *this; }

iCadastroDias &TClasseEntityCadastroDias::getDias(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Cadastro::falharNoControle(value, QStringLiteral("Informe um valor para os campos dias"));
    FDia = Cadastro::texto(value);
    return *this;
}

void TClasseEntityCadastroDias::escreverCampos(DataSet &ds) { ds.fieldByName(QStringLiteral("DIAS")).setAsString(FDia); }

void TClasseEntityCadastroDias::rotularGrid(DataSet &ds)
{
    ds.fieldByName(QStringLiteral("ID")).setDisplayLabel(QStringLiteral("Código"));
    Field &dias = ds.fieldByName(QStringLiteral("DIAS"));
    dias.setDisplayLabel(QStringLiteral("Dias"));
    dias.setDisplayWidth(150);
}
