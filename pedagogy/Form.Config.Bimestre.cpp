/*
 * Builds a small register window over the list of grading periods: a read-only code, the period's
 * text, and the base form's grid and buttons. The entity made in the constructor is bound to the
 * base form; its current row fills the boxes through preencherCampos, and gravarRegistro sends the
 * text back through the same entity.
 */
#include "Form.Config.Bimestre.h"
#include "Classe.Entity.Config.Bimestre.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Leitura.Linha.h"
#include <QLineEdit>

TFormConfigBimestre::TFormConfigBimestre(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormConfigBimestre"));
    setWindowTitle(QStringLiteral("Informe os bimestres"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    // Kept as typed: the school writes its periods its own way.
    edtBimestre = adicionarCampo(QStringLiteral("Período"), QStringLiteral("edtBimestre"),
        TClasseEntityConfigBimestre::colunas()[QStringLiteral("BIMESTRE")]);
    definirPrimeiroCampo(edtBimestre);
    definirPesquisa({}); // the grid alone
    ocultarExportar();
    ocultarImprimir();
    FEntityConfig = TClasseEntityConfigBimestre::New();
    vincularEntidade(FEntityConfig.get());
}

TFormConfigBimestre::~TFormConfigBimestre() = default;

void TFormConfigBimestre::preencherCampos()
{
    DataSet &ds = FEntityConfig->dados();
    // With no row to read both boxes are emptied, so the text of an earlier row does not linger.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    edtCodigo->setText(linha ? QString::number(ds.fieldByName(Tab::BIMESTRE::ID).asInteger()) : QString());
    edtBimestre->setText(linha ? ds.fieldByName(Tab::BIMESTRE::BIMESTRE).asString() : QString());
}

void TFormConfigBimestre::gravarRegistro() { FEntityConfig->getBIMESTRE(edtBimestre).gravar(); }
