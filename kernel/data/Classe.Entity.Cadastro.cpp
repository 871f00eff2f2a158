#include "Classe.Entity.Cadastro.h"
#include "Database.h"
#include "Sessao.h"
#include "Dialogs.h"
#include "Errors.h"
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

void Cadastro::escreverValores(
    DataSet &ds, const Colunas::Tabela &tabela, const QHash<QString, QVariant> &valores, bool carimbar)
{
    for (const Colunas::Coluna &c : tabela.colunas()) {
        const auto valor = valores.constFind(c.nome);
        if (valor != valores.constEnd() && c.nome != QLatin1String("ID"))
            Colunas::escrever(ds, c, *valor);
    }
    if (!carimbar)
        return;
    const Colunas::Coluna *id = tabela.procurar(QStringLiteral("ID_FUNCIONARIO"));
    const Colunas::Coluna *nome = tabela.procurar(QStringLiteral("NOME_FUNCIONARIO"));
    if (!nome)
        nome = tabela.procurar(QStringLiteral("FUNCIONARIO"));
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
    static const QRegularExpression especiais(QStringLiteral("[;\"\r\n]"));
    if (!valor.contains(especiais))
        return valor;
    QString v = valor;
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}
} // namespace

void Cadastro::exportarCsv(DataSet &ds)
{
    QStringList linhas;
    QString cabecalho;
    for (int i = 0; i < ds.fieldCount(); ++i)
        cabecalho += valorCsv(ds.field(i).displayLabel()) + QLatin1Char(';');
    linhas << cabecalho;
    for (ds.first(); !ds.eof(); ds.next()) {
        QString linha;
        for (int i = 0; i < ds.fieldCount(); ++i)
            linha += valorCsv(ds.field(i).displayText()) + QLatin1Char(';');
        linhas << linha;
    }
    QString arquivo =
        Dialogs::instance().saveFileName(QStringLiteral("Exportar"), QStringLiteral("Formato CSV (*.csv)"), QString());
    if (arquivo.isEmpty())
        return;
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".csv");
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("ERRO! Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()));
    for (const QString &l : linhas)
        f.write((l + QStringLiteral("\r\n")).toLocal8Bit());
}

void Cadastro::ordenar(DataSet &ds, const QString &campo)
{
    if (ds.indexFieldNames() != campo)
        ds.setIndexFieldNames(campo);
    else
        ds.setIndexFieldNames(campo + QStringLiteral(":D"));
}

void Cadastro::relatarFalha(const QString &prefixo, const Exception &erro)
{
    if (dynamic_cast<const EConcorrencia *>(&erro)) {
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

bool Cadastro::vazio(QLineEdit *controle)
{
    if (!controle)
        return true;
    if (!controle->inputMask().isEmpty()) {
        // A masked edit with nothing typed still shows its literals.
        static const QRegularExpression literais(QStringLiteral("[^\\p{L}\\p{N}]"));
        return QString(controle->text()).remove(literais).isEmpty();
    }
    return controle->text().isEmpty();
}
