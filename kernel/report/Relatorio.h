#pragma once
// Printouts of the program: one template file per report under
// "relatorios/" beside the program (the format is described in
// core/report/README.md), filled from the program's own datasets and shown
// in a preview, sent to the default printer or written to a PDF file.
//
//     Relatorio r(QStringLiteral("turmas"));                 // relatorios/turmas.rel
//     r.vincular(QStringLiteral("frxDB_Turmas"), &dataset);  // the grid's dataset
//     r.visualizar();                                        // modal preview
//
// A dataset prints its rows in its current filter and sort order; the report
// never moves its current row. Outside the band that runs over a dataset, a
// template reads that dataset's current row (a title naming the student the
// window shows). A dataset name the template uses but the caller does not
// bind reads as an empty dataset.
//
// Every failure is an Exception with a message for the user: a template
// that is missing, unreadable or malformed (the message names the file and
// line), a field the template names that its dataset lacks, no default
// printer, a PDF file that cannot be written.
#include <QString>
#include <memory>

class DataSet;
class DocumentoRelatorio;
class QWidget;

class Relatorio
{
public:
    // The template "relatorios/<nome>.rel" in the program's folder.
    explicit Relatorio(const QString &nome);
    // A template file given by its path.
    static Relatorio doArquivo(const QString &caminho);
    // A template given as text; `origem` names it in messages and relative
    // image files are looked up in `pasta`.
    static Relatorio doTexto(const QString &texto, const QString &origem, const QString &pasta = QString());

    Relatorio(Relatorio &&) noexcept;
    Relatorio &operator=(Relatorio &&) noexcept;
    ~Relatorio();

    // Binds a dataset name of the template ("frxDB_Empresa") to a dataset;
    // nullptr unbinds it. The dataset must outlive the output calls.
    Relatorio &vincular(const QString &nomeDados, DataSet *dados);

    // Modal preview, from which the user prints or saves a PDF.
    void visualizar(QWidget *pai = nullptr);
    // Every page straight to the default printer.
    void imprimir();
    // Every page to a PDF file.
    void exportarPdf(const QString &arquivo);

    // The report laid out over the bound datasets as they are now; pages
    // are laid out as they are asked for.
    std::unique_ptr<DocumentoRelatorio> preparar() const;

    QString arquivo() const; // the template's file (or origin)
    QString titulo() const; // its title, or its file's base name

    static QString extensao() { return QStringLiteral(".rel"); }
    static QString caminhoModelo(const QString &nome);

private:
    Relatorio();
    struct Dados;
    std::unique_ptr<Dados> d;
};
