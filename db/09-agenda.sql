-- Prospects, contacts and agenda.

-- The staff's appointments, one row per occurrence. Day, month and year are
-- texts ("05", "03", "2024"), compared as texts by the day selections.
CREATE TABLE AGENDA_COMPROMISSOS (
    ID                INTEGER NOT NULL PRIMARY KEY,
    COMPROMISSOS      VARCHAR(500),
    DIA               VARCHAR(10),
    MES               VARCHAR(10),
    ANO               VARCHAR(10),
    HORA              TIME,
    DEFINIR_LEMBRETE  VARCHAR(3),
    ALARME            VARCHAR(3),
    URGENCIA          VARCHAR(3),
    REALIZADO         VARCHAR(3),
    OBS               VARCHAR(500)
);
CREATE INDEX AGENDA_COMPROMISSOS_DATA ON AGENDA_COMPROMISSOS (ANO, MES, DIA);

-- The channels through which students and prospects came to the school.
CREATE TABLE MARKETING (
    ID         INTEGER NOT NULL PRIMARY KEY,
    MARKETING  VARCHAR(100)
);

-- Sales consultants, credited with enrolments. APLICAR_COMISSAO "Sim" or
-- "Nao"; COMISSAO_POR_VENDA in percent.
CREATE TABLE CONSULTORES (
    ID                  INTEGER NOT NULL PRIMARY KEY,
    NOME                VARCHAR(100) COLLATE UNICODE_CI_AI,
    CPF                 VARCHAR(20),
    ENDERECO            VARCHAR(150),
    BAIRRO              VARCHAR(100),
    NUMERO              INTEGER,
    COMPLEMENTO         VARCHAR(100),
    CEP                 VARCHAR(10),
    CIDADE              VARCHAR(100),
    ESTADO              VARCHAR(30),
    TELEFONE            VARCHAR(20),
    CELULAR             VARCHAR(20),
    WHATSAPP            VARCHAR(20),
    EMAIL               VARCHAR(150),
    APLICAR_COMISSAO    VARCHAR(3),
    COMISSAO_POR_VENDA  DOUBLE PRECISION,
    OBS                 VARCHAR(500),
    DATA_NASCIMENTO     DATE,
    DATA_CADASTRO       DATE
);
CREATE INDEX CONSULTORES_NOME ON CONSULTORES (NOME);

-- Prospects: people who asked about the courses and did not enrol yet, with
-- the package and classes that interest them and the quotation given.
CREATE TABLE INTERESSADOS (
    ID                           INTEGER NOT NULL PRIMARY KEY,
    NOME                         VARCHAR(100) COLLATE UNICODE_CI_AI,
    DATA_NASCIMENTO              DATE,
    ENDERECO                     VARCHAR(150),
    BAIRRO                       VARCHAR(100),
    COMPLEMENTO                  VARCHAR(100),
    NUMERO                       INTEGER,
    CEP                          VARCHAR(10),
    CIDADE                       VARCHAR(100),
    ESTADO                       VARCHAR(30),
    CPF                          VARCHAR(20),
    RG                           VARCHAR(20),
    ID_PACOTE                    INTEGER,
    PACOTE                       VARCHAR(100),
    ID_MARKETING                 INTEGER,
    MARKETING                    VARCHAR(100),
    ID_SITUACAO                  INTEGER,
    SITUACAO                     VARCHAR(100),
    TELEFONE                     VARCHAR(20),
    CELULAR                      VARCHAR(20),
    WHATSAPP                     VARCHAR(20),
    EMAIL                        VARCHAR(150),
    DATA_CADASTRO                DATE,
    HORA_CADASTRO                TIME,
    GRAU_INTERESSE               VARCHAR(20),
    TURNO_PREFERENCIAL           VARCHAR(20),
    TURMAR_INTERESSE1            VARCHAR(100),
    TURMAR_INTERESSE2            VARCHAR(100),
    TURMAR_INTERESSE3            VARCHAR(100),
    MEIO_PAGAMENTO               VARCHAR(100),
    VALOR_DO_ORCAMENTO           NUMERIC(18,4),
    VALOR_DO_ORCAMENTO_DESCONTO  NUMERIC(18,4),
    QUANTIDADE_PARCELAS          INTEGER,
    VALOR_PARCELADO              NUMERIC(18,4),
    RESPONSAVEL                  VARCHAR(100),
    ID_FUNCIONARIO               INTEGER,
    NOME_FUNCIONARIO             VARCHAR(100),
    OBS                          VARCHAR(500)
);
CREATE INDEX INTERESSADOS_NOME ON INTERESSADOS (NOME);
CREATE INDEX INTERESSADOS_CPF ON INTERESSADOS (CPF);

-- The situations of a prospect's follow-up, typed by the school; the
-- prospects copy the id and the text of theirs.
CREATE TABLE SITUACAO_INTERESSADOS (
    ID        INTEGER NOT NULL PRIMARY KEY,
    SITUACAO  VARCHAR(100)
);

-- The school's promotions and publicity actions, with who ran them and
-- from when to when (the end is not compared with the start).
CREATE TABLE DIVULGACAO_PROMOCAO (
    ID                   INTEGER NOT NULL PRIMARY KEY,
    PROMOCAO_DIVULGACAO  VARCHAR(100) COLLATE UNICODE_CI_AI,
    RESPONSAVEL          VARCHAR(100) COLLATE UNICODE_CI_AI,
    OBS                  VARCHAR(500),
    DATA_CADASTRO        DATE,
    DATA_INICIO          DATE,
    DATA_TERMINO         DATE
);

-- The school's address book: people and firms that are neither students
-- nor prospects. ESTATO holds the state's two-letter code.
CREATE TABLE AGENDA_CONTATOS (
    ID           INTEGER NOT NULL PRIMARY KEY,
    NOME         VARCHAR(100) COLLATE UNICODE_CI_AI,
    ENDERECO     VARCHAR(150),
    BAIRRO       VARCHAR(100),
    NUMERO       INTEGER,
    COMPLEMENTO  VARCHAR(100),
    CEP          VARCHAR(10),
    CIDADE       VARCHAR(100),
    ESTATO       VARCHAR(30),
    TELEFONE1    VARCHAR(20),
    TELEFONE2    VARCHAR(20),
    TELEFONE3    VARCHAR(20),
    CELULAR1     VARCHAR(20),
    CELULAR2     VARCHAR(20),
    CELULAR3     VARCHAR(20),
    WHATSAPP     VARCHAR(20),
    EMAIL        VARCHAR(150),
    OBS          VARCHAR(500)
);
CREATE INDEX AGENDA_CONTATOS_NOME ON AGENDA_CONTATOS (NOME);

-- Holidays and commemorative dates, one row per holiday and year. Day,
-- month and year are texts ("07", "03", "2025") like the appointments'.
CREATE TABLE AGENDA_FERIADOS (
    ID       INTEGER NOT NULL PRIMARY KEY,
    FERIADO  VARCHAR(100),
    DIA      VARCHAR(10),
    MES      VARCHAR(10),
    ANO      VARCHAR(10),
    TIPO     VARCHAR(50),
    OBS      VARCHAR(500)
);
CREATE INDEX AGENDA_FERIADOS_DATA ON AGENDA_FERIADOS (ANO, MES, DIA);
