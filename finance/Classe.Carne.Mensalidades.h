#pragma once
#include "Interface.Carne.Mensalidades.h"
#include <functional>
#include <memory>

class Relatorio;

// The payment booklet over the template "carne_mensalidades": the caller's
// instalments, company and enrolment, the booklet message and, when asked
// for, the fee settings (the PIX key's QR code).
class TCarneMensalidades final : public iCarneMensalidades
{
public:
    static std::shared_ptr<iCarneMensalidades> New();
    void visualizar(QWidget *pai, const DadosCarne &dados) override;
    void exportarPdf(const QString &arquivo, const DadosCarne &dados) override;

private:
    // Binds every dataset of the booklet and hands the report to saida.
    static void gerar(const DadosCarne &dados, const std::function<void(Relatorio &)> &saida);
};
