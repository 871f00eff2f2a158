/*
 * Joins a template with the caller's datasets and hands both to a DocumentoRelatorio for layout.
 * The template is read on construction, and vincular records datasets by name. Preview, printing
 * and PDF export each call preparar for a new document, so a binding changed between two outputs
 * takes effect in the next one.
 */
#include "Relatorio.h"
#include "AppPaths.h"
#include "DataSet.h"
#include "Errors.h"
#include "Relatorio.Documento.h"
#include "Relatorio.Modelo.h"
#include "Relatorio.Visualizar.h"
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>

struct Relatorio::Dados
{
    std::shared_ptr<relatorio::Modelo> modelo;
    // A QPointer turns null when its dataset is destroyed, so that name then reads as unbound.
    QHash<QString, QPointer<DataSet>> vinculos;
};

Relatorio::Relatorio() : d(std::make_unique<Dados>()) { }

Relatorio::Relatorio(const QString &nome) : Relatorio()
{
    d->modelo = std::make_shared<relatorio::Modelo>(relatorio::lerModelo(caminhoModelo(nome)));
}

Relatorio Relatorio::doArquivo(const QString &caminho)
{
    Relatorio r;
    r.d->modelo = std::make_shared<relatorio::Modelo>(relatorio::lerModelo(caminho));
    return r;
}

Relatorio Relatorio::doTexto(const QString &texto, const QString &origem, const QString &pasta)
{
    Relatorio r;
    r.d->modelo = std::make_shared<relatorio::Modelo>(relatorio::interpretarModelo(texto, origem, pasta));
    return r;
}

// A moved-from report has no Dados left: it can only be destroyed or assigned to. These are
// defined here because Dados is incomplete in the header.
Relatorio::Relatorio(Relatorio &&) noexcept = default;
Relatorio &Relatorio::operator=(Relatorio &&) noexcept = default;
Relatorio::~Relatorio() = default;

QString Relatorio::caminhoModelo(const QString &nome)
{
    return AppPaths::reportsDir() + QLatin1Char('/') + nome + extensao();
}

// Binding a name again replaces the earlier dataset.
Relatorio &Relatorio::vincular(const QString &nomeDados, DataSet *dados)
{
    d->vinculos.insert(nomeDados, dados);
    return *this;
}

QString Relatorio::arquivo() const { return d->modelo->arquivo; }

QString Relatorio::titulo() const
{
    return d->modelo->titulo.isEmpty() ? QFileInfo(d->modelo->arquivo).completeBaseName() : d->modelo->titulo;
}

std::unique_ptr<DocumentoRelatorio> Relatorio::preparar() const
{
    // Follows the order of the template's names, since its parts refer to datasets by slot number.
    // An unbound name adds a null pointer and so keeps its slot.
    QVector<DataSet *> conjuntos;
    for (const QString &nome : std::as_const(d->modelo->conjuntos))
        conjuntos << d->vinculos.value(nome).data();
    return std::make_unique<DocumentoRelatorio>(d->modelo, conjuntos);
}

void Relatorio::visualizar(QWidget *pai)
{
    // Declared before the window, which refers to it, and so destroyed after it.
    auto documento = preparar();
    RelatorioVisualizacao janela(*documento, titulo(), pai);
    janela.exec();
}

void Relatorio::imprimir()
{
    // Checked before preparar, so a missing printer is reported before any layout starts.
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull())
        throw Exception(
            QStringLiteral("ERRO! Nenhuma impressora padrão está configurada para imprimir o relatório \"%1\".")
                .arg(titulo()));
    auto documento = preparar();
    QPrinter impressora(padrao, QPrinter::HighResolution);
    impressora.setDocName(titulo());
    impressora.setFullPage(true);
    impressora.setPageLayout(documento->layoutPagina());
    documento->desenharTudo(impressora);
}

void Relatorio::exportarPdf(const QString &arquivo) { preparar()->gravarPdf(arquivo, titulo()); }
