/*
 * Declares the student window's page for one guardian, built on TPaginaAluno and tied to the
 * shared context passed to its constructor. The button handlers are private, so they are reached
 * from inside the class and not from the window that holds the page.
 */
#pragma once
#include "Pagina.Aluno.Campos.h"
#include "Pagina.Aluno.h"
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TPainelFoto;
class iCadastroResponsavel;

// "Dados do responsável": the shown student's guardian with a photo,
// inserted, edited, deleted, or copied from the last guardian saved or
// found; read again whenever the shown student changes.
class TPaginaResponsavel : public TPaginaAluno
{
    Q_OBJECT
public:
    TPaginaResponsavel(QWidget *pai, TContextoAlunoMatricula &contexto);

    // Replaces the base's empty answer, which means no keys, so F2 to F6 press buttons while this
    // page is shown. The text is the same key under which Matriculas::registrar registers the
    // page.
    QString grupoTeclas() const override { return QStringLiteral("responsavel"); }

private:
    CamposPessoa::Campos campos() const;
    void carregarResponsavel();
    void sbNovoResponsavelClick();
    void sbSalvarResponsavelClick();
    void sbEditarResponsavelClick();
    void sbCancelarResponsavelClick();
    void sbExcluirResponsavelClick();
    void reutilizarResponsavel(bool buscar);
    void ds_ResponsavelDataChange();
    void limparResponsavel();

    // These pointers have no starting value here, so the constructor has to set them before a
    // method or signal handler reads one.
    QLineEdit *edtResponsavelCodigo, *edtResponsavelNome, *edtResponsavelDataNascimento, *edtResponsavelDataDeCadastro,
        *edtResponsavelHorarioDeCadastro, *edtResponsavelCPF, *edtResponsavelRG, *edtResponsavelOrgaoExpedidor,
        *edtResponsavelNacionalidade, *edtProfissaoResponsavel, *edtResponsavelCEP, *edtResponsavelEndereco,
        *edtResponsavelBairro, *edtResponsavelComplemento, *edtResponsavelNumero, *edtResponsavelCidade,
        *edtResponsavelTelefone, *edtResponsavelCelular, *edtResponsavelWhatApp, *edtResponsavelEmail,
        *edtResponsavelObservacao, *edtParentesco;
    QComboBox *edtEstadoCivilResponsavel, *edtResponsavelEstado;
    QLabel *Label29;
    QPushButton *sbNovoResponsavel, *sbSalvarResponsavel, *sbEditarResponsavel, *sbCancelarResponsavel,
        *sbExcluirResponsavel, *SpeedButton11, *SpeedButton16, *SpeedButton2, *SpeedButton53;
    TPainelFoto *pnlFotoResponsavel; // Image2 with dxCameraControl2, SpeedButton9, 6, 8 and 10
    // The interface is just forward-declared above: shared_ptr accepts an incomplete type here
    // because its deleter is fixed where the pointer is created.
    std::shared_ptr<iCadastroResponsavel> FEntityResponsavel;
};
