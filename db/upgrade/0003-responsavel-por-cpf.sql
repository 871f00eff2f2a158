-- The sale finds a guardian by the CPF typed in its customer box: an index
-- on the guardians' CPF, as a new database has.
CREATE INDEX RESPONSAVEL_ALUNO_CPF ON RESPONSAVEL_ALUNO (CPF);
