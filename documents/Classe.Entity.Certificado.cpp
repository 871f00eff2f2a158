/*
 * Registers certificate requests in CERTIFICADOS and issues each as a Word document. The setters
 * check values and pass them to the base entity through definir(), while the collection date and
 * time wait in two fields until gravar() decides whether to write them. The query methods read
 * enrolment and package data that a caller can feed back into the setters. emitirCertificado()
 * works from the current row of the data set, not from values set but not yet saved, and adds the
 * company name and CNPJ read by the constructor.
 */
#include "Classe.Entity.Certificado.h"
#include "AppPaths.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Documento.Word.h"
#include "Errors.h"
#include "Shell.h"
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {
// Marks "no date" in the setters for the course and collection dates, and is what
// emitirCertificado() prints, as 30/12/1899, for a date the row lacks.
const QDate kDataZero(1899, 12, 30);

// The rows of the enrolment's or package's statement, `nome` bound to `id`.
void lerDe(SqlDataSet &ds, const QString &sql, const QString &nome, int id)
{
    ds.setSQL(sql);
    ds.setParam(nome, id);
    ds.open();
}
} // namespace

// Built on the first call and shared by every entity afterwards; the reference stays valid for the
// rest of the program.
const Colunas::Tabela &TClasseEntityCertificado::colunas()
{
    using T = FieldType;
    static const Colunas::Tabela tabela(u"CERTIFICADOS"_s,
        {
            {.nome = u"ID"_s, .tipo = T::Integer, .rotulo = u"Código"_s},
            {.nome = u"ID_ALUNO"_s, .tipo = T::Integer, .rotulo = u"Cód. Aluno"_s},
            {.nome = u"ID_MATRICULA"_s, .tipo = T::Integer, .rotulo = u"Matrícula"_s},
            Colunas::Coluna{.nome = u"NOME"_s, .tipo = T::String, .tamanho = 100, .rotulo = u"Nome"_s, .largura = 40}
                .emMaiusculas(),
            {.nome = u"RG"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"RG"_s},
            {.nome = u"CPF"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"CPF"_s},
            {.nome = u"PACOTE"_s, .tipo = T::String, .tamanho = 100, .rotulo = u"Pacote"_s, .largura = 40},
            {.nome = u"MODULO"_s, .tipo = T::String, .tamanho = 1000, .rotulo = u"Modulo"_s, .largura = 40},
            {.nome = u"CARGA_HORARIA"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"Carga horária"_s},
            {.nome = u"DURACAO"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"Duração"_s},
            {.nome = u"DATA_INICIO"_s, .tipo = T::Date, .rotulo = u"Data de início"_s},
            {.nome = u"DATA_TERMINO"_s, .tipo = T::Date, .rotulo = u"Data de termino"_s},
            {.nome = u"DATA_PEDIDO"_s, .tipo = T::Date, .rotulo = u"Data do pedido"_s},
            {.nome = u"HORA_PEDIDO"_s, .tipo = T::Time, .rotulo = u"Horário do pedido"_s},
            {.nome = u"DATA_ENTREGA"_s, .tipo = T::Date, .rotulo = u"Data de entrega"_s},
            {.nome = u"HORA_ENTREGA"_s, .tipo = T::Time, .rotulo = u"Horário de entrega"_s},
            {.nome = u"LIVRO"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"Livro"_s, .largura = 20},
            {.nome = u"FOLHA"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"Folha"_s, .largura = 20},
            {.nome = u"REGISTRO"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"Registro"_s, .largura = 20},
            {.nome = u"ENTREGUE"_s, .tipo = T::String, .tamanho = 3, .rotulo = u"Entregue"_s},
            {.nome = u"QUEM_RECEBEU"_s, .tipo = T::String, .tamanho = 100, .rotulo = u"Quem recebeu"_s, .largura = 40},
            {.nome = u"NUMERO_CERTIFICADO"_s, .tipo = T::String, .tamanho = 38, .rotulo = u"Número do certificado"_s},
            {.nome = u"ID_FUNCIONARIO"_s, .tipo = T::Integer, .visivel = false},
            {.nome = u"NOME_FUNCIONARIO"_s, .tipo = T::String, .tamanho = 50, .visivel = false},
            {.nome = u"OBS"_s,
                .tipo = T::String,
                .tamanho = 500,
                .rotulo = u"OBS"_s,
                .largura = 40,
                .campo = u"Observação"_s},
        },
        // whose certificate, of which course, asked and handed over when
        {u"ID"_s, u"NOME"_s, u"PACOTE"_s, u"DATA_PEDIDO"_s, u"ENTREGUE"_s, u"DATA_ENTREGA"_s});
    return tabela;
}

TClasseEntityCertificado::TClasseEntityCertificado() : TEntidadeCadastro(colunas())
{
    FExporta = false;
    SqlDataSet empresa;
    empresa.setSQL(u"select first 1 NOME_FANTASIA, CNPJ from DADOS_EMPRESA"_s);
    empresa.open();
    // With no company row both texts stay empty, and their tags in the certificate are replaced by
    // nothing. Later changes to DADOS_EMPRESA are seen only by an entity made after them.
    if (!empresa.isEmpty()) {
        FNomeFantasia = empresa.fieldByName(u"NOME_FANTASIA"_s).asString();
        FCnpj = empresa.fieldByName(u"CNPJ"_s).asString();
    }
}

std::shared_ptr<iCertificados> TClasseEntityCertificado::New() { return std::make_shared<TClasseEntityCertificado>(); }

void TClasseEntityCertificado::recomecarValores()
{
    // The collection date and time live outside the base entity's values, so they are cleared here
    // as well. Otherwise one request's collection could be written with the next one.
    TEntidadeCadastro::recomecarValores();
    FDataEntrega = QDate();
    FHoraEntrega = QTime();
}

iCertificados &TClasseEntityCertificado::getID_ALUNO(int valor) { return definir(u"ID_ALUNO"_s, valor); }
iCertificados &TClasseEntityCertificado::getID_MATRICULA(int valor) { return definir(u"ID_MATRICULA"_s, valor); }

iCertificados &TClasseEntityCertificado::getNOME(const QString &valor)
{
    // Blanks alone count as no name, but a name that passes is handed on untrimmed.
    if (valor.trimmed().isEmpty())
        throw Exception(u"ERRO! Informe o nome do aluno"_s);
    return definir(u"NOME"_s, valor);
}

iCertificados &TClasseEntityCertificado::getRG(const QString &valor) { return definir(u"RG"_s, valor); }
iCertificados &TClasseEntityCertificado::getCPF(const QString &valor) { return definir(u"CPF"_s, valor); }
iCertificados &TClasseEntityCertificado::getPACOTE(const QString &valor) { return definir(u"PACOTE"_s, valor); }
iCertificados &TClasseEntityCertificado::getMODULO(const QString &valor) { return definir(u"MODULO"_s, valor); }
iCertificados &TClasseEntityCertificado::getCARGA_HORARIA(const QString &valor)
{
    return definir(u"CARGA_HORARIA"_s, valor);
}
iCertificados &TClasseEntityCertificado::getDURACAO(const QString &valor) { return definir(u"DURACAO"_s, valor); }

// The course dates are written only when set; a date that is none stops the save.
iCertificados &TClasseEntityCertificado::getDATA_INICIO(const QDate &valor)
{
    // kDataZero is itself a valid date, so it passes this check and is then skipped without an
    // error: 30/12/1899 leaves DATA_INICIO unset, while a null QDate throws.
    if (!valor.isValid())
        throw Exception(u"ERRO! Informe uma data de inicio valida"_s);
    return valor == kDataZero ? *this : definir(u"DATA_INICIO"_s, valor);
}

iCertificados &TClasseEntityCertificado::getDATA_TERMINO(const QDate &valor)
{
    // Same rule as the start date: null throws, kDataZero is skipped. The two dates are not
    // compared with each other.
    if (!valor.isValid())
        throw Exception(u"ERRO! Informe um data de termino valida"_s);
    return valor == kDataZero ? *this : definir(u"DATA_TERMINO"_s, valor);
}

iCertificados &TClasseEntityCertificado::getDATA_PEDIDO(const QDate &valor)
{
    // The request date is required. Unlike the course dates it has no exception for kDataZero,
    // which would be passed on as given.
    if (!valor.isValid())
        throw Exception(u"ERRO! Informe uma data valida para a Data do pedido"_s);
    return definir(u"DATA_PEDIDO"_s, valor);
}

iCertificados &TClasseEntityCertificado::getHORA_PEDIDO(const QTime &valor)
{
    // Midnight is a valid QTime and is accepted; only a null or impossible time is refused.
    if (!valor.isValid())
        throw Exception(u"ERRO! Informe um valor valido para o campo Horário do pedido"_s);
    return definir(u"HORA_PEDIDO"_s, valor);
}

iCertificados &TClasseEntityCertificado::getDATA_ENTREGA(const QDate &valor)
{
    // Held back instead of going to definir(), because gravar() writes date and time as a pair. No
    // error is raised for a null date: it means the certificate has not been collected.
    FDataEntrega = valor == kDataZero ? QDate() : valor;
    return *this;
}

iCertificados &TClasseEntityCertificado::getHORA_ENTREGA(const QTime &valor)
{
    // A time given without a collection date is never written, since gravar() tests the date
    // first.
    FHoraEntrega = valor;
    return *this;
}

iCertificados &TClasseEntityCertificado::getLIVRO(const QString &valor) { return definir(u"LIVRO"_s, valor); }
iCertificados &TClasseEntityCertificado::getFOLHA(const QString &valor) { return definir(u"FOLHA"_s, valor); }
iCertificados &TClasseEntityCertificado::getREGISTRO(const QString &valor) { return definir(u"REGISTRO"_s, valor); }

iCertificados &TClasseEntityCertificado::getENTREGUE(const QString &valor)
{
    // An empty answer is stored as "Nao", without the accent, which fits the column's three
    // characters.
    return definir(u"ENTREGUE"_s, valor.isEmpty() ? u"Nao"_s : valor);
}

iCertificados &TClasseEntityCertificado::getQUEM_RECEBEU(const QString &valor)
{
    return definir(u"QUEM_RECEBEU"_s, valor);
}
iCertificados &TClasseEntityCertificado::getOBS(const QString &valor) { return definir(u"OBS"_s, valor); }

// Completes the values and then lets the base entity save them, so the definir() calls have to
// come before the base call. The number is a UUID in braces: 36 characters plus 2 gives 38,
// exactly the size of NUMERO_CERTIFICADO, so another format would need the column checked.
iCertificados &TClasseEntityCertificado::gravar()
{
    // A new number at every save, new rows and edits alike; an issued
    // certificate keeps the number printed on it in its own file.
    definir(u"NUMERO_CERTIFICADO"_s, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    // The collection is written only with its date; without a time it is 00:00:00.
    if (FDataEntrega.isValid()) {
        definir(u"DATA_ENTREGA"_s, FDataEntrega);
        definir(u"HORA_ENTREGA"_s, FHoraEntrega.isValid() ? FHoraEntrega : QTime(0, 0));
    }
    return TEntidadeCadastro::gravar();
}

// Every module is added with its separator in front, the first one included, so a caller that
// wants a plain list drops the first two characters.
QString TClasseEntityCertificado::retornarModulos(int matricula)
{
    SqlDataSet ds;
    lerDe(ds, u"select MODULO from MATRICULA_MODULO where ID_MATRICULA = :m order by ID"_s, u"m"_s, matricula);
    QString modulos;
    for (ds.first(); !ds.eof(); ds.next())
        modulos += u", "_s + ds.fieldByName(u"MODULO"_s).asString();
    return modulos;
}

std::pair<QDate, QDate> TClasseEntityCertificado::retornarDadosIncioTermino(int matricula)
{
    SqlDataSet ds;
    lerDe(ds, u"select DATA_INICIO_CURSO, DATA_TERMINO_CURSO from MATRICULA where ID = :m"_s, u"m"_s, matricula);
    // An unknown enrolment gives two null dates. Passed on to getDATA_INICIO() or
    // getDATA_TERMINO(), they raise the invalid date error.
    if (ds.isEmpty())
        return {};
    return {ds.fieldByName(u"DATA_INICIO_CURSO"_s).asDate(), ds.fieldByName(u"DATA_TERMINO_CURSO"_s).asDate()};
}

iCertificados::DadosPacote TClasseEntityCertificado::retornarDadosPacote(int pacote)
{
    SqlDataSet ds;
    lerDe(ds, u"select NOME_PACOTE, DURACAO_HORAS, DURACAO_MESES from PACOTE where ID = :p"_s, u"p"_s, pacote);
    // An unknown package gives three empty texts, not "0" for hours and months.
    if (ds.isEmpty())
        return {};
    // The hours follow the default locale and show no needless decimals: 40.0 becomes "40", and
    // 1.5 becomes "1,5" where the comma is the decimal sign.
    return {ds.fieldByName(u"NOME_PACOTE"_s).asString(),
        QLocale().toString(ds.fieldByName(u"DURACAO_HORAS"_s).asFloat(), 'g', QLocale::FloatingPointShortest),
        QString::number(ds.fieldByName(u"DURACAO_MESES"_s).asInteger())};
}

bool TClasseEntityCertificado::verificarPedido(int matricula)
{
    // The statement selects the constant 1, so a null result can only mean that no row matched.
    return !SqlDataSet::scalar(u"select first 1 1 from CERTIFICADOS where ID_MATRICULA = :m"_s, {{u"m"_s, matricula}})
                .isNull();
}

QString TClasseEntityCertificado::emitirCertificado(const QString &arquivo)
{
    // The template is checked before anything else, so a missing one stops the issue before the
    // user is asked about replacing a copy.
    const QString modelo = AppPaths::resource(u"Modelo certificado/"_s + arquivo);
    if (!QFileInfo::exists(modelo))
        throw Exception(u"Arquivo não encontrato:"_s + QDir::toNativeSeparators(modelo));
    DataSet &ds = dados();
    // active() is tested first, so isEmpty() is asked only of an open data set. The three lambdas
    // below share this flag: without a row, texts are empty, numbers are "0" and dates are
    // kDataZero.
    const bool vazio = !ds.active() || ds.isEmpty();
    const auto texto = [&](const char *coluna) {
        return vazio ? QString() : ds.fieldByName(QString::fromLatin1(coluna)).asString();
    };
    const auto numero = [&](const char *coluna) {
        return QString::number(vazio ? 0 : ds.fieldByName(QString::fromLatin1(coluna)).asInteger());
    };
    const auto data = [&](const char *coluna) {
        const QDate d = vazio ? QDate() : ds.fieldByName(QString::fromLatin1(coluna)).asDate();
        return (d.isValid() ? d : kDataZero).toString(u"dd/MM/yyyy"_s);
    };
    // One copy per request, so no student's certificate replaces another's.
    const QString pasta = AppPaths::file(u"Certificados"_s);
    // The name comes from the request's ID, so request 7 goes to "Certificado 7.docx" and issuing
    // it again meets the same file.
    const QString destino = pasta + u"/Certificado "_s + numero("ID") + u".docx"_s;
    // The question appears only when the copy exists. Refusing aborts before anything is written,
    // so the earlier document stays as it was.
    if (QFileInfo::exists(destino) && !Msg::ask(u"ATENÇÃO! Este documento já foi gerado. Deseja substituí-lo?"_s))
        Abort();
    QDir().mkpath(pasta); // a failure is reported by the write below, naming the file
    // The tags here must match those typed in the template. A new tag needs a pair in this list.
    DocumentoWord::preencher(modelo, destino,
        {{u"<ID>"_s, numero("ID")}, {u"<COD_ALUNO>"_s, numero("ID_ALUNO")}, {u"<MATRICULA>"_s, numero("ID_MATRICULA")},
            {u"<NOME>"_s, texto("NOME")}, {u"<RG>"_s, texto("RG")}, {u"<CPF>"_s, texto("CPF")},
            {u"<PACOTE>"_s, texto("PACOTE")}, {u"<MODULO>"_s, texto("MODULO")},
            {u"<CARGA_HORARIA>"_s, texto("CARGA_HORARIA")}, {u"<DURACAO>"_s, texto("DURACAO")},
            {u"<DATA_INICIO>"_s, data("DATA_INICIO")}, {u"<DATA_TERMINO>"_s, data("DATA_TERMINO")},
            {u"<NUMERO_CERTIFICADO>"_s, texto("NUMERO_CERTIFICADO")}, {u"<NOME_FANTASIA>"_s, FNomeFantasia},
            {u"<CNPJ>"_s, FCnpj}});
    DocumentoWord::abrir(destino);
    return destino;
}
