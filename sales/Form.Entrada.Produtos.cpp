#include "Form.Entrada.Produtos.h"
#include "Classe.Entity.Entrada.Produtos.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Edit.Data.h"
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

TFormEntradaProdutos::TFormEntradaProdutos(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormEntradaProdutos"));
    setWindowTitle(QStringLiteral("Entradas de Produtos"));
    resize(900, 560);
    const Colunas::Tabela &tabela = TClasseEntityEntradaProdutos::colunas();

    edtCodigoEntrada = adicionarCampo(QStringLiteral("Código da entrada"), QStringLiteral("edtCodigoEntrada"));
    somenteLeitura(edtCodigoEntrada);
    edtCodigoEntrada->setFocusPolicy(Qt::ClickFocus);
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
    edtHorario = Controles::mascarado(nullptr, QStringLiteral("00:00:00"));
    edtHorario->setObjectName(QStringLiteral("edtHorario"));
    adicionarControle(QStringLiteral("Hórario"), edtHorario);
    edtNota = adicionarCampo(QStringLiteral("Nota"), QStringLiteral("edtNota"), tabela[QStringLiteral("NOTA")], true);
    edtValorUnitario = new TEditMoeda;
    edtValorUnitario->setObjectName(QStringLiteral("edtValorUnitario"));
    adicionarControle(QStringLiteral("Valor unitário"), edtValorUnitario);
    edtQuantidade = adicionarCampo(QStringLiteral("Quantidade"), QStringLiteral("edtQuantidade"));
    edtQuantidade->setValidator(new QIntValidator(0, 999999999, edtQuantidade));
    edtTotal = new TEditMoeda;
    edtTotal->setObjectName(QStringLiteral("edtTotal"));
    adicionarControle(QStringLiteral("Total"), edtTotal);
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")], true);

    sbNovo->setText(QStringLiteral("Nova entrada"));
    // An entry is never edited (its stock was added when it was saved; a
    // second save would add it again): no Editar, and so no F4.
    sbEditar->hide();
    definirPesquisa({{QStringLiteral("Código da entrada"), QStringLiteral("ID")},
        {QStringLiteral("Código do produto"), QStringLiteral("ID_PRODUTO")},
        {QStringLiteral("Produto"), QStringLiteral("PRODUTO")}});
    cbPesquisar->setCurrentIndex(2);
    definirImpressao(QStringLiteral("entradas"), QStringLiteral("frxDB_Enrtadas"));

    conectar(sbPesquisarProduto, &QPushButton::clicked, this, &TFormEntradaProdutos::pesquisarProduto);
    // The total typed over is what is saved: Enter in it keeps it.
    for (QLineEdit *e : {static_cast<QLineEdit *>(edtValorUnitario), edtQuantidade})
        conectar(e, &QLineEdit::returnPressed, this, &TFormEntradaProdutos::calcularTotal);
    edtQuantidade->installEventFilter(this);

    FEntityEntradas = TClasseEntityEntradaProdutos::New();
    vincularEntidade(FEntityEntradas.get());
}

TFormEntradaProdutos::~TFormEntradaProdutos() = default;

void TFormEntradaProdutos::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    preencherCampos();
}

void TFormEntradaProdutos::preencherCampos()
{
    DataSet &ds = FEntityEntradas->dados();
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
    edtCodigoEntrada->setText(texto("ID"));
    edtProduto->setText(texto("PRODUTO"));
    edtNota->setText(texto("NOTA"));
    edtValorUnitario->setValor(campo("VALOR_UN") ? campo("VALOR_UN")->asMoney() : Money());
    edtQuantidade->setText(texto("QUANTIDADE"));
    edtTotal->setValor(campo("VALOR_TOTAL_ENTREGA") ? campo("VALOR_TOTAL_ENTREGA")->asMoney() : Money());
    edtObservacao->setText(texto("OBS"));
    FCodProduto = campo("ID_PRODUTO") ? campo("ID_PRODUTO")->asInteger() : 0;
    // A row without a date leaves its date and time boxes empty.
    const QDate dia = campo("DATA") ? campo("DATA")->asDate() : QDate();
    edtData->setText(Datas::paraTexto(dia));
    const QTime hora = campo("HORA") ? campo("HORA")->asTime() : QTime();
    edtHorario->setText(dia.isValid() && hora.isValid() ? hora.toString(QStringLiteral("HH:mm:ss")) : QString());
}

void TFormEntradaProdutos::pesquisarProduto()
{
    if (sbNovo->isEnabled())
        return;
    TFormLocalizarProdutos localizar(this);
    localizar.exec();
    if (localizar.retornarCodigo() == 0)
        return;
    FCodProduto = localizar.retornarCodigo();
    edtProduto->setText(localizar.retonarProduto());
    edtValorUnitario->setValor(localizar.retornarValorCusto());
}

void TFormEntradaProdutos::calcularTotal()
{
    if (sbNovo->isEnabled() || edtQuantidade->text().trimmed().isEmpty())
        return;
    bool ok = false;
    const int quantidade = edtQuantidade->text().trimmed().toInt(&ok);
    if (!ok)
        return; // the save names the quantity
    Money unitario;
    if (!TEditMoeda::lerValor(edtValorUnitario->text(), &unitario))
        Recusa::erro(QStringLiteral("ERRO! Informe um Valor unitário valido"), edtValorUnitario);
    edtTotal->setValor(edtValorUnitario->valor() * quantidade);
}

void TFormEntradaProdutos::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtProduto->setFocus();
    edtData->setText(Datas::paraTexto(Clock::today()));
    edtHorario->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(QStringLiteral("Preparando para inserir uma nova entrada"));
}

void TFormEntradaProdutos::gravarRegistro()
{
    // The entry, the stock it brings and the event-log line are one
    // operation (the window's Salvar): all of it is kept or none.
    FEntityEntradas->getID_PRODUTO(FCodProduto)
        .getPRODUTO(edtProduto)
        .getDATA(edtData)
        .getHORA(edtHorario)
        .getNOTA(edtNota)
        .getVALOR_UN(edtValorUnitario)
        .getQUANTIDADE(edtQuantidade)
        .getVALOR_TOTAL(edtTotal)
        .getOBS(edtObservacao)
        .gravar();
    DataSet &ds = FEntityEntradas->dados();
    const int produto = ds.fieldByName(Tab::ENTRADAS_PRODUTOS::ID_PRODUTO).asInteger();
    FEntityEntradas->incrementarEstoque(produto, ds.fieldByName(Tab::ENTRADAS_PRODUTOS::QUANTIDADE).asInteger());
    registrarEvento(QStringLiteral("Inseriu uma entrada do produto: ") + QString::number(produto) + QLatin1Char(' ')
        + ds.fieldByName(Tab::ENTRADAS_PRODUTOS::PRODUTO).asString());
}

void TFormEntradaProdutos::sbExcluirClick()
{
    definirBotoes(true, false, false, false, false);
    definirEdicao(false);
    mostrarPagina(false);
    DataSet &ds = FEntityEntradas->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    const int produto = ds.fieldByName(Tab::ENTRADAS_PRODUTOS::ID_PRODUTO).asInteger();
    const QString nome = ds.fieldByName(Tab::ENTRADAS_PRODUTOS::PRODUTO).asString();
    const int quantidade = ds.fieldByName(Tab::ENTRADAS_PRODUTOS::QUANTIDADE).asInteger();
    // Both questions before the operation opens: nobody holds a lock while
    // they wait. Then the row, the stock (on "yes") and the line together.
    if (!FEntityEntradas->opConfirmarExclusao())
        return;
    const bool atualizarEstoque = FEntityEntradas->perguntarAtualizacaoEstoque();
    bool excluiu = false;
    {
        Database::Transaction operacao;
        excluiu = FEntityEntradas->opExcluir();
        if (excluiu) {
            if (atualizarEstoque)
                FEntityEntradas->decrementarEstoque(produto, quantidade);
            registrarEvento(
                QStringLiteral("Exclui a entrada do produto: ") + QString::number(produto) + QLatin1Char(' ') + nome);
        }
        operacao.commit();
    }
    if (excluiu)
        lblOperacao->setText(QStringLiteral("Operação > Registro excluído com sucesso"));
}

bool TFormEntradaProdutos::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtQuantidade && event->type() == QEvent::FocusOut)
        Sinais::executar(this, [this] { calcularTotal(); });
    return TFormModeloBaseCadastros::eventFilter(watched, event);
}
