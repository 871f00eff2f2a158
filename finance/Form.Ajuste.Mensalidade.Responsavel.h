#pragma once
#include "Form.Modelo.Base.h"

class GridModel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Ajuste de mensalidades por responsável": the layout of the adjustment of
// a guardian's fees. Nothing is looked up, worked out or saved behind it
// yet; its guardian source only copies a row's code and name into the top
// fields.
class TFormAjusteMensalidadeResponsavel : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormAjusteMensalidadeResponsavel(QWidget *parent = nullptr);

    QLineEdit *edtCodigoResponsavel;
    QLineEdit *edtNomeResponsavel;
    QLineEdit *edtCPF;
    QLineEdit *edtSomaParcelas;
    QTableView *DBGrid1; // "Alunos ligados ao responsável"
    QGroupBox *gbAjuste; // "Informações do ajuste"
    QLineEdit *edtSomaAjuste;
    QLineEdit *edtQtdeParcelas;
    QLineEdit *edtValorParcela;
    QComboBox *cbAlunoPrincipal;
    QPushButton *btnLocalizarResponsavel;
    GridModel *DataSource_Responsavel;
    GridModel *DataSource_Alunos;
};
