#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class iLancamentoDeFrequencia;

// "Frequência": a teacher picks a class, then one of its students (or finds
// a student of any class), and adds, edits or deletes that student's
// attendance marks; the class's attendance sheet prints or opens as a
// spreadsheet.
class TFormLancamentoFrequencia : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormLancamentoFrequencia(QWidget *parent = nullptr);
    ~TFormLancamentoFrequencia() override;

    QTableView *DBGrid1, *DBGrid2, *DBGrid3; // marks, classes, students
    GridModel *ds_Frequencia, *ds_Turmas, *ds_Alunos;
    QGroupBox *gbInformacoes;
    QLineEdit *edtDataFrequencia, *edtHoraLancamento, *edtHoraDeEntrada, *edtHoraDeSaida, *edtJustificativa;
    QComboBox *edtSituacao;
    QPlainTextEdit *edtConteudo;
    QComboBox *cbTurma, *cbDia, *cbPesquisarAlunos;
    QPushButton *SpeedButton1;
    QRadioButton *rbAtivas, *rbTodas;
    QLineEdit *SearchBox2;
    QPushButton *btMarcarPresenca, *btEditar, *btExcluir, *btCancelar, *btImprimir, *btExcel, *btNovaPresenca;
    QMenu *PopupMenu1;

protected:
    void FormShow() override;
    bool edicaoPendente() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void turmaClick();
    void alunoClick();
    void frequenciaClick();
    void preencherDetalhe();
    void pesquisarAluno();
    void novaPresenca();
    void editar();
    void marcarPresenca();
    void excluir();
    void cancelar();
    void imprimir();
    void excel();
    void botoes(bool marcar, bool editar, bool excluir, bool cancelar);

    std::shared_ptr<iLancamentoDeFrequencia> FEntityFrequencia;
};
