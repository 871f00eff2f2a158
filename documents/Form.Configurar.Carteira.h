#pragma once
#include "Classe.Configurar.Carteira.h"
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Configurar carteirinha": the logo and the back message of the students'
// cards, one row kept for the whole school.
class TFormConfigurarCarteira : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormConfigurarCarteira(QWidget *parent = nullptr);
    ~TFormConfigurarCarteira() override;

    QLabel *Label1;
    QPlainTextEdit *Memo1;
    QLabel *lblTotalCaracteres;
    QGroupBox *GroupBox1;
    QLabel *Image1;
    QPushButton *btnLocalizar;
    QPushButton *btnLimpar;
    QPushButton *btnNovo;
    QPushButton *btnSalvar;
    QPushButton *btnEditar;
    QPushButton *btnExcluir;
    QPushButton *btnCancelar;

    static constexpr int kTamanhoMensagem = 255;

protected:
    void FormShow() override;
    bool edicaoPendente() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mostrarLinha();
    void mostrarLogo(const QByteArray &bytes);
    void novo();
    void editar();
    void salvar();
    void excluir();
    void cancelar();
    void localizar();
    void limpar();
    bool haLinha() const;

    std::shared_ptr<iConfigurarCarteira> FEntity;
    std::unique_ptr<GridModel> DataSource1;
    ImagemJpeg FLogo; // the logo chosen through "Localizar", to be saved
};
