/*
 * Prints the receipt of a paid instalment, either as text lines on a thermal printer or as a
 * report shown for viewing. The two static methods make and fill a one-row record in memory from
 * the instalment, the package name and the company. The window then gets that record through
 * getDadosImpressao, and FormShow loads the company for the heading of the thermal receipt. Both
 * ways of printing read the bound record, so it has to be handed over before either runs.
 */
#include "Form.Selecionar.Tipo.Impressao.Mensalidades.h"
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "GridModel.h"
#include "Impressora.Cupom.h"
#include "Relatorio.h"
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

using Cupom::campo;
using Cupom::dinheiro;
using Cupom::texto;

namespace {

// Serves twice: as the name of the template looked for on disk and as the base of the name given
// to the built-in one.
const QString kModelo = QStringLiteral("comprovante_pagamento_mensalidades");
// The name under which imprimirLaser binds the record to the report.
const QString kDados = QStringLiteral("frxDB_ImprimirComprovante");

// The receipt's fields, in order, with their types and lengths.
struct Campo
{
    const char *nome;
    FieldType tipo;
    // Given for the String fields only; the other types leave it at 0.
    int tamanho = 0;
};
// The names are a contract with preencherDadosImpressao, which fills these fields, and with
// linhasCupom, which reads some of them. Renaming one here means changing it there too.
const Campo kCampos[] = {
    {"parcela", FieldType::Integer},
    {"codigo_aluno", FieldType::Integer},
    {"matricula", FieldType::Integer},
    {"nome", FieldType::String, 75},
    {"pacote", FieldType::String, 100},
    {"quantidade_parcela", FieldType::Integer},
    {"valor_parcela", FieldType::Money},
    {"numero_parcela", FieldType::Integer},
    {"vencimento", FieldType::DateTime},
    {"juros", FieldType::Money},
    {"multa", FieldType::Money},
    {"desconto", FieldType::Money},
    {"acrescimo", FieldType::Money},
    {"valor_pago", FieldType::Money},
    {"data_pagamento", FieldType::DateTime},
    {"forma_pagamento", FieldType::String, 100},
    {"pagamento_efetuado_por", FieldType::String, 100},
    {"empresa", FieldType::String, 100},
    {"cnpj_empresa", FieldType::String, 20},
    {"telefone_empresa", FieldType::String, 20},
    {"celular_empresa", FieldType::String, 20},
};

// A field that is not found gives an empty text instead of a failure, so the receipt line is
// printed with its label alone. An invalid date also formats as empty.
QString dataCurta(DataSet *ds, const char *nome)
{
    const Field *f = campo(ds, nome);
    return f ? f->asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The receipt's layout when the installation has no template file of its own.
QString modeloEmbutido()
{
    // Read from the resources built into the program; if it cannot be opened, the exception stops
    // the printing before any report is made.
    QFile arquivo(QStringLiteral(":/relatorios/comprovante_pagamento_mensalidades.rel"));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("ERRO! O modelo do comprovante de pagamento não está disponível."));
    return QString::fromUtf8(arquivo.readAll());
}

} // namespace

std::unique_ptr<MemDataSet> TFormSelecionarTipoImpressaoMensalidade::criarDadosImpressao()
{
    auto registro = std::make_unique<MemDataSet>();
    // All the fields are defined before createDataSet opens the record with them. The caller owns
    // the result.
    for (const Campo &c : kCampos)
        registro->addField(QLatin1String(c.nome), c.tipo, c.tamanho);
    registro->createDataSet();
    return registro;
}

void TFormSelecionarTipoImpressaoMensalidade::preencherDadosImpressao(
    MemDataSet &registro, DataSet &parcela, const QString &pacote, DataSet &empresa)
{
    // Each pair is the receipt's field followed by the source column. These 16 pairs, the 4 of the
    // company and pacote cover the 21 fields of kCampos, so a field added there needs a source
    // here as well.
    const std::pair<const char *, const char *> daParcela[] = {{"parcela", "ID"}, {"codigo_aluno", "ID_ALUNO"},
        {"matricula", "ID_MATRICULA"}, {"nome", "NOME_ALUNO"}, {"quantidade_parcela", "QUANTIDADE_PARCELAS"},
        {"valor_parcela", "VALOR_PARCELA"}, {"numero_parcela", "NUMERO_PARCELA"}, {"vencimento", "DATA_VENCIMENTO"},
        {"juros", "JUROS"}, {"multa", "MULTA"}, {"desconto", "DESCONTO"}, {"acrescimo", "ACRESCIMO"},
        {"valor_pago", "VALOR_PAGO"}, {"data_pagamento", "DATA_PAGAMENTO"}, {"forma_pagamento", "FORMA_PAGAMENTO"},
        {"pagamento_efetuado_por", "PAGAMENTO_FEITO_POR"}};
    const std::pair<const char *, const char *> daEmpresa[] = {{"empresa", "NOME_FANTASIA"}, {"cnpj_empresa", "CNPJ"},
        {"telefone_empresa", "TELEFONE"}, {"celular_empresa", "CELULAR"}};
    // The row exists only between append and post while it is being filled; post has to come after
    // the last setValue.
    registro.append();
    for (const auto &[destino, origem] : daParcela)
        registro.fieldByName(QLatin1String(destino)).setValue(parcela.fieldByName(QLatin1String(origem)).value());
    // With no company registered, its four fields are left unset and the rest of the receipt is
    // still filled.
    if (!empresa.isEmpty())
        for (const auto &[destino, origem] : daEmpresa)
            registro.fieldByName(QLatin1String(destino)).setValue(empresa.fieldByName(QLatin1String(origem)).value());
    // Passed in separately because the package name is not among the columns taken from the
    // instalment's row.
    registro.fieldByName(QStringLiteral("pacote")).setValue(pacote);
    registro.post();
}

TFormSelecionarTipoImpressaoMensalidade::TFormSelecionarTipoImpressaoMensalidade(QWidget *parent)
    : TFormSelecionarTipoImpressao(QStringLiteral("FormSelecionarTipoImpressaoMensalidade"), QSize(420, 220), parent)
{
    lblSituacao = new QLabel(corpo());
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    lblSituacao->setWordWrap(true);
    lblSituacao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layoutEscolha()->addWidget(lblSituacao);

    // Both models start with no dataset and belong to the window, which deletes them as its
    // children. They serve as holders for the datasets the printing reads, not as grids on view.
    FDataSource_Empresa = new GridModel(nullptr, this);
    FDataSource_DadosImpressao = new GridModel(nullptr, this);
    FEmpresa = TClasseEntityCadastroEmpresa::New();
}

TFormSelecionarTipoImpressaoMensalidade::~TFormSelecionarTipoImpressaoMensalidade() = default;

void TFormSelecionarTipoImpressaoMensalidade::getDadosImpressao(DataSet *value)
{
    // Only the pointer is passed on, so ownership of the record stays with the caller.
    FDataSource_DadosImpressao->setDataSet(value);
}

void TFormSelecionarTipoImpressaoMensalidade::FormShow()
{
    TFormSelecionarTipoImpressao::FormShow();
    lblCaption->setText(QStringLiteral("Imprimir recibo"));
    // Puts the company's dataset in FDataSource_Empresa, where linhasCupom picks it up for the
    // heading. The report does not use it: its company fields come from the record itself.
    FEmpresa->listarGrid(FDataSource_Empresa);
}

QStringList TFormSelecionarTipoImpressaoMensalidade::linhasCupom() const
{
    DataSet *r = FDataSource_DadosImpressao->dataSet();
    DataSet *e = FDataSource_Empresa->dataSet();
    const QString igual(32, QLatin1Char('='));
    // The company heading comes first, then the fixed body; each entry is one line and an empty
    // string is a blank one. The amounts are printed as stored in the record, with nothing added
    // up here, and the closing date is the day of printing, not of payment.
    return Cupom::cabecalho(e)
        + QStringList{
            igual,
            QString(),
            QStringLiteral("<e> COMPROVANTE DE PAGAMENTO</e>"),
            igual,
            QStringLiteral("Aluno(a): ") + texto(r, "nome"),
            QStringLiteral("Matrícula: ") + texto(r, "matricula"),
            QStringLiteral("Nº da parcela: ") + texto(r, "parcela"),
            QStringLiteral("Parcela: ") + texto(r, "numero_parcela"),
            QStringLiteral("Data de Vencimento: ") + dataCurta(r, "vencimento"),
            QStringLiteral("<s>Valor da mensalidade R$: ") + dinheiro(r, "valor_parcela") + QStringLiteral("</s>"),
            QStringLiteral("Multa por atraso R$: ") + dinheiro(r, "multa"),
            QStringLiteral("Juros por atraso R$:") + dinheiro(r, "juros"),
            QStringLiteral("<s>Data de pagamento: ") + dataCurta(r, "data_pagamento") + QStringLiteral("</s>"),
            QStringLiteral("Forma de pagamento: ") + texto(r, "forma_pagamento"),
            igual,
            QStringLiteral("<e>Total R$: ") + dinheiro(r, "valor_pago") + QStringLiteral("</e>"),
            QString(),
            QStringLiteral("Data de impressão ") + Clock::today().toString(QStringLiteral("dd/MM/yyyy")),
            QString(),
            QString(),
            QString(),
        };
}

void TFormSelecionarTipoImpressaoMensalidade::imprimirTermica()
{
    // Cleared first, so that the outcome of an earlier attempt is not on view while this one runs.
    lblSituacao->clear();
    try {
        TFormSelecionarTipoImpressao::imprimirTermica();
    } catch (const std::exception &e) {
        // The box says why; the line keeps it in sight once the box is gone.
        lblSituacao->setText(QStringLiteral("Cupom não impresso. ") + Aplicacao::textoDoErro(e));
        // Thrown on unchanged, so the caller still learns of the failure and the success text
        // below is not reached.
        throw;
    }
    lblSituacao->setText(QStringLiteral("Cupom enviado para %1.").arg(ACBrPosPrinter1->destino()));
}

void TFormSelecionarTipoImpressaoMensalidade::imprimirLaser()
{
    // A template file on disk takes precedence, which lets an installation change the layout
    // without a new program. Otherwise the built-in text is used under the same file name.
    Relatorio relatorio = QFile::exists(Relatorio::caminhoModelo(kModelo))
        ? Relatorio(kModelo)
        : Relatorio::doTexto(modeloEmbutido(), kModelo + Relatorio::extensao());
    // The data is bound before the report is shown, since viewing it needs the rows.
    relatorio.vincular(kDados, FDataSource_DadosImpressao->dataSet());
    relatorio.visualizar(this);
}
