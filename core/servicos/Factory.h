#pragma once
#include <memory>

class iCalcularJuros;
class iControleCaixa;
class iCriarForm;
class iCriptPasss;
class iExtrairDiaData;
class iFormatarValores;
class iGerarCodigoBarras;
class iLogEventos;
class iObterDataHoraPorExtenso;
class iObterValorPorExtenso;
class iRetornarUF;
class iRoutes;
class iRWTable;
class iValidarDocumento;

// The service locator: every call creates a new service object, which the
// caller holds for as long as it needs it.
class iFactory
{
public:
    virtual ~iFactory() = default;
    virtual std::shared_ptr<iFormatarValores> formatarValores() = 0;
    virtual std::shared_ptr<iValidarDocumento> validarDocumento() = 0;
    virtual std::shared_ptr<iObterDataHoraPorExtenso> obterDataHoraPorExtenso() = 0;
    virtual std::shared_ptr<iGerarCodigoBarras> gerarCodigoDeBarras() = 0;
    virtual std::shared_ptr<iObterValorPorExtenso> obterValorPorExtenso() = 0;
    virtual std::shared_ptr<iExtrairDiaData> ExtrairDiaData() = 0;
    virtual std::shared_ptr<iCalcularJuros> calcularJuros() = 0;
    virtual std::shared_ptr<iCriarForm> criarForm() = 0;
    virtual std::shared_ptr<iRWTable> Table() = 0;
    virtual std::shared_ptr<iRetornarUF> retornarUF() = 0;
    virtual std::shared_ptr<iCriptPasss> cript() = 0;
    virtual std::shared_ptr<iControleCaixa> controleCaixa() = 0;
    virtual std::shared_ptr<iLogEventos> logEventos() = 0;
    virtual std::shared_ptr<iRoutes> Routes() = 0;
};

class TFactory final : public iFactory
{
public:
    static std::shared_ptr<iFactory> New();
    std::shared_ptr<iFormatarValores> formatarValores() override;
    std::shared_ptr<iValidarDocumento> validarDocumento() override;
    std::shared_ptr<iObterDataHoraPorExtenso> obterDataHoraPorExtenso() override;
    std::shared_ptr<iGerarCodigoBarras> gerarCodigoDeBarras() override;
    std::shared_ptr<iObterValorPorExtenso> obterValorPorExtenso() override;
    std::shared_ptr<iExtrairDiaData> ExtrairDiaData() override;
    std::shared_ptr<iCalcularJuros> calcularJuros() override;
    std::shared_ptr<iCriarForm> criarForm() override;
    std::shared_ptr<iRWTable> Table() override;
    std::shared_ptr<iRetornarUF> retornarUF() override;
    std::shared_ptr<iCriptPasss> cript() override;
    // Raises an error when the program was built without the fees and cash
    // subsystem (which registers its cash control when it is linked in).
    std::shared_ptr<iControleCaixa> controleCaixa() override;
    std::shared_ptr<iLogEventos> logEventos() override;
    // Raises an error until the program has registered its routes.
    std::shared_ptr<iRoutes> Routes() override;

    // Subsystems above the core hand the factory the constructors of the
    // services it offers but cannot create itself.
    using CriarControleCaixa = std::shared_ptr<iControleCaixa> (*)();
    static void registrarControleCaixa(CriarControleCaixa criar);
};
