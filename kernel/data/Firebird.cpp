/*
 * Wraps the Firebird client's C interface: attachments, transactions, prepared statements with
 * named parameters, and the tasks of the services manager. A statement belongs to a transaction
 * and a transaction to an attachment, and both hold a flag from the attachment that tells their
 * cleanup whether its handles still exist. A Comando prepares, describes and binds while it is
 * constructed; executar then runs it, proxima turns the engine's row buffers into QVariants, and
 * fechar ends the cursor but keeps the statement. Backup, restore and checks build a request block
 * each and share one loop that reads the service's output. Failed calls become EDatabaseError
 * through falhar, except in cleanup and cancelling, which ignore them.
 */
#include "Firebird.h"
#include "Errors.h"
#include "Money.h"
#include <utility>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ibase.h>
#include <thread>
#include <vector>

// The addresses of these integers are given to the client library as handle pointers, so a wider
// handle would be written past their end.
static_assert(sizeof(FB_API_HANDLE) == sizeof(unsigned int), "handles are kept as unsigned int");

namespace {

// In this dialect double quotes enclose identifiers and DATE carries no time. The attachment asks
// for the same dialect by its number, 3.
constexpr unsigned short kDialeto = SQL_DIALECT_V6;

// Shared by all threads. The count orders no other memory, so relaxed access is enough.
std::atomic<quint64> contadorTransacoes{0};

// The engine's text and codes of a failed call.
[[noreturn]] void falhar(const ISC_STATUS *status)
{
    // The status vector is a run of tagged entries closed by isc_arg_end. Codes are gathered from
    // each gds entry, not just the first, because the telling code often follows a general one. A
    // cstring entry has two values, length and pointer, where the others have one; a wrong step
    // would read a value as a tag.
    QList<qint64> codigos;
    for (const ISC_STATUS *p = status; *p != isc_arg_end;) {
        const ISC_STATUS tipo = *p++;
        if (tipo == isc_arg_gds)
            codigos << qint64(*p++);
        else if (tipo == isc_arg_cstring)
            p += 2;
        else
            ++p;
    }
    QString texto;
    char linha[1024];
    // fb_interpret moves the pointer it is given on to the next message and returns 0 when none is
    // left, so it works on a copy.
    const ISC_STATUS *vetor = status;
    while (fb_interpret(linha, sizeof linha, &vetor) > 0) {
        if (!texto.isEmpty())
            texto += QLatin1Char('\n');
        texto += QString::fromUtf8(linha);
    }
    if (texto.isEmpty())
        texto = QStringLiteral("Erro do banco de dados");
    throw EDatabaseError(texto, codigos);
}

// Appends tag, one length byte and value, the form of attachment parameters. One byte counts to
// 255, so a longer value is refused: its length would wrap and the engine would read the remainder
// as further tags.
void adicionar(QByteArray &pb, char tag, const QByteArray &valor)
{
    if (valor.size() > 255)
        throw EDatabaseError(QStringLiteral("Parâmetro de conexão longo demais"));
    pb.append(tag);
    pb.append(char(valor.size()));
    pb.append(valor);
}

// Appends a four-byte number with its length, lowest byte first whatever the machine's order: 10
// becomes 04 0A 00 00 00 after the tag.
void adicionarInteiro(QByteArray &pb, char tag, qint32 valor)
{
    pb.append(tag);
    pb.append(char(4));
    for (int i = 0; i < 4; ++i)
        pb.append(char((valor >> (8 * i)) & 0xFF));
}

// Makes a zeroed descriptor with room for n variables, at least one. sqln tells the engine the
// room there is; the engine answers in sqld how many it needs. The memory comes from calloc, so
// the owner must release it with std::free.
XSQLDA *novoDescritor(int n)
{
    n = std::max(n, 1);
    auto *da = static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(n)));
    da->version = SQLDA_VERSION1;
    da->sqln = short(n);
    return da;
}

// Julian day of the engine's day zero (17 November 1858).
constexpr qint64 kDiaZero = 2400001;

QDate dataDe(ISC_DATE d) { return QDate::fromJulianDay(qint64(d) + kDiaZero); }
// The engine counts time in ten-thousandths of a second: 36000000 / 10 is 3600000 ms, or 01:00.
// The last digit, below a millisecond, is dropped.
QTime horaDe(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }

// Gives 1 for zero or a negative n. The result must fit 64 bits, so n may be 18 at most.
qint64 potencia10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The low byte of a text column's subtype is its character set; the collation sits above it and is
// masked off. The engine states lengths in bytes, so prepararSaida divides by this to get
// characters.
int bytesPorCaractere(short subtipo)
{
    switch (subtipo & 0xFF) {
    case 4:
        return 4; // UTF8
    case 3:
        return 3; // UNICODE_FSS
    default:
        return 1;
    }
}

} // namespace

// True when one of these codes is anywhere in the error: a network failure, a database or
// attachment shut down by the server, or a handle the client no longer knows.
bool Fb::conexaoPerdida(const EDatabaseError &erro)
{
    for (const qint64 c : {isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost,
             isc_lost_db_connection, isc_shutdown, isc_att_shutdown, isc_net_server_shutdown, isc_bad_db_handle})
        if (erro.hasCode(c))
            return true;
    return false;
}

// True for errors that come from another transaction's work on the same rows, as opposed to a
// faulty statement.
bool Fb::conflito(const EDatabaseError &erro)
{
    if (erro.hasCode(Codigo::lock_conflict) || erro.hasCode(Codigo::update_conflict) || erro.hasCode(Codigo::deadlock)
        || erro.hasCode(Codigo::lock_timeout))
        return true;
    // The row was deleted by a transaction this one waited for: the code is
    // the engine's code for texts of its own, so the text tells it apart.
    return erro.hasCode(Codigo::random) && erro.message().contains(QLatin1String("erased record"));
}

// ---------------------------------------------------------------- Anexo

Fb::Anexo::Anexo(const Parametros &p)
{
    // The block is a version byte followed by tagged entries.
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    adicionar(dpb, isc_dpb_user_name, p.user.toUtf8());
    adicionar(dpb, isc_dpb_password, p.password.toUtf8());
    // The engine converts text to and from UTF-8 for this connection. The fromUtf8 and toUtf8
    // calls on statements, values and column names depend on it.
    adicionar(dpb, isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
    adicionarInteiro(dpb, isc_dpb_sql_dialect, 3);
    if (!p.host.isEmpty())
        adicionarInteiro(dpb, isc_dpb_connect_timeout, kEsperaConexao);
    // A remote database is written host/port:path, for instance server/3050:/data/x.fdb. Without a
    // host the path goes as it is and no connect timeout is set.
    const QString nome =
        p.host.isEmpty() ? p.database : QStringLiteral("%1/%2:%3").arg(p.host).arg(p.port).arg(p.database);
    const QByteArray nomeUtf8 = nome.toUtf8();
    ISC_STATUS_ARRAY status;
    if (isc_attach_database(
            status, short(nomeUtf8.size()), nomeUtf8.constData(), &m_handle, short(dpb.size()), dpb.constData())) {
        // No attachment exists after a failure, and as the constructor throws, the destructor will
        // not run either.
        m_handle = 0;
        falhar(status);
    }
}

Fb::Anexo::~Anexo()
{
    if (!m_handle)
        return;
    // The outcome is ignored, since a destructor must not throw.
    ISC_STATUS_ARRAY status;
    isc_detach_database(status, &m_handle);
}

// ---------------------------------------------------------------- Transacao

Fb::Transacao::Transacao(Anexo &anexo, Modo modo) : m_anexo(&anexo), m_vivo(anexo.sinalVivo()), m_modo(modo)
{
    QByteArray tpb;
    tpb.append(char(isc_tpb_version3));
    // Each read sees the newest committed version of a row, even while another transaction has an
    // uncommitted one, and never waits for it.
    if (modo == Modo::Leitura) {
        tpb.append(char(isc_tpb_read));
        tpb.append(char(isc_tpb_read_committed));
        tpb.append(char(isc_tpb_rec_version));
        tpb.append(char(isc_tpb_nowait));
    } else if (modo == Modo::Foto) {
        // A snapshot: what others commit after the start stays unseen, so several queries agree
        // with each other.
        tpb.append(char(isc_tpb_read));
        tpb.append(char(isc_tpb_concurrency));
        tpb.append(char(isc_tpb_nowait));
    } else if (modo == Modo::FotoEscrita) {
        // A snapshot that may write. A row changed by someone else fails at once instead of
        // waiting.
        tpb.append(char(isc_tpb_write));
        tpb.append(char(isc_tpb_concurrency));
        tpb.append(char(isc_tpb_nowait));
    } else {
        // Writes on committed data. On a locked row it waits, but no longer than the timeout
        // below, which the engine accepts only together with waiting.
        tpb.append(char(isc_tpb_write));
        tpb.append(char(isc_tpb_read_committed));
        tpb.append(char(isc_tpb_rec_version));
        tpb.append(char(isc_tpb_wait));
        adicionarInteiro(tpb, isc_tpb_lock_timeout, kEsperaBloqueio);
    }
    ISC_STATUS_ARRAY status;
    if (isc_start_transaction(status, &m_handle, 1, anexo.handle(), (unsigned short)tpb.size(), tpb.constData())) {
        m_handle = 0;
        falhar(status);
    }
    // Reached only after a successful start, so failed attempts are not counted.
    contadorTransacoes.fetch_add(1, std::memory_order_relaxed);
}

quint64 Fb::Transacao::iniciadas() { return contadorTransacoes.load(std::memory_order_relaxed); }

Fb::Transacao::~Transacao() { rollback(); }

// Does nothing once the transaction has ended. A failed commit throws and keeps the handle, so the
// transaction remains open and the destructor rolls it back.
void Fb::Transacao::commit()
{
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status;
    if (isc_commit_transaction(status, &m_handle))
        falhar(status);
    m_handle = 0;
}

// Also the destructor's work, hence noexcept. After it the handle is zero in each case, so calling
// it again, or after commit, does nothing.
void Fb::Transacao::rollback() noexcept
{
    if (!m_handle)
        return;
    // Checked before the client library is called, because the number of a dead handle could by
    // then belong to something else.
    if (!*m_vivo) {
        m_handle = 0; // died with its attachment
        return;
    }
    ISC_STATUS_ARRAY status;
    if (isc_rollback_transaction(status, &m_handle))
        m_handle = 0; // a lost attachment takes its transactions with it
}

// ---------------------------------------------------------------- posicionais

QString Fb::posicionais(const QString &sql, QStringList *nomes)
{
    QString saida;
    saida.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        // A doubled quote needs no case of its own: 'it''s' is read as two quoted pieces side by
        // side, both copied unchanged. With no closing quote the rest of the text is copied.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype fim = sql.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? n : fim + 1;
            saida += sql.mid(i, ate - i);
            i = ate;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            // The line break is left for the next turn, which copies it as ordinary text.
            const qsizetype fim = sql.indexOf(QLatin1Char('\n'), i);
            const qsizetype ate = fim < 0 ? n : fim;
            saida += sql.mid(i, ate - i);
            i = ate;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype ate = fim < 0 ? n : fim + 2;
            saida += sql.mid(i, ate - i);
            // A colon counts only before a letter or underscore, so :1 or a lone colon passes
            // through.
            i = ate;
        } else if (c == QLatin1Char(':') && i + 1 < n
            && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
                ++j;
            if (nomes)
                *nomes << sql.mid(i + 1, j - i - 1);
            saida += QLatin1Char('?');
            i = j;
        } else {
            saida += c;
            ++i;
        }
    }
    return saida;
}

// ---------------------------------------------------------------- Comando

struct Fb::Comando::Dados
{
    Transacao *transacao = nullptr;
    // Shared rather than read from the attachment, so it can still be asked after the attachment
    // is gone.
    std::shared_ptr<bool> vivo;
    isc_stmt_handle stmt = 0;
    XSQLDA *entrada = nullptr;
    XSQLDA *saida = nullptr;
    // The descriptors' sqldata and sqlind point into these four vectors. They are sized before the
    // pointers are taken; resizing one later would leave the engine with dangling addresses.
    std::vector<QByteArray> bufEntrada;
    std::vector<QByteArray> bufSaida;
    std::vector<short> indEntrada;
    std::vector<short> indSaida;
    // Runs parallel to saida->sqlvar: the same index is the same column in both.
    QVector<Coluna> colunas;
    // The engine's isc_info_sql_stmt_ code, which decides how executar runs the statement.
    int tipo = 0;
    // True while the engine has a cursor open that fechar must close.
    bool cursor = false;
    bool linhaUnica = false; // an executed procedure's one row of outputs

    // The statement is dropped only while its attachment lives; the descriptors are this process's
    // own memory and are freed either way. This also cleans up when the Comando constructor throws
    // halfway, as d is complete by then.
    ~Dados()
    {
        if (stmt && *vivo) {
            ISC_STATUS_ARRAY status;
            isc_dsql_free_statement(status, &stmt, DSQL_drop);
        }
        std::free(entrada);
        std::free(saida);
    }

    // Gives each output column a buffer and a null indicator, and derives its public description.
    // It must run after the final describe, since a new descriptor would lack these pointers.
    void prepararSaida()
    {
        const int n = saida->sqld;
        bufSaida.assign(size_t(n), QByteArray());
        indSaida.assign(size_t(n), 0);
        colunas.clear();
        for (int i = 0; i < n; ++i) {
            XSQLVAR &v = saida->sqlvar[i];
            // The lowest bit of sqltype only says that the column may be null.
            const int tipoBase = v.sqltype & ~1;
            // A VARYING value is preceded by a two-byte length that sqllen does not count.
            const int tamanho = tipoBase == SQL_VARYING ? v.sqllen + 2 : v.sqllen;
            bufSaida[size_t(i)] = QByteArray(std::max(tamanho, 1), '\0');
            v.sqldata = bufSaida[size_t(i)].data();
            v.sqlind = &indSaida[size_t(i)];
            Coluna c;
            c.nome = QString::fromUtf8(v.aliasname, v.aliasname_length).toUpper();
            c.tamanho = v.sqllen;
            switch (tipoBase) {
            case SQL_VARYING:
            case SQL_TEXT:
                // Character set 1, OCTETS, holds raw bytes that must not be decoded as text.
                if ((v.sqlsubtype & 0xFF) == 1) {
                    c.tipo = FieldType::Blob; // OCTETS
                } else {
                    c.tipo = FieldType::String;
                    // For example, a VARCHAR(100) in UTF8 is described with 400 bytes, and 400 / 4
                    // gives 100 characters.
                    c.tamanho = v.sqllen / bytesPorCaractere(v.sqlsubtype);
                }
                break;
            case SQL_SHORT:
            case SQL_LONG:
                // A negative scale marks NUMERIC or DECIMAL, which the engine keeps as a scaled
                // integer; it becomes Money so that no binary fraction comes in.
                c.tipo = v.sqlscale < 0 ? FieldType::Money : FieldType::Integer;
                break;
            case SQL_INT64:
                c.tipo = v.sqlscale < 0 ? FieldType::Money : FieldType::LargeInt;
                break;
            case SQL_FLOAT:
            case SQL_DOUBLE:
            case SQL_D_FLOAT:
                c.tipo = FieldType::Float;
                break;
            case SQL_TYPE_DATE:
                c.tipo = FieldType::Date;
                break;
            case SQL_TYPE_TIME:
                c.tipo = FieldType::Time;
                break;
            case SQL_TIMESTAMP:
                c.tipo = FieldType::DateTime;
                break;
            case SQL_BLOB:
                c.tipo = v.sqlsubtype == 1 ? FieldType::Memo : FieldType::Blob;
                break;
            case SQL_BOOLEAN:
                c.tipo = FieldType::Boolean;
                break;
            default:
                c.tipo = FieldType::String;
                break;
            }
            colunas << c;
        }
    }

    // Reads a whole blob, so its transaction must still be open.
    QByteArray lerBlob(ISC_QUAD id)
    {
        ISC_STATUS_ARRAY status;
        isc_blob_handle blob = 0;
        if (isc_open_blob2(status, transacao->anexo().handle(), transacao->handle(), &blob, &id, 0, nullptr))
            falhar(status);
        QByteArray dados;
        char pedaco[32768];
        for (;;) {
            unsigned short lidos = 0;
            const ISC_STATUS r = isc_get_segment(status, &blob, &lidos, sizeof pedaco, pedaco);
            // isc_segment means that the segment is longer than the buffer and its rest comes with
            // the next call. A segment of 40000 bytes arrives as 32768 and then 7232.
            if (r == 0 || status[1] == isc_segment) {
                dados.append(pedaco, lidos);
                continue;
            }
            if (status[1] == isc_segstr_eof)
                break;
            // Closing writes into a status of its own, so that the reading error is still there to
            // report.
            ISC_STATUS_ARRAY fechar;
            isc_close_blob(fechar, &blob);
            falhar(status);
        }
        isc_close_blob(status, &blob);
        return dados;
    }

    // Stores the bytes as a new blob of the transaction and returns its id, which is then bound in
    // place of the data. Empty data makes an empty blob, not a null.
    ISC_QUAD gravarBlob(const QByteArray &dados)
    {
        ISC_STATUS_ARRAY status;
        isc_blob_handle blob = 0;
        ISC_QUAD id{};
        if (isc_create_blob2(status, transacao->anexo().handle(), transacao->handle(), &blob, &id, 0, nullptr))
            falhar(status);
        for (qsizetype feito = 0; feito < dados.size();) {
            // A segment's length is an unsigned short, so the data goes in pieces: 70000 bytes as
            // 32768, 32768 and 4464.
            const unsigned short parte = (unsigned short)std::min<qsizetype>(32768, dados.size() - feito);
            if (isc_put_segment(status, &blob, parte, dados.constData() + feito)) {
                ISC_STATUS_ARRAY fechar;
                // Cancelling discards the half-written blob; closing would keep it.
                isc_cancel_blob(fechar, &blob);
                falhar(status);
            }
            feito += parte;
        }
        if (isc_close_blob(status, &blob))
            falhar(status);
        return id;
    }

    // Converts column i of the row last fetched. The buffers are overwritten by the next fetch, so
    // values are copied out of them here.
    QVariant valor(int i)
    {
        const XSQLVAR &v = saida->sqlvar[i];
        if ((v.sqltype & 1) && *v.sqlind == -1)
            return {};
        const char *p = v.sqldata;
        const Coluna &c = colunas.at(i);
        switch (v.sqltype & ~1) {
        case SQL_VARYING: {
            short tamanho;
            // The numbers in the row are copied out with memcpy because a byte buffer is not an
            // object of their type.
            std::memcpy(&tamanho, p, sizeof tamanho);
            if (c.tipo == FieldType::Blob)
                return QByteArray(p + 2, tamanho);
            return QString::fromUtf8(p + 2, tamanho);
        }
        case SQL_TEXT: {
            if (c.tipo == FieldType::Blob)
                return QByteArray(p, v.sqllen);
            QString texto = QString::fromUtf8(p, v.sqllen);
            // Fixed-length text comes padded with blanks.
            qsizetype fim = texto.size();
            while (fim > 0 && texto.at(fim - 1) == QLatin1Char(' '))
                --fim;
            texto.truncate(fim);
            return texto;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            qint64 n = 0;
            if ((v.sqltype & ~1) == SQL_SHORT) {
                short s;
                std::memcpy(&s, p, sizeof s);
                n = s;
            } else if ((v.sqltype & ~1) == SQL_LONG) {
                ISC_LONG l;
                std::memcpy(&l, p, sizeof l);
                n = l;
            } else {
                ISC_INT64 l;
                std::memcpy(&l, p, sizeof l);
                n = l;
            }
            // Money counts ten-thousandths, so the raw integer is brought to four places. With two
            // places 1234 (12.34) is multiplied by 100 to 123400; with six places 12345678
            // (12.345678) is divided by 100 to 123456, and the digits past the fourth are cut off,
            // not rounded.
            if (v.sqlscale < 0) {
                const int casas = -v.sqlscale;
                if (casas <= 4)
                    return QVariant::fromValue(Money::fromUnits(n * potencia10(4 - casas)));
                return QVariant::fromValue(Money::fromUnits(n / potencia10(casas - 4)));
            }
            // The widths match the LargeInt and Integer kinds that prepararSaida declared.
            if ((v.sqltype & ~1) == SQL_INT64)
                return qlonglong(n);
            return int(n);
        }
        case SQL_FLOAT: {
            float f;
            std::memcpy(&f, p, sizeof f);
            return double(f);
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double d;
            std::memcpy(&d, p, sizeof d);
            return d;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE d;
            std::memcpy(&d, p, sizeof d);
            return dataDe(d);
        }
        case SQL_TYPE_TIME: {
            ISC_TIME t;
            std::memcpy(&t, p, sizeof t);
            return horaDe(t);
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            std::memcpy(&ts, p, sizeof ts);
            return QDateTime(dataDe(ts.timestamp_date), horaDe(ts.timestamp_time));
        }
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, p, sizeof id);
            // The row holds only the blob's id; the content takes further calls to the engine for
            // each row.
            const QByteArray dados = lerBlob(id);
            if (c.tipo == FieldType::Memo)
                return QString::fromUtf8(dados);
            return dados;
        }
        case SQL_BOOLEAN:
            return *reinterpret_cast<const unsigned char *>(p) != 0;
        default:
            return {};
        }
    }

    // Writes a value as text the engine can convert to the parameter's type. The described type
    // matters only to a boolean, which a numeric parameter needs as 1 or 0 because it cannot
    // convert TRUE.
    static QByteArray textoDe(const QVariant &v, int tipoDescrito)
    {
        const bool numerico = tipoDescrito == SQL_SHORT || tipoDescrito == SQL_LONG || tipoDescrito == SQL_INT64;
        switch (v.metaType().id()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toLatin1();
        case QMetaType::QTime:
            return v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1();
        case QMetaType::Bool:
            return numerico ? QByteArray(v.toBool() ? "1" : "0") : QByteArray(v.toBool() ? "TRUE" : "FALSE");
        case QMetaType::Double:
        case QMetaType::Float:
            // Seventeen significant digits are enough to get the identical double back.
            return QByteArray::number(v.toDouble(), 'g', 17);
        case QMetaType::QByteArray:
            return v.toByteArray();
        default:
            // Money's type id is known only at run time, so it cannot be a case label.
            if (v.metaType() == QMetaType::fromType<Money>())
                return v.value<Money>().toDecimalString().toLatin1();
            return v.toString().toUtf8();
        }
    }

    // Fills the input descriptor from the named values. Names must match exactly, case included; a
    // value whose name the statement does not use is ignored, while a parameter without a value
    // throws. Each branch sets the nullable bit in sqltype, which makes the engine look at the
    // indicator.
    void vincular(const QStringList &nomes, const QVariantHash &parametros)
    {
        const int n = entrada->sqld;
        bufEntrada.assign(size_t(n), QByteArray());
        indEntrada.assign(size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            XSQLVAR &v = entrada->sqlvar[i];
            // With no values given the statement was not rewritten and nomes is empty, so a ?
            // written in it ends in the exception below with an empty name.
            const QString nome = i < nomes.size() ? nomes.at(i) : QString();
            const auto it = parametros.constFind(nome);
            if (it == parametros.constEnd())
                throw EDatabaseError(QStringLiteral("O parâmetro :%1 não recebeu valor").arg(nome));
            const QVariant &valor = it.value();
            const int tipoBase = v.sqltype & ~1;
            QByteArray &buf = bufEntrada[size_t(i)];
            v.sqlind = &indEntrada[size_t(i)];
            // An invalid QDate counts as null too; it has no day number to send.
            const bool nulo = !valor.isValid() || valor.isNull()
                || (valor.metaType().id() == QMetaType::QDate && !valor.toDate().isValid());
            if (nulo) {
                indEntrada[size_t(i)] = -1;
                buf = QByteArray(std::max<int>(v.sqllen + 2, 1), '\0');
                v.sqldata = buf.data();
                v.sqltype = short(tipoBase | 1);
                continue;
            }
            // The engine describes this type for a test such as "? IS NULL", which has no data
            // type: only the indicator counts, and here it stays 0, meaning not null.
            if (tipoBase == SQL_NULL) {
                buf = QByteArray(1, '\0');
                v.sqldata = buf.data();
                v.sqltype = short(SQL_NULL | 1);
                continue;
            }
            if (tipoBase == SQL_BLOB) {
                const QByteArray bytes =
                    valor.metaType().id() == QMetaType::QByteArray ? valor.toByteArray() : textoDe(valor, tipoBase);
                // The blob is written during binding, so constructing the command already stores
                // data in the transaction.
                const ISC_QUAD id = gravarBlob(bytes);
                buf = QByteArray(reinterpret_cast<const char *>(&id), sizeof id);
                v.sqldata = buf.data();
                v.sqltype = short(SQL_BLOB | 1);
                continue;
            }
            const int meta = valor.metaType().id();
            const bool temporal = meta == QMetaType::QDate || meta == QMetaType::QDateTime || meta == QMetaType::QTime;
            if (temporal && (tipoBase == SQL_TYPE_DATE || tipoBase == SQL_TYPE_TIME || tipoBase == SQL_TIMESTAMP)) {
                // Dates and times go in the engine's own form, whichever of
                // date, time or both the value and the parameter carry.
                const QDate data = meta == QMetaType::QDateTime ? valor.toDateTime().date()
                    : meta == QMetaType::QDate                  ? valor.toDate()
                                                                : QDate(1858, 11, 17);
                const QTime hora = meta == QMetaType::QDateTime ? valor.toDateTime().time()
                    : meta == QMetaType::QTime                  ? valor.toTime()
                                                                : QTime(0, 0);
                // Both are the inverse of dataDe and horaDe: 1 January 1970 is Julian day 2440588,
                // less 2400001 gives 40587, and 01:00 is 3600000 ms times 10. A date alone gets
                // midnight, a time alone gets day zero.
                const ISC_DATE d = ISC_DATE(data.toJulianDay() - kDiaZero);
                const ISC_TIME t = ISC_TIME(hora.msecsSinceStartOfDay()) * 10;
                if (tipoBase == SQL_TYPE_DATE)
                    buf = QByteArray(reinterpret_cast<const char *>(&d), sizeof d);
                else if (tipoBase == SQL_TYPE_TIME)
                    buf = QByteArray(reinterpret_cast<const char *>(&t), sizeof t);
                else {
                    ISC_TIMESTAMP ts{d, t};
                    buf = QByteArray(reinterpret_cast<const char *>(&ts), sizeof ts);
                }
                v.sqldata = buf.data();
                v.sqltype = short(tipoBase | 1);
                continue;
            }
            if (tipoBase == SQL_BOOLEAN) {
                buf = QByteArray(1, valor.toBool() ? '\1' : '\0');
                v.sqldata = buf.data();
                v.sqltype = short(SQL_BOOLEAN | 1);
                continue;
            }
            // Everything else travels as text; the engine converts it to the
            // parameter's type (exactly, for NUMERIC).
            const QByteArray texto = textoDe(valor, tipoBase);
            // With its two length bytes the longest value takes 32767 bytes, and the length still
            // fits a short.
            if (texto.size() > 32765)
                throw EDatabaseError(QStringLiteral("Valor longo demais para o parâmetro :%1").arg(nome));
            const short tamanho = short(texto.size());
            buf = QByteArray(int(sizeof tamanho) + texto.size(), '\0');
            std::memcpy(buf.data(), &tamanho, sizeof tamanho);
            std::memcpy(buf.data() + sizeof tamanho, texto.constData(), size_t(texto.size()));
            const bool texto_descrito = tipoBase == SQL_VARYING || tipoBase == SQL_TEXT;
            // The described type is replaced by the form actually sent, with the value's real
            // length. The scale is cleared because text such as 12.34 carries its own decimal
            // point.
            v.sqltype = short(SQL_VARYING | 1);
            v.sqllen = tamanho;
            v.sqlscale = 0;
            // A numeric parameter's subtype tells NUMERIC from DECIMAL and would be taken for a
            // character set once the type is text. A text parameter keeps its own.
            if (!texto_descrito)
                v.sqlsubtype = 4; // UTF8
            v.sqldata = buf.data();
        }
    }
};

namespace {
// Each thread has its own observer, empty until one is set, so no lock is needed.
Fb::ObservadorSentencas &observadorDaThread()
{
    thread_local Fb::ObservadorSentencas observador;
    return observador;
}
} // namespace

// Leaves the statement ready to run with its values bound. The transaction is kept by pointer and
// must outlive the command's use.
Fb::Comando::Comando(Transacao &transacao, const QString &sql, const QVariantHash &parametros)
    : d(std::make_unique<Dados>())
{
    d->transacao = &transacao;
    d->vivo = transacao.anexo().sinalVivo();
    QStringList nomes;
    // Without parameters the text goes to the engine untouched, so that the :variables in the body
    // of a procedure or trigger are not turned into ?.
    const QByteArray texto = (parametros.isEmpty() ? sql : posicionais(sql, &nomes)).toUtf8();
    ISC_STATUS_ARRAY status;
    if (isc_dsql_allocate_statement(status, transacao.anexo().handle(), &d->stmt))
        falhar(status);
    d->saida = novoDescritor(16);
    if (isc_dsql_prepare(status, transacao.handle(), &d->stmt, 0, texto.constData(), kDialeto, d->saida))
        falhar(status);
    // Sixteen columns are guessed first. For 20 the engine sets sqld to 20 but fills only what
    // fits, so a descriptor of the right size is made and described again. The parameters below do
    // the same from eight.
    if (d->saida->sqld > d->saida->sqln) {
        const int n = d->saida->sqld;
        std::free(d->saida);
        d->saida = novoDescritor(n);
        if (isc_dsql_describe(status, &d->stmt, kDialeto, d->saida))
            falhar(status);
    }
    d->prepararSaida();
    d->entrada = novoDescritor(8);
    if (isc_dsql_describe_bind(status, &d->stmt, kDialeto, d->entrada))
        falhar(status);
    if (d->entrada->sqld > d->entrada->sqln) {
        const int n = d->entrada->sqld;
        std::free(d->entrada);
        d->entrada = novoDescritor(n);
        if (isc_dsql_describe_bind(status, &d->stmt, kDialeto, d->entrada))
            falhar(status);
    }
    char item = isc_info_sql_stmt_type;
    char info[16] = {};
    if (isc_dsql_sql_info(status, &d->stmt, 1, &item, sizeof info, info))
        falhar(status);
    // The answer is the item's tag, a two-byte length and the value, lowest byte first.
    if (info[0] == isc_info_sql_stmt_type) {
        const short tamanho = short(isc_vax_integer(info + 1, 2));
        d->tipo = int(isc_vax_integer(info + 3, tamanho));
    }
    d->vincular(nomes, parametros);
    // Told the original text with its names, after preparing and binding succeeded and before
    // anything is executed.
    if (const ObservadorSentencas &observador = observadorDaThread())
        observador(sql, parametros);
}

Fb::Comando::~Comando() = default;

// Affects the calling thread only. It returns the observer that was set before, so that a caller
// can put it back.
Fb::ObservadorSentencas Fb::observarSentencas(ObservadorSentencas observador)
{
    return std::exchange(observadorDaThread(), std::move(observador));
}

// Needs only the prepared statement, so the plan can be had without executing. The result is empty
// when the engine answers with no plan.
QString Fb::Comando::plano()
{
    ISC_STATUS_ARRAY status;
    char item = isc_info_sql_get_plan;
    QByteArray info(32000, '\0');
    if (isc_dsql_sql_info(status, &d->stmt, 1, &item, short(info.size()), info.data()))
        falhar(status);
    if (info.at(0) != char(isc_info_sql_get_plan))
        return {};
    const int tamanho = int(isc_vax_integer(info.constData() + 1, 2));
    return QString::fromUtf8(info.constData() + 3, tamanho).trimmed();
}

const QVector<Fb::Coluna> &Fb::Comando::colunas() const { return d->colunas; }

void Fb::Comando::executar()
{
    // A cursor left open by an earlier run is closed first, so the same command can be executed
    // again with its bound values.
    fechar();
    ISC_STATUS_ARRAY status;
    XSQLDA *entrada = d->entrada->sqld > 0 ? d->entrada : nullptr;
    // Such a statement gives its one row of outputs straight into the buffers and opens no cursor.
    // An INSERT with RETURNING can be of this type too.
    if (d->tipo == isc_info_sql_stmt_exec_procedure && d->saida->sqld > 0) {
        if (isc_dsql_execute2(status, d->transacao->handle(), &d->stmt, kDialeto, entrada, d->saida))
            falhar(status);
        d->linhaUnica = true;
        return;
    }
    if (isc_dsql_execute(status, d->transacao->handle(), &d->stmt, kDialeto, entrada))
        falhar(status);
    d->cursor = d->tipo == isc_info_sql_stmt_select || d->tipo == isc_info_sql_stmt_select_for_upd;
}

// Gives the next row in linha, or false when there is none, leaving linha as it was. A statement
// that returns no rows gives false at once.
bool Fb::Comando::proxima(QVector<QVariant> &linha)
{
    // The row is already in the buffers from executar; clearing the flag makes the next call find
    // no cursor and return false.
    if (d->linhaUnica) {
        d->linhaUnica = false;
    } else {
        if (!d->cursor)
            return false;
        ISC_STATUS_ARRAY status;
        const ISC_STATUS r = isc_dsql_fetch(status, &d->stmt, kDialeto, d->saida);
        // The fetch answers 100 after the last row, which is an end and not an error.
        if (r == 100) {
            fechar();
            return false;
        }
        if (r)
            falhar(status);
    }
    const int n = d->saida->sqld;
    linha.resize(n);
    for (int i = 0; i < n; ++i)
        linha[i] = d->valor(i);
    return true;
}

// Closes the cursor but keeps the prepared statement, unlike the drop in the destructor. The
// engine rejects closing a cursor that is not open, hence the flag, which is cleared before the
// call.
void Fb::Comando::fechar() noexcept
{
    d->linhaUnica = false;
    if (!d->cursor)
        return;
    d->cursor = false;
    if (!*d->vivo)
        return;
    ISC_STATUS_ARRAY status;
    isc_dsql_free_statement(status, &d->stmt, DSQL_close);
}

// Adds up the rows inserted, updated and deleted by the last execution: 2 updated and 1 inserted
// give 3.
qint64 Fb::Comando::linhasAfetadas()
{
    char item = isc_info_sql_records;
    char info[64] = {};
    ISC_STATUS_ARRAY status;
    if (isc_dsql_sql_info(status, &d->stmt, 1, &item, sizeof info, info))
        falhar(status);
    if (info[0] != isc_info_sql_records)
        return 0;
    qint64 total = 0;
    // Skips the outer tag and its two-byte length. Inside are entries of tag, two-byte length and
    // count up to isc_info_end; the count of rows read is stepped over without being added.
    const char *p = info + 3;
    while (*p != isc_info_end && p < info + sizeof info) {
        const char tipo = *p++;
        const short tamanho = short(isc_vax_integer(p, 2));
        p += 2;
        const qint64 n = isc_vax_integer(p, tamanho);
        p += tamanho;
        if (tipo == isc_info_req_insert_count || tipo == isc_info_req_update_count || tipo == isc_info_req_delete_count)
            total += n;
    }
    return total;
}

// ---------------------------------------------------------------- cancelar

void Fb::cancelar(unsigned int handle) noexcept
{
    if (!handle)
        return;
    ISC_STATUS_ARRAY status;
    isc_db_handle h = handle;
    fb_cancel_operation(status, &h, fb_cancel_raise);
}

bool Fb::cancelada(const EDatabaseError &erro) { return erro.hasCode(isc_cancelled); }

// ---------------------------------------------------------------- criarBanco

void Fb::criarBanco(const Parametros &p, int tamanhoPagina)
{
    // The values become part of the SQL text, so quotes in them are doubled: D'Avila is written
    // 'D''Avila'.
    auto literal = [](QString texto) {
        return QLatin1Char('\'') + texto.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    };
    const QString nome =
        p.host.isEmpty() ? p.database : QStringLiteral("%1/%2:%3").arg(p.host).arg(p.port).arg(p.database);
    const QByteArray sql =
        QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE %4 DEFAULT CHARACTER SET UTF8")
            .arg(literal(nome), literal(p.user), literal(p.password))
            .arg(tamanhoPagina)
            .toUtf8();
    ISC_STATUS_ARRAY status;
    // Both handles start at zero because there is nothing to attach to yet; the engine returns an
    // attachment to the new database in banco.
    isc_db_handle banco = 0;
    isc_tr_handle transacao = 0;
    if (isc_dsql_execute_immediate(status, &banco, &transacao, 0, sql.constData(), kDialeto, nullptr))
        falhar(status);
    // The creating attachment is not kept: using the database takes an Anexo of its own.
    isc_detach_database(status, &banco);
}

// Runs a statement without parameters or results in one call. Colons are not interpreted, which
// suits the definitions of procedures and triggers, and the thread's observer is not told.
void Fb::executarImediato(Transacao &transacao, const QString &sql)
{
    const QByteArray texto = sql.toUtf8();
    ISC_STATUS_ARRAY status;
    if (isc_dsql_execute_immediate(
            status, transacao.anexo().handle(), transacao.handle(), 0, texto.constData(), kDialeto, nullptr))
        falhar(status);
}

// ---------------------------------------------------------------- copiarBanco

namespace {

// Service parameters take a length of two bytes.
void adicionarServico(QByteArray &spb, char tag, const QByteArray &valor)
{
    if (valor.size() > 0xFFFF)
        throw EDatabaseError(QStringLiteral("Parâmetro do serviço longo demais"));
    spb.append(tag);
    spb.append(char(valor.size() & 0xFF));
    spb.append(char((valor.size() >> 8) & 0xFF));
    spb.append(valor);
}

// Detaches from the service whatever happens to the backup.
struct AnexoServico
{
    isc_svc_handle handle = 0;
    ~AnexoServico()
    {
        if (!handle)
            return;
        ISC_STATUS_ARRAY status;
        isc_service_detach(status, &handle);
    }
};

} // namespace

QString Fb::nomeServico(const QString &host)
{
    return host.isEmpty() ? QStringLiteral("service_mgr") : host + QStringLiteral(":service_mgr");
}

namespace {

// Starts a service action on the services manager of the host's engine and
// hands each line it writes to linha; its failure comes back in the status
// of the query that finds it.
void rodarServico(const QString &host, const QString &user, const QString &password, const QByteArray &pedido,
    const std::function<void(const QString &linha)> &linha)
{
    QByteArray spb;
    spb.append(char(isc_spb_version));
    spb.append(char(isc_spb_current_version));
    adicionar(spb, isc_spb_user_name, user.toUtf8());
    adicionar(spb, isc_spb_password, password.toUtf8());
    if (!host.isEmpty())
        adicionarInteiro(spb, isc_spb_connect_timeout, Fb::kEsperaConexao);
    const QByteArray servico = Fb::nomeServico(host).toUtf8();
    ISC_STATUS_ARRAY status;
    // Declared before the attach so that an exception from here on, also one thrown by linha,
    // still detaches.
    AnexoServico anexo;
    if (isc_service_attach(status, (unsigned short)servico.size(), servico.constData(), &anexo.handle,
            (unsigned short)spb.size(), spb.constData())) {
        anexo.handle = 0;
        falhar(status);
    }
    // This returns once the task has started; the work goes on in the server, which is also where
    // the file paths of the request are looked up.
    if (isc_service_start(status, &anexo.handle, nullptr, (unsigned short)pedido.size(), pedido.constData()))
        falhar(status);

    // The service's output, a line at a time, until it has none left. An
    // empty answer ends it only once the task has stopped: a busy server may
    // answer before the task wrote its next line, and the restore's last line
    // is the only sign that it restored everything.
    auto aindaRodando = [&] {
        const char pergunta = isc_info_svc_running;
        char estado[16] = {};
        if (isc_service_query(status, &anexo.handle, nullptr, 0, nullptr, 1, &pergunta, sizeof estado, estado))
            falhar(status);
        // This answer has no length: the four bytes after the tag are the number itself, zero once
        // the task has stopped.
        return estado[0] == isc_info_svc_running && isc_vax_integer(estado + 1, 4) != 0;
    };
    const char item = isc_info_svc_line;
    std::vector<char> resposta(16384);
    bool parou = false;
    for (;;) {
        if (isc_service_query(
                status, &anexo.handle, nullptr, 0, nullptr, 1, &item, (unsigned short)resposta.size(), resposta.data()))
            falhar(status);
        const char *p = resposta.data();
        int tamanho = 0;
        if (*p == isc_info_svc_line) {
            ++p;
            tamanho = int(isc_vax_integer(p, 2));
            p += 2;
        }
        if (tamanho == 0) {
            // Once stopped, what it wrote meanwhile is read to the end.
            if (parou)
                break;
            // An empty answer while running means waiting 50 ms and asking again. When the task is
            // found stopped, the loop reads on until the next empty answer, since lines may have
            // been written between the two questions.
            if (aindaRodando())
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            else
                parou = true;
            continue;
        }
        // With no receiver the output is still read to its end, which is how the task's completion
        // and failure are noticed.
        if (linha)
            linha(QString::fromUtf8(p, tamanho).trimmed());
    }
}

// Options are four bytes straight after the tag, without the length byte that adicionarInteiro
// writes.
void adicionarOpcoes(QByteArray &pedido, char tag, quint32 valor)
{
    pedido.append(tag);
    for (int i = 0; i < 4; ++i)
        pedido.append(char((valor >> (8 * i)) & 0xFF));
}

} // namespace

// Backs the database up into copia.arquivo and returns when the task has ended, throwing if it
// failed.
void Fb::copiarBanco(const Copia &copia, const std::function<void(const QString &linha)> &linha)
{
    QByteArray pedido;
    pedido.append(char(isc_action_svc_backup));
    adicionarServico(pedido, isc_spb_dbname, copia.database.toUtf8());
    adicionarServico(pedido, isc_spb_bkp_file, copia.arquivo.toUtf8());
    // Without this the service reports no progress, and linha would get nothing.
    pedido.append(char(isc_spb_verbose));
    rodarServico(copia.host, copia.user, copia.password, pedido, linha);
}

void Fb::restaurarBanco(const Copia &copia, const std::function<void(const QString &linha)> &linha)
{
    QByteArray pedido;
    pedido.append(char(isc_action_svc_restore));
    adicionarServico(pedido, isc_spb_bkp_file, copia.arquivo.toUtf8());
    adicionarServico(pedido, isc_spb_dbname, copia.database.toUtf8());
    // A new file only: an existing one is never written over.
    adicionarOpcoes(pedido, isc_spb_options, isc_spb_res_create);
    // Here the lines are needed even if the caller wants none: they are what shows whether the
    // restore finished.
    pedido.append(char(isc_spb_verbose));
    // A damaged or cut backup does not fail the service: it asks for the
    // next volume and ends as if it were done. Only a restore that reached
    // its last step ("finishing, closing, and going home") has restored it
    // all.
    bool terminou = false;
    QString ultima;
    rodarServico(copia.host, copia.user, copia.password, pedido, [&](const QString &l) {
        if (l.contains(QLatin1String("finishing, closing")))
            terminou = true;
        // Keeps the latest line of either sort to choose the message below: one about a volume
        // means the backup ended too early, another is quoted as it is.
        if (l.contains(QLatin1String("Done with volume")) || l.contains(QLatin1String("ERROR")))
            ultima = l;
        if (linha)
            linha(l);
    });
    if (!terminou)
        throw EDatabaseError(ultima.contains(QLatin1String("volume"))
                ? QStringLiteral("a cópia de segurança termina antes do fim (está incompleta ou danificada)")
                : QStringLiteral("a restauração não chegou ao fim (%1)").arg(ultima));
}

// Returns the validation's report as the engine wrote it. An exception means the service failed;
// what was found in the database is only in the lines, for the caller to judge.
QStringList Fb::validarBanco(const Parametros &p)
{
    QByteArray pedido;
    pedido.append(char(isc_action_svc_validate));
    adicionarServico(pedido, isc_spb_dbname, p.database.toUtf8());
    QStringList linhas;
    rodarServico(p.host, p.user, p.password, pedido, [&linhas](const QString &linha) { linhas << linha; });
    return linhas;
}

// Runs a full validation through the repair action, with both options joined in one number. As it
// is not asked to be read-only, it releases pages that are allocated but belong to nothing. The
// engine needs the database to itself for this.
void Fb::liberarPaginas(const Parametros &p)
{
    QByteArray pedido;
    pedido.append(char(isc_action_svc_repair));
    adicionarServico(pedido, isc_spb_dbname, p.database.toUtf8());
    adicionarOpcoes(pedido, isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_full);
    rodarServico(p.host, p.user, p.password, pedido, {});
}
