#include "Form.Selecionar.Tipo.Impressao.Venda.h"
#include "Classe.Carregar.Impressora.h"
#include "Classe.Conf.Impressao.Cupom.h"
#include "Classe.Entity.Selecionar.Tipo.Impressao.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Impressora.Cupom.h"
#include "Money.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kModelo = QStringLiteral("recibo_venda");

// A field of the dataset's current row; null when the dataset is missing,
// empty or lacks it.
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
// the machine's settings.
QString dinheiro(const Field *f) { return (f ? f->asMoney() : Money()).toBrlNumber(); }

QString dinheiro(DataSet *ds, const char *nome) { return dinheiro(campo(ds, nome)); }

// ",0.000": 3 is "3,000", 1500 is "1.500,000".
QString quantidade(const Field *f)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return brasil.toString(f ? double(f->asInteger()) : 0.0, 'f', 3);
}

// Padded on the left to the width; a longer text keeps its first characters.
QString aDireita(const QString &s, int largura, QChar preenchimento = QLatin1Char(' '))
{
    return s.rightJustified(largura, preenchimento, true);
}

} // namespace

TFormSelecionarTipoImpressaoVenda::TFormSelecionarTipoImpressaoVenda(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormSelecionarTipoImpressaoVenda"));
    setWindowTitle(QStringLiteral("Selecionar tipo impressão"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Panel1->show();
    resize(420, 200);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(24, 16, 24, 16);
    rbImpressoraTermica = new QRadioButton(QStringLiteral("Impressora térmica (58mm)"), corpo());
    rbImpressoraTermica->setObjectName(QStringLiteral("rbImpressoraTermica"));
    rbImpressoraLaser = new QRadioButton(QStringLiteral("Impressora laser / jato de tinta"), corpo());
    rbImpressoraLaser->setObjectName(QStringLiteral("rbImpressoraLaser"));
    layout->addWidget(rbImpressoraTermica);
    layout->addWidget(rbImpressoraLaser);
    layout->addStretch();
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
    conectar(btnImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::close);

    FDataSource_Empresa = new GridModel(nullptr, this);
    FDataSource_Venda = new GridModel(nullptr, this);
    FDataSource_ItensVenda = new GridModel(nullptr, this);
    ACBrPosPrinter1 = std::make_unique<TImpressoraCupom>();
    FEntity = TEntitySelecionarTipoImpressao::New();
    FImpressoraPadrao = TCarregarImpressora::New();
    FConf = std::make_unique<TClasseConfImpressaoCupom>();
}

TFormSelecionarTipoImpressaoVenda::~TFormSelecionarTipoImpressaoVenda()
{
    for (GridModel *m : {FDataSource_Empresa, FDataSource_Venda, FDataSource_ItensVenda})
        m->setDataSet(nullptr);
}

void TFormSelecionarTipoImpressaoVenda::getCodigoVenda(int value) { FCodigoVenda = value; }

void TFormSelecionarTipoImpressaoVenda::imprimir(int idVenda, QWidget *pai)
{
    TFormSelecionarTipoImpressaoVenda janela(pai);
    janela.getCodigoVenda(idVenda);
    janela.exec();
}

void TFormSelecionarTipoImpressaoVenda::FormShow()
{
    TFormModeloBase::FormShow();
    // The same title whether the sale was just made or is printed again.
    lblCaption->setText(QStringLiteral("Finalizar venda"));
    FEntity->getVenda(FCodigoVenda)
        .selecionarDadosEmpresa(FDataSource_Empresa)
        .seleionarvenda(FDataSource_Venda)
        .selecionarItensVenda(FDataSource_ItensVenda);
    if (TCarregarImpressora::ehLaser(FImpressoraPadrao->impressoraPadrao()))
        rbImpressoraLaser->setChecked(true);
    else
        rbImpressoraTermica->setChecked(true);
    // A printer that cannot be prepared now is left off without a word;
    // "Imprimir" prepares it again and says what is wrong.
    try {
        prepararImpressoraCupom(*ACBrPosPrinter1, *FConf);
    } catch (...) { }
}

QStringList TFormSelecionarTipoImpressaoVenda::linhasCupom() const
{
    DataSet *e = FDataSource_Empresa->dataSet();
    DataSet *v = FDataSource_Venda->dataSet();
    DataSet *itens = FDataSource_ItensVenda->dataSet();
    if (e && e->active())
        e->first();
    const QString igual(32, QLatin1Char('='));
    const QString traco(32, QLatin1Char('-'));
    QStringList linhas{
        QStringLiteral("</zera>"),
        QStringLiteral("<e>") + texto(e, "NOME_FANTASIA") + QStringLiteral("</e>"),
        texto(e, "CNPJ"),
        texto(e, "ENDERECO") + QLatin1Char(' ') + texto(e, "BAIRRO"),
        QStringLiteral("<n>TEL ") + texto(e, "TELEFONE"),
        QStringLiteral("CEL ") + texto(e, "CELULAR"),
        QStringLiteral("WhatsApp") + texto(e, "WHATSAPP") + QStringLiteral("</n>"),
        QStringLiteral("<in>CUPOM SEM VALOR FISCAL</in>"),
        igual,
        QStringLiteral("<c>Venda Nº: ") + texto(v, "ID"),
        QStringLiteral("Cliente: ") + texto(v, "ALUNO_CLIENTE"),
        QStringLiteral("Situação venda: ") + texto(v, "SITUACAO"),
        QStringLiteral("Forma pgto: ") + texto(v, "FORMA_PAGAMENTO") + QStringLiteral("</c>"),
        igual,
    };
    if (itens && itens->active()) {
        for (itens->first(); !itens->eof(); itens->next()) {
            linhas << QStringLiteral("<n><c>") + aDireita(texto(itens, "ID_PRODUTO"), 6, QLatin1Char('0'))
                    + QLatin1Char(' ') + texto(itens, "PRODUTO");
            linhas << aDireita(dinheiro(itens, "VALOR_UN"), 10) + QStringLiteral(" x ")
                    + aDireita(quantidade(campo(itens, "QUANTIDADE")), 12) + QStringLiteral(" = ")
                    + aDireita(dinheiro(itens, "VALOR_TOTAL"), 12) + QStringLiteral("</c></n>");
        }
        itens->first();
    }
    linhas << traco //
           << QStringLiteral("<n> Desconto R$: ") + dinheiro(v, "DESCONTO")
           << QStringLiteral(" Acréscimo R$: ") + dinheiro(v, "ACRESCIMO") + QStringLiteral("</n>") //
           << traco //
           << QStringLiteral("<e>Total R$: ") + dinheiro(v, "VALOR_TOTAL_VENDA") + QStringLiteral("</e>")
           << QStringLiteral("</corte_total>") << QString() << QString() << QString();
    return linhas;
}

void TFormSelecionarTipoImpressaoVenda::imprimir()
{
    if (rbImpressoraTermica->isChecked())
        imprimirTermica();
    else if (rbImpressoraLaser->isChecked())
        imprimirLaser();
}

void TFormSelecionarTipoImpressaoVenda::imprimirTermica()
{
    Memo1->setPlainText(linhasCupom().join(QLatin1Char('\n')));
    // Prepared afresh from the settings: a setting that failed when the
    // window opened is reported here rather than printed around.
    prepararImpressoraCupom(*ACBrPosPrinter1, *FConf);
    ACBrPosPrinter1->buffer() = Memo1->toPlainText().split(QLatin1Char('\n'));
    ACBrPosPrinter1->imprimir();
}

void TFormSelecionarTipoImpressaoVenda::imprimirLaser()
{
    // A missing template is an error naming the file, never an empty preview.
    Relatorio relatorio(kModelo);
    relatorio.vincular(QStringLiteral("frxDB_Empresa"), FDataSource_Empresa->dataSet())
        .vincular(QStringLiteral("frxDB_Venda"), FDataSource_Venda->dataSet())
        .vincular(QStringLiteral("frxDB_ItensVenda"), FDataSource_ItensVenda->dataSet());
    relatorio.visualizar(this);
}
