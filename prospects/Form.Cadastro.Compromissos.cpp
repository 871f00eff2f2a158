#include "Form.Cadastro.Compromissos.h"
#include "Calendario.Agenda.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Entity.Cadastro.Compromissos.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Factory.h"
#include "Form.Cadastro.Compromissos.Criar.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The list's own fields.
namespace Lista {
    const QString ID = QStringLiteral("ID");
    const QString COMPROMISSO = QStringLiteral("COMPROMISSO");
    const QString DATA = QStringLiteral("DATA");
    const QString HORA = QStringLiteral("HORA");
    const QString REALIZADO = QStringLiteral("REALIZADO");
} // namespace Lista

QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

// The date a row is listed under. A row may carry a day its month lacks
// (a monthly repetition keeps the typed day: 31/04, 30/02): it is listed
// under that month's last day.
QDate dataDaLinha(const QString &dia, const QString &mes, const QString &ano)
{
    const QDate exata(ano.toInt(), mes.toInt(), dia.toInt());
    if (exata.isValid())
        return exata;
    const QDate primeiro(ano.toInt(), mes.toInt(), 1);
    if (!primeiro.isValid() || dia.toInt() < 1)
        return {};
    return QDate(primeiro.year(), primeiro.month(), primeiro.daysInMonth());
}
} // namespace

TFormCadastroCompromissos::TFormCadastroCompromissos(QWidget *parent)
    : TFormModeloBase(parent), FCompromissos(TClasseEntityCompromissos::New())
{
    setObjectName(QStringLiteral("FormCadastroCompromissos"));
    setWindowTitle(QStringLiteral("Compromissos"));
    resize(1100, 560);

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

    sbNovo = botao(Panel2, QStringLiteral("sbNovo"), QStringLiteral("Novo compromisso"));
    sbEditar = botao(Panel2, QStringLiteral("sbEditar"), QStringLiteral("Editar Compromisso"));
    sbExcluir = botao(Panel2, QStringLiteral("sbExcluir"), QStringLiteral("Excluir compromisso"));
    sbConsultar = botao(Panel2, QStringLiteral("sbConsultar"), QStringLiteral("Consultar compromisso"));
    for (QPushButton *b : {sbNovo, sbEditar, sbExcluir, sbConsultar})
        layoutBotoes()->addWidget(b);
    layoutBotoes()->addStretch();

    PopupCalendario = new QMenu(this);
    PopupCalendario->setObjectName(QStringLiteral("PopupCalendario"));
    acNovoCalendario = PopupCalendario->addAction(QStringLiteral("Novo compromisso"));
    acEditarCalendario = PopupCalendario->addAction(QStringLiteral("Editar compromisso"));
    acExcluirCalendario = PopupCalendario->addAction(QStringLiteral("Excluir compromisso"));
    acConsultarCalendario = PopupCalendario->addAction(QStringLiteral("Consultar"));
    PopupLista = new QMenu(this);
    PopupLista->setObjectName(QStringLiteral("PopupLista"));
    acNovoLista = PopupLista->addAction(QStringLiteral("Novo compromisso"));
    acEditarLista = PopupLista->addAction(QStringLiteral("Editar compromisso"));
    acExcluirLista = PopupLista->addAction(QStringLiteral("Excluir compromisso"));
    acConsultarLista = PopupLista->addAction(QStringLiteral("Consultar"));
    acVerAno = PopupLista->addAction(QStringLiteral("Ver compromissos do ano"));
    acVerMes = PopupLista->addAction(QStringLiteral("Ver todos os compromissos do mês"));

    DataSource_Compromissos = new GridModel(nullptr, this);
    FClientDataSet = new MemDataSet(this);
    FDataSource = new GridModel(nullptr, this);
    DBGrid1->setModel(FDataSource);
    GridModel::bindSelection(DBGrid1, FDataSource);

    for (auto [b, a] : {std::pair{sbNovo, acNovoCalendario}, std::pair{sbEditar, acEditarCalendario},
             std::pair{sbExcluir, acExcluirCalendario}, std::pair{sbConsultar, acConsultarCalendario}}) {
        void (TFormCadastroCompromissos::*comando)() = nullptr;
        if (b == sbNovo)
            comando = &TFormCadastroCompromissos::novoCompromisso;
        else if (b == sbEditar)
            comando = &TFormCadastroCompromissos::editarCompromissoSelecionado;
        else if (b == sbExcluir)
            comando = &TFormCadastroCompromissos::excluirCompromissoSelecionado;
        else
            comando = &TFormCadastroCompromissos::consultarCompromissosMes;
        conectar(b, &QPushButton::clicked, this, comando);
        conectar(a, &QAction::triggered, this, comando);
    }
    conectar(acNovoLista, &QAction::triggered, this, &TFormCadastroCompromissos::novoCompromisso);
    conectar(acEditarLista, &QAction::triggered, this, &TFormCadastroCompromissos::editarDaLista);
    conectar(acExcluirLista, &QAction::triggered, this, &TFormCadastroCompromissos::excluirDaLista);
    conectar(acConsultarLista, &QAction::triggered, this, &TFormCadastroCompromissos::consultarDaLista);
    conectar(acVerAno, &QAction::triggered, this, [this] {
        selecionarAno();
        recarregar();
    });
    conectar(acVerMes, &QAction::triggered, this, [this] {
        selecionarMes();
        recarregar();
    });
    conectar(MonthCalendar1, &QCalendarWidget::clicked, this, [this](QDate) {
        selecionarMes();
        recarregar();
    });
    // The month arrows (and the month and year lists) show another page: its
    // appointments are read, so the days marked are the page's, as a click
    // on one of its days would show them.
    conectar(MonthCalendar1, &QCalendarWidget::currentPageChanged, this, [this](int ano, int mes) {
        if (!FClientDataSet->active())
            return; // not shown yet: the show reads the year
        const DiaAgenda d = DiaAgenda::de(QDate(ano, mes, 1));
        FCompromissos->selecionarCompromissoMesAno(d.mes, d.ano).listarGrid(DataSource_Compromissos);
        recarregar();
    });
    conectar(MonthCalendar1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupCalendario->popup(MonthCalendar1->mapToGlobal(p)); });
    conectar(DBGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupLista->popup(DBGrid1->viewport()->mapToGlobal(p)); });
}

TFormCadastroCompromissos::~TFormCadastroCompromissos()
{
    FDataSource->setDataSet(nullptr);
    DataSource_Compromissos->setDataSet(nullptr);
}

void TFormCadastroCompromissos::FormShow()
{
    TFormModeloBase::FormShow();
    // Every appointment of the current year.
    FCompromissos->getCampo(QStringLiteral("ANO"))
        .getValor(Clock::today().toString(QStringLiteral("yyyy")))
        .sqlPesquisaEstatica()
        .listarGrid(DataSource_Compromissos);
    criarCamposListaCompromissos();
    FDataSource->setDataSet(FClientDataSet);
    carregarCompromissosMes();
    Controles::larguras(DBGrid1, FDataSource);
    Controles::chaves(DBGrid1,
        {QStringLiteral("COMPROMISSO"), QStringLiteral("DATA"), QStringLiteral("HORA"), QStringLiteral("REALIZADO")});
}

void TFormCadastroCompromissos::criarCamposListaCompromissos()
{
    // Defined afresh each time the window shows.
    FDataSource->setDataSet(nullptr);
    delete FClientDataSet;
    FClientDataSet = new MemDataSet(this);
    FClientDataSet->addField(Lista::ID, FieldType::Integer);
    FClientDataSet->addField(Lista::COMPROMISSO, FieldType::String, 100);
    FClientDataSet->addField(Lista::DATA, FieldType::Date);
    FClientDataSet->addField(Lista::HORA, FieldType::Time);
    FClientDataSet->addField(Lista::REALIZADO, FieldType::String, 10);
    FClientDataSet->createDataSet();
    FClientDataSet->fieldByName(Lista::ID).setVisible(false);
    FClientDataSet->fieldByName(Lista::COMPROMISSO).setDisplayLabel(QStringLiteral("Compromisso"));
    FClientDataSet->fieldByName(Lista::COMPROMISSO).setDisplayWidth(30);
    FClientDataSet->fieldByName(Lista::DATA).setDisplayLabel(QStringLiteral("Data"));
    FClientDataSet->fieldByName(Lista::HORA).setDisplayLabel(QStringLiteral("Hora"));
    FClientDataSet->fieldByName(Lista::REALIZADO).setDisplayLabel(QStringLiteral("Realizado"));
}

void TFormCadastroCompromissos::carregarCompromissosMes()
{
    FLista.clear();
    SqlDataSet &ds = FCompromissos->dados();
    for (ds.first(); !ds.eof(); ds.next()) {
        const QDate dia = dataDaLinha(ds.fieldByName(QStringLiteral("DIA")).asString(),
            ds.fieldByName(QStringLiteral("MES")).asString(), ds.fieldByName(QStringLiteral("ANO")).asString());
        const QString realizado = ds.fieldByName(QStringLiteral("REALIZADO")).asString();
        FClientDataSet->append();
        FClientDataSet->fieldByName(Lista::ID).setAsInteger(ds.fieldByName(QStringLiteral("ID")).asInteger());
        FClientDataSet->fieldByName(Lista::COMPROMISSO)
            .setAsString(ds.fieldByName(QStringLiteral("COMPROMISSOS")).asString());
        FClientDataSet->fieldByName(Lista::DATA).setAsDate(dia);
        FClientDataSet->fieldByName(Lista::HORA).setAsTime(ds.fieldByName(QStringLiteral("HORA")).asTime());
        FClientDataSet->fieldByName(Lista::REALIZADO).setAsString(realizado);
        FClientDataSet->post();
        if (realizado == QLatin1String("Nao") && dia.isValid())
            FLista.insert(dia);
    }
    ds.first();
    FClientDataSet->first();
    MonthCalendar1->setPendentes(FLista);
}

void TFormCadastroCompromissos::recarregar()
{
    FClientDataSet->emptyDataSet();
    carregarCompromissosMes();
}

QString TFormCadastroCompromissos::dataDoCalendario() const
{
    return MonthCalendar1->selectedDate().toString(QStringLiteral("dd/MM/yyyy"));
}

void TFormCadastroCompromissos::selecionarDia()
{
    FCompromissos->selecionarDia(DiaAgenda::de(MonthCalendar1->selectedDate())).listarGrid(DataSource_Compromissos);
}

void TFormCadastroCompromissos::selecionarMes()
{
    const DiaAgenda d = DiaAgenda::de(MonthCalendar1->selectedDate());
    FCompromissos->selecionarCompromissoMesAno(d.mes, d.ano).listarGrid(DataSource_Compromissos);
}

void TFormCadastroCompromissos::selecionarAno()
{
    FCompromissos->selecionarCompromissoMesAno(DiaAgenda::de(MonthCalendar1->selectedDate()).ano)
        .listarGrid(DataSource_Compromissos);
}

bool TFormCadastroCompromissos::selecionarPorId()
{
    if (!FClientDataSet->active() || FClientDataSet->isEmpty())
        return false;
    FCompromissos->getCampo(QStringLiteral("ID"))
        .getValor(QString::number(FClientDataSet->fieldByName(Lista::ID).asInteger()))
        .sqlPesquisaEstatica()
        .listarGrid(DataSource_Compromissos);
    return !FCompromissos->dados().isEmpty();
}

void TFormCadastroCompromissos::registrarEvento(const QString &texto) const
{
    Database::Transaction operacao;
    TFactory::New()->logEventos()->gravarLog(texto);
    operacao.commit();
}

void TFormCadastroCompromissos::mostrarDialogo(bool comData)
{
    auto *dialogo = new TFormCriarCompromissos(FCompromissos, this);
    if (comData)
        dialogo->getData(MonthCalendar1->selectedDate());
    // Whatever the dialog did, the object leaves no pending insert or edit.
    struct Encerrar
    {
        iCompromissos &c;
        ~Encerrar()
        {
            const DataSet::State s = c.dados().state();
            if (s == DataSet::State::Insert || s == DataSet::State::Edit)
                c.cancelar();
        }
    } encerrar{*FCompromissos};
    TFactory::New()->criarForm()->showForm(dialogo);
}

void TFormCadastroCompromissos::novoCompromisso()
{
    registrarEvento(QStringLiteral("Inserindo um novo compromisso"));
    FCompromissos->inserir(); // the dialog opens as a new appointment
    mostrarDialogo(true);
    selecionarAno();
    recarregar();
}

void TFormCadastroCompromissos::editarCompromissoSelecionado()
{
    selecionarDia();
    if (FCompromissos->dados().isEmpty())
        return;
    registrarEvento(QStringLiteral("Preparando para editar o compromisso: ")
        + FCompromissos->dados().fieldByName(QStringLiteral("COMPROMISSOS")).asString() + QLatin1Char(' ')
        + dataDoCalendario());
    FCompromissos->editar();
    mostrarDialogo(false);
    selecionarMes();
    recarregar();
}

void TFormCadastroCompromissos::excluirCompromissoSelecionado()
{
    selecionarDia();
    if (FCompromissos->dados().isEmpty())
        return;
    const QString compromisso = FCompromissos->dados().fieldByName(QStringLiteral("COMPROMISSOS")).asString();
    // The question before the operation; no, and nothing more happens.
    if (!FCompromissos->opConfirmarExclusao())
        return;
    {
        Database::Transaction operacao;
        if (FCompromissos->opExcluir())
            TFactory::New()->logEventos()->gravarLog(
                QStringLiteral("Excluiu o compromisso: ") + compromisso + QLatin1Char(' ') + dataDoCalendario());
        operacao.commit();
    }
    selecionarMes();
    recarregar();
}

void TFormCadastroCompromissos::consultarCompromissosMes()
{
    selecionarMes();
    mostrarDialogo(false);
}

void TFormCadastroCompromissos::editarDaLista()
{
    if (selecionarPorId()) {
        FCompromissos->editar();
        mostrarDialogo(false);
    }
    selecionarMes();
    recarregar();
}

void TFormCadastroCompromissos::excluirDaLista()
{
    if (selecionarPorId())
        FCompromissos->deletar();
    selecionarMes();
    recarregar();
}

void TFormCadastroCompromissos::consultarDaLista()
{
    selecionarPorId();
    mostrarDialogo(false);
}
