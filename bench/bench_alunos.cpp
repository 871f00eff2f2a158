// The student and enrolment window on the bench school: opening it to its
// search page (the enrolment types and the first 100 students listed) and
// one search by name.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Registro.Subsistemas.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir) || !Bench::gerarEscola())
        return 1;
    Subsistemas::registrar();
    const int runs = 10;
    const double abrir = Bench::medianMs(runs, [] {
        TFormCadastroAlunos janela;
        janela.show();
        QApplication::processEvents();
    });
    TFormCadastroAlunos janela;
    janela.show();
    QApplication::processEvents();
    janela.ComboBox1->setCurrentIndex(janela.ComboBox1->findText(QStringLiteral("Nome")));
    const double pesquisar = Bench::medianMs(runs, [&] {
        janela.SearchBox1->setText(QStringLiteral("MARIA"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(janela.SearchBox1, &enter);
        QApplication::processEvents();
    });
    std::printf("open to the search page: %8.1f ms (goal < 1000 ms)\n", abrir);
    std::printf("one search by name:      %8.1f ms (goal < 200 ms)\n", pesquisar);
    return 0;
}
