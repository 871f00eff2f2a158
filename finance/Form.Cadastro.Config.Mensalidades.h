#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroConfigurarMensalidades;
class TEditMoeda;

// The fee settings: late interest, late fine and the PIX key, one row.
class TFormConfiguracoesMensalidades : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormConfiguracoesMensalidades(QWidget *parent = nullptr);
    ~TFormConfiguracoesMensalidades() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtJuros;
    TEditMoeda *edtMulta;
    QLineEdit *edtPIX;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;

private:
    std::shared_ptr<iCadastroConfigurarMensalidades> FEntity;
};
