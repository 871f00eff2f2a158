/*
 * Collects the criteria of a search over monthly fees and closes, leaving the query itself to the
 * caller. Each button has its own method, which sets FTipoPesquisa, checks the group's controls
 * through lerColuna and lerDatas or a test of its own, and accepts only at the end. The checks
 * rely on Recusa::erro not returning, since accept() follows them without a further test. A
 * refusal can leave some members already set, which is why reject clears the kind.
 */
#include "Form.Filtrar.Pesquisa.Mensalidades.h"
#include "Classe.Relatorio.h"
#include "Controles.h"
#include "Dialogo.Filtro.Periodo.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Both texts are the items of the box and also what lerColuna compares with, so the two uses
// cannot drift apart.
const QString kVencimento = QStringLiteral("Data de vencimento");
const QString kPagamento = QStringLiteral("Data de pagamento");

QComboBox *lista(QWidget *pai, const char *nome, const QStringList &itens, int escolhido)
{
    return DialogoFiltroPeriodo::lista(pai, QString::fromLatin1(nome), itens, escolhido);
}

QLineEdit *caixaData(QWidget *pai, const char *nome)
{
    return DialogoFiltroPeriodo::caixaData(pai, QString::fromLatin1(nome));
}

// Starts on the due date, so a column is chosen from the outset.
QComboBox *tipo(QWidget *pai, const char *nome) { return lista(pai, nome, {kVencimento, kPagamento}, 0); }
QComboBox *pago(QWidget *pai, const char *nome)
{
    // Starts with nothing chosen, which the isEmpty() tests of the searches refuse. The item's
    // text is itself what situacao() returns, so changing an item changes the value the caller
    // gets.
    return lista(pai, nome, {QStringLiteral("Sim"), QStringLiteral("Nao"), QStringLiteral("CANCELADA")}, -1);
}
} // namespace

TFormFiltrarPesquisaMensalidades::TFormFiltrarPesquisaMensalidades(QWidget *parent)
    : TFormFiltroRelatorio(QStringLiteral("FormFiltrarPesquisaMensalidades"), QStringLiteral("Pesquisar mensalidades"),
        QStringLiteral("sbVoltar"), QStringLiteral("Voltar"), parent)
{
    sbVoltar = botaoTitulo();

    auto [g1, f1] = grupo(QStringLiteral("Pesquisar por datas"));
    cbTipoPesquisaDatas = tipo(g1, "cbTipoPesquisaDatas");
    edtInicioDatas = caixaData(g1, "edtInicioDatas");
    edtTerminoDatas = caixaData(g1, "edtTerminoDatas");
    sbPesquisarDatas = Controles::botao(g1, QStringLiteral("sbPesquisarDatas"), QStringLiteral("Pesquisar"));
    f1->addRow(QStringLiteral("Tipo de pesquisa"), cbTipoPesquisaDatas);
    f1->addRow(QStringLiteral("Início"), edtInicioDatas);
    f1->addRow(QStringLiteral("Término"), edtTerminoDatas);
    f1->addRow(sbPesquisarDatas);

    auto [g2, f2] = grupo(QStringLiteral("Pesquisar por data e situação"));
    cbTipoPesquisaSituacao = tipo(g2, "cbTipoPesquisaSituacao");
    edtInicioSituacao = caixaData(g2, "edtInicioSituacao");
    edtTerminoSituacao = caixaData(g2, "edtTerminoSituacao");
    cbPagoData = pago(g2, "cbPagoData");
    sbPesquisarDataSituacao =
        Controles::botao(g2, QStringLiteral("sbPesquisarDataSituacao"), QStringLiteral("Pesquisar"));
    f2->addRow(QStringLiteral("Tipo de pesquisa"), cbTipoPesquisaSituacao);
    f2->addRow(QStringLiteral("Início"), edtInicioSituacao);
    f2->addRow(QStringLiteral("Término"), edtTerminoSituacao);
    f2->addRow(QStringLiteral("Pago"), cbPagoData);
    f2->addRow(sbPesquisarDataSituacao);

    auto [g3, f3] = grupo(QStringLiteral("Pesquisarsituação"));
    cbPago = pago(g3, "cbPago");
    sbPesquisarSituacao = Controles::botao(g3, QStringLiteral("sbPesquisarSituacao"), QStringLiteral("Pesquisar"));
    f3->addRow(QStringLiteral("Pago"), cbPago);
    f3->addRow(sbPesquisarSituacao);

    conectar(sbPesquisarDatas, &QPushButton::clicked, this, &TFormFiltrarPesquisaMensalidades::pesquisarDatas);
    conectar(
        sbPesquisarDataSituacao, &QPushButton::clicked, this, &TFormFiltrarPesquisaMensalidades::pesquisarDataSituacao);
    conectar(sbPesquisarSituacao, &QPushButton::clicked, this, &TFormFiltrarPesquisaMensalidades::pesquisarSituacao);
    // The base opens the dialog at its size hint raised to the minimum when no size was set, so
    // this is also the narrowest opening width.
    setMinimumWidth(420);
}

// The title button made by the base calls reject() virtually, so "Voltar" passes here as well.
// Without this, a click on "Pesquisar" with a bad date followed by "Voltar" would still report
// "por data".
void TFormFiltrarPesquisaMensalidades::reject()
{
    // Going back chooses nothing, whatever a failed check left behind.
    FTipoPesquisa.clear();
    TFormFiltroRelatorio::reject();
}

void TFormFiltrarPesquisaMensalidades::lerColuna(QComboBox *tipo)
{
    // A text that is none of the two kinds names no column: refused here,
    // never handed to the search.
    const QString texto = tipo->currentText();
    // FCampo gets one of two fixed column names, never the text of the box.
    if (texto == kVencimento)
        FCampo = QStringLiteral("DATA_VENCIMENTO");
    else if (texto == kPagamento)
        FCampo = QStringLiteral("DATA_PAGAMENTO");
    else
        Recusa::erro(QStringLiteral("ERRO! Informe por qual campo deseja realizar  a pesquisa"), tipo);
}

// Both dates are read into locals and stored together at the end, so a good start with a blank end
// changes neither FDataInicio nor FDataTermino.
void TFormFiltrarPesquisaMensalidades::lerDatas(QLineEdit *inicio, QLineEdit *termino)
{
    const QDate de = ConsultaRelatorio::lerData(inicio->text());
    if (!de.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe o data de início do pesquisa"), inicio);
    const QDate ate = ConsultaRelatorio::lerData(termino->text());
    if (!ate.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe o data de término do pesquisa"), termino);
    FDataInicio = de;
    FDataTermino = ate;
}

void TFormFiltrarPesquisaMensalidades::pesquisarDatas()
{
    // Set before the checks: if one refuses, the dialog stays open with the kind already filled,
    // until another search replaces it or reject empties it.
    FTipoPesquisa = QStringLiteral("por data");
    lerColuna(cbTipoPesquisaDatas);
    lerDatas(edtInicioDatas, edtTerminoDatas);
    accept();
}

void TFormFiltrarPesquisaMensalidades::pesquisarDataSituacao()
{
    FTipoPesquisa = QStringLiteral("por data situacao");
    lerColuna(cbTipoPesquisaSituacao);
    lerDatas(edtInicioSituacao, edtTerminoSituacao);
    // Tested last, so a wrong date is reported before a missing status.
    if (cbPagoData->currentText().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe a situação da mensalidade que deseja buscar"), cbPagoData);
    Fsituacao = cbPagoData->currentText();
    accept();
}

void TFormFiltrarPesquisaMensalidades::pesquisarSituacao()
{
    FTipoPesquisa = QStringLiteral("situacao");
    // The column is fixed, as this group has no chooser. The dates are not touched, so
    // dataInicio() and dataTermino() carry no meaning for this kind.
    FCampo = QStringLiteral("SITUACAO");
    if (cbPago->currentText().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe a situação da mensalidade que deseja retornar"), cbPago);
    Fsituacao = cbPago->currentText();
    accept();
}
