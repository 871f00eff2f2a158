#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class iRelatorioListaMatriculas;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TEditData;
class TPaginasFicha;
struct RegistroRelatorio;

// "Lista de matrículas": the enrolments searched by a column's start or by
// their date, always in one status, and the student, guardians, classes,
// modules and materials of the enrolment under the cursor; each page and
// the whole record sheet print through the sheet's templates.
class TFormRelatorioListaMatriculas : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormRelatorioListaMatriculas(QWidget *parent = nullptr);
    ~TFormRelatorioListaMatriculas() override;
    static const RegistroRelatorio &definicao();

    QComboBox *cbPesquisar;
    QLineEdit *edtPesquisar;
    QComboBox *cbSituacaoMatricula;
    QPushButton *sbPesquisar;
    TEditData *edtDataInicial;
    TEditData *edtDataFinal;
    QComboBox *cbSituacaoMatricula2;
    QPushButton *sbPesquisarData;
    TPaginasFicha *paginas;
    QPushButton *sbImprimirFicha;
    QMenu *PopupMenu1;

protected:
    void FormShow() override;

private:
    void pesquisarTexto();
    void pesquisarData();
    // The detail pages from the enrolment row under the cursor (none: they
    // keep their rows).
    void atualizarDetalhes();

    std::shared_ptr<iRelatorioListaMatriculas> FEntity;
};
