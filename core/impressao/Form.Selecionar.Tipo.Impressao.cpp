/*
 * Lets the user choose between the thermal and the ordinary printer and sends the receipt to the
 * one chosen. The constructor builds the controls, reads the printer settings and opens the stored
 * default kind; FormShow then preselects that kind and tries to prepare the thermal printer. A
 * derived window supplies the lines through linhasCupom and the ordinary printing through
 * imprimirLaser. The Cupom functions turn dataset fields into receipt texts, giving an empty text
 * or a zero amount where there is no value.
 */
#include "Form.Selecionar.Tipo.Impressao.h"
#include "Botoes.Rodape.h"
#include "Classe.Carregar.Impressora.h"
#include "Classe.Conf.Impressao.Cupom.h"
#include "DataSet.h"
#include "Impressora.Cupom.h"
#include "Money.h"
#include "Sinais.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormSelecionarTipoImpressao::TFormSelecionarTipoImpressao(const QString &nome, const QSize &tamanho, QWidget *parent)
    : TFormModeloBase(parent)
{
    setObjectName(nome);
    setWindowTitle(QStringLiteral("Selecionar tipo impressão"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Panel1->show();
    resize(tamanho);

    FLayout = new QVBoxLayout(corpo());
    FLayout->setContentsMargins(24, 16, 24, 16);
    rbImpressoraTermica = new QRadioButton(QStringLiteral("Impressora térmica (58mm)"), corpo());
    rbImpressoraTermica->setObjectName(QStringLiteral("rbImpressoraTermica"));
    rbImpressoraLaser = new QRadioButton(QStringLiteral("Impressora laser / jato de tinta"), corpo());
    rbImpressoraLaser->setObjectName(QStringLiteral("rbImpressoraLaser"));
    FLayout->addWidget(rbImpressoraTermica);
    FLayout->addWidget(rbImpressoraLaser);
    FLayout->addStretch();
    Memo1 = new QPlainTextEdit(corpo());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    layoutBotoes()->addStretch();
    const BotoesRodape botao(Panel2, layoutBotoes(), BotoesRodape::ComoNoDialogo);
    btnImprimir = botao(QStringLiteral("Imprimir"), "btnImprimir");
    btnCancelar = botao(QStringLiteral("Cancelar"), "btnCancelar");
    conectar(btnImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::close);

    // The settings are read once, here, so changes saved while this window exists do not reach
    // FConf. Either settings object throws when its table is missing, and the window is then not
    // created.
    ACBrPosPrinter1 = std::make_unique<TImpressoraCupom>();
    FConf = std::make_unique<TClasseConfImpressaoCupom>();
    FImpressoraPadrao = TCarregarImpressora::New();
}

TFormSelecionarTipoImpressao::~TFormSelecionarTipoImpressao() = default;

void TFormSelecionarTipoImpressao::FormShow()
{
    TFormModeloBase::FormShow();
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

void TFormSelecionarTipoImpressao::imprimir()
{
    // Radio buttons with the same parent exclude each other, and FormShow checks one of them, so
    // exactly one branch runs.
    if (rbImpressoraTermica->isChecked())
        imprimirTermica();
    else if (rbImpressoraLaser->isChecked())
        imprimirLaser();
}

void TFormSelecionarTipoImpressao::imprimirTermica()
{
    // Passing the lines through the memo splits a text that itself holds a line break: a list of 3
    // lines, one of them with a break inside, reaches the printer as 4.
    Memo1->setPlainText(linhasCupom().join(QLatin1Char('\n')));
    // Raises before the buffer is filled, so nothing is sent to a printer that could not be
    // prepared.
    prepararImpressoraCupom(*ACBrPosPrinter1, *FConf);
    ACBrPosPrinter1->buffer() = Memo1->toPlainText().split(QLatin1Char('\n'));
    ACBrPosPrinter1->imprimir();
}

const Field *Cupom::campo(DataSet *ds, const char *nome)
{
    // The order matters: the pointer is tested before it is used, and the dataset must be open
    // before it is asked for rows.
    if (!ds || !ds->active() || ds->isEmpty())
        return nullptr;
    return ds->findField(QLatin1String(nome));
}

QString Cupom::texto(DataSet *ds, const char *nome)
{
    const Field *f = campo(ds, nome);
    return f ? f->asString() : QString();
}

QString Cupom::dinheiro(DataSet *ds, const char *nome)
{
    const Field *f = campo(ds, nome);
    return (f ? f->asMoney() : Money()).toBrlNumber();
}

QStringList Cupom::cabecalho(DataSet *empresa)
{
    // Moves the cursor of the caller's dataset, which stays on the first row afterwards.
    if (empresa && empresa->active())
        empresa->first();
    // The list has seven lines whatever the data holds; a missing value leaves its label alone or
    // a blank line. The n tag opened on the TEL line is closed on the WhatsApp line, so those
    // three must stay together and in this order.
    return {
        QStringLiteral("</zera>"),
        QStringLiteral("<e>") + texto(empresa, "NOME_FANTASIA") + QStringLiteral("</e>"),
        texto(empresa, "CNPJ"),
        texto(empresa, "ENDERECO") + QLatin1Char(' ') + texto(empresa, "BAIRRO"),
        QStringLiteral("<n>TEL ") + texto(empresa, "TELEFONE"),
        QStringLiteral("CEL ") + texto(empresa, "CELULAR"),
        QStringLiteral("WhatsApp") + texto(empresa, "WHATSAPP") + QStringLiteral("</n>"),
    };
}
