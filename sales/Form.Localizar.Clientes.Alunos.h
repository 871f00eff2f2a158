#pragma once
#include "Form.Modelo.Localizar.h"
#include <memory>

class QLabel;
class QLineEdit;
class QStackedWidget;
class iLocalizarClienteVendas;

// "Localizar Clientes / Alunos": the customer of a sale, either a student
// picked from the list of students and enrolments, or a customer who is no
// student, typed by name and CPF (the CPF is only marked when invalid).
// After it closes: an empty name means nobody was chosen; a typed customer
// has the code 0.
class TFormLocalizarClientesAlunos : public TFormModeloLocalizar
{
    Q_OBJECT
public:
    explicit TFormLocalizarClientesAlunos(QWidget *parent = nullptr);
    ~TFormLocalizarClientesAlunos() override;

    QString retornarNome() const { return FNome; }
    QString retornarCPF() const { return FCPF; }
    int retornarCodigo() const { return FCodigo; }

    QLabel *pnlLocalizarAluno, *pnlInformarCliente;
    QStackedWidget *PageControl1;
    QLineEdit *edtNome, *edtCPF;
    QLabel *lblCPF;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mostrarPagina(int pagina);
    void pesquisar();
    void escolherAluno();
    void validarCPF();
    void confirmar();

    std::shared_ptr<iLocalizarClienteVendas> FEntity;
    QString FNome, FCPF;
    int FCodigo = 0;
};
