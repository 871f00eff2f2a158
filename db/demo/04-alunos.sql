-- Demo students, guardians, enrolments with their instalments, and messages.
-- Dates are relative to the day the database is created, so the dashboard
-- shows overdue fees, fees due today, today's enrolments and messages.

SET TERM ^ ;
EXECUTE BLOCK AS
  -- A valid CPF ("000.000.000-00") made from nine digits.
  DECLARE FUNCTION CPF_VALIDO (SEMENTE INTEGER) RETURNS VARCHAR(14) AS
    DECLARE BASE VARCHAR(9);
    DECLARE J INTEGER = 1;
    DECLARE DIGITO INTEGER;
    DECLARE S1 INTEGER = 0;
    DECLARE S2 INTEGER = 0;
    DECLARE D1 INTEGER;
    DECLARE D2 INTEGER;
  BEGIN
    BASE = LPAD(MOD(SEMENTE, 1000000000), 9, '0');
    WHILE (J <= 9) DO
    BEGIN
      DIGITO = CAST(SUBSTRING(BASE FROM J FOR 1) AS INTEGER);
      S1 = S1 + DIGITO * (11 - J);
      S2 = S2 + DIGITO * (12 - J);
      J = J + 1;
    END
    D1 = MOD(S1, 11);
    D1 = IIF(D1 < 2, 0, 11 - D1);
    D2 = MOD(S2 + D1 * 2, 11);
    D2 = IIF(D2 < 2, 0, 11 - D2);
    RETURN SUBSTRING(BASE FROM 1 FOR 3) || '.' || SUBSTRING(BASE FROM 4 FOR 3) || '.' ||
           SUBSTRING(BASE FROM 7 FOR 3) || '-' || D1 || D2;
  END

  DECLARE HOJE DATE;
  DECLARE I INTEGER = 1;
  DECLARE K INTEGER;
  DECLARE N INTEGER;
  DECLARE ALUNO INTEGER;
  DECLARE MAT INTEGER;
  DECLARE NOME VARCHAR(100);
  DECLARE SOBRENOME VARCHAR(40);
  DECLARE RESPONSAVEL VARCHAR(100);
  DECLARE PARENTESCO VARCHAR(10);
  DECLARE TELEFONE VARCHAR(20);
  DECLARE CELULAR VARCHAR(20);
  DECLARE PACOTE INTEGER;
  DECLARE NOME_PACOTE VARCHAR(100);
  DECLARE PRECO NUMERIC(18,4);
  DECLARE TOTAL NUMERIC(18,4);
  DECLARE PARCELAS INTEGER;
  DECLARE PARCELA NUMERIC(18,4);
  DECLARE DATA_MAT DATE;
  DECLARE INICIO DATE;
  DECLARE TERMINO DATE;
  DECLARE PRIMEIRO_VENC DATE;
  DECLARE VENC DATE;
  DECLARE HOJE_NA_PARCELA INTEGER;
  DECLARE SITUACAO_MAT VARCHAR(20);
  DECLARE SITUACAO VARCHAR(20);
BEGIN
  -- DECODE and IIF over text literals give CHAR values padded to the longest
  -- one: TRIM keeps the stored texts unpadded.
  HOJE = CURRENT_DATE;
  WHILE (I <= 300) DO
  BEGIN
    SOBRENOME = TRIM(DECODE(MOD(I * 13, 17), 0, 'ALMEIDA', 1, 'BARBOSA', 2, 'CARVALHO', 3, 'DIAS', 4, 'FERREIRA',
                       5, 'GOMES', 6, 'LIMA', 7, 'MARTINS', 8, 'NASCIMENTO', 9, 'OLIVEIRA', 10, 'PEREIRA',
                       11, 'RIBEIRO', 12, 'SANTOS', 13, 'SILVA', 14, 'SOUZA', 15, 'TEIXEIRA', 'CONCEIÇÃO'));
    NOME = TRIM(DECODE(MOD(I * 7, 24), 0, 'ANA', 1, 'BRUNO', 2, 'CARLA', 3, 'DANIEL', 4, 'EDUARDA', 5, 'FELIPE',
                  6, 'GABRIELA', 7, 'HEITOR', 8, 'ISABELA', 9, 'JOÃO', 10, 'LARISSA', 11, 'MARCOS', 12, 'NATÁLIA',
                  13, 'OTÁVIO', 14, 'PAULA', 15, 'RAFAEL', 16, 'SOFIA', 17, 'TIAGO', 18, 'VITÓRIA', 19, 'WAGNER',
                  20, 'MARIA CLARA', 21, 'PEDRO HENRIQUE', 22, 'LUÍSA', 'ARTHUR')) || ' ' ||
           TRIM(DECODE(MOD(I * 11, 13), 0, 'ARAÚJO', 1, 'CAMPOS', 2, 'CARDOSO', 3, 'CASTRO', 4, 'CORREIA', 5, 'COSTA',
                  6, 'FREITAS', 7, 'MENDES', 8, 'MOREIRA', 9, 'PINTO', 10, 'ROCHA', 11, 'VIEIRA', 'MONTEIRO')) ||
           ' ' || SOBRENOME;
    TELEFONE = '(11)3' || LPAD(MOD(I * 271, 1000), 3, '0') || '-' || LPAD(MOD(I * 7919, 10000), 4, '0');
    CELULAR = '(11)9' || LPAD(MOD(I * 977, 10000), 4, '0') || '-' || LPAD(MOD(I * 4099, 10000), 4, '0');

    INSERT INTO CADASTRO_ALUNO (ID, NOME, DATA_NASCIMENTO, DATA_CADASTRO, HORA_CADASTRO, CPF, RG, ORGAO_EXPEDIDOR,
                                NACIONALIDADE, ENDERECO, BAIRRO, NUMERO, COMPLEMENTO, CEP, CIDADE, ESTADO, TELEFONE,
                                CELULAR, WHATSAPP, EMAIL, NOME_MAE, NOME_PAI, OPTANTE_NFE, ESTADO_CIVIL)
    VALUES (NEXT VALUE FOR GEN_CADASTRO_ALUNO_ID, :NOME,
            DATEADD(-(3650 + MOD(:I * 53, 4000)) DAY TO :HOJE),
            DATEADD(-(600 - :I * 2) DAY TO :HOJE), DATEADD(MOD(:I * 17, 480) MINUTE TO TIME '08:00:00'),
            CPF_VALIDO(100000000 + :I * 2750159), LPAD(MOD(:I * 3571, 100000000), 8, '0'), 'SSP',
            'BRASILEIRA',
            TRIM(DECODE(MOD(:I, 6), 0, 'RUA DAS FLORES', 1, 'AVENIDA BRASIL', 2, 'RUA SÃO JOSÉ', 3, 'RUA DO COMÉRCIO',
                   4, 'AVENIDA PAULISTA', 'RUA XV DE NOVEMBRO')),
            TRIM(DECODE(MOD(:I, 5), 0, 'CENTRO', 1, 'JARDIM AMÉRICA', 2, 'VILA NOVA', 3, 'SANTA CECÍLIA', 'MOOCA')),
            1 + MOD(:I * 37, 1500), IIF(MOD(:I, 4) = 0, 'APTO ' || (10 + MOD(:I, 90)), NULL),
            LPAD(MOD(:I * 9311, 100000), 5, '0') || '-' || LPAD(MOD(:I, 1000), 3, '0'),
            TRIM(IIF(MOD(:I, 7) = 0, 'CAMPINAS', 'SÃO PAULO')), 'SP', :TELEFONE, :CELULAR, :CELULAR,
            'aluno' || :I || '@email.com.br',
            IIF(MOD(:I, 2) = 0, 'MARIANA ' || :SOBRENOME, 'PATRÍCIA ' || :SOBRENOME),
            IIF(MOD(:I, 3) = 0, 'ROBERTO ' || :SOBRENOME, 'CARLOS ' || :SOBRENOME), 'NAO', 'SOLTEIRO(A)')
    RETURNING ID INTO :ALUNO;

    PARENTESCO = IIF(MOD(I, 3) = 0, 'PAI', 'MÃE');
    -- The guardian is the student's mother or father.
    SELECT IIF(:PARENTESCO = 'PAI', NOME_PAI, NOME_MAE) FROM CADASTRO_ALUNO WHERE ID = :ALUNO INTO :RESPONSAVEL;
    INSERT INTO RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, NOME_ALUNO, CPF, RG, ORGAO_EXPEDIDOR, NACIONALIDADE,
                                   PROFISSAO, ESTADO_CIVIL, ENDERECO, BAIRRO, NUMERO, CEP, CIDADE, ESTATO,
                                   TELEFONE, CELULAR, WHATSAPP, EMAIL, PARENTESCO, DATA_NASCIMENTO, DATA_CADASTRO,
                                   HORA_CADASTRO)
    SELECT NEXT VALUE FOR GEN_RESPONSAVEL_ALUNO_ID, :RESPONSAVEL, ID, NOME, CPF_VALIDO(300000000 + :I * 1299709),
           LPAD(MOD(:I * 6007, 100000000), 8, '0'), 'SSP', 'BRASILEIRA',
           TRIM(DECODE(MOD(:I, 5), 0, 'PROFESSOR(A)', 1, 'COMERCIANTE', 2, 'ENFERMEIRO(A)', 3, 'ENGENHEIRO(A)', 'AUTÔNOMO(A)')),
           'CASADO(A)', ENDERECO, BAIRRO, NUMERO, CEP, CIDADE, ESTADO, TELEFONE,
           '(11)9' || LPAD(MOD(:I * 661, 10000), 4, '0') || '-' || LPAD(MOD(:I * 8191, 10000), 4, '0'),
           '(11)9' || LPAD(MOD(:I * 661, 10000), 4, '0') || '-' || LPAD(MOD(:I * 8191, 10000), 4, '0'),
           'responsavel' || :I || '@email.com.br', :PARENTESCO,
           DATEADD(-(12000 + MOD(:I * 71, 5000)) DAY TO :HOJE), DATA_CADASTRO, HORA_CADASTRO
      FROM CADASTRO_ALUNO WHERE ID = :ALUNO;

    -- One enrolment per student, two for every fourth.
    K = 1;
    WHILE (K <= IIF(MOD(I, 4) = 0, 2, 1)) DO
    BEGIN
      PACOTE = 1 + MOD(I + K, 4);
      NOME_PACOTE = TRIM(DECODE(PACOTE, 1, 'INGLÊS KIDS', 2, 'INFORMÁTICA ESSENCIAL', 3, 'ESPANHOL BÁSICO', 'EXCEL AVANÇADO'));
      PRECO = DECODE(PACOTE, 1, 1800, 2, 1440, 3, 1560, 960);
      PARCELAS = IIF(PACOTE = 4, 6, 12);
      TOTAL = IIF(MOD(I, 5) = 0, PRECO * 0.9, PRECO);
      PARCELA = TOTAL / PARCELAS;
      HOJE_NA_PARCELA = 0;
      IF (K = 1 AND I IN (7, 150, 293)) THEN
        DATA_MAT = HOJE;                                   -- enrolled today
      ELSE IF (K = 1 AND MOD(I, 25) = 4) THEN
      BEGIN
        -- An instalment of this enrolment falls due today.
        HOJE_NA_PARCELA = 1 + MOD(I, PARCELAS - 1);
        DATA_MAT = DATEADD(-HOJE_NA_PARCELA MONTH TO HOJE);
      END
      ELSE
        DATA_MAT = DATEADD(-(1 + MOD(I * 37 + K * 113, 540)) DAY TO HOJE);
      INICIO = DATEADD(7 DAY TO DATA_MAT);
      TERMINO = DATEADD(PARCELAS MONTH TO INICIO);
      PRIMEIRO_VENC = IIF(HOJE_NA_PARCELA > 0, DATEADD(-(HOJE_NA_PARCELA - 1) MONTH TO HOJE),
                          DATEADD(1 MONTH TO DATA_MAT));
      SITUACAO_MAT = IIF(TERMINO < HOJE, 'Finalizada',
                         TRIM(DECODE(MOD(I * 3 + K, 25), 0, 'Cancelada', 1, 'Trancada', 2, 'Desistente', 'ATIVA')));
      IF (HOJE_NA_PARCELA > 0 OR DATA_MAT = HOJE) THEN
        SITUACAO_MAT = 'ATIVA';

      INSERT INTO MATRICULA (ID, ID_ALUNO, NOME_ALUNO, TIPO_MATRICULA, ID_PACOTE, PACOTE, VALOR_TOTAL_PACOTE,
                             VALOR_TOTAL_PACOTE_DESCONTO, VALOR_TOTAL_PARCELADO, VALOR_POR_PARCELA,
                             QUANTIDADE_PARCELAS, DURACAO_MEDIA_CURSO, SITAUCAO_MATRICULA, ID_CONSULTOR, CONSULTOR,
                             NUMERO_CONTRATO, PEDIDO_CERTIFICADO, NUMERO_CERTIFICADO, OBS, VALOR_MATRICULA,
                             QTDE_DIAS_SEMANA, QTDE_HORAS_SEMANA, CARNE_ENTREGUE, DATA_MATRICULA, DATA_INICIO_CURSO,
                             DATA_TERMINO_CURSO, VENCIMENTO_A_PARTIR, DATA_VENCIMENTO_MATRICULA)
      VALUES (NEXT VALUE FOR GEN_MATRICULA_ID, :ALUNO, :NOME, TRIM(IIF(:K = 1, 'NOVA MATRÍCULA', 'REMATRÍCULA')),
              :PACOTE, :NOME_PACOTE, :PRECO, :TOTAL, :TOTAL, :PARCELA, :PARCELAS, :PARCELAS,
              :SITUACAO_MAT, 0, '', '{' || UUID_TO_CHAR(GEN_UUID()) || '}', '', '', NULL, 100,
              IIF(:PACOTE = 4, 1, 2), IIF(:PACOTE = 4, 2, 4), IIF(MOD(:I, 3) = 0, 'NAO', 'SIM'),
              :DATA_MAT, :INICIO, :TERMINO, :PRIMEIRO_VENC, :DATA_MAT)
      RETURNING ID INTO :MAT;

      -- Past instalments are mostly paid, about one in eleven is overdue;
      -- open instalments of a cancelled or locked enrolment are cancelled.
      N = 1;
      WHILE (N <= PARCELAS) DO
      BEGIN
        VENC = IIF(HOJE_NA_PARCELA > 0, DATEADD((N - HOJE_NA_PARCELA) MONTH TO HOJE),
                   DATEADD((N - 1) MONTH TO PRIMEIRO_VENC));
        IF (VENC < HOJE AND (SITUACAO_MAT = 'Finalizada' OR MOD(MAT * 7 + N * 3, 11) <> 0)) THEN
          SITUACAO = 'Sim';
        ELSE IF (SITUACAO_MAT IN ('Cancelada', 'Trancada', 'Desistente')) THEN
          SITUACAO = 'CANCELADA';
        ELSE
          SITUACAO = 'Nao';
        INSERT INTO MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA,
                                  NUMERO_PARCELA, DATA_VENCIMENTO, JUROS, MULTA, DESCONTO, ACRESCIMO, VALOR_PAGO,
                                  DATA_PAGAMENTO, HORARIO, FORMA_PAGAMENTO, PAGAMENTO_FEITO_POR, SITUACAO)
        VALUES (NEXT VALUE FOR GEN_MENSALIDADES_ID, :ALUNO, :NOME, :MAT, :PARCELAS, :PARCELA, :N, :VENC,
                IIF(:SITUACAO = 'Sim', 0, NULL), IIF(:SITUACAO = 'Sim', 0, NULL),
                IIF(:SITUACAO = 'Sim', 0, NULL), IIF(:SITUACAO = 'Sim', 0, NULL),
                IIF(:SITUACAO = 'Sim', :PARCELA, NULL),
                IIF(:SITUACAO = 'Sim', DATEADD(-MOD(:N * 5 + :I, 6) DAY TO :VENC), NULL),
                IIF(:SITUACAO = 'Sim', DATEADD(MOD(:I * 29 + :N * 41, 540) MINUTE TO TIME '08:30:00'), NULL),
                IIF(:SITUACAO = 'Sim', TRIM(DECODE(MOD(:I + :N, 4), 0, 'DINHEIRO', 1, 'PIX', 2, 'CARTÃO DE DÉBITO',
                                              'CARTÃO DE CRÉDITO')), NULL),
                IIF(:SITUACAO = 'Sim', :RESPONSAVEL, NULL), :SITUACAO);
        N = N + 1;
      END
      K = K + 1;
    END
    I = I + 1;
  END

  -- Messages: five for today not yet seen, two already seen, the rest on
  -- other days.
  I = 1;
  FOR SELECT FIRST 20 M.ID, M.ID_ALUNO, M.NOME_ALUNO FROM MATRICULA M ORDER BY M.ID DESC
      INTO :MAT, :ALUNO, :NOME DO
  BEGIN
    INSERT INTO RECADOS_ALUNOS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, RECADO, QUEM_DEIXOU_RECADO, DATA, HORA,
                                DATA_AVISO, HORA_AVISO, VISTO, OBS)
    VALUES (NEXT VALUE FOR GEN_RECADOS_ALUNOS_ID, :ALUNO, :NOME, :MAT,
            TRIM(DECODE(MOD(:I, 5), 0, 'TRAZER O LIVRO NA PRÓXIMA AULA.', 1, 'A MÃE PEDIU RETORNO SOBRE A REPOSIÇÃO.',
                   2, 'ENTREGAR O CERTIFICADO NA SECRETARIA.', 3, 'AVISAR SOBRE A MUDANÇA DE SALA.',
                   'CONFIRMAR O HORÁRIO DA AULA DE SÁBADO.')),
            TRIM(DECODE(MOD(:I, 3), 0, 'SECRETARIA', 1, 'COORDENAÇÃO', 'PROFESSOR(A)')),
            DATEADD(-2 DAY TO :HOJE), TIME '14:20:00',
            IIF(:I <= 7, :HOJE, DATEADD((:I - 13) DAY TO :HOJE)),
            DATEADD(:I * 20 MINUTE TO TIME '08:00:00'),
            IIF(:I <= 5 OR :I > 13, 'Nao', 'Sim'), NULL);
    I = I + 1;
  END
END^
SET TERM ; ^
