#pragma once
// The values of one student's contract: the setters fill them (each returns
// the interface so calls chain), the first generation for an enrolment keeps
// them in DADOS_CONTRATOS, and gerarContrato writes them into the template
// held by a rich-text editor. The documents subsystem registers it with
// Servicos; the student window's contract page reaches it so.
#include "Money.h"
#include <QDate>
#include <QString>
#include <QVariantHash>

class GridModel;
class QLineEdit;
class QTextEdit;

class iCadastroGerarContrado
{
public:
    virtual ~iCadastroGerarContrado() = default;

    // The snapshot rows searched as every register searches its table: the
    // column and value (kept in upper case; an empty value is refused), the
    // period of a date column, then the prefix, period or equality search.
    virtual iCadastroGerarContrado &getCampo(const QString &campo) = 0;
    virtual iCadastroGerarContrado &getValor(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCampo(QLineEdit *campo) = 0;
    virtual iCadastroGerarContrado &getValor(QLineEdit *valor) = 0;
    virtual iCadastroGerarContrado &getDataInicial(const QString &data) = 0;
    virtual iCadastroGerarContrado &getDataFinal(const QString &data) = 0;
    virtual iCadastroGerarContrado &getDataInicial(QLineEdit *data) = 0;
    virtual iCadastroGerarContrado &getDataFinal(QLineEdit *data) = 0;
    virtual iCadastroGerarContrado &ExecuteSql() = 0;
    virtual iCadastroGerarContrado &sqlPesquisa() = 0;
    virtual iCadastroGerarContrado &sqlPesquisaData() = 0;
    virtual iCadastroGerarContrado &sqlPesquisaEstatica() = 0;
    // Every snapshot row, newest first.
    virtual iCadastroGerarContrado &abrir() = 0;
    // The next gravar writes a new snapshot row.
    virtual iCadastroGerarContrado &inserir() = 0;
    // Writes the snapshot row begun by inserir, in one operation (joining the
    // caller's), with "Operação realizada com suesso!" after commit. A
    // failure shows its error box and ends the caller's action silently.
    virtual void gravar() = 0;
    // Deletes the row the last search stands on, after the question.
    virtual iCadastroGerarContrado &deletar() = 0;
    // Shows the rows found in a grid.
    virtual iCadastroGerarContrado &listarGrid(GridModel *dataSource) = 0;

    // Whether the enrolment already has its snapshot row.
    virtual bool verificarContrato(int matricula) = 0;
    // Replaces every tag in the editor's text with its value.
    virtual iCadastroGerarContrado &gerarContrato(QTextEdit *editor) = 0;
    // Reads the edit's text as a date; a text that is none empties and
    // focuses the edit and raises "Digite uma data valida.".
    virtual QDate validarData(QLineEdit *edit) = 0;
    // Nothing: kept for the callers that chain it.
    virtual iCadastroGerarContrado &exportar() = 0;
    virtual iCadastroGerarContrado &returnClientDataSet() = 0;

    // Every value read from a row of that table (MATRICULA, CADASTRO_ALUNO,
    // RESPONSAVEL_ALUNO, ...), each from its own column, as its setter would
    // keep it; the values with a check or a conversion go through their
    // setters. A table no value is read from raises.
    virtual iCadastroGerarContrado &preencherDe(const QString &tabela, const QVariantHash &linha) = 0;

    // The values, in the order the contract page fills them.
    virtual iCadastroGerarContrado &getID(int valor) = 0;
    virtual iCadastroGerarContrado &getNUMERO_CONTRATO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getID_ALUNO(int valor) = 0;
    virtual iCadastroGerarContrado &getNOME_ALUNO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getID_MATRICULA(int valor) = 0;
    virtual iCadastroGerarContrado &getDATA_NASCIMENTO(const QDate &valor) = 0;
    virtual iCadastroGerarContrado &getDATA_CADASTRO(const QDate &valor) = 0;
    virtual iCadastroGerarContrado &getDATA_MATRICULA(const QDate &valor) = 0;
    virtual iCadastroGerarContrado &getCPF(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getRG(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getORGAO_EXPEDIDOR(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNACIONALIDADE_ALUNO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getENDERECO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getBAIRRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNUMERO(int valor) = 0;
    virtual iCadastroGerarContrado &getCOMPLEMENTO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCEP(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCIDADE(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getESTADO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getTELEFONE(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCELULAR(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getWHATSAPP(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getEMAIL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getTIPO_MARKETING(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNOME_MAE(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNOME_PAI(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNOME_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getDATA_NASCIMENTO_RESPONSAVEL(const QDate &valor) = 0;
    virtual iCadastroGerarContrado &getDATA_CADASTRO_RESPONSAVEL(const QDate &valor) = 0;
    virtual iCadastroGerarContrado &getCPF_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getRG_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getORGAO_EXPEDIDOR_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNACIONALIDADE_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getENDERECO_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getBAIRRO_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNUMERO_RESPONSAVEL(int valor) = 0;
    virtual iCadastroGerarContrado &getCOMPLEMENTO_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCEP_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCIDADE_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getESTADO_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getTELEFONE_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCELULAR_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getWHATSAPP_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getEMAIL_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getPACOTE_ESCOLHIDO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_TOTAL_PACOTE(Money valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_TOTAL_PACOTE_EXTENSO(Money valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_PACOTE_DESCONTO(Money valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_PACOTE_DESCONTO_EXTENSO(Money valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_PARCELA(Money valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_PARCELA_EXTENSO(Money valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_PARCELA_DESCONTO(Money valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_PARCELA_DESCONTO_EXTENSO(Money valor) = 0;
    virtual iCadastroGerarContrado &getQUANTIDADE_PARCELAS(int valor) = 0;
    virtual iCadastroGerarContrado &getQUANTIDADE_PARCELAS_EXTENSO(int valor) = 0;
    virtual iCadastroGerarContrado &getDATA_INICIO(const QDate &valor) = 0;
    virtual iCadastroGerarContrado &getDATA_INICIO_EXTENSO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getDATA_TEMINO(const QDate &valor) = 0;
    virtual iCadastroGerarContrado &getDATA_TEMINO_EXTENSO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getVENCIMENTO_A_PARTIR(const QDate &valor) = 0;
    virtual iCadastroGerarContrado &getVENCIMENTO_A_PARTIR_EXTENSO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getDURACAO_MEDIA_CURSO(double valor) = 0;
    virtual iCadastroGerarContrado &getDURACAO_MEDIA_CURSO_EXTENSO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getPARENTESCO_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getESTADO_CIVIL_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getPROFISSAO_RESPONSAVEL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getDIAS_AULAS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getHORARIOS_AULAS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getSALA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_MATRICULA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_MATRICULA_EXTENSO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getVENCIMENTO_MATRICULA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getVENCIMENTO_MATRICULA_EXTENSO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getTURMA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getMODULOS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getMATERIAIS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getVALOR_MATERIAIS(Money valor) = 0;
    virtual iCadastroGerarContrado &getQUANTIDADE_MATERIAIS(int valor) = 0;
    virtual iCadastroGerarContrado &getSITUACAO_MATRICULA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getID_CONSULTOR(int valor) = 0;
    virtual iCadastroGerarContrado &getCONSULTOR(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getID_FUNCIONARIO(int valor) = 0;
    virtual iCadastroGerarContrado &getNOME_FUNCIONARIO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getOBS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getDIA_HORARIO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getDIA_HORARIO_TURMA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getDIA_HORARIO_TURMA_SALA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getQTDEDIASAULAS(int valor) = 0;
    virtual iCadastroGerarContrado &getQTDEHORASAULAS(int valor) = 0;
    virtual iCadastroGerarContrado &getNOME_FANTASIA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getRAZAO_SOCIAL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCNPJ(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getINSCRICAO_ESTADUAL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getDATA_ABERTURA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getSOCIOS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getENDERECO_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getBAIRRO_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNUMERO_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCOMPLEMENTO_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCEP_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCIDADE_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getESTADO_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getTELEFONE_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCELULAR_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getWHATSAPP_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getEMAIL_EMPRESA(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getPROFISSAO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getESTADO_CIVIL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getALERGIAS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getFOBIAS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getProfissaoAluno(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getRgMaeAluno(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCpfMaeAluno(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getRgPaiAluno(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCpfPaiAluno(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCFP_PAI(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNOME_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCPF_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getRG_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getORGAO_EXPEDIDOR_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getPARENTESCO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getENDERECO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getBAIRRO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNUMERO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCOMPLEMENTO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCEP_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCIDADE_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getUF_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getEMAIL_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getTELEFONE_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCELULAR_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getWHATSAPP_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNOME_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCPF_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getRG_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getORGAO_EXPEDIDOR_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getPARENTESCO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getENDERECO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getBAIRRO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNUMERO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCOMPLEMENTO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCEP_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCIDADE_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getUF_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getEMAIL_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getTELEFONE_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCELULAR_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getWHATSAPP_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getNOME_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getPARENTESCO_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getEMAIL_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getTELEFONE_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getCELULAR_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getWHATSAPP_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getALIMENTAR_RESTRICOES_MEDICAS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getFISICA_RESTRICOES_MEDICAS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getMENTAL_RESTRICOES_MEDICAS(const QString &valor) = 0;
    virtual iCadastroGerarContrado &getOUTROS_RESTRICOES_MEDICAS(const QString &valor) = 0;

    // The contract for the word processor: the template "modelo contrato/"
    // + arquivo under the program's folder, filled with the values into
    // "Contratos alunos/Contrato <enrolment>.docx" and opened with the
    // desktop's program. A missing template raises "Arquivo não encontrato:"
    // and its path; an earlier copy is replaced only when the user agrees.
    virtual iCadastroGerarContrado &gerarContratoWord(const QString &arquivo) = 0;
};
