/*
 * Keeps the register of outflow kinds, a record with a code and a name. The constructor builds the
 * two fields and binds the entity to the base form, which drives browsing and saving;
 * preencherCampos carries the entity's row to the screen and gravarRegistro carries the name back.
 */
#include "Form.Tipo.Saida.h"
#include "Classe.Contas.Tipo.Saida.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Leitura.Linha.h"
#include <QLineEdit>

TFormTipoSaidas::TFormTipoSaidas(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormTipoSaidas"));
    setWindowTitle(QStringLiteral("Tipos de saídas"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    // The code is shown but not typed, and gravarRegistro passes only the name to the entity.
    somenteLeitura(edtCodigo);
    edtTipoSaida = adicionarCampo(QStringLiteral("Tipo da Saída"), QStringLiteral("edtTipoSaida"),
        TClasseEntityTipoSaida::colunas()[QStringLiteral("SAIDA")], true);
    definirPrimeiroCampo(edtTipoSaida);
    definirPesquisa({});
    definirImpressao(QStringLiteral("tipos_saida"), QStringLiteral("frxDB_TipoSaida"));
    FEntityTipo = TClasseEntityTipoSaida::New();
    vincularEntidade(FEntityTipo.get());
}

TFormTipoSaidas::~TFormTipoSaidas() = default;

void TFormTipoSaidas::preencherCampos()
{
    DataSet &ds = FEntityTipo->dados();
    // With no row to show, both fields are cleared, so no values of an earlier record remain.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    edtCodigo->setText(linha ? ds.fieldByName(Tab::CADASTRO_TIPO_SAIDA::ID).asString() : QString());
    edtTipoSaida->setText(linha ? ds.fieldByName(Tab::CADASTRO_TIPO_SAIDA::SAIDA).asString() : QString());
}

// The name is checked and saved before the window goes back to browsing.
void TFormTipoSaidas::gravarRegistro() { FEntityTipo->getSAIDA(edtTipoSaida).gravar(); }
