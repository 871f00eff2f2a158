#pragma once
#include "Money.h"
#include <QDialog>
#include <memory>

class GridModel;
class DataSet;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class iLocalizacao;

// "Localizar registro": the one window through which screens pick a row of
// one of fourteen tables. The caller creates it, calls one preparing
// operation (the captions of the search fields and the table key), shows it
// modally and reads the results before freeing it. retornarCdigo 0 means
// nothing was chosen. A chosen prospect or guardian goes instead to the
// holder of the open student window (TClasseDadosInteressados,
// TClasseDadosResponsavelTemporario).
class TFormLocalizarRegistro : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLocalizarRegistro(QWidget *parent = nullptr);
    ~TFormLocalizarRegistro() override;
    // Centred on the screen before its native window is made, so it is made
    // where it stays (a screen reader's bridge reads the place then).
    void setVisible(bool visible) override;

    // --- preparing (call exactly one): appends the captions, in order, to
    // the field chooser and keeps the table key (compared exactly).
    void prepararTabela(const QString &item1_Cb, const QString &item2_Cb, const QString &tabela_pesquisa);
    void prepararTabelaAlunos(const QString &item1_Cb, const QString &item2_Cb, const QString &item3_cb,
        const QString &item4_cb, const QString &tabela_pesquisa);
    // value: the caller's data source; accepted and not used.
    void prepararTabelaInteressados(const QString &item1_Cb, const QString &item2_Cb, const QString &item3_cb,
        const QString &tabela_pesquisa, GridModel *value);
    void prepararTabelaResponsavel(const QString &item1_Cb, const QString &item2_Cb, const QString &item3_cb,
        const QString &tabela_pesquisa, GridModel *value);

    // --- results: copies taken when a row was chosen (0 or empty without a
    // choice), but for the two that read the list's current row when asked.
    int retornarCdigo() const { return FRetornoCodigo; }
    QString retornarNome() const { return FRetornoNome; }
    QString retornarCPF() const { return FRetornarCPF; }
    QString retornarRG() const { return FRetornarRG; }
    int retornarMatricula() const { return FRetornoMatricula; }
    QString retornarstatusMatricula() const { return FRetornarStatusMatricula; }
    int retornarIdPacote() const { return FRetornarIdPacote; }
    int retornarQuantidadeparcela() const { return FRetonarQTDEParcelas; }
    int retornarDuracaoMeses() const; // current row
    Money retonarValorDoPacote() const { return FRetornarValorDoPacote; }
    Money retonarValorDoPacoteComDesconto() const { return FRetornarValorDoPacoteDesconto; }
    Money retonarValorTotaParcelado() const { return FRetornarValorTotalParcelado; }
    Money retonarValorPorParcela() const { return FRetornarValorPorParcela; }
    QString retornarDiaTurma() const { return FRetornarDiaTurma; }
    QString retornarHorarioTurma() const { return FRetornarHorarioTurma; }
    int retornarCodigoSala() const { return FRetornarCodigoSala; }
    Money retornarValorHora() const; // current row
    Money retornarValorMaterial() const { return FRetornoValorMaterial; }
    int retornarQuantidadeEstoqueMaterial() const { return FRetornarQuantidadeEstoqueMaterial; }
    int retornarQuantidadeMaterial() const { return 1; } // what a caller adds to an enrolment
    QString retornarMotivo() const { return FRetornarMotivo; }

    QFrame *Panel1;
    QLabel *lblCaption;
    QPushButton *SpeedButton1; // Voltar
    QFrame *Panel2;
    QComboBox *cbPesquisar;
    QLineEdit *SearchBox2;
    QTableView *DBGrid1;
    QFrame *Panel3;
    QPushButton *SpeedButton2; // Selecionar
    QPushButton *SpeedButton3; // Cancelar
    GridModel *DataSource1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void listar();
    void selecionarRegistro();
    void copiarDadosResponsavel(DataSet &linha);
    void copiarDadosInteressado(DataSet &linha);
    // The list's current row, or nullptr when the window shows no rows.
    DataSet *linhaAtual() const;

    QString FTabela;
    // The lookup of the last listing; each listing replaces it, and with it
    // the list shown.
    // The search box takes what the chosen field's column holds.
    void limitarPesquisa();
    std::shared_ptr<iLocalizacao> FEntity;
    int FRetornoCodigo = 0;
    QString FRetornoNome;
    int FRetornoMatricula = 0;
    QString FRetornarCPF;
    QString FRetornarRG;
    int FRetornarIdPacote = 0;
    int FRetonarQTDEParcelas = 0;
    Money FRetornarValorDoPacote;
    Money FRetornarValorDoPacoteDesconto;
    Money FRetornarValorTotalParcelado;
    Money FRetornarValorPorParcela;
    QLabel *FImage; // carries a chosen guardian's photo to the holder
    Money FRetornoValorMaterial;
    int FRetornarQuantidadeEstoqueMaterial = 0;
    QString FRetornarMotivo;
    QString FRetornarStatusMatricula;
    QString FRetornarHorarioTurma;
    QString FRetornarDiaTurma;
    int FRetornarCodigoSala = 0;
};
