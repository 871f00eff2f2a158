/*
 * Edits one teacher's worked shift: the teacher comes from a search window, the date and the two
 * times are typed, and the whole hours are derived from the times. The entity in FEntityHoras
 * holds the current row; preencherCampos copies it into the controls and gravarRegistro copies the
 * controls back and saves. The total goes through calcularHoras on three paths: the button,
 * leaving the exit time, and saving. The dataset state decides what is allowed, since the teacher
 * search and the recalculation on leaving the field do nothing in Browse.
 */
#include "Form.Inserir.Horas.Professor.h"
#include "Edit.Data.h"
#include "Leitura.Linha.h"
#include "Recusa.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Entity.Cadastro.Horas.Trabalhadas.Professor.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Form.Localizar.h"
#include "GridModel.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// Indexed by the position chosen in cbPesquisar, so the order must match the list given to
// definirPesquisa: 0 is ID, 1 is ID_PROFESSOR, 2 is PROFESSOR. A new entry also means raising the
// limit of 3 tested in the constructor and in pesquisar.
const char *const ColunasPesquisa[] = {"ID", "ID_PROFESSOR", "PROFESSOR"};

} // namespace

TFormHorasTrabalhadasProfessor::TFormHorasTrabalhadasProfessor(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormHorasTrabalhadasProfessor"));
    setWindowTitle(QStringLiteral("Horas trabalhadas do professor(a)"));
    const Colunas::Tabela &colunas = TClasseEntityHorasProfessor::colunas();
    edtCodigo = adicionarCodigo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    edtCodigoProfessor = adicionarCampo(QStringLiteral("Cód. Prof"), QStringLiteral("edtCodigoProfessor"));
    somenteLeitura(edtCodigoProfessor);

    auto *professor = new QWidget;
    auto *lp = new QHBoxLayout(professor);
    lp->setContentsMargins(0, 0, 0, 0);
    edtNomeProfessor = new QLineEdit(professor);
    edtNomeProfessor->setObjectName(QStringLiteral("edtNomeProfessor"));
    Colunas::limitar(edtNomeProfessor, colunas[QStringLiteral("PROFESSOR")]);
    maiusculas(edtNomeProfessor);
    somenteLeitura(edtNomeProfessor);
    sbPesquisarProfessor = Controles::botao(professor, QStringLiteral("sbPesquisarProfessor"), QStringLiteral("..."));
    sbPesquisarProfessor->setToolTip(QStringLiteral("Localizar professor(a)"));
    lp->addWidget(edtNomeProfessor, 1);
    lp->addWidget(sbPesquisarProfessor);
    adicionarControle(QStringLiteral("Nome do professor"), professor);

    edtData = adicionarCampo(QStringLiteral("Data"), QStringLiteral("edtData"));
    TEditData::preparar(edtData);
    edtEntrada = adicionarCampo(QStringLiteral("Hora de entrada"), QStringLiteral("edtEntrada"));
    // In a Qt mask a 0 is an optional digit and the part after the semicolon is the blank, here a
    // space. An incomplete time can therefore be left in the field; it is calcularHoras that
    // refuses what lerHora cannot read.
    edtEntrada->setInputMask(QStringLiteral("00:00:00; "));
    edtSaida = adicionarCampo(QStringLiteral("Hora de saída"), QStringLiteral("edtSaida"));
    edtSaida->setInputMask(QStringLiteral("00:00:00; "));
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), colunas[QStringLiteral("OBS")], true);
    edtValorPorHoraDoProfessor = new TEditMoeda;
    edtValorPorHoraDoProfessor->setObjectName(QStringLiteral("edtValorPorHoraDoProfessor"));
    adicionarControle(QStringLiteral("Valor por hora deste profesor (a)"), edtValorPorHoraDoProfessor)->hide();
    edtValorPorHoraDoProfessor->hide();

    auto *total = new QWidget;
    auto *lt = new QHBoxLayout(total);
    lt->setContentsMargins(0, 0, 0, 0);
    edtTotalHoras = new QLineEdit(total);
    edtTotalHoras->setObjectName(QStringLiteral("edtTotalHoras"));
    sbCalcular = Controles::botao(total, QStringLiteral("sbCalcular"), QStringLiteral("Calcular"));
    lt->addWidget(edtTotalHoras, 1);
    lt->addWidget(sbCalcular);
    adicionarControle(QStringLiteral("Total de horas trabalhadas (As horas são arredondadas)"), total);

    conectar(sbPesquisarProfessor, &QPushButton::clicked, this, [this] { pesquisarProfessor(); });
    conectar(sbCalcular, &QPushButton::clicked, this, [this] { calcularHoras(); });
    // Without this the focus change of the exit time would not reach eventFilter, and the total
    // would wait for the button or for saving.
    edtSaida->installEventFilter(this);

    definirPrimeiroCampo(edtNomeProfessor);
    definirPesquisa({{QStringLiteral("Código"), QStringLiteral("ID")},
        {QStringLiteral("Cód. Professor"), QStringLiteral("ID_PROFESSOR")},
        {QStringLiteral("Professor"), QStringLiteral("PROFESSOR")}});
    // Keeps the search box limited by the column being searched. The range test covers index -1,
    // which Qt reports when nothing is selected, and keeps the array read in bounds.
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item >= 0 && item < 3)
            CaixaPesquisa::limitar(
                SearchBox2, TClasseEntityHorasProfessor::colunas()[QString::fromLatin1(ColunasPesquisa[item])]);
    });
    // Set after the handler above is connected, so that moving to PROFESSOR also applies that
    // column's limit to SearchBox2.
    cbPesquisar->setCurrentIndex(2);
    definirImpressao(QStringLiteral("horas_trabalhadas_prof"), QStringLiteral("frxDB_HorasTrabalhadasProf"));

    FEntityHoras = TClasseEntityHorasProfessor::New();
    // The base receives a plain pointer; FEntityHoras is what owns the entity, so it must not be
    // reset or replaced while the base still uses it.
    vincularEntidade(FEntityHoras.get());
}

TFormHorasTrabalhadasProfessor::~TFormHorasTrabalhadasProfessor() = default;

void TFormHorasTrabalhadasProfessor::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    // Comes after the base has shown the form, so today's date replaces whatever that step left in
    // the field.
    edtData->setText(Datas::paraTexto(Clock::today()));
}

// Copies the row into the controls. Without a row the code, teacher, total and note are emptied,
// both times show 00:00:00 and the date stays as it was.
void TFormHorasTrabalhadasProfessor::preencherCampos()
{
    DataSet &ds = FEntityHoras->dados();
    // Asked once and captured by value, so all the fields below agree on whether there is a row.
    // When there is none, campo gives null and the dataset is not read.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto campo = [&ds, linha](const char *coluna) -> Field * {
        return linha ? &ds.fieldByName(QLatin1String(coluna)) : nullptr;
    };
    // A null time and a missing row both become 00:00:00, which also fits the input mask.
    auto hora = [&campo](const char *coluna) {
        Field *f = campo(coluna);
        return (f && !f->isNull() ? f->asTime() : QTime(0, 0)).toString(QStringLiteral("HH:mm:ss"));
    };
    edtCodigo->setText(campo("ID") ? QString::number(campo("ID")->asInteger()) : QString());
    edtCodigoProfessor->setText(
        campo("ID_PROFESSOR") ? QString::number(campo("ID_PROFESSOR")->asInteger()) : QString());
    edtNomeProfessor->setText(campo("PROFESSOR") ? campo("PROFESSOR")->asString() : QString());
    edtEntrada->setText(hora("HORARIO_ENTRADA"));
    edtSaida->setText(hora("HORARIO_SAIDA"));
    edtTotalHoras->setText(
        campo("TOTAL_DE_HORAS") ? QString::number(campo("TOTAL_DE_HORAS")->asFloat(), 'g', 15) : QString());
    edtObservacao->setText(campo("OBS") ? campo("OBS")->asString() : QString());
    // A row without a date keeps the date shown (today when the window opened).
    if (Field *f = campo("DATA"); f && !f->isNull())
        edtData->setText(Datas::paraTexto(f->asDate()));
}

// The steps after each refusal count on Recusa::erro not returning: there is no return after it,
// and an invalid time must not reach the subtraction.
void TFormHorasTrabalhadasProfessor::calcularHoras()
{
    // Cleared first, so a refused calculation leaves 0 and not the total of earlier times.
    edtTotalHoras->setText(QStringLiteral("0"));
    const QTime entrada = TClasseEntityHorasProfessor::lerHora(edtEntrada->text());
    if (!entrada.isValid())
        Recusa::erro(QStringLiteral("Informe o horário de entrada valido"), edtEntrada);
    const QTime saida = TClasseEntityHorasProfessor::lerHora(edtSaida->text());
    if (!saida.isValid())
        Recusa::erro(QStringLiteral("Informe o horário de saída valido"), edtSaida);
    // Both are times of one day: a shift past midnight cannot be entered.
    if (saida < entrada)
        Recusa::erro(QStringLiteral("ERRO! A hora de entrada não pode ser superior a data de saída"), edtEntrada);
    // The seconds become fractional hours before rounding. 08:00:00 to 11:30:00 is 12600 s, or
    // 3.5, and gives 4; 08:00:00 to 10:30:00 is 2.5 and gives 2. Equal times pass the test above
    // and give 0.
    const double horas = entrada.secsTo(saida) / 60.0 / 60.0;
    edtTotalHoras->setText(QString::number(qint64(std::nearbyint(horas))));
}

// Takes code, name and hourly value from the same search window, so the three describe one
// teacher. In Browse it returns before opening the window, which keeps a row that is only being
// viewed from showing another teacher.
void TFormHorasTrabalhadasProfessor::pesquisarProfessor()
{
    if (FEntityHoras->dados().state() == DataSet::State::Browse)
        return;
    TFormLocalizarRegistro janela(this);
    janela.prepararTabela(
        QStringLiteral("Código"), QStringLiteral("Professor"), QStringLiteral("CADASTRO_PROFESSORES"));
    janela.exec();
    edtCodigoProfessor->setText(QString::number(janela.retornarCdigo()));
    edtNomeProfessor->setText(janela.retornarNome());
    edtValorPorHoraDoProfessor->setValor(janela.retornarValorHora());
}

void TFormHorasTrabalhadasProfessor::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtNomeProfessor->setFocus();
    registrarEvento(QStringLiteral("Inserindo uma nova quantidade de horas trabalhadas do professor(a)"));
}

void TFormHorasTrabalhadasProfessor::sbEditarClick()
{
    // The base runs first: if it throws, no event is recorded. The event text then reads the
    // teacher from the controls.
    TFormModeloBaseCadastros::sbEditarClick();
    registrarEvento(QStringLiteral("Editou as quantidades de horas trabalhadas do professor: ")
        + edtCodigoProfessor->text() + QLatin1Char(' ') + edtNomeProfessor->text());
}

void TFormHorasTrabalhadasProfessor::gravarRegistro()
{
    // The saved total is always the computed one.
    calcularHoras();
    // Reads the controls only after the calculation, because getTOTAL_DE_HORAS takes the text of
    // edtTotalHoras. A 9 typed for 08:00:00 to 12:00:00 is thus stored as 4. A refused time stops
    // before any value reaches the entity, and a save that throws leaves no event.
    FEntityHoras->getID_PROFESSOR(edtCodigoProfessor)
        .getPROFESSOR(edtNomeProfessor)
        .getDATA(edtData)
        .getHORARIO_ENTRADA(edtEntrada)
        .getHORARIO_SAIDA(edtSaida)
        .getTOTAL_DE_HORAS(edtTotalHoras)
        .getOBS(edtObservacao)
        .gravar();
    registrarEvento(QStringLiteral("Inseriu / editou as quantidades de horas trabalhadas do professor: ")
        + edtCodigoProfessor->text() + QLatin1Char(' ') + edtNomeProfessor->text());
}

void TFormHorasTrabalhadasProfessor::sbExcluirClick()
{
    // Taken before the deletion, since the controls may show another row afterwards. The lambda
    // holds this text by reference, so it has to run before excluirRegistro returns.
    const QString linha = edtCodigo->text() + QLatin1Char(' ') + edtNomeProfessor->text();
    excluirRegistro(
        [&] { registrarEvento(QStringLiteral("Excluir as quantidades de horas trabalhadas do professor: ") + linha); });
}

// An empty search text leaves the grid as it is. Otherwise the chosen column and the text go to
// the entity, which runs the query and hands the result to DataSource1.
void TFormHorasTrabalhadasProfessor::pesquisar()
{
    const int item = cbPesquisar->currentIndex();
    if (SearchBox2->text().isEmpty())
        return;
    const QString campo = item >= 0 && item < 3 ? QString::fromLatin1(ColunasPesquisa[item]) : QString();
    FEntityHoras->getCampo(campo).getValor(SearchBox2->text()).sqlPesquisa().listarGrid(DataSource1);
}

// Outside Browse, leaving the exit time recomputes the total; while a stored row is only viewed,
// its total is left alone. The event goes on to the base in both cases, so the field still gets
// its normal focus handling.
bool TFormHorasTrabalhadasProfessor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtSaida && event->type() == QEvent::FocusOut
        && FEntityHoras->dados().state() != DataSet::State::Browse)
        Sinais::executar(this, [this] { calcularHoras(); });
    return TFormModeloBaseCadastros::eventFilter(watched, event);
}
