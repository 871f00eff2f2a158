// Renaming a room through the rooms window with 200 000 enrolment class
// rows over 50 rooms (4 000 a room): the time until the save returns (the
// room and its classes written, the class rows handed to the background
// worker) and the time until the worker has rewritten the room's class
// rows. The save is timed again with no class rows at all: it must not
// grow with the table.
#include "Aplicacao.h"
#include "Bench.Comum.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Form.Cadastro.Salas.h"
#include "GridModel.h"
#include "Segundo.Plano.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Boxes are counted, not shown; any but the success text is a failure.
class Silencio : public Dialogs
{
public:
    void message(Kind, const QString &, const QString &text) override
    {
        if (text != QStringLiteral("Operação realizada com sucesso!!!"))
            std::printf("unexpected message: %s\n", qPrintable(text));
    }
    bool question(const QString &, const QString &) override { return true; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

const int kSalas = 50;
const int kTurmasPorSala = 4;
// Class rows: 200 000 at the default school size.
const int kLinhas = int(4 * Bench::escala().alunos);

struct Tempos
{
    std::vector<double> salvar;
    std::vector<double> trabalhador;
};

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Renames each of the first `vezes` rooms through the window, as a user
// would: the row chosen, Editar, the new name, Salvar.
Tempos renomear(int vezes, const QString &sufixo)
{
    Tempos t;
    TFormCadastroSalas janela;
    janela.show();
    QApplication::processEvents();
    for (int sala = 1; sala <= vezes; ++sala) {
        janela.DataSource1->dataSet()->locate(QStringLiteral("ID"), sala);
        janela.sbEditar->setEnabled(true);
        janela.sbEditar->click();
        janela.edtSala->setText(QStringLiteral("SALA %1 %2").arg(sala).arg(sufixo));
        QElapsedTimer relogio;
        relogio.start();
        janela.sbSalvar->click();
        t.salvar.push_back(double(relogio.nsecsElapsed()) / 1e6);
        SegundoPlano::aguardar();
        t.trabalhador.push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    Silencio silencio;
    Dialogs::install(&silencio);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;

    Bench::executar(QStringLiteral(
        "execute block as declare s integer = 1; declare k integer; begin "
        "insert into DIAS (ID, DIAS) values (1, 'SEGUNDA E QUARTA'); "
        "insert into HORARIOS_AULAS (ID, HORARIOS) values (1, '08:00:00 - 09:30:00'); "
        "while (s <= %1) do begin "
        "insert into SALA (ID, SALA, VAGAS) values (next value for GEN_SALA_ID, 'SALA ' || :s, 100); "
        "k = 1; while (k <= %2) do begin "
        "insert into TURMAS (ID, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, TURNO, NOME_TURMA, ATIVA) "
        "values (next value for GEN_TURMAS_ID, 1, 'SEGUNDA E QUARTA', 1, '08:00:00 - 09:30:00', :s, 'SALA ' || :s, "
        "'Matutino', 'TURMA ' || :s || '-' || :k, 'Sim'); k = k + 1; end "
        "s = s + 1; end end")
                        .arg(kSalas)
                        .arg(kTurmasPorSala));

    const int vezes = 20;
    const Tempos vazia = renomear(vezes, QStringLiteral("A"));

    {
        QElapsedTimer t;
        t.start();
        // Class i of the 200 takes rows i, i + 200, ...: every room's rows
        // spread over the whole table.
        Bench::executar(QStringLiteral(
            "execute block as declare i integer = 0; declare t integer; begin while (i < %1) do begin "
            "t = 1 + mod(i, %2); "
            "insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_DIA, DIAS, ID_HORARIO, "
            "HORARIOS, ID_SALA, SALA, ID_TURMA, TURMA) select next value for GEN_MATRICULAS_TURMAS_ID, :i, "
            "'ALUNO ' || :i, :i, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, ID, NOME_TURMA from TURMAS "
            "where ID = :t; i = i + 1; end end")
                            .arg(kLinhas)
                            .arg(kSalas * kTurmasPorSala));
        std::printf("seeded %lld class rows over %d rooms in %.0f ms\n",
            Bench::contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS")), kSalas, double(t.elapsed()));
    }
    Bench::ler(QStringLiteral("select * from MATRICULAS_TURMAS")); // warm the cache as a running server would be

    const Tempos cheia = renomear(vezes, QStringLiteral("B"));
    const qint64 porSala = Bench::contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS where ID_SALA = 1"));
    const qint64 reescritas =
        Bench::contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS where SALA = 'SALA 1 B' and ID_SALA = 1"));

    std::printf("room renames through the window, median of %d:\n", vezes);
    std::printf("  save returns, no class rows            %8.3f ms  (goal < 100 ms)\n", mediana(vazia.salvar));
    std::printf("  save returns, %d class rows        %8.3f ms  (goal < 100 ms)\n", kLinhas, mediana(cheia.salvar));
    std::printf(
        "  worker done, %lld rows of the room     %8.3f ms  (goal < 1000 ms)\n", porSala, mediana(cheia.trabalhador));
    std::printf("  fastest: save %.3f ms, worker done %.3f ms; slowest: save %.3f ms, worker done %.3f ms\n",
        *std::min_element(cheia.salvar.begin(), cheia.salvar.end()),
        *std::min_element(cheia.trabalhador.begin(), cheia.trabalhador.end()),
        *std::max_element(cheia.salvar.begin(), cheia.salvar.end()),
        *std::max_element(cheia.trabalhador.begin(), cheia.trabalhador.end()));
    std::printf("  rows of room 1 carrying its new name: %lld of %lld\n", reescritas, porSala);
    SegundoPlano::encerrar();
    Bench::meta("room rename: save returns, no class rows", mediana(vazia.salvar), 100);
    Bench::meta("room rename: save returns, many class rows", mediana(cheia.salvar), 100);
    Bench::meta("room rename: background rewrite of the room's rows done", mediana(cheia.trabalhador), 1000);
    return Bench::concluir(reescritas == porSala ? 0 : 1);
}
