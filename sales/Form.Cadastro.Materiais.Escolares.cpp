/*
 * Drives the register form for school materials: the constructor builds the boxes, the search
 * choices and the print names, then creates the entity and binds it to the base form. Data moves
 * both ways through that entity: preencherCampos copies its row into the boxes, and gravarRegistro
 * hands the boxes back to it and saves. The button handlers run the base form's step and add a log
 * line built by codigoENome from what the boxes show at that moment.
 */
#include "Form.Cadastro.Materiais.Escolares.h"
#include "Classe.Entity.Cadastro.Materiais.Escolares.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "GridModel.h"
#include "Registrar.Evento.h"
#include "Leitura.Linha.h"
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TFormCadastroMateriaisEscolares::TFormCadastroMateriaisEscolares(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroMateriaisEscolares"));
    setWindowTitle(QStringLiteral("Materiais escolares"));
    const Colunas::Vista &tabela = TClasseEntityCadastroMateriais::vista();
    edtCodigo = adicionarCodigo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    edtProduto = adicionarCampo(
        QStringLiteral("Produto"), QStringLiteral("edtProduto"), tabela[QStringLiteral("PRODUTO")], true);
    edtQuantidade = adicionarCampo(QStringLiteral("Quantidade"), QStringLiteral("edtQuantidade"));
    // Up to nine digits and nothing else: the largest entry, 999999999, still fits a 32-bit int,
    // while ten digits could pass 2147483647. An empty box is accepted too.
    edtQuantidade->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edtQuantidade));
    edtValorDeCusto = adicionarMoeda(QStringLiteral("Valor de custo"), QStringLiteral("edtValorDeCusto"));
    edtValorDeVenda = adicionarMoeda(QStringLiteral("Valor de venda"), QStringLiteral("edtValorDeVenda"));
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")], true);

    definirPrimeiroCampo(edtProduto);
    listarTudoSemPesquisa();
    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Produto"), QStringLiteral("PRODUTO")}});
    // Item 1 is the second pair of the list above, so the search starts on the product name;
    // changing the order of the pairs changes this default.
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("materiais_escolares"), QStringLiteral("frxDB_MateriaisEscolares"));

    FEntityMateriais = TClasseEntityCadastroMateriais::New();
    vincularEntidade(FEntityMateriais.get());
}

TFormCadastroMateriaisEscolares::~TFormCadastroMateriaisEscolares() = default;

void TFormCadastroMateriaisEscolares::preencherCampos()
{
    DataSet &ds = FEntityMateriais->dados();
    // Without a row to show, the two readers below give an empty text and a default Money instead
    // of touching the dataset's fields, so one pass both fills and empties the form.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto texto = [&ds, linha](const QString &coluna) { return linha ? ds.fieldByName(coluna).asString() : QString(); };
    auto dinheiro = [&ds, linha](const QString &coluna) { return linha ? ds.fieldByName(coluna).asMoney() : Money(); };
    edtCodigo->setText(texto(Tab::MATERIAIS_ESCOLARES::ID));
    edtProduto->setText(texto(Tab::MATERIAIS_ESCOLARES::PRODUTO));
    edtQuantidade->setText(texto(Tab::MATERIAIS_ESCOLARES::QUANTIDADE));
    edtValorDeCusto->setValor(dinheiro(Tab::MATERIAIS_ESCOLARES::VALOR_CUSTO));
    edtValorDeVenda->setValor(dinheiro(Tab::MATERIAIS_ESCOLARES::VALOR_VENDA));
    edtObservacao->setText(texto(Tab::MATERIAIS_ESCOLARES::OBS));
}

QString TFormCadastroMateriaisEscolares::codigoENome() const
{
    return edtCodigo->text() + QLatin1Char(' ') + edtProduto->text();
}

void TFormCadastroMateriaisEscolares::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtProduto->setFocus();
    registrarEvento(QStringLiteral("Preparando para inseir um novo material"));
}

void TFormCadastroMateriaisEscolares::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtProduto->setFocus();
    registrarEvento(QStringLiteral("Preparando para editar os dados do Material: ") + codigoENome());
}

void TFormCadastroMateriaisEscolares::gravarRegistro()
{
    FEntityMateriais->getPRODUTO(edtProduto)
        .getQUANTIDADE(edtQuantidade)
        .getVALOR_CUSTO(edtValorDeCusto)
        .getVALOR_VENDA(edtValorDeVenda)
        .getOBS(edtObservacao)
        .gravar();
    // The saved row shows now, with its code: the line names it.
    registrarEvento(QStringLiteral("Salvou / editou os dados do Material: ") + codigoENome());
}

void TFormCadastroMateriaisEscolares::sbExcluirClick()
{
    // Taken before the deletion, since the boxes may show another row by the time the log line is
    // written. The callback holds a reference to this local, so it has to run before the method
    // returns.
    const QString material = codigoENome();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu o material: ") + material); });
}
