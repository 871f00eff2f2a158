-- Students and enrolments.

-- One row per student.
CREATE TABLE CADASTRO_ALUNO (
    ID                INTEGER NOT NULL PRIMARY KEY,
    NOME              VARCHAR(100) COLLATE UNICODE_CI_AI,
    DATA_NASCIMENTO   DATE,
    DATA_CADASTRO     DATE,
    HORA_CADASTRO     TIME,
    CPF               VARCHAR(20),
    RG                VARCHAR(20),
    ORGAO_EXPEDIDOR   VARCHAR(20),
    NACIONALIDADE     VARCHAR(50),
    ENDERECO          VARCHAR(150),
    BAIRRO            VARCHAR(100),
    NUMERO            INTEGER,
    COMPLEMENTO       VARCHAR(100),
    CEP               VARCHAR(10),
    CIDADE            VARCHAR(100),
    ESTADO            VARCHAR(30),
    TELEFONE          VARCHAR(20),
    CELULAR           VARCHAR(20),
    WHATSAPP          VARCHAR(20),
    EMAIL             VARCHAR(150),
    ID_MARKETING      INTEGER,
    MARKETING         VARCHAR(100),
    NOME_MAE          VARCHAR(100),
    RG_MAE            VARCHAR(20),
    CPF_MAE           VARCHAR(20),
    NOME_PAI          VARCHAR(100),
    RG_PAI            VARCHAR(20),
    CPF_PAI           VARCHAR(20),
    ID_FUNCIONARIO    INTEGER,
    NOME_FUNCIONARIO  VARCHAR(100),
    OBS               VARCHAR(500),
    OPTANTE_NFE       VARCHAR(3),
    PROFISSAO         VARCHAR(100),
    ESTADO_CIVIL      VARCHAR(30),
    ALERGIAS          VARCHAR(255),
    FOBIAS            VARCHAR(255),
    FOTO              BLOB SUB_TYPE BINARY
);
CREATE INDEX CADASTRO_ALUNO_NOME ON CADASTRO_ALUNO (NOME);
CREATE INDEX CADASTRO_ALUNO_CPF ON CADASTRO_ALUNO (CPF);

-- One row per enrolment: a student's contract for one package of modules.
CREATE TABLE MATRICULA (
    ID                           INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO                     INTEGER,
    NOME_ALUNO                   VARCHAR(100) COLLATE UNICODE_CI_AI,
    TIPO_MATRICULA               VARCHAR(100),
    ID_PACOTE                    INTEGER,
    PACOTE                       VARCHAR(100),
    VALOR_TOTAL_PACOTE           NUMERIC(18,4),
    VALOR_TOTAL_PACOTE_DESCONTO  NUMERIC(18,4),
    VALOR_TOTAL_PARCELADO        NUMERIC(18,4),
    VALOR_POR_PARCELA            NUMERIC(18,4),
    QUANTIDADE_PARCELAS          INTEGER,
    DURACAO_MEDIA_CURSO          DOUBLE PRECISION,
    SITAUCAO_MATRICULA           VARCHAR(20),
    ID_CONSULTOR                 INTEGER,
    CONSULTOR                    VARCHAR(100),
    NUMERO_CONTRATO              VARCHAR(40),
    PEDIDO_CERTIFICADO           VARCHAR(100),
    NUMERO_CERTIFICADO           VARCHAR(100),
    ID_FUNCIONARIO               INTEGER,
    NOME_FUNCIONARIO             VARCHAR(100),
    OBS                          VARCHAR(1000),
    VALOR_MATRICULA              NUMERIC(18,4),
    QTDE_DIAS_SEMANA             INTEGER,
    QTDE_HORAS_SEMANA            INTEGER,
    CARNE_ENTREGUE               VARCHAR(3),
    DATA_MATRICULA               DATE,
    DATA_INICIO_CURSO            DATE,
    DATA_TERMINO_CURSO           DATE,
    VENCIMENTO_A_PARTIR          DATE,
    DATA_VENCIMENTO_MATRICULA    DATE
);
CREATE INDEX MATRICULA_ID_ALUNO ON MATRICULA (ID_ALUNO);
CREATE INDEX MATRICULA_ID_PACOTE ON MATRICULA (ID_PACOTE);
CREATE INDEX MATRICULA_DATA_MATRICULA ON MATRICULA (DATA_MATRICULA);
CREATE INDEX MATRICULA_NOME_ALUNO ON MATRICULA (NOME_ALUNO);
CREATE INDEX MATRICULA_SITAUCAO ON MATRICULA (SITAUCAO_MATRICULA);
-- The enrolment reports search by booklet delivery and by type.
CREATE INDEX MATRICULA_CARNE_ENTREGUE ON MATRICULA (CARNE_ENTREGUE);
CREATE INDEX MATRICULA_TIPO_MATRICULA ON MATRICULA (TIPO_MATRICULA);

-- The classes an enrolment attends, one row per class, with copies of the
-- names of the student, the class and its day, time slot and room; the
-- copies are rewritten when those are renamed (matched by their ids). A
-- class that enrolments attend cannot be deleted; the foreign key's own
-- index serves the searches by class.
CREATE TABLE MATRICULAS_TURMAS (
    ID            INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO      INTEGER,
    NOME_ALUNO    VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_MATRICULA  INTEGER,
    ID_DIA        INTEGER,
    DIAS          VARCHAR(100),
    ID_HORARIO    INTEGER,
    HORARIOS      VARCHAR(30),
    ID_SALA       INTEGER,
    SALA          VARCHAR(100),
    ID_TURMA      INTEGER,
    TURMA         VARCHAR(100),
    CONSTRAINT FK_MATRICULAS_TURMAS_TURMA FOREIGN KEY (ID_TURMA) REFERENCES TURMAS (ID)
);
CREATE INDEX MATRICULAS_TURMAS_ID_DIA ON MATRICULAS_TURMAS (ID_DIA);
CREATE INDEX MATRICULAS_TURMAS_ID_HORARIO ON MATRICULAS_TURMAS (ID_HORARIO);
CREATE INDEX MATRICULAS_TURMAS_ID_SALA ON MATRICULAS_TURMAS (ID_SALA);

-- The student's guardian ("responsável"), one per student.
CREATE TABLE RESPONSAVEL_ALUNO (
    ID                INTEGER NOT NULL PRIMARY KEY,
    NOME              VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_ALUNO          INTEGER,
    NOME_ALUNO        VARCHAR(100),
    CPF               VARCHAR(20),
    RG                VARCHAR(20),
    ORGAO_EXPEDIDOR   VARCHAR(20),
    NACIONALIDADE     VARCHAR(50),
    PROFISSAO         VARCHAR(100),
    ESTADO_CIVIL      VARCHAR(30),
    ENDERECO          VARCHAR(150),
    BAIRRO            VARCHAR(100),
    NUMERO            INTEGER,
    COMPLEMENTO       VARCHAR(100),
    CEP               VARCHAR(10),
    CIDADE            VARCHAR(100),
    ESTATO            VARCHAR(30),
    TELEFONE          VARCHAR(20),
    CELULAR           VARCHAR(20),
    WHATSAPP          VARCHAR(20),
    EMAIL             VARCHAR(150),
    OBS               VARCHAR(500),
    PARENTESCO        VARCHAR(50),
    DATA_NASCIMENTO   DATE,
    DATA_CADASTRO     DATE,
    HORA_CADASTRO     TIME,
    FOTO              BLOB SUB_TYPE BINARY
);
CREATE INDEX RESPONSAVEL_ALUNO_ID_ALUNO ON RESPONSAVEL_ALUNO (ID_ALUNO);
CREATE INDEX RESPONSAVEL_ALUNO_NOME ON RESPONSAVEL_ALUNO (NOME);
CREATE INDEX RESPONSAVEL_ALUNO_CPF ON RESPONSAVEL_ALUNO (CPF);

-- The three-letter pieces of the students' (ORIGEM 'A') and the guardians'
-- ('R') names, one row per distinct piece of a row's name, kept by the
-- triggers of 11-pedacos-nomes.sql. A search for a text anywhere in a name
-- reads the rows holding every piece of the text through the index instead
-- of every name. The piece is compared under the names' collation, so
-- "joã" and "JOA" are the same piece. An equality on a case- and
-- accent-blind column is a range of the index's keys, so the piece is the
-- last column of the index that finds one piece of one row.
-- procedimento: PEDACOS_NOMES -
CREATE TABLE PEDACOS_NOMES (
    ID        INTEGER NOT NULL PRIMARY KEY,
    ORIGEM    CHAR(1) NOT NULL,
    ID_LINHA  INTEGER NOT NULL,
    PEDACO    VARCHAR(3) NOT NULL COLLATE UNICODE_CI_AI
);
CREATE INDEX PEDACOS_NOMES_PEDACO ON PEDACOS_NOMES (ORIGEM, PEDACO, ID_LINHA);
CREATE INDEX PEDACOS_NOMES_LINHA ON PEDACOS_NOMES (ORIGEM, ID_LINHA, PEDACO);

-- Where two words of a name meet: the last three characters of a word, the
-- blank, the first three of the next ("IRA DIA" of "VIEIRA DIAS"), for
-- every single blank with no other blank within three characters of it,
-- one row per distinct junction of a row's name, kept by the same triggers.
-- A text with three characters or more on both sides of a blank holds such
-- a junction, and a junction is in far fewer names than any of its words'
-- pieces, so it finds the few names holding two common words side by side.
-- procedimento: JUNCOES_NOMES -
CREATE TABLE JUNCOES_NOMES (
    ID        INTEGER NOT NULL PRIMARY KEY,
    ORIGEM    CHAR(1) NOT NULL,
    ID_LINHA  INTEGER NOT NULL,
    JUNCAO    VARCHAR(7) NOT NULL COLLATE UNICODE_CI_AI
);
-- A junction's names newest first: a search walks them and stops at its
-- first screen.
CREATE DESCENDING INDEX JUNCOES_NOMES_RECENTES ON JUNCOES_NOMES (ORIGEM, JUNCAO, ID_LINHA);
CREATE INDEX JUNCOES_NOMES_LINHA ON JUNCOES_NOMES (ORIGEM, ID_LINHA, JUNCAO);

-- Messages left for a student, brought up on their reminder day.
CREATE TABLE RECADOS_ALUNOS (
    ID                  INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO            INTEGER,
    NOME_ALUNO          VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_MATRICULA        INTEGER,
    RECADO              BLOB SUB_TYPE TEXT,
    QUEM_DEIXOU_RECADO  VARCHAR(100),
    DATA                DATE,
    HORA                TIME,
    DATA_AVISO          DATE,
    HORA_AVISO          TIME,
    VISTO               VARCHAR(3),
    OBS                 VARCHAR(500)
);
CREATE INDEX RECADOS_ALUNOS_AVISO ON RECADOS_ALUNOS (DATA_AVISO, VISTO);
CREATE INDEX RECADOS_ALUNOS_ID_ALUNO ON RECADOS_ALUNOS (ID_ALUNO);
CREATE INDEX RECADOS_ALUNOS_ID_MATRICULA ON RECADOS_ALUNOS (ID_MATRICULA);

-- Notes on a student's behaviour, one enrolment each, with who saved them last.
CREATE TABLE INFORMACOES_COMPORTAMENTO_ALUNO (
    ID                INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO          INTEGER,
    NOME_ALUNO        VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_MATRICULA      INTEGER,
    ANOTACAO          BLOB SUB_TYPE TEXT,
    DATA_ANOTACAO     DATE,
    HORA_ANOTACAO     TIME,
    ID_FUNCIONARIO    INTEGER,
    NOME_FUNCIONARIO  VARCHAR(100),
    OBS               VARCHAR(500)
);
CREATE INDEX INF_COMPORTAMENTO_ID_MATRICULA ON INFORMACOES_COMPORTAMENTO_ALUNO (ID_MATRICULA);
CREATE INDEX INF_COMPORTAMENTO_ID_ALUNO ON INFORMACOES_COMPORTAMENTO_ALUNO (ID_ALUNO);

-- Students with each of their enrolments and their guardian (a student
-- without enrolments has one row with no enrolment). The quick search reads
-- it newest student first.
CREATE VIEW V_ALUNO_MATR_RESP3 (ID, MATRICULA, NOME_ALUNO, CPF_ALUNO, ID_RESPONSAVEL, NOME_RESPONSAVEL,
                                CPF_RESPONSAVEL, SITUACAO_MATRICULA) AS
SELECT A.ID, M.ID, A.NOME, A.CPF, R.ID, R.NOME, R.CPF, M.SITAUCAO_MATRICULA
  FROM CADASTRO_ALUNO A
  LEFT JOIN MATRICULA M ON M.ID_ALUNO = A.ID
  LEFT JOIN RESPONSAVEL_ALUNO R ON R.ID_ALUNO = A.ID;

-- One row per student with the guardian, for the student lookup.
CREATE VIEW VISUALIZAR_ALUNOS_PESQ (ID, NOME, CPF, ID_RESPONSAVEL, NOME_RESPONSAVEL, CPF_RESPONSAVEL) AS
SELECT A.ID, A.NOME, A.CPF, R.ID, R.NOME, R.CPF
  FROM CADASTRO_ALUNO A
  LEFT JOIN RESPONSAVEL_ALUNO R
    ON R.ID = (SELECT MIN(R2.ID + 0) FROM RESPONSAVEL_ALUNO R2 WHERE R2.ID_ALUNO = A.ID);

-- One row per enrolment, for the student lookup.
CREATE VIEW VISUALIZAR_MATRICULAS_PESQ (ID, ID_ALUNO, NOME, SITUACAO) AS
SELECT M.ID, M.ID_ALUNO, M.NOME_ALUNO, M.SITAUCAO_MATRICULA
  FROM MATRICULA M;

-- One row per enrolment with its student, for the student lookup. Written
-- as a left join from the students (the enrolment required) so that the
-- lookup's newest-first listing walks the students' descending index: an
-- inner join is sorted whole before its first row.
CREATE VIEW VISUALIZAR_ALUNOS_MATRIC_001 (ID, NOME, CPF, RG, MATRICULAS, SITAUCAO_MATRICULA, ID_PACOTE) AS
SELECT A.ID, A.NOME, A.CPF, A.RG, M.ID, M.SITAUCAO_MATRICULA, M.ID_PACOTE
  FROM CADASTRO_ALUNO A
  LEFT JOIN MATRICULA M ON M.ID_ALUNO = A.ID
 WHERE M.ID IS NOT NULL;

-- Reasons for dropping out, cancelling and locking an enrolment.
CREATE TABLE MOTIVOS_CANC_DESIST (
    ID      INTEGER NOT NULL PRIMARY KEY,
    MOTIVO  VARCHAR(200)
);

-- The modules of an enrolment, one row per module, with copies of the
-- student's and the module's names.
CREATE TABLE MATRICULA_MODULO (
    ID            INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO      INTEGER,
    NOME_ALUNO    VARCHAR(100),
    ID_MATRICULA  INTEGER,
    ID_MODULO     INTEGER,
    MODULO        VARCHAR(100),
    CONSTRAINT FK_MATRICULA_MODULO_MATRICULA FOREIGN KEY (ID_MATRICULA) REFERENCES MATRICULA (ID),
    CONSTRAINT FK_MATRICULA_MODULO_ALUNO FOREIGN KEY (ID_ALUNO) REFERENCES CADASTRO_ALUNO (ID)
);

-- The school materials given to a student with an enrolment: unit value,
-- quantity and the row's total. Writing a row lowers the material's stock
-- (MATERIAIS_ESCOLARES.QUANTIDADE); removing it gives nothing back.
CREATE TABLE MATERIAIS_ESC_ALUNO (
    ID            INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO      INTEGER,
    NOME_ALUNO    VARCHAR(100),
    ID_MATRICULA  INTEGER,
    ID_PRODUTO    INTEGER,
    PRODUTO       VARCHAR(100),
    VALOR         NUMERIC(18,4),
    QUANTIDADE    INTEGER,
    VALOR_TOTAL   NUMERIC(18,4),
    OBS           VARCHAR(500),
    CONSTRAINT FK_MAT_ESC_ALUNO_MATRICULA FOREIGN KEY (ID_MATRICULA) REFERENCES MATRICULA (ID),
    CONSTRAINT FK_MAT_ESC_ALUNO_ALUNO FOREIGN KEY (ID_ALUNO) REFERENCES CADASTRO_ALUNO (ID)
);

-- An enrolment's classes are listed and detached by the enrolment.
CREATE INDEX MATRICULAS_TURMAS_ID_MATRICULA ON MATRICULAS_TURMAS (ID_MATRICULA);

-- The school's enrolment types; an enrolment keeps the chosen text itself.
CREATE TABLE TIPO_CADASTRO (
    ID    INTEGER NOT NULL PRIMARY KEY,
    TIPO  VARCHAR(100)
);

-- One row per class with the places of its room (none without a room).
CREATE VIEW VISUALIZAR_TURMA_SALA (ID, NOME_TURMA, ID_SALA, SALA, VAGAS) AS
SELECT T.ID, T.NOME_TURMA, T.ID_SALA, S.SALA, S.VAGAS
  FROM TURMAS T
  LEFT JOIN SALA S ON S.ID = T.ID_SALA;

-- A student's classes are renamed with the student.
CREATE INDEX MATRICULAS_TURMAS_ID_ALUNO ON MATRICULAS_TURMAS (ID_ALUNO);

-- The financial and the pedagogical guardian, one of each per student,
-- shown under the enrolment (MATRICULA) with which they were saved.
CREATE TABLE RESPONSAVEL_FINANCEIRO (
    ID               INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO         INTEGER,
    MATRICULA        INTEGER,
    NOME             VARCHAR(100),
    CPF              VARCHAR(20),
    RG               VARCHAR(20),
    ORGAO_EXPEDIDOR  VARCHAR(20),
    PARENTESCO       VARCHAR(50),
    ENDERECO         VARCHAR(150),
    BAIRRO           VARCHAR(100),
    NUMERO           INTEGER,
    COMPLEMENTO      VARCHAR(100),
    CEP              VARCHAR(10),
    CIDADE           VARCHAR(100),
    UF               VARCHAR(30),
    EMAIL            VARCHAR(150),
    TELEFONE         VARCHAR(20),
    CELULAR          VARCHAR(20),
    WHATSAPP         VARCHAR(20),
    OBS              VARCHAR(500)
);
CREATE INDEX RESPONSAVEL_FINANCEIRO_ALUNO ON RESPONSAVEL_FINANCEIRO (ID_ALUNO);
CREATE INDEX RESPONSAVEL_FINANCEIRO_MATR ON RESPONSAVEL_FINANCEIRO (MATRICULA);

CREATE TABLE RESPONSAVEL_PEDAGOGICO (
    ID               INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO         INTEGER,
    MATRICULA        INTEGER,
    NOME             VARCHAR(100),
    CPF              VARCHAR(20),
    RG               VARCHAR(20),
    ORGAO_EXPEDIDOR  VARCHAR(20),
    PARENTESCO       VARCHAR(50),
    ENDERECO         VARCHAR(150),
    BAIRRO           VARCHAR(100),
    NUMERO           INTEGER,
    COMPLEMENTO      VARCHAR(100),
    CEP              VARCHAR(10),
    CIDADE           VARCHAR(100),
    UF               VARCHAR(30),
    EMAIL            VARCHAR(150),
    TELEFONE         VARCHAR(20),
    CELULAR          VARCHAR(20),
    WHATSAPP         VARCHAR(20),
    OBS              VARCHAR(500)
);
CREATE INDEX RESPONSAVEL_PEDAGOGICO_ALUNO ON RESPONSAVEL_PEDAGOGICO (ID_ALUNO);
CREATE INDEX RESPONSAVEL_PEDAGOGICO_MATR ON RESPONSAVEL_PEDAGOGICO (MATRICULA);

-- One additional person to call per student.
CREATE TABLE CONTATO_ADICIONAL (
    ID          INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO    INTEGER,
    MATRICULA   INTEGER,
    NOME        VARCHAR(100),
    PARENTESCO  VARCHAR(50),
    EMAIL       VARCHAR(150),
    TELEFONE    VARCHAR(20),
    CELULAR     VARCHAR(20),
    WHATSAPP    VARCHAR(20),
    OBS         VARCHAR(500)
);
CREATE INDEX CONTATO_ADICIONAL_ID_ALUNO ON CONTATO_ADICIONAL (ID_ALUNO);
CREATE INDEX CONTATO_ADICIONAL_MATRICULA ON CONTATO_ADICIONAL (MATRICULA);

-- What a student must not eat or do, one row per student.
CREATE TABLE RESTRICOES_MEDICAS (
    ID            INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO      INTEGER,
    ID_MATRICULA  INTEGER,
    ALIMENTAR     VARCHAR(500),
    FISICA        VARCHAR(500),
    MENTAL        VARCHAR(500),
    OUTROS        VARCHAR(500)
);
CREATE INDEX RESTRICOES_MEDICAS_ID_ALUNO ON RESTRICOES_MEDICAS (ID_ALUNO);
CREATE INDEX RESTRICOES_MEDICAS_ID_MATR ON RESTRICOES_MEDICAS (ID_MATRICULA);

-- The class rows of an enrolment that was finalised, cancelled or locked,
-- copied when they were removed, with the day of the removal and why.
-- procedimento: HISTORICO_ALUNOS_TURMAS SP_GEN_HIST_ALUNOS_TURMAS_ID
CREATE TABLE HISTORICO_ALUNOS_TURMAS (
    ID            INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO      INTEGER,
    ID_MATRICULA  INTEGER,
    ID_TURMA      INTEGER,
    TURMA         VARCHAR(100),
    ID_DIA        INTEGER,
    DIA           VARCHAR(100),
    ID_HORARIO    INTEGER,
    HORARIO       VARCHAR(30),
    ID_SALA       INTEGER,
    SALA          VARCHAR(100),
    DATA_REMOCAO  DATE,
    TIPO          VARCHAR(20)
);
CREATE INDEX HIST_ALUNOS_TURMAS_MATRICULA ON HISTORICO_ALUNOS_TURMAS (ID_MATRICULA);
CREATE INDEX HIST_ALUNOS_TURMAS_ALUNO ON HISTORICO_ALUNOS_TURMAS (ID_ALUNO);

-- Who finalised an enrolment, and when.
CREATE TABLE MATRICULAS_FINALIZADOS (
    ID                INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO          INTEGER,
    NOME_ALUNO        VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_MATRICULA      INTEGER,
    DATA_FINALIZACA   DATE,
    HORA_FINALIZACAO  TIME,
    ID_FUNCIONARIO    INTEGER,
    NOME_FUNCIONARIO  VARCHAR(100),
    OBS               VARCHAR(500)
);
CREATE INDEX MATR_FINALIZADOS_MATRICULA ON MATRICULAS_FINALIZADOS (ID_MATRICULA);
CREATE INDEX MATR_FINALIZADOS_ALUNO ON MATRICULAS_FINALIZADOS (ID_ALUNO);
CREATE INDEX MATR_FINALIZADOS_NOME ON MATRICULAS_FINALIZADOS (NOME_ALUNO);

-- Cancellations and dropouts ("Cancelada", "Desistente") of enrolments; the
-- date and time columns carry the lock table's names.
CREATE TABLE MATRICULAS_CANCELADAS (
    ID                INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO          INTEGER,
    NOME_ALUNO        VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_MATRICULA      INTEGER,
    DATA_TRANCADO     DATE,
    HORA_TRANCADO     TIME,
    ID_MOTIVO         INTEGER,
    MOTIVO            VARCHAR(200),
    STATUS            VARCHAR(20),
    ID_FUNCIONARIO    INTEGER,
    NOME_FUNCIONARIO  VARCHAR(100),
    OBS               VARCHAR(500)
);
CREATE INDEX MATR_CANCELADAS_MATRICULA ON MATRICULAS_CANCELADAS (ID_MATRICULA);
CREATE INDEX MATR_CANCELADAS_ALUNO ON MATRICULAS_CANCELADAS (ID_ALUNO);
CREATE INDEX MATR_CANCELADAS_NOME ON MATRICULAS_CANCELADAS (NOME_ALUNO);

-- Locked enrolments, with the reason and when the student means to return.
CREATE TABLE MATRICULAS_TRANCADAS (
    ID                    INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO              INTEGER,
    NOME_ALUNO            VARCHAR(100) COLLATE UNICODE_CI_AI,
    ID_MATRICULA          INTEGER,
    DATA_TRANCADO         DATE,
    HORA_TRANCADO         TIME,
    ID_MOTIVO             INTEGER,
    MOTIVO                VARCHAR(200),
    PERIODO_PARA_RETORNO  VARCHAR(100),
    ID_FUNCIONARIO        INTEGER,
    NOME_FUNCIONARIO      VARCHAR(100),
    OBS                   VARCHAR(500)
);
CREATE INDEX MATR_TRANCADAS_MATRICULA ON MATRICULAS_TRANCADAS (ID_MATRICULA);
CREATE INDEX MATR_TRANCADAS_ALUNO ON MATRICULAS_TRANCADAS (ID_ALUNO);
CREATE INDEX MATR_TRANCADAS_NOME ON MATRICULAS_TRANCADAS (NOME_ALUNO);

-- Enrolments brought back to "ATIVA": who did it and when.
CREATE TABLE REATIVAR_ALUNO (
    ID              INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO        INTEGER,
    ID_MATRICULA    INTEGER,
    NOME            VARCHAR(100) COLLATE UNICODE_CI_AI,
    DATA            DATE,
    HORA            TIME,
    ID_FUNCIONARIO  INTEGER,
    FUNCIONARIO     VARCHAR(100),
    OBS             VARCHAR(500)
);
CREATE INDEX REATIVAR_ALUNO_MATRICULA ON REATIVAR_ALUNO (ID_MATRICULA);
CREATE INDEX REATIVAR_ALUNO_ID_ALUNO ON REATIVAR_ALUNO (ID_ALUNO);
CREATE INDEX REATIVAR_ALUNO_NOME ON REATIVAR_ALUNO (NOME);
