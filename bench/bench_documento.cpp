// A document generated in "Gerar Documento" for an enrolment with 10
// classes, 10 modules and 10 materials, from a 20-page model that holds
// every tag twice: the student picked in the window's lookup, then
// "Gerar documento" pressed (the enrolment's rows read, the values written
// in place of every tag, the log line). Goal: under 1 s.
#include "Bench.Escola.h"
#include "Classe.Gerar.Documento.h"
#include "Form.Gerar.Documento.Aluno.h"
#include "Form.Localizar.h"
#include "Registro.Subsistemas.h"
#include "Sessao.h"
#include "Tags.Contrato.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

namespace {

// Paragraphs of plain words with the tags spread over them, each third word
// in a format of its own, until the text fills 20 A4 pages.
void modelo(QTextDocument &doc)
{
    QTextCursor c(&doc);
    QTextCharFormat normal, negrito, vermelho;
    negrito.setFontWeight(QFont::Bold);
    vermelho.setForeground(Qt::red);
    int palavra = 0;
    auto escrever = [&](const QString &texto) {
        c.insertText(texto, palavra % 3 == 0 ? negrito : palavra % 3 == 1 ? vermelho : normal);
        c.insertText(QStringLiteral(" "), normal);
        ++palavra;
    };
    for (int vez = 0; vez < 2; ++vez)
        for (const TagsContrato::Tag &t : TagsContrato::todas()) {
            for (const char *w : {"Declaramos", "para", "os", "devidos", "fins"})
                escrever(QString::fromLatin1(w));
            escrever(t.tag);
            if (palavra % 40 < 6)
                c.insertBlock();
        }
    doc.setPageSize(QSizeF(794 - 2 * 94.5, 1123 - 2 * 94.5)); // A4 at 96 dpi within 25 mm margins
    while (doc.pageCount() < 20) {
        for (int w = 0; w < 60; ++w)
            escrever(QStringLiteral("declaração"));
        c.insertBlock();
    }
}

// Ten rows of each list of the enrolment: classes, modules and materials.
void listasDaMatricula(int aluno, int matricula)
{
    for (int i = 1; i <= 10; ++i) {
        const QVariantHash p{{QStringLiteral("id"), 900000 + i}, {QStringLiteral("a"), aluno},
            {QStringLiteral("m"), matricula}, {QStringLiteral("n"), i}};
        Bench::executar(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, DIAS, HORARIOS, "
                                       "SALA, TURMA) values (:id, :a, :m, 'SEGUNDA E QUARTA', '08:00 às 10:00', "
                                       "'SALA ' || :n, 'TURMA ' || :n)"),
            p);
        Bench::executar(QStringLiteral("insert into MATRICULA_MODULO (ID, ID_ALUNO, ID_MATRICULA, ID_MODULO, MODULO) "
                                       "values (:id, :a, :m, :n, 'MÓDULO ' || :n)"),
            p);
        Bench::executar(QStringLiteral("insert into MATERIAIS_ESC_ALUNO (ID, ID_ALUNO, ID_MATRICULA, PRODUTO, VALOR, "
                                       "QUANTIDADE, VALOR_TOTAL) values (:id, :a, :m, 'LIVRO ' || :n, 12.5, 2, 25)"),
            p);
    }
}

// The student picked in the window's lookup by its code, as a user does.
bool escolherAluno(TFormGerarDocumento &w, int aluno)
{
    bool aberta = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto *j = qobject_cast<TFormLocalizarRegistro *>(QApplication::activeModalWidget())) {
            vigia.stop();
            aberta = true;
            j->cbPesquisar->setCurrentIndex(0); // Código
            j->SearchBox2->setText(QString::number(aluno));
            Q_EMIT j->SearchBox2->returnPressed();
            j->SpeedButton2->click();
            if (j->isVisible())
                j->reject();
        }
    });
    vigia.start(10);
    w.btnSelecionarAluno->click();
    vigia.stop();
    return aberta;
}

// How many tags the text still holds, whatever their case.
qsizetype tagsRestantes(const QString &texto)
{
    qsizetype n = 0;
    for (const TagsContrato::Tag &t : TagsContrato::todas())
        n += texto.count(t.tag, Qt::CaseInsensitive);
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir) || !Bench::gerarEscola())
        return 1;
    Subsistemas::registrar();
    Sessao::entrar(1, QStringLiteral("ADMIN"));

    TFormGerarDocumento w;
    w.show();
    QApplication::processEvents();
    if (!escolherAluno(w, 1)) {
        std::fprintf(stderr, "the student lookup did not open\n");
        return 1;
    }
    const auto escolhido = QRegularExpression(QStringLiteral("^Matrícula: (\\d+) - Aluno: ")).match(w.lblAluno->text());
    if (!escolhido.hasMatch()) {
        std::fprintf(stderr, "no student picked: %s\n", qPrintable(w.lblAluno->text()));
        return 1;
    }
    const int matricula = escolhido.captured(1).toInt();
    listasDaMatricula(1, matricula);

    QTextDocument doc;
    modelo(doc);
    const QTextDocumentFragment fragmento(&doc);
    std::printf("model: %d characters, %d pages of A4, %lld tags twice; enrolment %d with 10 classes, 10 modules, "
                "10 materials\n",
        doc.characterCount(), doc.pageCount(), static_cast<long long>(TagsContrato::todas().size()), matricula);

    // The model put in the window's editor, as clicking it in the list does.
    auto carregarModelo = [&] {
        w.RxRichEdit1->clear();
        QTextCursor(w.RxRichEdit1->document()).insertFragment(fragmento);
    };
    const int runs = 5;
    const double carga = Bench::medianMs(runs, carregarModelo);

    auto entidade = TClasseEntityGerarDucumento::New();
    const double leitores = Bench::medianMs(runs, [&] {
        entidade->localizarDadosAluno(1);
        entidade->localizarDadosResponsavel(1);
        entidade->localizarDadosMatricula(matricula);
        entidade->localizarDadosMateriaisEscolares(matricula);
        entidade->localizarDadosTurmasAluno(matricula);
        entidade->localizarDadosModulosAluno(matricula);
        entidade->localizarEmpresa();
        entidade->localizarResponsavelFinanceiro(matricula);
        entidade->localizarResponsavelPedagogico(matricula);
        entidade->localizarContatoAdicional(matricula);
        entidade->localizarRestricoesMedicas(matricula);
    });

    qsizetype restantes = -1;
    bool listas = false;
    const double gerar = Bench::medianMs(runs, [&] {
        carregarModelo();
        w.btnGerarDocumento->click();
        const QString texto = w.RxRichEdit1->toPlainText();
        restantes = tagsRestantes(texto);
        listas = texto.contains(QStringLiteral("TURMA 10")) && texto.contains(QStringLiteral("MÓDULO 10"))
            && texto.contains(QStringLiteral("LIVRO 10"));
    });
    std::printf("%-52s %9.1f ms\n", "model put in the editor", carga);
    std::printf("%-52s %9.1f ms\n", "the readers of one enrolment", leitores);
    std::printf("%-52s %9.1f ms  (goal < 1000 ms)\n", "model + readers + generation (Gerar documento)", gerar);
    std::printf("tags left in the generated text: %lld; the ten classes, modules and materials %s\n",
        static_cast<long long>(restantes), listas ? "written" : "MISSING");
    Bench::meta("document: model put in the editor", carga, 0);
    Bench::meta("document: the readers of one enrolment", leitores, 0);
    Bench::meta("document: model + readers + generation", gerar, 1000);
    return Bench::concluir(restantes == 0 && listas ? 0 : 1);
}
