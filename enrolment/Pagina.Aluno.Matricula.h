#pragma once
#include "Pagina.Aluno.h"
#include <memory>

class QComboBox;
class TEditData;
class QLineEdit;
class QPushButton;
class TEditMoeda;
class TListasMatricula;
class iCadastroMatricula;

// "Dados da matrícula": starts, edits, deletes and saves an enrolment of the
// shown student with its package, values, dates, modules, materials and
// instalments, all in one operation; shows the enrolment the context names
// whenever another student is shown.
class TPaginaMatricula : public TPaginaAluno
{
    Q_OBJECT
public:
    TPaginaMatricula(QWidget *pai, TContextoAlunoMatricula &contexto);
    ~TPaginaMatricula() override;

    QString grupoTeclas() const override { return QStringLiteral("matricula"); }
    void bloquearCampos(bool somenteLeitura) override;
    void aoAbrir() override;
    // "ativar" or "desativar" the enrolment's list buttons and menu items.
    void habilitarItensMatricula(const QString &acao);

private:
    void montarCampos();
    // The shown student's enrolment, as stored.
    void mostrarSelecao();
    // The page as a student not yet saved has it: nothing shown.
    void esvaziar();
    void sbNovoMatriculaClick();
    void sbEditarMatriculaClick();
    void sbCancelarMatriculaClick();
    void sbExcluirMatriculaClick();
    void sbSalvarMatriculaClick();
    void sbPacoteClick();
    void SpeedButton23Click();
    void edtDataDeInicioExit();
    void recalcularValorParcela();
    void rbIncluirMensalidadeClick();
    void ds_MatriculaDataChange();
    bool editando() const;
    bool inserindo() const;

    QPushButton *sbNovoMatricula, *sbSalvarMatricula, *sbEditarMatricula, *sbExcluirMatricula, *sbCancelarMatricula;
    QLineEdit *edtMatricula;
    QComboBox *edtTipoMatricula;
    QLineEdit *edtPacote;
    QPushButton *sbPacote;
    TEditMoeda *edtValorDoPacote, *edtValorDoPacoteComDesconto, *edtValorParceladoTotal, *edtValorPorParcela,
        *edtValorMatricula;
    QLineEdit *edtQuantidadeParcelas, *edtDataDeMatricula, *edtDataDeInicio, *edtDataDeTermino, *edtDuracaoMediaCurso,
        *edtVencimentoMatricula, *edtQtdeDiasPorSemana, *edtQtdeDiasHorasPorSemana, *edtSituacaMatricula, *edtConsultor,
        *edtMatriculaObservacao;
    TEditData *edtDiaDeVencimento;
    QPushButton *SpeedButton23;
    QComboBox *EdtCarneEntregue;
    TListasMatricula *FListas; // modules and materials

    std::shared_ptr<iCadastroMatricula> FEntityMatricula;
    int FCodPacoteMatricula = 0;
    int FCodConsultorMatricula = 0;
};
