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

namespace {

const TagsContrato::Tag &tagPorNome(const QString &tag)
{
    for (const TagsContrato::Tag &t : TagsContrato::todas()) {
        if (t.tag == tag)
            return t;
    }
    throw Exception(u"ERRO! Tag desconhecida: "_s + tag);
}

} // namespace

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
            return textoDaTag(t.tag);
        }
    };
    QList<DocumentoWord::Troca> trocas;
    const auto mais = [&](const QString &tag) {
        const TagsContrato::Tag &t = tagPorNome(tag);
        trocas.append({t.processador, texto(t)});
    };
    // Tags the word processor replaces at another place than rich text does.
    static const QStringList movidas{u"<NACIONALIDADE_RESPONSAVEL>"_s, u"<DIA_VENCIMENTO>"_s, u"<ESTADO_CIVIL>"_s,
        u"<ALERGIAS>"_s, u"<FOBIAS>"_s, u"<PROFISSAO_RESPONSAVEL>"_s, u"<ESTADO_CIVIL_RESPONSAVEL>"_s};
    for (const TagsContrato::Tag &t : TagsContrato::todas()) {
        if (t.processador.isEmpty() || movidas.contains(t.tag))
            continue;
        trocas.append({t.processador, texto(t)});
        if (t.tag == u"<CIDADE_RESPONSAVEL>"_s) {
            mais(u"<PROFISSAO_RESPONSAVEL>"_s);
            mais(u"<NACIONALIDADE_RESPONSAVEL>"_s);
        } else if (t.tag == u"<VENCIMENTO_A_PARTIR_EXTENSO>"_s) {
            mais(u"<DIA_VENCIMENTO>"_s);
        } else if (t.tag == u"<QUANTIDADE_MATERIAIS>"_s) {
            trocas.append({TagsContrato::kProfissao, valor(u"PROFISSAO"_s).toString()});
            for (const QString &m : {u"<ESTADO_CIVIL>"_s, u"<ALERGIAS>"_s, u"<FOBIAS>"_s, u"<PROFISSAO_RESPONSAVEL>"_s,
                     u"<ESTADO_CIVIL_RESPONSAVEL>"_s})
                mais(m);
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
