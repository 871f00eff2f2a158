/*
 * Keeps the materials handed out with an enrolment and takes them out of stock. The setters
 * collect one row's values through definir for the inherited save, while removal and copying to
 * the window's list are passed to the RegistrosMatricula helpers. The stock lives in another
 * table, MATERIAIS_ESCOLARES, which decrementarEstoque updates in its own transaction scope, so
 * saving a row alone does not touch it.
 */
#include "Classe.Entity.Cadastro.Materiais.Matricula.h"
#include "Lista.Vazia.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Firebird.h"
#include "Recusa.h"
#include "Registros.Matricula.h"

const Colunas::Tabela &TClasseEntityMatriculaMateriais::colunas()
{
    using RegistrosMatricula::dinheiro;
    using RegistrosMatricula::inteiro;
    using RegistrosMatricula::texto;
    // No caption is passed for QUANTIDADE and VALOR_TOTAL.
    static const Colunas::Tabela tabela(QStringLiteral("MATERIAIS_ESC_ALUNO"),
        {inteiro("ID", "Código"), inteiro("ID_ALUNO", "Cód. Aluno"), texto("NOME_ALUNO", 100, "Nome do aluno"),
            inteiro("ID_MATRICULA", "Matricula"), inteiro("ID_PRODUTO", "Cód. Produto"),
            texto("PRODUTO", 100, "Produto"), dinheiro("VALOR", "Valor"), inteiro("QUANTIDADE"),
            dinheiro("VALOR_TOTAL"), texto("OBS", 500, "Observação")});
    return tabela;
}

TClasseEntityMatriculaMateriais::TClasseEntityMatriculaMateriais()
    : TClasseEntityMatriculaMateriais(Cadastro::SemLista{})
{
    // The delegated constructor has already run in full, so the table's list opens over the empty
    // one it prepared.
    FQuery->openQuery(FTabela);
}

TClasseEntityMatriculaMateriais::TClasseEntityMatriculaMateriais(Cadastro::SemLista)
    : TEntidadeCadastro(colunas(), Cadastro::SemLista{})
{
    Cadastro::listaVazia(*FQuery, FTabela);
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações na base de dados. ");
    FExporta = false;
}

std::shared_ptr<iCadastroMatriculasMateriaisEscolares> TClasseEntityMatriculaMateriais::New()
{
    return std::make_shared<TClasseEntityMatriculaMateriais>();
}

using I = iCadastroMatriculasMateriaisEscolares;

I &TClasseEntityMatriculaMateriais::getID(int value)
{
    FID = value;
    return *this;
}

I &TClasseEntityMatriculaMateriais::getID_ALUNO(int value)
{
    // Zero stands for nothing chosen, here and in the other two checked identifiers; a negative
    // number is not refused.
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Nenhum aluno foi localizado"));
    return definir(QStringLiteral("ID_ALUNO"), value);
}

I &TClasseEntityMatriculaMateriais::getNOME_ALUNO(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do aluno"));
    return definir(QStringLiteral("NOME_ALUNO"), value);
}

I &TClasseEntityMatriculaMateriais::getID_MATRICULA(int value)
{
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Nenhum matricula foi localizado"));
    return definir(QStringLiteral("ID_MATRICULA"), value);
}

I &TClasseEntityMatriculaMateriais::getID_PRODUTO(int value)
{
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Informe o produto / mateiral escolar"));
    return definir(QStringLiteral("ID_PRODUTO"), value);
}

I &TClasseEntityMatriculaMateriais::getPRODUTO(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o produto / material escolar"));
    return definir(QStringLiteral("PRODUTO"), value);
}

I &TClasseEntityMatriculaMateriais::getVALOR_MATERIAL(Money value)
{
    // Money has to be wrapped by hand, whereas the int and QString values convert to QVariant by
    // themselves. The amount is not checked.
    return definir(QStringLiteral("VALOR"), QVariant::fromValue(value));
}

I &TClasseEntityMatriculaMateriais::getQUANTIDADE(int value) { return definir(QStringLiteral("QUANTIDADE"), value); }

I &TClasseEntityMatriculaMateriais::getVALOR_TOTAL(Money value)
{
    return definir(QStringLiteral("VALOR_TOTAL"), QVariant::fromValue(value));
}

I &TClasseEntityMatriculaMateriais::getOBS(const QString &value) { return definir(QStringLiteral("OBS"), value); }

I &TClasseEntityMatriculaMateriais::removerMaterial(const QList<int> &value, int matricula)
{
    // Rows are matched by product within the enrolment, not by their own ID: if product 7 was
    // given twice, listing 7 removes both rows.
    RegistrosMatricula::removerPorChave(QStringLiteral("MATERIAIS_ESC_ALUNO"), QStringLiteral("ID_PRODUTO"), value,
        matricula, QStringLiteral("ERRO! Não foi possível remover o material do aluno. "));
    return *this;
}

I &TClasseEntityMatriculaMateriais::preencherDataSet(MemDataSet *aValue)
{
    QList<QPair<QString, QString>> campos;
    // Each pair holds a source and a destination name; they are equal here, so the window's list
    // must use the table's column names.
    for (const char *c : {"ID_PRODUTO", "PRODUTO", "VALOR", "QUANTIDADE", "VALOR_TOTAL"})
        campos.append({QString::fromLatin1(c), QString::fromLatin1(c)});
    RegistrosMatricula::copiarLinhas(dados(), aValue, campos, false);
    return *this;
}

I &TClasseEntityMatriculaMateriais::decrementarEstoque(int produto, int quantidade)
{
    // One statement on the stored quantity: two desks taking units of one
    // material at once never lose a decrement. A desk that waited for the
    // other's change and met it committed runs the statement again, which
    // then reads the new quantity.
    const QVariantHash params{{QStringLiteral("id"), produto}, {QStringLiteral("q"), quantidade}};
    try {
        // Declared outside the loop, so the attempts share one transaction. On failure it is
        // destroyed before the outer handler shows its message.
        Database::Transaction operacao;
        for (int tentativa = 1;; ++tentativa) {
            try {
                // A null stock counts as 0, because null minus a number would stay null: null with
                // a quantity of 3 becomes -3.
                Database::execute(QStringLiteral("update MATERIAIS_ESCOLARES "
                                                 "set QUANTIDADE = coalesce(QUANTIDADE, 0) - :q where ID = :id"),
                    params);
                break;
            } catch (const EDatabaseError &e) {
                // A lock timeout means the other desk still holds the row, so it is passed on at
                // once instead of waiting again.
                const bool outraMudou = e.hasCode(Fb::Codigo::update_conflict) && !e.hasCode(Fb::Codigo::lock_timeout);
                // Conflicts on attempts 1 and 2 loop back; one on attempt 3 goes to the outer
                // handler, so a busy row cannot hold the desk for ever.
                if (!outraMudou || tentativa == 3)
                    throw;
            }
        }
        operacao.commit();
    } catch (const Exception &e) {
        RegistrosMatricula::relatarFalha(
            QStringLiteral("ERRO! Não foi possível atualizar a quantidade no estoque. "), e);
        // The failure has already been reported; Abort stops the caller too, so it does not go on
        // to commit the row without its decrement.
        Abort();
    }
    return *this;
}
