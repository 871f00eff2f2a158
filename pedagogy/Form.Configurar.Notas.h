#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iConfigNotas;

// "Configurar notas": the school's one row of grade settings.
class TFormConfigurarNotas : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormConfigurarNotas(QWidget *parent = nullptr);
    ~TFormConfigurarNotas() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtMedia;
    QComboBox *edtSomarNotas;
    QLineEdit *edtDividirPor;
    QLineEdit *edtObservacao;

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbSalvarClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Novo while the table is empty; Editar and Excluir once it has its row.
    void botoesPelaTabela();
    bool existeConfiguracao() const;

    std::shared_ptr<iConfigNotas> FEntityConfig;
};
