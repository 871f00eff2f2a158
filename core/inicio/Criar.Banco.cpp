/*
 * Creates a database file from a schema script and, unless the demo script was chosen, adds a
 * first administrator with full rights. The checks and the reading of the script come before
 * anything is created, so a refusal there leaves the disk as it was. Once the file exists, any
 * exception deletes it and is passed on to the caller.
 */
#include "Criar.Banco.h"
#include "Errors.h"
#include "Esquema.h"
#include "Firebird.h"
#include "UClasse.Cript.password.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

void CriarBanco::criar(const QString &arquivo, const QString &usuario, const QString &senhaConta,
    const QString &pastaEsquema, bool demo, const QString &senhaAdministrador)
{
    // Also protects the cleanup below: a file that was there beforehand never reaches the remove.
    if (QFileInfo::exists(arquivo))
        throw Exception(QStringLiteral("O banco de dados %1 já existe: nada foi feito.").arg(arquivo));
    if (!demo && senhaAdministrador.isEmpty())
        throw Exception(QStringLiteral("Informe a senha do administrador do novo banco de dados."));
    QFile f(QDir(pastaEsquema).filePath(demo ? QStringLiteral("esquema-demo.sql") : QStringLiteral("esquema.sql")));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("O esquema do banco de dados %1 não foi encontrado.").arg(f.fileName()));
    const QString script = QString::fromUtf8(f.readAll());
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // The empty host means this computer, so the path given to the engine is the one QFile checks
    // and removes.
    const Fb::Parametros p{QString(), arquivo, usuario, senhaConta, 3050};
    Fb::criarBanco(p);
    try {
        Fb::Anexo anexo(p);
        Esquema::executar(anexo, script);
        if (demo)
            return;
        // The first administrator: every right of ACESSO_RECURSOS.
        Fb::Transacao t(anexo, Fb::Modo::Escrita);
        int id = 0;
        {
            Fb::Comando c(t, QStringLiteral("SELECT ID FROM SP_GEN_CADASTRO_FUNCIONARIOS_ID"));
            c.executar();
            QVector<QVariant> l;
            c.proxima(l);
            id = l[0].toInt();
            c.fechar();
        }
        // The login upper-cases the typed name and requires ATIVO to be SIM, so both literals must
        // stay in capitals.
        Fb::Comando(t,
            QStringLiteral("INSERT INTO CADASTRO_FUNCIONARIOS (ID, NOME, USUARIO, ATIVO, SENHA, DATA_CADASTRO) "
                           "VALUES (:ID, 'ADMINISTRADOR', 'ADMIN', 'SIM', :SENHA, CURRENT_DATE)"),
            {{QStringLiteral("ID"), id}, {QStringLiteral("SENHA"), TCriptPass::New()->gerarSenha(senhaAdministrador)}})
            .executar();
        // The columns come from the new catalogue, so a right added to the script is granted
        // without a change here. Beyond the three named columns, each one receives 'SIM' and must
        // accept that text.
        const Esquema::Relacao direitos = Esquema::ler(anexo).tabelas.value(QStringLiteral("ACESSO_RECURSOS"));
        QStringList colunas{QStringLiteral("ID"), QStringLiteral("ID_FUNCIONARIO"), QStringLiteral("NOME_FUNCIONARIO")};
        QStringList valores{QStringLiteral("(SELECT ID FROM SP_GEN_ACESSO_RECURSOS_ID)"), QString::number(id),
            QStringLiteral("'ADMIN'")};
        for (const Esquema::Coluna &c : direitos.colunas)
            if (!colunas.contains(c.nome)) {
                colunas << c.nome;
                valores << QStringLiteral("'SIM'");
            }
        Fb::executarImediato(t, QStringLiteral("INSERT INTO ACESSO_RECURSOS (%1) VALUES (%2)")
                                   .arg(colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))));
        // Employee and rights are committed together.
        t.commit();
    } catch (...) {
        // Unwinding has already destroyed the transaction and the attachment, so the file is no
        // longer held by them when it is removed.
        QFile::remove(arquivo);
        throw;
    }
}
