#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class TEditMoeda;
class iCadastroModulos;

// The modules register ("Disciplinas ou modulos"): durations and prices of
// each course or subject; leaving the instalment total proposes the amount
// of one instalment. Each step is written to the event log.
class TFormCadastroModulos : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroModulos(QWidget *parent = nullptr);
    ~TFormCadastroModulos() override;

    QLineEdit *edtCodigo, *edtModulo, *edtDuracaoMeses, *edtDuracaoHoras, *edtObservacoes;
    TEditMoeda *edtValorAVista, *edtValorComDesconto, *edtValorParcelado, *edtValorPorParcela;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The total over the months, into the instalment (nothing without months).
    void calcularParcela();
    QString codigoENome() const;

    std::shared_ptr<iCadastroModulos> FEntityModulos;
};
