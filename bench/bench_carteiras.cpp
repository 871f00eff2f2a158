// The card picker over the bench school (100 000 enrolments), every student
// with a photo: a name contains-search read to its first screen, beside the
// plain select of the same rows without the photo; then a card added (the
// one photo read). Goal: under 0.3 s for the search, under 20 ms for a name
// no student holds (answered by the name pieces).
#include "Bench.Escola.h"
#include "Classe.Impressao.Carteira.h"
#include "DataSet.h"
#include "Registro.Subsistemas.h"
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kTela = 50; // rows of a first screenful

void report(const char *what, double busca, double plano, double meta = 300)
{
    std::printf("%-46s picker %8.3f ms   plain %8.3f ms   (goal < %.0f ms)\n", what, busca, plano, meta);
    Bench::meta(QByteArray("card picker: ") + what, busca, meta, plano);
}

void listar(const QString &texto)
{
    auto entidade = TEntityImpressaoCarteira::New();
    entidade->LocalizarAluno(QStringLiteral("NOME"), texto, nullptr);
    SqlDataSet &ds = entidade->alunos();
    int n = 0;
    for (ds.first(); !ds.eof() && n < kTela; ds.next(), ++n)
        (void)ds.fieldByName(QStringLiteral("NOME")).asString();
}

void plano(const QString &texto)
{
    Bench::ler(QStringLiteral("select ID, NOME, CPF, MATRICULA, PACOTE, SITUACAO from VIS_ALUNOS_MATRICULAS "
                              "where NOME like :v order by MATRICULA desc"),
        {{QStringLiteral("v"), QLatin1Char('%') + texto + QLatin1Char('%')}}, kTela, 6);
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

    QImage imagem(300, 400, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG", 90);
    Bench::executar(QStringLiteral("update CADASTRO_ALUNO set FOTO = :f"), {{QStringLiteral("f"), buffer.data()}});
    std::printf("%lld enrolments, every student with a photo of %lld bytes\n",
        Bench::contar(QStringLiteral("select count(*) from VIS_ALUNOS_MATRICULAS")), qint64(buffer.size()));

    const int runs = 15;
    listar(QStringLiteral("SILVA"));
    plano(QStringLiteral("SILVA"));
    report("name contains (silva), first screen", Bench::medianMs(runs, [] { listar(QStringLiteral("silva")); }),
        Bench::medianMs(runs, [] { plano(QStringLiteral("SILVA")); }));
    report("name contains, few rows (monteiro almeida)",
        Bench::medianMs(runs, [] { listar(QStringLiteral("monteiro almeida")); }),
        Bench::medianMs(runs, [] { plano(QStringLiteral("MONTEIRO ALMEIDA")); }));
    // A name no student holds: the plain LIKE reads every enrolment, the
    // name pieces answer at once.
    report("name contains, none (xyz)", Bench::medianMs(runs, [] { listar(QStringLiteral("xyz")); }),
        Bench::medianMs(runs, [] { plano(QStringLiteral("XYZ")); }), 20);
    report("name contains, some hundreds (vieira dias)",
        Bench::medianMs(runs, [] { listar(QStringLiteral("vieira dias")); }),
        Bench::medianMs(runs, [] { plano(QStringLiteral("VIEIRA DIAS")); }));
    {
        auto entidade = TEntityImpressaoCarteira::New();
        entidade->LocalizarAluno(QStringLiteral("NOME"), QStringLiteral("silva"), nullptr);
        std::printf("%-46s %s\n", "plan of the search",
            qPrintable(Bench::plano(entidade->alunos().sql(), entidade->alunos().params())));
    }

    // A card added: the photo of its one enrolment read.
    auto entidade = TEntityImpressaoCarteira::New();
    entidade->LocalizarAluno(QStringLiteral("NOME"), QStringLiteral("silva"), nullptr);
    entidade->RetornarConfiguracoesCarteira(nullptr);
    auto cartoes = CartoesAlunos::criarTabelaCarteiras();
    MemDataSet empresa;
    empresa.addField(QStringLiteral("NOME_FANTASIA"), FieldType::String, 100);
    empresa.createDataSet();
    const double cartao = Bench::medianMs(runs, [&] {
        SqlDataSet &aluno = entidade->alunos();
        const QByteArray foto = entidade->foto(aluno.fieldByName(QStringLiteral("MATRICULA")).asInteger());
        CartoesAlunos::adicionar(*cartoes, aluno, foto, empresa, entidade->configuracoes(), QDate());
    });
    std::printf("%-46s %8.3f ms\n", "one card added (its photo read)", cartao);
    Bench::meta("card picker: one card added (its photo read)", cartao, 0);
    return Bench::concluir();
}
