#include "Form.Saida.Produtos.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Entity.Saida.Produtos.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Localizar.Produtos.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
void registrarEvento(const QString &texto) { TFactory::New()->logEventos()->gravarLog(texto); }
} // namespace

TFormSaidaProdutos::TFormSaidaProdutos(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormSaidaProdutos"));
    setWindowTitle(QStringLiteral("Saída de produtos"));
    resize(900, 560);
    const Colunas::Tabela &tabela = TClasseEntitySaidaProdutos::colunas();

    edtCodigoSaida = adicionarCampo(QStringLiteral("Código da saída"), QStringLiteral("edtCodigoSaida"));
    somenteLeitura(edtCodigoSaida);
    edtCodigoSaida->setFocusPolicy(Qt::ClickFocus);
    // The product comes from the lookup, with its code.
    edtProduto = new QLineEdit;
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    Colunas::limitar(edtProduto, tabela[QStringLiteral("PRODUTO")]);
    somenteLeitura(edtProduto);
    sbPesquisarProduto = Controles::botao(nullptr, QStringLiteral("sbPesquisarProduto"), QStringLiteral("Buscar"));
    sbPesquisarProduto->setToolTip(QStringLiteral("Localizar o produto"));
    sbPesquisarProduto->setFocusPolicy(Qt::NoFocus);
    auto *produto = new QWidget;
    auto *linha = new QHBoxLayout(produto);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(edtProduto, 1);
    linha->addWidget(sbPesquisarProduto);
    adicionarControle(QStringLiteral("Produto"), produto);
    edtData = Controles::mascarado(nullptr, QStringLiteral("00/00/0000"));
    edtData->setObjectName(QStringLiteral("edtData"));
    adicionarControle(QStringLiteral("Data"), edtData);
    edtHora = Controles::mascarado(nullptr, QStringLiteral("00:00:00"));
    edtHora->setObjectName(QStringLiteral("edtHora"));
    adicionarControle(QStringLiteral("Hora"), edtHora);
    edtMotivo =
        adicionarCampo(QStringLiteral("Motivo"), QStringLiteral("edtMotivo"), tabela[QStringLiteral("MOTIVO")], true);
    edtValorUnitario = new TEditMoeda;
    edtValorUnitario->setObjectName(QStringLiteral("edtValorUnitario"));
    adicionarControle(QStringLiteral("Valor unitário"), edtValorUnitario);
    edtQuantidade = adicionarCampo(QStringLiteral("Quantidade"), QStringLiteral("edtQuantidade"));
    edtQuantidade->setValidator(new QIntValidator(0, 999999999, edtQuantidade));
    edtValorTotal = new TEditMoeda;
    edtValorTotal->setObjectName(QStringLiteral("edtValorTotal"));
    adicionarControle(QStringLiteral("Valor total"), edtValorTotal);
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")], true);

    sbNovo->setText(QStringLiteral("Nova saída"));
    // An exit is never edited (its stock was taken when it was saved; a
    // second save would take it again): no Editar, and so no F4.
    sbEditar->hide();
    definirPesquisa({{QStringLiteral("Código da saída"), QStringLiteral("ID")},
        {QStringLiteral("Código do produto"), QStringLiteral("ID_PRODUTO")},
        {QStringLiteral("Produto"), QStringLiteral("PRODUTO")}});
    cbPesquisar->setCurrentIndex(2);
    definirImpressao(QStringLiteral("saidas"), QStringLiteral("frxDB_Saidas"));

    conectar(sbPesquisarProduto, &QPushButton::clicked, this, &TFormSaidaProdutos::pesquisarProduto);
    conectar(edtQuantidade, &QLineEdit::returnPressed, this, &TFormSaidaProdutos::conferirQuantidade);
    edtQuantidade->installEventFilter(this);

    FEntitySaida = TClasseEntitySaidaProdutos::New();
    vincularEntidade(FEntitySaida.get());
}

TFormSaidaProdutos::~TFormSaidaProdutos() = default;

void TFormSaidaProdutos::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    preencherCampos();
}

void TFormSaidaProdutos::preencherCampos()
{
    DataSet &ds = FEntitySaida->dados();
    // While inserting: the new, empty row.
    const bool linha = ds.active() && (ds.state() != DataSet::State::Browse || !ds.isEmpty());
    auto campo = [&ds, linha](const char *coluna) -> Field * {
        Field *f = linha ? &ds.fieldByName(QLatin1String(coluna)) : nullptr;
        return f && !f->isNull() ? f : nullptr;
    };
    auto texto = [&campo](const char *coluna) {
        Field *f = campo(coluna);
        return f ? f->asString() : QString();
    };
    edtCodigoSaida->setText(texto("ID"));
    edtProduto->setText(texto("PRODUTO"));
    edtMotivo->setText(texto("MOTIVO"));
    edtValorUnitario->setValor(campo("VALOR_UNITARIO") ? campo("VALOR_UNITARIO")->asMoney() : Money());
    edtQuantidade->setText(texto("QUANTIDADE"));
    edtValorTotal->setValor(campo("VALOR_TOTAL") ? campo("VALOR_TOTAL")->asMoney() : Money());
    edtObservacao->setText(texto("OBS"));
    FCodProduto = campo("ID_PRODUTO") ? campo("ID_PRODUTO")->asInteger() : 0;
    // A row without a date leaves its date and time boxes empty.
    const QDate dia = campo("DATA") ? campo("DATA")->asDate() : QDate();
    edtData->setText(Datas::paraTexto(dia));
    const QTime hora = campo("HORA") ? campo("HORA")->asTime() : QTime();
    edtHora->setText(dia.isValid() && hora.isValid() ? hora.toString(QStringLiteral("HH:mm:ss")) : QString());
}

void TFormSaidaProdutos::pesquisarProduto()
{
    if (sbNovo->isEnabled())
        return;
    TFormLocalizarProdutos localizar(this);
    localizar.exec();
    if (localizar.retornarCodigo() == 0)
        return;
    FCodProduto = localizar.retornarCodigo();
    FQuantidadeEstoque = localizar.retornarQuantidadeEstoque();
    edtProduto->setText(localizar.retonarProduto());
    edtValorUnitario->setValor(localizar.retornarValorTotal());
    edtQuantidade->setText(QStringLiteral("1"));
    edtValorTotal->setValor(localizar.retornarValorTotal());
}

void TFormSaidaProdutos::conferirQuantidade()
{
    if (sbNovo->isEnabled())
        return;
    bool ok = false;
    const int quantidade = edtQuantidade->text().trimmed().toInt(&ok);
    if (!ok) {
        edtQuantidade->setFocus();
        Msg::error(QStringLiteral("ERRO! Informe uma quantidade valida"));
        return;
    }
    // Against the stock as it was when the product was chosen.
    if (quantidade > FQuantidadeEstoque)
        Recusa::erro(QStringLiteral("ERRO! Não há produto suficiente para esta saída no estoque"), edtQuantidade);
    Money unitario;
    if (!TEditMoeda::lerValor(edtValorUnitario->text(), &unitario))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Valor unitário"), edtValorUnitario);
    edtValorTotal->setValor(edtValorUnitario->valor() * quantidade);
}

void TFormSaidaProdutos::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtProduto->setFocus();
    edtData->setText(Datas::paraTexto(Clock::today()));
    edtHora->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(QStringLiteral("Preparando para lançar uma nova saída de produtos"));
}

void TFormSaidaProdutos::gravarRegistro()
{
    // The exit, the stock it takes and the event-log line are one operation
    // (the window's Salvar): all of it is kept or none. The exit saves what
    // its fields hold; the stock it takes is read again under the product's
    // lock, so units another desk took since the product was chosen are not
    // taken twice.
    FEntitySaida->getID_PRODUTO(FCodProduto)
        .getPRODUTO(edtProduto)
        .getDATA(edtData)
        .getHORA(edtHora)
        .getMOTIVO(edtMotivo)
        .getVALOR_UNITARIO(edtValorUnitario)
        .getQUANTIDADE(edtQuantidade)
        .getVALOR_TOTAL(edtValorTotal)
        .getOBS(edtObservacao)
        .gravar();
    DataSet &ds = FEntitySaida->dados();
    const int produto = ds.fieldByName(Tab::SAIDA_PRODUTOS::ID_PRODUTO).asInteger();
    FEntitySaida->decrementarEstoque(produto, ds.fieldByName(Tab::SAIDA_PRODUTOS::QUANTIDADE).asInteger());
    registrarEvento(QStringLiteral("Salvou os dados da saida do produto: ") + QString::number(produto)
        + QLatin1Char(' ') + ds.fieldByName(Tab::SAIDA_PRODUTOS::PRODUTO).asString());
}

void TFormSaidaProdutos::sbExcluirClick()
{
    DataSet &ds = FEntitySaida->dados();
    if (!ds.active() || ds.isEmpty()) {
        excluirRegistro();
        return;
    }
    const QString produto = ds.fieldByName(Tab::SAIDA_PRODUTOS::ID_PRODUTO).asString() + QLatin1Char(' ')
        + ds.fieldByName(Tab::SAIDA_PRODUTOS::PRODUTO).asString();
    // The stock stays as it is: an exit deleted gives nothing back.
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu os dados da saida do produto: ") + produto); });
}

bool TFormSaidaProdutos::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtQuantidade && event->type() == QEvent::FocusOut)
        Sinais::executar(this, [this] { conferirQuantidade(); });
    return TFormModeloBaseCadastros::eventFilter(watched, event);
}
