/*
 * Shows one editable combo box, offers the two kinds that TCarregarImpressora names, and hands the
 * box's text to a settings object. The constructor creates that object last; FormShow then reads
 * the stored kind into the box, and a click on the button saves whatever text it holds.
 */
#include "Form.Configurar.Impressora.Padrao.h"
#include "Classe.Carregar.Impressora.h"
#include "Sinais.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormConfigurarImpressoraPadrao::TFormConfigurarImpressoraPadrao(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormConfigurarImpressoraPadrao"));
    setWindowTitle(QStringLiteral("Configurar impressora padrão"));
    resize(420, 180);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(24, 20, 24, 20);
    lblSelecionarImpressora = new QLabel(QStringLiteral("Selecionar Impressora"), corpo());
    lblSelecionarImpressora->setObjectName(QStringLiteral("lblSelecionarImpressora"));
    cbImpressora = new QComboBox(corpo());
    cbImpressora->setObjectName(QStringLiteral("cbImpressora"));
    cbImpressora->setEditable(true);
    // An editable combo box would otherwise add typed text to its list on Enter; currentText()
    // returns the typed text either way.
    cbImpressora->setInsertPolicy(QComboBox::NoInsert);
    cbImpressora->addItems({TCarregarImpressora::termica(), TCarregarImpressora::laser()});
    lblSelecionarImpressora->setBuddy(cbImpressora);
    layout->addWidget(lblSelecionarImpressora);
    layout->addWidget(cbImpressora);
    layout->addStretch();

    layoutBotoes()->addStretch();
    btnSalvar = new QPushButton(QStringLiteral("Salvar alterações"), Panel2);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    layoutBotoes()->addWidget(btnSalvar);
    conectar(btnSalvar, &QPushButton::clicked, this, [this] { FImpressora->salvar(cbImpressora->currentText()); });

    FImpressora = TCarregarImpressora::New();
}

TFormConfigurarImpressoraPadrao::~TFormConfigurarImpressoraPadrao() = default;

void TFormConfigurarImpressoraPadrao::FormShow()
{
    TFormModeloBase::FormShow();
    // Setting the text instead of an index lets a stored kind that is not in the list still
    // appear.
    cbImpressora->setEditText(FImpressora->impressoraPadrao());
}
