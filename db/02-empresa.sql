-- The school's own company data (one row).

CREATE TABLE DADOS_EMPRESA (
    ID                 INTEGER NOT NULL PRIMARY KEY,
    NOME_FANTASIA      VARCHAR(150),
    RAZAO_SOCIAL       VARCHAR(150),
    CNPJ               VARCHAR(30),
    INSCRICAO_ESTADUAL VARCHAR(30),
    DATA_ABERTURA      DATE,
    SOCIOS             VARCHAR(250),
    ENDERECO           VARCHAR(150),
    BAIRRO             VARCHAR(100),
    NUMERO             INTEGER,
    COMPLEMENTO        VARCHAR(100),
    CEP                VARCHAR(15),
    CIDADE             VARCHAR(100),
    ESTADO             VARCHAR(2),
    TELEFONE           VARCHAR(20),
    CELULAR            VARCHAR(20),
    WHATSAPP           VARCHAR(20),
    EMAIL              VARCHAR(150),
    RESPONSAVEL        VARCHAR(150),
    LOGO               BLOB SUB_TYPE BINARY,
    OBS                VARCHAR(500)
);
