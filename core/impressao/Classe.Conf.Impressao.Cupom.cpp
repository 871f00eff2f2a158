/*
 * Loads the receipt printer's settings from the local settings table into members, writes them
 * back on request and applies them to a printer. The constructor opens the table through abrir and
 * copies the first row; from then on the setters change only the members, and salvarAlteracoes is
 * what carries them to the table. The same dataset also feeds the settings grid, so abrir gives
 * its columns their captions each time it is opened. prepararImpressoraCupom works from the
 * members, so it applies values that were set but not yet saved.
 */
#include "Classe.Conf.Impressao.Cupom.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Impressora.Cupom.h"
#include "UClasse.Fenwarel.h"

namespace {

const QString kTabela = QStringLiteral("conf_impressao");

// A column the table lacks, or a table without rows, gives the empty text instead of an error, so
// a settings table with fewer columns still loads. inteiro and logico follow the same rule with 0
// and false.
QString texto(SqlDataSet &q, const char *coluna)
{
    const Field *f = q.findField(QLatin1String(coluna));
    return f && !q.isEmpty() ? f->asString() : QString();
}

int inteiro(SqlDataSet &q, const char *coluna)
{
    const Field *f = q.findField(QLatin1String(coluna));
    return f && !q.isEmpty() ? f->asInteger() : 0;
}

bool logico(SqlDataSet &q, const char *coluna)
{
    const Field *f = q.findField(QLatin1String(coluna));
    return f && !q.isEmpty() && f->value().toBool();
}

// A setting stored as text that must hold a whole number.
int numero(const QString &valor, const char *ajuste)
{
    bool ok = false;
    // Surrounding blanks are accepted, so " 48 " gives 48, while an empty text or "4,5" raises
    // with the setting's name and the text as stored.
    const int n = valor.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(
            QStringLiteral("ERRO! A configuração %1 da impressora de cupom não é um número inteiro: \"%2\".")
                .arg(QLatin1String(ajuste), valor));
    return n;
}

} // namespace

TClasseConfImpressaoCupom::TClasseConfImpressaoCupom() : FConexao(std::make_unique<TClasseConexaoConfig>())
{
    // The table has to be open before the reads below, which all take the current row of this one
    // dataset.
    abrir();
    SqlDataSet &q = FConexao->retornarQuery();
    FModelo = inteiro(q, "Modelo");
    FPorta = texto(q, "Porta");
    FDeviceParams = texto(q, "DeviceParams");
    FColunas = texto(q, "Colunas");
    FEspacoEntreLinhas = texto(q, "EspacoEntreLinhas");
    FLinhasBuffer = texto(q, "LinhasBuffer");
    FLinhasPular = texto(q, "LinhasPular");
    FCortarPapel = logico(q, "CortarPapel");
    FControlePorta = logico(q, "ControlePorta");
    FTraduzirTags = logico(q, "TraduzirTags");
    FIgnorarTags = logico(q, "IgnorarTags");
    FArqLog = texto(q, "ArqLog");
    FPaginaDeCodigo = inteiro(q, "PaginaDeCodigo");
    FBarras_Largura = texto(q, "Barras_Largura");
    FBarras_Altura = texto(q, "Barras_Altura");
    FBarras_HRI = texto(q, "Barras_HRI");
    FQRCode_Tipo = texto(q, "QRCode_Tipo");
    FQRCode_LarguraModulo = texto(q, "QRCode_LarguraModulo");
    FQRCode_ErrorLevel = texto(q, "QRCode_ErrorLevel");
    FLogo_KC1 = texto(q, "Logo_KC1");
    FLogo_KC2 = texto(q, "Logo_KC2");
    FLogo_FatorX = texto(q, "Logo_FatorX");
    FLogo_FatorY = texto(q, "Logo_FatorY");
    Flogo = texto(q, "Logo");
}

TClasseConfImpressaoCupom::~TClasseConfImpressaoCupom() = default;

void TClasseConfImpressaoCupom::abrir()
{
    FConexao->Query(kTabela);
    SqlDataSet &q = FConexao->retornarQuery();
    static const std::pair<const char *, const char *> rotulos[] = {{"Modelo", "Modelo"}, {"Porta", "Porta"},
        {"DeviceParams", "Device params"}, {"Colunas", "Colunas"}, {"EspacoEntreLinhas", "Espaço entre linhas"},
        {"LinhasBuffer", "Linha Buffer"}, {"LinhasPular", "Pular linha"}, {"CortarPapel", "Cortar papel"},
        {"ControlePorta", "Controle porta"}, {"TraduzirTags", "Traduzir tags"}, {"IgnorarTags", "Ignorar tags"},
        {"ArqLog", "Arquivo log"}, {"PaginaDeCodigo", "Página de código"}, {"Barras_Largura", "Largura da barras"},
        {"Barras_Altura", "Altura da barras"}, {"Barras_HRI", "HRI barras"}, {"QRCode_Tipo", "Tipo QrCode"},
        {"QRCode_LarguraModulo", "QrCode largura modulo"}, {"QRCode_ErrorLevel", "QrCode Erro Level"},
        {"Logo_KC1", "Logo KC1"}, {"Logo_KC2", "Logo KC2"}, {"Logo_FatorX", "Logo Fator X"},
        {"Logo_FatorY", "Logo Fator Y"}};
    // A caption is set only where the column exists, so a table lacking some of them still opens.
    for (const auto &[coluna, rotulo] : rotulos)
        if (Field *f = q.findField(QLatin1String(coluna)))
            f->setDisplayLabel(QString::fromUtf8(rotulo));
    for (const char *oculta : {"id", "Logo"})
        if (Field *f = q.findField(QLatin1String(oculta)))
            f->setVisible(false);
}

void TClasseConfImpressaoCupom::salvarAlteracoes()
{
    try {
        // Each key must be the column name that the constructor reads, otherwise a value saved
        // here would not come back at the next start.
        FConexao->gravarPrimeiraLinha(kTabela,
            {{QStringLiteral("Modelo"), FModelo}, {QStringLiteral("Porta"), FPorta},
                {QStringLiteral("DeviceParams"), FDeviceParams}, {QStringLiteral("Colunas"), FColunas},
                {QStringLiteral("EspacoEntreLinhas"), FEspacoEntreLinhas},
                {QStringLiteral("LinhasBuffer"), FLinhasBuffer}, {QStringLiteral("LinhasPular"), FLinhasPular},
                {QStringLiteral("CortarPapel"), FCortarPapel}, {QStringLiteral("ControlePorta"), FControlePorta},
                {QStringLiteral("TraduzirTags"), FTraduzirTags}, {QStringLiteral("IgnorarTags"), FIgnorarTags},
                {QStringLiteral("ArqLog"), FArqLog}, {QStringLiteral("PaginaDeCodigo"), FPaginaDeCodigo},
                {QStringLiteral("Barras_Largura"), FBarras_Largura}, {QStringLiteral("Barras_Altura"), FBarras_Altura},
                {QStringLiteral("Barras_HRI"), FBarras_HRI}, {QStringLiteral("QRCode_Tipo"), FQRCode_Tipo},
                {QStringLiteral("QRCode_LarguraModulo"), FQRCode_LarguraModulo},
                {QStringLiteral("QRCode_ErrorLevel"), FQRCode_ErrorLevel}, {QStringLiteral("Logo_KC1"), FLogo_KC1},
                {QStringLiteral("Logo_KC2"), FLogo_KC2}, {QStringLiteral("Logo_FatorX"), FLogo_FatorX},
                {QStringLiteral("Logo_FatorY"), FLogo_FatorY}, {QStringLiteral("Logo"), Flogo}});
        // Opening the table again lets a bound grid show the stored row, and restores the captions
        // and hidden columns; the members are not read again.
        abrir();
    } catch (const Exception &e) {
        Msg::error(QStringLiteral("ERRO! Não foi possível gravar os dados de configurações ") + e.message());
        return;
    }
    Msg::plain(QStringLiteral("Configurações gravadas com sucesso!!!"));
}

// The grid is given the dataset that FConexao owns, so this object has to live for as long as the
// grid uses it.
void TClasseConfImpressaoCupom::listarDataSet(GridModel &value) { value.setDataSet(&FConexao->retornarQuery()); }

void prepararImpressoraCupom(TImpressoraCupom &impressora, const TClasseConfImpressaoCupom &conf)
{
    try {
        // Closing first lets the same printer be prepared repeatedly, as the receipt window does
        // when it opens and again at each thermal print.
        impressora.desativar();
        impressora.Porta(conf.Porta());
        impressora.Modelo(conf.Modelo());
        impressora.ArqLog(conf.ArqLog());
        // The number texts are checked only here, not when they are set or saved, so a bad one
        // raises after the port and model were already applied.
        impressora.LinhasBuffer(numero(conf.LinhasBuffer(), "LinhasBuffer"));
        impressora.LinhasEntreCupons(numero(conf.LinhasPular(), "LinhasPular"));
        impressora.EspacoEntreLinhas(numero(conf.EspacoEntreLinhas(), "EspacoEntreLinhas"));
        impressora.ColunasFonteNormal(numero(conf.Colunas(), "Colunas"));
        impressora.ControlePorta(conf.ControlePorta());
        impressora.CortaPapel(conf.CortarPapel());
        // The stored TraduzirTags and IgnorarTags are not consulted: the receipt lines carry
        // formatting tags that the printer must interpret.
        impressora.TraduzirTags(true);
        impressora.IgnorarTags(false);
        impressora.PaginaDeCodigo(conf.PaginaDeCodigo());
        impressora.ativar();
    } catch (...) {
        // Catches whatever was thrown, closes the printer and passes the same exception on,
        // leaving the caller to decide whether to report it.
        impressora.desativar();
        throw;
    }
}
