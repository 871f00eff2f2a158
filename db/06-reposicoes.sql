-- Attendance: make-up lessons.

-- A make-up lesson booked for an enrolled student in another class. SITUACAO
-- is "Marcada" while booked, then "Presente", "Ausente" or "Cancelada"; only
-- booked ones take a seat. The timetable reads a class's bookings from a day on.
CREATE TABLE LANCAMENTO_REPOSICAO (
    ID                 INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO           INTEGER,
    NOME_ALUNO         VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_MATRICULA       INTEGER,
    DATA_REPOSICAO     DATE,
    HORARIO_REPOISCAO  TIME,
    ID_TURMA           INTEGER,
    TURMA              VARCHAR(100),
    DIA_TURMA          VARCHAR(100),
    DATA_MARCACAO      DATE,
    HORARIO_MARCACAO   TIME,
    ID_FUNCIONARIO     INTEGER,
    NOME_FUNCIONARIO   VARCHAR(100),
    SITUACAO           VARCHAR(20),
    OBS                VARCHAR(500)
);
CREATE INDEX LANCAMENTO_REPOSICAO_TURMA ON LANCAMENTO_REPOSICAO (ID_TURMA, DATA_REPOSICAO);
CREATE INDEX LANCAMENTO_REPOSICAO_MATRICULA ON LANCAMENTO_REPOSICAO (ID_MATRICULA);

-- Attendance marks: one row per student and lesson day, "Presente" or
-- "Ausente", with the times of entry and exit. It grows into the largest
-- table a school keeps: a student's marks are read through their enrolment.
CREATE TABLE LACAMENTO_FREQUENCIAS (
    ID                   INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO             INTEGER,
    NOME_ALUNO           VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_MATRICULA         INTEGER,
    DATA_FREQUENCIA      DATE,
    HORARIO_LANCAMENTO   TIME,
    HORARIO_ENTRADA      TIME,
    HORARIO_SAIDA        TIME,
    SITUACAO             VARCHAR(20),
    JUSTIFICATIVA        VARCHAR(500),
    CONTEUDO_AULA        BLOB SUB_TYPE TEXT,
    ID_FUNCIONARIO       INTEGER,
    NOME_FUNCIONARIO     VARCHAR(100),
    OBS                  VARCHAR(500)
);
CREATE INDEX LACAMENTO_FREQUENCIAS_MATRICULA ON LACAMENTO_FREQUENCIAS (ID_MATRICULA, DATA_FREQUENCIA);
-- Grades: the school's pass mark and how a period's marks are combined,
-- the grading periods and the marks themselves.

-- One row: the settings in force are the row with the highest ID. SOMAR
-- "Sim" adds a period's marks; anything else divides their sum by DIVIDIR_POR.
CREATE TABLE CONFIG_NOTAS (
    ID               INTEGER NOT NULL PRIMARY KEY,
    MEDIA_APROVACAO  DOUBLE PRECISION,
    SOMAR            VARCHAR(10),
    DIVIDIR_POR      DOUBLE PRECISION,
    OBS              VARCHAR(200)
);

-- The grading periods as the school names them; readers copy the text.
CREATE TABLE BIMESTRE (
    ID        INTEGER NOT NULL PRIMARY KEY,
    BIMESTRE  VARCHAR(50)
);

-- One mark of one student in one module of an enrolment and one period,
-- with the situation proposed from the pass mark (or typed).
CREATE TABLE AVALIACOES (
    ID              INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO        INTEGER,
    MATRICULA       INTEGER,
    ALUNO           VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_CURSO        INTEGER,
    CURSO           VARCHAR(100),
    AVALIACAO       VARCHAR(100),
    NOTA            NUMERIC(18,4),
    DATA_AVALIACAO  DATE,
    HORA_AVALIACAO  TIME,
    ID_PROFESSOR    INTEGER,
    PROFESSOR       VARCHAR(100),
    BIMESTRE        VARCHAR(50),
    ID_PACOTE       INTEGER,
    PACOTE          VARCHAR(100),
    ID_FUNCIONARIO  INTEGER,
    FUNCIONARIO     VARCHAR(100),
    SITUACAO        VARCHAR(30),
    OBSERVACAO      VARCHAR(500)
);
-- The averages read an enrolment's marks of one period and module; the
-- register searches by name and by student, and a student's delete asks
-- whether any mark points to it.
CREATE INDEX AVALIACOES_MATRICULA ON AVALIACOES (MATRICULA, BIMESTRE, ID_CURSO);
CREATE INDEX AVALIACOES_ALUNO ON AVALIACOES (ALUNO);
CREATE INDEX AVALIACOES_ID_ALUNO ON AVALIACOES (ID_ALUNO);

-- The student block of the printed history: one row per enrolment.
CREATE VIEW VIS_DADOS_ALUNOS_HISTORICO (MATRICULA, NOME, RG, ORGAO_EXPEDIDOR, DATA_NACIMENTO, CPF, DATA_MATRICULA,
                                        PACOTE) AS
SELECT M.ID, A.NOME, A.RG, A.ORGAO_EXPEDIDOR, A.DATA_NASCIMENTO, A.CPF, M.DATA_MATRICULA, M.PACOTE
  FROM MATRICULA M
  LEFT JOIN CADASTRO_ALUNO A ON A.ID = M.ID_ALUNO;

-- Averages: one row per enrolment, module and bimester, with the make-up
-- and second-chance marks as typed and the final average and situation
-- the window showed when it saved. The unique index keeps a second desk
-- from storing another average of the same combination.
CREATE TABLE MEDIA_ALUNO (
    ID              INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO        INTEGER,
    MATRICULA       INTEGER,
    NOME_ALUNO      VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_CURSO        INTEGER,
    CURSO           VARCHAR(100),
    ID_PACOTE       INTEGER,
    PACOTE          VARCHAR(100),
    BIMESTRE        VARCHAR(50),
    MEDIA           DOUBLE PRECISION,
    RECUPERACAO     DOUBLE PRECISION,
    SEGUNDA_CHANCE  DOUBLE PRECISION,
    MEDIA_FINAL     DOUBLE PRECISION,
    SITUACAO        VARCHAR(30),
    ID_PROFESSOR    INTEGER,
    PROFESSOR       VARCHAR(100),
    ID_FUNCIONARIO  INTEGER,
    FUNCIONARIO     VARCHAR(100),
    OBS             VARCHAR(200)
);
CREATE UNIQUE INDEX MEDIA_ALUNO_MATRICULA ON MEDIA_ALUNO (MATRICULA, ID_CURSO, BIMESTRE);
CREATE INDEX MEDIA_ALUNO_ID_ALUNO ON MEDIA_ALUNO (ID_ALUNO);

-- The teachers' qualitative reports of a student per module and bimester:
-- each answer a short text from a list (or typed), free notes and an
-- observation.
CREATE TABLE ASPECTO_INTELECTUAL (
    ID                       INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO                 INTEGER,
    MATRICULA                INTEGER,
    NOME_ALUNO               VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_CURSO                 INTEGER,
    CURSO                    VARCHAR(100),
    BIMESTRE                 VARCHAR(50),
    ID_PACOTE                INTEGER,
    PACOTE                   VARCHAR(100),
    ASSIM_CONT_FACILIDADE    VARCHAR(30),
    INTERESSE_ATIVIADES      VARCHAR(30),
    PARTICIPA_AULAS          VARCHAR(30),
    REALIZA_ATIVIDADES_SALA  VARCHAR(30),
    DESRESPEITO_C_PROFESSOR  VARCHAR(30),
    INTERPRETA_INFORMACOES   VARCHAR(30),
    DESRESPEITO_C_COLEGAS    VARCHAR(30),
    DATA                     DATE,
    HORA                     TIME,
    ID_FUNCIONARIO           INTEGER,
    FUNCIONARIO              VARCHAR(100),
    ANOTACOES                VARCHAR(2500),
    OBS                      VARCHAR(200)
);
CREATE INDEX ASPECTO_INTELECTUAL_MATRICULA ON ASPECTO_INTELECTUAL (MATRICULA);
CREATE INDEX ASPECTO_INTELECTUAL_ID_ALUNO ON ASPECTO_INTELECTUAL (ID_ALUNO);
CREATE INDEX ASPECTO_INTELECTUAL_NOME ON ASPECTO_INTELECTUAL (NOME_ALUNO);

CREATE TABLE ASPECTOS_ATITUDINAL (
    ID                  INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO            INTEGER,
    MATRICULA           INTEGER,
    NOME                VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_CURSO            INTEGER,
    CURSO               VARCHAR(100),
    ID_PACOTE           INTEGER,
    PACOTE              VARCHAR(100),
    BIMESTRE            VARCHAR(50),
    ALUNO_DISCIPLINADO  VARCHAR(30),
    ALUNO_PONTUAL       VARCHAR(30),
    ALUNO_ASSIDUO       VARCHAR(30),
    ALUNO_RESPONSAVEL   VARCHAR(30),
    ALUNO_ORGANIZADO    VARCHAR(30),
    ALUNO_ATENCIOSO     VARCHAR(30),
    BOM_RELACIONAMENTO  VARCHAR(30),
    ANOTACOES           BLOB SUB_TYPE TEXT,
    ID_FUNCIONARIO      INTEGER,
    FUNCIONARIO         VARCHAR(100),
    OBS                 VARCHAR(200),
    DATA                DATE,
    HORA                TIME
);
CREATE INDEX ASPECTOS_ATITUDINAL_MATRICULA ON ASPECTOS_ATITUDINAL (MATRICULA);
CREATE INDEX ASPECTOS_ATITUDINAL_ID_ALUNO ON ASPECTOS_ATITUDINAL (ID_ALUNO);
CREATE INDEX ASPECTOS_ATITUDINAL_NOME ON ASPECTOS_ATITUDINAL (NOME);
