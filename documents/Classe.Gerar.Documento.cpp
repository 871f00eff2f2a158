#include "Classe.Gerar.Documento.h"
#include "Classe.Entity.Modelos.Documentos.h"
#include "DataSet.h"
#include "Errors.h"
#include <QTextEdit>

using namespace Qt::StringLiterals;

TClasseEntityGerarDucumento::TClasseEntityGerarDucumento() : FModelos(TClasseEntityModeloDocumento::New())
{
    for (auto &l : FLeituras)
        l = std::make_unique<SqlDataSet>();
}

TClasseEntityGerarDucumento::~TClasseEntityGerarDucumento() = default;

std::shared_ptr<iGerarDocumento> TClasseEntityGerarDucumento::New()
{
    return std::make_shared<TClasseEntityGerarDucumento>();
}

iGerarDocumento &TClasseEntityGerarDucumento::selecionarDocumento(const QString &descricao)
{
    FModelos->getValor(descricao.isEmpty() ? u"%"_s : descricao).sqlPesquisa();
    return *this;
}

DataSet &TClasseEntityGerarDucumento::listarGridDocumentos() { return FModelos->dados(); }

iGerarDocumento &TClasseEntityGerarDucumento::localizarDocumento(int id, QTextEdit *editor)
{
    TClasseEntityModeloDocumento::carregar(id, editor);
    return *this;
}

DataSet &TClasseEntityGerarDucumento::ler(Leitor leitor, const QString &sql, int id)
{
    SqlDataSet &ds = *FLeituras[leitor];
    ds.close();
    ds.setSQL(sql);
    if (sql.contains(u":id"_s))
        ds.setParam(u"id"_s, id);
    ds.open();
    ds.recordCount(); // every row fetched: no read transaction stays open
    ds.first();
    return ds;
}

DataSet &TClasseEntityGerarDucumento::localizarDadosAluno(int aluno)
{
    return ler(Aluno, u"select * from CADASTRO_ALUNO where ID = :id"_s, aluno);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosResponsavel(int aluno)
{
    return ler(Responsavel, u"select * from RESPONSAVEL_ALUNO where ID_ALUNO = :id order by ID"_s, aluno);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosMatricula(int matricula)
{
    return ler(Matricula, u"select * from MATRICULA where ID = :id"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosMateriaisEscolares(int matricula)
{
    return ler(Materiais, u"select * from MATERIAIS_ESC_ALUNO where ID_MATRICULA = :id order by ID"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosTurmasAluno(int matricula)
{
    return ler(Turmas, u"select * from MATRICULAS_TURMAS where ID_MATRICULA = :id order by ID"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosModulosAluno(int matricula)
{
    return ler(Modulos, u"select * from MATRICULA_MODULO where ID_MATRICULA = :id order by ID"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosPacote(int pacote)
{
    return ler(Pacote, u"select * from PACOTE where ID = :id"_s, pacote);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosMensalidade(int matricula)
{
    return ler(Mensalidades, u"select * from MENSALIDADES where ID_MATRICULA = :id order by ID"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarEmpresa()
{
    return ler(Empresa, u"select * from DADOS_EMPRESA order by ID desc"_s, 0);
}
DataSet &TClasseEntityGerarDucumento::localizarResponsavelFinanceiro(int matricula)
{
    return ler(RespFinanceiro, u"select * from RESPONSAVEL_FINANCEIRO where MATRICULA = :id order by ID"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarResponsavelPedagogico(int matricula)
{
    return ler(RespPedagogico, u"select * from RESPONSAVEL_PEDAGOGICO where MATRICULA = :id order by ID"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarContatoAdicional(int matricula)
{
    return ler(Contato, u"select * from CONTATO_ADICIONAL where MATRICULA = :id order by ID"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarRestricoesMedicas(int matricula)
{
    return ler(Restricoes, u"select * from RESTRICOES_MEDICAS where ID_MATRICULA = :id order by ID"_s, matricula);
}

iGerarDocumento &TClasseEntityGerarDucumento::gerarDocumento(QTextEdit *editor)
{
    FValores.gerarContrato(editor);
    return *this;
}

// The fee and its due date: no message, but a text that does not convert
// raises, as the other conversion setters do.
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_MATRICULA(const QString &valor)
{
    bool ok = false;
    const Money m = Money::fromString(valor.trimmed(), &ok);
    if (!ok)
        throw Exception(u"'"_s + valor + u"' não é um valor válido"_s);
    FValores.guardar(u"VALOR_MATRICULA"_s, QVariant::fromValue(m));
    return *this;
}

iGerarDocumento &TClasseEntityGerarDucumento::getVENCIMENTO_MATRICULA(const QString &valor)
{
    const QDate d = QDate::fromString(valor.trimmed(), u"dd/MM/yyyy"_s);
    if (!d.isValid())
        throw Exception(u"'"_s + valor + u"' não é uma data válida"_s);
    FValores.guardar(u"VENCIMENTO_MATRICULA"_s, d);
    return *this;
}

// The others keep the value as the contract does, without its checks.
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_CONTRATO(const QString &valor)
{
    FValores.guardar(u"NUMERO_CONTRATO"_s, valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getID_ALUNO(int valor)
{
    FValores.guardar(u"ID_ALUNO"_s, valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_ALUNO(const QString &valor)
{
    FValores.guardar(u"NOME_ALUNO"_s, valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getID_MATRICULA(int valor)
{
    FValores.guardar(u"ID_MATRICULA"_s, valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_NASCIMENTO(const QDate &valor)
{
    FValores.getDATA_NASCIMENTO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_CADASTRO(const QDate &valor)
{
    FValores.getDATA_CADASTRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_MATRICULA(const QDate &valor)
{
    FValores.getDATA_MATRICULA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCPF(const QString &valor)
{
    FValores.getCPF(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getRG(const QString &valor)
{
    FValores.getRG(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getORGAO_EXPEDIDOR(const QString &valor)
{
    FValores.getORGAO_EXPEDIDOR(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNACIONALIDADE_ALUNO(const QString &valor)
{
    FValores.getNACIONALIDADE_ALUNO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO(const QString &valor)
{
    FValores.getENDERECO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO(const QString &valor)
{
    FValores.getBAIRRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO(int valor)
{
    FValores.getNUMERO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO(const QString &valor)
{
    FValores.getCOMPLEMENTO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCEP(const QString &valor)
{
    FValores.getCEP(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE(const QString &valor)
{
    FValores.getCIDADE(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO(const QString &valor)
{
    FValores.getESTADO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE(const QString &valor)
{
    FValores.getTELEFONE(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR(const QString &valor)
{
    FValores.getCELULAR(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP(const QString &valor)
{
    FValores.getWHATSAPP(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL(const QString &valor)
{
    FValores.getEMAIL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getTIPO_MARKETING(const QString &valor)
{
    FValores.getTIPO_MARKETING(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_MAE(const QString &valor)
{
    FValores.getNOME_MAE(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_PAI(const QString &valor)
{
    FValores.getNOME_PAI(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_RESPONSAVEL(const QString &valor)
{
    FValores.getNOME_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_NASCIMENTO_RESPONSAVEL(const QDate &valor)
{
    FValores.getDATA_NASCIMENTO_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_CADASTRO_RESPONSAVEL(const QDate &valor)
{
    FValores.getDATA_CADASTRO_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCPF_RESPONSAVEL(const QString &valor)
{
    FValores.getCPF_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getRG_RESPONSAVEL(const QString &valor)
{
    FValores.getRG_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getORGAO_EXPEDIDOR_RESPONSAVEL(const QString &valor)
{
    FValores.getORGAO_EXPEDIDOR_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNACIONALIDADE_RESPONSAVEL(const QString &valor)
{
    FValores.getNACIONALIDADE_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO_RESPONSAVEL(const QString &valor)
{
    FValores.getENDERECO_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO_RESPONSAVEL(const QString &valor)
{
    FValores.getBAIRRO_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_RESPONSAVEL(int valor)
{
    FValores.getNUMERO_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO_RESPONSAVEL(const QString &valor)
{
    FValores.getCOMPLEMENTO_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCEP_RESPONSAVEL(const QString &valor)
{
    FValores.getCEP_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE_RESPONSAVEL(const QString &valor)
{
    FValores.getCIDADE_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO_RESPONSAVEL(const QString &valor)
{
    FValores.getESTADO_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_RESPONSAVEL(const QString &valor)
{
    FValores.getTELEFONE_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_RESPONSAVEL(const QString &valor)
{
    FValores.getCELULAR_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_RESPONSAVEL(const QString &valor)
{
    FValores.getWHATSAPP_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_RESPONSAVEL(const QString &valor)
{
    FValores.getEMAIL_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getPACOTE_ESCOLHIDO(const QString &valor)
{
    FValores.guardar(u"PACOTE_ESCOLHIDO"_s, valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_TOTAL_PACOTE(Money valor)
{
    FValores.getVALOR_TOTAL_PACOTE(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_TOTAL_PACOTE_EXTENSO(Money valor)
{
    FValores.getVALOR_TOTAL_PACOTE_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PACOTE_DESCONTO(Money valor)
{
    FValores.getVALOR_PACOTE_DESCONTO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PACOTE_DESCONTO_EXTENSO(Money valor)
{
    FValores.getVALOR_PACOTE_DESCONTO_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PARCELA(Money valor)
{
    FValores.getVALOR_PARCELA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PARCELA_EXTENSO(Money valor)
{
    FValores.getVALOR_PARCELA_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PARCELA_DESCONTO(Money valor)
{
    FValores.getVALOR_PARCELA_DESCONTO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PARCELA_DESCONTO_EXTENSO(Money valor)
{
    FValores.getVALOR_PARCELA_DESCONTO_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getQUANTIDADE_PARCELAS(int valor)
{
    FValores.getQUANTIDADE_PARCELAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getQUANTIDADE_PARCELAS_EXTENSO(int valor)
{
    FValores.getQUANTIDADE_PARCELAS_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_INICIO(const QDate &valor)
{
    FValores.getDATA_INICIO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_INICIO_EXTENSO(const QString &valor)
{
    FValores.getDATA_INICIO_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_TEMINO(const QDate &valor)
{
    FValores.getDATA_TEMINO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_TEMINO_EXTENSO(const QString &valor)
{
    FValores.getDATA_TEMINO_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVENCIMENTO_A_PARTIR(const QDate &valor)
{
    FValores.getVENCIMENTO_A_PARTIR(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVENCIMENTO_A_PARTIR_EXTENSO(const QString &valor)
{
    FValores.getVENCIMENTO_A_PARTIR_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDURACAO_MEDIA_CURSO(double valor)
{
    FValores.getDURACAO_MEDIA_CURSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDURACAO_MEDIA_CURSO_EXTENSO(const QString &valor)
{
    FValores.getDURACAO_MEDIA_CURSO_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getParentescoResponsavel(const QString &valor)
{
    FValores.getPARENTESCO_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO_CIVIL_RESPONSAVEL(const QString &valor)
{
    FValores.getESTADO_CIVIL_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getPROFISSAO_RESPONSAVEL(const QString &valor)
{
    FValores.getPROFISSAO_RESPONSAVEL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDIAS_AULAS(const QString &valor)
{
    FValores.getDIAS_AULAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getHORARIOS_AULAS(const QString &valor)
{
    FValores.getHORARIOS_AULAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getSALA(const QString &valor)
{
    FValores.getSALA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_MATRICULA_EXTENSO(const QString &valor)
{
    FValores.getVALOR_MATRICULA_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVENCIMENTO_MATRICULA_EXTENSO(const QString &valor)
{
    FValores.getVENCIMENTO_MATRICULA_EXTENSO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getTURMA(const QString &valor)
{
    FValores.getTURMA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getMODULOS(const QString &valor)
{
    FValores.getMODULOS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getMATERIAIS(const QString &valor)
{
    FValores.getMATERIAIS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_MATERIAIS(Money valor)
{
    FValores.getVALOR_MATERIAIS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getQUANTIDADE_MATERIAIS(int valor)
{
    FValores.getQUANTIDADE_MATERIAIS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getSITUACAO_MATRICULA(const QString &valor)
{
    FValores.getSITUACAO_MATRICULA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getID_CONSULTOR(int valor)
{
    FValores.getID_CONSULTOR(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCONSULTOR(const QString &valor)
{
    FValores.getCONSULTOR(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getID_FUNCIONARIO(int valor)
{
    FValores.getID_FUNCIONARIO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_FUNCIONARIO(const QString &valor)
{
    FValores.getNOME_FUNCIONARIO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getOBS(const QString &valor)
{
    FValores.getOBS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDIA_HORARIO(const QString &valor)
{
    FValores.getDIA_HORARIO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDIA_HORARIO_TURMA(const QString &valor)
{
    FValores.getDIA_HORARIO_TURMA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDIA_HORARIO_TURMA_SALA(const QString &valor)
{
    FValores.getDIA_HORARIO_TURMA_SALA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getQTDEDIASAULAS(int valor)
{
    FValores.getQTDEDIASAULAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getQTDEHORASAULAS(int valor)
{
    FValores.getQTDEHORASAULAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_FANTASIA(const QString &valor)
{
    FValores.getNOME_FANTASIA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getRAZAO_SOCIAL(const QString &valor)
{
    FValores.getRAZAO_SOCIAL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCNPJ(const QString &valor)
{
    FValores.getCNPJ(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getINSCRICAO_ESTADUAL(const QString &valor)
{
    FValores.getINSCRICAO_ESTADUAL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_ABERTURA(const QString &valor)
{
    FValores.getDATA_ABERTURA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getSOCIOS(const QString &valor)
{
    FValores.getSOCIOS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO_EMPRESA(const QString &valor)
{
    FValores.getENDERECO_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO_EMPRESA(const QString &valor)
{
    FValores.getBAIRRO_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_EMPRESA(const QString &valor)
{
    FValores.getNUMERO_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO_EMPRESA(const QString &valor)
{
    FValores.getCOMPLEMENTO_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCEP_EMPRESA(const QString &valor)
{
    FValores.getCEP_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE_EMPRESA(const QString &valor)
{
    FValores.getCIDADE_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO_EMPRESA(const QString &valor)
{
    FValores.getESTADO_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_EMPRESA(const QString &valor)
{
    FValores.getTELEFONE_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_EMPRESA(const QString &valor)
{
    FValores.getCELULAR_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_EMPRESA(const QString &valor)
{
    FValores.getWHATSAPP_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_EMPRESA(const QString &valor)
{
    FValores.getEMAIL_EMPRESA(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getPROFISSAO(const QString &valor)
{
    FValores.getPROFISSAO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO_CIVIL(const QString &valor)
{
    FValores.getESTADO_CIVIL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getALERGIAS(const QString &valor)
{
    FValores.getALERGIAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getFOBIAS(const QString &valor)
{
    FValores.getFOBIAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getProfissaoAluno(const QString &valor)
{
    FValores.getProfissaoAluno(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getRgMaeAluno(const QString &valor)
{
    FValores.getRgMaeAluno(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCpfMaeAluno(const QString &valor)
{
    FValores.getCpfMaeAluno(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getRgPaiAluno(const QString &valor)
{
    FValores.getRgPaiAluno(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCpfPaiAluno(const QString &valor)
{
    FValores.getCpfPaiAluno(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCFP_PAI(const QString &valor)
{
    FValores.getCFP_PAI(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getNOME_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCPF_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getCPF_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getRG_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getRG_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getORGAO_EXPEDIDOR_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getORGAO_EXPEDIDOR_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getPARENTESCO_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getPARENTESCO_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getENDERECO_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getBAIRRO_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getNUMERO_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getCOMPLEMENTO_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCEP_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getCEP_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getCIDADE_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getUF_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getUF_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getEMAIL_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getTELEFONE_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getCELULAR_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_RESP_FINANCEIRO(const QString &valor)
{
    FValores.getWHATSAPP_RESP_FINANCEIRO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getNOME_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCPF_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getCPF_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getRG_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getRG_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getORGAO_EXPEDIDOR_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getORGAO_EXPEDIDOR_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getPARENTESCO_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getPARENTESCO_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getENDERECO_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getBAIRRO_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getNUMERO_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getCOMPLEMENTO_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCEP_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getCEP_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getCIDADE_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getUF_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getUF_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getEMAIL_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getTELEFONE_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getCELULAR_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_RESP_PEDAGOGICO(const QString &valor)
{
    FValores.getWHATSAPP_RESP_PEDAGOGICO(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_CONTATO_ADICIONAL(const QString &valor)
{
    FValores.getNOME_CONTATO_ADICIONAL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getPARENTESCO_CONTATO_ADICIONAL(const QString &valor)
{
    FValores.getPARENTESCO_CONTATO_ADICIONAL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_CONTATO_ADICIONAL(const QString &valor)
{
    FValores.getEMAIL_CONTATO_ADICIONAL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_CONTATO_ADICIONAL(const QString &valor)
{
    FValores.getTELEFONE_CONTATO_ADICIONAL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_CONTATO_ADICIONAL(const QString &valor)
{
    FValores.getCELULAR_CONTATO_ADICIONAL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_CONTATO_ADICIONAL(const QString &valor)
{
    FValores.getWHATSAPP_CONTATO_ADICIONAL(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getALIMENTAR_RESTRICOES_MEDICAS(const QString &valor)
{
    FValores.getALIMENTAR_RESTRICOES_MEDICAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getFISICA_RESTRICOES_MEDICAS(const QString &valor)
{
    FValores.getFISICA_RESTRICOES_MEDICAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getMENTAL_RESTRICOES_MEDICAS(const QString &valor)
{
    FValores.getMENTAL_RESTRICOES_MEDICAS(valor);
    return *this;
}
iGerarDocumento &TClasseEntityGerarDucumento::getOUTROS_RESTRICOES_MEDICAS(const QString &valor)
{
    FValores.getOUTROS_RESTRICOES_MEDICAS(valor);
    return *this;
}
