-- The desks of the last five days, each closed with what it was opened with
-- plus that day's fees and sale instalments received, less its bills paid and
-- its outflows. This file runs last so that every payment of the other demo
-- files is counted.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE d INTEGER = 5;
  DECLARE base NUMERIC(18,4) = 200;
  DECLARE informado NUMERIC(18,4);
  DECLARE fim NUMERIC(18,4);
  DECLARE obs VARCHAR(100);
BEGIN
  WHILE (d >= 1) DO
  BEGIN
    informado = base;
    obs = '';
    IF (d = 5) THEN obs = 'FUNDO DE TROCO INICIAL';
    IF (d = 3) THEN
    BEGIN
      informado = base + 25.90;
      obs = 'REFORÇO DE TROCO';
    END
    fim = informado
        + COALESCE((SELECT SUM(VALOR_PAGO) FROM MENSALIDADES WHERE DATA_PAGAMENTO = CURRENT_DATE - :d AND SITUACAO = 'Sim'), 0)
        + COALESCE((SELECT SUM(VALOR_TOTAL_PAGAMENTO) FROM PARCELAS_VENDAS WHERE DATA_PAGAMENTO = CURRENT_DATE - :d AND SITUACAO = 'Pago'), 0)
        - COALESCE((SELECT SUM(VALOR_TOTAL) FROM CONTAS_A_PAGAR WHERE DATA_PAGAMENTO = CURRENT_DATE - :d AND SITUACAO = 'SIM'), 0)
        - COALESCE((SELECT SUM(VALOR) FROM SAIDA_VALORES WHERE DATA = CURRENT_DATE - :d), 0);
    IF (fim < 0) THEN fim = 0;
    INSERT INTO CONTROLE_CAIXA (ID, DATA_ABERTURA, HORA_ABERTURA, ID_FUNCIONARIO_ABERTURA, FUNCIONARIO_ABERTURA,
        VALOR_CAIXA, VALOR_INFORMADO, SITUACAO, OBS, DATA_ENCERRAMENTO, HORA_ENCERRAMETO,
        ID_FUNCIONARIO_ENCERRAMENTO, FUNCIONARIO_ENCERRAMENTO, VALOR_CAIXA_ENCERRAMENTO)
      VALUES (NEXT VALUE FOR GEN_CONTROLE_CAIXA_ID, CURRENT_DATE - :d, '08:00:00', 1, 'ADMIN',
        :base, :informado, 'fechado', :obs, CURRENT_DATE - :d, '18:00:00', 1, 'ADMIN', :fim);
    base = fim;
    d = d - 1;
  END
END^
SET TERM ; ^
COMMIT;
