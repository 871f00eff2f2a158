// Member templates of TEntidadeCadastro (included by its header).
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Recusa.h"
#include <QLineEdit>

template <class I> I &TEntidadeCadastro<I>::getCampo(QLineEdit *campo)
{
    if (Cadastro::vazio(campo)) {
        campo->setFocus();
        Msg::error(QStringLiteral("Digite qual informação deseja buscar"));
        return self();
    }
    FCampo = Cadastro::texto(campo);
    return self();
}

template <class I> I &TEntidadeCadastro<I>::getValor(QLineEdit *valor)
{
    if (Cadastro::vazio(valor))
        Cadastro::falharNoControle(valor, QStringLiteral("ERRO! Digite qual informação deseja buscar"));
    FValor = Colunas::maiusculas(Cadastro::texto(valor));
    return self();
}

template <class I> void TEntidadeCadastro<I>::lerData(const QString &texto, QDate &destino)
{
    const QDate data = Datas::deTexto(texto);
    if (!data.isValid()) {
        Msg::error(QStringLiteral("Informe uma data valida."));
        return;
    }
    destino = data;
}

template <class I>
void TEntidadeCadastro<I>::lerDataControle(QLineEdit *controle, QDate &destino, const QString &mensagem)
{
    const QDate data = Datas::deTexto(Cadastro::texto(controle));
    if (Cadastro::vazio(controle) || !data.isValid()) {
        controle->setFocus();
        Msg::error(mensagem);
        return;
    }
    destino = data;
}

template <class I> I &TEntidadeCadastro<I>::gravar()
{
    SqlDataSet &ds = registro();
    // Whatever this save does, the next one starts from the defaults.
    struct Recomecar
    {
        TEntidadeCadastro *entidade;
        ~Recomecar() { entidade->recomecarValores(); }
    } recomecar{this};
    try {
        // The id, the row and whatever follows it (copies, the window's
        // event-log line) are one operation: all of it is kept or none.
        Database::Transaction transacao;
        // A new row takes its id from the table's procedure; an edit keeps it.
        if (ds.state() == DataSet::State::Insert)
            ds.fieldByName(QStringLiteral("ID")).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
        escreverColunas(ds);
        const int id = ds.fieldByName(QStringLiteral("ID")).asInteger();
        ds.post();
        FUltimoIdGravado = id;
        aposGravar();
        const QString sucesso = FTextoSucesso;
        const bool informativo = FSucessoInformativo;
        // An entity whose caller reports the whole operation says nothing.
        Database::Transaction::afterCommit([sucesso, informativo] {
            if (sucesso.isEmpty())
                return;
            if (informativo)
                Msg::info(sucesso);
            else
                Msg::plain(sucesso);
        });
        transacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(FTextoFalhaGravar, e);
        Abort();
    }
    return self();
}

template <class I> I &TEntidadeCadastro<I>::deletar()
{
    FExcluiu = false; // says only what this call did
    if (confirmarExclusao())
        excluir();
    return self();
}

template <class I> bool TEntidadeCadastro<I>::confirmarExclusao()
{
    FExcluiu = false;
    SqlDataSet &ds = registro();
    if (!ds.active() || ds.isEmpty())
        return false;
    validarExclusao();
    return Dialogs::instance().question(
        QStringLiteral("Pergunta do sistema!"), QStringLiteral("Deseja realmente excluir este registro?"));
}

template <class I> void TEntidadeCadastro<I>::excluir()
{
    FExcluiu = false;
    SqlDataSet &ds = registro();
    if (!ds.active() || ds.isEmpty())
        return;
    try {
        Database::Transaction transacao;
        ds.deleteRecord();
        const QString excluido = FTextoExcluido;
        Database::Transaction::afterCommit([excluido] { Msg::plain(excluido); });
        transacao.commit();
        FExcluiu = true;
    } catch (const Exception &e) {
        relatarFalhaExclusao(e);
        Abort();
    }
}

template <class I> I &TEntidadeCadastro<I>::listarGrid(GridModel *dataSource)
{
    rotularGrid(dados());
    dataSource->setDataSet(&dados());
    return self();
}

template <class I> I &TEntidadeCadastro<I>::definir(const QString &coluna, const QVariant &valor)
{
    FValores.insert(FColunas[coluna].nome, valor);
    return self();
}

template <class I> I &TEntidadeCadastro<I>::definirPadrao(const QString &coluna, const QVariant &valor)
{
    const QString nome = FColunas[coluna].nome;
    FPadroes.insert(nome, valor);
    FValores.insert(nome, valor);
    return self();
}

template <class I>
I &TEntidadeCadastro<I>::exigirTexto(const QString &coluna, QLineEdit *controle, const QString &mensagem)
{
    const QString texto = Cadastro::texto(controle);
    if (texto.isEmpty())
        Recusa::erro(mensagem, controle);
    return definir(coluna, texto);
}

template <class I>
I &TEntidadeCadastro<I>::exigirTexto(const QString &coluna, const QString &valor, const QString &mensagem)
{
    if (valor.isEmpty())
        Recusa::erro(mensagem);
    return definir(coluna, valor);
}

template <class I> I &TEntidadeCadastro<I>::exigirCodigo(const QString &coluna, int valor, const QString &mensagem)
{
    if (valor == 0)
        Recusa::erro(mensagem);
    return definir(coluna, valor);
}

template <class I>
I &TEntidadeCadastro<I>::exigirInteiro(
    const QString &coluna, QLineEdit *controle, const QString &mensagem, bool semZero)
{
    bool ok = false;
    const int valor = Cadastro::texto(controle).trimmed().toInt(&ok);
    if (!ok || (semZero && valor == 0))
        Recusa::erro(mensagem, controle);
    return definir(coluna, valor);
}

template <class I> I &TEntidadeCadastro<I>::descartar(const QString &coluna)
{
    FValores.remove(FColunas[coluna].nome);
    return self();
}

template <class I> I &TEntidadeCadastro<I>::validarData(QLineEdit *data)
{
    if (!Datas::deTexto(Cadastro::texto(data)).isValid()) {
        data->setFocus();
        data->clear();
        throw Exception(QStringLiteral("Digite uma data valida."));
    }
    return self();
}
