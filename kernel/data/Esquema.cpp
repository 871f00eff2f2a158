/*
 * Reads the structure of a Firebird database from its system tables, runs SQL scripts, and brings
 * an existing database to the structure of a reference. dividir cuts a script into statements,
 * which executar runs and classificar sorts by kind; ler fills a Catalogo, which descrever turns
 * into comparable lines. Convergencia uses both sources: the catalogue tells how columns and
 * indexes should be, the script supplies creating statements. Its order matters: routines go,
 * tables change, sequences and indexes follow, routines come back. Its statements are committed
 * one by one, so a failure leaves the earlier ones in place.
 */
#include "Esquema.h"
#include "Errors.h"
#include "Firebird.h"
#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// ---------------------------------------------------------------- the script

bool comecaCom(const QString &texto, qsizetype i, QLatin1StringView palavra)
{
    // mid stops at the end of the text, so a rest shorter than the word compares as different. The
    // character after the word is not looked at.
    return texto.mid(i, palavra.size()).compare(palavra, Qt::CaseInsensitive) == 0;
}

QString normalizarEspacos(QString texto)
{
    // A run of blanks, tabs and line breaks becomes one blank, inside quoted text as well. The
    // pattern is static so that it is compiled once.
    static const QRegularExpression espacos(QStringLiteral("\\s+"));
    return texto.replace(espacos, QStringLiteral(" ")).trimmed();
}

// The first words of a statement, upper case, comments left out.
QString cabeca(const QString &sentenca, int palavras = 8)
{
    // The dot matches line breaks here, so a block comment may span lines, and the lazy repeat
    // ends it at its first closing mark instead of running on to the last one in the statement.
    static const QRegularExpression comentarios(QStringLiteral("--[^\\n]*|/\\*.*?\\*/"),
        QRegularExpression::DotMatchesEverythingOption);
    QString semComentarios = sentenca;
    // A blank takes the comment's place, so that the words on its two sides are not joined into
    // one.
    semComentarios.replace(comentarios, QStringLiteral(" "));
    const QStringList partes = normalizarEspacos(semComentarios).split(QLatin1Char(' '));
    return partes.mid(0, palavras).join(QLatin1Char(' ')).toUpper();
}

// ---------------------------------------------------------------- reading the catalogue

QString texto(const QVariant &v) { return v.toString().trimmed(); }
// The catalogue leaves many flags and numbers null where they do not apply; here they count as 0.
int inteiro(const QVariant &v) { return v.isNull() ? 0 : v.toInt(); }

QVector<QVector<QVariant>> linhas(Fb::Transacao &t, const QString &sql)
{
    // The whole result is read into memory before returning, so callers can run the next query
    // without an open cursor between them. The rows keep the order of the query.
    Fb::Comando c(t, sql);
    c.executar();
    QVector<QVector<QVariant>> todas;
    QVector<QVariant> linha;
    while (c.proxima(linha))
        todas << linha;
    return todas;
}

QString hash(const QString &fonte)
{
    // Spacing is evened out first, so a source that was only re-indented or re-wrapped keeps its
    // hash; a change of case or of a comment still alters it. Twelve hexadecimal digits keep the
    // description lines short and are enough to tell versions of a source apart, not to identify
    // it beyond doubt.
    return QString::fromLatin1(
        QCryptographicHash::hash(normalizarEspacos(fonte).toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

// A column's type as DDL writes it, from RDB$FIELDS.
QString tipoDe(int tipo, int subtipo, int tamanho, int caracteres, int precisao, int escala, const QString &conjunto,
    const QString &collation, int segmento)
{
    auto numerico = [&](const char *inteiroNome) {
        // A negative scale or one of the two numeric subtypes marks a fixed-point column kept in
        // an integer. Type 8 with subtype 2, precision 9 and scale -2 gives DECIMAL(9,2); type 8
        // with subtype and scale 0 gives INTEGER.
        if (escala < 0 || subtipo == 1 || subtipo == 2) {
            // Without a recorded precision, the number of digits that the storage size can hold in
            // full is used: 4, 9 or 18.
            const int p = precisao > 0 ? precisao : (tipo == 7 ? 4 : tipo == 8 ? 9 : 18);
            return QStringLiteral("%1(%2,%3)").arg(subtipo == 2 ? QStringLiteral("DECIMAL") : QStringLiteral("NUMERIC"))
                .arg(p)
                .arg(-escala);
        }
        return QString::fromLatin1(inteiroNome);
    };
    auto texto = [&](const QString &base) {
        QString t = base;
        if (!conjunto.isEmpty())
            t += QStringLiteral(" CHARACTER SET ") + conjunto;
        // The collation named like its character set is that set's default. Leaving it out gives
        // the same text whether or not the column's DDL spelled it out.
        if (!collation.isEmpty() && collation != conjunto)
            t += QStringLiteral(" COLLATE ") + collation;
        return t;
    };
    switch (tipo) {
    case 7:
        return numerico("SMALLINT");
    case 8:
        return numerico("INTEGER");
    case 16:
        return numerico("BIGINT");
    case 10:
        return QStringLiteral("FLOAT");
    case 27:
        return QStringLiteral("DOUBLE PRECISION");
    case 12:
        return QStringLiteral("DATE");
    case 13:
        return QStringLiteral("TIME");
    case 35:
        return QStringLiteral("TIMESTAMP");
    case 23:
        return QStringLiteral("BOOLEAN");
    case 14:
        // The length in characters comes first because the other one counts bytes: 20 characters
        // in a set of up to four bytes each are recorded as 80. The byte length serves only when
        // no character count is there.
        return texto(QStringLiteral("CHAR(%1)").arg(caracteres > 0 ? caracteres : tamanho));
    case 37:
        return texto(QStringLiteral("VARCHAR(%1)").arg(caracteres > 0 ? caracteres : tamanho));
    case 261:
        if (subtipo == 1)
            return texto(QStringLiteral("BLOB SUB_TYPE TEXT"));
        return subtipo == 0 ? QStringLiteral("BLOB SUB_TYPE BINARY") : QStringLiteral("BLOB SUB_TYPE %1").arg(subtipo);
    default:
        // A type not listed still gets a text of its own, so a comparison notices it. The text is
        // a marker, not DDL that the engine would accept.
        return QStringLiteral("TIPO_%1").arg(tipo);
    }
    Q_UNUSED(segmento);
}

void lerColunas(Fb::Transacao &t, QMap<QString, Esquema::Relacao> &tabelas, QMap<QString, Esquema::Relacao> &visoes)
{
    // Relations are read before columns because the column rows do not tell tables from views; the
    // loop below finds that out from the map that already holds the name.
    const auto rel = linhas(t, QStringLiteral("SELECT R.RDB$RELATION_NAME, R.RDB$VIEW_SOURCE FROM RDB$RELATIONS R "
                                              "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"));
    for (const auto &l : rel) {
        Esquema::Relacao r;
        r.nome = texto(l[0]);
        // Having a stored source is what makes a relation a view here.
        if (!l[1].isNull()) {
            r.fonte = l[1].toString();
            visoes.insert(r.nome, r);
        } else {
            tabelas.insert(r.nome, r);
        }
    }
    // The column's own null flag, default and collation are taken before those of the domain it is
    // based on, as the engine does. The order by position makes the columns list of each relation
    // follow the table's own order, which posicoes later relies on.
    const auto cols = linhas(t,
        QStringLiteral(
            "SELECT RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, RF.RDB$FIELD_POSITION, F.RDB$FIELD_TYPE, "
            "F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_LENGTH, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION, "
            "F.RDB$FIELD_SCALE, CS.RDB$CHARACTER_SET_NAME, CO.RDB$COLLATION_NAME, "
            "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), COALESCE(RF.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE), "
            "F.RDB$SEGMENT_LENGTH, F.RDB$COMPUTED_SOURCE "
            "FROM RDB$RELATION_FIELDS RF "
            "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
            "LEFT JOIN RDB$COLLATIONS CO ON CO.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
            " AND CO.RDB$COLLATION_ID = COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0) "
            "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 "
            "ORDER BY RF.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION"));
    for (const auto &l : cols) {
        const QString relacao = texto(l[0]);
        Esquema::Coluna c;
        c.nome = texto(l[1]);
        c.posicao = inteiro(l[2]);
        const int tipo = inteiro(l[3]);
        // Only text columns pass their character set and collation on; for the others the names
        // stay empty, whatever the joins returned.
        const bool ehTexto = tipo == 14 || tipo == 37 || (tipo == 261 && inteiro(l[4]) == 1);
        c.tipo = tipoDe(tipo, inteiro(l[4]), inteiro(l[5]), inteiro(l[6]), inteiro(l[7]), inteiro(l[8]),
            ehTexto ? texto(l[9]) : QString(), ehTexto ? texto(l[10]) : QString(), inteiro(l[13]));
        // The expression replaces the type, so that a changed expression shows up as a changed
        // type. The text is also valid after ADD and a column name, where adicionarColuna puts it.
        if (!l[14].isNull())
            c.tipo = QStringLiteral("COMPUTED BY ") + normalizarEspacos(l[14].toString());
        c.naoNulo = inteiro(l[11]) != 0;
        c.padrao = normalizarEspacos(l[12].toString());
        auto &destino = tabelas.contains(relacao) ? tabelas[relacao] : visoes[relacao];
        destino.colunas << c;
    }
}

void lerIndices(Fb::Transacao &t, QVector<Esquema::Indice> &indices)
{
    // The constraint is joined in because a primary, unique or foreign key is kept as an index
    // plus a constraint row. For a plain index the constraint columns come back null and turn into
    // empty texts, and an empty tipoRestricao is how the rest of the code recognises one.
    const auto idx = linhas(t,
        QStringLiteral(
            "SELECT I.RDB$INDEX_NAME, I.RDB$RELATION_NAME, COALESCE(I.RDB$UNIQUE_FLAG, 0), "
            "COALESCE(I.RDB$INDEX_TYPE, 0), COALESCE(I.RDB$INDEX_INACTIVE, 0), I.RDB$EXPRESSION_SOURCE, "
            "RC.RDB$CONSTRAINT_TYPE, RC.RDB$CONSTRAINT_NAME, I.RDB$FOREIGN_KEY "
            "FROM RDB$INDICES I "
            "LEFT JOIN RDB$RELATION_CONSTRAINTS RC ON RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
            "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY I.RDB$INDEX_NAME"));
    const auto seg = linhas(t, QStringLiteral("SELECT S.RDB$INDEX_NAME, S.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS S "
                                              "ORDER BY S.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    // Index name to its columns in key order. The order is part of the index: (A,B) and (B,A) are
    // different ones and are compared as such.
    QHash<QString, QStringList> campos;
    for (const auto &l : seg)
        campos[texto(l[0])] << texto(l[1]);
    const auto refs = linhas(t, QStringLiteral("SELECT R.RDB$CONSTRAINT_NAME, R.RDB$UPDATE_RULE, R.RDB$DELETE_RULE "
                                               "FROM RDB$REF_CONSTRAINTS R"));
    QHash<QString, QString> regras;
    for (const auto &l : refs)
        regras.insert(texto(l[0]), QStringLiteral("ON UPDATE %1 ON DELETE %2").arg(texto(l[1]), texto(l[2])));
    // A foreign key row names only the index it points at, so the tables of the whole list are
    // gathered before the loop that has to turn such a name into a table and columns.
    QHash<QString, QString> tabelaDoIndice;
    for (const auto &l : idx)
        tabelaDoIndice.insert(texto(l[0]), texto(l[1]));
    // Names the engine makes up start this way and carry running numbers, so two databases of the
    // same structure can have different ones. They are marked here so that chave compares by
    // content instead.
    static const QRegularExpression doMotor(QStringLiteral("^(RDB\\$|INTEG_)"));
    for (const auto &l : idx) {
        Esquema::Indice i;
        i.nome = texto(l[0]);
        i.tabela = texto(l[1]);
        i.unico = inteiro(l[2]) != 0;
        i.descendente = inteiro(l[3]) != 0;
        i.ativo = inteiro(l[4]) == 0;
        i.expressao = normalizarEspacos(l[5].toString());
        i.tipoRestricao = texto(l[6]);
        i.restricao = texto(l[7]);
        // An index on an expression has no segments, and value then gives an empty list.
        i.campos = campos.value(i.nome);
        i.nomeDoMotor = doMotor.match(i.nome).hasMatch();
        i.restricaoDoMotor = doMotor.match(i.restricao).hasMatch();
        if (!l[8].isNull()) {
            const QString alvo = texto(l[8]);
            // For a key on CURSO(ID) with the default rules this reads "CURSO(ID) ON UPDATE
            // RESTRICT ON DELETE RESTRICT". criarIndice takes the text apart again and
            // removerIndice looks at its beginning, so the three must agree on the format.
            i.referencia = QStringLiteral("%1(%2) %3")
                               .arg(tabelaDoIndice.value(alvo), campos.value(alvo).join(QLatin1Char(',')),
                                   regras.value(i.restricao));
        }
        indices << i;
    }
}

} // namespace

// ---------------------------------------------------------------- dividir / executar

QVector<Esquema::Sentenca> Esquema::dividir(const QString &script)
{
    // Walks the script once, collecting characters in atual until the terminator in force comes
    // up. Quoted texts and comments are taken as a whole, so a terminator inside them ends
    // nothing: SELECT ';' FROM T; is one statement. Terminators are not part of the returned
    // texts.
    QVector<Sentenca> sentencas;
    QString terminador = QStringLiteral(";");
    QString atual;
    int linha = 1;
    int inicio = 0;
    const qsizetype n = script.size();
    // Ends the statement collected so far. An empty one is dropped, so two terminators in a row
    // add nothing, and SET TERM changes the terminator for what follows without being returned: it
    // is a command for script tools, not for the engine.
    auto fechar = [&] {
        const QString s = atual.trimmed();
        atual.clear();
        if (s.isEmpty())
            return;
        const QString c = cabeca(s, 3);
        if (c.startsWith(QLatin1String("SET TERM "))) {
            const QStringList partes = normalizarEspacos(s).split(QLatin1Char(' '));
            if (partes.size() >= 3)
                terminador = partes.at(2);
            return;
        }
        sentencas << Sentenca{s, inicio};
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = script.at(i);
        // As long as nothing but blanks has been collected, the start moves along, so the recorded
        // line is where the statement's text begins and not where the previous one ended.
        if (atual.trimmed().isEmpty() && !ch.isSpace())
            inicio = linha;
        if (ch == QLatin1Char('\n'))
            ++linha;
        // A doubled quote inside a text, as in 'D''AGUA', is read as two quoted pieces in a row,
        // which gives the same characters. A quote that is not closed takes the rest of the
        // script.
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            const qsizetype fim = script.indexOf(ch, i + 1);
            const qsizetype ate = fim < 0 ? n : fim + 1;
            const QString trecho = script.mid(i, ate - i);
            // The piece is skipped in one step, so its line breaks are counted here; otherwise the
            // later statements would report line numbers too low.
            linha += int(trecho.count(QLatin1Char('\n')));
            atual += trecho;
            i = ate - 1;
            continue;
        }
        if (ch == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            const qsizetype fim = script.indexOf(QLatin1Char('\n'), i);
            const qsizetype ate = fim < 0 ? n : fim;
            // Comments before a statement are not part of it (so that a
            // "SET TERM" after them is still seen as one).
            if (!atual.trimmed().isEmpty())
                atual += script.mid(i, ate - i);
            // The step of the loop then lands on the line break itself, which is counted and
            // collected like other characters.
            i = ate - 1;
            continue;
        }
        if (ch == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            const qsizetype fim = script.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype ate = fim < 0 ? n : fim + 2;
            const QString trecho = script.mid(i, ate - i);
            linha += int(trecho.count(QLatin1Char('\n')));
            if (!atual.trimmed().isEmpty())
                atual += trecho;
            i = ate - 1;
            continue;
        }
        // "SET TERM x ;" ends with the terminator in force, which may be
        // the new one's predecessor: it is read to the end of its line.
        if (atual.trimmed().isEmpty() && comecaCom(script, i, QLatin1StringView("SET TERM"))) {
            const qsizetype fim = script.indexOf(QLatin1Char('\n'), i);
            const qsizetype ate = fim < 0 ? n : fim;
            QString comando = script.mid(i, ate - i).trimmed();
            // With "^" in force, "SET TERM ; ^" loses its "^" here and leaves ";" as the third
            // word, the new terminator.
            if (comando.endsWith(terminador))
                comando.chop(terminador.size());
            atual = comando;
            fechar();
            i = ate - 1;
            continue;
        }
        // Compared by length because a terminator may have several characters; the index moves to
        // its last one and the loop steps past it.
        if (script.mid(i, terminador.size()) == terminador) {
            fechar();
            i += terminador.size() - 1;
            continue;
        }
        atual += ch;
    }
    // The last statement may end with the script instead of a terminator.
    fechar();
    return sentencas;
}

void Esquema::executar(Fb::Anexo &anexo, const QString &script)
{
    // Held by pointer so that a COMMIT in the script can replace it with a fresh transaction. The
    // engine applies structure changes at commit, so a script that creates a table and then fills
    // it needs a COMMIT between the two.
    auto transacao = std::make_unique<Fb::Transacao>(anexo, Fb::Modo::Escrita);
    for (const Sentenca &s : dividir(script)) {
        const QString c = cabeca(s.texto, 4);
        if (c == QLatin1String("COMMIT") || c == QLatin1String("COMMIT WORK")) {
            transacao->commit();
            transacao = std::make_unique<Fb::Transacao>(anexo, Fb::Modo::Escrita);
            continue;
        }
        // These prepare a connection or create the file; here the database is already attached, so
        // they are passed over and the same script can serve a script tool as well.
        if (c.startsWith(QLatin1String("SET SQL DIALECT")) || c.startsWith(QLatin1String("SET NAMES"))
            || c.startsWith(QLatin1String("CREATE DATABASE")))
            continue;
        try {
            Fb::executarImediato(*transacao, s.texto);
        } catch (const EDatabaseError &e) {
            // The line is the statement's first one in the script. The engine's codes are handed
            // on so that a caller can still tell the errors apart.
            throw EDatabaseError(QStringLiteral("linha %1: %2").arg(s.linha).arg(e.message()), e.codes());
        }
    }
    transacao->commit();
}

// ---------------------------------------------------------------- ler / descrever

const Esquema::Coluna *Esquema::Relacao::coluna(const QString &nomeColuna) const
{
    // The comparison is exact, case included. The pointer leads into this relation's own list, so
    // it must not outlive the relation or a change to the list.
    for (const Coluna &c : colunas)
        if (c.nome == nomeColuna)
            return &c;
    return nullptr;
}

// Names the index for matching between two databases. A name given by a person identifies it; one
// made up by the engine is replaced by table, constraint type and columns. So INTEG_12 here and
// INTEG_40 there, both the primary key of ALUNO on ID, share the key "restricao ALUNO PRIMARY KEY
// ID".
QString Esquema::Indice::chave() const
{
    if (!tipoRestricao.isEmpty() && !restricaoDoMotor)
        return QStringLiteral("restricao ") + restricao;
    if (!tipoRestricao.isEmpty())
        return QStringLiteral("restricao %1 %2 %3").arg(tabela, tipoRestricao, campos.join(QLatin1Char(',')));
    if (!nomeDoMotor)
        return QStringLiteral("indice ") + nome;
    return QStringLiteral("indice %1 %2").arg(tabela, campos.join(QLatin1Char(',')));
}

// The full form of the index: two with the same chave but a different descricao have to be dropped
// and made again. The index name shows only through chave, so a named constraint whose index is
// called differently still compares equal.
QString Esquema::Indice::descricao() const
{
    // One call with nine arguments fills the places in a single pass, so a percent sign inside an
    // expression is not mistaken for a place.
    return QStringLiteral("%1 | %2 (%3)%4%5%6%7%8 %9")
        .arg(chave(), tabela, campos.join(QLatin1Char(',')), unico ? QStringLiteral(" unico") : QString(),
            descendente ? QStringLiteral(" descendente") : QString(),
            expressao.isEmpty() ? QString() : QStringLiteral(" expressao ") + expressao,
            tipoRestricao.isEmpty() ? QString() : QStringLiteral(" ") + tipoRestricao,
            ativo ? QString() : QStringLiteral(" inativo"), referencia)
        .trimmed();
}

// Takes the whole structure as one snapshot in memory. It is not kept up to date: after a
// structure change it has to be read again, which Convergencia does between its steps.
Esquema::Catalogo Esquema::ler(Fb::Anexo &anexo)
{
    Catalogo c;
    Fb::Transacao t(anexo, Fb::Modo::Leitura);
    lerColunas(t, c.tabelas, c.visoes);
    lerIndices(t, c.indices);
    for (const auto &l :
        linhas(t, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
        c.sequencias << texto(l[0]);
    for (const auto &l :
        linhas(t, QStringLiteral("SELECT RDB$EXCEPTION_NAME FROM RDB$EXCEPTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
        c.excecoes << texto(l[0]);
    // Gathered before the procedures are read, since a procedure's signature is joined from them.
    // Input parameters come before output ones and keep their declared order, for example "in ID
    // INTEGER, out TOTAL NUMERIC(18,2)".
    QHash<QString, QStringList> parametros;
    for (const auto &l : linhas(t, QStringLiteral("SELECT P.RDB$PROCEDURE_NAME, P.RDB$PARAMETER_NAME, P.RDB$PARAMETER_TYPE, "
                                                  "F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$FIELD_LENGTH, "
                                                  "F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE "
                                                  "FROM RDB$PROCEDURE_PARAMETERS P "
                                                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE "
                                                  "WHERE COALESCE(P.RDB$SYSTEM_FLAG, 0) = 0 "
                                                  "ORDER BY P.RDB$PROCEDURE_NAME, P.RDB$PARAMETER_TYPE, "
                                                  "P.RDB$PARAMETER_NUMBER")))
        parametros[texto(l[0])] << QStringLiteral("%1 %2 %3")
                                       .arg(inteiro(l[2]) == 0 ? QStringLiteral("in") : QStringLiteral("out"),
                                           texto(l[1]),
                                           tipoDe(inteiro(l[3]), inteiro(l[4]), inteiro(l[5]), inteiro(l[6]),
                                               inteiro(l[7]), inteiro(l[8]), QString(), QString(), 0));
    for (const auto &l : linhas(t, QStringLiteral("SELECT RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
                                                  "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))) {
        Rotina r{texto(l[0]), parametros.value(texto(l[0])).join(QStringLiteral(", ")), l[1].toString()};
        c.procedimentos.insert(r.nome, r);
    }
    // Triggers that carry out a CHECK constraint are left out: the engine makes and names them
    // itself, and the constraint is recorded under checagens below. Without this, removerRotinas
    // would try to drop them as ordinary triggers.
    for (const auto &l :
        linhas(t, QStringLiteral("SELECT T.RDB$TRIGGER_NAME, T.RDB$RELATION_NAME, T.RDB$TRIGGER_TYPE, "
                                 "T.RDB$TRIGGER_SEQUENCE, COALESCE(T.RDB$TRIGGER_INACTIVE, 0), T.RDB$TRIGGER_SOURCE "
                                 "FROM RDB$TRIGGERS T WHERE COALESCE(T.RDB$SYSTEM_FLAG, 0) = 0 "
                                 "AND NOT EXISTS (SELECT 1 FROM RDB$CHECK_CONSTRAINTS CC "
                                 "WHERE CC.RDB$TRIGGER_NAME = T.RDB$TRIGGER_NAME)"))) {
        Rotina r{texto(l[0]),
            QStringLiteral("%1 tipo %2 posicao %3%4")
                .arg(texto(l[1]))
                .arg(inteiro(l[2]))
                .arg(inteiro(l[3]))
                .arg(inteiro(l[4]) ? QStringLiteral(" inativo") : QString()),
            l[5].toString()};
        c.gatilhos.insert(r.nome, r);
    }
    // The engine keeps a CHECK as more than one trigger with the same source, so DISTINCT leaves
    // one row. The constraint's name is not recorded; table and condition stand for it.
    for (const auto &l : linhas(t, QStringLiteral("SELECT DISTINCT RC.RDB$RELATION_NAME, T.RDB$TRIGGER_SOURCE "
                                                  "FROM RDB$RELATION_CONSTRAINTS RC "
                                                  "JOIN RDB$CHECK_CONSTRAINTS CC ON CC.RDB$CONSTRAINT_NAME = "
                                                  "RC.RDB$CONSTRAINT_NAME "
                                                  "JOIN RDB$TRIGGERS T ON T.RDB$TRIGGER_NAME = CC.RDB$TRIGGER_NAME "
                                                  "WHERE RC.RDB$CONSTRAINT_TYPE = 'CHECK'")))
        c.checagens << texto(l[0]) + QStringLiteral(": ") + normalizarEspacos(l[1].toString());
    // NOT NULL constraints are stated by the columns themselves.
    c.sequencias.sort();
    // These queries have no order of their own, so sorting makes two readings of the same
    // structure equal.
    c.excecoes.sort();
    c.checagens.sort();
    return c;
}

// Gives one line for each part of the structure, so that two databases can be compared by
// comparing two lists of texts. Long sources appear as a hash, which tells that they differ but
// not where.
QStringList Esquema::Catalogo::descrever() const
{
    QStringList saida;
    auto relacoes = [&saida](const QMap<QString, Relacao> &mapa, const QString &tipo) {
        for (const Relacao &r : mapa) {
            saida << QStringLiteral("%1 %2%3").arg(tipo, r.nome,
                         r.fonte.isEmpty() ? QString() : QStringLiteral(" fonte ") + hash(r.fonte));
            for (const Coluna &c : r.colunas)
                saida << QStringLiteral("%1 %2.%3 #%4 %5%6 %7")
                             .arg(tipo, r.nome, c.nome)
                             .arg(c.posicao)
                             .arg(c.tipo, c.naoNulo ? QStringLiteral(" NOT NULL") : QString(), c.padrao)
                             .trimmed();
        }
    };
    relacoes(tabelas, QStringLiteral("tabela"));
    relacoes(visoes, QStringLiteral("visao"));
    for (const Indice &i : indices)
        saida << QStringLiteral("indice ") + i.descricao();
    for (const QString &s : sequencias)
        saida << QStringLiteral("sequencia ") + s;
    for (const QString &s : excecoes)
        saida << QStringLiteral("excecao ") + s;
    for (const Rotina &r : procedimentos)
        saida << QStringLiteral("procedimento %1 (%2) fonte %3").arg(r.nome, r.assinatura, hash(r.fonte));
    for (const Rotina &r : gatilhos)
        saida << QStringLiteral("gatilho %1 %2 fonte %3").arg(r.nome, r.assinatura, hash(r.fonte));
    for (const QString &s : checagens)
        saida << QStringLiteral("checagem ") + s;
    // Sorted as a whole, so the order in which the engine returned the parts does not show as a
    // difference.
    saida.sort();
    return saida;
}

// ---------------------------------------------------------------- convergir

namespace {

// What a statement of the reference script makes.
struct Objeto
{
    enum Tipo { Tabela, Indice, Sequencia, Procedimento, Visao, Gatilho, Excecao, Restricao, Outro } tipo = Outro;
    QString nome;
    QString tabela;
    QString texto;
};

// Sorts the statements of the script by what they create, keeping their order and their full text
// for running later. The patterns look at the upper-case opening words, so comments and line
// breaks in the script do not matter. Names must be unquoted: a quoted one does not match and its
// statement is passed over.
QVector<Objeto> classificar(const QString &script)
{
    // The name ends at the first character that cannot belong to it, so "CREATE TABLE ALUNO(ID"
    // gives ALUNO even without a blank before the bracket.
    static const QRegularExpression tabela(QStringLiteral("^(?:RE)?CREATE TABLE ([A-Z0-9_$]+)"));
    static const QRegularExpression indice(
        QStringLiteral("^CREATE (?:UNIQUE )?(?:ASC |ASCENDING |DESC |DESCENDING )?INDEX ([A-Z0-9_$]+) ON ([A-Z0-9_$]+)"));
    static const QRegularExpression sequencia(QStringLiteral("^CREATE (?:SEQUENCE|GENERATOR) ([A-Z0-9_$]+)"));
    static const QRegularExpression rotina(
        QStringLiteral("^(?:CREATE OR ALTER|RECREATE|CREATE) (PROCEDURE|VIEW|TRIGGER|EXCEPTION) ([A-Z0-9_$]+)"));
    static const QRegularExpression restricao(QStringLiteral("^ALTER TABLE ([A-Z0-9_$]+) ADD CONSTRAINT ([A-Z0-9_$]+)"));
    QVector<Objeto> objetos;
    for (const Esquema::Sentenca &s : Esquema::dividir(script)) {
        // Ten words are more than the longest pattern needs: "CREATE UNIQUE DESCENDING INDEX name
        // ON table" has seven.
        const QString c = cabeca(s.texto, 10);
        Objeto o;
        o.texto = s.texto;
        QRegularExpressionMatch m;
        if ((m = tabela.match(c)).hasMatch()) {
            o.tipo = Objeto::Tabela;
            o.nome = m.captured(1);
        } else if ((m = indice.match(c)).hasMatch()) {
            o.tipo = Objeto::Indice;
            o.nome = m.captured(1);
            o.tabela = m.captured(2);
        } else if ((m = sequencia.match(c)).hasMatch()) {
            o.tipo = Objeto::Sequencia;
            o.nome = m.captured(1);
        } else if ((m = rotina.match(c)).hasMatch()) {
            const QString t = m.captured(1);
            o.tipo = t == QLatin1String("PROCEDURE") ? Objeto::Procedimento
                : t == QLatin1String("VIEW")          ? Objeto::Visao
                : t == QLatin1String("TRIGGER")       ? Objeto::Gatilho
                                                      : Objeto::Excecao;
            // The kind was the first group of this pattern, so the name is the second.
            o.nome = m.captured(2);
        } else if ((m = restricao.match(c)).hasMatch()) {
            o.tipo = Objeto::Restricao;
            o.tabela = m.captured(1);
            o.nome = m.captured(2);
        } else {
            continue; // rows, blocks, commits: not part of the schema
        }
        objetos << o;
    }
    return objetos;
}

// A quote inside the name is doubled, so A"B becomes "A""B". A quoted name is matched with its
// exact case, so it has to be the name as the catalogue stores it.
QString aspas(const QString &nome) { return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// Changes a target database step by step until it has what the reference has. It works from
// snapshots of the target and reads a new one whenever a step has made the old one stale. Tables
// and columns that only the target has are left in place; views, procedures, triggers and indexes
// that only the target has are removed.
class Convergencia
{
public:
    // The target and the reference catalogue are held by reference and must outlive the object.
    // The script is classified once, here.
    Convergencia(Fb::Anexo &alvo, const Esquema::Catalogo &ref, const QString &script,
        const std::function<void(const QString &)> &passo)
        : m_alvo(alvo), m_ref(ref), m_objetos(classificar(script)), m_passo(passo)
    {
    }

    // Routines go first because the engine refuses to change or drop a column that a view,
    // procedure or trigger uses. Sequences need the tables to exist, since they read their highest
    // ids, and indexes need the final column types. Routines come last, when the things they refer
    // to are there.
    void executar()
    {
        avisar(QStringLiteral("Removendo visões, procedimentos e gatilhos"));
        removerRotinas();
        m_atual = Esquema::ler(m_alvo);
        avisar(QStringLiteral("Conferindo tabelas e colunas"));
        tabelas();
        m_atual = Esquema::ler(m_alvo);
        avisar(QStringLiteral("Conferindo sequências"));
        sequencias();
        avisar(QStringLiteral("Conferindo índices e restrições"));
        indices();
        avisar(QStringLiteral("Criando visões, procedimentos e gatilhos"));
        // Exceptions come before the routines that may raise them. Those already present are kept,
        // not made again.
        for (const Objeto &o : m_objetos)
            if (o.tipo == Objeto::Excecao && !m_atual.excecoes.contains(o.nome))
                rodar(o.texto);
        // A plain CREATE works here because removerRotinas has dropped the previous ones. They run
        // in script order, so the script must place a view or procedure before what uses it.
        for (const Objeto &o : m_objetos)
            if (o.tipo == Objeto::Procedimento || o.tipo == Objeto::Visao || o.tipo == Objeto::Gatilho)
                rodar(o.texto);
    }

private:
    void avisar(const QString &texto)
    {
        if (m_passo)
            m_passo(texto);
    }

    // Each statement commits on its own: the engine applies metadata at
    // commit, and what follows depends on it.
    void rodar(const QString &sql)
    {
        Fb::Transacao t(m_alvo, Fb::Modo::Escrita);
        try {
            Fb::executarImediato(t, sql);
            t.commit();
        } catch (const EDatabaseError &e) {
            // The statement goes into the message on one line and cut to 300 characters, so that a
            // long procedure does not bury the engine's reason.
            throw EDatabaseError(QStringLiteral("%1\n(%2)").arg(e.message(), normalizarEspacos(sql).left(300)), e.codes());
        }
    }

    // For statements whose failure is an expected answer, such as "still in use" or "cannot be
    // converted". The reason is lost, so a caller that needs it runs the statement through rodar.
    bool tentar(const QString &sql)
    {
        try {
            rodar(sql);
            return true;
        } catch (const EDatabaseError &) {
            return false;
        }
    }

    void removerRotinas()
    {
        // Triggers go first and directly: nothing else depends on them, while they may use views
        // and procedures.
        const Esquema::Catalogo atual = Esquema::ler(m_alvo);
        for (const auto &g : atual.gatilhos)
            rodar(QStringLiteral("DROP TRIGGER ") + aspas(g.nome));
        // Views and procedures depend on one another: what cannot go yet
        // goes in a later round, once what uses it is gone.
        QStringList pendentes;
        for (const auto &v : atual.visoes)
            pendentes << QStringLiteral("DROP VIEW ") + aspas(v.nome);
        for (const auto &p : atual.procedimentos)
            pendentes << QStringLiteral("DROP PROCEDURE ") + aspas(p.nome);
        while (!pendentes.isEmpty()) {
            QStringList restantes;
            // If view B reads view A and A comes first, A fails in the first round, B goes, and A
            // goes in the second. A round that removes nothing leaves both lists equally long,
            // which is what stops the loop below from repeating for ever.
            for (const QString &sql : pendentes)
                if (!tentar(sql))
                    restantes << sql;
            if (restantes.size() == pendentes.size())
                rodar(restantes.first()); // throws with the engine's reason
            pendentes = restantes;
        }
    }

    // Returns copies, so the caller can go on dropping indexes while it walks the list.
    QVector<Esquema::Indice> indicesDaColuna(const QString &tabela, const QString &coluna) const
    {
        QVector<Esquema::Indice> r;
        for (const Esquema::Indice &i : m_atual.indices)
            if (i.tabela == tabela && i.campos.contains(coluna))
                r << i;
        return r;
    }

    // Drops an index, or the constraint that owns it: the engine does not let a constraint's index
    // be dropped by itself. It may be called twice for the same one, as when a foreign key was
    // already removed together with the key it points at; the second call then sends nothing.
    void removerIndice(const Esquema::Indice &i)
    {
        if (!i.tipoRestricao.isEmpty()) {
            // Foreign keys that point at a key go before the key itself.
            if (i.tipoRestricao != QLatin1String("FOREIGN KEY"))
                for (const Esquema::Indice &fk : m_atual.indices)
                    if (fk.tipoRestricao == QLatin1String("FOREIGN KEY")
                        && fk.referencia.startsWith(i.tabela + QLatin1Char('(')))
                        removerIndice(fk);
            if (existeIndice(i.nome))
                rodar(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(aspas(i.tabela), aspas(i.restricao)));
        } else if (existeIndice(i.nome)) {
            rodar(QStringLiteral("DROP INDEX ") + aspas(i.nome));
        }
        // m_atual still lists the index, so this note is what tells later calls that it is gone.
        m_removidos.insert(i.nome);
    }

    // Meaningful only for names taken from m_atual: it says that the index has not been dropped
    // since that snapshot, not that the database has one of that name.
    bool existeIndice(const QString &nome) const { return !m_removidos.contains(nome); }

    void tabelas()
    {
        // Goes through the tables of the script, so a table that only the target has is neither
        // changed nor dropped.
        for (const Objeto &o : m_objetos) {
            if (o.tipo != Objeto::Tabela)
                continue;
            // The catalogue is const, so a name it lacks gives an empty relation here and adds
            // nothing to it.
            const Esquema::Relacao &ref = m_ref.tabelas[o.nome];
            // A missing table is made from the script's own statement, and its columns then need
            // no comparison.
            if (!m_atual.tabelas.contains(o.nome)) {
                rodar(o.texto);
                continue;
            }
            // A copy, which keeps the column pointer below valid while the statements run.
            const Esquema::Relacao atual = m_atual.tabelas[o.nome];
            for (const Esquema::Coluna &c : ref.colunas) {
                const Esquema::Coluna *a = atual.coluna(c.nome);
                if (!a)
                    adicionarColuna(o.nome, c);
                else
                    ajustarColuna(o.nome, *a, c);
            }
            posicoes(o.nome, ref);
        }
    }

    // The column is added without NOT NULL even when the reference has it, because rows already in
    // the table would have no value for it. For an INTEGER column with DEFAULT 0 the steps are:
    // add it, set 0 where it is null, then forbid nulls.
    void adicionarColuna(const QString &tabela, const Esquema::Coluna &c)
    {
        rodar(QStringLiteral("ALTER TABLE %1 ADD %2 %3 %4").arg(aspas(tabela), aspas(c.nome), c.tipo, c.padrao).trimmed());
        if (c.naoNulo)
            naoNulo(tabela, c);
    }

    // Fills the nulls before forbidding them. Without a default there is nothing to fill with, and
    // rows that hold null are left as they are.
    void naoNulo(const QString &tabela, const Esquema::Coluna &c)
    {
        if (!c.padrao.isEmpty()) {
            QString valor = c.padrao;
            // "DEFAULT 0" loses its first seven letters and leaves " 0"; the blank does no harm in
            // the UPDATE.
            valor.remove(0, 7); // "DEFAULT "
            rodar(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(aspas(tabela), aspas(c.nome), valor));
        }
        rodar(QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL").arg(aspas(tabela), aspas(c.nome)));
    }

    void ajustarColuna(const QString &tabela, const Esquema::Coluna &a, const Esquema::Coluna &c)
    {
        if (a.tipo != c.tipo) {
            // The engine does not change the type of a column that an index or key uses. What is
            // dropped here is missing from the next snapshot, so indices() makes it again from the
            // reference.
            for (const Esquema::Indice &i : indicesDaColuna(tabela, c.nome))
                removerIndice(i);
            const QString direto = QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE %3").arg(aspas(tabela), aspas(c.nome), c.tipo);
            if (!tentar(direto)) {
                // The engine converts in place only what it can read back
                // unchanged (a longer text, a wider number); anything else
                // goes through a new column that takes the values over.
                const QString temporaria = QStringLiteral("BRV$NOVA");
                // A column of this name can remain from a run that stopped midway, and the ADD
                // below would then fail. Usually there is none, and the failed drop is ignored.
                tentar(QStringLiteral("ALTER TABLE %1 DROP %2").arg(aspas(tabela), aspas(temporaria)));
                rodar(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(aspas(tabela), aspas(temporaria), c.tipo));
                // The assignment makes the engine convert each value. One that does not fit the
                // new type ends the run here, with the old column still in place.
                rodar(QStringLiteral("UPDATE %1 SET %2 = %3").arg(aspas(tabela), aspas(temporaria), aspas(c.nome)));
                rodar(QStringLiteral("ALTER TABLE %1 DROP %2").arg(aspas(tabela), aspas(c.nome)));
                rodar(QStringLiteral("ALTER TABLE %1 ALTER %2 TO %3").arg(aspas(tabela), aspas(temporaria), aspas(c.nome)));
                if (a.naoNulo)
                    rodar(QStringLiteral("ALTER TABLE %1 ALTER %2 DROP NOT NULL").arg(aspas(tabela), aspas(c.nome)));
            }
        }
        // The stored default begins with the word DEFAULT, so "SET " followed by it is the
        // complete clause, such as SET DEFAULT 0.
        if (a.padrao != c.padrao) {
            if (c.padrao.isEmpty())
                rodar(QStringLiteral("ALTER TABLE %1 ALTER %2 DROP DEFAULT").arg(aspas(tabela), aspas(c.nome)));
            else
                rodar(QStringLiteral("ALTER TABLE %1 ALTER %2 SET %3").arg(aspas(tabela), aspas(c.nome), c.padrao));
        }
        // The second half covers a column that is NOT NULL on both sides but changed type: the
        // column that replaced it was added without the constraint, so it has to be set again.
        if (a.naoNulo != c.naoNulo || (a.tipo != c.tipo && c.naoNulo)) {
            if (c.naoNulo)
                naoNulo(tabela, c);
            else
                rodar(QStringLiteral("ALTER TABLE %1 ALTER %2 DROP NOT NULL").arg(aspas(tabela), aspas(c.nome)));
        }
    }

    // Puts the reference's columns first and in its order; columns that only the target has end up
    // behind them.
    void posicoes(const QString &tabela, const Esquema::Relacao &ref)
    {
        // Read again because adicionarColuna and the replacement of a column both put the new one
        // at the end, which the snapshot in m_atual does not show.
        Esquema::Relacao atual = Esquema::ler(m_alvo).tabelas.value(tabela);
        QStringList ordemAtual, ordemRef;
        for (const Esquema::Coluna &c : atual.colunas)
            ordemAtual << c.nome;
        for (const Esquema::Coluna &c : ref.colunas)
            ordemRef << c.nome;
        // Only the front part is compared. With ID, NOME wanted and NOME, ID, OBS found, the first
        // two differ and both are moved; with ID, NOME, OBS found nothing is done.
        if (ordemAtual.mid(0, ordemRef.size()) == ordemRef)
            return;
        // POSITION counts from 1. Placing the columns in ascending order keeps those already
        // placed where they are.
        int posicao = 1;
        for (const Esquema::Coluna &c : ref.colunas)
            rodar(QStringLiteral("ALTER TABLE %1 ALTER %2 POSITION %3").arg(aspas(tabela), aspas(c.nome)).arg(posicao++));
    }

    void sequencias()
    {
        for (const Objeto &o : m_objetos)
            if (o.tipo == Objeto::Sequencia && !m_atual.sequencias.contains(o.nome))
                rodar(o.texto);
        // A sequence made now starts below the ids the table already has.
        for (const Esquema::Relacao &t : m_atual.tabelas) {
            // The name is cut to 31 characters, so a long table name gives a shortened sequence
            // name, and the script has to use that same form. Tables without an ID column or
            // without such a sequence in the reference are passed over.
            const QString sequencia = QStringLiteral("GEN_%1_ID").arg(t.nome).left(31);
            if (!t.coluna(QStringLiteral("ID")) || !m_ref.sequencias.contains(sequencia))
                continue;
            Fb::Transacao tr(m_alvo, Fb::Modo::Escrita);
            // An empty table counts as 0, and GEN_ID with a step of 0 reads the sequence without
            // advancing it.
            Fb::Comando c(tr,
                QStringLiteral("SELECT COALESCE(MAX(ID), 0), GEN_ID(%1, 0) FROM %2").arg(aspas(sequencia), aspas(t.nome)));
            c.executar();
            QVector<QVariant> l;
            const bool tem = c.proxima(l);
            // The cursor is closed and the transaction ended before rodar opens another one to
            // alter the same sequence.
            c.fechar();
            tr.commit();
            // The sequence is only ever raised: with a highest ID of 40 and a sequence at 0 it is
            // restarted with 40, while one already at 55 stays. An empty table changes nothing.
            if (tem && l[0].toLongLong() > l[1].toLongLong())
                rodar(QStringLiteral("ALTER SEQUENCE %1 RESTART WITH %2").arg(aspas(sequencia)).arg(l[0].toLongLong()));
        }
    }

    void indices()
    {
        // tabelas() may have dropped indexes, and new tables may have brought their own, so the
        // comparison starts from a new snapshot. The notes on dropped names belong to the old one
        // and are cleared with it.
        m_atual = Esquema::ler(m_alvo);
        m_removidos.clear();
        QHash<QString, Esquema::Indice> desejados;
        for (const Esquema::Indice &i : m_ref.indices)
            desejados.insert(i.chave(), i);
        // Indexes and constraints the reference does not have, or has in
        // another form, go first (foreign keys before the keys they need).
        QVector<Esquema::Indice> remover;
        for (const Esquema::Indice &i : m_atual.indices) {
            // A missing key means the reference has no such index; an equal key with another
            // description means it has changed. This includes indexes on tables that only the
            // target has.
            const auto d = desejados.constFind(i.chave());
            if (d == desejados.constEnd() || d->descricao() != i.descricao())
                remover << i;
        }
        // True counts as greater than false, so foreign keys move to the front; the stable sort
        // keeps the rest in order.
        std::stable_sort(remover.begin(), remover.end(), [](const Esquema::Indice &a, const Esquema::Indice &b) {
            return (a.tipoRestricao == QLatin1String("FOREIGN KEY")) > (b.tipoRestricao == QLatin1String("FOREIGN KEY"));
        });
        for (const Esquema::Indice &i : remover)
            removerIndice(i);
        // Dropping a key also drops foreign keys that point at its table, even those that matched
        // the reference. Reading again shows them as missing, so they are made anew below.
        m_atual = Esquema::ler(m_alvo);
        QSet<QString> existentes;
        for (const Esquema::Indice &i : m_atual.indices)
            existentes.insert(i.chave());
        // A foreign key can only be made once the primary or unique key it points at exists. Plain
        // indexes depend on nothing and come last.
        auto ordem = [](const Esquema::Indice &i) {
            if (i.tipoRestricao == QLatin1String("PRIMARY KEY"))
                return 0;
            if (i.tipoRestricao == QLatin1String("UNIQUE"))
                return 1;
            if (i.tipoRestricao == QLatin1String("FOREIGN KEY"))
                return 2;
            return 3;
        };
        QVector<Esquema::Indice> criar;
        for (const Esquema::Indice &i : m_ref.indices)
            if (!existentes.contains(i.chave()))
                criar << i;
        std::stable_sort(criar.begin(), criar.end(), [&](const auto &a, const auto &b) { return ordem(a) < ordem(b); });
        for (const Esquema::Indice &i : criar)
            criarIndice(i);
    }

    // Constraints are built from the reference's catalogue; a plain index uses the script's
    // statement if there is one.
    void criarIndice(const Esquema::Indice &i)
    {
        QStringList campos;
        for (const QString &c : i.campos)
            campos << aspas(c);
        const QString lista = campos.join(QStringLiteral(", "));
        // A constraint the engine had named is made without a name, so that the engine chooses a
        // free one in this database. Only the constraint branches use this text.
        const QString nomeRestricao =
            i.restricaoDoMotor ? QString() : QStringLiteral("CONSTRAINT %1 ").arg(aspas(i.restricao));
        if (i.tipoRestricao == QLatin1String("PRIMARY KEY") || i.tipoRestricao == QLatin1String("UNIQUE")) {
            rodar(QStringLiteral("ALTER TABLE %1 ADD %2%3 (%4)").arg(aspas(i.tabela), nomeRestricao, i.tipoRestricao, lista));
            return;
        }
        if (i.tipoRestricao == QLatin1String("FOREIGN KEY")) {
            // "TABLE(A,B) ON UPDATE RESTRICT ON DELETE RESTRICT"
            const qsizetype abre = i.referencia.indexOf(QLatin1Char('('));
            // With the text shown above, this gives the table TABLE, the columns A and B, and the
            // rules after the bracket. The names must therefore contain no comma or bracket.
            const qsizetype fecha = i.referencia.indexOf(QLatin1Char(')'));
            const QString alvo = i.referencia.left(abre);
            QStringList alvos;
            for (const QString &c : i.referencia.mid(abre + 1, fecha - abre - 1).split(QLatin1Char(',')))
                alvos << aspas(c);
            QString regras = i.referencia.mid(fecha + 1).trimmed();
            // The catalogue's word for the default rule is RESTRICT, but the DDL takes NO ACTION
            // for it.
            regras.replace(QLatin1String("RESTRICT"), QLatin1String("NO ACTION"));
            rodar(QStringLiteral("ALTER TABLE %1 ADD %2FOREIGN KEY (%3) REFERENCES %4 (%5) %6")
                      .arg(aspas(i.tabela), nomeRestricao, lista, aspas(alvo), alvos.join(QStringLiteral(", ")), regras));
            return;
        }
        // The script's own statement is preferred, since it carries the definition as written.
        for (const Objeto &o : m_objetos)
            if (o.tipo == Objeto::Indice && o.nome == i.nome) {
                rodar(o.texto);
                return;
            }
        // Reached when the script has no statement for the index: it is put together from its
        // flags and either its columns or its expression.
        rodar(QStringLiteral("CREATE %1%2INDEX %3 ON %4 %5")
                  .arg(i.unico ? QStringLiteral("UNIQUE ") : QString(), i.descendente ? QStringLiteral("DESCENDING ") : QString(),
                      aspas(i.nome), aspas(i.tabela),
                      i.expressao.isEmpty() ? QStringLiteral("(%1)").arg(lista) : QStringLiteral("COMPUTED BY (%1)").arg(i.expressao)));
    }

    // The database being changed; the statements of this class run on it, each in its own
    // transaction.
    Fb::Anexo &m_alvo;
    // The structure to reach. It is only read.
    const Esquema::Catalogo &m_ref;
    QVector<Objeto> m_objetos;
    std::function<void(const QString &)> m_passo;
    // The target as last read. It falls behind with each structure change until ler is called
    // again.
    Esquema::Catalogo m_atual;
    // Names of indexes dropped since m_atual was read; the two have to be renewed together.
    QSet<QString> m_removidos;
};

} // namespace

// Runs the whole conversion before returning and may be repeated after a failure, since it starts
// by reading what the target has at that moment. passo may be empty; otherwise it receives a text
// before each main step, on the calling thread. A database error ends the run and reaches the
// caller, and what was committed until then stays.
void Esquema::convergir(Fb::Anexo &alvo, const Catalogo &referencia, const QString &script,
    const std::function<void(const QString &passo)> &passo)
{
    Convergencia(alvo, referencia, script, passo).executar();
}
