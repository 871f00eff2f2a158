/*
 * Carries out the work that register entities share whatever their table: writing collected values
 * into a row, exporting, sorting, reporting failures and reading edit controls. An export starts
 * in exportar, which looks at a per-thread title pointer to choose between CSV and spreadsheet;
 * both walk the dataset from first to last row before asking for a file name. The control readers
 * treat a null control as an empty one, and they lean on vazio to tell typed text from the
 * literals of an input mask.
 */
#include "Classe.Entity.Cadastro.h"
#include "Clock.h"
#include "Datas.h"
#include "Recusa.h"
#include "Database.h"
#include "Sessao.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Planilha.h"
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

void Cadastro::escreverValores(
    DataSet &ds, const Colunas::Tabela &tabela, const QHash<QString, QVariant> &valores, bool carimbar)
{
    for (const Colunas::Coluna &c : tabela.colunas()) {
        const auto valor = valores.constFind(c.nome);
        // A column absent from the collected values is left untouched, while one present with a
        // null value is still written.
        if (valor != valores.constEnd() && c.nome != QLatin1String("ID"))
            Colunas::escrever(ds, c, *valor);
    }
    if (!carimbar)
        return;
    const Colunas::Coluna *id = tabela.procurar(QStringLiteral("ID_FUNCIONARIO"));
    const Colunas::Coluna *nome = tabela.procurar(QStringLiteral("NOME_FUNCIONARIO"));
    // Tables name the employee column in one of two ways; the longer name wins when both exist.
    if (!nome)
        nome = tabela.procurar(QStringLiteral("FUNCIONARIO"));
    // The stamp is code and name together: a table that describes only one of them gets neither.
    if (!id || !nome)
        return;
    Colunas::escrever(ds, *id, Sessao::idFuncionario());
    Colunas::escrever(ds, *nome, Sessao::usuario());
}

namespace {
// A value that would break the columns (";", quotes, line breaks) is quoted
// with its quotes doubled; every other value is written as it is.
QString valorCsv(const QString &valor)
{
    // For example, the text 5" x; y becomes "5"" x; y" in the file.
    static const QRegularExpression especiais(QStringLiteral("[;\"\r\n]"));
    if (!valor.contains(especiais))
        return valor;
    QString v = valor;
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}
} // namespace

namespace {
// The window whose "Exportar Excel" is running: its caption names the sheet.
thread_local const QString *g_planilha = nullptr;

// The file the user picks for an export; empty when the dialog is cancelled.
QString arquivoEscolhido(const QString &titulo, const QString &filtro, const QString &extensao)
{
    QString arquivo = Dialogs::instance().saveFileName(titulo, filtro, QString());
    // Only a name without any suffix is completed: "alunos" becomes "alunos.csv", but
    // "alunos.2024" already has the suffix "2024" and stays as typed.
    if (!arquivo.isEmpty() && QFileInfo(arquivo).suffix().isEmpty())
        arquivo += extensao;
    return arquivo;
}

// How a field's values go to the spreadsheet: numbers, money and dates as
// such, every text as text (a phone or a CPF never becomes a number).
Planilha::Tipo tipoPlanilha(const Field &f)
{
    switch (f.dataType()) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
        return Planilha::Tipo::Numero;
    case FieldType::Money:
        // A money field with no format of its own counts as currency; one whose format lacks "R$"
        // is written as a plain amount.
        return f.displayFormat().isEmpty() || f.displayFormat().contains(QStringLiteral("R$"))
            ? Planilha::Tipo::Dinheiro
            : Planilha::Tipo::Valor;
    case FieldType::Date:
        return Planilha::Tipo::Data;
    case FieldType::DateTime:
        return Planilha::Tipo::DataHora;
    case FieldType::Time:
        return Planilha::Tipo::Hora;
    default:
        return Planilha::Tipo::Texto;
    }
}

QVariant valorPlanilha(const Field &f, Planilha::Tipo tipo)
{
    // A null field gives an invalid QVariant, so it is not confused with a 0 or an empty text.
    if (f.isNull())
        return {};
    switch (tipo) {
    case Planilha::Tipo::Numero:
        return f.dataType() == FieldType::Float ? QVariant(f.asFloat()) : QVariant(f.asLargeInt());
    case Planilha::Tipo::Dinheiro:
    case Planilha::Tipo::Valor:
        return f.asMoney().toDouble();
    case Planilha::Tipo::Data:
        // A stored date that stands for "no date" is exported like a null, not as a real day.
        return ZeroDate::isNoDate(f.asDate()) ? QVariant() : QVariant(f.asDate());
    case Planilha::Tipo::DataHora:
        return ZeroDate::isNoDate(f.asDateTime().date()) ? QVariant() : QVariant(f.asDateTime());
    case Planilha::Tipo::Hora:
        return f.asTime();
    default:
        return f.displayText();
    }
}
} // namespace

Cadastro::ExportarPlanilha::ExportarPlanilha(const QString &titulo) : m_titulo(titulo), m_anterior(g_planilha)
{
    // The pointer refers to this object's own member, which is why copying is deleted and the
    // destructor must put the earlier pointer back. Scopes may nest, provided they end in reverse
    // order.
    g_planilha = &m_titulo;
}

Cadastro::ExportarPlanilha::~ExportarPlanilha() { g_planilha = m_anterior; }

QList<const Field *> Cadastro::colunasExportadas(const DataSet &ds)
{
    QList<const Field *> campos;
    // The pointers are to the dataset's own fields, so a list taken once yields the values of
    // whichever row is current.
    for (int i = 0; i < ds.fieldCount(); ++i)
        campos << &ds.field(i);
    return campos;
}

void Cadastro::exportar(DataSet &ds)
{
    if (g_planilha)
        exportarPlanilha(ds, *g_planilha);
    else
        exportarCsv(ds);
}

void Cadastro::exportarCsv(DataSet &ds)
{
    const QList<const Field *> campos = colunasExportadas(ds);
    QStringList linhas;
    QString cabecalho;
    // The separator follows the last value too: labels A and B give "A;B;". Rows do the same, so
    // their column counts match the header.
    for (const Field *f : campos)
        cabecalho += valorCsv(f->displayLabel()) + QLatin1Char(';');
    linhas << cabecalho;
    for (ds.first(); !ds.eof(); ds.next()) {
        QString linha;
        for (const Field *f : campos)
            linha += valorCsv(f->displayText()) + QLatin1Char(';');
        linhas << linha;
    }
    // The rows are already collected here, so cancelling writes nothing but still leaves the
    // dataset moved to its end.
    const QString arquivo =
        arquivoEscolhido(QStringLiteral("Exportar"), QStringLiteral("Formato CSV (*.csv)"), QStringLiteral(".csv"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("ERRO! Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()));
    // UTF-8 that says so: without the mark, a spreadsheet that assumes the
    // Windows code page (Excel's import) turns every accent into two letters.
    f.write("\xEF\xBB\xBF");
    for (const QString &l : linhas)
        f.write((l + QStringLiteral("\r\n")).toUtf8());
}

void Cadastro::exportarPlanilha(DataSet &ds, const QString &titulo)
{
    const QList<const Field *> campos = colunasExportadas(ds);
    Planilha::Conteudo conteudo;
    conteudo.titulo = titulo;
    conteudo.folha = titulo;
    for (const Field *f : campos) {
        conteudo.cabecalho << f->displayLabel();
        // The type is settled once per column, in the same order as campos; the row loop below
        // relies on both lists sharing an index.
        conteudo.tipos << tipoPlanilha(*f);
    }
    for (ds.first(); !ds.eof(); ds.next()) {
        QVariantList linha;
        for (qsizetype c = 0; c < campos.size(); ++c)
            linha << valorPlanilha(*campos.at(c), conteudo.tipos.at(c));
        conteudo.linhas << linha;
    }
    const QString arquivo = arquivoEscolhido(QStringLiteral("Exportar Excel"),
        QStringLiteral("Pasta de trabalho do Excel (*.xlsx)"), QStringLiteral(".xlsx"));
    if (arquivo.isEmpty())
        return;
    Planilha::gravar(arquivo, conteudo);
}

void Cadastro::ordenar(DataSet &ds, const QString &campo)
{
    // Successive clicks on NOME give "NOME", then "NOME:D", then "NOME" again, because the
    // descending form differs from the bare name. Another column starts ascending.
    if (ds.indexFieldNames() != campo)
        ds.setIndexFieldNames(campo);
    else
        ds.setIndexFieldNames(campo + QStringLiteral(":D"));
}

void Cadastro::relatarFalha(const QString &prefixo, const Exception &erro)
{
    if (dynamic_cast<const EConcorrencia *>(&erro)) {
        // The text is copied because the exception may be gone by the time the deferred box is
        // shown.
        const QString texto = erro.message();
        Database::Transaction::afterEnd([texto] { Msg::warning(texto); });
        return;
    }
    const QString texto = prefixo + erro.message();
    Database::Transaction::afterEnd([texto] { Msg::error(texto); });
}

void Cadastro::falharNoControle(QLineEdit *controle, const QString &mensagem)
{
    if (controle)
        controle->setFocus();
    throw Exception(mensagem);
}

QString Cadastro::texto(QLineEdit *controle) { return controle ? controle->text() : QString(); }

QDate Cadastro::dataExigida(QLineEdit *controle, const QString &mensagem)
{
    const QDate d = Datas::deTexto(texto(controle));
    // Checked apart from the parse, so a box holding only mask literals is refused whatever the
    // date parser makes of them.
    if (vazio(controle) || !d.isValid())
        Recusa::erro(mensagem, controle);
    return d;
}

QTime Cadastro::horaOuAgora(QLineEdit *controle, const QString &mensagem)
{
    if (vazio(controle))
        return Clock::time();
    const QString t = texto(controle).trimmed();
    // "14:30" fails the first format and is read by the second as 14:30:00; "25:00" fails both and
    // is refused.
    QTime hora = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    if (!hora.isValid())
        hora = QTime::fromString(t, QStringLiteral("HH:mm"));
    if (!hora.isValid())
        Recusa::erro(mensagem, controle);
    return hora;
}

bool Cadastro::vazio(QLineEdit *controle)
{
    if (!controle)
        return true;
    if (!controle->inputMask().isEmpty()) {
        // A masked edit with nothing typed still shows its literals.
        static const QRegularExpression literais(QStringLiteral("[^\\p{L}\\p{N}]"));
        // An untouched date mask leaves only its slashes, which are removed, so it is empty; a
        // half-typed "12/" leaves "12" and is not. Without a mask, spaces alone count as content.
        return QString(controle->text()).remove(literais).isEmpty();
    }
    return controle->text().isEmpty();
}
