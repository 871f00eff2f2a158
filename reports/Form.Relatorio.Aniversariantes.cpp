/*
 * Describes three birthday report windows as constant records and completes the teachers' one by
 * hand. A record names the query object to create, the report model, the key columns and the
 * filters; a filter's handler reads the chosen month from the window and passes it as a date to
 * that query. Students and staff choose from a list of month names, converted by one shared
 * helper, while teachers use a date editor that the constructor adds to the frame's group box.
 * Handlers find their controls by object name, so a name in a record and in its handler must stay
 * equal.
 */
#include "Form.Relatorio.Aniversariantes.h"
#include "Classe.Relatorio.Aniversariantes.h"
#include "Clock.h"
#include "Recusa.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
using T = ControleFiltro::Tipo;

// QDate counts months from 1 and the list from 0, hence the subtraction: in March, month() is 3
// and the entry at index 2 is taken. It is handed to the lists as a function, so the month is
// worked out when it is asked for and not when the constant record is built.
QString mesAtual() { return Aniversarios::meses().at(Clock::today().month() - 1); }

// The first day of the month chosen in a list, this year; a text that is
// none of the twelve months is refused with the window's message.
QDate primeiroDia(TFormRelatorioQuadro &j, const char *lista, const QString &mensagem)
{
    // The text must equal a list entry exactly. An empty text or a partial name gives -1, like any
    // other unknown text.
    const int mes = Aniversarios::meses().indexOf(j.valor(lista));
    if (mes < 0)
        Recusa::erro(mensagem, j.controle<QComboBox>(lista));
    // The index goes back to a month number: index 2 gives 1 March of the current year. Day 1
    // exists in every month, so the date is valid for indexes 0 to 11. An index of -1 would make
    // month 0 and an invalid date, which is why the refusal comes first.
    return QDate(Clock::today().year(), mes + 1, 1);
}

// The name is a parameter because the students' window holds two of these lists, and each handler
// must read its own.
ControleFiltro listaMeses(const char *nome)
{
    // The same Aniversarios::meses() fills the list and is searched by primeiroDia, so an entry
    // picked here is found there.
    return {.tipo = T::Lista, .nome = nome, .texto = "Mês", .itens = Aniversarios::meses(), .aoMostrar = mesAtual};
}

// Shared by both student filters; the staff window passes its own wording.
const QString kSemMes = QStringLiteral("ERRO! Selecione por qual mês deseja pesquisar");

// The two filters are independent: each has its own month list and button, and the month chosen in
// one has no effect on the other.
const RegistroRelatorio kAlunos{
    .nome = "FormAlunosAniversariantes",
    .titulo = "Relatório dos alunos aniversariantes",
    .consulta = [] { return TEntityRelatorioAniversariantes::New(); },
    .modelo = "alunos_aniversariantes",
    .conjunto = "frxDB_AlunosAniversariantes",
    .chaves = {"ID", "NOME", "DATA_NASCIMENTO", "TELEFONE_ALUNO", "CELULAR_ALUNO", "WHATSAPP_ALUNO"},
    .filtros =
        {
            {.grupo = "Pesquisar por mês",
                .controles = {listaMeses("cbMes"), {.tipo = T::Botao, .nome = "sbPesquisarMes", .texto = "Pesquisar"}},
                .gatilho = "sbPesquisarMes",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The query gets a whole date, the first of the month, and no status.
                        j.consultaComo<iRelatorioAniversariantes>().selecionarAniversariantes(
                            primeiroDia(j, "cbMes", kSemMes));
                        return true;
                    }},
            {.grupo = "Pesquisar por mês e situação do aluno",
                .controles = {listaMeses("cbMesSituacao"),
                    {.tipo = T::Lista,
                        .nome = "cbSituacao",
                        .texto = "Situação",
                        .itens = {"Ativa", "Finalizada", "Trancada", "Cancelada"},
                        .caracteres = 12},
                    {.tipo = T::Botao, .nome = "sbPesquisarSituacao", .texto = "Pesquisar"}},
                .gatilho = "sbPesquisarSituacao",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The status is checked before the month, which is read only in the call
                        // below. With both boxes empty the user is told about the status first.
                        const QString texto = j.valor("cbSituacao");
                        if (texto.isEmpty())
                            Recusa::erro(QStringLiteral("ERRO! Selecione por qual situação do aluno deseja pesquisar"),
                                j.controle<QComboBox>("cbSituacao"));
                        // Only the active status is stored otherwise than the list shows it; a typed
                        // text is a status no enrolment has.
                        const QString situacao = texto == QLatin1String("Ativa") ? QStringLiteral("ATIVA")
                            : QStringList({"Finalizada", "Trancada", "Cancelada"}).contains(texto) ? texto
                                                                                                   : QString();
                        // For example, "Ativa" goes to the query as "ATIVA", while "Trancada" goes
                        // unchanged.
                        j.consultaComo<iRelatorioAniversariantes>().selecionarAniversariantes(
                            primeiroDia(j, "cbMesSituacao", kSemMes), situacao);
                        return true;
                    }},
        },
    .tamanho = {1200, 640},
};

// Its list is also called "cbMes", as in the students' window. The two don't clash, because a
// handler looks the name up in the window it receives.
const RegistroRelatorio kFuncionarios{
    .nome = "FormRelatorioFuncionariosAniversariantes",
    .titulo = "Relatório dos funcionários aniversariantes",
    .consulta = [] { return TEntityRelatorioFuncionariosAniversariantes::New(); },
    .modelo = "relatorio_funcionarios_aniversariantes",
    .conjunto = "frxDB_RelFuncionarioAniversariantes",
    .chaves = {"NOME", "TELEFONE", "CELULAR", "WHATSAPP", "EMAIL"},
    .filtros = {{.grupo = "Mês de aniversário",
        .controles = {listaMeses("cbMes"), {.tipo = T::Botao, .nome = "sbPesquisar", .texto = "Pesquisar"}},
        .gatilho = "sbPesquisar",
        .selecionar =
            [](TFormRelatorioQuadro &j) {
                j.consultaComo<iRelatorioFuncionariosAniversariantes>().selecionarAniversariantes(
                    primeiroDia(j, "cbMes", QStringLiteral("ERRO! Informe o mês que deseja buscar")));
                return true;
            }}},
};

// The record declares only the button. Its handler also needs the "dtpMes" editor, so it must be
// opened through TFormRelatorioProfessoresAniversariantes, whose constructor creates that editor.
const RegistroRelatorio kProfessores{
    .nome = "FormRelatorioProfessoresAniversariantes",
    .titulo = "Professores aniversariantes",
    .consulta = [] { return TEntityRelatorioProfAniversariantes::New(); },
    .modelo = "professores_aniversariantes",
    .conjunto = "frxDB_ProfessoresAniversariantes",
    .chaves = {"ID", "NOME", "DATA_NASCIMENTO", "TELEFONE", "CELULAR", "WHATSAPP"},
    .filtros = {{.grupo = "Selecione o mês de aniversario",
        .controles = {{.tipo = T::Botao, .nome = "sbPesquisar", .texto = "Pesquisar"}},
        .gatilho = "sbPesquisar",
        .selecionar =
            [](TFormRelatorioQuadro &j) {
                // The handler sees the window as its base class, which doesn't declare dtpMes, so
                // the editor is fetched by object name.
                auto *picker = j.findChild<QDateEdit *>(QStringLiteral("dtpMes"));
                // The date goes in first and pesquisar() runs afterwards. It is the editor's full
                // date, with the day and year that the display hides.
                j.consultaComo<iRelatorioProfessoresAniversariantes>().getData(picker->date()).pesquisar();
                return true;
            }}},
    .tamanho = {1000, 600},
};
} // namespace

const RegistroRelatorio &RelatoriosAniversariantes::alunos() { return kAlunos; }
const RegistroRelatorio &RelatoriosAniversariantes::funcionarios() { return kFuncionarios; }
const RegistroRelatorio &TFormRelatorioProfessoresAniversariantes::definicao() { return kProfessores; }

// The base constructor runs first with the record, so the button already exists when this body
// looks for it.
TFormRelatorioProfessoresAniversariantes::TFormRelatorioProfessoresAniversariantes(QWidget *parent)
    : TFormRelatorioQuadro(kProfessores, parent)
{
    auto *botao = controle<QPushButton>("sbPesquisar");
    // The button is the way to its group box, which needs no name in the record. This relies on
    // the box being the button's direct parent.
    auto *grupo = qobject_cast<QGroupBox *>(botao->parentWidget());
    // The group box becomes the editor's parent and deletes it, so the class must not.
    dtpMes = new QDateEdit(Clock::today(), grupo);
    // Must be the same name the handler of kProfessores searches for.
    dtpMes->setObjectName(QStringLiteral("dtpMes"));
    dtpMes->setDisplayFormat(QStringLiteral("MMMM"));
    dtpMes->setCalendarPopup(true);
    dtpMes->setToolTip(QStringLiteral("Mês de aniversário"));
    // Index 0 puts the editor to the left of the button. The static cast checks nothing, so the
    // group's layout has to be a QHBoxLayout.
    static_cast<QHBoxLayout *>(grupo->layout())->insertWidget(0, dtpMes);
}
