/*
 * Composes a package from catalogue modules and proposes its prices and durations from theirs.
 * Three tables in memory carry the work: the modules the package has, those added and those
 * removed since the composition began. Adding and removing touch only these tables and the edits;
 * gravarRegistro later writes the two pending lists through FEntityModulo. While a stored package
 * is edited, the totals read by carregarTotais stand for the modules it already had, since their
 * rows come without prices. A search or a click on the packages' grid therefore loads modules and
 * totals together.
 */
#include "Form.Cadastro.Pacotes.h"
#include "Colunas.h"
#include "Colunas.Banco.h"
#include "Leitura.Linha.h"
#include "Recusa.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Entity.Cadastro.Modulos.h"
#include "Classe.Entity.Cadastro.Pacotes.Modulos.h"
#include "Classe.Entity.Cadastro.Pacotes.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "GridModel.h"
#include "Interface.Atualizar.Dados.Aluno.h"
#include "Registrar.Evento.h"
#include "Relatorio.h"
#include "Servicos.h"
#include "Sinais.h"
#include "Numero.Inteiro.h"
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Kept in the order of the items given to definirPesquisa: item 0 searches ID, item 1 NOME_PACOTE.
// The code that indexes this array checks for 0 and 1 first, so a new item needs an entry here and
// a wider check.
const char *const ColunasPesquisa[] = {"ID", "NOME_PACOTE"};

// Whole numbers as the old rounding gave them: halves to the even neighbour.
int inteiroPar(double valor) { return int(std::nearbyint(valor)); }

// The name column differs between the tables ("modulo" or "modulos"), so code that reads a row
// must use the name its table was made with. The price columns are only asked for where totals are
// summed. The table belongs to the object passed as parent.
MemDataSet *tabela(QObject *pai, const char *nome, const char *colunaNome, bool precos)
{
    auto *t = new MemDataSet(pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->addField(QStringLiteral("id_modulo"), FieldType::Integer);
    t->addField(QString::fromLatin1(colunaNome), FieldType::String, 100);
    if (precos) {
        t->addField(QStringLiteral("duracao_meses"), FieldType::Float);
        t->addField(QStringLiteral("duracao_horas"), FieldType::Float);
        t->addField(QStringLiteral("valor_a_vista"), FieldType::Money);
        t->addField(QStringLiteral("valor_com_desconto"), FieldType::Money);
        t->addField(QStringLiteral("valor_parcelado"), FieldType::Money);
        t->addField(QStringLiteral("valor_por_parcela"), FieldType::Money);
    }
    t->createDataSet();
    return t;
}

// Deletes every row of the table whose id_modulo is the id.
bool tirar(MemDataSet &t, int idModulo)
{
    bool tirou = false;
    t.first();
    while (!t.eof()) {
        if (t.fieldByName(QStringLiteral("id_modulo")).asInteger() == idModulo) {
            // The delete leaves the cursor on the following row, so next() is called only when
            // nothing was deleted; calling it in both cases would skip a row. With ids 4, 4, 7 and
            // id 4 both first rows go and 7 stays.
            t.deleteRecord();
            tirou = true;
        } else {
            t.next();
        }
    }
    return tirou;
}
} // namespace

TFormCadastroPacotes::TFormCadastroPacotes(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroPacotes"));
    setWindowTitle(QStringLiteral("Cursos ou pacotes"));
    resize(900, 640);
    const Colunas::Tabela &colunas = TClasseEntityCadastroPacotes::colunas();
    auto moeda = [this](const QString &rotulo, const char *nome) {
        auto *e = new TEditMoeda;
        e->setObjectName(QString::fromLatin1(nome));
        e->setValor(Money());
        adicionarControle(rotulo, e);
        return e;
    };

    // The first table is what the grid shows. The other two hold what the next save has to insert
    // and delete, and a module's presence in the second also tells sbRemoverClick that it is not
    // stored yet.
    cds_tem_modulos = tabela(this, "cds_tem_modulos", "modulo", true);
    cds_tem_modulos_Insert = tabela(this, "cds_tem_modulos_Insert", "modulo", false);
    cds_tem_modulos_remove = tabela(this, "cds_tem_modulos_remove", "modulos", false);
    cds_tem_modulos->fieldByName(QStringLiteral("id_modulo")).setDisplayLabel(QStringLiteral("Cód. Módulo"));
    cds_tem_modulos->fieldByName(QStringLiteral("modulo")).setDisplayLabel(QStringLiteral("Módulo"));
    // These columns are kept out of the grid but stay in the table, because proporTotais adds them
    // up.
    for (const char *oculta : {"duracao_meses", "duracao_horas", "valor_a_vista", "valor_com_desconto",
             "valor_parcelado", "valor_por_parcela"})
        cds_tem_modulos->fieldByName(QLatin1String(oculta)).setVisible(false);

    auto *grupoModulos = new QGroupBox(QStringLiteral("Módulos / Cursos"));
    auto *lm = new QVBoxLayout(grupoModulos);
    DBGrid3 = criarGrade(grupoModulos, QStringLiteral("DBGrid3"));
    DBGrid3->setMinimumHeight(110);
    ds_tem_modulos = new GridModel(cds_tem_modulos, this);
    ds_tem_modulos->setObjectName(QStringLiteral("ds_tem_modulos"));
    DBGrid3->setModel(ds_tem_modulos);
    GridModel::bindSelection(DBGrid3, ds_tem_modulos);
    lm->addWidget(DBGrid3);
    adicionarControle(QString(), grupoModulos);

    edtCodigo = adicionarCodigo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    edtNomePacote = adicionarCampo(QStringLiteral("Nome do pacote"), QStringLiteral("edtNomePacote"),
        colunas[QStringLiteral("NOME_PACOTE")], true);
    edtValorAVista = moeda(QStringLiteral("Valor a vista"), "edtValorAVista");
    edtValorParcelado = moeda(QStringLiteral("Valor parcelado (Total)"), "edtValorParcelado");
    edtValorComDesconto = moeda(QStringLiteral("Valor com desconto"), "edtValorComDesconto");
    edtDuracaoMeses = adicionarCampo(QStringLiteral("Duração em meses"), QStringLiteral("edtDuracaoMeses"));
    edtDuracaoHoras = adicionarCampo(QStringLiteral("Duração em horas"), QStringLiteral("edtDuracaoHoras"));
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), colunas[QStringLiteral("OBS")], true);

    auto *grupoDisponiveis = new QGroupBox(QStringLiteral("Módulos / Cursos disponíveis"));
    auto *ld = new QVBoxLayout(grupoDisponiveis);
    auto *botoes = new QHBoxLayout;
    sbAdicionar = Controles::botao(grupoDisponiveis, QStringLiteral("sbAdicionar"), QStringLiteral("Adicionar"));
    sbRemover = Controles::botao(grupoDisponiveis, QStringLiteral("sbRemover"), QStringLiteral("Remover"));
    SearchBoxModulo = new QLineEdit(grupoDisponiveis);
    SearchBoxModulo->setObjectName(QStringLiteral("SearchBoxModulo"));
    SearchBoxModulo->setToolTip(QStringLiteral("Digite o modulo / curso que deseja buscar"));
    SearchBoxModulo->setClearButtonEnabled(true);
    CaixaPesquisa::limitar(SearchBoxModulo, TClasseEntityCadastroModuloas::colunas()[QStringLiteral("MODULO")]);
    botoes->addWidget(sbAdicionar);
    botoes->addWidget(sbRemover);
    botoes->addWidget(SearchBoxModulo, 1);
    ld->addLayout(botoes);
    DBGrid1 = criarGrade(grupoDisponiveis, QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(110);
    ds_ViewModulos = new GridModel(nullptr, this);
    ds_ViewModulos->setObjectName(QStringLiteral("ds_ViewModulos"));
    DBGrid1->setModel(ds_ViewModulos);
    GridModel::bindSelection(DBGrid1, ds_ViewModulos);
    ld->addWidget(DBGrid1);
    adicionarControle(QString(), grupoDisponiveis);

    edtValorPorParcela = moeda(QStringLiteral("Valor por parcela"), "edtValorPorParcela");
    // This model gets no view here; it is the target handed to FEntityModulo->listarGrid.
    ds_Modulo = new GridModel(nullptr, this);
    ds_Modulo->setObjectName(QStringLiteral("ds_Modulo"));

    sbListaPrecos = Controles::botao(Panel2, QStringLiteral("sbListaPrecos"), QStringLiteral("Lista de preços"));
    sbListaPrecos->setToolTip(QStringLiteral("Imprimir os dados selecionados"));
    // The button takes no focus when clicked, so printing the price list does not make the months'
    // edit lose it and start sairDuracaoMeses.
    sbListaPrecos->setFocusPolicy(Qt::NoFocus);
    layoutBotoes()->addWidget(sbListaPrecos);

    PopupMenu1 = new QMenu(DBGrid2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ExportarPacotes = PopupMenu1->addAction(QStringLiteral("Exportar lista de pacotes"));
    ExportarModulos = PopupMenu1->addAction(QStringLiteral("Exportar a lista de modulos / cursos do pacote"));
    ImprimirPacote = PopupMenu1->addAction(QStringLiteral("Imprimir os dados do pacote"));
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    conectar(DBGrid2, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->popup(DBGrid2->viewport()->mapToGlobal(p)); });
    conectar(ExportarPacotes, &QAction::triggered, this, [this] { FEntityPacote->exportar(); });
    conectar(ExportarModulos, &QAction::triggered, this, [this] { exportarModulos(); });
    conectar(ImprimirPacote, &QAction::triggered, this, [this] { imprimir(); });
    conectar(sbAdicionar, &QPushButton::clicked, this, [this] { sbAdicionarClick(); });
    conectar(sbRemover, &QPushButton::clicked, this, [this] { sbRemoverClick(); });
    conectar(SearchBoxModulo, &QLineEdit::returnPressed, this, [this] { pesquisarModulos(); });
    conectar(sbListaPrecos, &QPushButton::clicked, this, [this] { listaPrecos(); });
    edtDuracaoMeses->installEventFilter(this);

    definirPrimeiroCampo(edtNomePacote);
    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Pacote"), QStringLiteral("NOME_PACOTE")}});
    // Each search column has its own limit, so the search box is adjusted whenever the column
    // changes. The connection comes before setCurrentIndex so that the choice of item 1 already
    // passes through it.
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item >= 0 && item < 2)
            CaixaPesquisa::limitar(
                SearchBox2, TClasseEntityCadastroPacotes::colunas()[QString::fromLatin1(ColunasPesquisa[item])]);
    });
    cbPesquisar->setCurrentIndex(1);

    FEntityPacote = TClasseEntityCadastroPacotes::New();
    FEntityModulo = TClasseEntityPacoteModulo::New();
    vincularEntidade(FEntityPacote.get());
}

TFormCadastroPacotes::~TFormCadastroPacotes() = default;

// Lists the packages with the same "%" that pesquisar uses for an empty search box, then the
// package modules, then the catalogue modules that can be added.
void TFormCadastroPacotes::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntityPacote->getCampo(QStringLiteral("id")).getValor(QStringLiteral("%")).sqlPesquisa().listarGrid(DataSource1);
    FEntityModulo->listarGrid(ds_Modulo);
    FEntityModulo->listarModulosDataSet(ds_ViewModulos);
}

// True while a package is being inserted or edited. Adding, removing and the check on leaving the
// months do nothing outside these two states.
bool TFormCadastroPacotes::compondo() const
{
    const DataSet::State estado = FEntityPacote->dados().state();
    return estado == DataSet::State::Insert || estado == DataSet::State::Edit;
}

void TFormCadastroPacotes::preencherCampos()
{
    DataSet &ds = FEntityPacote->dados();
    // Decided once for all columns: without a usable row campo gives null, which the helpers below
    // turn into an empty text or a zero amount.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto campo = [&ds, linha](const char *coluna) -> Field * {
        return linha ? &ds.fieldByName(QLatin1String(coluna)) : nullptr;
    };
    auto texto = [&campo](const char *coluna) { return campo(coluna) ? campo(coluna)->asString() : QString(); };
    auto dinheiro = [&campo](const char *coluna) { return campo(coluna) ? campo(coluna)->asMoney() : Money(); };
    edtCodigo->setText(campo("ID") ? QString::number(campo("ID")->asInteger()) : QString());
    edtNomePacote->setText(texto("NOME_PACOTE"));
    edtValorAVista->setValor(dinheiro("VALOR_AVISTA"));
    edtValorParcelado->setValor(dinheiro("VALOR_PARCELADO"));
    edtValorComDesconto->setValor(dinheiro("VALOR_COM_DESCONTO"));
    edtValorPorParcela->setValor(dinheiro("VALOR_POR_PARCELA"));
    // Months are shown as a whole number, while the hours go through textoNumero as a floating
    // value.
    edtDuracaoMeses->setText(campo("DURACAO_MESES") ? QString::number(campo("DURACAO_MESES")->asInteger()) : QString());
    edtDuracaoHoras->setText(campo("DURACAO_HORAS")
            ? TClasseEntityCadastroModuloas::textoNumero(campo("DURACAO_HORAS")->asFloat())
            : QString());
    edtObservacao->setText(texto("OBS"));
}

QString TFormCadastroPacotes::codigoENome() const
{
    return edtCodigo->text() + QLatin1Char(' ') + edtNomePacote->text();
}

void TFormCadastroPacotes::proporParcela(double meses)
{
    // Zero months cannot divide the total, so the instalment becomes 0. Otherwise 1200 over 12
    // months gives 100.
    if (meses == 0) {
        edtValorPorParcela->setText(QStringLiteral("0"));
        return;
    }
    // Money's quotient keeps four places, halves to even.
    edtValorPorParcela->setValor(edtValorParcelado->valor() / Money::fromDouble(meses));
}

// Overwrites the edits with the sum of the rows and, while editing, the stored totals on top. For
// a stored package of 500 and 6 months, adding a module of 200 and 3 months gives 700 and 9
// months; figures typed by hand before that are lost.
void TFormCadastroPacotes::proporTotais(bool editando)
{
    Money aVista, desconto, parcelado;
    double meses = 0, horas = 0;
    DataSet &t = *cds_tem_modulos;
    // Rows loaded from the package carry no prices: they count as 0.
    for (t.first(); !t.eof(); t.next()) {
        aVista += t.fieldByName(QStringLiteral("valor_a_vista")).asMoney();
        desconto += t.fieldByName(QStringLiteral("valor_com_desconto")).asMoney();
        parcelado += t.fieldByName(QStringLiteral("valor_parcelado")).asMoney();
        meses += t.fieldByName(QStringLiteral("duracao_meses")).asFloat();
        horas += t.fieldByName(QStringLiteral("duracao_horas")).asFloat();
    }
    // The loop ends past the last row. This puts the cursor back on a real one, so that the grid
    // and sbRemoverClick have a current module.
    t.last();
    // The stored totals stand for the modules the package had before. A new package has none, so
    // there the rows alone make the sum.
    if (editando) {
        aVista += FTotalAVista;
        desconto += FTotalValorComDesconto;
        parcelado += FValorParcelado;
        meses += FDuracaoMeses;
        horas += FDuracaoHoras;
    }
    edtValorAVista->setValor(aVista);
    edtValorComDesconto->setValor(desconto);
    edtValorParcelado->setValor(parcelado);
    edtDuracaoMeses->setText(TClasseEntityCadastroModuloas::textoNumero(meses));
    proporParcela(meses);
    edtDuracaoHoras->setText(TClasseEntityCadastroModuloas::textoNumero(horas));
}

void TFormCadastroPacotes::sbAdicionarClick()
{
    if (!compondo())
        return;
    SqlDataSet &disponiveis = FEntityModulo->modulos();
    // Nothing to add when the search found no module.
    if (!disponiveis.active() || disponiveis.isEmpty()) {
        // The focus moves before the refusal, because nothing after Recusa::erro is meant to run:
        // the lines further down need a current module.
        SearchBoxModulo->setFocus();
        Recusa::erro(QStringLiteral("Você precisa informar o modulo para o pacote"));
    }
    const int id = disponiveis.fieldByName(Tab::MODULOS::ID).asInteger();
    const QString nome = disponiveis.fieldByName(Tab::MODULOS::MODULO).asString();
    // The id decides, not the name, so a package holds each module once.
    if (cds_tem_modulos->locate(QStringLiteral("id_modulo"), id)) {
        Recusa::erro(QStringLiteral("ERRO! Este módulo / curso já está incluído no pacote"));
    }
    MemDataSet &t = *cds_tem_modulos;
    t.append();
    // Pairs the catalogue's column names with those of the table in memory. These copied figures
    // are what proporTotais adds up below.
    auto copiar = [&](const char *destino, const char *origem) {
        t.fieldByName(QLatin1String(destino)).setValue(disponiveis.fieldByName(QLatin1String(origem)).value());
    };
    t.fieldByName(QStringLiteral("id_modulo")).setAsInteger(id);
    t.fieldByName(QStringLiteral("modulo")).setAsString(nome);
    copiar("valor_a_vista", "VALOR_MODULO_AVISTA");
    copiar("valor_com_desconto", "VALOR_MODULO_DESCONTO");
    copiar("valor_parcelado", "VALOR_PARCELADO");
    copiar("valor_por_parcela", "VALOR_POR_PARCELA");
    copiar("duracao_meses", "DURACAO_MEDIA_MESES");
    copiar("duracao_horas", "DURACAO_MEDIA_HORAS");
    t.post();
    // Recorded a second time as pending. Id and name are enough here, since gravarRegistro writes
    // no prices into the module rows.
    cds_tem_modulos_Insert->append();
    cds_tem_modulos_Insert->fieldByName(QStringLiteral("id_modulo")).setAsInteger(id);
    cds_tem_modulos_Insert->fieldByName(QStringLiteral("modulo")).setAsString(nome);
    cds_tem_modulos_Insert->post();
    // Called after the post, so that the new row is part of the sum.
    proporTotais(FEntityPacote->dados().state() == DataSet::State::Edit);
}

// Works in two ways. While a stored package is edited, the module's catalogue figures are
// subtracted from the edits; for a new package the totals are summed again from the rows that
// remain.
void TFormCadastroPacotes::sbRemoverClick()
{
    if (!compondo())
        return;
    MemDataSet &t = *cds_tem_modulos;
    if (t.isEmpty())
        return;
    // Id and name are read now because the pending lists need them, and the row itself is deleted
    // at the end.
    const int id = t.fieldByName(QStringLiteral("id_modulo")).asInteger();
    const QString nome = t.fieldByName(QStringLiteral("modulo")).asString();
    const bool editando = FEntityPacote->dados().state() == DataSet::State::Edit;
    if (editando) {
        // The module's catalogue prices come off the stored totals and the
        // edits (a module no longer in the catalogue takes nothing off).
        SqlDataSet catalogo;
        // Read from the catalogue by id, since a row loaded from the package has no prices of its
        // own to subtract.
        catalogo.setSQL(QStringLiteral("select * from MODULOS where ID = :I"));
        catalogo.setParam(QStringLiteral("I"), id);
        catalogo.open();
        Money aVista, desconto, parcelado;
        int meses = 0, horas = 0;
        if (!catalogo.isEmpty()) {
            aVista = catalogo.fieldByName(Tab::MODULOS::VALOR_MODULO_AVISTA).asMoney();
            desconto = catalogo.fieldByName(Tab::MODULOS::VALOR_MODULO_DESCONTO).asMoney();
            parcelado = catalogo.fieldByName(Tab::MODULOS::VALOR_PARCELADO).asMoney();
            // Halves go to the even neighbour: 2.5 months count as 2 and 3.5 as 4.
            meses = inteiroPar(catalogo.fieldByName(Tab::MODULOS::DURACAO_MEDIA_MESES).asFloat());
            horas = inteiroPar(catalogo.fieldByName(Tab::MODULOS::DURACAO_MEDIA_HORAS).asFloat());
        }
        catalogo.close();
        // The cash price alone chooses the branch: once it is zero or less there is nothing to
        // subtract from, and all five edits are set to 0.
        if (edtValorAVista->valor() <= Money()) {
            for (QLineEdit *e :
                {static_cast<QLineEdit *>(edtValorAVista), static_cast<QLineEdit *>(edtValorComDesconto),
                    static_cast<QLineEdit *>(edtValorParcelado), edtDuracaoMeses, edtDuracaoHoras})
                e->setText(QStringLiteral("0"));
        } else {
            // Whole numbers in the durations, or the conversion error before anything changes.
            const int mesesAgora = Inteiro::exigir(edtDuracaoMeses->text());
            const int horasAgora = Inteiro::exigir(edtDuracaoHoras->text());
            // With 700 and 9 months in the edits, removing a module of 200 and 3 months leaves 500
            // and 6.
            edtValorAVista->setValor(edtValorAVista->valor() - aVista);
            edtValorComDesconto->setValor(edtValorComDesconto->valor() - desconto);
            edtValorParcelado->setValor(edtValorParcelado->valor() - parcelado);
            edtDuracaoMeses->setText(QString::number(mesesAgora - meses));
            edtDuracaoHoras->setText(QString::number(horasAgora - horas));
        }
        if (FTotalAVista > Money())
            FTotalAVista -= aVista;
        if (FTotalValorComDesconto > Money())
            FTotalValorComDesconto -= desconto;
        if (FValorParcelado > Money())
            FValorParcelado -= parcelado;
        if (FDuracaoMeses > 0)
            FDuracaoMeses -= meses;
        if (FDuracaoHoras > 0)
            FDuracaoHoras -= horas;
    }
    // A module added since the composition began only leaves the additions;
    // one that was there is to be deleted at the save.
    if (!tirar(*cds_tem_modulos_Insert, id)) {
        cds_tem_modulos_remove->append();
        cds_tem_modulos_remove->fieldByName(QStringLiteral("id_modulo")).setAsInteger(id);
        cds_tem_modulos_remove->fieldByName(QStringLiteral("modulos")).setAsString(nome);
        cds_tem_modulos_remove->post();
    }
    // The row is looked up again by id, so the delete does not depend on where the cursor stands
    // after the steps above.
    t.locate(QStringLiteral("id_modulo"), id);
    t.deleteRecord();
    if (!editando)
        proporTotais(false);
}

// Expects a whole number and raises the conversion error otherwise. Zero and negative months are
// both passed on as 0, which makes the instalment 0 instead of dividing by them.
void TFormCadastroPacotes::sairDuracaoMeses()
{
    const int meses = Inteiro::exigir(edtDuracaoMeses->text());
    proporParcela(meses <= 0 ? 0 : meses);
}

// The editing state is noted before gravar, because saving the package ends it and the later steps
// still depend on it.
void TFormCadastroPacotes::gravarRegistro()
{
    // Runs inside the save's one operation: the package, its module rows
    // and the enrolments' copy of its name are kept together or not at all.
    const bool editando = FEntityPacote->dados().state() == DataSet::State::Edit;
    FEntityPacote->getNOME_PACOTE(edtNomePacote)
        .getVALOR_AVISTA(edtValorAVista)
        .getVALOR_PARCELADO(edtValorParcelado)
        .getVALOR_COM_DESCONTO(edtValorComDesconto)
        .getDURACAO_MESES(edtDuracaoMeses)
        .getDURACAO_HORAS(edtDuracaoHoras)
        .getVALOR_POR_PARCELA(edtValorPorParcela)
        .getOBS(edtObservacao)
        .gravar();
    // Asked for only after gravar, since a new package has no id for its module rows until it has
    // been saved.
    const int idPacote = FEntityPacote->retonarIDPacote();
    // Deletions come before insertions. A module removed and added again in the same edit stands
    // in both lists; in the other order the row just inserted could be the one deleted.
    if (editando) {
        DataSet &r = *cds_tem_modulos_remove;
        for (r.first(); !r.eof(); r.next()) {
            // Selects the row that joins this package and this module; the check and the removal
            // below both work on that selection.
            FEntityModulo->selecionarModuloPacote(idPacote, r.fieldByName(QStringLiteral("id_modulo")).asInteger());
            // A row already gone leaves nothing to delete.
            if (!FEntityModulo->dados().isEmpty())
                FEntityModulo->removerModulo();
        }
        FEntityModulo->listarGrid(ds_Modulo);
    }
    DataSet &novos = *cds_tem_modulos_Insert;
    for (novos.first(); !novos.eof(); novos.next()) {
        // Every pending module starts its own insert, and its row carries the names of package and
        // module beside their ids.
        FEntityModulo->inserir()
            .getID_PACOTE(idPacote)
            .getPACOTE(edtNomePacote)
            .getID_MODULO(novos.fieldByName(QStringLiteral("id_modulo")).asInteger())
            .getMODULO(novos.fieldByName(QStringLiteral("modulo")).asString())
            .gravar();
    }
    if (editando) {
        // The name is taken from the saved row and not from the edit, so the enrolments receive
        // what was stored. A new package skips this, having no enrolments yet.
        const DataSet &pacote = FEntityPacote->dados();
        FAtualizar = Servicos::criar<iAtualizarTabelasDadosAlunos>();
        FAtualizar->codigo(pacote.fieldByName(Tab::MODULOS::ID).asInteger())
            .nome(pacote.fieldByName(Tab::PACOTE::NOME_PACOTE).asString())
            .atualizarPacotesAlunos();
    }
    registrarEvento(QStringLiteral("Salvou / Editou os dados do Pacote: ") + codigoENome());
    // What was pending is written once the operation commits; until then
    // (and after a failure) the lists keep it for another "Salvar".
    Database::Transaction::afterCommit([this] {
        cds_tem_modulos_remove->emptyDataSet();
        cds_tem_modulos_Insert->emptyDataSet();
        Msg::plain(QStringLiteral("Operação realizada com sucesso!!!"));
    });
}

void TFormCadastroPacotes::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtNomePacote->setFocus();
    // A new package starts without modules. Rows left from the package shown before would count in
    // the totals, and their modules would be refused as already included.
    cds_tem_modulos->emptyDataSet();
    cds_tem_modulos_Insert->emptyDataSet();
    cds_tem_modulos_remove->emptyDataSet();
    registrarEvento(QStringLiteral("Preparando para inserir um novo pacote"));
}

void TFormCadastroPacotes::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtNomePacote->setFocus();
    // Only the pending lists are emptied, so that changes given up earlier are not written with
    // this edit. The package's own modules stay listed, as they are what is being edited.
    cds_tem_modulos_Insert->emptyDataSet();
    cds_tem_modulos_remove->emptyDataSet();
    registrarEvento(QStringLiteral("Preparando para editar os dados do Pacote: ") + codigoENome());
}

void TFormCadastroPacotes::sbExcluirClick()
{
    // Composed before the delete, while the edits still show the package; the callback logs it
    // afterwards.
    const QString pacote = codigoENome();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu o Pacote: ") + pacote); });
}

// Fills the table in memory with the modules of the package the entity stands on, so the package
// has to be selected first.
void TFormCadastroPacotes::carregarModulos()
{
    FEntityModulo->retornarModulos(*cds_tem_modulos, FEntityPacote->retonarIDPacote());
    FEntityModulo->listarGrid(ds_Modulo);
}

void TFormCadastroPacotes::carregarTotais()
{
    DataSet &ds = FEntityPacote->dados();
    // Without a package the totals go back to zero, so that none of an earlier package's figures
    // enter a later sum.
    if (!ds.active() || ds.isEmpty()) {
        FTotalAVista = FTotalValorComDesconto = FValorParcelado = Money();
        FDuracaoMeses = FDuracaoHoras = 0;
        return;
    }
    FTotalAVista = ds.fieldByName(Tab::PACOTE::VALOR_AVISTA).asMoney();
    FTotalValorComDesconto = ds.fieldByName(Tab::PACOTE::VALOR_COM_DESCONTO).asMoney();
    FValorParcelado = ds.fieldByName(Tab::MODULOS::VALOR_PARCELADO).asMoney();
    FDuracaoMeses = ds.fieldByName(Tab::PACOTE::DURACAO_MESES).asInteger();
    // The hours are kept whole, rounded like those of a removed module: 40.5 becomes 40 and 41.5
    // becomes 42.
    FDuracaoHoras = inteiroPar(ds.fieldByName(Tab::PACOTE::DURACAO_HORAS).asFloat());
}

// An item outside the two known ones gives an empty column name, and an empty search box becomes
// "%". The modules are loaded only if a package was found, but carregarTotais runs either way
// because it also clears the totals.
void TFormCadastroPacotes::pesquisar()
{
    const int item = cbPesquisar->currentIndex();
    const QString campo = item >= 0 && item < 2 ? QString::fromLatin1(ColunasPesquisa[item]) : QString();
    const QString valor = SearchBox2->text().isEmpty() ? QStringLiteral("%") : SearchBox2->text();
    FEntityPacote->getCampo(campo).getValor(valor).sqlPesquisa().listarGrid(DataSource1);
    if (!FEntityPacote->dados().isEmpty())
        carregarModulos();
    carregarTotais();
}

void TFormCadastroPacotes::pesquisarModulos()
{
    const QString texto = SearchBoxModulo->text();
    // A typed name is put in capitals before the search. The set found here is the one
    // sbAdicionarClick takes its module from.
    FEntityModulo->selecionarModuloDataSet(texto.isEmpty() ? QStringLiteral("%") : Colunas::maiusculas(texto));
    FEntityModulo->listarModulosDataSet(ds_ViewModulos);
}

void TFormCadastroPacotes::exportarModulos()
{
    // Runs the module query again, so the exported list belongs to the current package even if its
    // row was never clicked.
    FEntityModulo->retornarModulos(*cds_tem_modulos, FEntityPacote->retonarIDPacote());
    FEntityModulo->exportar();
}

void TFormCadastroPacotes::imprimir()
{
    Relatorio relatorio(QStringLiteral("pacotes"));
    relatorio.vincular(QStringLiteral("frxDB_Pacote"), &FEntityPacote->dados());
    // The names given here are those the report knows its data by: one for the packages, one for
    // the modules.
    relatorio.vincular(QStringLiteral("frxDB_Modulo"), &FEntityModulo->dados());
    relatorio.visualizar(this);
}

// Needs the packages alone, so unlike imprimir it binds no module set.
void TFormCadastroPacotes::listaPrecos()
{
    Relatorio relatorio(QStringLiteral("lista_precos_pacotes"));
    relatorio.vincular(QStringLiteral("frxDB_Pacote"), &FEntityPacote->dados());
    relatorio.visualizar(this);
}

bool TFormCadastroPacotes::eventFilter(QObject *watched, QEvent *event)
{
    // Outside a composition the edit may be empty, and converting that text would raise an error
    // each time the focus left it; hence the test of compondo.
    if (watched == edtDuracaoMeses && event->type() == QEvent::FocusOut && compondo())
        Sinais::executar(this, [this] { sairDuracaoMeses(); });
    // The base class handles the event first and its answer is kept, so the loading below follows
    // its own treatment of the click and cannot change the result.
    const bool resultado = TFormModeloBaseCadastros::eventFilter(watched, event);
    // A click on the packages' grid loads the package's modules and totals.
    if (watched == DBGrid2->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Sinais::executar(this, [this] {
            // A click on an empty or unopened list has no package to load and changes nothing.
            if (FEntityPacote->dados().active() && !FEntityPacote->dados().isEmpty()) {
                carregarModulos();
                carregarTotais();
            }
        });
    }
    return resultado;
}
