#pragma once
// What the windows that list, pay and change instalments share: the grid that
// colours each instalment by its state, the amount to pay worked out from the
// charges typed, and the offer of a payment receipt.
#include "GradeSituacao.h"
#include "Money.h"
#include "Pesquisa.Por.Campo.h"
#include <QTime>
#include <optional>
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class DataSet;
class QAction;
class QObject;
class QLineEdit;
class QTableView;
class QWidget;
class TEditMoeda;
class iRWTable;

// Fee rows coloured by their state as the desk reads them.
class TGradeMensalidades : public GradeSituacao
{
    Q_OBJECT
public:
    explicit TGradeMensalidades(QObject *parent = nullptr);
};

namespace MensalidadesUi {

// The grid's columns take the width their field asks for, in digits of the
// grid's font, whenever its rows are replaced; the fee's key columns (code,
// name, amount, due date, status, amount and date paid) come first, whole.
void ajustarLarguras(QTableView *grade, GridModel *modelo);
// The fee grid of a window: the model (named DataSource1, owned by `dono`)
// and its grid `grade` (named DBGrid1, on `pai`), whole rows chosen
// together, its columns sized as ajustarLarguras does.
TGradeMensalidades *gradeMensalidades(QObject *dono, QWidget *pai, QTableView *&grade);
// The fields a fee list is searched by: the instalment, the student's code,
// the enrolment, the student's name ("aluno" as the window writes it).
PesquisaPorCampo::Itens itensPesquisa(const QString &aluno);
// The search box (SearchBox1) and its search action (actPesquisar) at the
// box's end, which the window connects.
QAction *caixaPesquisa(QWidget *pai, QLineEdit *&caixa);
// An edit whose text is typed in upper case.
void maiusculas(QLineEdit *edit);

// The amount to pay: the instalment plus interest, fine and surcharge, less
// the discount, each as typed. A field that is no amount shows its message
// and ends the action silently.
struct CamposTotal
{
    TEditMoeda *valorParcela;
    TEditMoeda *juros;
    TEditMoeda *multa;
    TEditMoeda *desconto;
    TEditMoeda *acrescimo;
};
Money somarTotal(const CamposTotal &campos);

// What a payment window hands the payment: an amount as typed (empty when
// the text is no amount), the day paid (a blank box: today; an invalid
// date when the text is none) and the time ("hh:mm:ss" or "hh:mm"; invalid
// otherwise).
std::optional<Money> valorDigitado(TEditMoeda *campo);
QDate dataPagamento(QLineEdit *campo);
QTime horario(QLineEdit *campo);

// The company row the receipt names: the newest of DADOS_EMPRESA, read when
// asked (the reader keeps the rows while it lives).
class EmpresaRecibo
{
public:
    EmpresaRecibo();
    ~EmpresaRecibo();
    // Reads the company rows again; the model shows them.
    DataSet &carregar();
    GridModel *dados() const { return m_dados; }

private:
    std::shared_ptr<iRWTable> m_tabela;
    GridModel *m_dados;
};

// Builds the receipt record of the paid instalment (the current row of
// `parcela`), asks `pergunta` and, on Yes, runs `aoAceitar` and shows the
// printer-kind chooser over the record. The record is freed in every case.
void oferecerComprovante(QWidget *dono, DataSet &parcela, const QString &pacote, DataSet &empresa,
    const QString &pergunta, const std::function<void()> &aoAceitar = {});

} // namespace MensalidadesUi
