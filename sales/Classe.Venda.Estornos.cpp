/*
 * Builds the record of a reversed sale and marks the sale and its instalments as cancelled. The
 * setters check each value and store it through definir; gravar adds the employee and leaves the
 * writing to the common base class. The two status methods use none of the stored fields: they
 * take the sale's number as an argument, so the caller must pass the same sale given to
 * getID_VENDA. They open no transaction of their own, so keeping the record and both updates
 * together is up to the caller.
 */
#include "Classe.Venda.Estornos.h"
#include "Clock.h"
#include "DataSet.h"
#include "FieldType.h"
#include "Recusa.h"
#include "Sessao.h"

namespace {
const QString kCancelada = QStringLiteral("Cancelada");

// Text longer than its column is refused before any operation opens.
void caber(const char *coluna, const QString &texto)
{
    try {
        // The limit comes from the column's own definition in colunas(), so changing a size there
        // changes this check too: with 200 for MOTIVO, a text of 201 characters is refused.
        Colunas::conferirTamanho(TClasseEntityVendasEstornadas::colunas()[QString::fromLatin1(coluna)], texto);
    } catch (const Exception &e) {
        // The size check's exception is turned into the same kind of refusal that the other
        // setters raise, keeping its message.
        Recusa::erro(e.message());
    }
}
} // namespace

const Colunas::Tabela &TClasseEntityVendasEstornadas::colunas()
{
    auto coluna = [](const char *nome, FieldType tipo, const char *rotulo, int tamanho = 0, int largura = 0,
                      bool visivel = true) {
        // Labels hold accented letters and are read as UTF-8; column names are plain ASCII, for
        // which Latin-1 is enough. The size is given for the text columns alone and stays 0 for
        // the others.
        Colunas::Coluna c{.nome = QString::fromLatin1(nome),
            .tipo = tipo,
            .tamanho = tamanho,
            .rotulo = QString::fromUtf8(rotulo),
            .largura = largura};
        c.visivel = visivel;
        return c;
    };
    const FieldType T = FieldType::String, I = FieldType::Integer;
    static const Colunas::Tabela tabela(QStringLiteral("VENDAS_ESTORNADAS"),
        {
            coluna("ID", I, "Código", 0, 0, false),
            coluna("ID_VENDA", I, "Venda"),
            coluna("MOTIVO", T, "Motivo", 200, 40),
            coluna("VALOR", FieldType::Money, "Valor"),
            coluna("ID_FUNCIONARIO", I, "Cód. Funcionário", 0, 0, false),
            coluna("NOME_FUNCRIONARIO", T, "Funcionário", 100, 0, false),
            coluna("OBS", T, "Observação", 500, 50),
            coluna("DATA", FieldType::Date, "Data"),
            coluna("HORA", FieldType::Time, "Hora"),
        },
        {QStringLiteral("ID_VENDA"), QStringLiteral("VALOR"), QStringLiteral("DATA"), QStringLiteral("MOTIVO")});
    return tabela;
}

TClasseEntityVendasEstornadas::TClasseEntityVendasEstornadas() : TEntidadeCadastro(colunas())
{
    FSucessoInformativo = true;
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
}

std::shared_ptr<iEstornarVenda> TClasseEntityVendasEstornadas::New()
{
    return std::make_shared<TClasseEntityVendasEstornadas>();
}

// The number is ignored and nothing is stored; the method is here because the interface asks for
// it.
iEstornarVenda &TClasseEntityVendasEstornadas::getID(int) { return *this; }

iEstornarVenda &TClasseEntityVendasEstornadas::getID_VENDA(int value)
{
    if (value <= 0)
        Recusa::erro(QStringLiteral("ERRO! Informe a venda que esta estornando"));
    return definir(QStringLiteral("ID_VENDA"), value);
}

iEstornarVenda &TClasseEntityVendasEstornadas::getMOTIVO(const QString &value)
{
    // Trimming serves this test only: the text is measured and stored with its spaces, so blanks
    // at the ends count towards the column's size.
    if (value.trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o motivo do estorno"));
    caber("MOTIVO", value);
    return definir(QStringLiteral("MOTIVO"), value);
}

iEstornarVenda &TClasseEntityVendasEstornadas::getVALOR(Money value)
{
    // Zero is accepted, so a sale worth nothing can still be reversed; only negative values are
    // stopped.
    if (value < Money())
        Recusa::erro(QStringLiteral("ERRO! Informe o valor da venda"));
    return definir(QStringLiteral("VALOR"), QVariant::fromValue(value));
}

iEstornarVenda &TClasseEntityVendasEstornadas::getDATA(const QDate &value)
{
    if (value.isNull() || ZeroDate::isNoDate(value))
        return definir(QStringLiteral("DATA"), Clock::now().date());
    if (!value.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data valida"));
    return definir(QStringLiteral("DATA"), value);
}

iEstornarVenda &TClasseEntityVendasEstornadas::getHORA(const QTime &value)
{
    // A null time is not valid either, so unlike a missing date, which becomes today, a missing
    // time is refused. Midnight (00:00) is a valid time and passes.
    if (!value.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido"));
    return definir(QStringLiteral("HORA"), value);
}

iEstornarVenda &TClasseEntityVendasEstornadas::getOBS(const QString &value)
{
    // Only the length is checked, so the note may be left empty.
    caber("OBS", value);
    return definir(QStringLiteral("OBS"), value);
}

iEstornarVenda &TClasseEntityVendasEstornadas::gravar()
{
    // Set at the moment of saving, before the base class writes the row, so the record carries
    // whoever is signed in then.
    definir(QStringLiteral("ID_FUNCIONARIO"), Sessao::idFuncionario());
    // The column's unusual spelling must match the one in colunas() letter by letter.
    definir(QStringLiteral("NOME_FUNCRIONARIO"), Sessao::usuario());
    // The class name is needed: gravar is virtual, and a plain call here would call this method
    // again without end.
    return TEntidadeCadastro::gravar();
}

iEstornarVenda &TClasseEntityVendasEstornadas::alterarStatusVenda(int venda)
{
    SqlDataSet::execute(QStringLiteral("update VENDAS_PRODUTOS set SITUACAO = :s where ID = :id"),
        {{QStringLiteral("s"), kCancelada}, {QStringLiteral("id"), venda}});
    return *this;
}

iEstornarVenda &TClasseEntityVendasEstornadas::alterarStatusParcelas(int venda)
{
    // Matches on ID_VENDA, the sale, not on the instalment's own ID, and sets no condition on the
    // current status, so instalments already paid are changed as well.
    SqlDataSet::execute(QStringLiteral("update PARCELAS_VENDAS set SITUACAO = :s where ID_VENDA = :id"),
        {{QStringLiteral("s"), kCancelada}, {QStringLiteral("id"), venda}});
    return *this;
}
