#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantHash>

// The tags a contract and a generated document fill alike from one
// enrolment's rows: its classes and modules, the school, the additional
// contact and the medical restrictions. The contract's values and a
// document's take them through setters of the same names, so the filling is
// written once for both. A missing row gives empty texts.
namespace ValoresDocumento {

// The texts of an enrolment's classes, each piece followed by its
// separator, the last one too.
struct Turmas
{
    QString dias, horarios, turmas, salas, diaHorario, diaHorarioTurma, diaHorarioTurmaSala;
};
// From the class rows (DIAS, HORARIOS, TURMA, SALA), in their order.
Turmas turmas(const QList<QVariantHash> &linhas);
// From the module rows (MODULO), in their order.
QString modulos(const QList<QVariantHash> &linhas);

inline QString texto(const QVariantHash &linha, const char *coluna)
{
    return linha.value(QLatin1String(coluna)).toString();
}

template <class Valores> void preencherTurmas(Valores &v, const Turmas &t, const QString &modulos)
{
    v.getDIAS_AULAS(t.dias)
        .getHORARIOS_AULAS(t.horarios)
        .getMODULOS(modulos)
        .getTURMA(t.turmas)
        .getSALA(t.salas)
        .getDIA_HORARIO(t.diaHorario)
        .getDIA_HORARIO_TURMA(t.diaHorarioTurma)
        .getDIA_HORARIO_TURMA_SALA(t.diaHorarioTurmaSala);
}

// The student's row (CADASTRO_ALUNO); no row: empty texts, the number 0, no dates.
template <class Valores> void preencherAluno(Valores &v, const QVariantHash &aluno)
{
    v.getDATA_NASCIMENTO(aluno.value(QStringLiteral("DATA_NASCIMENTO")).toDate())
        .getDATA_CADASTRO(aluno.value(QStringLiteral("DATA_CADASTRO")).toDate())
        .getCPF(texto(aluno, "CPF"))
        .getRG(texto(aluno, "RG"))
        .getORGAO_EXPEDIDOR(texto(aluno, "ORGAO_EXPEDIDOR"))
        .getNACIONALIDADE_ALUNO(texto(aluno, "NACIONALIDADE"))
        .getENDERECO(texto(aluno, "ENDERECO"))
        .getBAIRRO(texto(aluno, "BAIRRO"))
        .getNUMERO(aluno.value(QStringLiteral("NUMERO")).toInt())
        .getCOMPLEMENTO(texto(aluno, "COMPLEMENTO"))
        .getCEP(texto(aluno, "CEP"))
        .getCIDADE(texto(aluno, "CIDADE"))
        .getESTADO(texto(aluno, "ESTADO"))
        .getTELEFONE(texto(aluno, "TELEFONE"))
        .getCELULAR(texto(aluno, "CELULAR"))
        .getWHATSAPP(texto(aluno, "WHATSAPP"))
        .getEMAIL(texto(aluno, "EMAIL"))
        .getTIPO_MARKETING(texto(aluno, "MARKETING"))
        .getNOME_MAE(texto(aluno, "NOME_MAE"))
        .getNOME_PAI(texto(aluno, "NOME_PAI"))
        .getPROFISSAO(texto(aluno, "PROFISSAO"))
        .getProfissaoAluno(texto(aluno, "PROFISSAO"))
        .getESTADO_CIVIL(texto(aluno, "ESTADO_CIVIL"))
        .getALERGIAS(texto(aluno, "ALERGIAS"))
        .getFOBIAS(texto(aluno, "FOBIAS"))
        .getRgMaeAluno(texto(aluno, "RG_MAE"))
        .getCpfMaeAluno(texto(aluno, "CPF_MAE"))
        .getRgPaiAluno(texto(aluno, "RG_PAI"))
        .getCpfPaiAluno(texto(aluno, "CPF_PAI"));
}

// The student's guardian (RESPONSAVEL_ALUNO); its state is read from the
// column the table spells ESTATO.
template <class Valores> void preencherResponsavel(Valores &v, const QVariantHash &resp)
{
    v.getNOME_RESPONSAVEL(texto(resp, "NOME"))
        .getDATA_NASCIMENTO_RESPONSAVEL(resp.value(QStringLiteral("DATA_NASCIMENTO")).toDate())
        .getDATA_CADASTRO_RESPONSAVEL(resp.value(QStringLiteral("DATA_CADASTRO")).toDate())
        .getCPF_RESPONSAVEL(texto(resp, "CPF"))
        .getRG_RESPONSAVEL(texto(resp, "RG"))
        .getORGAO_EXPEDIDOR_RESPONSAVEL(texto(resp, "ORGAO_EXPEDIDOR"))
        .getNACIONALIDADE_RESPONSAVEL(texto(resp, "NACIONALIDADE"))
        .getENDERECO_RESPONSAVEL(texto(resp, "ENDERECO"))
        .getBAIRRO_RESPONSAVEL(texto(resp, "BAIRRO"))
        .getNUMERO_RESPONSAVEL(resp.value(QStringLiteral("NUMERO")).toInt())
        .getCOMPLEMENTO_RESPONSAVEL(texto(resp, "COMPLEMENTO"))
        .getCEP_RESPONSAVEL(texto(resp, "CEP"))
        .getCIDADE_RESPONSAVEL(texto(resp, "CIDADE"))
        .getESTADO_RESPONSAVEL(texto(resp, "ESTATO"))
        .getTELEFONE_RESPONSAVEL(texto(resp, "TELEFONE"))
        .getCELULAR_RESPONSAVEL(texto(resp, "CELULAR"))
        .getWHATSAPP_RESPONSAVEL(texto(resp, "WHATSAPP"))
        .getEMAIL_RESPONSAVEL(texto(resp, "EMAIL"))
        .getPROFISSAO_RESPONSAVEL(texto(resp, "PROFISSAO"))
        .getESTADO_CIVIL_RESPONSAVEL(texto(resp, "ESTADO_CIVIL"));
}

// The enrolment's financial guardian (RESPONSAVEL_FINANCEIRO) and its
// pedagogical one (RESPONSAVEL_PEDAGOGICO); their house numbers as each
// caller writes them.
template <class Valores>
void preencherResponsaveis(Valores &v, const QVariantHash &fin, const QString &numeroFin, const QVariantHash &ped,
    const QString &numeroPed)
{
    v.getNOME_RESP_FINANCEIRO(texto(fin, "NOME"))
        .getCPF_RESP_FINANCEIRO(texto(fin, "CPF"))
        .getRG_RESP_FINANCEIRO(texto(fin, "RG"))
        .getORGAO_EXPEDIDOR_RESP_FINANCEIRO(texto(fin, "ORGAO_EXPEDIDOR"))
        .getPARENTESCO_RESP_FINANCEIRO(texto(fin, "PARENTESCO"))
        .getENDERECO_RESP_FINANCEIRO(texto(fin, "ENDERECO"))
        .getBAIRRO_RESP_FINANCEIRO(texto(fin, "BAIRRO"))
        .getNUMERO_RESP_FINANCEIRO(numeroFin)
        .getCOMPLEMENTO_RESP_FINANCEIRO(texto(fin, "COMPLEMENTO"))
        .getCEP_RESP_FINANCEIRO(texto(fin, "CEP"))
        .getCIDADE_RESP_FINANCEIRO(texto(fin, "CIDADE"))
        .getUF_RESP_FINANCEIRO(texto(fin, "UF"))
        .getEMAIL_RESP_FINANCEIRO(texto(fin, "EMAIL"))
        .getTELEFONE_RESP_FINANCEIRO(texto(fin, "TELEFONE"))
        .getCELULAR_RESP_FINANCEIRO(texto(fin, "CELULAR"))
        .getWHATSAPP_RESP_FINANCEIRO(texto(fin, "WHATSAPP"))
        .getNOME_RESP_PEDAGOGICO(texto(ped, "NOME"))
        .getCPF_RESP_PEDAGOGICO(texto(ped, "CPF"))
        .getRG_RESP_PEDAGOGICO(texto(ped, "RG"))
        .getORGAO_EXPEDIDOR_RESP_PEDAGOGICO(texto(ped, "ORGAO_EXPEDIDOR"))
        .getPARENTESCO_RESP_PEDAGOGICO(texto(ped, "PARENTESCO"))
        .getENDERECO_RESP_PEDAGOGICO(texto(ped, "ENDERECO"))
        .getBAIRRO_RESP_PEDAGOGICO(texto(ped, "BAIRRO"))
        .getNUMERO_RESP_PEDAGOGICO(numeroPed)
        .getCOMPLEMENTO_RESP_PEDAGOGICO(texto(ped, "COMPLEMENTO"))
        .getCEP_RESP_PEDAGOGICO(texto(ped, "CEP"))
        .getCIDADE_RESP_PEDAGOGICO(texto(ped, "CIDADE"))
        .getUF_RESP_PEDAGOGICO(texto(ped, "UF"))
        .getEMAIL_RESP_PEDAGOGICO(texto(ped, "EMAIL"))
        .getTELEFONE_RESP_PEDAGOGICO(texto(ped, "TELEFONE"))
        .getCELULAR_RESP_PEDAGOGICO(texto(ped, "CELULAR"))
        .getWHATSAPP_RESP_PEDAGOGICO(texto(ped, "WHATSAPP"));
}

// The school's row (DADOS_EMPRESA); no row: empty texts and the number 0.
template <class Valores> void preencherEmpresa(Valores &v, const QVariantHash &empresa)
{
    const QDate abertura = empresa.value(QStringLiteral("DATA_ABERTURA")).toDate();
    v.getNOME_FANTASIA(texto(empresa, "NOME_FANTASIA"))
        .getRAZAO_SOCIAL(texto(empresa, "RAZAO_SOCIAL"))
        .getCNPJ(texto(empresa, "CNPJ"))
        .getINSCRICAO_ESTADUAL(texto(empresa, "INSCRICAO_ESTADUAL"))
        .getSOCIOS(texto(empresa, "SOCIOS"))
        .getDATA_ABERTURA(abertura.isValid() ? abertura.toString(QStringLiteral("dd/MM/yyyy")) : QString())
        .getENDERECO_EMPRESA(texto(empresa, "ENDERECO"))
        .getBAIRRO_EMPRESA(texto(empresa, "BAIRRO"))
        .getNUMERO_EMPRESA(QString::number(empresa.value(QStringLiteral("NUMERO")).toInt()))
        .getCOMPLEMENTO_EMPRESA(texto(empresa, "COMPLEMENTO"))
        .getCEP_EMPRESA(texto(empresa, "CEP"))
        .getCIDADE_EMPRESA(texto(empresa, "CIDADE"))
        .getESTADO_EMPRESA(texto(empresa, "ESTADO"))
        .getTELEFONE_EMPRESA(texto(empresa, "TELEFONE"))
        .getCELULAR_EMPRESA(texto(empresa, "CELULAR"))
        .getWHATSAPP_EMPRESA(texto(empresa, "WHATSAPP"))
        .getEMAIL_EMPRESA(texto(empresa, "EMAIL"));
}

// The enrolment's additional contact (CONTATO_ADICIONAL) and medical
// restrictions (RESTRICOES_MEDICAS).
template <class Valores>
void preencherContatoERestricoes(Valores &v, const QVariantHash &contato, const QVariantHash &restricoes)
{
    v.getNOME_CONTATO_ADICIONAL(texto(contato, "NOME"))
        .getPARENTESCO_CONTATO_ADICIONAL(texto(contato, "PARENTESCO"))
        .getEMAIL_CONTATO_ADICIONAL(texto(contato, "EMAIL"))
        .getTELEFONE_CONTATO_ADICIONAL(texto(contato, "TELEFONE"))
        .getCELULAR_CONTATO_ADICIONAL(texto(contato, "CELULAR"))
        .getWHATSAPP_CONTATO_ADICIONAL(texto(contato, "WHATSAPP"))
        .getALIMENTAR_RESTRICOES_MEDICAS(texto(restricoes, "ALIMENTAR"))
        .getFISICA_RESTRICOES_MEDICAS(texto(restricoes, "FISICA"))
        .getMENTAL_RESTRICOES_MEDICAS(texto(restricoes, "MENTAL"))
        .getOUTROS_RESTRICOES_MEDICAS(texto(restricoes, "OUTROS"));
}

} // namespace ValoresDocumento
