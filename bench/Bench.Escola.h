#pragma once
// The school the benchmarks measure against: 50 000 students, 100 000
// enrolments, 1 000 000 instalments, 100 000 messages and 20 000
// appointments unless BRV_BENCH_ALUNOS names another number of students
// (the rest in proportion), loaded with every index in place as a school's
// database grows.
#include "Bench.Comum.h"
#include "DataSet.h"
#include <cstdio>

namespace Bench {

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
    try {
        executar(sql(QString::fromUtf8(GERAR_ESCOLA)));
        for (const char *tabela : {"CADASTRO_ALUNO", "RESPONSAVEL_ALUNO", "MATRICULA", "MENSALIDADES", "RECADOS_ALUNOS",
                 "AGENDA_COMPROMISSOS"})
            executar(
                QStringLiteral("alter sequence GEN_%1_ID restart with %2")
                    .arg(QString::fromLatin1(tabela))
                    .arg(SqlDataSet::scalar(QStringLiteral("select max(ID) from %1").arg(QString::fromLatin1(tabela)))
                             .toLongLong()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    const Escala &e = escala();
    std::printf("school: %s students, %s enrolments, %s instalments, %s messages, %s appointments\n",
        numero(e.alunos).constData(), numero(e.matriculas()).constData(), numero(e.mensalidades()).constData(),
        numero(e.recados()).constData(), numero(e.compromissos()).constData());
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
    try {
        executar(sql(QString::fromUtf8(GERAR_FREQUENCIAS))
                     .replace(QStringLiteral("{FREQUENCIAS}"), QString::number(frequencias())));
        executar(QStringLiteral("alter sequence GEN_LACAMENTO_FREQUENCIAS_ID restart with %1").arg(frequencias()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    std::printf("attendance: %s marks\n", numero(frequencias()).constData());
    std::fflush(stdout);
    return true;
}

} // namespace Bench
