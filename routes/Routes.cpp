#include "Routes.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Cadastro.Dias.h"
#include "Form.Cadastro.Empresa.h"
#include "Form.Caixa.Abertura.Manual.h"
#include "Form.Caixa.Fechamento.Manual.h"
#include "Form.Log.Eventos.h"
#include "Form.Config.Inicio.Aplicacao.h"
#include "Form.Configurar.Conexao.h"
#include <QDialog>

TRoutes::TRoutes() : FEntityAcessoFuncionarios(TClasseEntityNivelAcessoFuncionarios::New())
{
    // The signed-in employee's rights as they are stored now.
    FEntityAcessoFuncionarios->getCampo(QStringLiteral("ID_FUNCIONARIO"))
        .getValor(QString::number(idFuncionarioLogado))
        .sqlPesquisaEstatica();
}

TRoutes::~TRoutes() = default;

std::shared_ptr<iRoutes> TRoutes::New() { return std::make_shared<TRoutes>(); }

QString TRoutes::acesso(const char *coluna) const
{
    SqlDataSet &ds = FEntityAcessoFuncionarios->dados();
    if (ds.isEmpty())
        return {};
    return ds.fieldByName(QLatin1String(coluna)).asString();
}

void TRoutes::portao(QDialog *janela, const char *coluna)
{
    std::unique_ptr<QDialog> dono(janela);
    const QString valor = acesso(coluna);
    TFactory::New()->criarForm()->showForm(dono.release(), valor);
}

void TRoutes::portaoHoje(QDialog *janela, const std::function<void()> &preSelecao, const char *coluna)
{
    std::unique_ptr<QDialog> dono(janela);
    preSelecao(); // runs even when the right is then refused
    const QString valor = acesso(coluna);
    TFactory::New()->criarForm()->showForm(dono.release(), valor);
}

void TRoutes::livre(QDialog *janela) { TFactory::New()->criarForm()->showForm(janela); }

void TRoutes::direta(QDialog *janela)
{
    std::unique_ptr<QDialog> dono(janela);
    dono->exec();
}

void TRoutes::rapida(const char *coluna, const std::function<QDialog *()> &criar)
{
    if (acesso(coluna) != QLatin1String("SIM")) {
        Msg::warning(QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!"));
        Abort();
    }
    std::unique_ptr<QDialog> janela(criar());
    janela->exec();
}

bool TRoutes::silenciosa(const char *coluna) const { return acesso(coluna) == QLatin1String("SIM"); }

void TRoutes::CadastroDias() { portao(new TFormCadastroDias, "CAD_DIAS"); }
void TRoutes::CadastroEmpresa() { portao(new TFormCadastroEmpresa, "CAD_DADOS_EMPRESA"); }
void TRoutes::abeturaCaixa() { portao(new TFormAberturaCaixaManual, "FIN_ABERTURA_CAIXA"); }
void TRoutes::logEventos() { portao(new TFormLogeventos, "LOG_EVENTOS"); }
void TRoutes::encerramentoCaixa() { portao(new TFormEncerramentoDoCaixa, "FIN_ENCERRAMENTO_CAIXA"); }
void TRoutes::configurar_conexao() { portao(new TFormConfigurarConexao, "CONF_CONEXAO"); }
void TRoutes::layoutDoSistema() { portao(new TFormConfLayoutAplicacao, "CONF_LAYOUT"); }
