#pragma once
// The school the benchmarks measure against: 50 000 students, 100 000
// enrolments, 1 000 000 instalments, 100 000 messages and 20 000
// appointments unless BRV_BENCH_ALUNOS names another number of students
// (the rest in proportion), loaded with every index in place as a school's
// database grows.
#include "Bench.Comum.h"
#include "DataSet.h"
#include "Resumo.Matriculas.h"
#include "Resumo.Mensalidades.h"
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <functional>

namespace Bench {

// Generating a school of 50 000 students takes minutes, and every bench
// needs one: with BRV_BENCH_ESCOLAS naming a folder (scripts/bench sets it),
// each generation step's result is kept there as a database file, and a
// later bench that runs the same steps on the same size starts from a
// private copy of it instead (the benches write). The file's key covers what
// decides its rows: the statements that make a new database (every DDL
// file, the schema's version, the creation script), each step's name and
// generator text, the school's size, today's date (the generators date
// their rows from it) and kVersaoEscolas. A file whose key no longer matches
// is never used: the first run after a change generates again and removes
// the older file of that size and those steps. The copy is the file as the
// generation left it: index statistics never computed, the default page
// cache, as a database grown from empty is. Without BRV_BENCH_ESCOLAS (the
// test command) every bench generates its own school, as before.
//
// Bump kVersaoEscolas when the C++ side of a step changes what it stores.
inline constexpr int kVersaoEscolas = 2;

enum class Origem { Gerada, Copiada };

namespace detalhe {
inline Origem &ultimaOrigem()
{
    static Origem o = Origem::Gerada;
    return o;
}

// A hash of what makes a new database from fonte(): the statements
// scripts/esquema prints and scripts/create-database itself. Empty when
// either cannot be read.
inline QByteArray chaveDoBanco()
{
    QProcess esquema;
    esquema.start(fonte() + QStringLiteral("/scripts/esquema"), {});
    if (!esquema.waitForFinished(60000) || esquema.exitStatus() != QProcess::NormalExit || esquema.exitCode() != 0)
        return {};
    QFile criar(fonte() + QStringLiteral("/scripts/create-database"));
    if (!criar.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(esquema.readAllStandardOutput());
    h.addData(QByteArrayView("\n--\n"));
    h.addData(criar.readAll());
    return h.result().toHex();
}
} // namespace detalhe

// Where the last generation step's rows came from (tests).
inline Origem ultimaOrigem() { return detalhe::ultimaOrigem(); }

// The folder of kept schools, empty when they are not kept.
inline QString pastaEscolas() { return qEnvironmentVariable("BRV_BENCH_ESCOLAS"); }

// One generation step on this thread's database: `gerar` loads `texto`'s
// rows, or, when the cache holds that step's result for what the database
// holds now, the database file is replaced by a copy of it. A step must
// follow criarBanco or another step at once: what a bench writes in between
// is not part of the key. False (with the reason on stderr) on a failure.
inline bool etapa(const char *nome, const QString &texto, const std::function<bool()> &gerar)
{
    QByteArray &atual = detalhe::conteudo();
    const QString pasta = pastaEscolas();
    detalhe::ultimaOrigem() = Origem::Gerada;
    // Every step leaves its school as a school's database would be: without
    // the old versions its own writes left (the load's folded deltas, a
    // mass update), which every measure, or every copy, would collect again.
    const auto gerarEColetar = [&gerar] {
        if (!gerar())
            return false;
        try {
            coletarVersoes();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
        return true;
    };
    if (pasta.isEmpty() || atual.isEmpty()) {
        atual.clear();
        return gerarEColetar();
    }
    if (atual == "criado") {
        atual = detalhe::chaveDoBanco();
        if (atual.isEmpty()) {
            std::fprintf(stderr, "the creation scripts could not be read: the school is not kept\n");
            return gerarEColetar();
        }
    }
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QByteArray &parte : {atual, QByteArray(nome), texto.toUtf8(), QByteArray::number(escala().alunos),
             QDate::currentDate().toString(Qt::ISODate).toLatin1(), QByteArray::number(kVersaoEscolas)}) {
        h.addData(parte);
        h.addData(QByteArrayView("\n--\n"));
    }
    const QByteArray chave = h.result().toHex();
    QByteArray &feitas = detalhe::etapas();
    feitas += (feitas.isEmpty() ? "" : "+") + QByteArray(nome);
    const QString prefixo = QStringLiteral("%1-%2-").arg(QString::fromLatin1(feitas)).arg(escala().alunos);
    const QDir dir(pasta);
    const QString arquivo = dir.filePath(prefixo + QString::fromLatin1(chave.left(20)) + QStringLiteral(".fdb"));
    const QString banco = Database::params().database;
    QElapsedTimer t;
    t.start();
    try {
        if (QFile::exists(arquivo)) {
            Database::closeThreadConnection();
            if (!QFile::remove(banco) || !QFile::copy(arquivo, banco)) {
                std::fprintf(stderr, "could not copy %s to %s\n", qPrintable(arquivo), qPrintable(banco));
                return false;
            }
            QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            Database::open();
            atual = chave;
            detalhe::ultimaOrigem() = Origem::Copiada;
            std::printf("%s: copied from %s in %.1f s\n", nome, qPrintable(arquivo), double(t.elapsed()) / 1000.0);
            std::fflush(stdout);
            return true;
        }
        if (!gerarEColetar())
            return false;
        const double gerada = double(t.elapsed()) / 1000.0;
        Database::closeThreadConnection();
        QDir().mkpath(pasta);
        for (const QString &velho : dir.entryList({prefixo + QStringLiteral("*.fdb")}, QDir::Files))
            QFile::remove(dir.filePath(velho));
        const QString parcial = arquivo + QStringLiteral(".parcial-%1").arg(QCoreApplication::applicationPid());
        QFile::remove(parcial);
        if (QFile::copy(banco, parcial) && QFile::rename(parcial, arquivo))
            std::printf("%s: generated in %.1f s, kept in %s\n", nome, gerada, qPrintable(arquivo));
        else {
            QFile::remove(parcial);
            std::fprintf(
                stderr, "%s: generated in %.1f s, could not be kept in %s\n", nome, gerada, qPrintable(arquivo));
        }
        std::fflush(stdout);
        Database::open();
        atual = chave;
        return true;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
}

// Students with a guardian and two enrolments each; ten monthly instalments
// per enrolment, enrolled over the last six years. Past instalments are paid
// but one in twenty; the open ones of one enrolment in thirty are cancelled.
// Messages and appointments spread over the same years.
inline const char *const GERAR_ESCOLA = R"(
execute block as
  declare i integer = 1;
  declare e integer;
  declare n integer;
  declare nome varchar(100);
  declare data_mat date;
  declare venc date;
  declare situacao varchar(20);
  declare hoje date;
begin
  hoje = current_date;
  while (i <= {ALUNOS}) do
  begin
    nome = trim(decode(mod(i * 7, 24), 0, 'ANA', 1, 'BRUNO', 2, 'CARLA', 3, 'DANIEL', 4, 'EDUARDA', 5, 'FELIPE',
                  6, 'GABRIELA', 7, 'HEITOR', 8, 'ISABELA', 9, 'JOÃO', 10, 'LARISSA', 11, 'MARCOS', 12, 'NATÁLIA',
                  13, 'OTÁVIO', 14, 'PAULA', 15, 'RAFAEL', 16, 'SOFIA', 17, 'TIAGO', 18, 'VITÓRIA', 19, 'WAGNER',
                  20, 'MARIA CLARA', 21, 'PEDRO HENRIQUE', 22, 'LUÍSA', 'ARTHUR')) || ' ' ||
           trim(decode(mod(i * 11, 13), 0, 'ARAÚJO', 1, 'CAMPOS', 2, 'CARDOSO', 3, 'CASTRO', 4, 'CORREIA',
                  5, 'COSTA', 6, 'FREITAS', 7, 'MENDES', 8, 'MOREIRA', 9, 'PINTO', 10, 'ROCHA', 11, 'VIEIRA',
                  'MONTEIRO')) || ' ' ||
           trim(decode(mod(i * 13, 17), 0, 'ALMEIDA', 1, 'BARBOSA', 2, 'CARVALHO', 3, 'DIAS', 4, 'FERREIRA',
                  5, 'GOMES', 6, 'LIMA', 7, 'MARTINS', 8, 'NASCIMENTO', 9, 'OLIVEIRA', 10, 'PEREIRA',
                  11, 'RIBEIRO', 12, 'SANTOS', 13, 'SILVA', 14, 'SOUZA', 15, 'TEIXEIRA', 'CONCEIÇÃO'));
    insert into CADASTRO_ALUNO (ID, NOME, CPF, DATA_CADASTRO, OPTANTE_NFE)
      values (:i, :nome, lpad(:i, 11, '0'), dateadd(-mod(:i, 2200) day to :hoje), 'NAO');
    insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, NOME_ALUNO, CPF)
      values (:i, 'RESPONSÁVEL ' || :i, :i, :nome, lpad(:i + 500000, 11, '0'));
    e = 2 * :i - 1;
    while (e <= 2 * :i) do
    begin
      data_mat = dateadd(-mod(e * 37, 2200) day to :hoje);
      insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA, DATA_MATRICULA, QUANTIDADE_PARCELAS)
        values (:e, :i, :nome, iif(mod(:e, 30) = 0, 'Cancelada', 'ATIVA'), :data_mat, 10);
      n = 1;
      while (n <= 10) do
      begin
        venc = dateadd(n month to data_mat);
        -- trimmed: the literals' common type would pad 'Nao' to 'Nao      ',
        -- which no program writes
        situacao = trim(iif(venc < hoje and mod(e * 7 + n * 3, 20) <> 0, 'Sim',
                       iif(mod(e, 30) = 0, 'CANCELADA', 'Nao')));
        insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA,
                                  NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, VALOR_PAGO, DATA_PAGAMENTO)
          values ((:e - 1) * 10 + :n, :i, :nome, :e, 10, 150, :n, :venc, :situacao,
                  iif(:situacao = 'Sim', 150, null), iif(:situacao = 'Sim', :venc, null));
        n = n + 1;
      end
      e = e + 1;
    end
    i = i + 1;
  end
  i = 1;
  while (i <= {RECADOS}) do
  begin
    insert into RECADOS_ALUNOS (ID, ID_ALUNO, ID_MATRICULA, RECADO, DATA_AVISO, VISTO)
      values (:i, 1 + mod(:i, {ALUNOS}), 1 + mod(:i, {MATRICULAS}), 'RECADO ' || :i,
              dateadd(-mod(:i * 13, 2200) day to :hoje), iif(mod(:i, 3) = 0, 'Sim', 'Nao'));
    i = i + 1;
  end
  i = 1;
  while (i <= {COMPROMISSOS}) do
  begin
    venc = dateadd(-mod(:i * 17, 2000) day to :hoje);
    insert into AGENDA_COMPROMISSOS (ID, COMPROMISSOS, DIA, MES, ANO, REALIZADO)
      values (:i, 'COMPROMISSO ' || :i, lpad(extract(day from :venc), 2, '0'),
              lpad(extract(month from :venc), 2, '0'), extract(year from :venc), 'Nao');
    i = i + 1;
  end
end)";

// Loads the school into this thread's database and moves each sequence past
// the ids it used; false (with the reason on stderr) when a statement fails.
inline bool gerarEscola()
{
    const bool ok = etapa("escola", QString::fromUtf8(GERAR_ESCOLA), [] {
        try {
            executar(sql(QString::fromUtf8(GERAR_ESCOLA)));
            for (const char *tabela : {"CADASTRO_ALUNO", "RESPONSAVEL_ALUNO", "MATRICULA", "MENSALIDADES",
                     "RECADOS_ALUNOS", "AGENDA_COMPROMISSOS"})
                executar(QStringLiteral("alter sequence GEN_%1_ID restart with %2")
                             .arg(QString::fromLatin1(tabela))
                             .arg(SqlDataSet::scalar(
                                 QStringLiteral("select max(ID) from %1").arg(QString::fromLatin1(tabela)))
                                      .toLongLong()));
            // The load's deltas folded, as the background worker does within a
            // minute of any write.
            ResumoMensalidades::dobrar();
            ResumoMatriculas::dobrar();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
        return true;
    });
    if (!ok)
        return false;
    const Escala &e = escala();
    std::printf("school: %s students, %s enrolments, %s instalments, %s messages, %s appointments\n",
        numero(e.alunos).constData(), numero(e.matriculas()).constData(), numero(e.mensalidades()).constData(),
        numero(e.recados()).constData(), numero(e.compromissos()).constData());
    std::fflush(stdout);
    return true;
}

} // namespace Bench

namespace Bench {

// Reminders: every overdue instalment reminded twice, a week apart (the
// overdue windows show the latest of each row). Loaded after gerarEscola.
inline bool gerarLembretes()
{
    try {
        for (int dias : {8, 1})
            executar(QStringLiteral(
                "insert into LEMBRETES_MENSALIDADES (ID, ID_MENSALIDADE, ID_RESPONSAVEL, RESPONSAVEL, DATA_HORA, CANAL) "
                "select next value for GEN_LEMBRETES_MENSALIDADES_ID, ID, ID_ALUNO, 'RESPONSÁVEL ' || ID_ALUNO, "
                "dateadd(-%1 day to current_timestamp), 'WhatsApp' from MENSALIDADES "
                "where SITUACAO = 'Nao' and DATA_VENCIMENTO < current_date")
                         .arg(dias));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    std::printf("reminders: %lld\n", contar(QStringLiteral("select count(*) from LEMBRETES_MENSALIDADES")));
    std::fflush(stdout);
    return true;
}

} // namespace Bench

namespace Bench {

// Attendance: twenty marks per student (ten per enrolment), weekly lesson
// days going back from today, one in nine absent: 1 000 000 marks for the
// default school. Loaded after gerarEscola.
inline const char *const GERAR_FREQUENCIAS = R"(
execute block as
  declare i integer = 1;
  declare e integer;
  declare hoje date;
begin
  hoje = current_date;
  while (i <= {FREQUENCIAS}) do
  begin
    e = 1 + mod(i - 1, {MATRICULAS});
    insert into LACAMENTO_FREQUENCIAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, DATA_FREQUENCIA, HORARIO_LANCAMENTO,
                                       HORARIO_ENTRADA, HORARIO_SAIDA, SITUACAO, CONTEUDO_AULA, ID_FUNCIONARIO,
                                       NOME_FUNCIONARIO)
      values (:i, (:e + 1) / 2, 'ALUNO ' || ((:e + 1) / 2), :e, dateadd(-7 * ((:i - 1) / {MATRICULAS}) day to :hoje),
              '19:05:00', '19:00:00', '21:00:00', iif(mod(:i, 9) = 0, 'Ausente', 'Presente'), 'AULA ' || :i, 1,
              'ADMIN');
    i = i + 1;
  end
end)";

inline qint64 frequencias() { return 20 * escala().alunos; }

// Loads the marks; false (with the reason on stderr) when it fails.
inline bool gerarFrequencias()
{
    const bool ok = etapa("frequencias", QString::fromUtf8(GERAR_FREQUENCIAS), [&] {
        try {
            executar(sql(QString::fromUtf8(GERAR_FREQUENCIAS))
                         .replace(QStringLiteral("{FREQUENCIAS}"), QString::number(frequencias())));
            executar(QStringLiteral("alter sequence GEN_LACAMENTO_FREQUENCIAS_ID restart with %1").arg(frequencias()));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
        return true;
    });
    if (!ok)
        return false;
    std::printf("attendance: %s marks\n", numero(frequencias()).constData());
    std::fflush(stdout);
    return true;
}

} // namespace Bench

namespace Bench {

// The shop: products, sales and sale instalments in proportion to the
// school (for 50 000 students: 20 000 products, 200 000 sales with two lines
// each, 1 000 000 instalments), sold over the last six years. Even sales
// are paid at once, half of them to nobody ("Não informado"); odd sales go
// to a student in nine instalments, paid when due but one in twelve. One
// product in ten may be sold beyond its stock; every stock is large enough
// for the benchmarks' own sales. Loaded after gerarEscola (the students).
struct Loja
{
    qint64 produtos() const { return std::max<qint64>(1, escala().alunos * 2 / 5); }
    qint64 vendas() const { return 4 * escala().alunos; }
    qint64 parcelas() const { return vendas() / 2 + (vendas() / 2) * 9 + (vendas() % 2) * 9; }
};

inline Loja loja() { return {}; }

inline const char *const GERAR_LOJA = R"(
execute block as
  declare i integer = 1;
  declare p integer = 1;
  declare n integer;
  declare cliente integer;
  declare nome varchar(150);
  declare cpf varchar(20);
  declare dia date;
  declare venc date;
  declare total numeric(18,4);
  declare situacao varchar(20);
  declare hoje date;
begin
  hoje = current_date;
  while (i <= {PRODUTOS}) do
  begin
    insert into PRODUTOS (ID, PRODUTO, DESCRICAO, COD_BARRAS, DATA_CADASTRO, VALOR_CUSTO, VALOR_VENDA,
                          QUANTIDADE_MINIMA, QUANTIDADE_ATUAL, MARCA, UNIDADE_MEDIDA, VENDER_COM_EST_BAIXO)
      values (:i, 'PRODUTO ' || :i, 'DESCRIÇÃO DO PRODUTO ' || :i, '789' || lpad(:i, 10, '0'),
              dateadd(-mod(:i, 2200) day to :hoje), 5 + mod(:i, 40), 10 + mod(:i, 90), 5, 1000000, 'MARCA ' || mod(:i, 50),
              'UN', iif(mod(:i, 10) = 0, 'Sim', 'Nao'));
    i = i + 1;
  end
  i = 1;
  while (i <= {VENDAS}) do
  begin
    dia = dateadd(-mod(:i * 31, 2200) day to :hoje);
    total = 2 * (10 + mod(:i, 90));
    if (mod(i, 2) = 1 or mod(i, 4) = 2) then
    begin
      cliente = 1 + mod(:i * 7, {ALUNOS});
      select NOME, CPF from CADASTRO_ALUNO where ID = :cliente into :nome, :cpf;
    end
    else
    begin
      cliente = 0;
      nome = 'Não informado';
      cpf = '';
    end
    insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, VALOR_VENDA, DESCONTO, ACRESCIMO,
                                 VALOR_TOTAL_VENDA, QUANTIDADE_PARCELAS, FORMA_PAGAMENTO, SITUACAO, DATA_VENDA,
                                 HORA_VENDA)
      values (:i, :cliente, :nome, :cpf, :total, 0, 0, :total, iif(mod(:i, 2) = 1, 9, 1),
              iif(mod(:i, 2) = 1, null, 'DINHEIRO'), iif(mod(:i, 2) = 1, 'parcelada', 'Pago'), :dia, '10:00:00');
    insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, VALOR_UN, QUANTIDADE,
                              VALOR_TOTAL)
      values (2 * :i - 1, :i, :cliente, :nome, 1 + mod(:i * 7, {PRODUTOS}), 'PRODUTO ' || (1 + mod(:i * 7, {PRODUTOS})),
              :total / 2, 1, :total / 2);
    insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, VALOR_UN, QUANTIDADE,
                              VALOR_TOTAL)
      values (2 * :i, :i, :cliente, :nome, 1 + mod(:i * 13, {PRODUTOS}), 'PRODUTO ' || (1 + mod(:i * 13, {PRODUTOS})),
              :total / 2, 1, :total / 2);
    if (mod(i, 2) = 0) then
    begin
      insert into PARCELAS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, QUANTIDADE_PARCELAS, NUMERO_PARCELAS,
                                   VALOR_PARCELA, VALOR_TOTAL_PAGAMENTO, FORMA_PAGAMENTO, SITUACAO, DATA_VENCIMENTO,
                                   DATA_PAGAMENTO)
        values (:p, :i, :cliente, :nome, 1, 1, :total, :total, 'DINHEIRO', 'Pago', :dia, :dia);
      p = p + 1;
    end
    else
    begin
      n = 1;
      while (n <= 9) do
      begin
        venc = dateadd(month, n - 1, dia);
        situacao = trim(iif(venc < hoje and mod(:i + n, 12) <> 0, 'Pago', 'A receber'));
        insert into PARCELAS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, QUANTIDADE_PARCELAS, NUMERO_PARCELAS,
                                     VALOR_PARCELA, VALOR_TOTAL_PAGAMENTO, FORMA_PAGAMENTO, SITUACAO,
                                     DATA_VENCIMENTO, DATA_PAGAMENTO)
          values (:p, :i, :cliente, :nome, 9, :n, :total / 9, :total, iif(:situacao = 'Pago', 'DINHEIRO', null),
                  :situacao, :venc, iif(:situacao = 'Pago', :venc, null));
        p = p + 1;
        n = n + 1;
      end
    end
    i = i + 1;
  end
end)";

// Loads the shop and moves each sequence past the ids it used; false (with
// the reason on stderr) when a statement fails.
inline bool gerarLoja()
{
    const Loja l = loja();
    const bool ok = etapa("loja", QString::fromUtf8(GERAR_LOJA), [&] {
        try {
            executar(sql(QString::fromUtf8(GERAR_LOJA))
                         .replace(QStringLiteral("{PRODUTOS}"), QString::number(l.produtos()))
                         .replace(QStringLiteral("{VENDAS}"), QString::number(l.vendas())));
            for (const char *tabela : {"PRODUTOS", "VENDAS_PRODUTOS", "ITENS_VENDAS", "PARCELAS_VENDAS"})
                executar(QStringLiteral("alter sequence GEN_%1_ID restart with %2")
                             .arg(QString::fromLatin1(tabela))
                             .arg(SqlDataSet::scalar(
                                 QStringLiteral("select max(ID) from %1").arg(QString::fromLatin1(tabela)))
                                      .toLongLong()));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
        return true;
    });
    if (!ok)
        return false;
    std::printf("shop: %s products, %s sales, %s sale lines, %s sale instalments\n", numero(l.produtos()).constData(),
        numero(l.vendas()).constData(), numero(2 * l.vendas()).constData(), numero(l.parcelas()).constData());
    std::fflush(stdout);
    return true;
}

} // namespace Bench

namespace Bench {

// Classes of forty: each student's first enrolment in one of them (class t
// takes students t, t + n, t + 2n...: every class's rows spread over the
// table, as they come with the years), one module per such enrolment, and
// four marks in each of two bimesters (400 000 marks for the default
// school); the grade settings of a school that divides the sum by four.
// Loaded after gerarEscola.
inline const char *const GERAR_TURMAS = R"(
execute block as
  declare i integer = 1;
  declare t integer;
  declare b integer;
  declare k integer;
  declare a integer = 1;
  declare nome varchar(100);
begin
  insert into CONFIG_NOTAS (ID, MEDIA_APROVACAO, SOMAR, DIVIDIR_POR, OBS) values (1, 7, 'Nao', 4, '');
  insert into BIMESTRE (ID, BIMESTRE) values (1, '1º BIMESTRE');
  insert into BIMESTRE (ID, BIMESTRE) values (2, '2º BIMESTRE');
  insert into CADASTRO_PROFESSORES (ID, NOME) values (1, 'HELENA DUARTE');
  insert into DIAS (ID, DIAS) values (1, 'SEGUNDA E QUARTA');
  insert into HORARIOS_AULAS (ID, HORARIOS) values (1, '19:00:00 - 21:00:00');
  insert into SALA (ID, SALA, VAGAS) values (1, 'SALA 1', 40);
  while (i <= {TURMAS}) do
  begin
    insert into TURMAS (ID, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, TURNO, NOME_TURMA, ATIVA,
                        ID_PROFESSOR, PROFESSOR)
      values (:i, 1, 'SEGUNDA E QUARTA', 1, '19:00:00 - 21:00:00', 1, 'SALA 1', 'Noturno', 'TURMA ' || :i, 'Sim', 1,
              'HELENA DUARTE');
    i = i + 1;
  end
  i = 1;
  while (i <= {ALUNOS}) do
  begin
    t = 1 + mod(i - 1, {TURMAS});
    select NOME from CADASTRO_ALUNO where ID = :i into :nome;
    insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_DIA, DIAS, ID_HORARIO, HORARIOS, ID_SALA,
                                   SALA, ID_TURMA, TURMA)
      values (:i, :i, :nome, 2 * :i - 1, 1, 'SEGUNDA E QUARTA', 1, '19:00:00 - 21:00:00', 1, 'SALA 1', :t,
              'TURMA ' || :t);
    insert into MATRICULA_MODULO (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_MODULO, MODULO)
      values (:i, :i, :nome, 2 * :i - 1, 1, 'CONVERSAÇÃO');
    b = 1;
    while (b <= 2) do
    begin
      k = 1;
      while (k <= 4) do
      begin
        insert into AVALIACOES (ID, ID_ALUNO, MATRICULA, ALUNO, ID_CURSO, CURSO, AVALIACAO, NOTA, DATA_AVALIACAO,
                                ID_PROFESSOR, PROFESSOR, BIMESTRE, ID_PACOTE, PACOTE, SITUACAO)
          values (:a, :i, 2 * :i - 1, :nome, 1, 'CONVERSAÇÃO', 'PROVA ' || :k, 4 + mod(:i * 7 + :k * 3 + :b, 7),
                  dateadd(-mod(:a, 300) day to current_date), 1, 'HELENA DUARTE', :b || 'º BIMESTRE', 1,
                  'INGLÊS COMPLETO', '');
        a = a + 1;
        k = k + 1;
      end
      b = b + 1;
    end
    i = i + 1;
  end
end)";

inline qint64 turmas() { return std::max<qint64>(1, escala().alunos / 40); }

// Loads the classes, modules and marks and moves the sequences past the
// ids used; false (with the reason on stderr) when it fails.
inline bool gerarTurmas()
{
    const bool ok = etapa("turmas", QString::fromUtf8(GERAR_TURMAS), [&] {
        try {
            executar(
                sql(QString::fromUtf8(GERAR_TURMAS)).replace(QStringLiteral("{TURMAS}"), QString::number(turmas())));
            for (const char *tabela : {"TURMAS", "MATRICULAS_TURMAS", "MATRICULA_MODULO", "AVALIACOES"})
                executar(QStringLiteral("alter sequence GEN_%1_ID restart with %2")
                             .arg(QString::fromLatin1(tabela))
                             .arg(SqlDataSet::scalar(
                                 QStringLiteral("select max(ID) from %1").arg(QString::fromLatin1(tabela)))
                                      .toLongLong()));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
        return true;
    });
    if (!ok)
        return false;
    std::printf("classes: %s of about 40 students, %s marks\n", numero(turmas()).constData(),
        numero(8 * escala().alunos).constData());
    std::fflush(stdout);
    return true;
}

} // namespace Bench
