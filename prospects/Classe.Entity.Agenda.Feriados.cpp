/*
 * Keeps the holidays of the agenda: the table's columns, the setters that check each value before
 * storing it, and the selections by day and by month. The setters return the entity, so calls can
 * be chained. The date is held as three separate texts; their setters also keep a copy in FDIA,
 * FMES and FANO, which gravar puts together to test the whole date. All three must therefore be
 * set before gravar is called.
 */
#include "Classe.Entity.Agenda.Feriados.h"
#include "FieldType.h"
#include "Interface.Compromissos.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
const QString kSelecaoDia =
    QStringLiteral("SELECT * FROM AGENDA_FERIADOS WHERE DIA =:D AND MES =:M AND ANO =:A ORDER BY ID");
const QString kSelecaoMes = QStringLiteral("SELECT * FROM AGENDA_FERIADOS WHERE MES =:M AND ANO =:A ORDER BY ID");

const QString kTextoDia = QStringLiteral("ERRO! Informe um Dia valido");

// The text as a whole number within the range; else the refusal.
int numero(const QString &texto, int minimo, int maximo, const QString &recusa)
{
    // Blanks around the number are ignored for the test only. For a day, " 7 " passes while "0",
    // "32" and "abc" are refused. The setters store their value right after this call, so a
    // refusal must not return here.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n < minimo || n > maximo)
        Recusa::erro(recusa);
    return n;
}
} // namespace

const Colunas::Tabela &TClasseEntityAgendaFeriados::colunas()
{
    // DIA, MES and ANO are text columns, so nothing in this definition makes them a date; the
    // setters' ranges and the test in gravar do that. Only the descriptive texts are marked for
    // capitals.
    static const Colunas::Tabela tabela(QStringLiteral("AGENDA_FERIADOS"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("FERIADO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Feriado"),
                .largura = 30,
                .maiusculas = true},
            {.nome = QStringLiteral("DIA"), .tipo = FieldType::String, .tamanho = 10, .rotulo = QStringLiteral("Dia")},
            {.nome = QStringLiteral("MES"), .tipo = FieldType::String, .tamanho = 10, .rotulo = QStringLiteral("Mês")},
            {.nome = QStringLiteral("ANO"), .tipo = FieldType::String, .tamanho = 10, .rotulo = QStringLiteral("Ano")},
            {.nome = QStringLiteral("TIPO"),
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = QStringLiteral("Tipo"),
                .largura = 20,
                .maiusculas = true},
            {.nome = QStringLiteral("OBS"),
                .tipo = FieldType::String,
                .tamanho = 500,
                .rotulo = QStringLiteral("Observação"),
                .largura = 50,
                .maiusculas = true},
        });
    return tabela;
}

TClasseEntityAgendaFeriados::TClasseEntityAgendaFeriados() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iFeriados> TClasseEntityAgendaFeriados::New()
{
    return std::make_shared<TClasseEntityAgendaFeriados>();
}

QDate TClasseEntityAgendaFeriados::dataDaLinha(const QString &dia, const QString &mes, const QString &ano)
{
    return DiaAgenda{dia, mes, ano}.data();
}

// The whole date can be tested only here, because each setter sees one part: 31 passes getDIA and
// 4 passes getMES, yet together they name no day. A part still empty converts to 0 and is refused
// as well.
iFeriados &TClasseEntityAgendaFeriados::gravar()
{
    // A day its month does not have (31/04, 29/02 in a common year) could
    // never be placed on the calendar.
    if (!QDate(FANO.toInt(), FMES.toInt(), FDIA.toInt()).isValid())
        Recusa::erro(kTextoDia);
    return TEntidadeCadastro::gravar();
}

iFeriados &TClasseEntityAgendaFeriados::getFERIADO(QLineEdit *value)
{
    // The trimmed copy serves the test alone; the name is passed on as it was typed.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor para o campo do Feriado"), value);
    return definir(QStringLiteral("FERIADO"), Cadastro::texto(value));
}

iFeriados &TClasseEntityAgendaFeriados::getDIA(const QString &value)
{
    // The number returned is not used: the field and FDIA receive the text itself, so a typed "05"
    // stays "05".
    numero(value, 1, 31, kTextoDia);
    FDIA = value;
    return definir(QStringLiteral("DIA"), value);
}

iFeriados &TClasseEntityAgendaFeriados::getMES(const QString &value)
{
    numero(value, 1, 12, QStringLiteral("ERRO! Informe um Mês valido"));
    FMES = value;
    return definir(QStringLiteral("MES"), value);
}

iFeriados &TClasseEntityAgendaFeriados::getANO(const QString &value)
{
    // The lower bound refuses a short year: "99" is turned down instead of being read as 1999.
    numero(value, 1900, 9999, QStringLiteral("ERRO! Informe um ano Valido"));
    FANO = value;
    return definir(QStringLiteral("ANO"), value);
}

// Both getTIPO overloads end here, so a line edit and a combo box follow the same rule; `controle`
// only accompanies the refusal.
iFeriados &TClasseEntityAgendaFeriados::tipo(const QString &texto, QWidget *controle)
{
    if (texto.trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o Tipo do feriado"), controle);
    return definir(QStringLiteral("TIPO"), texto);
}

iFeriados &TClasseEntityAgendaFeriados::getTIPO(QLineEdit *value) { return tipo(Cadastro::texto(value), value); }

iFeriados &TClasseEntityAgendaFeriados::getTIPO(QComboBox *value)
{
    // A null combo box counts as empty text and is refused like a blank type.
    return tipo(value ? value->currentText() : QString(), value);
}

iFeriados &TClasseEntityAgendaFeriados::getOBS(QLineEdit *value)
{
    // The note is optional, so an empty text is accepted.
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

// The parts are compared with the stored texts, so they must be passed in the form in which they
// were saved: "5" and "05" are different texts. The rows found stay in FQuery for the caller to
// read.
iFeriados &TClasseEntityAgendaFeriados::selecionarFeriado(const QString &dia, const QString &mes, const QString &ano)
{
    FQuery->abrirSql(
        kSelecaoDia, FTabela, {{QStringLiteral("D"), dia}, {QStringLiteral("M"), mes}, {QStringLiteral("A"), ano}});
    return *this;
}

// Without a day the whole month is selected, in the order the holidays were numbered and not by
// day.
iFeriados &TClasseEntityAgendaFeriados::selecionarFeriado(const QString &mes, const QString &ano)
{
    FQuery->abrirSql(kSelecaoMes, FTabela, {{QStringLiteral("M"), mes}, {QStringLiteral("A"), ano}});
    return *this;
}
