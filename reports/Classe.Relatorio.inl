// Member templates of TEntityRelatorio (included by its header).
#include "Classe.Entity.Cadastro.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include <QLineEdit>

template <class I> I &TEntityRelatorio<I>::getValor(const QString &value)
{
    if (value.isEmpty())
        throw Exception(FOpcoes.mensagensB ? QStringLiteral("ERRO! Digite qual informação deseja buscar")
                                           : QStringLiteral("Digite a informação que deseja pesquisar"));
    FValor = FOpcoes.valorMinusculo ? value.toLower() : value.toUpper();
    return self();
}

template <class I> I &TEntityRelatorio<I>::getCampo(QLineEdit *value)
{
    // The column's name goes into the statement: only a column of the
    // source is taken, whatever was typed.
    const Colunas::Coluna *coluna = Cadastro::vazio(value) ? nullptr : FColunas.procurar(value->text().trimmed());
    if (coluna) {
        FCampo = coluna->nome;
        return self();
    }
    if (!FOpcoes.mensagensB)
        Cadastro::falharNoControle(value, QStringLiteral("Informe por qual campo deseja pesquisar"));
    if (value)
        value->setFocus();
    Msg::error(QStringLiteral("Digite qual informação deseja buscar"));
    return self();
}

template <class I> I &TEntityRelatorio<I>::getValor(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Cadastro::falharNoControle(value,
            FOpcoes.mensagensB ? QStringLiteral("ERRO! Digite qual informação deseja buscar")
                               : QStringLiteral("Digite a informação que deseja pesquisar"));
    FValor = value->text().toUpper();
    return self();
}

template <class I> QString TEntityRelatorio<I>::textoDataInicial(bool controle) const
{
    if (!FOpcoes.mensagensB)
        return QStringLiteral("Informe uma data inicial válida");
    return controle ? QStringLiteral("Digite una data inicial valida") : QStringLiteral("Informe uma data valida.");
}

template <class I> QString TEntityRelatorio<I>::textoDataFinal(bool controle) const
{
    if (FOpcoes.mensagensB)
        return controle ? QStringLiteral("Digite uma data final valida") : QStringLiteral("Informe uma data valida.");
    return FOpcoes.dataFinalCorrigida ? QStringLiteral("Informe uma data final válida")
                                      : QStringLiteral("Informe uma data fianl válida");
}

template <class I>
void TEntityRelatorio<I>::lerDataTexto(const QString &texto, QDate &destino, const QString &mensagem)
{
    const QDate data = ConsultaRelatorio::lerData(texto);
    if (!data.isValid()) {
        Msg::error(mensagem);
        return;
    }
    destino = data;
}

template <class I>
void TEntityRelatorio<I>::lerDataControle(QLineEdit *controle, QDate &destino, const QString &mensagem)
{
    const QDate data = ConsultaRelatorio::lerData(Cadastro::texto(controle));
    if (!data.isValid()) {
        if (controle)
            controle->setFocus();
        Msg::error(mensagem);
        return;
    }
    destino = data;
}

template <class I> I &TEntityRelatorio<I>::listarGrid(GridModel *value)
{
    ConsultaRelatorio::rotular(dados(), FColunas);
    value->setDataSet(&dados());
    return self();
}

template <class I> I &TEntityRelatorio<I>::ordenarGrid(const QString &column)
{
    Cadastro::ordenar(dados(), column);
    return self();
}

template <class I> I &TEntityRelatorio<I>::exportar()
{
    Cadastro::exportar(dados());
    return self();
}

template <class I> I &TEntityRelatorio<I>::validarData(QLineEdit *componet)
{
    if (!ConsultaRelatorio::lerData(Cadastro::texto(componet)).isValid()) {
        if (componet) {
            componet->setFocus();
            componet->clear();
        }
        throw Exception(QStringLiteral("Digite uma data valida."));
    }
    return self();
}
