/*
 * Does the work of the lookups that needs no template parameter: describing columns, reading and
 * checking input, choosing messages, opening, listing and copying rows. TLocalizar's methods call
 * these functions with their own query and fields, so each function works only on what it is
 * passed and keeps no state but constant message texts.
 */
#include "Classe.Localizar.h"
#include "Colunas.h"
#include "Classe.Entity.Cadastro.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "GridModel.h"
#include <QLineEdit>

namespace Localizar {

Colunas::Coluna mostrar(const char *nome, FieldType tipo, int tamanho, const char *titulo, int largura)
{
    // The name is read as Latin-1 but the title as UTF-8, because titles carry accents. An empty
    // title stays empty here, unlike in ver().
    return {.nome = QString::fromLatin1(nome),
        .tipo = tipo,
        .tamanho = tamanho,
        .rotulo = QString::fromUtf8(titulo),
        .largura = largura};
}

Colunas::Coluna ocultar(const char *nome, FieldType tipo, int tamanho)
{
    return {.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho, .visivel = false};
}

Colunas::Vista::Item ver(const char *nome, const char *titulo, int largura)
{
    // The fallback is settled here: ver("ATIVA") gets the label "ATIVA", ver("ID", "Código") gets
    // "Código".
    const QString rotulo = QString::fromUtf8(titulo);
    return {.coluna = QString::fromLatin1(nome),
        .rotulo = rotulo.isEmpty() ? QString::fromLatin1(nome) : rotulo,
        .largura = largura};
}

void abrirTabela(iQueryFireDac &query, const QString &tabela)
{
    SqlDataSet &ds = query.TQuery();
    // The setting belongs to the dataset, which later searches reuse, so the old value is put back
    // on both ways out; otherwise they would go on reading with 1.
    const int tela = ds.primeiraLeitura();
    ds.setPrimeiraLeitura(1);
    try {
        query.openQuery(tabela);
    } catch (...) {
        ds.setPrimeiraLeitura(tela);
        throw;
    }
    ds.setPrimeiraLeitura(tela);
}

void lerData(const QString &texto, QDate &destino, const QString &mensagem)
{
    // A text that is no date shows the message and leaves destino as it was. Nothing is raised, so
    // the caller's chain carries on with the earlier date.
    const QDate data = Datas::deTexto(texto);
    if (!data.isValid()) {
        Msg::error(mensagem);
        return;
    }
    destino = data;
}

void lerData(QLineEdit *controle, QDate &destino, const QString &mensagem)
{
    const QDate data = Datas::deTexto(Cadastro::texto(controle));
    if (!data.isValid()) {
        // The focus moves before the message, so the user is back in the faulty box once it is
        // closed.
        if (controle)
            controle->setFocus();
        Msg::error(mensagem);
        return;
    }
    destino = data;
}

bool legendaDoControle(QLineEdit *controle, Mensagens mensagens, QString &legenda)
{
    // On false, legenda is not written and getCampo keeps its column.
    if (Cadastro::vazio(controle)) {
        if (mensagens == Mensagens::Localizacao)
            Cadastro::falharNoControle(controle, QStringLiteral("Informe por qual campo deseja pesquisar"));
        if (controle)
            controle->setFocus();
        Msg::error(QStringLiteral("Digite qual informação deseja buscar"));
        return false;
    }
    legenda = Cadastro::texto(controle);
    return true;
}

const QString &textoValorVazio(Mensagens mensagens)
{
    static const QString localizacao = QStringLiteral("Digite a informação que deseja pesquisar");
    static const QString cadastro = QStringLiteral("ERRO! Digite qual informação deseja buscar");
    return mensagens == Mensagens::Localizacao ? localizacao : cadastro;
}

// Only the Cadastro set looks at controle, having one text for a date typed in an edit and another
// for a date passed as text.
const QString &textoDataInicial(Mensagens mensagens, bool controle)
{
    static const QString localizacao = QStringLiteral("Informe uma data inicial válida");
    static const QString cadastroTexto = QStringLiteral("Informe uma data valida.");
    static const QString cadastroControle = QStringLiteral("Digite una data inicial valida");
    if (mensagens == Mensagens::Localizacao)
        return localizacao;
    return controle ? cadastroControle : cadastroTexto;
}

const QString &textoDataFinal(Mensagens mensagens, bool controle)
{
    static const QString localizacao = QStringLiteral("Informe uma data fianl válida");
    static const QString cadastroTexto = QStringLiteral("Informe uma data valida.");
    static const QString cadastroControle = QStringLiteral("Digite uma data final valida");
    if (mensagens == Mensagens::Localizacao)
        return localizacao;
    return controle ? cadastroControle : cadastroTexto;
}

void listar(SqlDataSet &dados, const Colunas::Vista &colunas, GridModel *dataSource)
{
    // The labels go onto the dataset before the model is bound to it, so the grid finds them in
    // place.
    colunas.rotular(dados);
    dataSource->setDataSet(&dados);
}

void ordenar(SqlDataSet &dados, const QString &campo) { Cadastro::ordenar(dados, campo); }

void fechar(SqlDataSet &dados) { dados.close(); }

int inteiro(SqlDataSet &dados, const QString &coluna)
{
    // The open check comes first because a result may be asked for after fecharQuery; 0 then means
    // no row.
    return dados.active() ? dados.fieldByName(coluna).asInteger() : 0;
}

QString texto(SqlDataSet &dados, const QString &coluna)
{
    return dados.active() ? dados.fieldByName(coluna).asString() : QString();
}

Definicao deModulos(const QString &tabela, const Colunas::Vista &colunas)
{
    // The reference to colunas is passed on into the definition, so the caller must hand in a view
    // that lives as long as the lookups, never a temporary.
    return {.tabela = tabela,
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Módulo"), QStringLiteral("MODULO")}},
        .colunaNome = QStringLiteral("MODULO"),
        .mensagens = Mensagens::Localizacao};
}

// With rows to copy, both lists must be non-null, and the query is left past its last row. Rows 3
// and 5 add records 3 and 5 to each list; a second call adds them again.
void copiarModulos(SqlDataSet &modulos, const QString &colunaId, MemDataSet *value1, MemDataSet *value2)
{
    if (modulos.isEmpty())
        return;
    modulos.first();
    // Appending needs an open list; one that is already open keeps its records.
    for (MemDataSet *lista : {value1, value2})
        if (!lista->active())
            lista->open();
    for (; !modulos.eof(); modulos.next()) {
        const int id = modulos.fieldByName(colunaId).asInteger();
        const QString modulo = modulos.fieldByName(Tab::DISCIPLINAS_PROFESSOR::MODULO).asString();
        for (MemDataSet *lista : {value1, value2}) {
            lista->append();
            lista->fieldByName(QStringLiteral("id_modulo")).setAsInteger(id);
            lista->fieldByName(QStringLiteral("Modulo")).setAsString(modulo);
            lista->post();
        }
    }
}

QString textoObrigatorio(QLineEdit *controle, const QString &mensagem)
{
    // The failure raises, so the text is returned only when there is some.
    if (Cadastro::vazio(controle))
        Cadastro::falharNoControle(controle, mensagem);
    return Cadastro::texto(controle);
}

} // namespace Localizar
