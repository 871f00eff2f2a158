#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class MemDataSet;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

// "Impressão de carteiras": the cards picked for students with an active
// enrolment, kept in memory while the window is open, previewed and printed
// as simple cards or as front-and-back cards.
class TFormImpressaoCarteiras : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormImpressaoCarteiras(QWidget *parent = nullptr);
    ~TFormImpressaoCarteiras() override;

    QGroupBox *GroupBox1;
    QPushButton *btnSelecionarAlunos;
    QTableView *DBGrid1;
    QLabel *imgFoto;
    QRadioButton *rbModeloSimples;
    QRadioButton *rbFrenteVerso;
    QPushButton *btnExcluir;
    QPushButton *btnLimpar;
    QPushButton *btnImprimir;
    QLabel *lblSugestao;

    MemDataSet &cartoes() { return *FCartoes; }

    // The installation setting holding the address the suggestion note shows.
    static QString chaveEnderecoSugestoes() { return QStringLiteral("carteiras/email_sugestoes"); }

private:
    void selecionarAlunos();
    void excluir();
    void limpar();
    void imprimir();
    void mostrarFoto();

    std::unique_ptr<MemDataSet> FCartoes;
    std::unique_ptr<GridModel> dsCarteiras;
};
