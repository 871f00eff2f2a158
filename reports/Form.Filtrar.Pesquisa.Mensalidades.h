#pragma once
#include "Form.Filtro.Relatorio.h"
#include <QDate>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Pesquisar mensalidades": the filter "Relatório Mensalidades" asks for
// before it narrows its list. Borderless, dragged by its title bar; each of
// its three groups checks its own controls and closes with its kind of
// search; "Voltar" (or Escape) closes with none.
class TFormFiltrarPesquisaMensalidades : public TFormFiltroRelatorio
{
    Q_OBJECT
public:
    explicit TFormFiltrarPesquisaMensalidades(QWidget *parent = nullptr);

    // "por data", "por data situacao", "situacao", or empty when the user
    // went back.
    QString tipoPesquisa() const { return FTipoPesquisa; }
    QString campo() const { return FCampo; } // DATA_VENCIMENTO, DATA_PAGAMENTO or SITUACAO
    QDate dataInicio() const { return FDataInicio; }
    QDate dataTermino() const { return FDataTermino; }
    QString situacao() const { return Fsituacao; }

    QPushButton *sbVoltar = nullptr;
    // "Pesquisar por datas"
    QComboBox *cbTipoPesquisaDatas = nullptr;
    QLineEdit *edtInicioDatas = nullptr;
    QLineEdit *edtTerminoDatas = nullptr;
    QPushButton *sbPesquisarDatas = nullptr;
    // "Pesquisar por data e situação"
    QComboBox *cbTipoPesquisaSituacao = nullptr;
    QLineEdit *edtInicioSituacao = nullptr;
    QLineEdit *edtTerminoSituacao = nullptr;
    QComboBox *cbPagoData = nullptr;
    QPushButton *sbPesquisarDataSituacao = nullptr;
    // "Pesquisarsituação"
    QComboBox *cbPago = nullptr;
    QPushButton *sbPesquisarSituacao = nullptr;

    void reject() override;

private:
    void pesquisarDatas();
    void pesquisarDataSituacao();
    void pesquisarSituacao();
    // The column of a date-kind chooser, or the refusal.
    void lerColuna(QComboBox *tipo);
    void lerDatas(QLineEdit *inicio, QLineEdit *termino);

    QString FTipoPesquisa;
    QString FCampo;
    QDate FDataInicio;
    QDate FDataTermino;
    QString Fsituacao;
};
