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
