#pragma once
#include "Pagina.Aluno.Campos.h"
#include "Pagina.Aluno.h"
#include <QPointer>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TPainelFoto;
class iCadastroAluno;
class iCadastroResponsavel;

// "Dados do aluno": the shown student's registration, inserted, edited,
// deleted, imported from a prospect; its photo sits at the top of the
// window's side menu. A new student saved may be their own guardian.
class TPaginaDadosAluno : public TPaginaAluno
{
    Q_OBJECT
public:
    TPaginaDadosAluno(QWidget *pai, TContextoAlunoMatricula &contexto);

    QString grupoTeclas() const override { return QStringLiteral("aluno"); }

private:
    void montarFoto();
    CamposPessoa::Campos campos() const;
    void sbNovoAlunoClick();
    void sbEditarAlunoClick();
    void sbCancelarAlunoClick();
    void sbExcluirAlunoClick();
    void sbSalvarAlunoClick();
    void sbBuscarInteressadosClick();
    void ds_AlunosDataChange();
    void edtMarketingChange();
    void responsavelProprio(const QByteArray &foto);
    void carregarAluno();
    bool alunoEmEdicao() const;

    QLineEdit *edtCodigo, *edtNome, *edtDataNascimento, *edtDataCadastro, *edtHorarioCadastro, *edtCPF, *edtRG,
        *edtOrgaoExpedidor, *edtNacionalidade, *edtProfissao, *edtCEP, *edtEndereco, *edtBairro, *edtComplemento,
        *edtNumero, *edtCidade, *edtTelefone, *edtCelular, *edtWhatsapp, *edtEmail, *edtNomeDaMae, *edtRgMae,
        *edtCPFMae, *edtNomeDoPai, *edtRgPai, *edtCPFPai, *edtAlergias, *edtFobias, *edtObservacao;
    QComboBox *edtEstadoCivil, *edtEstado, *edtMarketing, *edtOptNFE;
    QLabel *Label8, *Label76, *Label78, *lblOperacao;
    QPushButton *sbNovoAluno, *sbSalvarAluno, *sbEditarAluno, *sbCancelarAluno, *sbExcluirAluno, *sbBuscarInteressados,
        *SpeedButton5, *SpeedButton54;
    // Image3, dxCameraControl3 and the four image buttons, in the side menu
    // (which may go before the page does).
    QPointer<TPainelFoto> pnlFotoAluno;
    std::shared_ptr<iCadastroAluno> FEntityAlunos;
    // Stores the student as their own guardian; the guardian page then
    // reads it.
    std::shared_ptr<iCadastroResponsavel> FEntityResponsavel;
    QList<std::pair<QString, int>> FListaMarketing; // marketing name and its id
    int FCodigoMarketing = 0;
};
