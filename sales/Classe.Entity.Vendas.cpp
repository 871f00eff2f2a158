/*
 * Gathers a sale's values, from boxes or as plain values, stores them as a row of VENDAS_PRODUTOS,
 * and takes sold units off the stock. Most setters check their input and pass it to definir under
 * the column's name, over defaults laid down by the constructor. The day and time wait in two
 * fields until gravar writes or drops them as a pair, just before the inherited save.
 * decrementarEstoque uses none of these values and updates PRODUTOS directly. Once a sale is
 * stored, retornarCodigoVenda reads its id from the current row of the data set.
 */
#include "Classe.Entity.Vendas.h"
#include "Colunas.Montar.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Database.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Firebird.h"
#include "FieldType.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
const QString kQuantidadeParcelas = QStringLiteral("ERRO! Informe quantidade maior que 0(zero)");

// A masked box with no digit typed is blank ("  /  /    ").
bool semDigitos(const QString &texto) { return !texto.contains(QRegularExpression(QStringLiteral("\\d"))); }

// A whole number typed in a box; false for anything else.
bool inteiro(const QString &texto, int *valor)
{
    // Nine digits at most, so toInt cannot overflow: 999999999 fits in an int, and a tenth digit
    // is refused whatever its value. The minus sign is let through, which leaves the range to each
    // caller.
    static const QRegularExpression digitos(QStringLiteral("^-?\\d{1,9}$"));
    const QString t = texto.trimmed();
    if (!digitos.match(t).hasMatch())
        return false;
    *valor = t.toInt();
    // Reached only on a match; on false the caller's variable keeps what it held.
    return true;
}
} // namespace

const Colunas::Tabela &TClasseEntityVendas::colunas()
{
    using Colunas::coluna;
    using Colunas::oculta;
    const FieldType T = FieldType::String, I = FieldType::Integer, M = FieldType::Money;
    // One table for all sales, built on the first call; the base class is given this same
    // reference.
    static const Colunas::Tabela tabela(QStringLiteral("VENDAS_PRODUTOS"),
        {
            coluna("ID", I, "Código"),
            coluna("ID_CLIENTE_ALUNO", I, "Cód. Cliente"),
            coluna("ALUNO_CLIENTE", T, "Cliente", 150, 30),
            coluna("CPF", T, "", 20),
            coluna("VALOR_VENDA", M, "Valor"),
            coluna("DESCONTO", M, "Desconto"),
            coluna("ACRESCIMO", M, "Acréscimo"),
            coluna("VALOR_TOTAL_VENDA", M, "Total da venda"),
            coluna("QUANTIDADE_PARCELAS", I, "Qtde. Parcelas"),
            coluna("FORMA_PAGAMENTO", T, "", 100),
            coluna("SITUACAO", T, "Situação", 20),
            oculta(coluna("ID_FUNCIONARIO", I, "")),
            oculta(coluna("NOME_FUNCIONARIO", T, "", 100)),
            coluna("OBS", T, "Observação", 500),
            coluna("DATA_VENDA", FieldType::Date, "Data"),
            coluna("HORA_VENDA", FieldType::Time, "Hora"),
        });
    return tabela;
}

TClasseEntityVendas::TClasseEntityVendas() : TEntidadeCadastro(colunas())
{
    FExporta = false;
    // What a sale holds before its setters run: nobody, nothing, one
    // instalment. A sale without a day stores no day and no time.
    definirPadrao(QStringLiteral("ID_CLIENTE_ALUNO"), 0);
    definirPadrao(QStringLiteral("ALUNO_CLIENTE"), QString());
    definirPadrao(QStringLiteral("CPF"), QString());
    // An amount whose setter is not called, such as a sale with no discount, is held as zero
    // rather than left without a value.
    for (const char *c : {"VALOR_VENDA", "DESCONTO", "ACRESCIMO", "VALOR_TOTAL_VENDA"})
        definirPadrao(QString::fromLatin1(c), QVariant::fromValue(Money()));
    // Agrees with the setters below, which hold no number under 1.
    definirPadrao(QStringLiteral("QUANTIDADE_PARCELAS"), 1);
    definirPadrao(QStringLiteral("FORMA_PAGAMENTO"), QString());
    definirPadrao(QStringLiteral("SITUACAO"), QString());
    definirPadrao(QStringLiteral("OBS"), QString());
}

std::shared_ptr<iVendas> TClasseEntityVendas::New() { return std::make_shared<TClasseEntityVendas>(); }

void TClasseEntityVendas::recomecarValores()
{
    // The base knows nothing of the two fields below, so they are cleared here as well. Left
    // alone, the day of one sale would be written into the next by gravar.
    TEntidadeCadastro::recomecarValores();
    FDATA_VENDA = QDate();
    FHORA_VENDA = QTime();
}

// The number is dropped, so calling this does not choose the row that is saved.
iVendas &TClasseEntityVendas::getID(int) { return *this; }

iVendas &TClasseEntityVendas::getID_CLIENTE_ALUNO(QLineEdit *value)
{
    int id = 0;
    // The range is tested only after the text has parsed: "-3" is a whole number and falls to the
    // second test, "abc" to the first. 0 passes, being also the default for a sale to nobody.
    if (!inteiro(Cadastro::texto(value), &id) || id < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe um código para o cliente valido"), value);
    return definir(QStringLiteral("ID_CLIENTE_ALUNO"), id);
}

iVendas &TClasseEntityVendas::getID_CLIENTE_ALUNO(int value)
{
    // Same rule as the box version, but there is no control to focus.
    if (value < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe um código para o cliente valido"));
    return definir(QStringLiteral("ID_CLIENTE_ALUNO"), value);
}

iVendas &TClasseEntityVendas::getALUNO_CLIENTE(QLineEdit *value)
{
    const QString nome = Cadastro::texto(value);
    // Only the test trims; the name is handed on as typed.
    if (nome.trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do cliente"), value);
    return definir(QStringLiteral("ALUNO_CLIENTE"), nome);
}

iVendas &TClasseEntityVendas::getALUNO_CLIENTE(const QString &value)
{
    if (value.trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do cliente"));
    return definir(QStringLiteral("ALUNO_CLIENTE"), value);
}

iVendas &TClasseEntityVendas::getCPF(QLineEdit *value)
{
    // No test here: the text is handed on as the box gives it, a blank one included.
    return definir(QStringLiteral("CPF"), Cadastro::texto(value));
}

iVendas &TClasseEntityVendas::getCPF(const QString &value) { return definir(QStringLiteral("CPF"), value); }

iVendas &TClasseEntityVendas::getDATA_VENDA(QLineEdit *value)
{
    const QString t = Cadastro::texto(value);
    // Looks for digits rather than for an empty text, because the mask leaves its slashes in a
    // blank box. With a single digit typed the text goes on to be parsed and is not taken for
    // today.
    if (semDigitos(t)) {
        FDATA_VENDA = Clock::today();
        return *this;
    }
    const QDate d = Datas::deTexto(t.trimmed());
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de Venda"), value);
    // Held in the field, not passed to definir, since gravar decides on day and time together.
    FDATA_VENDA = d;
    return *this;
}

iVendas &TClasseEntityVendas::getDATA_VENDA(const QDate &value)
{
    // Not tested here: a value that isNoDate takes for no day makes gravar drop both columns.
    FDATA_VENDA = value;
    return *this;
}

iVendas &TClasseEntityVendas::getHORA_VENDA(QLineEdit *value)
{
    // Unlike the day, a blank box is not replaced by the clock: the text has to parse as a time.
    const QTime h = Datas::horaDeTexto(Cadastro::texto(value).trimmed());
    if (!h.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário de venda"), value);
    FHORA_VENDA = h;
    return *this;
}

iVendas &TClasseEntityVendas::getHORA_VENDA(const QTime &value)
{
    // An invalid time is accepted here and becomes a null in gravar when there is a day.
    FHORA_VENDA = value;
    return *this;
}

iVendas &TClasseEntityVendas::dinheiro(const QString &coluna, TEditMoeda *controle, const QString &invalido)
{
    // Shared by the sale value, surcharge and total boxes, which differ only in column and
    // message; exigir does the checking. The discount box has its own test.
    return definir(coluna, QVariant::fromValue(TEditMoeda::exigir(controle, invalido)));
}

iVendas &TClasseEntityVendas::getVALOR_VENDA(TEditMoeda *value)
{
    return dinheiro(QStringLiteral("VALOR_VENDA"), value, QStringLiteral("ERRO! Informe um valor valido para o Total"));
}

iVendas &TClasseEntityVendas::getDESCONTO(TEditMoeda *value)
{
    // The edit's own conversion error stops the action at its handler.
    const Money m = value->valor();
    // Money() is zero, so a zero discount passes and only a negative one is refused.
    if (m < Money())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Desconto"), value);
    return definir(QStringLiteral("DESCONTO"), QVariant::fromValue(m));
}

iVendas &TClasseEntityVendas::getACRESCIMO(TEditMoeda *value)
{
    return dinheiro(
        QStringLiteral("ACRESCIMO"), value, QStringLiteral("ERRO! Informe um valor valido para o campo Acréscimo"));
}

iVendas &TClasseEntityVendas::getVALOR_TOTAL_VENDA(TEditMoeda *value)
{
    return dinheiro(QStringLiteral("VALOR_TOTAL_VENDA"), value,
        QStringLiteral("ERRO! Informe um valor valido para o Total da venda"));
}

iVendas &TClasseEntityVendas::getQUANTIDADE_PARCELAS(QLineEdit *value)
{
    int n = 0;
    // A typed 0 is refused here, whereas the overload taking an int turns it into 1.
    if (!inteiro(Cadastro::texto(value), &n) || n < 1)
        Recusa::erro(kQuantidadeParcelas, value);
    return definir(QStringLiteral("QUANTIDADE_PARCELAS"), n);
}

iVendas &TClasseEntityVendas::getQUANTIDADE_PARCELAS(int value)
{
    if (value < 0)
        Recusa::erro(kQuantidadeParcelas);
    // Negatives are already refused, so only 0 is replaced: 0 gives 1, 3 stays 3.
    return definir(QStringLiteral("QUANTIDADE_PARCELAS"), value == 0 ? 1 : value);
}

iVendas &TClasseEntityVendas::getFORMA_PAGAMENTO(QComboBox *value)
{
    // A null combo counts as an empty text and is refused by the test below.
    const QString t = value ? value->currentText() : QString();
    if (t.trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe a Forma de Pagamento da venda"), value);
    return definir(QStringLiteral("FORMA_PAGAMENTO"), t);
}

iVendas &TClasseEntityVendas::getSITUACAO(QComboBox *value)
{
    // No test, unlike the payment method: an empty state, or a null combo, is accepted.
    return definir(QStringLiteral("SITUACAO"), value ? value->currentText() : QString());
}

iVendas &TClasseEntityVendas::getSITUACAO(const QString &value) { return definir(QStringLiteral("SITUACAO"), value); }

iVendas &TClasseEntityVendas::getID_FUNCIONARIO(QLineEdit *) { return *this; }

iVendas &TClasseEntityVendas::getNOME_FUNCIONARIO(QLineEdit *) { return *this; }

iVendas &TClasseEntityVendas::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

iVendas &TClasseEntityVendas::gravar()
{
    // Settled at the last moment, so the day and time setters may be called in either order. A day
    // without a valid time stores a null time; a time without a day is dropped along with it.
    if (!ZeroDate::isNoDate(FDATA_VENDA)) {
        definir(QStringLiteral("DATA_VENDA"), FDATA_VENDA);
        definir(QStringLiteral("HORA_VENDA"), FHORA_VENDA.isValid() ? QVariant(FHORA_VENDA) : QVariant());
    } else {
        descartar(QStringLiteral("DATA_VENDA"));
        descartar(QStringLiteral("HORA_VENDA"));
    }
    return TEntidadeCadastro::gravar();
}

iVendas &TClasseEntityVendas::decrementarEstoque(int produto, int quantidade)
{
    // Subtracting a negative would raise the stock: 10 - (-3) is 13. Zero passes and changes no
    // amount.
    if (quantidade < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe um quantidade valida de produtos"));
    // The transaction lives inside the try, so it has already been destroyed when a handler shows
    // its message; no box is open while it is held.
    try {
        // One relative update: two desks selling the same product both take
        // their quantity off, whichever writes first.
        Database::Transaction operacao;
        // A null stock counts as 0, so selling 2 of such a product leaves -2; without coalesce the
        // result would stay null. The count of rows returned is what tells a known product from an
        // unknown one.
        const qint64 linhas = Database::executeCounting(
            QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = coalesce(QUANTIDADE_ATUAL, 0) - :q where ID = :id"),
            {{QStringLiteral("q"), quantidade}, {QStringLiteral("id"), produto}});
        // An update that matches nothing is no error to the database, so it is turned into one
        // here, before the commit.
        if (linhas == 0)
            throw Exception(QStringLiteral("O produto de código %1 não está cadastrado.").arg(produto));
        operacao.commit();
    } catch (const EDatabaseError &e) {
        // Another desk holding the product's row: the other-workstation
        // notice, not the engine's words.
        if (Fb::conflito(e))
            Cadastro::relatarFalha(QString(), EConcorrencia());
        else
            Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível atualizar as informações. "), e);
        // The failure has been shown, so the caller's action is stopped without a second message.
        // Raised inside a handler, this is not caught by the handler below.
        Abort();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível atualizar as informações. "), e);
        Abort();
    }
    return *this;
}

int TClasseEntityVendas::retornarCodigoVenda()
{
    SqlDataSet &ds = dados();
    // Answers only from a row at rest: a closed or empty set, or one in the middle of an edit or
    // insert, gives 0. Otherwise the id is that of the current row, so moving the data set's
    // cursor changes the answer.
    if (!ds.active() || ds.state() != DataSet::State::Browse || ds.isEmpty())
        return 0;
    return ds.fieldByName(Tab::VENDAS_PRODUTOS::ID).asInteger();
}

namespace {
Money naoNegativo(Money valor, const QString &invalido)
{
    // Used by the four Money setters below. It hands the value back so that the check can sit
    // inside the definir call; zero passes.
    if (valor < Money())
        Recusa::erro(invalido);
    return valor;
}
} // namespace

iVendas &TClasseEntityVendas::getVALOR_VENDA(Money value)
{
    return definir(QStringLiteral("VALOR_VENDA"),
        QVariant::fromValue(naoNegativo(value, QStringLiteral("ERRO! Informe um valor valido para o Total"))));
}

iVendas &TClasseEntityVendas::getDESCONTO(Money value)
{
    // Here the discount follows the same path as the other amounts, as there is no text to
    // convert.
    return definir(QStringLiteral("DESCONTO"),
        QVariant::fromValue(naoNegativo(value, QStringLiteral("ERRO! Informe um valor valido para o campo Desconto"))));
}

iVendas &TClasseEntityVendas::getACRESCIMO(Money value)
{
    return definir(QStringLiteral("ACRESCIMO"),
        QVariant::fromValue(
            naoNegativo(value, QStringLiteral("ERRO! Informe um valor valido para o campo Acréscimo"))));
}

iVendas &TClasseEntityVendas::getVALOR_TOTAL_VENDA(Money value)
{
    // Each amount is checked alone: the total is not compared with value, discount and surcharge,
    // so that sum is the caller's to get right.
    return definir(QStringLiteral("VALOR_TOTAL_VENDA"),
        QVariant::fromValue(naoNegativo(value, QStringLiteral("ERRO! Informe um valor valido para o Total da venda"))));
}

iVendas &TClasseEntityVendas::getFORMA_PAGAMENTO(const QString &value)
{
    // A method made only of blanks counts as empty; any other is handed on untrimmed.
    if (value.trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe a Forma de Pagamento da venda"));
    return definir(QStringLiteral("FORMA_PAGAMENTO"), value);
}
