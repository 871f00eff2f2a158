/*
 * Edits dated records through a form bound to one shared entity. The constructor builds the boxes,
 * states the search columns and binds the entity; preencherCampos() then turns the dataset's
 * current row into text, and gravarRegistro() hands the boxes back to the entity to be saved. A
 * new record starts with its three dates filled in, and a search runs in the entity, which lists
 * its result in the grid.
 */
#include "Form.Cadastro.Promocao.Divulgacao.h"
#include "Classe.Entity.Cadastro.Promocao.Divulgacao.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Datas.h"
#include "Edit.Data.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
// Indexed by the position chosen in the search combo, so the order must match the list given to
// definirPesquisa(). A fourth column needs an entry in both lists and a higher limit in
// pesquisar().
const char *const ColunasPesquisa[] = {"ID", "PROMOCAO_DIVULGACAO", "RESPONSAVEL"};
} // namespace

TFormCadastroDivulgacaoPromocao::TFormCadastroDivulgacaoPromocao(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroDivulgacaoPromocao"));
    setWindowTitle(QStringLiteral("Cadastro de Promoções ou Divulgações"));
    resize(900, 520);
    const Colunas::Tabela &tabela = TClasseEntityCadatroPromocaoDivulgacao::colunas();
    // Adds a date box under its caption. The boxes are TEditData but are kept in QLineEdit
    // pointers, so filling and saving handle them like the text boxes.
    auto campoData = [this](const QString &rotulo, const char *nome) {
        auto *d = new TEditData;
        d->setObjectName(QString::fromLatin1(nome));
        adicionarControle(rotulo, d);
        return d;
    };

    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"), true);
    caixaCodigo(edtCodigo);
    edtDivulgacao = adicionarCampo(QStringLiteral("Divulgação ou Promoção"), QStringLiteral("edtDivulgacao"),
        tabela[QStringLiteral("PROMOCAO_DIVULGACAO")], true);
    edtResponsavel = adicionarCampo(
        QStringLiteral("Responsável"), QStringLiteral("edtResponsavel"), tabela[QStringLiteral("RESPONSAVEL")], true);
    edtDataCadastro = campoData(QStringLiteral("Data de cadastro"), "edtDataCadastro");
    edtDataInicio = campoData(QStringLiteral("Data de inicio"), "edtDataInicio");
    edtDataTermino = campoData(QStringLiteral("Data de termino"), "edtDataTermino");
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")], true);

    definirPrimeiroCampo(edtDivulgacao);
    definirPesquisa({{QStringLiteral("Código"), QStringLiteral("ID")},
        {QStringLiteral("Divulgação"), QStringLiteral("PROMOCAO_DIVULGACAO")},
        {QStringLiteral("Responsável"), QStringLiteral("RESPONSAVEL")}});
    definirImpressao(QStringLiteral("divulgacao"), QStringLiteral("frxDB_Divulgacao"));

    FEntity = TClasseEntityCadatroPromocaoDivulgacao::New();
    vincularEntidade(FEntity.get());
}

TFormCadastroDivulgacaoPromocao::~TFormCadastroDivulgacaoPromocao() = default;

void TFormCadastroDivulgacaoPromocao::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = ds.active() && !ds.isEmpty();
    // Gives an empty string when there is no row, which blanks the box instead of reading a field
    // that has no record.
    auto texto = [&](const QString &coluna) { return linha ? ds.fieldByName(coluna).asString() : QString(); };
    // A row without a date shows none: a date left from the row before
    // would be saved into this one.
    auto campoData = [&](QLineEdit *e, const QString &coluna) {
        // Without a row the date is a null QDate, which goes through the same test as a row's own
        // missing date.
        const QDate d = linha ? ds.fieldByName(coluna).asDate() : QDate();
        if (ZeroDate::isNoDate(d))
            e->clear();
        else
            e->setText(Datas::paraTexto(d));
    };
    // Unlike the text boxes, the code shows 0 when there is no row.
    edtCodigo->setText(QString::number(linha ? ds.fieldByName(Tab::DIVULGACAO_PROMOCAO::ID).asInteger() : 0));
    edtDivulgacao->setText(texto(Tab::DIVULGACAO_PROMOCAO::PROMOCAO_DIVULGACAO));
    edtResponsavel->setText(texto(Tab::DIVULGACAO_PROMOCAO::RESPONSAVEL));
    edtObservacao->setText(texto(Tab::DIVULGACAO_PROMOCAO::OBS));
    campoData(edtDataCadastro, Tab::DIVULGACAO_PROMOCAO::DATA_CADASTRO);
    campoData(edtDataInicio, Tab::DIVULGACAO_PROMOCAO::DATA_INICIO);
    campoData(edtDataTermino, Tab::DIVULGACAO_PROMOCAO::DATA_TERMINO);
}

void TFormCadastroDivulgacaoPromocao::sbNovoClick()
{
    // The base call comes first because it leads to the fields being cleared; dates written before
    // it would be lost.
    TFormModeloBaseCadastros::sbNovoClick();
    edtDivulgacao->setFocus();
    // The new empty row cleared the fields: the three dates start today.
    const QString hoje = Datas::paraTexto(Clock::today());
    for (QLineEdit *e : {edtDataCadastro, edtDataInicio, edtDataTermino})
        e->setText(hoje);
}

void TFormCadastroDivulgacaoPromocao::gravarRegistro()
{
    // Each call passes one box to the entity, and gravar() comes last, once all six are in. The
    // code box is not passed.
    FEntity->getPROMOCAO_DIVULGACAO(edtDivulgacao)
        .getRESPONSAVEL(edtResponsavel)
        .getDATA_CADASTRO(edtDataCadastro)
        .getDATA_INICIO(edtDataInicio)
        .getDATA_TERMINO(edtDataTermino)
        .getOBS(edtObservacao)
        .gravar();
}

void TFormCadastroDivulgacaoPromocao::pesquisar()
{
    // With no field chosen the query refuses the search with its own message.
    const int item = cbPesquisar->currentIndex();
    // The combo's position picks the column: 1 gives PROMOCAO_DIVULGACAO, while -1, no choice,
    // gives an empty name.
    const QString campo = item >= 0 && item < 3 ? QString::fromLatin1(ColunasPesquisa[item]) : QString();
    // An empty search text leaves the grid as it is.
    if (SearchBox2->text().isEmpty())
        return;
    // Column and value must be set before sqlPesquisa() uses them; only then is the result listed.
    FEntity->getCampo(campo).getValor(SearchBox2->text()).sqlPesquisa();
    FEntity->listarGrid(DataSource1);
}
