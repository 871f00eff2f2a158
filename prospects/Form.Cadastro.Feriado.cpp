#include "Form.Cadastro.Feriado.h"
#include "Calendario.Agenda.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Entity.Agenda.Feriados.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Factory.h"
#include "Form.Cadastro.Feriado.Criar.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace {
// The list's own fields.
namespace Lista {
    const QString ID = QStringLiteral("ID");
    const QString FERIADO = QStringLiteral("FERIADO");
    const QString DATA = QStringLiteral("DATA");
    const QString TIPO = QStringLiteral("TIPO");
} // namespace Lista

QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

QString doisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
} // namespace

TformCadastroFeriados::TformCadastroFeriados(QWidget *parent)
    : TFormModeloBase(parent), FFeriados(TClasseEntityAgendaFeriados::New())
{
    setObjectName(QStringLiteral("formCadastroFeriados"));
    setWindowTitle(QStringLiteral("Feriados"));
    resize(1000, 520);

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

    sbNovo = botao(Panel2, QStringLiteral("sbNovo"), QStringLiteral("Novo feriado"));
    sbEditar = botao(Panel2, QStringLiteral("sbEditar"), QStringLiteral("Editar feriado"));
    sbExcluir = botao(Panel2, QStringLiteral("sbExcluir"), QStringLiteral("Excluir feriado"));
    sbConsultar = botao(Panel2, QStringLiteral("sbConsultar"), QStringLiteral("Consultar feriado"));
    for (QPushButton *b : {sbNovo, sbEditar, sbExcluir, sbConsultar})
        layoutBotoes()->addWidget(b);
    layoutBotoes()->addStretch();

    PopupCalendario = new QMenu(this);
    PopupCalendario->setObjectName(QStringLiteral("PopupCalendario"));
    acNovoCalendario = PopupCalendario->addAction(QStringLiteral("Novo Feriado"));
    acEditarCalendario = PopupCalendario->addAction(QStringLiteral("Editar Feriado"));
    acExcluirCalendario = PopupCalendario->addAction(QStringLiteral("Excluir feriado"));
    acConsultarCalendario = PopupCalendario->addAction(QStringLiteral("Consultar feriado"));
    PopupLista = new QMenu(this);
    PopupLista->setObjectName(QStringLiteral("PopupLista"));
    acEditarLista = PopupLista->addAction(QStringLiteral("Editar Feriado"));
    acExcluirLista = PopupLista->addAction(QStringLiteral("Excluir feriado"));
    acConsultarLista = PopupLista->addAction(QStringLiteral("Consultar feriado"));

    DataSource_Feriados = new GridModel(nullptr, this);
    FClientDataSet = new MemDataSet(this);
    FDataSource = new GridModel(nullptr, this);
    DBGrid1->setModel(FDataSource);
    GridModel::bindSelection(DBGrid1, FDataSource);

    using Comando = void (TformCadastroFeriados::*)();
    const QList<std::tuple<QPushButton *, QAction *, Comando>> comandos{
        {sbNovo, acNovoCalendario, &TformCadastroFeriados::novoFeriado},
        {sbEditar, acEditarCalendario, &TformCadastroFeriados::editarFeriadoSelecionado},
        {sbExcluir, acExcluirCalendario, &TformCadastroFeriados::excluirFeriadoSelecionado},
        {sbConsultar, acConsultarCalendario, &TformCadastroFeriados::consultarFeriadoSelecionado}};
    for (const auto &[b, a, comando] : comandos) {
        conectar(b, &QPushButton::clicked, this, comando);
        conectar(a, &QAction::triggered, this, comando);
    }
    conectar(acEditarLista, &QAction::triggered, this, &TformCadastroFeriados::editarDaLista);
    conectar(acExcluirLista, &QAction::triggered, this, &TformCadastroFeriados::excluirDaLista);
    conectar(acConsultarLista, &QAction::triggered, this, &TformCadastroFeriados::consultarDaLista);
    conectar(MonthCalendar1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupCalendario->popup(MonthCalendar1->mapToGlobal(p)); });
    // The menu acts on the row under the mouse: it becomes the current one.
    conectar(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        const QModelIndex linha = DBGrid1->indexAt(p);
        if (linha.isValid())
            DBGrid1->setCurrentIndex(linha);
        PopupLista->popup(DBGrid1->viewport()->mapToGlobal(p));
    });
}

TformCadastroFeriados::~TformCadastroFeriados()
{
    FDataSource->setDataSet(nullptr);
    DataSource_Feriados->setDataSet(nullptr);
}

void TformCadastroFeriados::FormShow()
{
    TFormModeloBase::FormShow();
    selecionarAno();
    MonthCalendar1->setSelectedDate(Clock::today());
    criarCamposListaFeriados();
    FDataSource->setDataSet(FClientDataSet);
    carregarFeriados();
    Controles::larguras(DBGrid1, FDataSource);
}

void TformCadastroFeriados::criarCamposListaFeriados()
{
    // Defined afresh each time the window shows.
    FDataSource->setDataSet(nullptr);
    delete FClientDataSet;
    FClientDataSet = new MemDataSet(this);
    FClientDataSet->addField(Lista::ID, FieldType::Integer);
    FClientDataSet->addField(Lista::FERIADO, FieldType::String, 100);
    FClientDataSet->addField(Lista::DATA, FieldType::Date);
    FClientDataSet->addField(Lista::TIPO, FieldType::String, 50);
    FClientDataSet->createDataSet();
    FClientDataSet->fieldByName(Lista::ID).setDisplayLabel(QStringLiteral("Código"));
    FClientDataSet->fieldByName(Lista::FERIADO).setDisplayLabel(QStringLiteral("Feriado"));
    FClientDataSet->fieldByName(Lista::FERIADO).setDisplayWidth(20);
    FClientDataSet->fieldByName(Lista::DATA).setDisplayLabel(QStringLiteral("Data"));
    FClientDataSet->fieldByName(Lista::TIPO).setDisplayLabel(QStringLiteral("Tipo"));
    FClientDataSet->fieldByName(Lista::TIPO).setDisplayWidth(20);
}

void TformCadastroFeriados::carregarFeriados()
{
    FListaDatasFeriados.clear();
    SqlDataSet &ds = FFeriados->dados();
    for (ds.first(); !ds.eof(); ds.next()) {
        const QDate dia = TClasseEntityAgendaFeriados::dataDaLinha(ds.fieldByName(Tab::AGENDA_FERIADOS::DIA).asString(),
            ds.fieldByName(Tab::AGENDA_FERIADOS::MES).asString(), ds.fieldByName(Tab::AGENDA_FERIADOS::ANO).asString());
        FClientDataSet->append();
        FClientDataSet->fieldByName(Lista::ID).setAsInteger(ds.fieldByName(Tab::AGENDA_FERIADOS::ID).asInteger());
        FClientDataSet->fieldByName(Lista::FERIADO)
            .setAsString(ds.fieldByName(Tab::AGENDA_FERIADOS::FERIADO).asString());
        FClientDataSet->fieldByName(Lista::TIPO).setAsString(ds.fieldByName(Tab::AGENDA_FERIADOS::TIPO).asString());
        FClientDataSet->fieldByName(Lista::DATA).setAsDate(dia);
        FClientDataSet->post();
        if (dia.isValid())
            FListaDatasFeriados.insert(dia);
    }
    ds.first();
    FClientDataSet->first();
    MonthCalendar1->setPendentes(FListaDatasFeriados);
}

void TformCadastroFeriados::recarregar()
{
    FClientDataSet->emptyDataSet();
    carregarFeriados();
}

QString TformCadastroFeriados::dataDoCalendario() const
{
    return MonthCalendar1->selectedDate().toString(QStringLiteral("dd/MM/yyyy"));
}

void TformCadastroFeriados::selecionarAno()
{
    FFeriados->getCampo(QStringLiteral("ANO"))
        .getValor(QString::number(Clock::today().year()))
        .sqlPesquisaEstatica()
        .listarGrid(DataSource_Feriados);
}

bool TformCadastroFeriados::selecionarData()
{
    const QDate d = MonthCalendar1->selectedDate();
    FFeriados->selecionarFeriado(doisDigitos(d.day()), doisDigitos(d.month()), QString::number(d.year()))
        .listarGrid(DataSource_Feriados);
    return !FFeriados->dados().isEmpty();
}

bool TformCadastroFeriados::selecionarPorId()
{
    if (!FClientDataSet->active() || FClientDataSet->isEmpty())
        return false;
    FFeriados->getCampo(QStringLiteral("ID"))
        .getValor(QString::number(FClientDataSet->fieldByName(Lista::ID).asInteger()))
        .sqlPesquisaEstatica()
        .listarGrid(DataSource_Feriados);
    return !FFeriados->dados().isEmpty();
}

void TformCadastroFeriados::mostrarDialogo(const QDate &dia, bool comInformacoes)
{
    auto *dialogo = new TFormCadastrarEditarFeriado(FFeriados, this);
    dialogo->getData(dia);
    if (comInformacoes) {
        const DataSet &ds = FFeriados->dados();
        dialogo->getInformacoes(ds.fieldByName(Tab::AGENDA_FERIADOS::FERIADO).asString(),
            ds.fieldByName(Tab::AGENDA_FERIADOS::TIPO).asString(),
            ds.fieldByName(Tab::AGENDA_FERIADOS::OBS).asString());
    }
    // However the dialog was closed, the object keeps no pending insert or edit.
    struct Encerrar
    {
        iFeriados &f;
        ~Encerrar()
        {
            const DataSet::State s = f.dados().state();
            if (s == DataSet::State::Insert || s == DataSet::State::Edit)
                f.cancelar();
        }
    } encerrar{*FFeriados};
    TFactory::New()->criarForm()->showForm(dialogo);
}

void TformCadastroFeriados::novoFeriado()
{
    {
        Database::Transaction operacao;
        TFactory::New()->logEventos()->gravarLog(QStringLiteral("Inserindo um novo Feriado"));
        operacao.commit();
    }
    FFeriados->inserir();
    mostrarDialogo(MonthCalendar1->selectedDate(), false);
    // The rows the object holds now include the new one.
    recarregar();
}

void TformCadastroFeriados::editarFeriadoSelecionado()
{
    if (!selecionarData())
        return;
    {
        Database::Transaction operacao;
        TFactory::New()->logEventos()->gravarLog(QStringLiteral("Editando os dados do Feriado: ")
            + FFeriados->dados().fieldByName(Tab::AGENDA_FERIADOS::FERIADO).asString() + QLatin1Char(' ')
            + dataDoCalendario());
        operacao.commit();
    }
    FFeriados->editar();
    mostrarDialogo(MonthCalendar1->selectedDate(), true);
    selecionarAno();
    recarregar();
}

void TformCadastroFeriados::excluirFeriadoSelecionado()
{
    if (!selecionarData())
        return;
    const QString feriado = FFeriados->dados().fieldByName(Tab::AGENDA_FERIADOS::FERIADO).asString();
    // The question before the operation; no, and nothing more happens.
    if (!FFeriados->opConfirmarExclusao())
        return;
    {
        Database::Transaction operacao;
        if (FFeriados->opExcluir())
            TFactory::New()->logEventos()->gravarLog(
                QStringLiteral("Excluiu o Feriado: ") + feriado + QLatin1Char(' ') + dataDoCalendario());
        operacao.commit();
    }
    selecionarAno();
    recarregar();
}

void TformCadastroFeriados::consultarFeriadoSelecionado()
{
    // Nothing is reloaded: the list and the green days stay as they were.
    if (selecionarData())
        mostrarDialogo(MonthCalendar1->selectedDate(), true);
}

void TformCadastroFeriados::editarDaLista()
{
    const QDate dia = FClientDataSet->active() && !FClientDataSet->isEmpty()
        ? FClientDataSet->fieldByName(Lista::DATA).asDate()
        : QDate();
    if (selecionarPorId()) {
        FFeriados->editar();
        mostrarDialogo(dia, true);
    }
    selecionarAno();
    recarregar();
}

void TformCadastroFeriados::excluirDaLista()
{
    // The clicked row itself, by its code: another holiday of the same date
    // stays.
    if (selecionarPorId())
        FFeriados->deletar();
    selecionarAno();
    recarregar();
}

void TformCadastroFeriados::consultarDaLista()
{
    const QDate dia = FClientDataSet->active() && !FClientDataSet->isEmpty()
        ? FClientDataSet->fieldByName(Lista::DATA).asDate()
        : QDate();
    if (selecionarPorId())
        mostrarDialogo(dia, true);
}
