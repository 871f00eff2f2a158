#pragma once
#include "Form.Modelo.Relatorio.h"
#include <memory>

class iCadastroMatriculaParcelas;
class iReimpressaoReciboMensalidades;
namespace MensalidadesUi {
class EmpresaRecibo;
}

// "Reimpressão de recibo - Mensalidades": lists the paid instalments and
// prints the chosen one's payment receipt again. It changes no instalment.
class TFormReimpressaoRecibosMensalidades : public TFormModeloRelatorio
{
    Q_OBJECT
public:
    explicit TFormReimpressaoRecibosMensalidades(QWidget *parent = nullptr);
    ~TFormReimpressaoRecibosMensalidades() override;

protected:
    void FormShow() override;

private:
    void pesquisar();
    void limitarPesquisa();
    void imprimirRecibo();

    std::shared_ptr<iReimpressaoReciboMensalidades> FEntityReimpressao;
    std::shared_ptr<iCadastroMatriculaParcelas> FEntityMensalidades;
    std::unique_ptr<MensalidadesUi::EmpresaRecibo> F_DataSourceEmpresa;
};
