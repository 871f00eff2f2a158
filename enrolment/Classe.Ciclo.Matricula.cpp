/*
 * Holds the steps that operations on an enrolment's life cycle share: lock and check the
 * enrolment, change its status, its classes and its fees, and read the form boxes. conferir
 * belongs first and inside the operation's transaction, since its row lock protects the writes
 * that follow. Two styles of reading exist: dataDigitada and horaDigitada hand an unreadable entry
 * back to the caller, while inteiro, data and hora refuse it at once.
 */
#include "Classe.Ciclo.Matricula.h"
#include "Classe.Entity.Ciclo.h"
#include "Datas.h"
#include "Classe.Entity.Cadastro.h"
#include "Classe.Historico.Alunos.Turmas.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Firebird.h"
#include "Interface.Cadastro.Matricula.h"
#include "Recusa.h"
#include <QLineEdit>

void CicloMatricula::conferir(int matricula, int aluno, Exigencia exigencia)
{
    // Read in the operation's own transaction: the lock lasts until it ends.
    // One statement: the owner and whether the enrolment is active.
    QVariant lido;
    try {
        lido = SqlDataSet::scalar(QStringLiteral("select ID_ALUNO || iif(SITAUCAO_MATRICULA = :ativa, ' A', ' -') "
                                                 "from MATRICULA where ID = :id with lock"),
            {{QStringLiteral("id"), matricula}, {QStringLiteral("ativa"), SituacaoMatricula::ativa()}});
    } catch (const EDatabaseError &e) {
        // Only a lock conflict becomes the concurrency message. Other database errors are rethrown
        // to the caller, and the handler below does not see that rethrow.
        if (!Fb::conflito(e))
            throw;
        Cadastro::relatarFalha(QString(), EConcorrencia());
        Abort();
    } catch (const EConcorrencia &e) {
        Cadastro::relatarFalha(QString(), e);
        Abort();
    }
    // For student 17 with an active enrolment the text is "17 A", split into the owner and the
    // mark. A missing row gives null, and so does a null owner, because joining text to null
    // yields null; both are refused as not found. A null status compares as not active and gives
    // "-".
    const QStringList partes = lido.toString().split(QLatin1Char(' '));
    if (lido.isNull() || partes.size() != 2 || partes.first().toInt() != aluno)
        Recusa::erro(QStringLiteral("ERRO! Matrícula não encontrada para este aluno."));
    const bool ativa = partes.last() == QLatin1String("A");
    if (exigencia == Exigencia::Ativa && !ativa)
        Recusa::erro(QStringLiteral("ERRO! Esta matricula não esta ativa."));
    if (exigencia == Exigencia::Inativa && ativa)
        Recusa::erro(QStringLiteral("ERRO! A matrícula já esta ativa."));
}

// Never refuses: a null box, blank text or text that is no whole number all give 0, which callers
// can take as no enrolment.
int CicloMatricula::numero(const QLineEdit *edit) { return edit ? edit->text().trimmed().toInt() : 0; }

Digitado<QDate> CicloMatricula::dataDigitada(QLineEdit *edit)
{
    // Three outcomes: an empty box gives a default Digitado, a readable date its value, and
    // anything else an invalid one that keeps the text as typed.
    if (Cadastro::vazio(edit))
        return {};
    const QDate valor = Datas::deTexto(Cadastro::texto(edit).trimmed());
    return valor.isValid() ? Digitado<QDate>(valor) : Digitado<QDate>::invalido(Cadastro::texto(edit));
}

Digitado<QTime> CicloMatricula::horaDigitada(QLineEdit *edit)
{
    const QString texto = Cadastro::texto(edit).trimmed();
    QTime valor = QTime::fromString(texto, QStringLiteral("HH:mm:ss"));
    // "08:30" fails the form with seconds and is read here as 08:30:00. Empty text fits neither
    // form, so it comes back as invalid, not as a separate empty outcome.
    if (!valor.isValid())
        valor = QTime::fromString(texto, QStringLiteral("HH:mm"));
    return valor.isValid() ? Digitado<QTime>(valor) : Digitado<QTime>::invalido(texto);
}

void CicloMatricula::gravarSituacao(int matricula, const QString &situacao, const QString &falha)
{
    try {
        SqlDataSet::execute(QStringLiteral("update MATRICULA set SITAUCAO_MATRICULA = :s where ID = :id"),
            {{QStringLiteral("s"), situacao}, {QStringLiteral("id"), matricula}});
    } catch (const Exception &e) {
        Cadastro::relatarFalha(falha, e);
        Abort();
    }
}

void CicloMatricula::salvarHistorico(int aluno, int matricula, const QString &tipo)
{
    TEntityHIstoricoAlunosTurmas::copiarTurmas(aluno, matricula, tipo);
}

void CicloMatricula::removerTurmas(int matricula)
{
    // No handler here, unlike the two updates around it: a failure reaches the caller as it was
    // thrown.
    SqlDataSet::execute(
        QStringLiteral("delete from MATRICULAS_TURMAS where ID_MATRICULA = :id"), {{QStringLiteral("id"), matricula}});
}

void CicloMatricula::trocarParcelas(int matricula, const QString &de, const QString &para, const QString &falha)
{
    try {
        // The old status in the condition limits the change: fees of this enrolment in any other
        // status keep theirs.
        SqlDataSet::execute(
            QStringLiteral("update MENSALIDADES set SITUACAO = :para where ID_MATRICULA = :id and SITUACAO = :de"),
            {{QStringLiteral("para"), para}, {QStringLiteral("id"), matricula}, {QStringLiteral("de"), de}});
    } catch (const Exception &e) {
        Cadastro::relatarFalha(falha, e);
        Abort();
    }
}

void CicloMatricula::lembrarDiasDeAula()
{
    // Left until after the commit, so the message does not hold the transaction and its row lock
    // open while the user reads it. The lambda captures nothing, so it can run after this call has
    // returned.
    Database::Transaction::afterCommit(
        [] { Msg::warning(QStringLiteral("ATENÇÃO! Você precisa incluir novamente os dias de aula do aluno(a)")); });
}

// ------------------------------------------------------------ setters

int CicloMatricula::inteiro(QLineEdit *edit, const QString &vazio, const QString &invalido)
{
    const QString texto = Cadastro::texto(edit).trimmed();
    if (texto.isEmpty())
        Recusa::erro(vazio, edit);
    // The flag separates a typed "0" from a failed conversion, as both give 0. Zero and negative
    // numbers are accepted, so a caller needing a positive one must test for it.
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok)
        Recusa::erro(invalido, edit);
    return valor;
}

QDate CicloMatricula::data(QLineEdit *edit, const QString &mensagem)
{
    const QDate valor = Datas::deTexto(Cadastro::texto(edit).trimmed());
    // An empty box and an unreadable date share one message, so the caller's text has to suit
    // both.
    if (Cadastro::vazio(edit) || !valor.isValid())
        Recusa::erro(mensagem, edit);
    return valor;
}

QTime CicloMatricula::hora(QLineEdit *edit, const QString &mensagem)
{
    const QString texto = Cadastro::texto(edit).trimmed();
    QTime valor = QTime::fromString(texto, QStringLiteral("HH:mm:ss"));
    if (!valor.isValid())
        valor = QTime::fromString(texto, QStringLiteral("HH:mm"));
    // Tested only after both forms were tried, so a time without seconds is not refused.
    if (!valor.isValid())
        Recusa::erro(mensagem, edit);
    return valor;
}

bool CicloMatricula::confirmarFinalizacao(const QLineEdit *matricula)
{
    const int id = numero(matricula);
    // With no usable number there is nothing to ask about, so true means "go on" here, not that
    // the user agreed.
    if (id == 0)
        return true;
    return Msg::ask(QStringLiteral("Deseja realmente finalizar a matrícula Nº %1?").arg(id));
}
