#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QComboBox;
class QToolButton;
class TEditData;
class iCertificados;

// Certificate requests: a finalised enrolment's request, its entry in the
// school's certificate register and its collection; "Emitir certificado"
// fills the school's template for the current request.
class TFormCertificados : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCertificados(QWidget *parent = nullptr);
    ~TFormCertificados() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtNome;
    QLineEdit *edtCodigoAluno;
    QToolButton *SpeedButton3; // the student lookup
    QLineEdit *edtMatricula;
    QLineEdit *edtRG;
    QLineEdit *edtCPF;
    QLineEdit *edtPacote;
    QLineEdit *edtModulo;
    QLineEdit *edtCargaHoraria;
    QLineEdit *edtDuracao;
    TEditData *edtDataPedido;
    QLineEdit *edtHoraPedido;
    TEditData *edtDataRetirada;
    QLineEdit *edtHorarioRetirada;
    QLineEdit *edtLivro;
    QLineEdit *edtFolha;
    QLineEdit *edtRegistro;
    QComboBox *edtEntregue;
    QLineEdit *edtNumeroCertificado;
    QLineEdit *edtObservacao;
    TEditData *edtDataInicio;
    TEditData *edtDataTermino;
    QPushButton *sbEmitir;

    iCertificados &entidadeCertificados() { return *FEntity; }

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;

private:
    void localizarAluno();
    void emitir();
    QString pedidoAtual() const;

    std::shared_ptr<iCertificados> FEntity;
};
