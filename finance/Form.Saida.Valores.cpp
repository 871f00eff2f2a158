/*
 * Runs the window that takes money out of the cash desk and keeps the desk's balance on view.
 * Showing the window reads the desk's status and, if it is open, sums its movements. A new record
 * starts with today's date and the current time. Saving goes through gravarRegistro, which takes a
 * place on the desk, works the balance out again and compares the amount with it before the entity
 * writes. These steps share FstatusCaixa and FTotalEmCaixa, which are only as recent as the last
 * call that refreshed them.
 */
#include "Form.Saida.Valores.h"
#include "Controles.h"
#include "Colunas.Banco.h"
#include "Leitura.Linha.h"
#include "Recusa.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Saida.Valores.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Sinais.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Built without a parent; the constructor hands it to adicionarControle right after, which adds it
// to the form.
QLineEdit *campoMascara(const QString &nome, const QString &mascara)
{
    QLineEdit *e = Controles::mascarado(nullptr, mascara);
    e->setObjectName(nome);
    e->setMaximumWidth(110);
    return e;
}

} // namespace

TFormSaidaValores::TFormSaidaValores(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormSaidaValores"));
    setWindowTitle(QStringLiteral("Saída de valores"));
    resize(860, 520);
    const Colunas::Tabela &colunas = TClasseEntitySaidasValores::colunas();

    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtMotivo =
        adicionarCampo(QStringLiteral("Motivo"), QStringLiteral("edtMotivo"), colunas[QStringLiteral("MOTIVO")], true);
    edtValor = new TEditMoeda;
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setMaximumWidth(160);
    adicionarControle(QStringLiteral("Valor"), edtValor);
    edtData = campoMascara(QStringLiteral("edtData"), QStringLiteral("00/00/0000"));
    adicionarControle(QStringLiteral("Data"), edtData);
    edtHora = campoMascara(QStringLiteral("edtHora"), QStringLiteral("00:00:00"));
    adicionarControle(QStringLiteral("Hora"), edtHora);
    edtFuncionario = adicionarCampo(QStringLiteral("Funcionário"), QStringLiteral("edtFuncionario"));
    somenteLeitura(edtFuncionario);
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), colunas[QStringLiteral("OBS")], true);
    definirPrimeiroCampo(edtMotivo);

    auto *caixa = new QLabel(QStringLiteral("Valor em caixa: "), Panel5);
    lblTotalCaixa = new QLabel(QStringLiteral("R$ 0,00"), Panel5);
    lblTotalCaixa->setObjectName(QStringLiteral("lblTotalCaixa"));
    QFont negrito = lblTotalCaixa->font();
    negrito.setBold(true);
    lblTotalCaixa->setFont(negrito);
    // Position 1 puts the caption after the panel's first item, 2 the amount after the caption and
    // 3 a gap of 24 pixels after both. Each insertion pushes the later items along, so the order
    // of the calls matters. If the layout is no QBoxLayout, the labels stay children of Panel5
    // without a place in it.
    if (auto *topo = qobject_cast<QBoxLayout *>(Panel5->layout())) {
        topo->insertWidget(1, caixa);
        topo->insertWidget(2, lblTotalCaixa);
        topo->insertSpacing(3, 24);
    }

    // Outflows are never edited: no Editar, and so no F4.
    sbEditar->hide();

    // The order of these entries is relied on below: limitarPesquisa takes index 0 as ID and any
    // other index as MOTIVO, so change both together.
    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Motivo"), QStringLiteral("MOTIVO")}});
    auto limitarPesquisa = [this] {
        CaixaPesquisa::limitar(SearchBox2,
            TClasseEntitySaidasValores::colunas()[cbPesquisar->currentIndex() == 0 ? QStringLiteral("ID")
                                                                                   : QStringLiteral("MOTIVO")]);
    };
    // Connected before the index is set, so that the move to Motivo on the next line already
    // applies that column's limit to SearchBox2.
    connect(cbPesquisar, &QComboBox::currentIndexChanged, this, limitarPesquisa);
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("saida_valores"), QStringLiteral("frxDB_SaidaValores"));

    FEntitySaida = TClasseEntitySaidasValores::New();
    FEntityCaixa = TClasseEntityContrleCaixa::New();
    // The base class gets a plain pointer, while FEntitySaida holds the ownership; it must keep
    // this same object while the window is in use.
    vincularEntidade(FEntitySaida.get());
}

TFormSaidaValores::~TFormSaidaValores() = default;

void TFormSaidaValores::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    // In any state but open the sum is skipped and the label keeps the text it had, which is R$
    // 0,00 in a new window.
    FstatusCaixa = FEntityCaixa->statusCaixa();
    if (FstatusCaixa == StatusCaixa::aberto())
        calcularValorEmCaixa();
}

void TFormSaidaValores::calcularValorEmCaixa()
{
    FTotalCaixa = FEntityCaixa->obtemUltimoValorDoCaixa();
    FTotalMenalidade = FEntityCaixa->somarMensalidades();
    FTotalVenda = FEntityCaixa->somarVendas();
    FTotalSaida = FEntityCaixa->somarSaidas();
    FTotalContasPagar = FEntityCaixa->somarContas();
    // For example, a base of 100,00 with 50,00 in fees and 30,00 in sales, less 20,00 in outflows
    // and 10,00 in bills, gives 150,00.
    FTotalEmCaixa = FTotalCaixa + FTotalMenalidade + FTotalVenda - (FTotalSaida + FTotalContasPagar);
    lblTotalCaixa->setText(FTotalEmCaixa.toBrl());
}

void TFormSaidaValores::recalcularParaGravar()
{
    // Read once this outflow holds its place on the desk, until the save
    // ends: a closing on another workstation waits for it, or has closed
    // the desk.
    FstatusCaixa = FEntityCaixa->travarStatus();
    if (FstatusCaixa == StatusCaixa::aberto()) {
        calcularValorEmCaixa();
        return;
    }
    // A desk closed since the window was shown holds nothing to take out.
    FTotalEmCaixa = Money();
    // The zero is stored and shown before the refusal, so a balance read while the desk was open
    // stays neither in the label nor in FTotalEmCaixa.
    lblTotalCaixa->setText(FTotalEmCaixa.toBrl());
    Recusa::aviso(
        QStringLiteral("ATENÇÃO! Não é possível realizar retirada de valores enquanto o caixa estiver fechado"));
}

void TFormSaidaValores::preencherCampos()
{
    DataSet &ds = FEntitySaida->dados();
    // Without a row to show, the text fields go blank and the amount goes to zero.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto texto = [&](const char *nome) {
        return linha ? ds.fieldByName(QString::fromLatin1(nome)).asString() : QString();
    };
    edtCodigo->setText(texto("ID"));
    edtMotivo->setText(texto("MOTIVO"));
    edtValor->setValor(linha ? ds.fieldByName(Tab::CONTAS_A_PAGAR::VALOR).asMoney() : Money());
    edtFuncionario->setText(texto("NOME_FUNCIONARIO"));
    edtObservacao->setText(texto("OBS"));
    // A row without a date leaves the date and time as they are.
    if (linha && !ZeroDate::isNoDate(ds.fieldByName(Tab::HORAS_TRABALHADAS_PROF::DATA).asDate())) {
        edtData->setText(Datas::paraTexto(ds.fieldByName(Tab::HORAS_TRABALHADAS_PROF::DATA).asDate()));
        edtHora->setText(ds.fieldByName(Tab::AGENDA_COMPROMISSOS::HORA).asTime().toString(QStringLiteral("hh:mm:ss")));
    }
}

void TFormSaidaValores::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    // Set after the base call, so that nothing the base does to the fields for a new record
    // overwrites these defaults.
    edtData->setText(Datas::paraTexto(Clock::today()));
    edtHora->setText(Clock::time().toString(QStringLiteral("hh:mm:ss")));
}

void TFormSaidaValores::gravarRegistro()
{
    // Runs in the save's operation: the figure is the desk's as it stands
    // now, whatever another workstation took out since the window showed it.
    recalcularParaGravar();
    Money valor;
    // Only an amount strictly above the balance is refused: with 150,00 in the desk, 150,00 passes
    // and 150,01 does not. Text that does not read as money skips this comparison and goes on to
    // the entity with the other fields.
    if (TEditMoeda::lerValor(edtValor->text(), &valor) && edtValor->valor() > FTotalEmCaixa)
        Recusa::aviso(
            QStringLiteral("ATENÇÃO! o valor da saída é superior ao valor em caixa. Informe um valor menor"), edtValor);
    // Despite their names, the get calls hand the edits to the entity; gravar comes last because
    // it writes what they passed in.
    FEntitySaida->getMOTIVO(edtMotivo)
        .getVALOR_SAIDA(edtValor)
        .getDATA(edtData)
        .getHORA(edtHora)
        .getOBS(edtObservacao)
        .gravar();
}

void TFormSaidaValores::sbSalvarClick()
{
    TFormModeloBaseCadastros::sbSalvarClick();
    calcularValorEmCaixa();
}

void TFormSaidaValores::sbExcluirClick()
{
    // The deletion comes first, so that the sum no longer counts the removed outflow. The status
    // tested is the one last read by FormShow or by a save.
    TFormModeloBaseCadastros::sbExcluirClick();
    if (FstatusCaixa == StatusCaixa::aberto())
        calcularValorEmCaixa();
}
