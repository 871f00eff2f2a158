/*
 * Lets the user view and change the single company record, with its logo and an address lookup by
 * CEP. The constructor builds the widgets and binds the entity; FormShow fills the state list and
 * then has the current row copied into the fields. Saving runs the other way: gravarRegistro hands
 * the widgets to the entity's chained setters and ends with gravar. A chosen picture waits in
 * FImage between carregarLogo and that save, while mostrarLogoDaLinha only displays the stored
 * one. buscarCep writes into the fields alone, so its result is stored only by a later save.
 */
#include "Form.Cadastro.Empresa.h"
#include "Bloco.Pessoa.h"
#include "Edit.Telefone.h"
#include "Edit.Data.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "ConsultaCep.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "UClasse.UF.h"
#include "Sinais.h"
#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

TFormCadastroEmpresa::TFormCadastroEmpresa(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroEmpresa"));
    setWindowTitle(QStringLiteral("Dados da empresa"));
    resize(820, 640);
    // Column definitions come from the entity's own table, so input limits such as the one set on
    // edtCNPJ have a single source.
    const Colunas::Tabela &empresa = TClasseEntityCadastroEmpresa::colunas();
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    // Read-only because the code is only displayed: preencherCampos fills it and gravarRegistro
    // never passes it on.
    somenteLeitura(edtCodigo);
    edtNomeFantasia = adicionarCampo(QStringLiteral("Nome fantasia"), QStringLiteral("edtNomeFantasia"),
        empresa[QStringLiteral("NOME_FANTASIA")], true);
    edtRazaoSocial = adicionarCampo(QStringLiteral("Razão social"), QStringLiteral("edtRazaoSocial"),
        empresa[QStringLiteral("RAZAO_SOCIAL")], true);
    edtCNPJ = new QLineEdit;
    edtCNPJ->setObjectName(QStringLiteral("edtCNPJ"));
    Colunas::limitar(edtCNPJ, empresa[QStringLiteral("CNPJ")]);
    maiusculas(edtCNPJ);
    // The label is kept because conferirAoSair needs it next to the field, to show the result of
    // the check there.
    Label4 = adicionarControle(QStringLiteral("CNPJ"), edtCNPJ);
    Label4->setObjectName(QStringLiteral("Label4"));
    BlocoPessoa::conferirAoSair(this, edtCNPJ, Label4, QStringLiteral("CNPJ"));
    edtinscricao = adicionarCampo(QStringLiteral("Inscrição estadual"), QStringLiteral("edtinscricao"),
        empresa[QStringLiteral("INSCRICAO_ESTADUAL")], true);
    edtDataAbertura = adicionarCampo(QStringLiteral("Data de abertura"), QStringLiteral("edtDataAbertura"));
    TEditData::preparar(edtDataAbertura);
    edtSocios =
        adicionarCampo(QStringLiteral("Sócios"), QStringLiteral("edtSocios"), empresa[QStringLiteral("SOCIOS")], true);

    // The edit and its button share one container so that they take a single row of the form. Zero
    // margins keep them in line with the other fields, and the stretch of 1 gives the spare width
    // to the edit.
    auto *cep = new QWidget;
    auto *cepLinha = new QHBoxLayout(cep);
    cepLinha->setContentsMargins(0, 0, 0, 0);
    edtCEP = new QLineEdit(cep);
    edtCEP->setObjectName(QStringLiteral("edtCEP"));
    Colunas::limitar(edtCEP, empresa[QStringLiteral("CEP")]);
    maiusculas(edtCEP);
    btnBuscarCep = new QPushButton(QStringLiteral("Buscar CEP"), cep);
    btnBuscarCep->setObjectName(QStringLiteral("btnBuscarCep"));
    cepLinha->addWidget(edtCEP, 1);
    cepLinha->addWidget(btnBuscarCep);
    adicionarControle(QStringLiteral("CEP"), cep);

    edtEndereco = adicionarCampo(
        QStringLiteral("Endereço"), QStringLiteral("edtEndereco"), empresa[QStringLiteral("ENDERECO")], true);
    edtBairro =
        adicionarCampo(QStringLiteral("Bairro"), QStringLiteral("edtBairro"), empresa[QStringLiteral("BAIRRO")], true);
    edtComplemento = adicionarCampo(
        QStringLiteral("Complemento"), QStringLiteral("edtComplemento"), empresa[QStringLiteral("COMPLEMENTO")], true);
    edtNumero = adicionarCampo(QStringLiteral("Número"), QStringLiteral("edtNumero"), true);
    // The pattern also matches an empty text, so the number may be left blank; "12A" cannot be
    // typed. The validator is a child of the field and is deleted with it.
    edtNumero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtNumero));
    edtCidade =
        adicionarCampo(QStringLiteral("Cidade"), QStringLiteral("edtCidade"), empresa[QStringLiteral("CIDADE")], true);
    edtEstado = new QComboBox;
    edtEstado->setObjectName(QStringLiteral("edtEstado"));
    adicionarControle(QStringLiteral("Estado"), edtEstado);
    edtTelefone = new TEditTelefone(TEditTelefone::Tipo::Fixo);
    edtTelefone->setObjectName(QStringLiteral("edtTelefone"));
    adicionarControle(QStringLiteral("Telefone"), edtTelefone);
    edtCelular = new TEditTelefone(TEditTelefone::Tipo::Celular);
    edtCelular->setObjectName(QStringLiteral("edtCelular"));
    adicionarControle(QStringLiteral("Celular"), edtCelular);
    edtWhatsApp = new TEditTelefone(TEditTelefone::Tipo::Celular);
    edtWhatsApp->setObjectName(QStringLiteral("edtWhatsApp"));
    adicionarControle(QStringLiteral("WhatsApp"), edtWhatsApp);
    edtEmail = adicionarCampo(QStringLiteral("Email"), QStringLiteral("edtEmail"), empresa[QStringLiteral("EMAIL")]);
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), empresa[QStringLiteral("OBS")], true);

    auto *grupo = new QGroupBox(QStringLiteral("Logo"));
    auto *grupoLayout = new QVBoxLayout(grupo);
    imgLogo = new QLabel(grupo);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    // Keeps room for a picture while the label is empty; both logo methods scale to the label's
    // current size.
    imgLogo->setMinimumHeight(90);
    btnCarregarLogo = new QPushButton(QStringLiteral("Carregar imagem"), grupo);
    btnCarregarLogo->setObjectName(QStringLiteral("btnCarregarLogo"));
    grupoLayout->addWidget(imgLogo);
    grupoLayout->addWidget(btnCarregarLogo);
    adicionarControle(QString(), grupo);

    definirPrimeiroCampo(edtNomeFantasia);
    definirPesquisa({}); // nothing to search: one row
    definirImpressao(QStringLiteral("empresa"), QStringLiteral("frxDB_Empresa"));
    // One company: Novo and Excluir are off the bar, yet their keys still
    // act while the buttons are enabled. F2 is refused while the row exists;
    // F5, after a click on the row, deletes it so the data can start again.
    ocultarMantendoTecla(sbNovo);
    ocultarMantendoTecla(sbExcluir);

    conectar(btnBuscarCep, &QPushButton::clicked, this, &TFormCadastroEmpresa::buscarCep);
    conectar(btnCarregarLogo, &QPushButton::clicked, this, [this] {
        const QString arquivo = Dialogs::instance().openFileName(
            QStringLiteral("Selecionar logomarca"), QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp)"));
        // Cancelling the dialog gives an empty path, which leaves the preview and the pending logo
        // as they were.
        if (!arquivo.isEmpty())
            carregarLogo(arquivo);
    });
    // The stored logo appears on a click in the grid; preencherCampos does not touch imgLogo.
    conectar(DBGrid2, &QAbstractItemView::clicked, this, &TFormCadastroEmpresa::mostrarLogoDaLinha);

    // The form holds the shared pointer and the base receives a raw one, so replacing
    // FEntityEmpresa later would require binding it again.
    FEntityEmpresa = TClasseEntityCadastroEmpresa::New();
    vincularEntidade(FEntityEmpresa.get());
}

TFormCadastroEmpresa::~TFormCadastroEmpresa() = default;

void TFormCadastroEmpresa::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    // The states must be listed before the fields are filled: a combo box that is not editable can
    // only select a text it already contains.
    TFactory::New()->retornarUF()->preencherCombox(edtEstado);
    preencherCampos();
}

void TFormCadastroEmpresa::preencherCampos()
{
    DataSet &ds = FEntityEmpresa->dados();
    // With the dataset closed every column reads as empty text, so the same assignments also clear
    // the text fields.
    auto texto = [&ds](const char *coluna) {
        return ds.active() ? ds.fieldByName(QLatin1String(coluna)).asString() : QString();
    };
    edtCodigo->setText(texto("ID"));
    edtNomeFantasia->setText(texto("NOME_FANTASIA"));
    edtRazaoSocial->setText(texto("RAZAO_SOCIAL"));
    edtCNPJ->setText(texto("CNPJ"));
    edtinscricao->setText(texto("INSCRICAO_ESTADUAL"));
    edtSocios->setText(texto("SOCIOS"));
    edtEndereco->setText(texto("ENDERECO"));
    edtBairro->setText(texto("BAIRRO"));
    edtNumero->setText(texto("NUMERO"));
    edtComplemento->setText(texto("COMPLEMENTO"));
    edtCEP->setText(texto("CEP"));
    edtCidade->setText(texto("CIDADE"));
    // A state that is not in the list, the empty text included, leaves the combo's selection
    // unchanged.
    edtEstado->setCurrentText(texto("ESTADO"));
    edtTelefone->setText(texto("TELEFONE"));
    edtCelular->setText(texto("CELULAR"));
    edtWhatsApp->setText(texto("WHATSAPP"));
    edtEmail->setText(texto("EMAIL"));
    edtObservacao->setText(texto("OBS"));
    // The date is read apart from the texts because it has to pass through Datas for display; a
    // closed dataset gives a null date.
    const QDate abertura = ds.active() ? ds.fieldByName(Tab::DADOS_EMPRESA::DATA_ABERTURA).asDate() : QDate();
    edtDataAbertura->setText(Datas::paraTexto(abertura));
}

void TFormCadastroEmpresa::sbNovoClick()
{
    // One company per system.
    if (!FEntityEmpresa->dados().isEmpty()) {
        Recusa::aviso(QStringLiteral("Não é possível ter mais de uma empresa Cadastrada no sistema"));
    }
    TFormModeloBaseCadastros::sbNovoClick();
}

void TFormCadastroEmpresa::gravarRegistro()
{
    iCadastroEmpresa &empresa = FEntityEmpresa->getNOME_FANTASIA(edtNomeFantasia)
        .getRAZAO_SOCIAL(edtRazaoSocial)
        .getCNPJ(edtCNPJ)
        .getINSCRICAO_ESTADUAL(edtinscricao)
        .getDATA_ABERTURA(edtDataAbertura)
        .getSOCIOS(edtSocios);
    // The members are filled by position: complement comes before city, and the house number is
    // not among them but goes through contato.
    const EnderecoPessoa endereco{edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado};
    BlocoPessoa::entregarEndereco(
        empresa, BlocoPessoa::contato(endereco, edtNumero, edtTelefone, edtCelular, edtWhatsApp, edtEmail))
        .getOBS(edtObservacao)
        .getLOGO(&FImage)
        .gravar();
    // Cleared only after gravar, because getLOGO was given the address of FImage. If a setter or
    // gravar throws, this line is skipped and the chosen picture stays pending for another
    // attempt.
    FImage = ImagemJpeg();
}

void TFormCadastroEmpresa::carregarLogo(const QString &arquivo)
{
    QImageReader leitor(arquivo);
    const QImage imagem = leitor.read();
    // Thrown before the label or FImage is changed, so an unreadable file leaves the earlier
    // picture in place.
    if (imagem.isNull())
        throw Exception(
            QStringLiteral("ERRO! Não foi possível carregar a imagem %1: %2").arg(arquivo, leitor.errorString()));
    // Only the preview is scaled. In a label of 200 by 90, a picture of 800 by 400 is limited by
    // its height, 90/400 = 0.225, and shows as 180 by 90.
    imgLogo->setPixmap(
        QPixmap::fromImage(imagem).scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Logos are stored as JPEG, whatever picture the user chose.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Encodes the full-size picture, not the scaled preview. The buffer has to be open for writing
    // first, and its bytes are then kept in FImage until gravarRegistro.
    imagem.save(&buffer, "JPG");
    FImage.bytes = buffer.data();
}

// Changes the preview only: a picture pending in FImage is still the one the next save sends, even
// when the label shows the stored logo.
void TFormCadastroEmpresa::mostrarLogoDaLinha()
{
    DataSet &ds = FEntityEmpresa->dados();
    if (ds.isEmpty())
        return;
    QImage logo;
    logo.loadFromData(ds.fieldByName(Tab::DADOS_EMPRESA::LOGO).asBytes());
    // Missing or undecodable bytes leave the image null; an empty pixmap then clears the label
    // instead of leaving the previous logo on it.
    imgLogo->setPixmap(logo.isNull()
            ? QPixmap()
            : QPixmap::fromImage(logo).scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// An enabled sbNovo is taken as the sign that no insert or edit is under way, and the fields are
// then left alone. Code that changes when that button is enabled also changes when the lookup
// works.
void TFormCadastroEmpresa::buscarCep()
{
    // Only while a row is being inserted or edited.
    if (sbNovo->isEnabled())
        return;
    // One address (the service's last, when it gives several). The state is
    // written as text: one not in the list keeps the state chosen.
    const EnderecoPessoa endereco{edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado, true};
    endereco.mostrar(ConsultaCep().buscarPorCep(edtCEP->text()));
}
