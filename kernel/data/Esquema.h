#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Fb {
class Anexo;
}

// A database's schema as its catalogue states it, the statements of an isql
// script, and the bringing of an installed database to the schema a script
// makes. The program's own reference schema is the script the build ships
// beside it (db/esquema.sql); nothing here knows the school's tables.
namespace Esquema {

// One statement of an isql script and the line it starts on.
struct Sentenca
{
    QString texto;
    int linha = 0;
};

// The statements of an isql script: "SET TERM" changes the terminator,
// quoted texts and comments may hold terminators; the terminator itself is
// left out. isql's own commands ("SET TERM") are not returned; "COMMIT" is.
QVector<Sentenca> dividir(const QString &script);

// Runs a script's statements in one transaction after another: each
// "COMMIT" ends one; what follows the last is committed at the end. isql's
// session settings ("SET SQL DIALECT", "SET NAMES") and "CREATE DATABASE"
// are left to the caller. A failing statement throws EDatabaseError with
// its line, and its transaction is rolled back.
void executar(Fb::Anexo &anexo, const QString &script);

// A column of a table or view, its type written as DDL states it.
struct Coluna
{
    QString nome;
    int posicao = 0;
    QString tipo; // "VARCHAR(100) CHARACTER SET UTF8 COLLATE UNICODE_CI_AI", "NUMERIC(18,4)", ...
    bool naoNulo = false;
    QString padrao; // "DEFAULT 'Nao'" as written, or empty
};

struct Relacao
{
    QString nome;
    QVector<Coluna> colunas; // in their order
    QString fonte; // a view's select
    const Coluna *coluna(const QString &nome) const;
};

// An index, and the constraint it serves if any.
struct Indice
{
    QString nome;
    QString tabela;
    QStringList campos;
    bool unico = false;
    bool descendente = false;
    bool ativo = true;
    QString expressao;
    QString tipoRestricao; // "PRIMARY KEY", "UNIQUE", "FOREIGN KEY" or empty
    QString restricao; // the constraint's name
    QString referencia; // a foreign key: "TABLE(COL,...) ON UPDATE x ON DELETE y"
    // Names the engine made up (RDB$PRIMARY12, INTEG_5, RDB$FOREIGN3) differ
    // from one database to another: such an index is known by what it is.
    bool nomeDoMotor = false;
    bool restricaoDoMotor = false;
    QString chave() const;
    QString descricao() const;
};

struct Rotina
{
    QString nome;
    QString assinatura; // parameters, or a trigger's table, type and position
    QString fonte;
};

struct Catalogo
{
    QMap<QString, Relacao> tabelas;
    QMap<QString, Relacao> visoes;
    QVector<Indice> indices;
    QStringList sequencias;
    QStringList excecoes;
    QMap<QString, Rotina> procedimentos;
    QMap<QString, Rotina> gatilhos;
    QStringList checagens; // "TABLE: source"

    // One line per object, sorted: two catalogues that describe the same
    // schema give the same lines, whatever names the engine made up.
    QStringList descrever() const;
};

// The user objects of an attached database.
Catalogo ler(Fb::Anexo &anexo);

// Brings the attached database to the schema that referencia (a database
// made by script) has, keeping every row: tables and columns it lacks are
// made, columns declared otherwise (type, size, collation, default,
// nullability, position) are converted in place or through a copy of their
// values, indexes and constraints are made again where they differ, views,
// procedures and triggers are made again from the script. A table or column
// the reference does not know is kept, with its rows. Each statement is a
// transaction of its own, so a failure leaves what was done and the rest
// undone; running it again goes on from there. passo tells what is being
// done, for a progress line.
void convergir(Fb::Anexo &alvo, const Catalogo &referencia, const QString &script,
    const std::function<void(const QString &passo)> &passo = {});

} // namespace Esquema
