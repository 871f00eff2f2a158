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
