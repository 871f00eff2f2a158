// The student and enrolment window on the bench school: opening it to its
// search page (the enrolment types and the first 100 students listed), one
// search by name, and opening it on a student with three enrolments of
// twelve instalments each (as the enrolment lists and the fee screens open
// it), every page loaded.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Registro.Subsistemas.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// One more student after the school's ({ALUNO}, enrolments from {MATRICULA}): three enrolments, twelve monthly
// instalments each, the first half paid.
const char *const ALUNO_TRES_MATRICULAS = R"(
execute block as
  declare e integer;
  declare n integer;
  declare venc date;
begin
  insert into CADASTRO_ALUNO (ID, NOME, CPF, DATA_CADASTRO, OPTANTE_NFE)
    values ({ALUNO}, 'ALUNO DAS TRÊS MATRÍCULAS', '99999999999', current_date, 'NAO');
  insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, NOME_ALUNO, CPF)
    values ({ALUNO}, 'RESPONSÁVEL {ALUNO}', {ALUNO}, 'ALUNO DAS TRÊS MATRÍCULAS', '99999999998');
  e = {MATRICULA};
  while (e <= {MATRICULA} + 2) do
  begin
    insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA, DATA_MATRICULA, QUANTIDADE_PARCELAS)
      values (:e, {ALUNO}, 'ALUNO DAS TRÊS MATRÍCULAS', 'ATIVA', dateadd(-6 month to current_date), 12);
    n = 1;
    while (n <= 12) do
    begin
      venc = dateadd((n - 6) month to current_date);
      insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA,
                                NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, VALOR_PAGO, DATA_PAGAMENTO)
        values ({MENSALIDADES} + (:e - {MATRICULA}) * 12 + :n, {ALUNO}, 'ALUNO DAS TRÊS MATRÍCULAS', :e, 12, 150, :n, :venc,
                iif(:n <= 6, 'Sim', 'Nao'), iif(:n <= 6, 150, null), iif(:n <= 6, :venc, null));
      n = n + 1;
    end
    e = e + 1;
  end
end)";

} // namespace

// Builds the bench school, adds the student with three enrolments, then takes three kinds of
// timing: opening the window, opening it on that student, and searching in a window kept open. The
// added student must exist before the second timing, and the last search must stay the unaccented
// one, since the row count and plan are read from its result.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first;
    // it also replaces any value the caller set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // One past the school's count: with 3000 students the added one gets id 3001, which is free as
    // long as the school numbers its students from 1 without gaps.
    const int aluno = int(Bench::escala().alunos) + 1;
    const int matricula = int(Bench::escala().matriculas()) + 1;
    // The school is generated only if the database was created; either failure ends the run with
    // exit code 1.
    if (!Bench::criarBanco(dir) || !Bench::gerarEscola())
        return 1;
    try {
        // Only {ALUNO} and {MATRICULA} are filled in here; {MENSALIDADES} has to be resolved by
        // Bench::sql before the block is executed.
        Bench::executar(Bench::sql(QString::fromUtf8(ALUNO_TRES_MATRICULAS))
                            .replace(QStringLiteral("{ALUNO}"), QString::number(aluno))
                            .replace(QStringLiteral("{MATRICULA}"), QString::number(matricula)));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    Subsistemas::registrar();
    const int runs = 10;
    // Each run builds, shows and destroys its own window, so no run reuses the pages of the one
    // before; processEvents delivers the pending events within the measured time.
    const double abrir = Bench::medianMs(runs, [] {
        TFormCadastroAlunos janela;
        janela.show();
        QApplication::processEvents();
    });
    const double abrirAluno = Bench::medianMs(runs, [&] {
        TFormCadastroAlunos janela;
        // The block numbers the enrolments from matricula to matricula + 2, so this opens the last
        // of the three.
        janela.GetMatricula(aluno, matricula + 2, QStringLiteral("ALUNO DAS TRÊS MATRÍCULAS"));
        janela.show();
        QApplication::processEvents();
    });
    // This window outlives the timings below, so the searches do not include opening it, and its
    // list can still be read afterwards.
    TFormCadastroAlunos janela;
    janela.show();
    QApplication::processEvents();
    auto *campo = janela.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    auto *busca = janela.findChild<QLineEdit *>(QStringLiteral("SearchBox1"));
    // findText gives -1 when no entry matches, which would leave the box with nothing selected, so
    // the entry's text must stay "Nome".
    campo->setCurrentIndex(campo->findText(QStringLiteral("Nome")));
    const double pesquisar = Bench::medianMs(runs, [&] {
        busca->setText(QStringLiteral("MARIA"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key before it returns and does not take ownership, so the event
        // can live on the stack.
        QApplication::sendEvent(busca, &enter);
        QApplication::processEvents();
    });
    // Typed without its accent: "joao" finds "JOÃO".
    const double semAcento = Bench::medianMs(runs, [&] {
        busca->setText(QStringLiteral("joao"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(busca, &enter);
        QApplication::processEvents();
    });
    // The cast gives null for another kind of data set; the report then shows -1 rows and an empty
    // plan.
    auto *lista = dynamic_cast<SqlDataSet *>(
        janela.findChild<GridModel *>(QStringLiteral("F_DataSourcePesquisarAluno"))->dataSet());
    const int achados = lista ? int(lista->recordCount()) : -1;
    const QString planoBusca = lista ? Bench::plano(lista->sql(), lista->params()) : QString();
    std::printf("open to the search page:           %8.1f ms (goal < 1000 ms)\n", abrir);
    std::printf("open on a student (3 enrolments,\n"
                "  36 instalments), every page:     %8.1f ms (goal < 150 ms)\n",
        abrirAluno);
    std::printf("one search by name:                %8.1f ms (goal < 200 ms)\n", pesquisar);
    std::printf("one search without accents (joao): %8.1f ms (goal < 200 ms), %d rows listed\n", semAcento, achados);
    std::printf("  plan of the search: %s\n", qPrintable(planoBusca));
    // The limits repeat the goals printed above, so a changed goal has to be changed in both
    // places.
    Bench::meta("Alunos: open to the search page", abrir, 1000);
    Bench::meta("Alunos: open on a student, every page", abrirAluno, 150);
    Bench::meta("Alunos: one search by name", pesquisar, 200);
    Bench::meta("Alunos: one search without accents (joao)", semAcento, 200);
    return Bench::concluir();
}
