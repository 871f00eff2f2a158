-- The school's contract template: a title, the parties and three clauses
-- written with tags, in RTF.
INSERT INTO MODELO_CONTRATO (ID, CONTRATO) VALUES (1,
'{\rtf1\ansi\ansicpg1252\deff0\uc1
{\fonttbl{\f0\fnil Arial;}{\f1\fnil Times New Roman;}}
{\colortbl;\red0\green0\blue128;}
\pard\qc {\f0\fs32\b\cf1 CONTRATO DE PRESTA\''c7\''c3O DE SERVI\''c7OS EDUCACIONAIS N\''ba <NUMERO_CONTRATO>}\par
\pard\qj\fi200\li500\ri500 {\f1\fs24 CONTRATANTE: }{\f1\fs24\b <NOME_RESPONSAVEL>}{\f1\fs24 , CPF <CPF_RESPONSAVEL>, residente em <ENDERECO_RESPONSAVEL>, <NUMERO_RESPONSAVEL>, <BAIRRO_RESPONSAVEL>, <CIDADE_RESPONSAVEL>/<ESTADO_RESPONSAVEL>, respons\''e1vel pelo aluno }{\f1\fs24\b <NOME_ALUNO>}{\f1\fs24 , matr\''edcula <MATRICULA>.}\par
\pard\qj\fi200\li500\ri500 {\f1\fs24 CONTRATADA: <RAZAO_SOCIAL>, CNPJ <CNPJ>.}\par
\pard\qj\fi200\li500\ri500 {\f1\fs24\b Cl\''e1usula 1\''aa. }{\f1\fs24 O curso de <PACOTE_ESCOLHIDO> come\''e7a em <DATA_INICIO> e termina em <DATA_TERMINO>.}\par
\pard\qj\fi200\li500\ri500 {\f1\fs24\b Cl\''e1usula 2\''aa. }{\f1\fs24 O valor total \''e9 de <VALOR_TOTAL_PACOTE> (<VALOR_TOTAL_PACOTE_EXTENSO>), em <QUANTIDADE_PARCELAS> parcelas de <VALOR_PARCELA>, vencendo todo dia <DIA_VENCIMENTO>.}\par
\pard\qr {\f1\fs24 <CIDADE_EMPRESA>, <data_contrato>.}}');
