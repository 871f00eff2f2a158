-- Courses and classes.

CREATE TABLE DIAS (
    ID   INTEGER NOT NULL PRIMARY KEY,
    DIAS VARCHAR(100)
);
CREATE INDEX DIAS_DIAS ON DIAS (DIAS);

-- Time slots: the start and the end time as one text ("08:00:00 - 09:30:00").
CREATE TABLE HORARIOS_AULAS (
    ID       INTEGER NOT NULL PRIMARY KEY,
    HORARIOS VARCHAR(30)
);

-- Rooms; a class's seats are the VAGAS of its room.
CREATE TABLE SALA (
    ID    INTEGER NOT NULL PRIMARY KEY,
    SALA  VARCHAR(100),
    VAGAS INTEGER
);

-- Teachers, with the pay rates of the worked-hours calculation and a photo.
CREATE TABLE CADASTRO_PROFESSORES (
    ID                   INTEGER NOT NULL PRIMARY KEY,
    NOME                 VARCHAR(75) COLLATE UNICODE_CI_AI,
    CPF                  VARCHAR(20),
    ENDERECO             VARCHAR(150),
    BAIRRO               VARCHAR(100),
    COMPLEMENTO          VARCHAR(100),
    NUMERO               INTEGER,
    CEP                  VARCHAR(10),
    CIDADE               VARCHAR(100),
    ESTADO               VARCHAR(30),
    TELEFONE             VARCHAR(20),
    CELULAR              VARCHAR(20),
    WHATSAPP             VARCHAR(20),
    EMAIL                VARCHAR(150),
    VALOR_POR_HORA_AULA  NUMERIC(18,4),
    VALOR_POR_ALUNO      NUMERIC(18,4),
    ID_FUNCIONARIO       INTEGER,
    NOME_FUNCIONARIO     VARCHAR(100),
    OBS                  VARCHAR(500),
    DATA_NASCIMENTO      DATE,
    DATA_CADASTRO        DATE,
    FOTO                 BLOB SUB_TYPE BINARY
);
CREATE INDEX CADASTRO_PROFESSORES_NOME ON CADASTRO_PROFESSORES (NOME);

-- A class meets on one class day, in one time slot and one room, with an
-- optional teacher; it keeps copies of their names. ATIVA is "Sim" or "Nao".
CREATE TABLE TURMAS (
    ID            INTEGER NOT NULL PRIMARY KEY,
    ID_DIAS       INTEGER,
    DIAS          VARCHAR(100),
    ID_HORARIO    INTEGER,
    HORARIOS      VARCHAR(30),
    ID_SALA       INTEGER,
    SALA          VARCHAR(100),
    TURNO         VARCHAR(20),
    NOME_TURMA    VARCHAR(100) COLLATE UNICODE_CI_AI,
    ATIVA         VARCHAR(3),
    OBS           VARCHAR(500),
    ID_PROFESSOR  INTEGER,
    PROFESSOR     VARCHAR(75)
);
CREATE INDEX TURMAS_NOME_TURMA ON TURMAS (NOME_TURMA);
CREATE INDEX TURMAS_ID_DIAS ON TURMAS (ID_DIAS);
CREATE INDEX TURMAS_ID_HORARIO ON TURMAS (ID_HORARIO);
CREATE INDEX TURMAS_ID_SALA ON TURMAS (ID_SALA);

-- Modules: the courses and subjects sold alone or inside packages.
CREATE TABLE MODULOS (
    ID                     INTEGER NOT NULL PRIMARY KEY,
    MODULO                 VARCHAR(100),
    DURACAO_MEDIA_MESES    DOUBLE PRECISION,
    DURACAO_MEDIA_HORAS    DOUBLE PRECISION,
    VALOR_MODULO_AVISTA    NUMERIC(18,4),
    VALOR_MODULO_DESCONTO  NUMERIC(18,4),
    VALOR_PARCELADO        NUMERIC(18,4),
    VALOR_POR_PARCELA      NUMERIC(18,4),
    OBS                    VARCHAR(500)
);
CREATE INDEX MODULOS_MODULO ON MODULOS (MODULO);

-- Packages: a bundle of modules sold as one course, with its own prices.
CREATE TABLE PACOTE (
    ID                  INTEGER NOT NULL PRIMARY KEY,
    NOME_PACOTE         VARCHAR(100) COLLATE UNICODE_CI_AI,
    VALOR_AVISTA        NUMERIC(18,4),
    VALOR_PARCELADO     NUMERIC(18,4),
    VALOR_COM_DESCONTO  NUMERIC(18,4),
    DURACAO_MESES       INTEGER,
    DURACAO_HORAS       DOUBLE PRECISION,
    VALOR_POR_PARCELA   NUMERIC(18,4),
    OBS                 VARCHAR(500)
);
CREATE INDEX PACOTE_NOME_PACOTE ON PACOTE (NOME_PACOTE);

-- The modules of each package. A module in a package cannot be deleted;
-- deleting a package deletes its PACOTE row only.
CREATE TABLE MODULOS_PACOTES (
    ID         INTEGER NOT NULL PRIMARY KEY,
    ID_PACOTE  INTEGER,
    PACOTE     VARCHAR(100),
    ID_MODULO  INTEGER,
    MODULO     VARCHAR(100),
    CONSTRAINT FK_MODULOS_PACOTES_MODULO FOREIGN KEY (ID_MODULO) REFERENCES MODULOS (ID)
);
CREATE INDEX MODULOS_PACOTES_ID_PACOTE ON MODULOS_PACOTES (ID_PACOTE);

-- The modules each teacher teaches, with copies of both names taken when
-- linked. A teacher holds a module once, whichever desk adds it.
CREATE TABLE DISCIPLINAS_PROFESSOR (
    ID            INTEGER NOT NULL PRIMARY KEY,
    ID_PROFESSOR  INTEGER,
    PROFESSOR     VARCHAR(75),
    ID_MODULO     INTEGER,
    MODULO        VARCHAR(100)
);
CREATE UNIQUE INDEX DISCIPLINAS_PROFESSOR_MODULO ON DISCIPLINAS_PROFESSOR (ID_PROFESSOR, ID_MODULO);

-- Teachers' worked shifts: one row per teacher and day, the whole hours
-- between entry and exit as the window computed them.
CREATE TABLE HORAS_TRABALHADAS_PROF (
    ID                         INTEGER NOT NULL PRIMARY KEY,
    ID_PROFESSOR               INTEGER,
    PROFESSOR                  VARCHAR(75),
    DATA                       DATE,
    HORARIO_ENTRADA            TIME,
    HORARIO_SAIDA              TIME,
    TOTAL_DE_HORAS             DOUBLE PRECISION,
    ID_FUNCIONARIO_LANCAMENTO  INTEGER,
    FUNCIONARIO_LANCAMENTO     VARCHAR(100),
    OBS                        VARCHAR(500)
);
CREATE INDEX HORAS_TRABALHADAS_PROF_PROF ON HORAS_TRABALHADAS_PROF (ID_PROFESSOR, DATA);

-- The hours of each teacher per month: MES is "1" to "12", ANO the year,
-- both as text so the month and year searches compare texts.
CREATE VIEW REL_QTDE_HORAS_TRABALHADAS (ID, MES, ANO, TOTAL) AS
SELECT H.ID_PROFESSOR,
       CAST(EXTRACT(MONTH FROM H.DATA) AS VARCHAR(2)),
       CAST(EXTRACT(YEAR FROM H.DATA) AS VARCHAR(4)),
       SUM(H.TOTAL_DE_HORAS)
  FROM HORAS_TRABALHADAS_PROF H
 GROUP BY H.ID_PROFESSOR, EXTRACT(YEAR FROM H.DATA), EXTRACT(MONTH FROM H.DATA);
