#pragma once
#include "Interfaces.Routes.h"
#include <QString>
#include <functional>
#include <memory>

class QDialog;
class iCadatroNivelAcessoFuncionários;

// Opens every screen after the signed-in employee's right for it, read from
// ACESSO_RECURSOS when the object is made (once per navigation).
class TRoutes final : public iRoutes
{
public:
    TRoutes();
    ~TRoutes() override;
    static std::shared_ptr<iRoutes> New();

    void CadastroDias() override;
    void CadastroEmpresa() override;
    void abeturaCaixa() override;
    void logEventos() override;
    void encerramentoCaixa() override;
    void configurar_conexao() override;
    void layoutDoSistema() override;

    // The right stored in a column of the employee's row ("" without a row).
    QString acesso(const char *coluna) const;

private:
    // The shapes every route takes.
    void portao(QDialog *janela, const char *coluna);
    void portaoHoje(QDialog *janela, const std::function<void()> &preSelecao, const char *coluna);
    void livre(QDialog *janela);
    void direta(QDialog *janela);
    void rapida(const char *coluna, const std::function<QDialog *()> &criar);
    bool silenciosa(const char *coluna) const;

    std::shared_ptr<iCadatroNivelAcessoFuncionários> FEntityAcessoFuncionarios;
};
