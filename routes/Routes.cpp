/*
 * Turns a route name into an open dialog. The constructor loads the employee's row of rights,
 * abrir finds the screen's record and checks it, and the record's forma picks the helper that
 * builds and shows the dialog. The helpers differ in whether they read a right, and whether they
 * do so before or after the dialog is built.
 */
#include "Routes.h"
#include "Recusa.h"
#include "Sessao.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "Registro.Telas.h"
#include <QDialog>

TRoutes::TRoutes() : FEntityAcessoFuncionarios(TClasseEntityNivelAcessoFuncionarios::New())
{
    // The signed-in employee's rights as they are stored now.
    FEntityAcessoFuncionarios->getCampo(QStringLiteral("ID_FUNCIONARIO"))
        .getValor(QString::number(Sessao::idFuncionario()))
        .sqlPesquisaEstatica();
}

TRoutes::~TRoutes() = default;

std::shared_ptr<iRoutes> TRoutes::New() { return std::make_shared<TRoutes>(); }

QString TRoutes::acesso(const QString &coluna) const
{
    SqlDataSet &ds = FEntityAcessoFuncionarios->dados();
    if (ds.isEmpty())
        return {};
    return ds.fieldByName(coluna).asString();
}

void TRoutes::abrir(const QString &rota, const QVariantHash &argumentos)
{
    // Both checks come before the switch because its branches go on to call criar; a route that
    // fails them throws with no dialog made.
    const Tela *tela = RegistroTelas::tela(rota);
    if (!tela || tela->abertura == Abertura::SemRota)
        throw Exception(QStringLiteral("ERRO! A tela \"%1\" não tem rota neste programa.").arg(rota));
    if (!tela->construida())
        throw Exception(QStringLiteral("ERRO! A tela \"%1\" ainda não faz parte deste programa.").arg(rota));
    switch (tela->forma) {
    case Forma::Portao:
        return portao(tela->criar(argumentos), tela->coluna);
    case Forma::PortaoHoje:
        return portaoHoje(tela->criar(argumentos), *tela);
    case Forma::Livre:
        return livre(tela->criar(argumentos));
    case Forma::Direta:
        return direta(tela->criar(argumentos));
    case Forma::Rapida:
        return rapida(*tela, argumentos);
    case Forma::Silenciosa:
        return silenciosa(*tela, argumentos);
    }
}

void TRoutes::portao(QDialog *janela, const QString &coluna)
{
    // Owns the dialog while the right is read, so an exception there still deletes it. The right
    // goes into a local first, and release() then hands showForm the bare pointer.
    std::unique_ptr<QDialog> dono(janela);
    const QString valor = acesso(coluna);
    TFactory::New()->criarForm()->showForm(dono.release(), valor);
}

void TRoutes::portaoHoje(QDialog *janela, const Tela &tela)
{
    std::unique_ptr<QDialog> dono(janela);
    if (tela.preSelecao)
        tela.preSelecao(*janela); // runs even when the right is then refused
    const QString valor = acesso(tela.coluna);
    TFactory::New()->criarForm()->showForm(dono.release(), valor);
}

void TRoutes::livre(QDialog *janela) { TFactory::New()->criarForm()->showForm(janela); }

void TRoutes::direta(QDialog *janela)
{
    // exec() blocks until the dialog closes, and dono then deletes it. No right is read on this
    // path.
    std::unique_ptr<QDialog> dono(janela);
    dono->exec();
}

void TRoutes::rapida(const Tela &tela, const QVariantHash &argumentos)
{
    if (!TAcessoFuncionario::valorConcede(acesso(tela.coluna))) {
        Recusa::aviso(QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!"));
    }
    std::unique_ptr<QDialog> janela(tela.criar(argumentos));
    janela->exec();
}

void TRoutes::silenciosa(const Tela &tela, const QVariantHash &argumentos)
{
    // The right is tested before criar, so a refused employee gets neither a dialog nor a message,
    // whereas portao builds first and passes the right to showForm.
    if (!TAcessoFuncionario::valorConcede(acesso(tela.coluna)))
        return;
    std::unique_ptr<QDialog> janela(tela.criar(argumentos));
    janela->exec();
}
