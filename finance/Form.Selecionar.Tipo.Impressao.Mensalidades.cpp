#include "Form.Selecionar.Tipo.Impressao.Mensalidades.h"
#include "Aplicacao.h"
#include "Classe.Carregar.Impressora.h"
#include "Classe.Conf.Impressao.Cupom.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "GridModel.h"
#include "Impressora.Cupom.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kModelo = QStringLiteral("comprovante_pagamento_mensalidades");
const QString kDados = QStringLiteral("frxDB_ImprimirComprovante");

// The receipt's fields, in order, with their types and lengths.
struct Campo
{
    const char *nome;
    FieldType tipo;
    int tamanho = 0;
};
const Campo kCampos[] = {
    {"parcela", FieldType::Integer},
    {"codigo_aluno", FieldType::Integer},
    {"matricula", FieldType::Integer},
    {"nome", FieldType::String, 75},
    {"pacote", FieldType::String, 100},
    {"quantidade_parcela", FieldType::Integer},
    {"valor_parcela", FieldType::Money},
    {"numero_parcela", FieldType::Integer},
    {"vencimento", FieldType::DateTime},
    {"juros", FieldType::Money},
    {"multa", FieldType::Money},
    {"desconto", FieldType::Money},
    {"acrescimo", FieldType::Money},
    {"valor_pago", FieldType::Money},
    {"data_pagamento", FieldType::DateTime},
    {"forma_pagamento", FieldType::String, 100},
    {"pagamento_efetuado_por", FieldType::String, 100},
    {"empresa", FieldType::String, 100},
    {"cnpj_empresa", FieldType::String, 20},
    {"telefone_empresa", FieldType::String, 20},
    {"celular_empresa", FieldType::String, 20},
};

// A field of the current row; null when the dataset is missing, empty or
// lacks it.
const Field *campo(DataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return nullptr;
    return ds->findField(QLatin1String(nome));
}

QString texto(DataSet *ds, const char *nome)
{
    const Field *f = campo(ds, nome);
    return f ? f->asString() : QString();
}

// "#,###,##0.00" with a decimal comma and a thousands full stop, whatever
// the locale.
QString valor(DataSet *ds, const char *nome)
{
    const Field *f = campo(ds, nome);
    return (f ? f->asMoney() : Money()).toBrlNumber();
}

QString dataCurta(DataSet *ds, const char *nome)
{
    const Field *f = campo(ds, nome);
    return f ? f->asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The receipt's layout when the installation has no template file of its own.
QString modeloEmbutido()
{
    QFile arquivo(QStringLiteral(":/relatorios/comprovante_pagamento_mensalidades.rel"));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("ERRO! O modelo do comprovante de pagamento não está disponível."));
    return QString::fromUtf8(arquivo.readAll());
}

} // namespace

std::unique_ptr<MemDataSet> TFormSelecionarTipoImpressaoMensalidade::criarDadosImpressao()
{
    auto registro = std::make_unique<MemDataSet>();
    for (const Campo &c : kCampos)
        registro->addField(QLatin1String(c.nome), c.tipo, c.tamanho);
    registro->createDataSet();
    return registro;
}

void TFormSelecionarTipoImpressaoMensalidade::preencherDadosImpressao(
    MemDataSet &registro, DataSet &parcela, const QString &pacote, DataSet &empresa)
{
    const std::pair<const char *, const char *> daParcela[] = {{"parcela", "ID"}, {"codigo_aluno", "ID_ALUNO"},
        {"matricula", "ID_MATRICULA"}, {"nome", "NOME_ALUNO"}, {"quantidade_parcela", "QUANTIDADE_PARCELAS"},
        {"valor_parcela", "VALOR_PARCELA"}, {"numero_parcela", "NUMERO_PARCELA"}, {"vencimento", "DATA_VENCIMENTO"},
        {"juros", "JUROS"}, {"multa", "MULTA"}, {"desconto", "DESCONTO"}, {"acrescimo", "ACRESCIMO"},
        {"valor_pago", "VALOR_PAGO"}, {"data_pagamento", "DATA_PAGAMENTO"}, {"forma_pagamento", "FORMA_PAGAMENTO"},
        {"pagamento_efetuado_por", "PAGAMENTO_FEITO_POR"}};
    const std::pair<const char *, const char *> daEmpresa[] = {{"empresa", "NOME_FANTASIA"}, {"cnpj_empresa", "CNPJ"},
        {"telefone_empresa", "TELEFONE"}, {"celular_empresa", "CELULAR"}};
    registro.append();
    for (const auto &[destino, origem] : daParcela)
        registro.fieldByName(QLatin1String(destino)).setValue(parcela.fieldByName(QLatin1String(origem)).value());
    if (!empresa.isEmpty())
        for (const auto &[destino, origem] : daEmpresa)
            registro.fieldByName(QLatin1String(destino)).setValue(empresa.fieldByName(QLatin1String(origem)).value());
    registro.fieldByName(QStringLiteral("pacote")).setValue(pacote);
    registro.post();
}

TFormSelecionarTipoImpressaoMensalidade::TFormSelecionarTipoImpressaoMensalidade(QWidget *parent)
    : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormSelecionarTipoImpressaoMensalidade"));
    setWindowTitle(QStringLiteral("Selecionar tipo impressão"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Panel1->show();
    resize(420, 220);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(24, 16, 24, 16);
    rbImpressoraTermica = new QRadioButton(QStringLiteral("Impressora térmica (58mm)"), corpo());
    rbImpressoraTermica->setObjectName(QStringLiteral("rbImpressoraTermica"));
    rbImpressoraLaser = new QRadioButton(QStringLiteral("Impressora laser / jato de tinta"), corpo());
    rbImpressoraLaser->setObjectName(QStringLiteral("rbImpressoraLaser"));
    layout->addWidget(rbImpressoraTermica);
    layout->addWidget(rbImpressoraLaser);
    layout->addStretch();
    lblSituacao = new QLabel(corpo());
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    lblSituacao->setWordWrap(true);
    lblSituacao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblSituacao);
    Memo1 = new QPlainTextEdit(corpo());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    layoutBotoes()->addStretch();
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), Panel2);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), Panel2);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    layoutBotoes()->addWidget(btnImprimir);
    layoutBotoes()->addWidget(btnCancelar);
    conectar(btnImprimir, &QPushButton::clicked, this, &TFormSelecionarTipoImpressaoMensalidade::imprimir);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::close);

    FDataSource_Empresa = new GridModel(nullptr, this);
    FDataSource_DadosImpressao = new GridModel(nullptr, this);
    ACBrPosPrinter1 = std::make_unique<TImpressoraCupom>();
    FConf = std::make_unique<TClasseConfImpressaoCupom>();
    FImpressoraPadrao = TCarregarImpressora::New();
    FEmpresa = TClasseEntityCadastroEmpresa::New();
}

TFormSelecionarTipoImpressaoMensalidade::~TFormSelecionarTipoImpressaoMensalidade() = default;

void TFormSelecionarTipoImpressaoMensalidade::getDadosImpressao(DataSet *value)
{
    FDataSource_DadosImpressao->setDataSet(value);
}

void TFormSelecionarTipoImpressaoMensalidade::FormShow()
{
    TFormModeloBase::FormShow();
    lblCaption->setText(QStringLiteral("Imprimir recibo"));
    if (TCarregarImpressora::ehLaser(FImpressoraPadrao->impressoraPadrao()))
        rbImpressoraLaser->setChecked(true);
    else
        rbImpressoraTermica->setChecked(true);
    FEmpresa->listarGrid(FDataSource_Empresa);
    // A printer that cannot be prepared now is left off without a word;
    // "Imprimir" prepares it again and says what is wrong.
    try {
        prepararImpressoraCupom(*ACBrPosPrinter1, *FConf);
    } catch (...) { }
}

QStringList TFormSelecionarTipoImpressaoMensalidade::linhasCupom() const
{
    DataSet *r = FDataSource_DadosImpressao->dataSet();
    DataSet *e = FDataSource_Empresa->dataSet();
    if (e && e->active())
        e->first();
    const QString igual(32, QLatin1Char('='));
    return {
        QStringLiteral("</zera>"),
        QStringLiteral("<e>") + texto(e, "NOME_FANTASIA") + QStringLiteral("</e>"),
        texto(e, "CNPJ"),
        texto(e, "ENDERECO") + QLatin1Char(' ') + texto(e, "BAIRRO"),
        QStringLiteral("<n>TEL ") + texto(e, "TELEFONE"),
        QStringLiteral("CEL ") + texto(e, "CELULAR"),
        QStringLiteral("WhatsApp") + texto(e, "WHATSAPP") + QStringLiteral("</n>"),
        igual,
        QString(),
        QStringLiteral("<e> COMPROVANTE DE PAGAMENTO</e>"),
        igual,
        QStringLiteral("Aluno(a): ") + texto(r, "nome"),
        QStringLiteral("Matrícula: ") + texto(r, "matricula"),
        QStringLiteral("Nº da parcela: ") + texto(r, "parcela"),
        QStringLiteral("Parcela: ") + texto(r, "numero_parcela"),
        QStringLiteral("Data de Vencimento: ") + dataCurta(r, "vencimento"),
        QStringLiteral("<s>Valor da mensalidade R$: ") + valor(r, "valor_parcela") + QStringLiteral("</s>"),
        QStringLiteral("Multa por atraso R$: ") + valor(r, "multa"),
        QStringLiteral("Juros por atraso R$:") + valor(r, "juros"),
        QStringLiteral("<s>Data de pagamento: ") + dataCurta(r, "data_pagamento") + QStringLiteral("</s>"),
        QStringLiteral("Forma de pagamento: ") + texto(r, "forma_pagamento"),
        igual,
        QStringLiteral("<e>Total R$: ") + valor(r, "valor_pago") + QStringLiteral("</e>"),
        QString(),
        QStringLiteral("Data de impressão ") + Clock::today().toString(QStringLiteral("dd/MM/yyyy")),
        QString(),
        QString(),
        QString(),
    };
}

void TFormSelecionarTipoImpressaoMensalidade::imprimir()
{
    if (rbImpressoraTermica->isChecked())
        imprimirTermica();
    else if (rbImpressoraLaser->isChecked())
        imprimirLaser();
}

void TFormSelecionarTipoImpressaoMensalidade::imprimirTermica()
{
    Memo1->setPlainText(linhasCupom().join(QLatin1Char('\n')));
    lblSituacao->clear();
    try {
        // Prepared afresh from the settings: a setting that failed when the
        // window opened is reported here rather than printed around.
        prepararImpressoraCupom(*ACBrPosPrinter1, *FConf);
        ACBrPosPrinter1->buffer() = Memo1->toPlainText().split(QLatin1Char('\n'));
        ACBrPosPrinter1->imprimir();
    } catch (const std::exception &e) {
        // The box says why; the line keeps it in sight once the box is gone.
        lblSituacao->setText(QStringLiteral("Cupom não impresso. ") + Aplicacao::textoDoErro(e));
        throw;
    }
    lblSituacao->setText(QStringLiteral("Cupom enviado para %1.").arg(ACBrPosPrinter1->destino()));
}

void TFormSelecionarTipoImpressaoMensalidade::imprimirLaser()
{
    Relatorio relatorio = QFile::exists(Relatorio::caminhoModelo(kModelo))
        ? Relatorio(kModelo)
        : Relatorio::doTexto(modeloEmbutido(), kModelo + Relatorio::extensao());
    relatorio.vincular(kDados, FDataSource_DadosImpressao->dataSet());
    relatorio.visualizar(this);
}
