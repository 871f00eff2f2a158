// The averages window driven as a teacher uses it: the marks of one
// enrolment, module and bimester averaged by the school's rule, stored once
// per combination, refused where the rule or the input cannot give one, and
// printed.
#include "Notas.Teste.h"
#include "Aplicacao.h"
#include "Database.h"
#include "Form.Media.Alunos.h"
#include "GridModel.h"
#include "Sessao.h"
#include <QPushButton>
#include <QTableView>

using CursosTeste::comLocalizar;
using CursosTeste::escolher;
using NotasTeste::escolherItem;
using NotasTeste::eventos;
using NotasTeste::linhas;

namespace {
// Stored in the marks, picked in the window and expected in the saved average; one constant keeps
// the three alike to the letter.
const QString kBimestre1 = QStringLiteral("1º BIMESTRE");
// The same text is expected for a missing settings row and for a divisor of 0 or below.
const QString kSemConfiguracao = QStringLiteral("ERRO! Informe as configurações de notas antes de calcular a média");

// Marks of ANA's enrolment (10) by the teacher, in one module and period.
void notas(int curso, const QString &nomeCurso, const QString &bimestre, const QStringList &valores)
{
    // Static, so the IDs go on rising over several calls in one test and do not clash; the first
    // mark gets 101.
    static int id = 100;
    // One row per value. The first two arg calls fill %1 and %2, then the last fills %3, %4 and %5
    // in a single pass. The value goes in unquoted as an SQL number, so it takes a decimal point,
    // as in 6.999, not the comma used in the window.
    for (const QString &v : valores)
        TestDatabase::exec(
            QStringLiteral("insert into AVALIACOES (ID, ID_ALUNO, MATRICULA, ALUNO, ID_CURSO, CURSO, AVALIACAO, NOTA, "
                           "BIMESTRE, ID_PROFESSOR, PROFESSOR, ID_PACOTE, PACOTE, SITUACAO) values (%1, 1, 10, "
                           "'ANA SOUZA', %2, '%3', 'PROVA', %4, '%5', 1, 'HELENA DUARTE', 3, 'INGLÊS KIDS', '')")
                .arg(++id)
                .arg(curso)
                .arg(nomeCurso, v, bimestre));
}

QString contar(const QString &tabela)
{
    // The count comes back as text, so callers compare it with "0" or "2". The table name is
    // pasted into the SQL as it is.
    return linhas(QStringLiteral("select count(*) from %1").arg(tabela)).join(QString());
}
} // namespace

// Follows a mark from the AVALIACOES table through the averages window to its row in MEDIA_ALUNO.
// A test writes its marks with notas(), opens the window into w and then goes through student,
// module, bimester and search, Calcular and Gravar, using the small helpers that act on w. The
// order counts: Calcular averages the marks the last search listed, and Gravar is offered once a
// calculation or an edit has begun. Results are checked in the boxes, in the dialogs and by SQL.
// Each test has its own fresh database, and its window is destroyed at the end.
class TestMedias : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormMediaAluno> w;

    void abrir()
    {
        // Kept in the member so that the helpers reach the window; a window from an earlier call
        // would be destroyed here.
        w = std::make_unique<TFormMediaAluno>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void clicar(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    void digitar(QLineEdit *e, const QString &texto)
    {
        // keyClicks types at the cursor and does not replace, so without the clear a 7,5 would
        // join the 0 already in the box. An empty text leaves the box empty.
        e->clear();
        QTest::keyClicks(e, texto);
    }
    void selecionarAluno(const QString &nome)
    {
        // The click is passed as a lambda, so that comLocalizar runs it together with the choice
        // to make in the search.
        comLocalizar([&] { clicar(w->sbSelecionarAluno); }, escolher(nome));
    }
    // Clicks the module row that shows the name (or the empty grid).
    void clicarModulo(const QString &modulo = QString())
    {
        // Looks through every cell for the exact text and keeps the centre of the match;
        // visualRect gives viewport coordinates, the ones the click needs. With no match, the
        // point stays at (5, 5), which is the first row, or the bare area of an empty grid.
        GridModel *m = w->dsModulos;
        QPoint ponto(5, 5);
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->index(r, c).data().toString() == modulo)
                    ponto = w->DBGrid1->visualRect(m->index(r, c)).center();
        // Sent to the viewport, the widget that receives a table's mouse events.
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
    }
    // Student, module, bimester and the search, as a teacher does them.
    void listarNotas(const QString &modulo = QStringLiteral("CONVERSAÇÃO"), const QString &bimestre = kBimestre1)
    {
        // The student comes first, because the module grid is filled from the student's enrolment.
        selecionarAluno(QStringLiteral("ANA"));
        clicarModulo(modulo);
        escolherItem(w->cbBimestre, bimestre);
        clicar(w->sbPesquisarAvaliacoes);
    }

private slots:
    void init()
    {
        TestDatabase::fresh();
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        // Comes last, since fresh() would wipe it. It supplies the students, their modules and a
        // settings row; tests that add no settings of their own count on its divisor of 3.
        NotasTeste::escola();
    }
    // Destroys the window before the next init replaces the database under it.
    void cleanup() { w.reset(); }

    // The school's rule, from the window to the stored row: the sum as
    // floating point, "Sim" exactly keeps it, anything else divides it by
    // the configured divisor; no divisor or no settings gives no average.
    void mediaPelaRegra_data()
    {
        QTest::addColumn<QStringList>("marcas");
        QTest::addColumn<QString>("config"); // SOMAR|DIVIDIR_POR|MEDIA_APROVACAO; empty: no settings row
        QTest::addColumn<QString>("media"); // as shown; empty: refused
        QTest::addColumn<QString>("situacao");
        // Read back as numeric(18,4), hence the four decimals.
        QTest::addColumn<QString>("gravada");
        const QStringList seis7e8{"6", "7", "8"};
        // 6 + 7 + 8 = 21 and 21 / 3 = 7, which meets the pass mark of 7.
        QTest::newRow("Nao, 3") << seis7e8 << "Nao|3|7"
                                << "7"
                                << "Aprovado"
                                << "7.0000";
        // 21 / 4 = 5.25: a comma on the screen, a point in the database, and below 7.
        QTest::newRow("Nao, 4") << seis7e8 << "Nao|4|7"
                                << "5,25"
                                << "Reprovado"
                                << "5.2500";
        // The sum stays 21 and may exceed 10. The divisor of 0 does no harm, as it is not used
        // with Sim.
        QTest::newRow("Sim") << seis7e8 << "Sim|0|7"
                             << "21"
                             << "Aprovado"
                             << "21.0000";
        // In lower case it counts as anything else, so 21 / 3 = 7. Were case ignored, the sum of
        // 21 would show.
        QTest::newRow("sim is not Sim") << seis7e8 << "sim|3|7"
                                        << "7"
                                        << "Aprovado"
                                        << "7.0000";
        // 20 / 3 is shown with all its digits; the 6.6667 comes from the cast in the query.
        // Rounded to a whole number it would be 7 and pass, so Reprovado shows that the unrounded
        // value is compared.
        QTest::newRow("no rounding") << QStringList{"6", "7", "7"} << "Nao|3|7"
                                     << "6,666666666666667"
                                     << "Reprovado"
                                     << "6.6667";
        // Equal to the pass mark is enough: the comparison is "at least", not "above".
        QTest::newRow("at the pass mark") << QStringList{"7"} << "Sim|0|7"
                                          << "7"
                                          << "Aprovado"
                                          << "7.0000";
        // 6.999 rounded to two decimals would read 7.00 and pass; it must fail.
        QTest::newRow("a thousandth below") << QStringList{"6.999"} << "Sim|0|7"
                                            << "6,999"
                                            << "Reprovado"
                                            << "6.9990";
        // The same 0 that Sim accepts is refused with Nao, where it would have to divide.
        QTest::newRow("divisor 0") << seis7e8 << "Nao|0|7"
                                   << ""
                                   << ""
                                   << "";
        // 21 / -3 would give -7, a figure no student can have, so the calculation must not begin.
        QTest::newRow("negative divisor") << seis7e8 << "Nao|-3|7"
                                          << ""
                                          << ""
                                          << "";
        QTest::newRow("no settings") << seis7e8 << ""
                                     << ""
                                     << ""
                                     << "";
    }
    void mediaPelaRegra()
    {
        QFETCH(QStringList, marcas);
        QFETCH(QString, config);
        QFETCH(QString, media);
        QFETCH(QString, situacao);
        QFETCH(QString, gravada);
        // Removes the settings row that escola() stored; otherwise the case without settings would
        // still find one.
        TestDatabase::exec(QStringLiteral("delete from CONFIG_NOTAS"));
        if (!config.isEmpty()) {
            const QStringList c = config.split(QLatin1Char('|'));
            // The parts of config stand in the order of the columns listed here. SOMAR is quoted
            // as text, the other two go in as numbers.
            TestDatabase::exec(QStringLiteral("insert into CONFIG_NOTAS (ID, SOMAR, DIVIDIR_POR, MEDIA_APROVACAO) "
                                              "values (1, '%1', %2, %3)")
                                   .arg(c[0], c[1], c[2]));
        }
        notas(5, QStringLiteral("CONVERSAÇÃO"), kBimestre1, marcas);
        abrir();
        listarNotas();
        // The average is taken over the listed marks, so all of them must be there before
        // Calcular.
        QCOMPARE(w->dsAvaliacoes->rowCount(), marcas.size());
        ScriptedDialogs d;
        clicar(w->sbCalcular);
        // A refused case ends inside this branch; what follows expects an average.
        if (media.isEmpty()) {
            // Nothing started, nothing shown, nothing stored.
            QCOMPARE(d.texts(), QStringList{kSemConfiguracao});
            QVERIFY(!w->sbGravar->isEnabled());
            QCOMPARE(w->edtMedia->text(), QStringLiteral("0"));
            // No average is listed either, so the refusal left no half-made row in the grid.
            QCOMPARE(w->DataSource1->rowCount(), 0);
            QCOMPARE(contar(QStringLiteral("MEDIA_ALUNO")), QStringLiteral("0"));
            return;
        }
        QVERIFY(d.texts().isEmpty());
        QCOMPARE(w->edtMedia->text(), media);
        // With no make-up or second-chance mark given, the final average starts equal to the
        // average.
        QCOMPARE(w->edtMediaFinal->text(), media);
        QCOMPARE(w->edtSituacao->currentText(), situacao);
        // Nobody typed the bimester or the teacher: both boxes must be filled from the marks that
        // notas() stored.
        QCOMPARE(w->edtBimestre->text(), kBimestre1);
        QCOMPARE(w->edtProfessor->text(), QStringLiteral("HELENA DUARTE"));
        QCOMPARE(w->lblMedias->text(), QStringLiteral("Médias -> Calcular a média do aluno"));
        clicar(w->sbGravar);
        QCOMPARE(d.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // In the expected text %1 stands twice, for the average and the final average, and arg
        // fills both. For "Nao, 4" it reads 5.2500|0|0|5.2500|Reprovado. The zeros are the two
        // extra marks left alone, 1|ADMIN is the user logged in by init, and the closing bar is
        // the empty OBS.
        QCOMPARE(linhas(QStringLiteral("select ID_ALUNO, MATRICULA, NOME_ALUNO, ID_CURSO, CURSO, ID_PACOTE, PACOTE, "
                                       "BIMESTRE, cast(MEDIA as numeric(18,4)), RECUPERACAO, SEGUNDA_CHANCE, "
                                       "cast(MEDIA_FINAL as numeric(18,4)), SITUACAO, ID_PROFESSOR, PROFESSOR, "
                                       "ID_FUNCIONARIO, FUNCIONARIO, OBS from MEDIA_ALUNO")),
            QStringList{QStringLiteral("1|10|ANA SOUZA|5|CONVERSAÇÃO|3|INGLÊS KIDS|1º BIMESTRE|%1|0|0|%1|%2|1|"
                                       "HELENA DUARTE|1|ADMIN|")
                            .arg(gravada, situacao)});
        QCOMPARE(w->lblMedias->text(), QStringLiteral("Médias -> Média do aluno calculada"));
    }

    // One average per enrolment, module and bimester: calculating again
    // edits the stored row, and the row belongs to the marks averaged even
    // when another module is clicked after the search.
    void umaMediaPorCombinacao()
    {
        // With the divisor of 3 these give (6 + 9) / 3 = 5, and the single mark of ESCRITA gives 3
        // / 3 = 1, so the average tells which module was used.
        notas(5, QStringLiteral("CONVERSAÇÃO"), kBimestre1, {"6", "9"});
        notas(6, QStringLiteral("ESCRITA"), kBimestre1, {"3"});
        abrir();
        ScriptedDialogs d;
        listarNotas();
        clicarModulo(QStringLiteral("ESCRITA")); // after the search
        clicar(w->sbCalcular);
        // 5, not 1: the calculation keeps to the marks listed by the search, whatever row is
        // selected since.
        QCOMPARE(w->edtMedia->text(), QStringLiteral("5"));
        digitar(w->edtRecuperacao, QStringLiteral("7,5"));
        clicar(w->sbGravar);
        // The course saved must be that of the marks as well, or the 5 would be filed under
        // ESCRITA.
        QCOMPARE(linhas(QStringLiteral("select ID_CURSO, CURSO, MEDIA, RECUPERACAO from MEDIA_ALUNO")),
            QStringList{QStringLiteral("5|CONVERSAÇÃO|5|7.5")});

        // A new mark and the same combination once more: the row is edited.
        notas(5, QStringLiteral("CONVERSAÇÃO"), kBimestre1, {"6"});
        clicarModulo(QStringLiteral("CONVERSAÇÃO"));
        // The search has to run again for the new mark to count: 6 + 9 + 6 = 21, and 21 / 3 = 7.
        clicar(w->sbPesquisarAvaliacoes);
        clicar(w->sbCalcular);
        QCOMPARE(w->edtMedia->text(), QStringLiteral("7"));
        QCOMPARE(w->edtRecuperacao->text(), QStringLiteral("7,5")); // the stored row's
        QCOMPARE(w->edtSituacao->currentText(), QStringLiteral("Aprovado"));
        clicar(w->sbGravar);
        // A single line in the result shows that the stored row was updated; an insert would give
        // two.
        QCOMPARE(linhas(QStringLiteral("select ID_CURSO, MEDIA, RECUPERACAO, SITUACAO from MEDIA_ALUNO")),
            QStringList{QStringLiteral("5|7|7.5|Aprovado")});

        // Another module is a row of its own.
        clicarModulo(QStringLiteral("ESCRITA"));
        // Selecting the module is not enough; without this search the marks of CONVERSAÇÃO would
        // be averaged again.
        clicar(w->sbPesquisarAvaliacoes);
        clicar(w->sbCalcular);
        clicar(w->sbGravar);
        QCOMPARE(linhas(QStringLiteral("select ID_CURSO, CURSO, MEDIA, SITUACAO from MEDIA_ALUNO order by ID_CURSO")),
            (QStringList{QStringLiteral("5|CONVERSAÇÃO|7|Aprovado"), QStringLiteral("6|ESCRITA|1|Reprovado")}));
        // The grid lists averages of the whole enrolment, not just of the module selected.
        QCOMPARE(w->DataSource1->rowCount(), 2);
        const QString prefixo = QStringLiteral("10 ANA SOUZA Modulo / Curso: ");
        // Three rounds, each with one entry for Calcular and one for Gravar, in that order. The
        // wording says "editar" for a new row too.
        QCOMPARE(eventos(),
            (QStringList{QStringLiteral("Preparando para editar média da Matrícula: ") + prefixo + "CONVERSAÇÃO",
                QStringLiteral("Salvou / Editou a média da Matrícula: ") + prefixo + "CONVERSAÇÃO",
                QStringLiteral("Preparando para editar média da Matrícula: ") + prefixo + "CONVERSAÇÃO",
                QStringLiteral("Salvou / Editou a média da Matrícula: ") + prefixo + "CONVERSAÇÃO",
                QStringLiteral("Preparando para editar média da Matrícula: ") + prefixo + "ESCRITA",
                QStringLiteral("Salvou / Editou a média da Matrícula: ") + prefixo + "ESCRITA"}));

        // The database keeps the rule too, whatever writes to it.
        bool recusada = false;
        try {
            // Goes round the window and straight to the table. ID 99 is new, while enrolment 10,
            // course 5 and this bimester are already stored, so it is the combination that
            // clashes.
            Database::execute(QStringLiteral("insert into MEDIA_ALUNO (ID, MATRICULA, ID_CURSO, BIMESTRE) values "
                                             "(99, 10, 5, '1º BIMESTRE')"));
        } catch (const std::exception &) {
            recusada = true;
        }
        QVERIFY(recusada);
    }

    // Another desk stored the same combination after this window began a
    // new row: the save is refused in Portuguese, the other's row kept.
    void outraMesaGravouAntes()
    {
        // Averages to 15 / 3 = 5, unlike the 1 the other desk stores below, so the two rows cannot
        // be confused.
        notas(5, QStringLiteral("CONVERSAÇÃO"), kBimestre1, {"6", "9"});
        abrir();
        ScriptedDialogs d;
        listarNotas();
        clicar(w->sbCalcular);
        // Must come after Calcular: by then the window has looked for a stored row, found none and
        // begun a new one. Inserted earlier, the row would simply be opened for editing.
        TestDatabase::exec(QStringLiteral("insert into MEDIA_ALUNO (ID, MATRICULA, ID_CURSO, BIMESTRE, MEDIA) values "
                                          "(99, 10, 5, '1º BIMESTRE', 1)"));
        clicar(w->sbGravar);
        QCOMPARE(d.texts(),
            QStringList{QStringLiteral("ATENÇÃO! Já existe uma média desta matrícula para este modulo / curso e "
                                       "bimestre. Calcule a média novamente.")});
        // The entry stays open after the refusal, so what was typed is not lost.
        QVERIFY(w->sbGravar->isEnabled());
        QCOMPARE(linhas(QStringLiteral("select ID, MEDIA from MEDIA_ALUNO")), QStringList{QStringLiteral("99|1")});
        // Given up and calculated again, the other desk's row is edited.
        d.clear();
        clicar(w->sbCancelar);
        // Calcular looks for the combination again and now finds row 99.
        clicar(w->sbCalcular);
        QCOMPARE(w->edtMedia->text(), QStringLiteral("5"));
        clicar(w->sbGravar);
        // The ID is still 99 and the average went from 1 to 5: the row was edited, not replaced.
        QCOMPARE(linhas(QStringLiteral("select ID, MEDIA from MEDIA_ALUNO")), QStringList{QStringLiteral("99|5")});
    }

    void estados_data()
    {
        QTest::addColumn<QString>("chave");
        // One digit per button, 1 for enabled: 10110 means Calcular, Editar and Excluir on, Gravar
        // and Cancelar off.
        QTest::addColumn<QString>("ligados"); // Calcular, Gravar, Editar, Excluir, Cancelar
        QTest::newRow("novo") << "novo"
                              << "01001";
        QTest::newRow("salvar") << "salvar"
                                << "10110";
        // Editing enables the same buttons as a new row: either save it or give it up.
        QTest::newRow("editar") << "editar"
                                << "01001";
        QTest::newRow("excluir") << "excluir"
                                 << "10000";
        QTest::newRow("cancelar") << "cancelar"
                                  << "10000";
    }
    void estados()
    {
        QFETCH(QString, chave);
        QFETCH(QString, ligados);
        abrir();
        // Puts the buttons in a known state first, 01001. For "cancelar" the call must then switch
        // Calcular on and Gravar and Cancelar off, instead of passing on the state the window
        // opened with.
        w->estado(QStringLiteral("novo"));
        w->estado(chave);
        QString visto;
        // The order here must be the one of the digits in ligados.
        for (QPushButton *b : {w->sbCalcular, w->sbGravar, w->sbEditar, w->sbExcluir, w->sbCancelar})
            visto += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(visto, ligados);
    }

    // The window's own checks: each stops its action with its warning.
    void recusasDaJanela_data()
    {
        // An empty value leaves its step out. A "-" is a value that fails: as a module it matches
        // no cell, so the click lands at (5, 5); as a bimester it clears the box.
        QTest::addColumn<QString>("aluno");
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("bimestre");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("search without a student") << ""
                                                  << ""
                                                  << ""
                                                  << "sbPesquisarAvaliacoes"
                                                  << "ERRO! Selecione um aluno antes";
        QTest::newRow("search without a module") << "ANA"
                                                 << ""
                                                 << ""
                                                 << "sbPesquisarAvaliacoes"
                                                 << "ERRO! Selecione um modulo / curso antes";
        // Student and module are given, so the check for the bimester is the first that can fail.
        QTest::newRow("search without a bimester") << "ANA"
                                                   << "CONVERSAÇÃO"
                                                   << "-"
                                                   << "sbPesquisarAvaliacoes"
                                                   << "ERRO! Selecione um Bimestre";
        QTest::newRow("calculate without a module")
            << "ANA"
            << ""
            << ""
            << "sbCalcular"
            << "ERRO! Selecione o Curso / Modulo com atividades para o cálculo das medias";
        // No button is named: the click on the empty grid must itself bring the warning.
        QTest::newRow("a module grid with no rows") << "ELISA"
                                                    << "-"
                                                    << ""
                                                    << ""
                                                    << "AVISO! Não há modulos / cursos para serem selecionados";
    }
    void recusasDaJanela()
    {
        QFETCH(QString, aluno);
        QFETCH(QString, modulo);
        QFETCH(QString, bimestre);
        QFETCH(QString, botao);
        QFETCH(QString, aviso);
        // ANA has a mark to be found, so the zero rows checked below mean the search was stopped,
        // not that it had nothing to list.
        notas(5, QStringLiteral("CONVERSAÇÃO"), kBimestre1, {"8"});
        abrir();
        ScriptedDialogs d;
        if (!aluno.isEmpty())
            selecionarAluno(aluno);
        if (!modulo.isEmpty())
            clicarModulo(modulo);
        if (bimestre == QLatin1String("-"))
            w->cbBimestre->lineEdit()->clear();
        // Found by object name, so the names in the data must be those of the window's buttons.
        if (!botao.isEmpty())
            clicar(w->findChild<QPushButton *>(botao));
        // Exactly one warning: the first failed check ends the action and the later ones stay
        // silent.
        QCOMPARE(d.texts(), QStringList{aviso});
        QCOMPARE(w->dsAvaliacoes->rowCount(), 0);
        QVERIFY(!w->sbGravar->isEnabled());
        // The missing bimester also takes the user to its box.
        if (bimestre == QLatin1String("-"))
            QVERIFY(w->cbBimestre->hasFocus());
    }

    // Each value the save cannot take is refused with its text; nothing is
    // stored and "Gravar" stays offered.
    void gravarRecusado_data()
    {
        // The object name of the box to spoil. Empty stands for the case that goes to Calcular
        // without a search.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("empty Media") << "edtMedia"
                                     << ""
                                     << "ERRO! Informe um valor valido para média do aluno";
        QTest::newRow("empty Recuperação") << "edtRecuperacao"
                                           << ""
                                           << "ERRO! Informe um valor de Recuperação valido";
        QTest::newRow("text Segunda chance") << "edtSegundaChance"
                                             << "dois"
                                             << "ERRO! Informe um valor da Segunda chance valido";
        // A point is refused here as well; the window reads 7,5.
        QTest::newRow("decimal point Média final") << "edtMediaFinal"
                                                   << "7.5"
                                                   << "ERRO! Informe um Média final valida";
        QTest::newRow("empty Situação") << "edtSituacao"
                                        << ""
                                        << "ERRO! Informe a Situação do aluno";
        // The make-up and second-chance marks are marks: 0 to 10.
        for (const char *nota : {"-1", "11", "1000000", "1e300"}) {
            // Four values for two fields make eight cases. All four are numbers, so they get past
            // the check for a valid value and must be stopped by the range: -1 and 11 lie just
            // outside it, 1000000 and 1e300 far beyond.
            QTest::addRow("Recuperação %s", nota)
                << "edtRecuperacao" << nota << "ERRO! O campo Recuperação aceita notas de 0 a 10.";
            QTest::addRow("Segunda chance %s", nota)
                << "edtSegundaChance" << nota << "ERRO! O campo Segunda chance aceita notas de 0 a 10.";
        }
        // No search yet: an empty list averages to 0 and leaves no bimester.
        QTest::newRow("no marks listed") << ""
                                         << ""
                                         << "ERRO! Informe o Bimstre do aluno";
    }
    void gravarRecusado()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, recusa);
        notas(5, QStringLiteral("CONVERSAÇÃO"), kBimestre1, {"8"});
        abrir();
        ScriptedDialogs d;
        if (campo.isEmpty()) {
            // Student and module are chosen so that Calcular gets past its own check; only the
            // search is missing.
            selecionarAluno(QStringLiteral("ANA"));
            clicarModulo(QStringLiteral("CONVERSAÇÃO"));
        } else {
            listarNotas();
        }
        // Needed in both cases, because Gravar is enabled by the calculation, and it fills the
        // boxes with valid values before one of them is spoiled.
        clicar(w->sbCalcular);
        if (campo.isEmpty()) {
            // The list is empty, so the sum is 0 and 0 / 3 = 0. The bimester is read from the
            // marks, and here there are none to read it from.
            QCOMPARE(w->edtMedia->text(), QStringLiteral("0"));
            QCOMPARE(w->edtBimestre->text(), QString());
        } else {
            QLineEdit *e = w->findChild<QLineEdit *>(campo);
            // The situation is a combo box, so the name finds no line edit and e is still null;
            // its inner editor takes the typing instead.
            if (auto *combo = w->findChild<QComboBox *>(campo))
                e = combo->lineEdit();
            // Stops on a name that matches neither kind of box, before digitar would use a null
            // pointer.
            QVERIFY(e);
            digitar(e, valor);
        }
        clicar(w->sbGravar);
        QCOMPARE(d.texts(), QStringList{recusa});
        QCOMPARE(contar(QStringLiteral("MEDIA_ALUNO")), QStringLiteral("0"));
        // Still on, so the user can correct the one value and save again.
        QVERIFY(w->sbGravar->isEnabled());
    }

    // Editing keeps the module, deleting asks first; both are logged, and the
    // list and the print show the final average.
    // The window opens on no student: no average, no figure in the boxes.
    // An enrolment number and Enter shows its student, modules and
    // averages; a number no enrolment has is said so and stays in the box
    // to be corrected.
    void abreVazioEEnterPesquisa()
    {
        // A stored average for ELISA. MEDIA is 8 and MEDIA_FINAL 8.25, so a box that showed the
        // wrong one would be noticed.
        TestDatabase::exec(QStringLiteral(
            "insert into MEDIA_ALUNO (ID, ID_ALUNO, MATRICULA, NOME_ALUNO, ID_CURSO, CURSO, BIMESTRE, MEDIA, "
            "RECUPERACAO, SEGUNDA_CHANCE, MEDIA_FINAL, SITUACAO, OBS) values (7, 5, 50, 'ELISA MOTA', 9, 'EXCEL', "
            "'2º BIMESTRE', 8, 0, 0, 8.25, 'Aprovado', '')"));
        abrir();
        ScriptedDialogs d;
        // The table does hold a row, so an empty grid means the window waits for a student.
        QCOMPARE(w->DataSource1->rowCount(), 0);
        // On failure the message names the box and what it held, as one line checks four of them.
        for (QLineEdit *e : {w->edtMatricula, w->edtAluno, w->edtBimestre, w->edtProfessor})
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName() + QLatin1Char(' ') + e->text()));
        QCOMPARE(w->edtSituacao->currentText(), QString());
        digitar(w->edtMatricula, QStringLiteral("10"));
        QTest::keyClick(w->edtMatricula, Qt::Key_Return);
        QCOMPARE(w->edtMatricula->text(), QStringLiteral("10"));
        QCOMPARE(w->edtAluno->text(), QStringLiteral("ANA SOUZA"));
        // ANA has three modules but no average, so the two grids must differ: one filled, the
        // other empty.
        QCOMPARE(w->dsModulos->rowCount(), 3);
        QCOMPARE(w->DataSource1->rowCount(), 0);
        digitar(w->edtMatricula, QStringLiteral("50"));
        QTest::keyClick(w->edtMatricula, Qt::Key_Return);
        QCOMPARE(w->edtAluno->text(), QStringLiteral("ELISA MOTA"));
        // ELISA's row comes up with its student and fills the boxes without a click on the grid.
        QCOMPARE(w->DataSource1->rowCount(), 1);
        QCOMPARE(w->edtMediaFinal->text(), QStringLiteral("8,25"));
        // Neither of the two searches that found a student may raise a dialog; checked before the
        // number that does.
        QVERIFY(d.shown.isEmpty());
        digitar(w->edtMatricula, QStringLiteral("999"));
        QTest::keyClick(w->edtMatricula, Qt::Key_Return);
        QCOMPARE(d.texts(), QStringList{QStringLiteral("ATENÇÃO! Nenhuma matrícula encontrada com o número 999")});
        QCOMPARE(w->edtMatricula->text(), QStringLiteral("999"));
        // The failed search leaves the student before it on display; the number alone is the new
        // one.
        QCOMPARE(w->edtAluno->text(), QStringLiteral("ELISA MOTA"));
    }

    void editarExcluirEImprimir()
    {
        notas(5, QStringLiteral("CONVERSAÇÃO"), kBimestre1, {"6", "9"});
        // A row of another enrolment, there to be printed first and then to stay untouched while
        // ANA's is edited and deleted.
        TestDatabase::exec(QStringLiteral(
            "insert into MEDIA_ALUNO (ID, ID_ALUNO, MATRICULA, NOME_ALUNO, ID_CURSO, CURSO, BIMESTRE, MEDIA, "
            "RECUPERACAO, SEGUNDA_CHANCE, MEDIA_FINAL, SITUACAO, OBS) values (7, 5, 50, 'ELISA MOTA', 9, 'EXCEL', "
            "'2º BIMESTRE', 8, 0, 0, 8.25, 'Aprovado', '')"));
        TestProgramDir programa;
        abrir();
        ScriptedDialogs d;
        // Nothing at first; ELISA's enrolment typed and Enter: her average.
        QCOMPARE(w->DataSource1->rowCount(), 0);
        digitar(w->edtMatricula, QStringLiteral("50"));
        QTest::keyClick(w->edtMatricula, Qt::Key_Return);
        QCOMPARE(w->DataSource1->rowCount(), 1);
        // Holds the PDF and removes it when the test ends, so it must outlive the print.
        QTemporaryDir pasta;
        const QString pdf = TestSupport::imprimirEmPdf(w->SpeedButton2, d, pasta.filePath(QStringLiteral("m.pdf")));
        // The 8,25 is the final average; the average itself is 8, so printing that column instead
        // would fail.
        for (const char *t : {"Media das avaliações do aluno", "Modulo / Pacote", "ELISA MOTA", "EXCEL", "2º BIMESTRE",
                 "8,25", "Página 1 de 1"})
            QVERIFY2(pdf.contains(QString::fromUtf8(t)), t);

        listarNotas();
        QCOMPARE(w->DataSource1->rowCount(), 0); // narrowed to ANA's enrolment
        // Gives ANA a stored row, (6 + 9) / 3 = 5, for the edit and the delete below.
        clicar(w->sbCalcular);
        clicar(w->sbGravar);
        d.clear();
        // The grid is narrowed to ANA's enrolment, so the first row is hers and not ELISA's.
        QTest::mouseClick(w->DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w->sbEditar->isEnabled());
        clicar(w->sbEditar);
        QCOMPARE(w->lblMedias->text(), QStringLiteral("Médias -> Editando a média do aluno"));
        digitar(w->edtSegundaChance, QStringLiteral("9,5"));
        w->edtSituacao->setCurrentText(QStringLiteral("Repetiu"));
        clicar(w->sbGravar);
        // Leaves out ELISA's row. The course must still be 5 after the edit, although no module
        // was clicked again.
        QCOMPARE(linhas(QStringLiteral("select ID_CURSO, SEGUNDA_CHANCE, SITUACAO from MEDIA_ALUNO where ID <> 7")),
            QStringList{QStringLiteral("5|9.5|Repetiu")});

        // Cancelar gives up an edit.
        clicar(w->sbEditar);
        // Never saved: after Cancelar the box must go back to the stored 9,5.
        digitar(w->edtSegundaChance, QStringLiteral("1"));
        clicar(w->sbCancelar);
        QCOMPARE(w->lblMedias->text(), QStringLiteral("Médias"));
        QCOMPARE(w->edtSegundaChance->text(), QStringLiteral("9,5"));
        // Cancelar leaves only Calcular enabled, so the row is selected again to get Excluir back.
        QTest::mouseClick(w->DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));

        // Answer no first: both rows, ELISA's and ANA's, must still be there. The yes then takes
        // away one.
        d.answers.enqueue(false);
        clicar(w->sbExcluir);
        QCOMPARE(contar(QStringLiteral("MEDIA_ALUNO")), QStringLiteral("2"));
        d.answers.enqueue(true);
        clicar(w->sbExcluir);
        QCOMPARE(contar(QStringLiteral("MEDIA_ALUNO")), QStringLiteral("1"));
        QCOMPARE(w->lblMedias->text(), QStringLiteral("Médias -> Média excluída"));
        QVERIFY(d.texts().contains(QStringLiteral("Deseja realmente excluir este registro?")));
        const QString prefixo = QStringLiteral("10 ANA SOUZA Modulo / Curso: CONVERSAÇÃO");
        // Skips the two entries of the calculation and its save. Of the four left, the third is
        // the edit given up: it is logged when it begins and has no save after it. The delete
        // answered with no leaves no entry.
        QCOMPARE(eventos().mid(2),
            (QStringList{QStringLiteral("Preparando para editar média da Matrícula: ") + prefixo,
                QStringLiteral("Salvou / Editou a média da Matrícula: ") + prefixo,
                QStringLiteral("Preparando para editar média da Matrícula: ") + prefixo,
                QStringLiteral("Excluiu a média da Matrícula: ") + prefixo}));
    }
};

// As the class with Q_OBJECT lives in this .cpp, its moc output has to be included after it, under
// the name of this source.
BRV_TEST_MAIN(TestMedias)
#include "tst_medias.moc"
