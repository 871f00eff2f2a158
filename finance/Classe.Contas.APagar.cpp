/*
 * Turns the bill form into rows of CONTAS_A_PAGAR. The setters read a box, refuse a bad value
 * through Recusa::erro and otherwise hand it to definir under its column name, returning the
 * object so that calls chain. From there a bill can be repeated monthly by
 * gerarContasMultiplasContas, which needs getVENCIMENTO to have run first, since the series starts
 * from the date kept there. quitarConta works differently: it edits the dataset's current row
 * directly. Both writers use one transaction, and on failure report the error and abort.
 */
#include "Classe.Contas.APagar.h"
#include "Colunas.Banco.h"
#include "Colunas.Montar.h"
#include "Numero.Decimal.h"
#include "Recusa.h"
#include "Clock.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "UClasse.DiasMeses.h"
#include <QComboBox>
#include <QLineEdit>

namespace {

// A currency edit left empty is nothing to pay; any other text must be an
// amount (the edit's own error otherwise).
Money valorDe(TEditMoeda *campo)
{
    // A missing box is treated like a blank one. The test comes first because valor() raises an
    // error on text that is no amount.
    if (!campo || campo->text().trimmed().isEmpty())
        return Money();
    return campo->valor();
}

QVariant dinheiro(Money valor) { return QVariant::fromValue(valor); }

} // namespace

const Colunas::Tabela &TClasseEntityContasAPagar::colunas()
{
    using Colunas::coluna;
    using Colunas::oculta;
    const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date, M = FieldType::Money;
    // Built once, on the first call, and shared by every object, so the returned reference stays
    // valid between calls.
    static const Colunas::Tabela tabela(QStringLiteral("CONTAS_A_PAGAR"),
        {
            coluna("ID", I, "Código"),
            coluna("CONTA", T, "Conta", 200, 30),
            coluna("DATA_CADASTRO", D, "Data de Cadastro"),
            coluna("VENCIMENTO", D, "Vencimento"),
            coluna("VALOR", M, "Valor"),
            coluna("JUROS", FieldType::Float, "Juros"),
            coluna("MULTA", M, "Multa"),
            coluna("DESCONTO", M, "Desconto"),
            coluna("ACRESCIMO", M, "Acréscimo"),
            coluna("VALOR_TOTAL", M, "Valor total"),
            coluna("SITUACAO", T, "Situação", 3),
            coluna("DATA_PAGAMENTO", D, "Data de pagamento"),
            oculta("ID_FUNCIONARIO", I),
            oculta("NOME_FUNCIONARIO", T, 100),
            coluna("OBS", T, "Observação", 500, 50),
        },
        {QStringLiteral("ID"), QStringLiteral("CONTA"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("VENCIMENTO"),
            QStringLiteral("SITUACAO"), QStringLiteral("DATA_PAGAMENTO")});
    return tabela;
}

// colunas() is static, so it can be called here before the base class has been constructed.
TClasseEntityContasAPagar::TClasseEntityContasAPagar() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iContasAPagar> TClasseEntityContasAPagar::New()
{
    return std::make_shared<TClasseEntityContasAPagar>();
}

bool TClasseEntityContasAPagar::lerJuros(const QString &texto, double *juros) { return Decimal::ler(texto, juros); }

QList<QDate> TClasseEntityContasAPagar::vencimentos(const QDate &primeiro, int quantidade)
{
    // Each due date one calendar month after the one before: from the 31st
    // the series goes on at the end of a shorter month, then on that day.
    QList<QDate> datas;
    // From 31 January 2023 with quantidade 3 the dates are 31 January, 28 February and 28 March.
    // Each step starts from the previous date, not from primeiro, so a day lost to a short month
    // is not regained. A quantidade of 0 or less gives an empty list.
    QDate d = primeiro;
    for (int i = 0; i < quantidade; ++i) {
        datas << d;
        d = d.addMonths(1);
    }
    return datas;
}

iContasAPagar &TClasseEntityContasAPagar::getID(int value)
{
    FID = value;
    return *this;
}

iContasAPagar &TClasseEntityContasAPagar::getCONTA(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("ERRO! Informe a conta que esta sendo cadastrada"), value);
    return definir(QStringLiteral("CONTA"), Cadastro::texto(value));
}

iContasAPagar &TClasseEntityContasAPagar::getDATA_CADASTRO(QLineEdit *value)
{
    // A blank box means today; only text that is no date is refused.
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("DATA_CADASTRO"), Clock::today());
    const QDate d = Datas::deTexto(Cadastro::texto(value));
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data de Cadastro Valida"), value);
    return definir(QStringLiteral("DATA_CADASTRO"), d);
}

iContasAPagar &TClasseEntityContasAPagar::getVENCIMENTO(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("ERRO! Informe um data de vencimento para a conta"), value);
    const QDate d = Datas::deTexto(Cadastro::texto(value));
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data valida para o vencimento para a conta"), value);
    // Kept besides the column value because gerarContasMultiplasContas counts its months and dates
    // from it.
    FVENCIMENTO = d;
    return definir(QStringLiteral("VENCIMENTO"), d);
}

iContasAPagar &TClasseEntityContasAPagar::getVALOR(TEditMoeda *value)
{
    return definir(QStringLiteral("VALOR"), dinheiro(valorDe(value)));
}

iContasAPagar &TClasseEntityContasAPagar::getJUROS(QLineEdit *value)
{
    // Nothing typed is no interest.
    if (Cadastro::texto(value).trimmed().isEmpty())
        return definir(QStringLiteral("JUROS"), 0.0);
    double juros = 0;
    if (!lerJuros(Cadastro::texto(value), &juros))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Juros"), value);
    return definir(QStringLiteral("JUROS"), juros);
}

iContasAPagar &TClasseEntityContasAPagar::getMULTA(TEditMoeda *value)
{
    return definir(QStringLiteral("MULTA"), dinheiro(valorDe(value)));
}

iContasAPagar &TClasseEntityContasAPagar::getDESCONTO(TEditMoeda *value)
{
    return definir(QStringLiteral("DESCONTO"), dinheiro(valorDe(value)));
}

iContasAPagar &TClasseEntityContasAPagar::getACRESCIMO(TEditMoeda *value)
{
    return definir(QStringLiteral("ACRESCIMO"), dinheiro(valorDe(value)));
}

iContasAPagar &TClasseEntityContasAPagar::getVALOR_TOTAL(TEditMoeda *value)
{
    // The total is taken as it stands in its box; nothing here derives it from the amount,
    // interest, fine, discount or surcharge.
    return definir(QStringLiteral("VALOR_TOTAL"), dinheiro(valorDe(value)));
}

iContasAPagar &TClasseEntityContasAPagar::getDATA_PAGAMENTO(QLineEdit *value)
{
    // No payment date leaves the column as it is (empty on a new bill).
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("DATA_PAGAMENTO"), ZeroDate::value());
    const QDate d = Datas::deTexto(Cadastro::texto(value));
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de pagamento valida"), value);
    return definir(QStringLiteral("DATA_PAGAMENTO"), d);
}

iContasAPagar &TClasseEntityContasAPagar::getSITUACAO(QComboBox *value)
{
    // With no box, or nothing chosen in it, the bill is stored as unpaid.
    const QString situacao = value ? value->currentText() : QString();
    return definir(QStringLiteral("SITUACAO"), situacao.isEmpty() ? QStringLiteral("NAO") : situacao);
}

// This setter and the next ignore their box and define no column; they only let the chain of calls
// go on.
iContasAPagar &TClasseEntityContasAPagar::getID_FUNCIONARIO(QLineEdit *) { return *this; }
iContasAPagar &TClasseEntityContasAPagar::getNOME_FUNCIONARIO(QLineEdit *) { return *this; }

iContasAPagar &TClasseEntityContasAPagar::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

// The dataset must already stand on the bill to settle. The amount paid replaces the stored
// VALOR_TOTAL, and the three columns are written straight to the row, without going through the
// setters.
iContasAPagar &TClasseEntityContasAPagar::quitarConta(Money valor, const QDate &Pagamento)
{
    SqlDataSet &ds = dados();
    try {
        Database::Transaction operacao;
        ds.edit();
        const Colunas::Tabela &t = colunas();
        t.escrever(ds, QStringLiteral("VALOR_TOTAL"), dinheiro(valor));
        t.escrever(ds, QStringLiteral("DATA_PAGAMENTO"), Pagamento);
        t.escrever(ds, QStringLiteral("SITUACAO"), QStringLiteral("SIM"));
        ds.post();
        // Registered before the commit but shown only after it, so success is never announced for
        // a payment that failed to be stored.
        Database::Transaction::afterCommit(
            [] { Msg::plain(QStringLiteral("A conta selecionada foi quitada com sucesso!!!")); });
        operacao.commit();
    } catch (const Exception &e) {
        ds.cancel(); // the bill stays as stored
        Cadastro::relatarFalha(FTextoFalhaGravar, e);
        Abort();
    }
    return *this;
}

iContasAPagar &TClasseEntityContasAPagar::gerarContasMultiplasContas(const QDate &data2)
{
    // Refused before anything is written when data2 is the earlier date.
    int meses = TCalcularDiaMeses().DifDiasMeses(FVENCIMENTO, data2);
    // A data2 only 20 days after the due date holds no whole span, yet the count becomes 1 and two
    // rows are written: the first date and the one a month later.
    if (meses == 0)
        meses = 1;
    SqlDataSet &ds = dados();
    try {
        // The whole series or none of it: one operation.
        Database::Transaction operacao;
        // The extra row is the first due date itself. From 10 March to 10 May is 61 days, two
        // whole spans of 30, hence three rows: 10 March, 10 April and 10 May.
        const QList<QDate> datas = vencimentos(FVENCIMENTO, meses + 1);
        for (const QDate &vencimento : datas) {
            // The row "Novo" appended is the series' first.
            if (ds.state() != DataSet::State::Insert)
                ds.append();
            // Each row draws its own id from the procedure, so the rows of a series never share
            // the id of the first.
            ds.fieldByName(Tab::CONTAS_A_PAGAR::ID).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
            escreverColunas(ds);
            // Must come after escreverColunas, so that the row is posted with its own due date and
            // not the one given to the setter.
            colunas().escrever(ds, QStringLiteral("VENCIMENTO"), vencimento);
            // Read before the post, while this row is surely the current one; after the loop it
            // holds the id of the series' last row.
            FUltimoIdGravado = ds.fieldByName(Tab::CONTAS_A_PAGAR::ID).asInteger();
            ds.post();
        }
        operacao.commit();
    } catch (const Exception &e) {
        // The transaction has ended without its commit by now, so rows posted earlier in the loop
        // are not kept.
        Cadastro::relatarFalha(FTextoFalhaGravar, e);
        Abort();
    }
    return *this;
}
