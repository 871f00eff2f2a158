/*
 * Asks whether a sale is paid at once or in instalments and passes it to the matching finishing
 * window. The caller fills in the sale through the chained setters, runs the window and then reads
 * StatusVendas and codigoVenda, which confirmar copies from the finishing window.
 */
#include "Form.Tipo.Venda.h"
#include "Botoes.Dialogo.h"
#include "Controles.h"
#include "Form.Finalizar.Venda.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormTipoVenda::TFormTipoVenda(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormTipoVenda"));
    setWindowTitle(QStringLiteral("Selecione o tipo da venda"));
    resize(360, 180);
    auto *coluna = new QVBoxLayout(corpo());
    rbAVista = new QRadioButton(QStringLiteral("Venda a vista"), corpo());
    rbAVista->setObjectName(QStringLiteral("rbAVista"));
    rbParcelada = new QRadioButton(QStringLiteral("Venda parcelada"), corpo());
    rbParcelada->setObjectName(QStringLiteral("rbParcelada"));
    coluna->addWidget(rbAVista);
    coluna->addWidget(rbParcelada);
    coluna->addStretch();

    const BotoesDialogo botao(this, Panel2, layoutBotoes(), BotoesDialogo::Enter::Nunca);
    std::tie(sbConfirmar, sbCancelar) = botao.par(
        QStringLiteral("Confirmar"), "sbConfirmar", BotoesDialogo::Lado::Esquerda, BotoesDialogo::Cancelar::Rejeita);
    conectar(sbConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
}

TFormTipoVenda &TFormTipoVenda::NomeCliente(const QString &value)
{
    FNome = value;
    return *this;
}

TFormTipoVenda &TFormTipoVenda::CPFCliente(const QString &value)
{
    FCpf = value;
    return *this;
}

TFormTipoVenda &TFormTipoVenda::CodigoAluno(int value)
{
    FCodigoAluno = value;
    return *this;
}

TFormTipoVenda &TFormTipoVenda::Itens(const QList<OperacoesVendas::Item> &value)
{
    FItens = value;
    return *this;
}

TFormTipoVenda &TFormTipoVenda::ValorVenda(Money value)
{
    FValor = value;
    return *this;
}

void TFormTipoVenda::FormShow()
{
    TFormModeloBase::FormShow();
    lblCaption->setText(windowTitle());
    // Showing the window selects cash again, so one option is marked before confirming.
    rbAVista->setChecked(true);
}

void TFormTipoVenda::confirmar()
{
    // The name decides whether there is a customer: a blank one also drops the student code, so
    // the sale is not tied to a student.
    const bool semCliente = FNome.trimmed().isEmpty();
    if (semCliente)
        FCodigoAluno = 0;
    std::unique_ptr<TFormFinalizarVendaComum> janela;
    if (rbParcelada->isChecked()) {
        // The instalment window is created right after this test, so the refusal must not return.
        if (semCliente)
            Recusa::aviso(
                QStringLiteral("ATENÇÃO! Não é possível realizar uma venda parcelada sem antes selecionar um cliente"));
        janela = std::make_unique<TFormFinalizarVendaParcelada>(this);
    } else {
        janela = std::make_unique<TFormFinalizarVenda>(this);
    }
    // Both kinds share a base class, so one chain serves either.
    janela->nomeCliente(FNome).cpfCliente(FCpf).codigoAluno(FCodigoAluno).itens(FItens).valorVenda(FValor);
    janela->exec();
    FStatus = janela->StatusVendas();
    FCodigoVenda = janela->codigoVenda();
    // With another status this window stays open, and the user can choose again.
    if (FStatus == QLatin1String("finalizada"))
        accept();
}
