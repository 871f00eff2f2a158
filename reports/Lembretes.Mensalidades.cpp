/*
 * Prepares payment reminders and records the ones sent. destinatarios() reads the open
 * instalments, groups them by the person who answers for them and attaches today's amount and a
 * Pix code. modelo() supplies the message text. registrar() writes one row per instalment to
 * LEMBRETES_MENSALIDADES, the table lembradasHoje() searches to tell which instalments were
 * already reminded today.
 */
#include "Lembretes.Mensalidades.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Direitos.h"
#include "Interface.Pix.Mensalidades.h"
#include "Mensagem.WhatsApp.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Servicos.h"
#include "Sessao.h"
#include <QHash>

namespace {
using namespace LembretesMensalidades;

// Bound as :S in kParcela, so an instalment in another situation gives no row.
const QString kNao = QStringLiteral("Nao");

// The open instalment with who answers for it; the guardian is the one the
// per-guardian report shows (the first registered).
const QString kParcela = QStringLiteral(
    "SELECT ID, ID_ALUNO, NOME_ALUNO, VALOR_PARCELA, NUMERO_PARCELA, QUANTIDADE_PARCELAS, DATA_VENCIMENTO, "
    "SITUACAO, WHATSAPP_ALUNO, TELEFONE_ALUNO, CELULAR_ALUNO, ID_RESPONSAVEL, RESPONSAVEL, WHATSAPP_RESPONSAVEL, "
    "TELEFONE_RESPONSAVEL, CELULAR_RESPONSAVEL FROM REL_MENSALIDADES_CONTATO WHERE ID = :ID AND SITUACAO = :S");

// Drops entries without digits and lists equal texts once, so a person whose phone and mobile are
// the same shows one number. With no usable entry the result is empty.
QString telefones(const QString &telefone, const QString &celular)
{
    QStringList l;
    for (const QString &t : {telefone, celular})
        if (!MensagemWhatsApp::digitos(t).isEmpty() && !l.contains(t))
            l << t;
    return l.join(QStringLiteral(" / "));
}
} // namespace

// Looks for digits, so a field holding just punctuation or blanks counts as having no WhatsApp.
bool Destinatario::temWhatsApp() const { return !MensagemWhatsApp::digitos(whatsapp).isEmpty(); }

QList<int> Destinatario::ids() const
{
    QList<int> l;
    for (const MensagemLembrete::Parcela &p : parcelas)
        l << p.id;
    return l;
}

const Colunas::Tabela &LembretesMensalidades::colunas()
{
    // The sizes of RESPONSAVEL, NOME_FUNCIONARIO and CONTATO match the cuts to 100, 100 and 20
    // characters in registrar(); change them together.
    static const Colunas::Tabela tabela(QStringLiteral("LEMBRETES_MENSALIDADES"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("ID_MENSALIDADE"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Parcela")},
            {.nome = QStringLiteral("ID_RESPONSAVEL"),
                .tipo = FieldType::Integer,
                .rotulo = QStringLiteral("Cód. Responsável")},
            {.nome = QStringLiteral("RESPONSAVEL"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Responsável")},
            {.nome = QStringLiteral("DATA_HORA"), .tipo = FieldType::DateTime, .rotulo = QStringLiteral("Data e hora")},
            {.nome = QStringLiteral("ID_FUNCIONARIO"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Funcionário")},
            {.nome = QStringLiteral("NOME_FUNCIONARIO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Nome do funcionário")},
            {.nome = QStringLiteral("CANAL"), .tipo = FieldType::String, .tamanho = 20, .rotulo = QStringLiteral("Canal")},
            {.nome = QStringLiteral("CONTATO"), .tipo = FieldType::String, .tamanho = 20, .rotulo = QStringLiteral("Contato")},
        });
    return tabela;
}

QList<Destinatario> LembretesMensalidades::destinatarios(const QList<int> &parcelas)
{
    // The settings and the company data, read once for the whole sending.
    const std::shared_ptr<iPixMensalidade> pix = Servicos::criar<iPixMensalidade>();

    QList<Destinatario> lista;
    // Maps a person's key to an index in lista. An index stays right when the list grows and moves
    // its elements, which a pointer would not.
    QHash<QString, qsizetype> posicao;
    QSet<int> vistas;
    for (const int id : parcelas) {
        // An id given twice is handled once, so a message does not list the same instalment again.
        if (vistas.contains(id))
            continue;
        vistas.insert(id);
        SqlDataSet ds;
        ds.setSQL(kParcela);
        ds.setParam(QStringLiteral("ID"), id);
        ds.setParam(QStringLiteral("S"), kNao);
        ds.open();
        if (ds.isEmpty())
            continue; // paid or removed meanwhile: nothing to remind
        auto texto = [&ds](const QString &c) { return ds.fieldByName(c).asString().trimmed(); };
        const int responsavel = ds.fieldByName(QStringLiteral("ID_RESPONSAVEL")).asInteger();
        // The letter keeps guardians and students apart: guardian 7 is "R7" and student 7 is "A7".
        // Without it, two different people with the same number would share one reminder.
        const QString chave = responsavel > 0 ? QStringLiteral("R%1").arg(responsavel)
                                              : QStringLiteral("A%1").arg(ds.fieldByName(QStringLiteral("ID_ALUNO")).asInteger());
        // The first instalment found for a person fills in the name and contacts; later ones are
        // just added to it. Recipients therefore keep the order in which their first instalments
        // were given.
        if (!posicao.contains(chave)) {
            Destinatario d;
            // Zero or less means that the student answers for the debt; registrar() stores such a
            // value as null.
            d.idResponsavel = responsavel;
            if (responsavel > 0) {
                d.nome = texto(QStringLiteral("RESPONSAVEL"));
                d.whatsapp = texto(QStringLiteral("WHATSAPP_RESPONSAVEL"));
                d.telefones = telefones(texto(QStringLiteral("TELEFONE_RESPONSAVEL")), texto(QStringLiteral("CELULAR_RESPONSAVEL")));
            } else {
                d.nome = texto(QStringLiteral("NOME_ALUNO"));
                d.whatsapp = texto(QStringLiteral("WHATSAPP_ALUNO"));
                d.telefones = telefones(texto(QStringLiteral("TELEFONE_ALUNO")), texto(QStringLiteral("CELULAR_ALUNO")));
            }
            // The size before the append is the index the new entry will get: 0 for the first
            // person, 1 for the second.
            posicao.insert(chave, lista.size());
            lista << d;
        }
        MensagemLembrete::Parcela p;
        p.id = id;
        p.aluno = texto(QStringLiteral("NOME_ALUNO"));
        p.numero = ds.fieldByName(QStringLiteral("NUMERO_PARCELA")).asInteger();
        p.quantidade = ds.fieldByName(QStringLiteral("QUANTIDADE_PARCELAS")).asInteger();
        p.vencimento = ds.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate();
        // Works from the face value, the due date and the situation, so the amount can differ from
        // VALOR_PARCELA.
        p.valorHoje = pix->valorHoje(
            ds.fieldByName(QStringLiteral("VALOR_PARCELA")).asMoney(), p.vencimento, texto(QStringLiteral("SITUACAO")));
        // Uses the amount just worked out, so the code and the message ask for the same sum.
        p.pix = pix->codigo(p.id, p.valorHoje);
        lista[posicao.value(chave)].parcelas << p;
    }
    return lista;
}

QSet<int> LembretesMensalidades::lembradasHoje(const QList<int> &parcelas)
{
    QSet<int> lembradas;
    const QDate hoje = Clock::today();
    for (const int id : parcelas) {
        // The day runs from midnight today up to, but not including, midnight tomorrow. A reminder
        // at 23:59:59 counts, and one at 00:00 tomorrow does not. A null result means no row was
        // found.
        const QVariant achou = SqlDataSet::scalar(
            QStringLiteral("SELECT FIRST 1 ID FROM LEMBRETES_MENSALIDADES WHERE ID_MENSALIDADE = :M "
                           "AND DATA_HORA >= :D1 AND DATA_HORA < :D2"),
            {{QStringLiteral("M"), id}, {QStringLiteral("D1"), QDateTime(hoje, QTime(0, 0))},
                {QStringLiteral("D2"), QDateTime(hoje.addDays(1), QTime(0, 0))}});
        if (!achou.isNull())
            lembradas.insert(id);
    }
    return lembradas;
}

QString LembretesMensalidades::modelo()
{
    const QString texto =
        SqlDataSet::scalar(QStringLiteral("SELECT FIRST 1 MENSAGEM FROM MENSAGEM_LEMBRETE ORDER BY ID")).toString();
    // A text of blanks counts as none and gives way to the default. A stored text is returned
    // untrimmed, with its own line breaks and spaces.
    return texto.trimmed().isEmpty() ? MensagemLembrete::padrao() : texto;
}

void LembretesMensalidades::registrar(const Pedido &pedido)
{
    // The right is demanded before anything else, ahead of the check for an empty request and of
    // the transaction.
    Sessao::exigir(Direito::FIN_ENVIAR_LEMBRETES, AvisosAcesso::recursoDoSistema);
    if (pedido.parcelas.isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Nenhuma parcela foi informada para o lembrete"));
    // Taken once, so the rows of one sending share the same DATA_HORA.
    const QDateTime agora = Clock::now();
    // Covers the reminder rows and the log line together; an exception on the way leaves before
    // commit() is reached.
    Database::Transaction operacao;
    QStringList ids;
    for (const int id : pedido.parcelas) {
        // The new ID comes from selecting on SP_GEN_LEMBRETES_MENS_ID inside the insert itself, so
        // no separate read of the key is needed.
        SqlDataSet::execute(
            QStringLiteral("INSERT INTO LEMBRETES_MENSALIDADES (ID, ID_MENSALIDADE, ID_RESPONSAVEL, RESPONSAVEL, "
                           "DATA_HORA, ID_FUNCIONARIO, NOME_FUNCIONARIO, CANAL, CONTATO) "
                           "SELECT ID, :M, :R, :NR, :DH, :F, :NF, :C, :T FROM SP_GEN_LEMBRETES_MENS_ID"),
            {{QStringLiteral("M"), id},
                {QStringLiteral("R"), pedido.idResponsavel > 0 ? QVariant(pedido.idResponsavel) : QVariant()},
                {QStringLiteral("NR"), pedido.responsavel.left(100)}, {QStringLiteral("DH"), agora},
                {QStringLiteral("F"), Sessao::idFuncionario()}, {QStringLiteral("NF"), Sessao::usuario().left(100)},
                {QStringLiteral("C"), pedido.canal}, {QStringLiteral("T"), pedido.contato.left(20)}});
        ids << QString::number(id);
    }
    // The three texts go in through a single arg() call, so a "%1" inside a name is not taken for
    // a placeholder.
    QString linha = QStringLiteral("Enviou lembrete por %1 a %2 das parcelas %3")
                        .arg(pedido.canal, pedido.responsavel, ids.join(QStringLiteral(", ")));
    // The log line holds 1000 characters; a reminder of very many
    // instalments keeps their rows whole and the line cut.
    if (linha.size() > 1000)
        linha = linha.left(997) + QStringLiteral("...");
    // Logged before the commit, so that the line belongs to the same operation as the rows it
    // describes.
    registrarEvento(linha);
    operacao.commit();
}
