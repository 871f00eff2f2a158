#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTableWidget;
class iGradeHorarios;

// "Grade de horários": the classes of one room on one class day side by
// side, seat by seat; prints on the default printer.
class TFormGradeHorarios : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormGradeHorarios(QWidget *parent = nullptr);
    ~TFormGradeHorarios() override;

    QComboBox *cbSalas, *cbDias;
    QPushButton *SpeedButton1;
    QTableWidget *StringGrid1;
    // Says what to choose before the first grid, and when a grid has no class.
    QLabel *lblOrientacao;
    QMenu *PopupMenu1;
    QAction *Imprimir1;

    // The grid on the default printer, titled.
    static void imprimirGrade(QTableWidget *grid, const QString &titulo);

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SpeedButton1Click();

    std::shared_ptr<iGradeHorarios> FEntityGrade;
    bool bCorColunas = false;
};
