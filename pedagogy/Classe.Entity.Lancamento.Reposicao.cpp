/*
 * Books make-up classes for students and later marks them as attended, missed or cancelled. lancar
 * is the main path: inside one transaction it locks the class's row, runs the checks on enrolment,
 * duplicates and seats, lets the caller fill the record through the setters, saves it and runs the
 * caller's logging step. The checks report a refusal by leaving through Recusa rather than by
 * returning false. The changes of situation share mudarSituacao, which asks for confirmation,
 * updates the current row and shows its message only after the commit.
 */
#include "Classe.Entity.Lancamento.Reposicao.h"
#include "Colunas.Montar.h"
#include "Colunas.Banco.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Firebird.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
// The situation of a booking still to come. Only rows with exactly this text take up a seat in
// haVaga, and only from it can presence or absence be marked, so changing the text would cut off
// rows already stored.
const QString kMarcada = QStringLiteral("Marcada");
const QString kSemVaga =
    QStringLiteral("ATENÇÃO! Não há vagas o suficiente para incluir a reposição. Selecione outra turma");

// A time not typed matches no booking (it is no midnight).
QVariant horaParametro(const QTime &h) { return h.isValid() ? QVariant(h) : QVariant(); }

// The class's room, its row locked for the rest of the operation. Another
// desk that changed the row and committed while this one waited is read
// again; one still holding it past the lock wait is a clash of desks.
int salaBloqueada(int turma)
{
    // Tries at most three times. The lock is taken by the select itself, and a class that doesn't
    // exist gives a null, which toInt turns into room 0.
    for (int tentativa = 1;; ++tentativa) {
        try {
            return SqlDataSet::scalar(
                QStringLiteral("select ID_SALA from TURMAS where ID = :t with lock"), {{QStringLiteral("t"), turma}})
                .toInt();
        } catch (const EDatabaseError &e) {
            // Both codes can come in one error. A plain update conflict means the other desk has
            // finished and a new read can succeed; with a lock timeout the row is still held, and
            // trying again would only repeat the wait.
            const bool outraMudou = e.hasCode(Fb::Codigo::update_conflict) && !e.hasCode(Fb::Codigo::lock_timeout);
            if (outraMudou && tentativa < 3)
                continue;
            // Reached on a lock timeout, on the third conflict in a row or on an unrelated error.
            // The first two kinds become EConcorrencia when Fb::conflito recognises them; anything
            // else goes on unchanged.
            if (Fb::conflito(e))
                throw EConcorrencia();
            throw;
        }
    }
}
} // namespace

const Colunas::Tabela &TClasseEntityReposicao::colunas()
{
    using Colunas::coluna;
    // HORARIO_REPOISCAO is spelled this way in the table, in the setters and in the SQL further
    // down. Correcting it in one place alone would break the others.
    static const Colunas::Tabela tabela(QStringLiteral("LANCAMENTO_REPOSICAO"),
        {
            coluna("ID", FieldType::Integer, "Código", 0, 0, false),
            coluna("ID_ALUNO", FieldType::Integer, "Código do aluno", 0, 0, false),
            coluna("NOME_ALUNO", FieldType::String, "Nome do aluno", 100, 40).emMaiusculas(),
            coluna("ID_MATRICULA", FieldType::Integer, "Matricula"),
            coluna("DATA_REPOSICAO", FieldType::Date, "Data de reposição"),
            coluna("HORARIO_REPOISCAO", FieldType::Time, "Horário de reposição"),
            coluna("ID_TURMA", FieldType::Integer, "Turma", 0, 0, false),
            coluna("TURMA", FieldType::String, "Turma", 100, 30),
            coluna("DIA_TURMA", FieldType::String, "Dia(s) da turma", 100, 30),
            coluna("DATA_MARCACAO", FieldType::Date, "Data da marcação"),
            coluna("HORARIO_MARCACAO", FieldType::Time, "Horário da marcação"),
            coluna("ID_FUNCIONARIO", FieldType::Integer, "", 0, 0, false),
            coluna("NOME_FUNCIONARIO", FieldType::String, "", 100, 0, false),
            coluna("SITUACAO", FieldType::String, "Situação", 20),
            coluna("OBS", FieldType::String, "Observação", 500, 50),
        },
        {QStringLiteral("NOME_ALUNO"), QStringLiteral("ID_MATRICULA"), QStringLiteral("DATA_REPOSICAO"),
            QStringLiteral("HORARIO_REPOISCAO"), QStringLiteral("SITUACAO")});
    return tabela;
}

TClasseEntityReposicao::TClasseEntityReposicao() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível lançar a reposição. ");
}

std::shared_ptr<iLancarReposicao> TClasseEntityReposicao::New() { return std::make_shared<TClasseEntityReposicao>(); }

auto TClasseEntityReposicao::getID(int value) -> I &
{
    FID = value;
    return *this;
}

auto TClasseEntityReposicao::getID_ALUNO(QLineEdit *value) -> I &
{
    // Trimmed, so an edit holding only blanks is reported as a missing code and not as an invalid
    // one.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o código do aluno"), value);
    return exigirInteiro(QStringLiteral("ID_ALUNO"), value,
        QStringLiteral("ERRO! Informe o código valido para o campo Código do aluno"));
}

auto TClasseEntityReposicao::getID_ALUNO(int value) -> I &
{
    return exigirCodigo(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Informe o Código do aluno"));
}

auto TClasseEntityReposicao::getNOME_ALUNO(QLineEdit *value) -> I &
{
    return exigirTexto(QStringLiteral("NOME_ALUNO"), value, QStringLiteral("ERRO! Infome o nome do aluno"));
}

auto TClasseEntityReposicao::getNOME_ALUNO(const QString &value) -> I &
{
    return exigirTexto(QStringLiteral("NOME_ALUNO"), value, QStringLiteral("ERRO! Infome o nome do aluno"));
}

auto TClasseEntityReposicao::getID_MATRICULA(QLineEdit *value) -> I &
{
    return exigirInteiro(
        QStringLiteral("ID_MATRICULA"), value, QStringLiteral("ERRO! Informe uma Matrícula valida para o aluno"));
}

auto TClasseEntityReposicao::getID_MATRICULA(int value) -> I &
{
    return exigirCodigo(QStringLiteral("ID_MATRICULA"), value, QStringLiteral("ERRO! Informe a Matrícula do aluno"));
}

// The date comes as a value and not from a widget, so the refusal has no edit to point at.
auto TClasseEntityReposicao::getDATA_REPOSICAO(const QDate &value) -> I &
{
    // A make-up within ten years of today: a date beyond is a typing slip.
    if (ZeroDate::isNoDate(value) || (value.isValid() && !Datas::plausivel(value)))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de Reposição valida"));
    return definir(QStringLiteral("DATA_REPOSICAO"), value);
}

auto TClasseEntityReposicao::getDATA_REPOSICAO(QLineEdit *value) -> I &
{
    // A working copy: remove() changes it, which is why the edit is read again below for the real
    // parse. Dropping the slashes makes an unfilled "  /  /    " mask count as empty.
    QString texto = Cadastro::texto(value);
    // An empty box leaves the date held as it was.
    if (texto.remove(QLatin1Char('/')).trimmed().isEmpty())
        return *this;
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    if (!Datas::plausivel(data))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de reposição valida"), value);
    return definir(QStringLiteral("DATA_REPOSICAO"), data);
}

auto TClasseEntityReposicao::getHORARIO_REPOISCAO(QLineEdit *value) -> I &
{
    const QTime hora = Datas::horaDeTexto(Cadastro::texto(value));
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido para o campo Horário de reposição"), value);
    return definir(QStringLiteral("HORARIO_REPOISCAO"), hora);
}

auto TClasseEntityReposicao::getID_TURMA(QLineEdit *value) -> I &
{
    return exigirInteiro(
        QStringLiteral("ID_TURMA"), value, QStringLiteral("ERRO! Informe um código valido para a Turma"));
}

// Stores whatever number it gets, 0 included. Whether the class can take the booking is checked by
// verificarReserva, not here.
auto TClasseEntityReposicao::getID_TURMA(int value) -> I & { return definir(QStringLiteral("ID_TURMA"), value); }

auto TClasseEntityReposicao::getTURMA(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("TURMA"), Cadastro::texto(value));
}

auto TClasseEntityReposicao::getDIA_TURMA(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("DIA_TURMA"), Cadastro::texto(value));
}

auto TClasseEntityReposicao::getDATA_MARCACAO(QLineEdit *value) -> I &
{
    // Unlike the make-up date, an empty box has no early return here; whatever the text gives must
    // pass plausivel.
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    if (!Datas::plausivel(data))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de marcação valida"), value);
    return definir(QStringLiteral("DATA_MARCACAO"), data);
}

// Stored without a check, as is the QTime version of the marking time; only the versions that read
// an edit refuse a value.
auto TClasseEntityReposicao::getDATA_MARCACAO(const QDate &value) -> I &
{
    return definir(QStringLiteral("DATA_MARCACAO"), value);
}

auto TClasseEntityReposicao::getHORARIO_MARCACAO(QLineEdit *value) -> I &
{
    const QTime hora = Datas::horaDeTexto(Cadastro::texto(value));
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido para o campo Horário de marcação"), value);
    return definir(QStringLiteral("HORARIO_MARCACAO"), hora);
}

auto TClasseEntityReposicao::getHORARIO_MARCACAO(const QTime &value) -> I &
{
    return definir(QStringLiteral("HORARIO_MARCACAO"), value);
}

// The edit is ignored and nothing is stored, so typed text can't replace the employee on the
// booking. The same goes for the name.
auto TClasseEntityReposicao::getID_FUNCIONARIO(QLineEdit *) -> I & { return *this; }

auto TClasseEntityReposicao::getNOME_FUNCIONARIO(QLineEdit *) -> I & { return *this; }

auto TClasseEntityReposicao::getSITUACAO(QComboBox *value) -> I &
{
    // Trimmed before storing because the situation is later compared exactly: "Marcada " with a
    // trailing blank would neither hold a seat nor let presence be marked.
    const QString texto = value ? value->currentText().trimmed() : QString();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um Situação valida para a reposição"), value);
    return definir(QStringLiteral("SITUACAO"), texto);
}

auto TClasseEntityReposicao::getOBS(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

// Gives the id of the booking being edited, or 0 otherwise. The queries use it as "ID <> :e", so a
// booking under change doesn't compete with itself, while 0 leaves out no row as long as no
// booking has that id.
int TClasseEntityReposicao::emEdicao()
{
    SqlDataSet &ds = registro();
    return ds.state() == DataSet::State::Edit ? ds.fieldByName(Tab::LANCAMENTO_REPOSICAO::ID).asInteger() : 0;
}

// Compares the people expected in the class with the seats of the room. It never returns false: a
// full class must leave through Recusa::aviso, which is why verificarReserva can ignore the
// result. Without a date and time only the regular enrolments count.
bool TClasseEntityReposicao::haVaga(int turma, int sala, const QDate *data, const QTime *horario)
{
    const QVariantHash t{{QStringLiteral("t"), turma}};
    int ocupacao =
        SqlDataSet::scalar(QStringLiteral("select count(*) from MATRICULAS_TURMAS where ID_TURMA = :t"), t).toInt();
    // Adds the bookings for the same class, date and time that are still "Marcada"; cancelled,
    // attended and missed ones take no seat. With an invalid time the parameter is null, and an
    // SQL comparison with null matches nothing, so this adds 0.
    if (data && horario)
        ocupacao += SqlDataSet::scalar(QStringLiteral("select count(*) from LANCAMENTO_REPOSICAO where ID_TURMA = :t "
                                                      "and DATA_REPOSICAO = :d and HORARIO_REPOISCAO = :h and "
                                                      "SITUACAO = :s and ID <> :e"),
            {{QStringLiteral("t"), turma}, {QStringLiteral("d"), *data}, {QStringLiteral("h"), horaParametro(*horario)},
                {QStringLiteral("s"), kMarcada}, {QStringLiteral("e"), emEdicao()}})
                        .toInt();
    // A room that isn't found gives 0 seats, so the test below refuses the class even when it is
    // empty.
    const int vagas = SqlDataSet::scalar(QStringLiteral("select VAGAS from SALA where ID = :s"),
        {{QStringLiteral("s"),
            sala}}).toInt();
    // Equality refuses too, since the newcomer isn't counted yet. With 10 seats, 8 enrolments and
    // 2 bookings, 10 >= 10 refuses a new one; if one of those 2 is the booking being edited, the
    // count is 9 and it passes.
    if (ocupacao >= vagas)
        Recusa::aviso(kSemVaga);
    return true;
}

// The overloads differ in two ways: those without a room look it up from the class, and those
// without a date and time look only at regular enrolments. None of them locks the class, so the
// answer may be out of date by the time a booking is saved; verificarReserva is the one to use for
// that.
bool TClasseEntityReposicao::verificarDisponibilidadeTurma(int turma)
{
    const int sala = SqlDataSet::scalar(QStringLiteral("select ID_SALA from TURMAS where ID = :t"),
        {{QStringLiteral("t"),
            turma}}).toInt();
    return haVaga(turma, sala, nullptr, nullptr);
}

bool TClasseEntityReposicao::verificarDisponibilidadeTurma(int turma, int sala)
{
    return haVaga(turma, sala, nullptr, nullptr);
}

bool TClasseEntityReposicao::verificarDisponibilidadeTurma(int turma, const QDate &data, const QTime &horario)
{
    const int sala = SqlDataSet::scalar(QStringLiteral("select ID_SALA from TURMAS where ID = :t"),
        {{QStringLiteral("t"),
            turma}}).toInt();
    return haVaga(turma, sala, &data, &horario);
}

bool TClasseEntityReposicao::verificarDisponibilidadeTurma(int turma, int sala, const QDate &data, const QTime &horario)
{
    return haVaga(turma, sala, &data, &horario);
}

// Refuses a second booking of the same enrolment for the same class, date and time. The booking
// being edited is left out through emEdicao, so saving it again with unchanged values isn't taken
// for a duplicate.
bool TClasseEntityReposicao::verificarExistenciaReposicao(
    int matricula, int turma, const QDate &data, const QTime &horario)
{
    // Whatever its situation: a cancelled booking still stands in the way.
    const QVariant existe = SqlDataSet::scalar(
        QStringLiteral("select first 1 1 from LANCAMENTO_REPOSICAO where ID_MATRICULA = :m and ID_TURMA = :t and "
                       "DATA_REPOSICAO = :d and HORARIO_REPOISCAO = :h and ID <> :e"),
        {{QStringLiteral("m"), matricula}, {QStringLiteral("t"), turma}, {QStringLiteral("d"), data},
            {QStringLiteral("h"), horaParametro(horario)}, {QStringLiteral("e"), emEdicao()}});
    if (!existe.isNull())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Este aluno já está com uma reposição marcada para esta turma e "
                                     "horário. Tente outra turma"));
    return true;
}

// A student can't make up a lesson in a class the enrolment already belongs to. A row found means
// refusal; no row gives a null and lets the booking through.
bool TClasseEntityReposicao::verificarTurmaAluno(int matricula, int turma)
{
    const QVariant existe = SqlDataSet::scalar(
        QStringLiteral("select first 1 1 from MATRICULAS_TURMAS where ID_MATRICULA = :m and ID_TURMA = :t"),
        {{QStringLiteral("m"), matricula}, {QStringLiteral("t"), turma}});
    if (!existe.isNull())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Não é possível marcar um reposição para a mesma turma de aula do "
                                     "aluno. Escolha outra turma"));
    return true;
}

void TClasseEntityReposicao::verificarReserva(int matricula, int turma, const QDate &data, const QTime &horario)
{
    // When called from lancar, a transaction is already open there. The lock serves its purpose
    // only if it lasts until the new booking is written, so a caller that means to save should
    // open its own transaction first, as lancar does.
    Database::Transaction transacao;
    // The class's row, locked: another desk booking into it waits here
    // until this operation ends, and then counts this booking too. The
    // room is the class's own.
    const int sala = salaBloqueada(turma);
    // These checks must follow the lock. Counted before it, two desks could both see 9 of 10 seats
    // taken and both book the last one.
    verificarTurmaAluno(matricula, turma);
    verificarExistenciaReposicao(matricula, turma, data, horario);
    haVaga(turma, sala, &data, &horario);
    transacao.commit();
}

// preencher is expected to fill the record through the setters, and registrar to do whatever must
// stand or fall with the booking. Either may be empty.
void TClasseEntityReposicao::lancar(int matricula, int turma, const QDate &data, QLineEdit *horario,
    const std::function<void()> &preencher, const std::function<void()> &registrar)
{
    // A time that is none runs the checks as no time, and its setter then
    // refuses it with its own message.
    const QTime lida = Datas::horaDeTexto(Cadastro::texto(horario));
    // A date far from today is refused before anything is read or held.
    if (data.isValid() && !Datas::plausivel(data))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de Reposição valida"));
    // Opened before the checks so that the lock, the saved row and the work of registrar belong to
    // one operation. An exception from any step skips the commit at the end.
    Database::Transaction transacao;
    verificarReserva(matricula, turma, data, lida);
    if (preencher)
        preencher();
    // Comes after preencher, whose values it saves, and before registrar, which can therefore
    // count on the booking having been written.
    gravar();
    if (registrar)
        registrar();
    transacao.commit();
}

// Returns false when there is no current row or the user says no, and true once the change is
// committed. Failures leave by Abort, so callers needn't tell them apart from a refusal to
// confirm.
bool TClasseEntityReposicao::mudarSituacao(const QString &situacao, const QString &pergunta, const QString &feito,
    const QString &falha, const std::function<void()> &registrar)
{
    SqlDataSet &ds = registro();
    if (!ds.active() || ds.isEmpty())
        return false;
    if (!Dialogs::instance().question(QStringLiteral("Pergunta do sistema"), pergunta))
        return false;
    // The question is asked before the transaction opens, so nothing is held in the database while
    // the user decides.
    try {
        Database::Transaction transacao;
        ds.edit();
        ds.fieldByName(Tab::LANCAMENTO_REPOSICAO::SITUACAO).setAsString(situacao);
        ds.post();
        if (registrar)
            registrar();
        // Registered before the commit but run after it, so success isn't announced for a change
        // that fails to commit. The text is captured by copy because feito is a reference to the
        // caller's string.
        Database::Transaction::afterCommit([feito] { Msg::plain(feito); });
        transacao.commit();
    } catch (const Exception &e) {
        // The failure is reported here with its own text; Abort then ends the operation so that
        // the return of true below isn't reached.
        Cadastro::relatarFalha(falha, e);
        Abort();
    }
    return true;
}

bool TClasseEntityReposicao::MarcarPresenca(const std::function<void()> &registrar)
{
    SqlDataSet &ds = registro();
    // Only a booking still "Marcada" can become "Presente"; one already attended, missed or
    // cancelled is refused before any question. With no row selected the test is skipped, and
    // mudarSituacao returns false.
    if (ds.active() && !ds.isEmpty() && ds.fieldByName(Tab::LANCAMENTO_REPOSICAO::SITUACAO).asString() != kMarcada)
        Recusa::erro(QStringLiteral("ERRO! Não é possível alterar a situação da reposição"));
    return mudarSituacao(QStringLiteral("Presente"), QStringLiteral("Deseja marcar a reposição como \"Presente\"?"),
        QStringLiteral("A reposição foi marcada como \"Presente\""),
        QStringLiteral("ERRO! Não foi possível atualizar o status da reposição. "), registrar);
}

bool TClasseEntityReposicao::MarcarAusencia(const std::function<void()> &registrar)
{
    SqlDataSet &ds = registro();
    // The same rule as for presence, so an attended booking can't be turned into a missed one from
    // here.
    if (ds.active() && !ds.isEmpty() && ds.fieldByName(Tab::LANCAMENTO_REPOSICAO::SITUACAO).asString() != kMarcada)
        Recusa::erro(QStringLiteral("ERRO! Não é possível alterar a situação da reposição"));
    return mudarSituacao(QStringLiteral("Ausente"), QStringLiteral("Deseja marcar esta reposição com \"Ausente\"?"),
        QStringLiteral("A reposição foi marcada como \"Ausente\""),
        QStringLiteral("ERRO! Não foi possível atualizar o status da reposição. "), registrar);
}

bool TClasseEntityReposicao::cancelarReposicao(const std::function<void()> &registrar)
{
    // No test of the current situation comes first, unlike presence and absence. Once cancelled,
    // the booking frees its seat in haVaga but still blocks the same enrolment, class, date and
    // time in verificarExistenciaReposicao.
    return mudarSituacao(QStringLiteral("Cancelada"),
        QStringLiteral("Deseja cancelar a reposição do aluno selecionado"),
        QStringLiteral("Reposição cancelada com sucesso!"),
        QStringLiteral("ERRO! Não foi possível cancelar a reposição. "), registrar);
}
