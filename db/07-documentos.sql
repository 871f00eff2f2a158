-- Documents and contracts.

-- The values of an enrolment's contract as they were when it was first
-- generated, one row per enrolment. The student's name copy is rewritten
-- when the student is renamed (matched by ID_ALUNO).
CREATE TABLE DADOS_CONTRATOS (
    ID                               INTEGER NOT NULL PRIMARY KEY,
    NUMERO_CONTRATO                  VARCHAR(50),
    ID_ALUNO                         INTEGER,
    NOME_ALUNO                       VARCHAR(100),
    ID_MATRICULA                     INTEGER,
    CPF                              VARCHAR(20),
    RG                               VARCHAR(20),
    ORGAO_EXPEDIDOR                  VARCHAR(20),
    ENDERECO                         VARCHAR(150),
    BAIRRO                           VARCHAR(100),
    NUMERO                           INTEGER,
    COMPLEMENTO                      VARCHAR(100),
    CEP                              VARCHAR(10),
    CIDADE                           VARCHAR(100),
    ESTADO                           VARCHAR(30),
    TELEFONE                         VARCHAR(20),
    CELULAR                          VARCHAR(20),
    WHATSAPP                         VARCHAR(20),
    EMAIL                            VARCHAR(150),
    TIPO_MARKETING                   VARCHAR(100),
    NOME_MAE                         VARCHAR(100),
    NOME_PAI                         VARCHAR(100),
    NOME_RESPONSAVEL                 VARCHAR(100),
    CPF_RESPONSAVEL                  VARCHAR(20),
    RG_RESPONSAVEL                   VARCHAR(20),
    ORGAO_EXPEDIDOR_RESPONSAVEL      VARCHAR(20),
    ENDERECO_RESPONSAVEL             VARCHAR(150),
    BAIRRO_RESPONSAVEL               VARCHAR(100),
    NUMERO_RESPONSAVEL               INTEGER,
    COMPLEMENTO_RESPONSAVEL          VARCHAR(100),
    CEP_RESPONSAVEL                  VARCHAR(10),
    CIDADE_RESPONSAVEL               VARCHAR(100),
    ESTADO_RESPONSAVEL               VARCHAR(30),
    TELEFONE_RESPONSAVEL             VARCHAR(20),
    CELULAR_RESPONSAVEL              VARCHAR(20),
    WHATSAPP_RESPONSAVEL             VARCHAR(20),
    EMAIL_RESPONSAVEL                VARCHAR(150),
    PACOTE_ESCOLHIDO                 VARCHAR(100),
    VALOR_TOTAL_PACOTE               NUMERIC(18,4),
    VALOR_TOTAL_PACOTE_EXTENSO       VARCHAR(300),
    VALOR_PACOTE_DESCONTO            NUMERIC(18,4),
    VALOR_PACOTE_DESCONTO_EXTENSO    VARCHAR(300),
    VALOR_PARCELA                    NUMERIC(18,4),
    VALOR_PARCELA_EXTENSO            VARCHAR(300),
    VALOR_PARCELA_DESCONTO           VARCHAR(20),
    VALOR_PARCELA_DESCONTO_EXTENSO   VARCHAR(300),
    QUANTIDADE_PARCELAS              INTEGER,
    QUANTIDADE_PARCELAS_EXTENSO      VARCHAR(300),
    DATA_INICIO_EXTENSO              VARCHAR(300),
    DATA_TEMINO_EXTENSO              VARCHAR(300),
    VENCIMENTO_A_PARTIR_EXTENSO      VARCHAR(300),
    DURACAO_MEDIA_CURSO              DOUBLE PRECISION,
    DURACAO_MEDIA_CURSO_EXTENSO      VARCHAR(300),
    SITUACAO_MATRICULA               VARCHAR(50),
    ID_CONSULTOR                     INTEGER,
    CONSULTOR                        VARCHAR(100),
    ID_FUNCIONARIO                   INTEGER,
    NOME_FUNCIONARIO                 VARCHAR(100),
    DIAS_AULAS                       VARCHAR(300),
    HORARIOS_AULAS                   VARCHAR(300),
    SALA                             VARCHAR(100),
    VALOR_MATRICULA                  NUMERIC(18,4),
    VALOR_MATRICULA_EXTENSO          VARCHAR(300),
    VENCIMENTO_MATRICULA             DATE,
    VENCIMENTO_MATRICULA_EXTENSO     VARCHAR(300),
    MODULOS                          VARCHAR(300),
    DIA_HORARIO                      VARCHAR(300),
    DIA_HORARIO_TURMA                VARCHAR(300),
    DIA_HORARIO_TURMA_SALA           VARCHAR(300),
    NACIONALIDADE_ALUNO              VARCHAR(50),
    NACIONALIDADE_RESPONSAVEL        VARCHAR(50),
    QTDEDIASAULAS                    INTEGER,
    QTDEHORASAULAS                   INTEGER,
    DIA_VENCIMENTO                   VARCHAR(2),
    ALERGIAS                         VARCHAR(300),
    FOBIAS                           VARCHAR(300),
    PROFISSAO_RESPONSAVEL            VARCHAR(100),
    ESTADO_CIVIL_RESPONSAVEL         VARCHAR(30),
    PARENTESCO_RESPONSAVEL           VARCHAR(50),
    PROFISSAO_ALUNO                  VARCHAR(100),
    RG_MAE                           VARCHAR(20),
    CPF_MAE                          VARCHAR(20),
    RG_PAI                           VARCHAR(20),
    CFP_PAI                          VARCHAR(20),
    NOME_RESP_FINANCEIRO             VARCHAR(100),
    CPF_RESP_FINANCEIRO              VARCHAR(20),
    RG_RESP_FINANCEIRO               VARCHAR(20),
    ORGAO_EXPEDIDOR_RESP_FINANCEIRO  VARCHAR(20),
    PARENTESCO_RESP_FINANCEIRO       VARCHAR(50),
    ENDERECO_RESP_FINANCEIRO         VARCHAR(150),
    BAIRRO_RESP_FINANCEIRO           VARCHAR(100),
    NUMERO_RESP_FINANCEIRO           VARCHAR(20),
    COMPLEMENTO_RESP_FINANCEIRO      VARCHAR(100),
    CEP_RESP_FINANCEIRO              VARCHAR(10),
    CIDADE_RESP_FINANCEIRO           VARCHAR(100),
    UF_RESP_FINANCEIRO               VARCHAR(30),
    EMAIL_RESP_FINANCEIRO            VARCHAR(150),
    TELEFONE_RESP_FINANCEIRO         VARCHAR(20),
    CELULAR_RESP_FINANCEIRO          VARCHAR(20),
    WHATSAPP_RESP_FINANCEIRO         VARCHAR(20),
    NOME_RESP_PEDAGOGICO             VARCHAR(100),
    CPF_RESP_PEDAGOGICO              VARCHAR(20),
    RG_RESP_PEDAGOGICO               VARCHAR(20),
    ORGAO_EXPEDIDOR_RESP_PEDAGOGICO  VARCHAR(20),
    PARENTESCO_RESP_PEDAGOGICO       VARCHAR(50),
    ENDERECO_RESP_PEDAGOGICO         VARCHAR(150),
    BAIRRO_RESP_PEDAGOGICO           VARCHAR(100),
    NUMERO_RESP_PEDAGOGICO           VARCHAR(20),
    COMPLEMENTO_RESP_PEDAGOGICO      VARCHAR(100),
    CEP_RESP_PEDAGOGICO              VARCHAR(10),
    CIDADE_RESP_PEDAGOGICO           VARCHAR(100),
    UF_RESP_PEDAGOGICO               VARCHAR(30),
    EMAIL_RESP_PEDAGOGICO            VARCHAR(150),
    TELEFONE_RESP_PEDAGOGICO         VARCHAR(20),
    CELULAR_RESP_PEDAGOGICO          VARCHAR(20),
    WHATSAPP_RESP_PEDAGOGICO         VARCHAR(20),
    NOME_CONTATO_ADICIONAL           VARCHAR(100),
    PARENTESCO_CONTATO_ADICIONAL     VARCHAR(50),
    EMAIL_CONTATO_ADICIONAL          VARCHAR(150),
    TELEFONE_CONTATO_ADICIONAL       VARCHAR(20),
    CELULAR_CONTATO_ADICIONAL        VARCHAR(20),
    WHATSAPP_CONTATO_ADICIONAL       VARCHAR(20),
    ALIMENTAR_RESTRICOES_MEDICAS     VARCHAR(300),
    FISICA_RESTRICOES_MEDICAS        VARCHAR(300),
    MENTAL_RESTRICOES_MEDICAS        VARCHAR(300),
    OUTROS_RESTRICOES_MEDICAS        VARCHAR(300),
    MATERIAIS                        VARCHAR(300),
    VALOR_MATERIAIS                  NUMERIC(18,4),
    QUANTIDADE_MATERIAIS             INTEGER,
    DATA_NASCIMENTO                  DATE,
    DATA_CADASTRO                    DATE,
    DATA_MATRICULA                   DATE,
    DATA_INICIO                      DATE,
    DATA_TEMINO                      DATE,
    VENCIMENTO_A_PARTIR              DATE,
    DATA_NASCIMENTO_RESPONSAVEL      DATE,
    DATA_CADASTRO_RESPONSAVEL        DATE
);
CREATE INDEX DADOS_CONTRATOS_ID_ALUNO ON DADOS_CONTRATOS (ID_ALUNO);
CREATE INDEX DADOS_CONTRATOS_ID_MATRICULA ON DADOS_CONTRATOS (ID_MATRICULA);

-- The settings of the students' cards: the logo printed on them (JPEG) and
-- the message printed on their back. The program keeps at most one row.
CREATE TABLE CONFIG_CARTEIRA (
    ID        INTEGER NOT NULL PRIMARY KEY,
    MENSAGEM  VARCHAR(255),
    LOGO      BLOB SUB_TYPE BINARY
);

-- One row per enrolment with its student, for the cards. Written from the
-- enrolments (the student joined to each) so that a list in enrolment order,
-- newest first, walks the enrolments' descending index instead of sorting
-- every row before its first screen.
CREATE VIEW VIS_ALUNOS_MATRICULAS (ID, NOME, DATA_NASCIMENTO, DATA_CADASTRO, CPF, RG, TELEFONE, CELULAR, WHATSAPP,
    EMAIL, ALERGIAS, FOBIAS, FOTO, MATRICULA, PACOTE, DATA_MATRICULA, SITUACAO) AS
SELECT A.ID, A.NOME, A.DATA_NASCIMENTO, A.DATA_CADASTRO, A.CPF, A.RG, A.TELEFONE, A.CELULAR, A.WHATSAPP,
       A.EMAIL, A.ALERGIAS, A.FOBIAS, A.FOTO, M.ID, M.PACOTE, M.DATA_MATRICULA, M.SITAUCAO_MATRICULA
  FROM MATRICULA M
  LEFT JOIN CADASTRO_ALUNO A ON A.ID = M.ID_ALUNO
 WHERE A.ID IS NOT NULL;
-- The school's contract template, as RTF; one row in practice.
CREATE TABLE MODELO_CONTRATO (
    ID                               INTEGER NOT NULL PRIMARY KEY,
    CONTRATO                         BLOB SUB_TYPE TEXT
);

-- The document models (declarations, letters, forms): a name the list is
-- searched by and the text with tags, as RTF.
CREATE TABLE MODELOS_DOCUMENTOS (
    ID                               INTEGER NOT NULL PRIMARY KEY,
    DESCRICAO                        VARCHAR(100) COLLATE UNICODE_CI_AI,
    DOCUMENTO                        BLOB SUB_TYPE TEXT
);
CREATE INDEX MODELOS_DOCUMENTOS_DESCRICAO ON MODELOS_DOCUMENTOS (DESCRICAO);

-- A student's request for a course certificate: one per enrolment (the
-- unique index keeps it so across desks), the entry of the school's
-- certificate register, the collection, and the number printed on it.
CREATE TABLE CERTIFICADOS (
    ID                  INTEGER NOT NULL PRIMARY KEY,
    ID_ALUNO            INTEGER,
    ID_MATRICULA        INTEGER,
    NOME                VARCHAR(100) COLLATE UNICODE_CI_AI,
    RG                  VARCHAR(20),
    CPF                 VARCHAR(20),
    PACOTE              VARCHAR(100),
    MODULO              VARCHAR(1000),
    CARGA_HORARIA       VARCHAR(20),
    DURACAO             VARCHAR(20),
    DATA_INICIO         DATE,
    DATA_TERMINO        DATE,
    DATA_PEDIDO         DATE,
    HORA_PEDIDO         TIME,
    DATA_ENTREGA        DATE,
    HORA_ENTREGA        TIME,
    LIVRO               VARCHAR(20),
    FOLHA               VARCHAR(20),
    REGISTRO            VARCHAR(20),
    ENTREGUE            VARCHAR(3),
    QUEM_RECEBEU        VARCHAR(100),
    NUMERO_CERTIFICADO  VARCHAR(38),
    ID_FUNCIONARIO      INTEGER,
    NOME_FUNCIONARIO    VARCHAR(50),
    OBS                 VARCHAR(500)
);
CREATE INDEX CERTIFICADOS_ID_ALUNO ON CERTIFICADOS (ID_ALUNO);
CREATE UNIQUE INDEX CERTIFICADOS_ID_MATRICULA ON CERTIFICADOS (ID_MATRICULA);
CREATE INDEX CERTIFICADOS_NOME ON CERTIFICADOS (NOME);
CREATE INDEX CERTIFICADOS_CPF ON CERTIFICADOS (CPF);
