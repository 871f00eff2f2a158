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
