-- A junction's names are walked newest first and checked as they are read,
-- so a search for two words side by side stops at its first screen: the
-- junctions' index gains the row's id, descending, and the procedure that
-- walks it is made.
DROP INDEX JUNCOES_NOMES_JUNCAO;
CREATE DESCENDING INDEX JUNCOES_NOMES_RECENTES ON JUNCOES_NOMES (ORIGEM, JUNCAO, ID_LINHA);

SET TERM ^ ;

-- The names (of students, ORIGEM 'A', or guardians, 'R') holding a junction
-- and matching a search's pattern, newest first, at most QUANTOS of them.
-- Each name is checked through its key as the junction's index is walked,
-- so a search for the first screen reads about as many names as it shows.
-- Past LIMITE names read, one last row with no id says the junction is in
-- too many names to decide.
CREATE PROCEDURE NOMES_PELA_JUNCAO (ORIGEM CHAR(1), JUNCAO VARCHAR(7) COLLATE UNICODE_CI_AI, PADRAO VARCHAR(1000),
    QUANTOS INTEGER, LIMITE INTEGER)
RETURNS (ID_LINHA INTEGER)
AS
DECLARE LIDOS INTEGER = 0;
DECLARE ACHADOS INTEGER = 0;
DECLARE L INTEGER;
DECLARE CASA SMALLINT;
BEGIN
  FOR SELECT J.ID_LINHA FROM JUNCOES_NOMES J
      WHERE J.ORIGEM = :ORIGEM AND J.JUNCAO = :JUNCAO
      ORDER BY J.ORIGEM DESC, J.JUNCAO DESC, J.ID_LINHA DESC
      INTO :L DO
  BEGIN
    LIDOS = LIDOS + 1;
    IF (LIDOS > LIMITE) THEN
    BEGIN
      ID_LINHA = NULL;
      SUSPEND;
      EXIT;
    END
    CASA = 0;
    IF (ORIGEM = 'A') THEN
      SELECT 1 FROM CADASTRO_ALUNO N WHERE N.ID = :L AND N.NOME LIKE :PADRAO ESCAPE '\' INTO :CASA;
    ELSE
      SELECT 1 FROM RESPONSAVEL_ALUNO N WHERE N.ID = :L AND N.NOME LIKE :PADRAO ESCAPE '\' INTO :CASA;
    IF (CASA = 1) THEN
    BEGIN
      ID_LINHA = L;
      SUSPEND;
      ACHADOS = ACHADOS + 1;
      IF (ACHADOS >= QUANTOS) THEN
        EXIT;
    END
  END
END^

SET TERM ; ^
