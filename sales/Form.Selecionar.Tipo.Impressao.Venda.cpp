/*
 * Prints the receipt of one sale, either as tagged text lines for a thermal printer or as a report
 * preview. FormShow has the entity load company, sale and items into three models, and linhasCupom
 * and imprimirLaser take their data sets from those models, so the sale id must be set before the
 * window is shown. The static imprimir does these steps in order for callers.
 */
#include "Form.Selecionar.Tipo.Impressao.Venda.h"
#include "Classe.Entity.Selecionar.Tipo.Impressao.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Relatorio.h"
#include <QLocale>

using Cupom::campo;
using Cupom::dinheiro;
using Cupom::texto;

namespace {

const QString kModelo = QStringLiteral("recibo_venda");

// ",0.000": 3 is "3,000", 1500 is "1.500,000".
QString quantidade(const Field *f)
{
    // The locale is fixed, so the separators do not follow the machine's settings. The whole
    // number becomes a double just to get three decimals, and a null field prints as "0,000".
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return brasil.toString(f ? double(f->asInteger()) : 0.0, 'f', 3);
}

// Padded on the left to the width; a longer text keeps its first characters.
QString aDireita(const QString &s, int largura, QChar preenchimento = QLatin1Char(' '))
{
    // The last argument turns on cutting: with width 6 and zeros, "42" becomes "000042" and
    // "1234567" becomes "123456".
    return s.rightJustified(largura, preenchimento, true);
}

} // namespace

TFormSelecionarTipoImpressaoVenda::TFormSelecionarTipoImpressaoVenda(QWidget *parent)
    : TFormSelecionarTipoImpressao(QStringLiteral("FormSelecionarTipoImpressaoVenda"), QSize(420, 200), parent)
{
    FDataSource_Empresa = new GridModel(nullptr, this);
    FDataSource_Venda = new GridModel(nullptr, this);
    FDataSource_ItensVenda = new GridModel(nullptr, this);
    FEntity = TEntitySelecionarTipoImpressao::New();
}

TFormSelecionarTipoImpressaoVenda::~TFormSelecionarTipoImpressaoVenda()
{
    // The models are children of the window and go after FEntity does, so they let go of its data
    // sets here first.
    for (GridModel *m : {FDataSource_Empresa, FDataSource_Venda, FDataSource_ItensVenda})
        m->setDataSet(nullptr);
}

// Stores the id and queries nothing; FormShow does the loading.
void TFormSelecionarTipoImpressaoVenda::getCodigoVenda(int value) { FCodigoVenda = value; }

void TFormSelecionarTipoImpressaoVenda::imprimir(int idVenda, QWidget *pai)
{
    // A local object is enough because exec does not return until the window is closed.
    TFormSelecionarTipoImpressaoVenda janela(pai);
    janela.getCodigoVenda(idVenda);
    janela.exec();
}

void TFormSelecionarTipoImpressaoVenda::FormShow()
{
    TFormSelecionarTipoImpressao::FormShow();
    // The same title whether the sale was just made or is printed again.
    lblCaption->setText(QStringLiteral("Finalizar venda"));
    // The id goes in first, since the selections chained after it depend on it.
    FEntity->getVenda(FCodigoVenda)
        .selecionarDadosEmpresa(FDataSource_Empresa)
        .seleionarvenda(FDataSource_Venda)
        .selecionarItensVenda(FDataSource_ItensVenda);
}

// Several tags open on one line and close on a later one, such as the c tag from the sale number
// to the payment method. Moving or dropping a line can leave a tag open.
QStringList TFormSelecionarTipoImpressaoVenda::linhasCupom() const
{
    DataSet *e = FDataSource_Empresa->dataSet();
    DataSet *v = FDataSource_Venda->dataSet();
    DataSet *itens = FDataSource_ItensVenda->dataSet();
    const QString igual(32, QLatin1Char('='));
    const QString traco(32, QLatin1Char('-'));
    QStringList linhas = Cupom::cabecalho(e);
    linhas << QStringList{
        QStringLiteral("<in>CUPOM SEM VALOR FISCAL</in>"),
        igual,
        QStringLiteral("<c>Venda Nº: ") + texto(v, "ID"),
        QStringLiteral("Cliente: ") + texto(v, "ALUNO_CLIENTE"),
        QStringLiteral("Situação venda: ") + texto(v, "SITUACAO"),
        QStringLiteral("Forma pgto: ") + texto(v, "FORMA_PAGAMENTO") + QStringLiteral("</c>"),
        igual,
    };
    // Without an open item list the header and totals are still produced.
    if (itens && itens->active()) {
        for (itens->first(); !itens->eof(); itens->next()) {
            // An item takes two lines: code and name, then the amounts. Product 42 starts with
            // "000042".
            linhas << QStringLiteral("<n><c>") + aDireita(texto(itens, "ID_PRODUTO"), 6, QLatin1Char('0'))
                    + QLatin1Char(' ') + texto(itens, "PRODUTO");
            // The padded amounts and their separators make 10 + 3 + 12 + 3 + 12 = 40 characters,
            // which keeps the columns aligned from item to item.
            linhas << aDireita(dinheiro(itens, "VALOR_UN"), 10) + QStringLiteral(" x ")
                    + aDireita(quantidade(campo(itens, "QUANTIDADE")), 12) + QStringLiteral(" = ")
                    + aDireita(dinheiro(itens, "VALOR_TOTAL"), 12) + QStringLiteral("</c></n>");
        }
        // The report uses this same data set, so it is left on its first record.
        itens->first();
    }
    linhas << traco //
           << QStringLiteral("<n> Desconto R$: ") + dinheiro(v, "DESCONTO")
           << QStringLiteral(" Acréscimo R$: ") + dinheiro(v, "ACRESCIMO") + QStringLiteral("</n>") //
           << traco //
           << QStringLiteral("<e>Total R$: ") + dinheiro(v, "VALOR_TOTAL_VENDA") + QStringLiteral("</e>")
           << QStringLiteral("</corte_total>") << QString() << QString() << QString();
    return linhas;
}

void TFormSelecionarTipoImpressaoVenda::imprimirLaser()
{
    // A missing template is an error naming the file, never an empty preview.
    Relatorio relatorio(kModelo);
    // These names are how the template finds its data, so a change here needs the same change
    // there.
    relatorio.vincular(QStringLiteral("frxDB_Empresa"), FDataSource_Empresa->dataSet())
        .vincular(QStringLiteral("frxDB_Venda"), FDataSource_Venda->dataSet())
        .vincular(QStringLiteral("frxDB_ItensVenda"), FDataSource_ItensVenda->dataSet());
    relatorio.visualizar(this);
}
