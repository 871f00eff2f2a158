-- The places on the cash desk that operations moving money hold while they
-- run, and the desk's closing takes all at once, as a new database has.
CREATE TABLE CONTROLE_CAIXA_VAGAS (
    ID INTEGER NOT NULL PRIMARY KEY
);
CREATE SEQUENCE GEN_CONTROLE_CAIXA_VAGAS_ID;
CREATE DESCENDING INDEX DESC_CONTROLE_CAIXA_VAGAS ON CONTROLE_CAIXA_VAGAS (ID);
