#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimeEdit;
class TClasseConfigBackUp;

// "BackUp e Restauração": the backup folder, a backup made now, the restore
// program, and the daily backup times (which the main window reads at its
// next start).
class TFormConfigBackRestauracao : public TFormModeloBase
{
    Q_OBJECT
public:
    // Opens the backup settings; throws when the settings file cannot be read.
    explicit TFormConfigBackRestauracao(QWidget *parent = nullptr);
    ~TFormConfigBackRestauracao() override;

    QTabWidget *PageControl1;
    // "BackUp Manual"
    QLineEdit *edtLocalBancoDados;
    QLineEdit *edtLocalBackUp;
    QPushButton *btnSalvarLocal;
    QPushButton *btnIniciarBackUp;
    QPushButton *btnCancelar;
    QPushButton *btnIniciarRestauracao;
    // "Configurações de backup automático "
    QTimeEdit *DateTimePicker1;
    QTableView *DBGrid1;
    QPushButton *sbNovo;
    QPushButton *sbSalvar;
    QPushButton *sbEditar;
    QPushButton *sbExcluir;
    QPushButton *sbCancelar;

protected:
    void FormShow() override;

private:
    void botoes(bool novo, bool salvar, bool editar, bool excluir, bool cancelar);
    void sbNovoClick();
    void sbSalvarClick();
    void sbEditarClick();
    void sbExcluirClick();
    void sbCancelarClick();
    void DBGrid1CellClick();
    void btnIniciarRestauracaoClick();

    std::unique_ptr<TClasseConfigBackUp> FBackUp;
    GridModel *DataSource1;
};
