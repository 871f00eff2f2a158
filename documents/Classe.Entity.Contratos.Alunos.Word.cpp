// The contract through the word processor: the same values as the rich-text
// contract, written as the word processor's generation writes them, into a
// copy of the school's .docx template of its own for each enrolment.
#include "AppPaths.h"
#include "Classe.Entity.Contratos.Alunos.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Money.h"
#include "Shell.h"
#include "Tags.Contrato.h"
#include <QDir>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

QList<DocumentoWord::Troca> TClasseContratoAlunos::trocasWord() const
{
    using E = TagsContrato::Escrita;
    const auto texto = [this](const TagsContrato::Tag &t) -> QString {
        switch (t.escrita) {
        case E::Dinheiro: {
            // The amount as plain decimal text: no symbol, no grouping, no
            // trailing zeros, every digit the column holds.
            const QVariant v = valor(t.valor);
            const Money quantia =
                v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>() : Money::fromString(v.toString());
            QString s = quantia.toDecimalString();
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
            return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
        }
        case E::Funcionario:
            // The entity's own values, never set by the contract page: 0 and empty.
            return t.valor == QLatin1String("ID_FUNCIONARIO") ? QString::number(valor(t.valor).toInt())
                                                              : valor(t.valor).toString();
        default:
            // a value only the word processor writes has no tag of its own
            return t.tag.isEmpty() ? valor(t.valor).toString() : textoDaTag(t.tag);
        }
    };
    // Table order, each row followed by the ones it names as written right
    // after it (a moved row is written there, not at its own place).
    QList<DocumentoWord::Troca> trocas;
    for (const TagsContrato::Tag &t : TagsContrato::todas()) {
        if (t.processador.isEmpty() || TagsContrato::movidaNoProcessador(t))
            continue;
        trocas.append({t.processador, texto(t)});
        for (const QString &seguida : t.seguidasNoProcessador) {
            const TagsContrato::Tag *seguinte = TagsContrato::doProcessador(seguida);
            if (!seguinte)
                throw Exception(u"ERRO! Tag desconhecida: "_s + seguida);
            trocas.append({seguinte->processador, texto(*seguinte)});
        }
    }
    return trocas;
}

iCadastroGerarContrado &TClasseContratoAlunos::gerarContratoWord(const QString &arquivo)
{
    const QString modelo = AppPaths::resource(u"modelo contrato/"_s + arquivo);
    if (!QFileInfo::exists(modelo))
        throw Exception(u"Arquivo não encontrato:"_s + QDir::toNativeSeparators(modelo));
    // One copy per enrolment, so no student's contract replaces another's.
    const QString pasta = AppPaths::file(u"Contratos alunos"_s);
    const QString destino =
        pasta + u"/Contrato "_s + QString::number(valor(u"ID_MATRICULA"_s).toLongLong()) + u".docx"_s;
    const bool existia = QFileInfo::exists(destino);
    if (existia && !Msg::ask(u"ATENÇÃO! Este documento já foi gerado. Deseja substituí-lo?"_s))
        Abort();
    QDir().mkpath(pasta); // a failure is reported by the write below, naming the file
    FLocal = modelo;
    FDestino1 = destino;
    if (existia)
        FDestino2 = destino;
    DocumentoWord::preencher(modelo, destino, trocasWord());
    DocumentoWord::abrir(destino);
    return *this;
}
