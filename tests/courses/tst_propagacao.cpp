// The copies of day, time-slot, room and class names in the classes and in
// the enrolments' class rows: rewritten at once or on the background worker,
// in order, all of a rewrite or none, saved through the windows.
#include "Aplicacao.h"
#include "Classe.Atualizar.Dados.Turmas.h"
#include "Cursos.Teste.h"
#include "Database.h"
#include "Form.Cadastro.Dias.h"
#include "Form.Cadastro.Horarios.h"
#include "Form.Cadastro.Salas.h"
#include "Form.Cadastro.Turmas.h"
#include "Segundo.Plano.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include <QFile>
#include <QToolButton>

using namespace CursosTeste;

namespace {

// Two days, two slots, two rooms, three classes and their enrolment class
// rows, ids 1 onwards:
//   class 1 INGLÊS A    day 1, slot 1, room 1: class rows 1, 2, 3
//   class 2 ESPANHOL B  day 1, slot 2, room 2: class rows 4, 5
//   class 3 EXCEL C     day 2, slot 1, room 1: class rows 6, 7
void cadastros()
{
    for (const char *sql : {
             "insert into DIAS (ID, DIAS) select ID, 'SEGUNDA E QUARTA' from SP_GEN_DIAS_ID",
             "insert into DIAS (ID, DIAS) select ID, 'TERÇA E QUINTA' from SP_GEN_DIAS_ID",
             "insert into HORARIOS_AULAS (ID, HORARIOS) select ID, '08:00:00 - 09:30:00' from SP_GEN_HORARIOS_AULAS_ID",
             "insert into HORARIOS_AULAS (ID, HORARIOS) select ID, '10:00:00 - 11:30:00' from SP_GEN_HORARIOS_AULAS_ID",
             "insert into SALA (ID, SALA, VAGAS) select ID, 'SALA 01', 12 from SP_GEN_SALA_ID",
             "insert into SALA (ID, SALA, VAGAS) select ID, 'SALA 02', 10 from SP_GEN_SALA_ID",
             "insert into TURMAS (ID, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, TURNO, NOME_TURMA, ATIVA) "
             "select ID, 1, 'SEGUNDA E QUARTA', 1, '08:00:00 - 09:30:00', 1, 'SALA 01', 'Matutino', 'INGLÊS A', 'Sim' "
             "from SP_GEN_TURMAS_ID",
             "insert into TURMAS (ID, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, TURNO, NOME_TURMA, ATIVA) "
             "select ID, 1, 'SEGUNDA E QUARTA', 2, '10:00:00 - 11:30:00', 2, 'SALA 02', 'Matutino', 'ESPANHOL B', "
             "'Sim' from SP_GEN_TURMAS_ID",
             "insert into TURMAS (ID, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, TURNO, NOME_TURMA, ATIVA) "
             "select ID, 2, 'TERÇA E QUINTA', 1, '08:00:00 - 09:30:00', 1, 'SALA 01', 'Noturno', 'EXCEL C', 'Sim' "
             "from SP_GEN_TURMAS_ID",
         })
        TestDatabase::exec(QString::fromUtf8(sql));
    for (const int turma : {1, 1, 1, 2, 2, 3, 3})
        SqlDataSet::execute(
            QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_DIA, DIAS, "
                           "ID_HORARIO, HORARIOS, ID_SALA, SALA, ID_TURMA, TURMA) "
                           "select next value for GEN_MATRICULAS_TURMAS_ID, 1, 'ALUNO', 1, ID_DIAS, DIAS, ID_HORARIO, "
                           "HORARIOS, ID_SALA, SALA, ID, NOME_TURMA from TURMAS where ID = :t"),
            {{QStringLiteral("t"), turma}});
}

QStringList turmas()
{
    return linhas(QStringLiteral(
        "select ID, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, NOME_TURMA from TURMAS order by ID"));
}

QStringList copias()
{
    return linhas(QStringLiteral("select ID, ID_DIA, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, ID_TURMA, TURMA "
                                 "from MATRICULAS_TURMAS order by ID"));
}

// Every change to a class row, in the order made, as "ID: DIAS / SALA".
void testemunha()
{
    TestDatabase::exec(QStringLiteral("create table ORDEM (ID integer, TEXTO varchar(300))"));
    TestDatabase::exec(QStringLiteral("create sequence GEN_ORDEM"));
    TestDatabase::exec(QStringLiteral(
        "create trigger TR_ORDEM for MATRICULAS_TURMAS after update as begin "
        "insert into ORDEM values (next value for GEN_ORDEM, new.ID || ': ' || new.DIAS || ' / ' || new.SALA); end"));
}

QStringList ordem(int linha = 0)
{
    QStringList r;
    for (const QString &t : linhas(QStringLiteral("select TEXTO from ORDEM order by ID")))
        if (linha == 0 || t.startsWith(QString::number(linha) + QLatin1Char(':')))
            r << t;
    return r;
}

// Another desk holds the class rows in a change not committed yet: the
// worker's rewrite waits for them.
void segurarLinhas(OutraEstacao &outra) { outra.segurar(QStringLiteral("update MATRICULAS_TURMAS set DIAS = DIAS")); }

void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
}

void salvarEdicao(
    TFormModeloBaseCadastros &janela, const QString &titulo, const QString &linha, const std::function<void()> &editar)
{
    QVERIFY(selecionar(janela, titulo, linha));
    QTest::keyClick(&janela, Qt::Key_F4);
    editar();
    QTest::keyClick(&janela, Qt::Key_F3);
}

const QString kSucesso = QStringLiteral("Operação realizada com sucesso!!!");

} // namespace

class TestPropagacao : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        cadastros();
    }
    void cleanup() { SegundoPlano::aguardar(); }

    // The window's save returns while another desk still holds the class
    // rows: the classes are rewritten by then, the class rows once the
    // worker has had its turn.
    void aRenamedDayReachesTheClassesAtOnceAndTheClassRowsOnTheWorker()
    {
        ScriptedDialogs dialogs;
        OutraEstacao outra;
        segurarLinhas(outra);
        TFormCadastroDias janela;
        mostrar(janela);
        salvarEdicao(janela, QStringLiteral("Dias"), QStringLiteral("SEGUNDA E QUARTA"),
            [&] { janela.edtDias->setText(QStringLiteral("SEGUNDA E SEXTA")); });
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});

        const QString diasDasTurmas = QStringLiteral("select ID || ' ' || DIAS from TURMAS order by ID");
        const QStringList esperadas{QStringLiteral("1 SEGUNDA E SEXTA"), QStringLiteral("2 SEGUNDA E SEXTA"),
            QStringLiteral("3 TERÇA E QUINTA")};
        QCOMPARE(linhas(diasDasTurmas), esperadas);
        // Another desk still reads the old name in every class row of the day.
        const auto guardadas =
            outra.linhas(QStringLiteral("select distinct DIAS from MATRICULAS_TURMAS where ID_DIA = 1"));
        QCOMPARE(guardadas.size(), 1);
        QCOMPARE(guardadas.first().first().toString(), QStringLiteral("SEGUNDA E QUARTA"));

        outra.soltar();
        SegundoPlano::aguardar();
        QCOMPARE(linhas(QStringLiteral("select ID || ' ' || DIAS from MATRICULAS_TURMAS order by ID")),
            (QStringList{"1 SEGUNDA E SEXTA", "2 SEGUNDA E SEXTA", "3 SEGUNDA E SEXTA", "4 SEGUNDA E SEXTA",
                "5 SEGUNDA E SEXTA", "6 TERÇA E QUINTA", "7 TERÇA E QUINTA"}));
        QCOMPARE(linhas(diasDasTurmas), esperadas);
    }

    // Two names of one day saved in quick succession, then a new room name:
    // held up behind another desk, they still reach the class rows one at a
    // time, in the order saved.
    void renamesReachTheClassRowsInTheOrderSaved()
    {
        testemunha();
        ScriptedDialogs dialogs;
        OutraEstacao outra;
        segurarLinhas(outra);
        {
            TFormCadastroDias dias;
            mostrar(dias);
            salvarEdicao(dias, QStringLiteral("Dias"), QStringLiteral("SEGUNDA E QUARTA"),
                [&] { dias.edtDias->setText(QStringLiteral("SEGUNDA")); });
            salvarEdicao(dias, QStringLiteral("Dias"), QStringLiteral("SEGUNDA"),
                [&] { dias.edtDias->setText(QStringLiteral("QUARTA")); });
        }
        {
            TFormCadastroSalas salas;
            mostrar(salas);
            salvarEdicao(salas, QStringLiteral("Sala"), QStringLiteral("SALA 01"),
                [&] { salas.edtSala->setText(QStringLiteral("SALA A")); });
        }
        QCOMPARE(dialogs.texts(), QStringList(3, kSucesso));
        QVERIFY(ordem().isEmpty()); // all three still waiting behind the other desk
        outra.soltar();
        SegundoPlano::aguardar();
        QCOMPARE(ordem(1), (QStringList{"1: SEGUNDA / SALA 01", "1: QUARTA / SALA 01", "1: QUARTA / SALA A"}));
        QCOMPARE(ordem(6), (QStringList{"6: TERÇA E QUINTA / SALA A"}));
    }

    // Another desk changes a class row and commits while the worker's
    // rewrite waits for it: the rewrite runs again and reaches every row,
    // the other desk's change kept beside it.
    void aRewriteThatMeetsAnotherDesksChangeRunsAgain()
    {
        const QString log = TException::instance().logFile();
        QFile::remove(log);
        OutraEstacao outra;
        outra.segurar(QStringLiteral("update MATRICULAS_TURMAS set NOME_ALUNO = 'OUTRA MESA' where ID = 1"));
        TEntityAtualizarDadosTurmas::New()->atualizarSalaTurmas(QStringLiteral("SALA VERDE"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            outra.valor(QStringLiteral("select count(*) from MON$STATEMENTS where MON$STATE = 1 and "
                                       "MON$ATTACHMENT_ID <> CURRENT_CONNECTION and "
                                       "MON$SQL_TEXT containing 'update MATRICULAS_TURMAS set SALA'"))
                    .toInt()
                == 1,
            4000);
        outra.confirmar();
        SegundoPlano::aguardar();
        QCOMPARE(linhas(QStringLiteral("select ID || ' ' || NOME_ALUNO || ' ' || SALA from MATRICULAS_TURMAS "
                                       "where ID_SALA = 1 order by ID")),
            (QStringList{"1 OUTRA MESA SALA VERDE", "2 ALUNO SALA VERDE", "3 ALUNO SALA VERDE", "6 ALUNO SALA VERDE",
                "7 ALUNO SALA VERDE"}));
        QFile f(log);
        QVERIFY(!f.open(QIODevice::ReadOnly) || !f.readAll().contains("atualizarDadosMatriculasTurmasSala"));
    }

    // A class moved to another room (and renamed) through the window: its
    // enrolment class rows take the new names and ids before the save
    // returns, so its students follow it in the timetable. An edit of the
    // observation alone rewrites the copies as the window shows them.
    void aClassMovedToAnotherRoomKeepsItsStudents()
    {
        ScriptedDialogs dialogs;
        TFormCadastrandoTurmas janela;
        mostrar(janela);
        salvarEdicao(janela, QStringLiteral("Nome da turma"), QStringLiteral("INGLÊS A"), [&] {
            janela.edtNomeTurma->setText(QStringLiteral("INGLÊS AVANÇADO"));
            QCOMPARE(comLocalizar([&] { QTest::mouseClick(janela.sbPesquisarSala, Qt::LeftButton); },
                         escolher(QStringLiteral("SALA 02"))),
                QStringLiteral("Localizar Sala"));
            QCOMPARE(janela.edtSala->text(), QStringLiteral("SALA 02"));
        });
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        const QString movida =
            QStringLiteral("%1|1|SEGUNDA E QUARTA|1|08:00:00 - 09:30:00|2|SALA 02|1|INGLÊS AVANÇADO");
        QCOMPARE(copias().mid(0, 3), (QStringList{movida.arg(1), movida.arg(2), movida.arg(3)}));
        QCOMPARE(
            turmas().first(), QStringLiteral("1|1|SEGUNDA E QUARTA|1|08:00:00 - 09:30:00|2|SALA 02|INGLÊS AVANÇADO"));
        QCOMPARE(copias().mid(3),
            (QStringList{"4|1|SEGUNDA E QUARTA|2|10:00:00 - 11:30:00|2|SALA 02|2|ESPANHOL B",
                "5|1|SEGUNDA E QUARTA|2|10:00:00 - 11:30:00|2|SALA 02|2|ESPANHOL B",
                "6|2|TERÇA E QUINTA|1|08:00:00 - 09:30:00|1|SALA 01|3|EXCEL C",
                "7|2|TERÇA E QUINTA|1|08:00:00 - 09:30:00|1|SALA 01|3|EXCEL C"}));

        SqlDataSet::execute(
            QStringLiteral("update MATRICULAS_TURMAS set SALA = 'VELHA', TURMA = 'VELHA' where ID = 6"));
        salvarEdicao(janela, QStringLiteral("Nome da turma"), QStringLiteral("EXCEL C"),
            [&] { janela.edtObservacao->setText(QStringLiteral("LEVAR APOSTILA")); });
        QCOMPARE(copias().at(5), QStringLiteral("6|2|TERÇA E QUINTA|1|08:00:00 - 09:30:00|1|SALA 01|3|EXCEL C"));
    }

    // Saving new rows rewrites no copy and hands the worker nothing.
    void newRowsPropagateNothing()
    {
        testemunha();
        const QStringList antesTurmas = turmas();
        const QStringList antesCopias = copias();
        ScriptedDialogs dialogs;
        {
            TFormCadastroDias dias;
            mostrar(dias);
            QTest::keyClick(&dias, Qt::Key_F2);
            dias.edtDias->setText(QStringLiteral("SÁBADO"));
            QTest::keyClick(&dias, Qt::Key_F3);
        }
        {
            TFormCadastroHorarios horarios;
            mostrar(horarios);
            QTest::keyClick(&horarios, Qt::Key_F2);
            QTest::keyClicks(horarios.edtInicio, QStringLiteral("140000"));
            QTest::keyClicks(horarios.edtTermino, QStringLiteral("153000"));
            QTest::keyClick(&horarios, Qt::Key_F3);
        }
        {
            TFormCadastroSalas salas;
            mostrar(salas);
            QTest::keyClick(&salas, Qt::Key_F2);
            salas.edtSala->setText(QStringLiteral("LABORATÓRIO"));
            salas.edtVagas->setText(QStringLiteral("15"));
            QTest::keyClick(&salas, Qt::Key_F3);
        }
        {
            TFormCadastrandoTurmas turma;
            mostrar(turma);
            QTest::keyClick(&turma, Qt::Key_F2);
            turma.edtNomeTurma->setText(QStringLiteral("WORD SÁBADO"));
            for (const auto &[botao, texto] : {std::pair{turma.sbPesquisarDias, QStringLiteral("SÁBADO")},
                     {turma.sbPesquisarHorario, QStringLiteral("14")},
                     {turma.sbPesquisarSala, QStringLiteral("LABORATÓRIO")}})
                comLocalizar([b = botao] { QTest::mouseClick(b, Qt::LeftButton); }, escolher(texto));
            turma.edtTurno->setCurrentText(QStringLiteral("Vespertino"));
            QTest::keyClick(&turma, Qt::Key_F3);
        }
        SegundoPlano::aguardar();
        QCOMPARE(dialogs.texts(), QStringList(4, kSucesso));
        QCOMPARE(turmas().mid(0, 3), antesTurmas);
        QCOMPARE(turmas().value(3), QStringLiteral("4|3|SÁBADO|3|14:00:00 - 15:30:00|3|LABORATÓRIO|WORD SÁBADO"));
        QCOMPARE(copias(), antesCopias);
        QVERIFY(ordem().isEmpty());
    }

    // A background rewrite that fails on one row keeps none: every class
    // row as it was, the error in the log, no box for the user. The room
    // and its classes, rewritten at once, stay saved.
    void aFailedBackgroundRewriteKeepsEveryRowAndIsLogged()
    {
        const QString log = TException::instance().logFile();
        QFile::remove(log);
        TestDatabase::exec(QStringLiteral("create exception E_FALHA 'FALHA FORCADA NA LINHA 3'"));
        TestDatabase::exec(QStringLiteral("create trigger TR_FALHA for MATRICULAS_TURMAS before update as "
                                          "begin if (old.ID = 3) then exception E_FALHA; end"));
        const QStringList antes = copias();
        ScriptedDialogs dialogs;
        TFormCadastroSalas janela;
        mostrar(janela);
        salvarEdicao(janela, QStringLiteral("Sala"), QStringLiteral("SALA 01"),
            [&] { janela.edtSala->setText(QStringLiteral("SALA AZUL")); });
        SegundoPlano::aguardar();
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        QCOMPARE(copias(), antes);
        QCOMPARE(linhas(QStringLiteral("select ID || ' ' || SALA from TURMAS order by ID")),
            (QStringList{"1 SALA AZUL", "2 SALA 02", "3 SALA AZUL"}));
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLocal8Bit(f.readAll());
        QVERIFY2(texto.contains(QStringLiteral("Caption: atualizarDadosMatriculasTurmasSala")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("FALHA FORCADA NA LINHA 3")), qPrintable(texto));
    }

    // An immediate rewrite that fails is rolled back and reported; the slot
    // itself stays saved, the window back to browsing, and nothing is
    // handed to the worker.
    void aFailedImmediateRewriteIsReportedAndTheSlotStaysSaved()
    {
        testemunha();
        TestDatabase::exec(QStringLiteral("create exception E_FALHA 'FALHA FORCADA NAS TURMAS'"));
        TestDatabase::exec(QStringLiteral("create trigger TR_FALHA for TURMAS before update as "
                                          "begin if (old.ID = 3) then exception E_FALHA; end"));
        const QStringList antes = turmas();
        ScriptedDialogs dialogs;
        TFormCadastroHorarios janela;
        mostrar(janela);
        salvarEdicao(janela, QStringLiteral("Horários"), QStringLiteral("08:00:00 - 09:30:00"), [&] {
            janela.edtTermino->selectAll();
            QTest::keyClicks(janela.edtTermino, QStringLiteral("094500"));
        });
        SegundoPlano::aguardar();
        QCOMPARE(dialogs.texts().size(), 2);
        QCOMPARE(dialogs.texts().first(), kSucesso);
        QVERIFY2(
            dialogs.lastText().contains(QStringLiteral("FALHA FORCADA NAS TURMAS")), qPrintable(dialogs.lastText()));
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select HORARIOS from HORARIOS_AULAS where ID = 1")).toString(),
            QStringLiteral("08:00:00 - 09:45:00"));
        QCOMPARE(turmas(), antes);
        QVERIFY(ordem().isEmpty());
        QVERIFY(janela.sbNovo->isEnabled());
        QVERIFY(!janela.sbSalvar->isEnabled());
    }

    // At the program's end the worker lets what is queued finish; an idle
    // worker holds no attachment; a later rewrite starts it again.
    void theWorkerDrainsOnItsEndAndHoldsNoIdleAttachment()
    {
        auto outros = [] {
            return SqlDataSet::scalar(QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0 "
                                                     "and MON$ATTACHMENT_ID <> CURRENT_CONNECTION"))
                .toInt();
        };
        const QString salas = QStringLiteral("select distinct SALA from MATRICULAS_TURMAS where ID_SALA = 1");
        TEntityAtualizarDadosTurmas::New()->atualizarSalaTurmas(QStringLiteral("SALA VERDE"), 1);
        SegundoPlano::encerrar();
        QCOMPARE(linhas(salas), QStringList{QStringLiteral("SALA VERDE")});
        QCOMPARE(outros(), 0);

        TEntityAtualizarDadosTurmas::New()->atualizarSalaTurmas(QStringLiteral("SALA ROSA"), 1);
        SegundoPlano::aguardar();
        QCOMPARE(linhas(salas), QStringList{QStringLiteral("SALA ROSA")});
        QCOMPARE(outros(), 0);
    }
};

BRV_TEST_MAIN(TestPropagacao)
#include "tst_propagacao.moc"
