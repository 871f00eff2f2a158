#include "Classe.Entity.Cadastro.Empresa.h"
#include "Datas.h"
#include "Dialogs.h"
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
// A setter's refusal: focus the control, show the text, end the action.
[[noreturn]] void recusar(QWidget *controle, const QString &texto)
{
    if (controle)
        controle->setFocus();
    Msg::error(texto);
    Abort();
}
} // namespace

TClasseEntityCadastroEmpresa::TClasseEntityCadastroEmpresa() : TEntidadeCadastro(QStringLiteral("DADOS_EMPRESA"))
{
    FTextoSucesso = QStringLiteral("As informações da empresa foram atualizadas com sucesso!!!");
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível atualizar as infomações da empresa. ");
    FTextoExcluido = QStringLiteral("Regitro deletado com sucesso!!!");
}

std::shared_ptr<iCadastroEmpresa> TClasseEntityCadastroEmpresa::New()
{
    return std::make_shared<TClasseEntityCadastroEmpresa>();
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::texto(QString &campo, QLineEdit *controle)
{
    campo = Cadastro::texto(controle);
    return *this;
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::mascara(QString &campo, QLineEdit *controle)
{
    // Phones are kept as the masked edit shows them, literals and blanks included.
    campo = controle ? controle->displayText() : QString();
    return *this;
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getID(QLineEdit *value)
{
    FID = Cadastro::texto(value).toInt();
    return *this;
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getNOME_FANTASIA(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        recusar(value, QStringLiteral("ERRO! Você deve informar o Nome fantasia"));
    FNOME_FANTASIA = Cadastro::texto(value);
    return *this;
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getDATA_ABERTURA(QLineEdit *value)
{
    // An empty date edit gives no date: the stored one stays.
    if (Cadastro::vazio(value))
        return *this;
    const QDate data = Datas::deTexto(value->text());
    if (!data.isValid())
        recusar(value, QStringLiteral("ERRO! Informe uma data de abertura válida."));
    FDATA_ABERTURA = data;
    return *this;
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getNUMERO(QLineEdit *value)
{
    bool ok = false;
    const int numero = Cadastro::texto(value).trimmed().toInt(&ok);
    if (!ok)
        recusar(value, QStringLiteral("ERRO! Informe um número valido"));
    FNUMERO = numero;
    return *this;
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getESTADO(QComboBox *value)
{
    FESTADO = value ? value->currentText() : QString();
    return *this;
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getLOGO(const ImagemJpeg *value)
{
    FLOGO = value;
    return *this;
}

void TClasseEntityCadastroEmpresa::escreverCampos(DataSet &ds)
{
    auto texto = [&ds](const char *coluna, const QString &valor) { ds.fieldByName(QLatin1String(coluna)).setAsString(valor); };
    texto("NOME_FANTASIA", FNOME_FANTASIA);
    texto("RAZAO_SOCIAL", FRAZAO_SOCIAL);
    texto("CNPJ", FCNPJ);
    texto("INSCRICAO_ESTADUAL", FINSCRICAO_ESTADUAL);
    Cadastro::escreverData(ds, QStringLiteral("DATA_ABERTURA"), FDATA_ABERTURA);
    texto("SOCIOS", FSOCIOS);
    texto("ENDERECO", FENDERECO);
    texto("BAIRRO", FBAIRRO);
    ds.fieldByName(QStringLiteral("NUMERO")).setAsInteger(FNUMERO);
    texto("COMPLEMENTO", FCOMPLEMENTO);
    texto("CEP", FCEP);
    texto("CIDADE", FCIDADE);
    texto("ESTADO", FESTADO);
    texto("TELEFONE", FTELEFONE);
    texto("CELULAR", FCELULAR);
    texto("WHATSAPP", FWHATSAPP);
    texto("EMAIL", FEMAIL);
    texto("RESPONSAVEL", FRESPONSAVEL);
    texto("OBS", FOBS);
    // The stored logo stays unless a new picture was loaded.
    if (FLOGO && !FLOGO->vazia())
        ds.fieldByName(QStringLiteral("LOGO")).setAsBytes(FLOGO->bytes);
}

void TClasseEntityCadastroEmpresa::aposGravar()
{
    // A date is written only when it was given on this save.
    FDATA_ABERTURA = QDate();
}

void TClasseEntityCadastroEmpresa::rotularGrid(DataSet &ds)
{
    const QList<std::tuple<const char *, const char *, int>> colunas{
        {"ID", "Código", 0},
        {"NOME_FANTASIA", "Nome fantasia", 40},
        {"RAZAO_SOCIAL", "Razão social", 30},
        {"CNPJ", "CNPJ", 0},
        {"INSCRICAO_ESTADUAL", "Inscrição estadual", 0},
        {"DATA_ABERTURA", "Data de abertura", 0},
        {"SOCIOS", "Sócios", 30},
        {"ENDERECO", "Endereço", 40},
        {"BAIRRO", "Bairro", 30},
        {"NUMERO", "Número", 0},
        {"COMPLEMENTO", "Complemento", 30},
        {"CEP", "CEP", 0},
        {"CIDADE", "Cidade", 30},
        {"ESTADO", "Estado", 0},
        {"TELEFONE", "Telefone", 0},
        {"CELULAR", "Celular", 0},
        {"WHATSAPP", "WhatsApp", 0},
        {"EMAIL", "E-Mail", 40},
        {"RESPONSAVEL", "Responsável", 40},
        {"OBS", "Observação", 40}};
    for (const auto &[coluna, rotulo, largura] : colunas) {
        Field &f = ds.fieldByName(QLatin1String(coluna));
        f.setDisplayLabel(QString::fromUtf8(rotulo));
        if (largura > 0)
            f.setDisplayWidth(largura);
    }
    ds.fieldByName(QStringLiteral("LOGO")).setVisible(false);
}
