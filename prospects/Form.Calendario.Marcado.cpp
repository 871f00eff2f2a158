/*
 * Shows a month calendar next to a grid fed from an in-memory copy of an entity's rows. A derived
 * window passes its texts and fields to the constructor, connects its commands with
 * ligarComandos(), builds the list with criarLista() and then fills it with carregarLista(), which
 * also collects the days to mark. The commands find their target through idDaLista() and
 * dataDoCalendario(), and mostrarSobre() opens dialogs with a guaranteed clean-up.
 */
#include "Form.Calendario.Marcado.h"
#include "Calendario.Agenda.h"
#include "Classe.Criar.Janela.h"
#include "Clock.h"
#include "DataSet.h"
#include "Factory.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

TFormCalendarioMarcado::TFormCalendarioMarcado(const Textos &textos, QList<CampoLista> campos, QWidget *parent)
    : TFormModeloBase(parent), FCampos(std::move(campos))
{
    auto *layout = new QHBoxLayout(corpo());
    MonthCalendar1 = new TCalendarioAgenda(corpo());
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setSelectedDate(Clock::today());
    MonthCalendar1->setMinimumSize(420, 320);
    MonthCalendar1->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid1 = criarGrade(corpo(), QStringLiteral("DBGrid1"));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(MonthCalendar1, 2);
    layout->addWidget(DBGrid1, 3);

    // The order is fixed: these names, the texts and the member assignments below all go by
    // position. A text list that is too short gives a blank caption, since value() returns an
    // empty string past the end.
    const QStringList nomes{QStringLiteral("sbNovo"), QStringLiteral("sbEditar"), QStringLiteral("sbExcluir"),
        QStringLiteral("sbConsultar")};
    QList<QPushButton *> botoes;
    for (int i = 0; i < nomes.size(); ++i) {
        auto *b = new QPushButton(textos.botoes.value(i), Panel2);
        b->setObjectName(nomes[i]);
        layoutBotoes()->addWidget(b);
        botoes << b;
    }
    layoutBotoes()->addStretch();
    sbNovo = botoes[0];
    sbEditar = botoes[1];
    sbExcluir = botoes[2];
    sbConsultar = botoes[3];

    PopupCalendario = new QMenu(this);
    PopupCalendario->setObjectName(QStringLiteral("PopupCalendario"));
    acNovoCalendario = PopupCalendario->addAction(textos.calendario.value(0));
    acEditarCalendario = PopupCalendario->addAction(textos.calendario.value(1));
    acExcluirCalendario = PopupCalendario->addAction(textos.calendario.value(2));
    acConsultarCalendario = PopupCalendario->addAction(textos.calendario.value(3));
    PopupLista = new QMenu(this);
    PopupLista->setObjectName(QStringLiteral("PopupLista"));
    acEditarLista = PopupLista->addAction(textos.lista.value(0));
    acExcluirLista = PopupLista->addAction(textos.lista.value(1));
    acConsultarLista = PopupLista->addAction(textos.lista.value(2));

    FModeloEntidade = new GridModel(nullptr, this);
    // A placeholder without fields, so that lista() and idDaLista() have an object to use before
    // criarLista() runs.
    FClientDataSet = new MemDataSet(this);
    FDataSource = new GridModel(nullptr, this);
    DBGrid1->setModel(FDataSource);
    // Must follow setModel(), which gives the view a new selection model.
    GridModel::bindSelection(DBGrid1, FDataSource);

    conectar(MonthCalendar1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupCalendario->popup(MonthCalendar1->mapToGlobal(p)); });
    // The menu acts on the row under the mouse: it becomes the current one.
    conectar(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // A click below the last row gives an invalid index: the current row stays and the menu
        // still opens. The point is in viewport coordinates, hence the viewport's mapping.
        const QModelIndex linha = DBGrid1->indexAt(p);
        if (linha.isValid())
            DBGrid1->setCurrentIndex(linha);
        PopupLista->popup(DBGrid1->viewport()->mapToGlobal(p));
    });
}

TFormCalendarioMarcado::~TFormCalendarioMarcado()
{
    // The models are children of the window and are deleted later, one by one with the datasets;
    // detached here, neither is left pointing at a dataset already gone.
    FDataSource->setDataSet(nullptr);
    FModeloEntidade->setDataSet(nullptr);
}

void TFormCalendarioMarcado::ligarComandos(const Comandos &comandos)
{
    // Each row ties a button and its calendar menu entry to the same command, so the two cannot
    // drift apart.
    const QList<std::tuple<QPushButton *, QAction *, std::function<void()>>> ligacoes{
        {sbNovo, acNovoCalendario, comandos.novo}, {sbEditar, acEditarCalendario, comandos.editar},
        {sbExcluir, acExcluirCalendario, comandos.excluir}, {sbConsultar, acConsultarCalendario, comandos.consultar}};
    for (const auto &[b, a, comando] : ligacoes) {
        conectar(b, &QPushButton::clicked, this, comando);
        conectar(a, &QAction::triggered, this, comando);
    }
    conectar(acEditarLista, &QAction::triggered, this, comandos.editarDaLista);
    conectar(acExcluirLista, &QAction::triggered, this, comandos.excluirDaLista);
    conectar(acConsultarLista, &QAction::triggered, this, comandos.consultarDaLista);
}

void TFormCalendarioMarcado::criarLista()
{
    // Defined afresh each time the window shows.
    FDataSource->setDataSet(nullptr);
    delete FClientDataSet;
    FClientDataSet = new MemDataSet(this);
    for (const CampoLista &c : FCampos)
        FClientDataSet->addField(c.nome, c.tipo, c.tamanho);
    // The fields must be added before the dataset is created, and are looked up for their display
    // settings afterwards.
    FClientDataSet->createDataSet();
    for (const CampoLista &c : FCampos) {
        Field &f = FClientDataSet->fieldByName(c.nome);
        if (!c.visivel)
            f.setVisible(false);
        if (!c.rotulo.isEmpty())
            f.setDisplayLabel(c.rotulo);
        if (c.largura > 0)
            f.setDisplayWidth(c.largura);
    }
    FDataSource->setDataSet(FClientDataSet);
}

// Needs the fields made by criarLista(). Rows dated the 5th, the 5th and without a date give three
// list rows but one marked day, as the days are kept in a set.
void TFormCalendarioMarcado::carregarLista(
    SqlDataSet &dados, const std::function<QDate(const SqlDataSet &, MemDataSet &)> &linha)
{
    FClientDataSet->emptyDataSet();
    FMarcados.clear();
    for (dados.first(); !dados.eof(); dados.next()) {
        FClientDataSet->append();
        // Runs between append() and post(), so the callback writes straight into the new row.
        const QDate dia = linha(dados, *FClientDataSet);
        FClientDataSet->post();
        if (dia.isValid())
            FMarcados.insert(dia);
    }
    // The loop leaves the entity past its last row; both sets go back to their first row.
    dados.first();
    FClientDataSet->first();
    MonthCalendar1->setPendentes(FMarcados);
}

int TFormCalendarioMarcado::idDaLista() const
{
    // The list's fields must include one named ID; 0 stands for no row.
    if (!FClientDataSet->active() || FClientDataSet->isEmpty())
        return 0;
    return FClientDataSet->fieldByName(QStringLiteral("ID")).asInteger();
}

QString TFormCalendarioMarcado::dataDoCalendario() const
{
    return MonthCalendar1->selectedDate().toString(QStringLiteral("dd/MM/yyyy"));
}

void TFormCalendarioMarcado::mostrarSobre(QDialog *dialogo, const std::function<void()> &encerrar)
{
    struct Encerrar
    {
        // The destructor runs the clean-up on a normal return and on an exception alike. The
        // function must not throw itself, as that would end the program.
        const std::function<void()> &f;
        ~Encerrar() { f(); }
    } guarda{encerrar};
    TFactory::New()->criarForm()->showForm(dialogo);
}
