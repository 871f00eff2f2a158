#pragma once
#include "Interfaces.Routes.h"
#include <QString>
#include <memory>

class QDialog;
class iCadatroNivelAcessoFuncionários;
struct Tela;

// Opens every screen of the screen registry after the signed-in employee's
// right for it, read from ACESSO_RECURSOS when the object is made (once per
// navigation). The record says which column gates the screen and how.
class TRoutes final : public iRoutes
{
public:
    TRoutes();
    ~TRoutes() override;
    static std::shared_ptr<iRoutes> New();

    using iRoutes::abrir;
    void abrir(const QString &rota, const QVariantHash &argumentos) override;

    // The right stored in a column of the employee's row ("" without a row).
    QString acesso(const QString &coluna) const;

private:
    // The shapes every route takes.
    void portao(QDialog *janela, const QString &coluna);
    void portaoHoje(QDialog *janela, const Tela &tela);
    void livre(QDialog *janela);
    void direta(QDialog *janela);
    void rapida(const Tela &tela, const QVariantHash &argumentos);
    void silenciosa(const Tela &tela, const QVariantHash &argumentos);

    std::shared_ptr<iCadatroNivelAcessoFuncionários> FEntityAcessoFuncionarios;
};
