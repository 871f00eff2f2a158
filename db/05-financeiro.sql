-- Fees and cash: instalments, bills, cash outflows and their types, and the
-- daily cash desk. Money is NUMERIC(18,4); yes/no and status columns keep
-- the texts each table uses ("Sim"/"Nao"/"CANCELADA", "SIM"/"NAO",
-- "aberto"/"fechado").

-- One row per instalment a student owes for an enrolment.
CREATE TABLE MENSALIDADES (
    ID                  INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO            INTEGER,
    NOME_ALUNO          VARCHAR(150) COLLATE UNICODE_CI_AI,
    ID_MATRICULA        INTEGER,
    QUANTIDADE_PARCELAS INTEGER,
    VALOR_PARCELA       NUMERIC(18,4),
    NUMERO_PARCELA      INTEGER,
    DATA_VENCIMENTO     DATE,
    JUROS               NUMERIC(18,4),
    MULTA               NUMERIC(18,4),
    DESCONTO            NUMERIC(18,4),
    ACRESCIMO           NUMERIC(18,4),
    MOTIVO_DESCONTO     VARCHAR(200),
    MOTIVO_ACRESCIMO    VARCHAR(200),
    VALOR_PAGO          NUMERIC(18,4),
    DATA_PAGAMENTO      DATE,
    HORARIO             TIME,
    FORMA_PAGAMENTO     VARCHAR(100),
    PAGAMENTO_FEITO_POR VARCHAR(150),
    SITUACAO            VARCHAR(20),
    ID_FUNCIONARIO      INTEGER,
    NOME_FUNCIONARIO    VARCHAR(100),
    OBS                 VARCHAR(500)
);
-- Overdue and due-today counters (state first: equality, then the date range).
CREATE INDEX MENSALIDADES_SITUACAO_VENC ON MENSALIDADES (SITUACAO, DATA_VENCIMENTO);
-- Forecast and reports by due date alone.
CREATE INDEX MENSALIDADES_VENCIMENTO ON MENSALIDADES (DATA_VENCIMENTO);
-- The cash desk's day sums and the cash flow by payment date.
CREATE INDEX MENSALIDADES_PAGAMENTO ON MENSALIDADES (DATA_PAGAMENTO, SITUACAO);
CREATE INDEX MENSALIDADES_MATRICULA ON MENSALIDADES (ID_MATRICULA, SITUACAO);
CREATE INDEX MENSALIDADES_ALUNO ON MENSALIDADES (ID_ALUNO);
CREATE INDEX MENSALIDADES_NOME_ALUNO ON MENSALIDADES (NOME_ALUNO);

-- Counts and sums of the instalments by due date (DIMENSAO 'V', DATA the
-- due date) and by payment date ('P', DATA the payment date), each with the
-- state: what the dashboard, the overdue and fee reports, the cash flow and
-- the forecast total, read without touching the instalments. A trigger on
-- MENSALIDADES (db/11-resumos.sql) adds, in the writer's own transaction, one
-- row of MENS_RESUMO_DELTA per group a change leaves (minus) or enters
-- (plus); no desk ever updates a shared row, so two payments of instalments
-- due the same day never wait for each other. The background worker folds
-- the deltas into MENS_RESUMO; a reader sums both in one snapshot, so it is
-- exact whether they were folded or not.
-- procedimento: MENS_RESUMO -
CREATE TABLE MENS_RESUMO (
    ID            INTEGER NOT NULL PRIMARY KEY,
    DIMENSAO      CHAR(1) NOT NULL,
    DATA          DATE,
    SITUACAO      VARCHAR(20),
    QUANTIDADE    INTEGER NOT NULL,
    VALOR_PARCELA NUMERIC(18,4) NOT NULL,
    VALOR_PAGO    NUMERIC(18,4) NOT NULL
);
CREATE UNIQUE INDEX MENS_RESUMO_CHAVE ON MENS_RESUMO (DIMENSAO, SITUACAO, DATA);
-- procedimento: MENS_RESUMO_DELTA -
CREATE TABLE MENS_RESUMO_DELTA (
    ID            INTEGER NOT NULL PRIMARY KEY,
    DIMENSAO      CHAR(1) NOT NULL,
    DATA          DATE,
    SITUACAO      VARCHAR(20),
    QUANTIDADE    INTEGER NOT NULL,
    VALOR_PARCELA NUMERIC(18,4) NOT NULL,
    VALOR_PAGO    NUMERIC(18,4) NOT NULL
);
CREATE INDEX MENS_RESUMO_DELTA_CHAVE ON MENS_RESUMO_DELTA (DIMENSAO, SITUACAO, DATA);
-- One row (ID 1): the fold and the daily check take it WITH LOCK in a
-- no-wait transaction, so only one desk folds at a time and the others skip;
-- CONFERIDO_EM is the day the summary was last checked against the rows.
-- procedimento: MENS_RESUMO_CONTROLE -
CREATE TABLE MENS_RESUMO_CONTROLE (
    ID           INTEGER NOT NULL PRIMARY KEY,
    DOBRADO_EM   TIMESTAMP,
    CONFERIDO_EM DATE
);

-- The school's bills; SITUACAO "SIM" paid, "NAO" open.
CREATE TABLE CONTAS_A_PAGAR (
    ID               INTEGER NOT NULL PRIMARY KEY,
    CONTA            VARCHAR(200),
    DATA_CADASTRO    DATE,
    VENCIMENTO       DATE,
    VALOR            NUMERIC(18,4),
    -- interest as the user typed it: a plain number, never added to a total
    JUROS            DOUBLE PRECISION,
    MULTA            NUMERIC(18,4),
    DESCONTO         NUMERIC(18,4),
    ACRESCIMO        NUMERIC(18,4),
    VALOR_TOTAL      NUMERIC(18,4),
    SITUACAO         VARCHAR(3),
    DATA_PAGAMENTO   DATE,
    ID_FUNCIONARIO   INTEGER,
    NOME_FUNCIONARIO VARCHAR(100),
    OBS              VARCHAR(500)
);
CREATE INDEX CONTAS_A_PAGAR_PAGAMENTO ON CONTAS_A_PAGAR (DATA_PAGAMENTO, SITUACAO);
CREATE INDEX CONTAS_A_PAGAR_SITUACAO_VENC ON CONTAS_A_PAGAR (SITUACAO, VENCIMENTO);
CREATE INDEX CONTAS_A_PAGAR_CONTA ON CONTAS_A_PAGAR (CONTA);

-- Money taken out of the day's desk.
CREATE TABLE SAIDA_VALORES (
    ID               INTEGER NOT NULL PRIMARY KEY,
    ID_TIPO          INTEGER,
    TIPO             VARCHAR(100),
    VALOR            NUMERIC(18,4),
    MOTIVO           VARCHAR(200),
    DATA             DATE,
    HORA             TIME,
    ID_FUNCIONARIO   INTEGER,
    NOME_FUNCIONARIO VARCHAR(100),
    OBS              VARCHAR(500)
);
CREATE INDEX SAIDA_VALORES_DATA ON SAIDA_VALORES (DATA);
CREATE INDEX SAIDA_VALORES_MOTIVO ON SAIDA_VALORES (MOTIVO);

-- Names of the kinds of outflow.
CREATE TABLE CADASTRO_TIPO_SAIDA (
    ID    INTEGER NOT NULL PRIMARY KEY,
    SAIDA VARCHAR(100)
);

-- One row per cash desk; the highest ID is the current desk.
CREATE TABLE CONTROLE_CAIXA (
    ID                          INTEGER NOT NULL PRIMARY KEY,
    DATA_ABERTURA               DATE,
    HORA_ABERTURA               TIME,
    ID_FUNCIONARIO_ABERTURA     INTEGER,
    FUNCIONARIO_ABERTURA        VARCHAR(100),
    VALOR_CAIXA                 NUMERIC(18,4),
    VALOR_INFORMADO             NUMERIC(18,4),
    SITUACAO                    VARCHAR(10),
    OBS                         VARCHAR(500),
    DATA_ENCERRAMENTO           DATE,
    HORA_ENCERRAMETO            TIME,
    ID_FUNCIONARIO_ENCERRAMENTO INTEGER,
    FUNCIONARIO_ENCERRAMENTO    VARCHAR(100),
    VALOR_CAIXA_ENCERRAMENTO    NUMERIC(18,4)
);
CREATE INDEX CONTROLE_CAIXA_ABERTURA ON CONTROLE_CAIXA (DATA_ABERTURA);
-- One open desk a day: two workstations opening at once cannot both insert
-- an "aberto" desk for the same day (other states leave the key NULL, and a
-- unique index admits any number of NULLs).
CREATE UNIQUE INDEX UQ_CONTROLE_CAIXA_ABERTO ON CONTROLE_CAIXA
    COMPUTED BY (CASE WHEN SITUACAO = 'aberto' THEN DATA_ABERTURA END);

-- The places an operation that moves money takes on the desk for the length
-- of its transaction: each such operation holds one of the 64 ids (rows made
-- on first use), the desk's closing takes all of them. Operations on
-- different places never wait for each other; a closing waits for every one
-- already running and runs before every one that starts after it.
-- procedimento: CONTROLE_CAIXA_VAGAS -
CREATE TABLE CONTROLE_CAIXA_VAGAS (
    ID INTEGER NOT NULL PRIMARY KEY
);

-- The school's fee settings: one row in use (the newest counts). Interest
-- is a percentage per 30 days late, the fine a fixed amount.
CREATE TABLE CONFIGURAR_MENSALIDADES (
    ID            INTEGER NOT NULL PRIMARY KEY,
    JUROS_ATRASO  DOUBLE PRECISION,
    MULTA_ATRASO  NUMERIC(18,4),
    PIX_PAGAMENTO VARCHAR(150)
);

-- The one free text printed on every payment booklet (the window keeps a
-- single row).
CREATE TABLE MENSAGEM_CARNE (
    ID       INTEGER NOT NULL PRIMARY KEY,
    MENSAGEM VARCHAR(255)
);

-- The reminder sent to guardians of overdue fees (the window keeps a single
-- row): a text with tags the sending fills per guardian and instalment.
CREATE TABLE MENSAGEM_LEMBRETE (
    ID       INTEGER NOT NULL PRIMARY KEY,
    MENSAGEM VARCHAR(2000)
);

-- One row per instalment a reminder named: who was reminded, when, by whom
-- and through which channel. An instalment deleted later keeps its history.
-- procedimento: LEMBRETES_MENSALIDADES SP_GEN_LEMBRETES_MENS_ID
CREATE TABLE LEMBRETES_MENSALIDADES (
    ID               INTEGER NOT NULL PRIMARY KEY,
    ID_MENSALIDADE   INTEGER NOT NULL,
    ID_RESPONSAVEL   INTEGER,
    RESPONSAVEL      VARCHAR(100),
    DATA_HORA        TIMESTAMP NOT NULL,
    ID_FUNCIONARIO   INTEGER,
    NOME_FUNCIONARIO VARCHAR(100),
    CANAL            VARCHAR(20) NOT NULL,
    CONTATO          VARCHAR(20)
);
CREATE INDEX LEMBRETES_MENS_MENSALIDADE ON LEMBRETES_MENSALIDADES (ID_MENSALIDADE, DATA_HORA);

-- The payment methods offered when money comes in; payments keep the name.
CREATE TABLE FORMAS_PAGAMENTOS (
    ID              INTEGER NOT NULL PRIMARY KEY,
    FORMA_PAGAMENTO VARCHAR(100)
);

-- The contacts behind each fee, for the overdue-fee contact lists: one row
-- per fee, with the student's contacts and at most one guardian (the first
-- one registered), so a fee never appears twice.
CREATE VIEW REL_MENSALIDADES_CONTATO001 (ID, ID_ALUNO, ID_MATRICULA, NOME_ALUNO, QUANTIDADE_PARCELAS,
                                         DATA_VENCIMENTO, SITUACAO, TELEFONE_ALUNO, CELULAR_ALUNO, WHATSAPP_ALUNO,
                                         EMAIL_ALUNO, RESPONSAVEL, TELEFONE_RESPONSAVEL, CELULAR_RESPONSAVEL,
                                         WHATSAPP_RESPONSAVEL, EMAIL_RESPONSAVEL) AS
SELECT M.ID, M.ID_ALUNO, M.ID_MATRICULA, M.NOME_ALUNO, M.QUANTIDADE_PARCELAS, M.DATA_VENCIMENTO, M.SITUACAO,
       A.TELEFONE, A.CELULAR, A.WHATSAPP, A.EMAIL, R.NOME, R.TELEFONE, R.CELULAR, R.WHATSAPP, R.EMAIL
  FROM MENSALIDADES M
  LEFT JOIN CADASTRO_ALUNO A ON A.ID = M.ID_ALUNO
  LEFT JOIN RESPONSAVEL_ALUNO R
    ON R.ID = (SELECT MIN(R2.ID + 0) FROM RESPONSAVEL_ALUNO R2 WHERE R2.ID_ALUNO = M.ID_ALUNO);

-- One row per renegotiation of an enrolment's open instalments: what was
-- replaced and by what, written once when the new series is made.
CREATE TABLE RENEGOCIACAO_MENSALIDADES (
    ID                     INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO               INTEGER,
    MATRICULA              INTEGER,
    MOTIVO                 VARCHAR(500),
    QTDE_PARCELAS_ANTERIOR INTEGER,
    QTDE_PARCELAS_ATUAL    INTEGER,
    VALOR_PARCELA_ANTERIOR NUMERIC(18,4),
    VALOR_PARCELA_ATUAL    NUMERIC(18,4),
    VALOR_TOTAL_ANTERIOR   NUMERIC(18,4),
    VALOR_TOTAL_ATUAL      NUMERIC(18,4),
    DATA                   DATE,
    HORA                   TIME,
    ID_FUNCIONARIO         INTEGER,
    OBS                    VARCHAR(500)
);
CREATE INDEX RENEGOCIACAO_MENS_MATRICULA ON RENEGOCIACAO_MENSALIDADES (MATRICULA);

-- The renegotiation history with the student's name and taxpayer number.
CREATE VIEW VISUALIZAR_HIST_RENEGOCIACAO (ID, ID_ALUNO, MATRICULAS, NOME, CPF, MOTIVO, QTDE_PARCELAS_ANTERIOR,
                                          QTDE_PARCELAS_ATUAL, VALOR_PARCELA_ANTERIOR, VALOR_PARCELA_ATUAL,
                                          VALOR_TOTAL_ANTERIOR, VALOR_TOTAL_ATUAL, DATA, HORA, ID_FUNCIONARIO, OBS) AS
SELECT R.ID, R.ID_ALUNO, R.MATRICULA, A.NOME, A.CPF, R.MOTIVO, R.QTDE_PARCELAS_ANTERIOR, R.QTDE_PARCELAS_ATUAL,
       R.VALOR_PARCELA_ANTERIOR, R.VALOR_PARCELA_ATUAL, R.VALOR_TOTAL_ANTERIOR, R.VALOR_TOTAL_ATUAL, R.DATA, R.HORA,
       R.ID_FUNCIONARIO, R.OBS
  FROM RENEGOCIACAO_MENSALIDADES R
  LEFT JOIN CADASTRO_ALUNO A ON A.ID = R.ID_ALUNO;

-- The fees of the enrolments that are no longer active (cancelled, locked,
-- finished ...): one row per fee, with its enrolment and student. PGTO is
-- the fee's status, SITUACAO the enrolment's, TOTAL_PAGO what was paid.
CREATE VIEW MATRICULAS_MENS_NAO_ATIVA (ID, ID_ALUNO, NOME, TIPO_MATRICULA, ID_PARCELA, QTDE_PARCELA, VALOR_PARCELA,
                                       NUMERO_PARCELA, DATA_VENCIMENTO, TOTAL_PAGO, PGTO, SITUACAO) AS
SELECT MA.ID, MA.ID_ALUNO, MA.NOME_ALUNO, MA.TIPO_MATRICULA, M.ID, M.QUANTIDADE_PARCELAS, M.VALOR_PARCELA,
       M.NUMERO_PARCELA, M.DATA_VENCIMENTO, M.VALOR_PAGO, M.SITUACAO, MA.SITAUCAO_MATRICULA
  FROM MATRICULA MA
  JOIN MENSALIDADES M ON M.ID_MATRICULA = MA.ID
 WHERE MA.SITAUCAO_MATRICULA IS DISTINCT FROM 'ATIVA';

-- Each fee with the student's contacts and the guardian who answers for it:
-- at most one guardian per student (the first one registered, as in
-- REL_MENSALIDADES_CONTATO001), so no count or sum takes a fee twice; and
-- when its last reminder was sent (null: never), read through the
-- reminders' index on (ID_MENSALIDADE, DATA_HORA) for the rows fetched only.
CREATE VIEW REL_MENSALIDADES_CONTATO (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA,
                                      NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, TELEFONE_ALUNO, CELULAR_ALUNO,
                                      WHATSAPP_ALUNO, EMAIL_ALUNO, ID_RESPONSAVEL, RESPONSAVEL, CPF,
                                      TELEFONE_RESPONSAVEL, CELULAR_RESPONSAVEL, WHATSAPP_RESPONSAVEL,
                                      EMAIL_RESPONSAVEL, ULTIMO_LEMBRETE) AS
SELECT M.ID, M.ID_ALUNO, M.NOME_ALUNO, M.ID_MATRICULA, M.QUANTIDADE_PARCELAS, M.VALOR_PARCELA, M.NUMERO_PARCELA,
       M.DATA_VENCIMENTO, M.SITUACAO, A.TELEFONE, A.CELULAR, A.WHATSAPP, A.EMAIL, R.ID, R.NOME, R.CPF, R.TELEFONE,
       R.CELULAR, R.WHATSAPP, R.EMAIL,
       (SELECT MAX(L.DATA_HORA) FROM LEMBRETES_MENSALIDADES L WHERE L.ID_MENSALIDADE = M.ID)
  FROM MENSALIDADES M
  LEFT JOIN CADASTRO_ALUNO A ON A.ID = M.ID_ALUNO
  LEFT JOIN RESPONSAVEL_ALUNO R
    ON R.ID = (SELECT MIN(R2.ID + 0) FROM RESPONSAVEL_ALUNO R2 WHERE R2.ID_ALUNO = M.ID_ALUNO);

-- Every fee with when its last reminder was sent (null: never), as the
-- overdue-fee window lists them: the fee's own columns, so its statements
-- reach the fees through the fees' indexes, and the reminder read through
-- the reminders' index on (ID_MENSALIDADE, DATA_HORA) for the rows fetched
-- only.
CREATE VIEW REL_MENSALIDADES_LEMBRETE (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA,
                                       NUMERO_PARCELA, DATA_VENCIMENTO, JUROS, MULTA, DESCONTO, ACRESCIMO,
                                       MOTIVO_DESCONTO, MOTIVO_ACRESCIMO, VALOR_PAGO, DATA_PAGAMENTO, HORARIO,
                                       FORMA_PAGAMENTO, PAGAMENTO_FEITO_POR, SITUACAO, ID_FUNCIONARIO,
                                       NOME_FUNCIONARIO, OBS, ULTIMO_LEMBRETE) AS
SELECT M.ID, M.ID_ALUNO, M.NOME_ALUNO, M.ID_MATRICULA, M.QUANTIDADE_PARCELAS, M.VALOR_PARCELA, M.NUMERO_PARCELA,
       M.DATA_VENCIMENTO, M.JUROS, M.MULTA, M.DESCONTO, M.ACRESCIMO, M.MOTIVO_DESCONTO, M.MOTIVO_ACRESCIMO,
       M.VALOR_PAGO, M.DATA_PAGAMENTO, M.HORARIO, M.FORMA_PAGAMENTO, M.PAGAMENTO_FEITO_POR, M.SITUACAO,
       M.ID_FUNCIONARIO, M.NOME_FUNCIONARIO, M.OBS,
       (SELECT MAX(L.DATA_HORA) FROM LEMBRETES_MENSALIDADES L WHERE L.ID_MENSALIDADE = M.ID)
  FROM MENSALIDADES M;
