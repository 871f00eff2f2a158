// Make-up bookings: the three checks in their order, the seat count across
// desks, and the situation changes, on a real database.
#include "Aplicacao.h"
#include "Classe.Entity.Lancamento.Reposicao.h"
#include "Clock.h"
#include "Database.h"
#include "Errors.h"
#include "Pedagogia.Teste.h"
#include "Factory.h"
#include "Form.Frequencia.Acesso.Rapido.h"
#include "Form.Lancamento.Reposicao.Atual.h"
#include "Form.Localizar.h"
#include "Form.Reposicao.Acesso.Rapido.h"
#include "Interfaces.Routes.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Pedagogia;

namespace {
// Two days after the pinned clock of 10 March 2025. Planted bookings and requests share this day
// and 19:00 by default, so they meet on the same class, day and time unless a case changes one of
// them.
const QDate DIA(2025, 3, 12);
// Also the answer when the class is 0 or none has been picked, not just when every seat is taken.
const QString SEM_VAGA =
    QStringLiteral("ATENÇÃO! Não há vagas o suficiente para incluir a reposição. Selecione outra turma");
const QString REPETIDA = QStringLiteral(
    "ATENÇÃO! Este aluno já está com uma reposição marcada para esta turma e horário. Tente outra turma");
const QString PROPRIA = QStringLiteral(
    "ATENÇÃO! Não é possível marcar um reposição para a mesma turma de aula do aluno. Escolha outra turma");

// A booking already there, as another desk left it.
void reserva(int matricula, int turma, const QString &situacao, const QDate &dia = DIA)
{
    // Writes straight to the table, so none of the entity's checks run and a booking can be
    // planted in a full class or in any situation. The ID comes from the generator procedure, so
    // later calls get higher IDs. The student is the enrolment plus 100, as in lancar(): enrolment
    // 11 gives student 111.
    sql(QStringLiteral("insert into LANCAMENTO_REPOSICAO (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, DATA_REPOSICAO, "
                       "HORARIO_REPOISCAO, ID_TURMA, TURMA, SITUACAO) select ID, :a, 'ALGUEM', :m, :d, '19:00:00', "
                       ":t, 'T', :s from SP_GEN_LANCAMENTO_REPOSICAO_ID"),
        {{QStringLiteral("a"), matricula + 100}, {QStringLiteral("m"), matricula}, {QStringLiteral("d"), dia},
            {QStringLiteral("t"), turma}, {QStringLiteral("s"), situacao}});
}

// The defaults describe a booking that is accepted when nothing else is planted. booking() fills
// the fields by position, so changing their order changes what its cases mean.
struct Pedido
{
    int matricula = 11;
    int turma = 1;
    QDate dia = DIA;
    QString hora = QStringLiteral("19:00:00");
    QString situacao = QStringLiteral("Marcada");
};

// Books as the windows do; true when it was stored.
bool lancar(iLancarReposicao &e, const Pedido &p, bool inserir = true)
{
    // The mask admits digits or blanks but checks no range, so "25:61:00" and a wholly blank time
    // both reach the entity, which has to refuse them itself.
    QLineEdit hora(p.hora);
    hora.setInputMask(QStringLiteral("00:00:00; "));
    hora.setText(p.hora);
    QComboBox situacao;
    // The combo has no items, and on a combo that is not editable setCurrentText() only selects an
    // existing item. Without this the situation would stay empty in every case.
    situacao.setEditable(true);
    situacao.setCurrentText(p.situacao);
    // Pass false to save the record the entity already has open, either one being edited or one
    // whose earlier save failed.
    if (inserir)
        e.inserir();
    try {
        // The callback copies the request into the entity. It captures the local widgets by
        // reference, so it is only valid during this call. The employee is not set here, which
        // lets booking() check that the entity fills it in.
        e.lancar(p.matricula, p.turma, p.dia, &hora,
            [&] {
                e.getID_ALUNO(p.matricula + 100)
                    .getID_MATRICULA(p.matricula)
                    .getNOME_ALUNO(QStringLiteral("JOÃO SOUZA"))
                    .getDATA_REPOSICAO(p.dia)
                    .getHORARIO_REPOISCAO(&hora)
                    .getID_TURMA(p.turma)
                    .getDATA_MARCACAO(Clock::today())
                    .getHORARIO_MARCACAO(Clock::time())
                    .getSITUACAO(&situacao);
            },
            {});
        return true;
    } catch (const EAbort &) {
        // Only a refusal becomes false. EConcorrencia is not caught here, because
        // twoDesksForTheLastSeat() needs it to reach the test.
        return false;
    }
}
} // namespace

// Qt Test calls init() before each test function and again before each data row, so every case
// starts from a new database and the seat counts of one case never carry into the next.
class TestReposicao : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        // Today's date decides the ten-year limit and the marking date and time. Ten years on from
        // 10 March 2025 is 10 March 2035, so the 11 March 2035 case lies just one day beyond the
        // limit.
        Clock::pin(QDateTime(QDate(2025, 3, 10), QTime(9, 30)));
        escola();
        entrar();
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // Class 1 has 10 seats and 8 students; each case adds what it needs
    // and books enrolment 11 (of class 2) unless it says otherwise.
    void booking_data()
    {
        QTest::addColumn<QStringList>("antes"); // "matricula turma situacao"
        QTest::addColumn<int>("matricula");
        QTest::addColumn<int>("turma");
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("recusa"); // empty: stored
        // 8 students and no bookings leave 2 of the 10 seats.
        QTest::newRow("free seat") << QStringList{} << 11 << 1 << DIA << "19:00:00"
                                   << "Marcada"
                                   << "";
        // Enrolment 1 belongs to class 1, already has this booking, and the class holds 8 + 3 = 11
        // for 10 seats. All three checks could refuse it, so getting this message proves that the
        // own-class check comes first.
        QTest::newRow("own class, even when full and repeated")
            << QStringList{"1 1 Marcada", "12 1 Marcada", "14 1 Marcada"} << 1 << 1 << DIA << "19:00:00"
            << "Marcada" << PROPRIA;
        // The cancelled booking takes no seat, so the class has room and only the repeat check can
        // refuse. That check therefore ignores the situation of the earlier booking.
        QTest::newRow("repeat of a cancelled booking") << QStringList{"11 1 Cancelada"} << 11 << 1 << DIA << "19:00:00"
                                                       << "Marcada" << REPETIDA;
        QTest::newRow("8 students and 2 booked fill 10 seats")
            << QStringList{"12 1 Marcada", "14 1 Marcada"} << 11 << 1 << DIA << "19:00:00"
            << "Marcada" << SEM_VAGA;
        // Only the "Marcada" one counts: 8 + 1 = 9, which leaves the tenth seat for this booking.
        QTest::newRow("one of the two cancelled")
            << QStringList{"12 1 Marcada", "14 1 Cancelada"} << 11 << 1 << DIA << "19:00:00"
            << "Marcada"
            << "";
        QTest::newRow("present and absent take no seat")
            << QStringList{"12 1 Presente", "14 1 Ausente"} << 11 << 1 << DIA << "19:00:00"
            << "Marcada"
            << "";
        // Class 0 is no class at all and gets the full-class warning rather than a message of its
        // own.
        QTest::newRow("no class picked") << QStringList{} << 11 << 0 << DIA << "19:00:00"
                                         << "Marcada" << SEM_VAGA;
        // Class 4 has room, so the request gets through the booking checks and the missing date is
        // what stops it.
        QTest::newRow("empty date, after the checks") << QStringList{} << 11 << 4 << QDate() << "19:00:00"
                                                      << "Marcada"
                                                      << "ERRO! Informe uma data de Reposição valida";
        // A blank time must be told apart from midnight, which is accepted two cases further on.
        QTest::newRow("blank time") << QStringList{} << 11 << 1 << DIA << "  :  :  "
                                    << "Marcada"
                                    << "ERRO! Informe um horário valido para o campo Horário de reposição";
        QTest::newRow("25:61:00") << QStringList{} << 11 << 1 << DIA << "25:61:00"
                                  << "Marcada"
                                  << "ERRO! Informe um horário valido para o campo Horário de reposição";
        QTest::newRow("midnight is a time") << QStringList{} << 11 << 1 << DIA << "00:00:00"
                                            << "Marcada"
                                            << "";
        QTest::newRow("empty situation") << QStringList{} << 11 << 1 << DIA << "19:00:00"
                                         << ""
                                         << "ERRO! Informe um Situação valida para a reposição";
        // A make-up more than ten years from today is a typing slip, refused
        // before the seats are counted.
        for (const QDate &d : {QDate(2999, 1, 1), QDate(1900, 1, 1), QDate(2035, 3, 11)})
            QTest::addRow("on %s", qPrintable(d.toString(QStringLiteral("dd/MM/yyyy"))))
                << QStringList{} << 11 << 1 << d << "19:00:00"
                << "Marcada"
                << "ERRO! Informe uma data de Reposição valida";
    }
    void booking()
    {
        QFETCH(QStringList, antes);
        QFETCH(int, matricula);
        QFETCH(int, turma);
        QFETCH(QDate, dia);
        QFETCH(QString, hora);
        QFETCH(QString, situacao);
        QFETCH(QString, recusa);
        // Each entry splits on spaces, so "12 1 Marcada" is enrolment 12, class 1, situation
        // "Marcada". A situation of more than one word would lose its tail.
        for (const QString &r : antes) {
            const QStringList p = r.split(QLatin1Char(' '));
            reserva(p[0].toInt(), p[1].toInt(), p[2]);
        }
        // Counted after the planted rows are in, so the later comparison measures only what this
        // booking added.
        const int linhas = contar(QStringLiteral("select count(*) from LANCAMENTO_REPOSICAO"));
        ScriptedDialogs dialogs;
        auto e = TClasseEntityReposicao::New();
        const bool gravou = lancar(*e, {matricula, turma, dia, hora, situacao});
        QCOMPARE(gravou, recusa.isEmpty());
        // A refusal must leave the table as it was, and a success must add exactly one row.
        QCOMPARE(contar(QStringLiteral("select count(*) from LANCAMENTO_REPOSICAO")), linhas + (gravou ? 1 : 0));
        if (!gravou) {
            // Comparing the exact text is what tests the order of the checks: when several would
            // refuse, the first one decides the message.
            QCOMPARE(dialogs.lastText(), recusa);
            return;
        }
        // Generated IDs rise, so the highest one is the row just stored.
        const QVariantHash linha = TestDatabase::linha(
            QStringLiteral("LANCAMENTO_REPOSICAO"), contar(QStringLiteral("select max(ID) from LANCAMENTO_REPOSICAO")));
        QCOMPARE(linha.value(QStringLiteral("ID_MATRICULA")).toInt(), matricula);
        QCOMPARE(linha.value(QStringLiteral("ID_ALUNO")).toInt(), matricula + 100);
        QCOMPARE(linha.value(QStringLiteral("SITUACAO")).toString(), situacao);
        QCOMPARE(linha.value(QStringLiteral("HORARIO_REPOISCAO")).toTime(), Datas::horaDeTexto(hora));
        // lancar() never sets these two, so they show that the entity adds the employee on its
        // own.
        QCOMPARE(linha.value(QStringLiteral("ID_FUNCIONARIO")).toInt(), 50);
        QCOMPARE(linha.value(QStringLiteral("NOME_FUNCIONARIO")).toString(), QStringLiteral("TESTE"));
    }

    // A full class's own booking, edited and saved unchanged, is neither its
    // own repeat nor a seat of its own; its room comes from its class.
    void editedBookingSavedUnchanged()
    {
        // 8 students and these two bookings fill the 10 seats, so saving again would be refused if
        // the entity counted the edited row against itself.
        reserva(12, 1, QStringLiteral("Marcada"));
        reserva(11, 1, QStringLiteral("Marcada")); // the newest: listed first
        ScriptedDialogs dialogs;
        auto e = TClasseEntityReposicao::New();
        // Makes sure editar() will open enrolment 11's booking, the one the default request
        // matches.
        QCOMPARE(e->dados().fieldByName(QStringLiteral("ID_MATRICULA")).asInteger(), 11);
        e->editar();
        // The empty braces take the Pedido defaults: enrolment 11, class 1, same day and time as
        // the planted row. Passing false keeps the edit open instead of starting a new record.
        QVERIFY(lancar(*e, {}, false));
        QCOMPARE(contar(QStringLiteral("select count(*) from LANCAMENTO_REPOSICAO")), 2);
        // A third student still finds the class full.
        QVERIFY(!lancar(*e, {.matricula = 14}));
        QCOMPARE(dialogs.lastText(), SEM_VAGA);
    }

    // Two desks after the last seat: the class's row is held by the other
    // desk's booking, so this one waits, is refused, and then finds the
    // seat gone; one booking is left.
    void twoDesksForTheLastSeat()
    {
        // 8 + 1 = 9, so exactly one seat is left for the two desks.
        reserva(12, 1, QStringLiteral("Marcada"));
        OutraEstacao outra;
        // The update changes no value; it is there to hold the class's row until the other desk
        // commits.
        outra.segurar(QStringLiteral("update TURMAS set OBS = OBS where ID = 1"));
        outra.segurar(QStringLiteral("insert into LANCAMENTO_REPOSICAO (ID, ID_MATRICULA, DATA_REPOSICAO, "
                                     "HORARIO_REPOISCAO, ID_TURMA, SITUACAO) select ID, 14, :d, '19:00:00', 1, "
                                     "'Marcada' from SP_GEN_LANCAMENTO_REPOSICAO_ID"),
            {{QStringLiteral("d"), DIA}});
        ScriptedDialogs dialogs;
        auto e = TClasseEntityReposicao::New();
        // A plain refusal would not pass either: lancar() would return false and run on into
        // QFAIL. Only the lock conflict gets past this point.
        try {
            lancar(*e, {});
            QFAIL("the booking went through a held class");
        } catch (const EConcorrencia &) { }
        // From here the other desk's booking is visible, and the class stands at 8 + 2 = 10.
        outra.confirmar();
        QVERIFY(!lancar(*e, {}, false)); // still the booking being typed
        QCOMPARE(dialogs.lastText(), SEM_VAGA);
        // The two are enrolment 12, planted at the start, and enrolment 14 from the other desk.
        QCOMPARE(contar(QStringLiteral("select count(*) from LANCAMENTO_REPOSICAO where ID_TURMA = 1 and "
                                       "SITUACAO = 'Marcada'")),
            2);
        QCOMPARE(contar(QStringLiteral("select count(*) from LANCAMENTO_REPOSICAO where ID_MATRICULA = 11")), 0);
    }

    // "Presente" only on a booking still "Marcada"; cancelling takes any;
    // No writes nothing.
    void situationChanges()
    {
        reserva(11, 2, QStringLiteral("Ausente"));
        ScriptedDialogs dialogs;
        auto e = TClasseEntityReposicao::New();
        // Counts how often the entity runs the callback it is given. It must stay at 0 through a
        // refusal and a "No", and rise by one for a change that went through.
        int registros = 0;
        const auto registrar = [&registros] { ++registros; };
        QVERIFY_THROWS_EXCEPTION(EAbort, e->MarcarPresenca(registrar));
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Não é possível alterar a situação da reposição"));
        // Answers are queued before the call that asks the question.
        dialogs.answers.enqueue(false);
        QVERIFY(!e->cancelarReposicao(registrar));
        QCOMPARE(registros, 0);
        dialogs.answers.enqueue(true);
        QVERIFY(e->cancelarReposicao(registrar));
        // A confirmed change shows two dialogs, the question and then the success message, so the
        // question is the last but one.
        QCOMPARE(dialogs.shown.at(dialogs.shown.size() - 2).text,
            QStringLiteral("Deseja cancelar a reposição do aluno selecionado"));
        QCOMPARE(dialogs.lastText(), QStringLiteral("Reposição cancelada com sucesso!"));
        QCOMPARE(registros, 1);
        QCOMPARE(coluna(QStringLiteral("select SITUACAO from LANCAMENTO_REPOSICAO")),
            QStringList{QStringLiteral("Cancelada")});

        reserva(12, 1, QStringLiteral("Marcada"));
        // A new entity is needed to stand on enrolment 12's booking, since the first one was
        // opened before that row existed.
        auto f = TClasseEntityReposicao::New();
        dialogs.answers.enqueue(true);
        QVERIFY(f->MarcarAusencia(registrar));
        QCOMPARE(dialogs.shown.at(dialogs.shown.size() - 2).text,
            QStringLiteral("Deseja marcar esta reposição com \"Ausente\"?"));
        QCOMPARE(dialogs.lastText(), QStringLiteral("A reposição foi marcada como \"Ausente\""));
        // The first booking was "Ausente" too but is now "Cancelada", so the single row left is
        // enrolment 12's.
        QCOMPARE(contar(QStringLiteral("select count(*) from LANCAMENTO_REPOSICAO where SITUACAO = 'Ausente'")), 1);
    }

    // Without the right a quick route shows the warning and makes no window.
    void quickRoutesWithoutRight_data()
    {
        QTest::addColumn<bool>("frequencia");
        QTest::newRow("attendance") << true;
        QTest::newRow("make-up") << false;
    }
    void quickRoutesWithoutRight()
    {
        QFETCH(bool, frequencia);
        // Only the right under test is withheld and the other is granted, so a route that looked
        // at the wrong right would open its window and fail here.
        entrar(frequencia ? "NAO" : "SIM", frequencia ? "SIM" : "NAO");
        ScriptedDialogs dialogs;
        const bool aberta = comJanela<QDialog>(
            [&] {
                // The refused route may end in EAbort. Catching it here lets the checks after
                // comJanela() still run.
                try {
                    if (frequencia)
                        TFactory::New()->Routes()->form_FrequenciaAcessoRapdio(1);
                    else
                        TFactory::New()->Routes()->form_ReposicaoAcessoRapido(11);
                } catch (const EAbort &) { }
            },
            [](QDialog &) {});
        QVERIFY(!aberta);
        // Compares the whole list, so a second dialog would fail as well.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
    }

    // The quick attendance dialog on an enrolment: its student shown, a
    // missing exit time refused with the dialog still open, then one mark
    // stored for that student, and no event-log line.
    void quickAttendance()
    {
        ScriptedDialogs dialogs;
        const QStringList antes = log();
        const bool aberta =
            comJanela<TFormFrequenciaAcessoRapido>([] { TFactory::New()->Routes()->form_FrequenciaAcessoRapdio(3); },
                [&](TFormFrequenciaAcessoRapido &j) {
                    QCOMPARE(j.edtMatricula->text(), QStringLiteral("3"));
                    QCOMPARE(j.edtAluno->text(), QStringLiteral("CARLA DIAS"));
                    // Date and time are proposed from the pinned clock.
                    QCOMPARE(j.edtDataFrequencia->text(), QStringLiteral("10/03/2025"));
                    QCOMPARE(j.edtHorarioFrequencia->text(), QStringLiteral("09:30:00"));
                    j.edtSituacao->setCurrentIndex(0);
                    QTest::keyClicks(j.edtHorarioEntrada, QStringLiteral("190000"));
                    QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
                    QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe um horário para a saída valido"));
                    QVERIFY(j.isVisible());
                    QCOMPARE(contar(QStringLiteral("select count(*) from LACAMENTO_FREQUENCIAS")), 0);
                    // The dialog stayed open, so only the missing exit time is typed before saving
                    // again.
                    QTest::keyClicks(j.edtHorarioSaida, QStringLiteral("210000"));
                    QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
                    QVERIFY(!j.isVisible());
                });
        // If no dialog appeared, none of the checks in the callback would have run, so this has to
        // be tested separately.
        QVERIFY(aberta);
        const QVariantHash l = TestDatabase::linha(QStringLiteral("LACAMENTO_FREQUENCIAS"),
            contar(QStringLiteral("select max(ID) from LACAMENTO_FREQUENCIAS")));
        QCOMPARE(l.value(QStringLiteral("ID_MATRICULA")).toInt(), 3);
        // Enrolment 3 plus 100, the numbering used by the test data.
        QCOMPARE(l.value(QStringLiteral("ID_ALUNO")).toInt(), 103);
        QCOMPARE(l.value(QStringLiteral("NOME_ALUNO")).toString(), QStringLiteral("CARLA DIAS"));
        QCOMPARE(l.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("Presente"));
        QCOMPARE(l.value(QStringLiteral("HORARIO_SAIDA")).toTime(), QTime(21, 0));
        QCOMPARE(log(), antes);
    }

    // An enrolment number that matches none shows 0 and no student, and
    // the save is refused at the student.
    void quickAttendanceUnknownEnrolment()
    {
        ScriptedDialogs dialogs;
        QVERIFY(
            comJanela<TFormFrequenciaAcessoRapido>([] { TFactory::New()->Routes()->form_FrequenciaAcessoRapdio(999); },
                [&](TFormFrequenciaAcessoRapido &j) {
                    QCOMPARE(j.edtMatricula->text(), QStringLiteral("0"));
                    QCOMPARE(j.edtAluno->text(), QString());
                    QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
                    // The times were left blank too, so this message shows that the student is
                    // checked before them.
                    QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe o código do aluno"));
                    QVERIFY(j.isVisible());
                }));
        QCOMPARE(contar(QStringLiteral("select count(*) from LACAMENTO_FREQUENCIAS")), 0);
    }

    // The quick make-up dialog: no class is the seat warning; the class
    // picked, an empty date is refused after the checks; then the booking
    // is stored "Marcada" with today's date and time as its booking, and
    // logged.
    void quickMakeUp()
    {
        ScriptedDialogs dialogs;
        const bool aberta = comJanela<TFormResposicaoAcessoRapido>(
            [] { TFactory::New()->Routes()->form_ReposicaoAcessoRapido(11); },
            [&](TFormResposicaoAcessoRapido &j) {
                QCOMPARE(j.edtAluno->text(), QStringLiteral("JOÃO SOUZA"));
                QCOMPARE(j.edtSituacao->currentText(), QStringLiteral("Marcada"));
                // The date is empty as well at this point, yet the seat warning comes first.
                QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
                QCOMPARE(dialogs.lastText(), SEM_VAGA);
                // The search window opens from the make-up dialog, so this wait is nested inside
                // the outer one.
                QVERIFY(
                    comJanela<TFormLocalizarRegistro>([&] { QTest::mouseClick(j.sbPesquisarTurma, Qt::LeftButton); },
                        [](TFormLocalizarRegistro &l) {
                            l.cbPesquisar->setCurrentIndex(1);
                            l.SearchBox2->setText(QStringLiteral("ITALIANO"));
                            QTest::keyClick(l.SearchBox2, Qt::Key_Return);
                            QTest::mouseClick(l.SpeedButton2, Qt::LeftButton);
                        }));
                QCOMPARE(j.edtTurma->text(), QStringLiteral("ITALIANO D"));
                // Nobody typed this time; it came with the chosen class.
                QCOMPARE(j.edtHorarioDeReposicao->text(), QStringLiteral("19:00:00"));
                QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
                QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe uma data de Reposição valida"));
                QVERIFY(j.isVisible());
                QTest::keyClicks(j.edtDataReposicao, QStringLiteral("12032025"));
                QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
                QVERIFY(!j.isVisible());
            });
        QVERIFY(aberta);
        const QVariantHash l = TestDatabase::linha(
            QStringLiteral("LANCAMENTO_REPOSICAO"), contar(QStringLiteral("select max(ID) from LANCAMENTO_REPOSICAO")));
        QCOMPARE(l.value(QStringLiteral("ID_MATRICULA")).toInt(), 11);
        QCOMPARE(l.value(QStringLiteral("ID_ALUNO")).toInt(), 111);
        QCOMPARE(l.value(QStringLiteral("ID_TURMA")).toInt(), 4);
        QCOMPARE(l.value(QStringLiteral("TURMA")).toString(), QStringLiteral("ITALIANO D"));
        QCOMPARE(l.value(QStringLiteral("DATA_REPOSICAO")).toDate(), DIA);
        QCOMPARE(l.value(QStringLiteral("DATA_MARCACAO")).toDate(), QDate(2025, 3, 10));
        QCOMPARE(l.value(QStringLiteral("HORARIO_MARCACAO")).toTime(), QTime(9, 30));
        QCOMPARE(l.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("Marcada"));
        QCOMPARE(log().last(), QStringLiteral("Lançou / Editou uma reposição para a Matrícula: 11 JOÃO SOUZA"));
    }

    // The status panel of "Reposições": an absent booking cannot become
    // present but can be cancelled; a booked one becomes present; each
    // change its log line, its button then disabled.
    void statusPanel()
    {
        // The list shows the newest booking first, so row 0 is enrolment 11 and row 1 is enrolment
        // 12.
        reserva(12, 1, QStringLiteral("Marcada"));
        reserva(11, 1, QStringLiteral("Ausente"));
        ScriptedDialogs dialogs;
        TFormLancarReposicao w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // visualRect() gives viewport coordinates, so the click must go to the viewport and not to
        // the table or window. The grid has to be on screen first, hence the wait above and the
        // tab change before the first use.
        auto clicarLinha = [&w](int linha) {
            QTest::mouseClick(w.DBGrid2->viewport(), Qt::LeftButton, {},
                w.DBGrid2->visualRect(w.DBGrid2->model()->index(linha, 0)).center());
        };
        w.pnlTabConsultar->click();
        clicarLinha(0);
        QVERIFY(w.btCancelarReposicao->isEnabled());
        QVERIFY(!w.pnlMenuSatus->isVisible());
        w.btStatus->click();
        QVERIFY(w.pnlMenuSatus->isVisible());
        w.btPresente->click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Não é possível alterar a situação da reposição"));
        dialogs.answers.enqueue(true);
        w.btCencelada->click();
        QVERIFY(!w.btCancelarReposicao->isEnabled());
        QCOMPARE(log().last(), QStringLiteral("Cancelou a Reposição da Matrícula: 11 ALGUEM"));

        clicarLinha(1);
        dialogs.answers.enqueue(true);
        w.btPresente->click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("A reposição foi marcada como \"Presente\""));
        QVERIFY(!w.btPresente->isEnabled());
        QCOMPARE(
            log().last(), QStringLiteral("Alterou a situação para (PRESNTE) da Reposição da Matrícula: 12 ALGUEM"));
        // Ordered by ID, the reverse of the list: enrolment 12 was planted first. The extra
        // parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(coluna(QStringLiteral("select SITUACAO from LANCAMENTO_REPOSICAO order by ID")),
            (QStringList{QStringLiteral("Presente"), QStringLiteral("Cancelada")}));

        // Editar is not on the bar, yet F4 still edits the selected booking.
        QVERIFY(!w.sbEditar->isVisible());
        // The window must be active before the function keys are sent, or its shortcuts may not
        // respond.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        clicarLinha(0);
        QTest::keyClick(&w, Qt::Key_F4);
        QVERIFY(w.sbSalvar->isEnabled());
        QCOMPARE(w.PageControl1->currentWidget(), w.tsCadastro);
        QVERIFY(!w.btCancelarReposicao->isEnabled());
        // F6 leaves the edit, which shows as the save button being disabled again.
        QTest::keyClick(&w, Qt::Key_F6);
        QVERIFY(!w.sbSalvar->isEnabled());
    }
};

BRV_TEST_MAIN(TestReposicao)
#include "tst_reposicao.moc"
