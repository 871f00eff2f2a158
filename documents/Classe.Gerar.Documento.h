/*
 * Carries one enrolment's data from database rows to finished text behind a single interface,
 * which one final class implements. The usual path starts with localizarDocumento, which puts a
 * model's text in a QTextEdit. The readers then hand back data sets, and their rows go in through
 * preencherDe, or single values go in through the individual setters. gerarDocumento comes last,
 * because it works with the values held at that moment. The state shared between these calls is
 * one set of values, FValores, plus one read slot per reader in FLeituras.
 */
#pragma once
// The document generation: a document model filled with one enrolment's
// values. The readers read the enrolment's rows (read-only, every row
// fetched so no read transaction stays open); the setters keep the values
// without any check; gerarDocumento replaces the tags through the very
// routine of the contract (the same tags, order, formats and end rule),
// with this entity's values as its source.
#include "Classe.Entity.Contratos.Alunos.h"
#include "Money.h"
#include <QDate>
#include <QString>
#include <memory>

// Forward declarations are enough here because these four types appear only behind references,
// pointers and smart pointers. That keeps the widget and database headers out of the files that
// include this one. The price is that the constructor and destructor of the class below cannot be
// written inline. TClasseContratoAlunos is different: it is held by value, so its header is
// included in full.
class DataSet;
class SqlDataSet;
class QTextEdit;
class iModelosDocumentos;

// The methods whose names start with get are setters: each takes a value and returns an
// iGerarDocumento reference, so calls can be strung together in one expression. The readers return
// a DataSet reference instead, which ends such a chain, so they are called as separate statements.
// No method here clears the values, so an object reused for a second enrolment has no declared way
// to start empty again.
class iGerarDocumento
{
public:
    // Needed because implementations are owned through pointers to this interface. Without a
    // virtual destructor, deleting one through the base type would be undefined behaviour.
    virtual ~iGerarDocumento() = default;

    // The model list: the models whose description begins with the text
    // ("%": all), the list itself, a model's text into the editor.
    virtual iGerarDocumento &selecionarDocumento(const QString &descricao) = 0;
    // Takes no filter of its own: the text goes to selecionarDocumento, which therefore has to run
    // first for the list to reflect it. The reference does not pass ownership, so the caller must
    // not delete the data set.
    virtual DataSet &listarGridDocumentos() = 0;
    // Must run before gerarDocumento on the same editor, since the tags to be replaced are in the
    // text that this call loads.
    virtual iGerarDocumento &localizarDocumento(int id, QTextEdit *editor) = 0;

    // The readers: every row of the table whose column holds the id, in key
    // order (the company: newest first).
    virtual DataSet &localizarDadosAluno(int aluno) = 0;
    // Keyed by the student, not by an id of the responsible person and not by the enrolment.
    // Passing an enrolment id compiles just as well, both being plain int, and would read another
    // student's rows or none.
    virtual DataSet &localizarDadosResponsavel(int aluno) = 0;
    // From here on most readers take the enrolment id. The exceptions are the package, which has
    // its own id, and the company, which takes none.
    virtual DataSet &localizarDadosMatricula(int matricula) = 0;
    virtual DataSet &localizarDadosMateriaisEscolares(int matricula) = 0;
    // Can return several rows for one enrolment, while getTURMA accepts a single text, so the rows
    // have to be brought together before they reach the document.
    virtual DataSet &localizarDadosTurmasAluno(int matricula) = 0;
    virtual DataSet &localizarDadosModulosAluno(int matricula) = 0;
    // Needs the package's own id rather than the enrolment's, so the caller must know which
    // package was chosen before calling this.
    virtual DataSet &localizarDadosPacote(int pacote) = 0;
    virtual DataSet &localizarDadosMensalidade(int matricula) = 0;
    // Has no key to narrow the read, so several company rows can come back. With the newest first,
    // the first row is the latest one.
    virtual DataSet &localizarEmpresa() = 0;
    // This reader and the next two return people tied to the enrolment. Their values have setter
    // groups of their own further down, told apart by the suffixes RESP_FINANCEIRO,
    // RESP_PEDAGOGICO and CONTATO_ADICIONAL.
    virtual DataSet &localizarResponsavelFinanceiro(int matricula) = 0;
    virtual DataSet &localizarResponsavelPedagogico(int matricula) = 0;
    virtual DataSet &localizarContatoAdicional(int matricula) = 0;
    virtual DataSet &localizarRestricoesMedicas(int matricula) = 0;

    // Every value read from a row of that table, as the contract reads it
    // (iCadastroGerarContrado::preencherDe).
    virtual iGerarDocumento &preencherDe(const QString &tabela, const QVariantHash &linha) = 0;

    // The values, in the contract's order. The text setters of the fee, the
    // dates in words, the duration in words and the company number raise on
    // a text that does not convert.
    virtual iGerarDocumento &getNUMERO_CONTRATO(const QString &valor) = 0;
    // Identifiers are int here and in getID_MATRICULA, getID_CONSULTOR and getID_FUNCIONARIO. The
    // compiler cannot tell one kind of id from another, so a swapped argument goes unnoticed.
    virtual iGerarDocumento &getID_ALUNO(int valor) = 0;
    virtual iGerarDocumento &getNOME_ALUNO(const QString &valor) = 0;
    virtual iGerarDocumento &getID_MATRICULA(int valor) = 0;
    // Takes a real date, not text, so how it is written in the document is decided later. A
    // default-constructed QDate is null and invalid, which is how a missing date arrives here.
    virtual iGerarDocumento &getDATA_NASCIMENTO(const QDate &valor) = 0;
    virtual iGerarDocumento &getDATA_CADASTRO(const QDate &valor) = 0;
    virtual iGerarDocumento &getDATA_MATRICULA(const QDate &valor) = 0;
    // Document numbers travel as text. A CPF has eleven digits and may begin with zero: an int
    // would drop that zero, and its usual 32-bit limit of 2147483647 has only ten digits.
    virtual iGerarDocumento &getCPF(const QString &valor) = 0;
    virtual iGerarDocumento &getRG(const QString &valor) = 0;
    virtual iGerarDocumento &getORGAO_EXPEDIDOR(const QString &valor) = 0;
    virtual iGerarDocumento &getNACIONALIDADE_ALUNO(const QString &valor) = 0;
    virtual iGerarDocumento &getENDERECO(const QString &valor) = 0;
    virtual iGerarDocumento &getBAIRRO(const QString &valor) = 0;
    // The student's house number is an int, so an entry such as "12A" cannot be passed as it
    // stands. getNUMERO_EMPRESA and the numbers of the financial and pedagogical contacts take
    // text instead.
    virtual iGerarDocumento &getNUMERO(int valor) = 0;
    virtual iGerarDocumento &getCOMPLEMENTO(const QString &valor) = 0;
    virtual iGerarDocumento &getCEP(const QString &valor) = 0;
    virtual iGerarDocumento &getCIDADE(const QString &valor) = 0;
    virtual iGerarDocumento &getESTADO(const QString &valor) = 0;
    virtual iGerarDocumento &getTELEFONE(const QString &valor) = 0;
    virtual iGerarDocumento &getCELULAR(const QString &valor) = 0;
    virtual iGerarDocumento &getWHATSAPP(const QString &valor) = 0;
    virtual iGerarDocumento &getEMAIL(const QString &valor) = 0;
    virtual iGerarDocumento &getTIPO_MARKETING(const QString &valor) = 0;
    virtual iGerarDocumento &getNOME_MAE(const QString &valor) = 0;
    virtual iGerarDocumento &getNOME_PAI(const QString &valor) = 0;
    // Starts the group for the student's responsible person, which mirrors the student's own
    // fields with the suffix RESPONSAVEL. It is separate from the RESP_FINANCEIRO and
    // RESP_PEDAGOGICO groups, so a value for one of them must go through its own setter.
    virtual iGerarDocumento &getNOME_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getDATA_NASCIMENTO_RESPONSAVEL(const QDate &valor) = 0;
    virtual iGerarDocumento &getDATA_CADASTRO_RESPONSAVEL(const QDate &valor) = 0;
    virtual iGerarDocumento &getCPF_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getRG_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getORGAO_EXPEDIDOR_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getNACIONALIDADE_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getENDERECO_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getBAIRRO_RESPONSAVEL(const QString &valor) = 0;
    // Also an int, like getNUMERO and unlike the number setters of the other two responsible
    // persons.
    virtual iGerarDocumento &getNUMERO_RESPONSAVEL(int valor) = 0;
    virtual iGerarDocumento &getCOMPLEMENTO_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getCEP_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getCIDADE_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getESTADO_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getTELEFONE_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getCELULAR_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getWHATSAPP_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getEMAIL_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getPACOTE_ESCOLHIDO(const QString &valor) = 0;
    // The package and instalment amounts come in pairs, one setter for the figure and one ending
    // in EXTENSO for the amount in words. Both take Money, so the caller passes the same amount
    // twice and never builds the wording itself.
    virtual iGerarDocumento &getVALOR_TOTAL_PACOTE(Money valor) = 0;
    virtual iGerarDocumento &getVALOR_TOTAL_PACOTE_EXTENSO(Money valor) = 0;
    virtual iGerarDocumento &getVALOR_PACOTE_DESCONTO(Money valor) = 0;
    virtual iGerarDocumento &getVALOR_PACOTE_DESCONTO_EXTENSO(Money valor) = 0;
    // The instalment has four setters: full and discounted, each as a figure and in words. Nothing
    // in these signatures ties an instalment to the package total, so keeping total, discount,
    // instalment and count consistent is up to the caller.
    virtual iGerarDocumento &getVALOR_PARCELA(Money valor) = 0;
    virtual iGerarDocumento &getVALOR_PARCELA_EXTENSO(Money valor) = 0;
    virtual iGerarDocumento &getVALOR_PARCELA_DESCONTO(Money valor) = 0;
    virtual iGerarDocumento &getVALOR_PARCELA_DESCONTO_EXTENSO(Money valor) = 0;
    virtual iGerarDocumento &getQUANTIDADE_PARCELAS(int valor) = 0;
    // Takes the count itself, for instance 12, and not the word for it, in line with the Money
    // setters above.
    virtual iGerarDocumento &getQUANTIDADE_PARCELAS_EXTENSO(int valor) = 0;
    virtual iGerarDocumento &getDATA_INICIO(const QDate &valor) = 0;
    // Unlike getDATA_INICIO, this takes text, and that text has to be a date that can be
    // converted, not a date already written out in words. The same split between QDate and QString
    // holds for the end date and the first due date below.
    virtual iGerarDocumento &getDATA_INICIO_EXTENSO(const QString &valor) = 0;
    virtual iGerarDocumento &getDATA_TEMINO(const QDate &valor) = 0;
    virtual iGerarDocumento &getDATA_TEMINO_EXTENSO(const QString &valor) = 0;
    virtual iGerarDocumento &getVENCIMENTO_A_PARTIR(const QDate &valor) = 0;
    virtual iGerarDocumento &getVENCIMENTO_A_PARTIR_EXTENSO(const QString &valor) = 0;
    // The one setter that takes a double, so a course length such as 1.5 keeps its fraction. Its
    // EXTENSO partner takes text that must convert.
    virtual iGerarDocumento &getDURACAO_MEDIA_CURSO(double valor) = 0;
    virtual iGerarDocumento &getDURACAO_MEDIA_CURSO_EXTENSO(const QString &valor) = 0;
    virtual iGerarDocumento &getParentescoResponsavel(const QString &valor) = 0;
    virtual iGerarDocumento &getESTADO_CIVIL_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getPROFISSAO_RESPONSAVEL(const QString &valor) = 0;
    virtual iGerarDocumento &getDIAS_AULAS(const QString &valor) = 0;
    virtual iGerarDocumento &getHORARIOS_AULAS(const QString &valor) = 0;
    virtual iGerarDocumento &getSALA(const QString &valor) = 0;
    // The enrolment fee arrives as text, whereas the package and instalment amounts arrive as
    // Money. Text that is not an amount therefore shows up as an exception at run time, not as a
    // compile error.
    virtual iGerarDocumento &getVALOR_MATRICULA(const QString &valor) = 0;
    virtual iGerarDocumento &getVALOR_MATRICULA_EXTENSO(const QString &valor) = 0;
    // Text as well, although the other due date, getVENCIMENTO_A_PARTIR, takes a QDate. A caller
    // holding a QDate has to format it first.
    virtual iGerarDocumento &getVENCIMENTO_MATRICULA(const QString &valor) = 0;
    virtual iGerarDocumento &getVENCIMENTO_MATRICULA_EXTENSO(const QString &valor) = 0;
    virtual iGerarDocumento &getTURMA(const QString &valor) = 0;
    // Holds the modules as one text even when localizarDadosModulosAluno returns several rows. The
    // same goes for getMATERIAIS and the materials reader.
    virtual iGerarDocumento &getMODULOS(const QString &valor) = 0;
    virtual iGerarDocumento &getMATERIAIS(const QString &valor) = 0;
    // The value and the count of the materials are set apart from their names in getMATERIAIS, so
    // a change to the list has to be carried into all three.
    virtual iGerarDocumento &getVALOR_MATERIAIS(Money valor) = 0;
    virtual iGerarDocumento &getQUANTIDADE_MATERIAIS(int valor) = 0;
    virtual iGerarDocumento &getSITUACAO_MATRICULA(const QString &valor) = 0;
    virtual iGerarDocumento &getID_CONSULTOR(int valor) = 0;
    virtual iGerarDocumento &getCONSULTOR(const QString &valor) = 0;
    virtual iGerarDocumento &getID_FUNCIONARIO(int valor) = 0;
    virtual iGerarDocumento &getNOME_FUNCIONARIO(const QString &valor) = 0;
    virtual iGerarDocumento &getOBS(const QString &valor) = 0;
    virtual iGerarDocumento &getDIA_HORARIO(const QString &valor) = 0;
    virtual iGerarDocumento &getDIA_HORARIO_TURMA(const QString &valor) = 0;
    virtual iGerarDocumento &getDIA_HORARIO_TURMA_SALA(const QString &valor) = 0;
    // Class days and class hours are whole numbers. A fractional argument is cut off by the
    // implicit conversion, so 1.5 hours passed to getQTDEHORASAULAS arrives as 1.
    virtual iGerarDocumento &getQTDEDIASAULAS(int valor) = 0;
    virtual iGerarDocumento &getQTDEHORASAULAS(int valor) = 0;
    // Starts the school's own data, the counterpart of localizarEmpresa. This group is text
    // throughout, including the opening date and the house number.
    virtual iGerarDocumento &getNOME_FANTASIA(const QString &valor) = 0;
    virtual iGerarDocumento &getRAZAO_SOCIAL(const QString &valor) = 0;
    virtual iGerarDocumento &getCNPJ(const QString &valor) = 0;
    virtual iGerarDocumento &getINSCRICAO_ESTADUAL(const QString &valor) = 0;
    // Expects text where the student's dates expect a QDate, so the caller decides how this date
    // is written.
    virtual iGerarDocumento &getDATA_ABERTURA(const QString &valor) = 0;
    virtual iGerarDocumento &getSOCIOS(const QString &valor) = 0;
    virtual iGerarDocumento &getENDERECO_EMPRESA(const QString &valor) = 0;
    virtual iGerarDocumento &getBAIRRO_EMPRESA(const QString &valor) = 0;
    // Text in the signature, but it has to convert to a number: "12" can, "S/N" cannot and raises.
    virtual iGerarDocumento &getNUMERO_EMPRESA(const QString &valor) = 0;
    virtual iGerarDocumento &getCOMPLEMENTO_EMPRESA(const QString &valor) = 0;
    virtual iGerarDocumento &getCEP_EMPRESA(const QString &valor) = 0;
    virtual iGerarDocumento &getCIDADE_EMPRESA(const QString &valor) = 0;
    virtual iGerarDocumento &getESTADO_EMPRESA(const QString &valor) = 0;
    virtual iGerarDocumento &getTELEFONE_EMPRESA(const QString &valor) = 0;
    virtual iGerarDocumento &getCELULAR_EMPRESA(const QString &valor) = 0;
    virtual iGerarDocumento &getWHATSAPP_EMPRESA(const QString &valor) = 0;
    virtual iGerarDocumento &getEMAIL_EMPRESA(const QString &valor) = 0;
    // Distinct from getProfissaoAluno below and from getPROFISSAO_RESPONSAVEL above. C++ names are
    // case-sensitive, so these are separate entry points and setting one is not a call to another.
    virtual iGerarDocumento &getPROFISSAO(const QString &valor) = 0;
    virtual iGerarDocumento &getESTADO_CIVIL(const QString &valor) = 0;
    virtual iGerarDocumento &getALERGIAS(const QString &valor) = 0;
    virtual iGerarDocumento &getFOBIAS(const QString &valor) = 0;
    virtual iGerarDocumento &getProfissaoAluno(const QString &valor) = 0;
    virtual iGerarDocumento &getRgMaeAluno(const QString &valor) = 0;
    virtual iGerarDocumento &getCpfMaeAluno(const QString &valor) = 0;
    virtual iGerarDocumento &getRgPaiAluno(const QString &valor) = 0;
    virtual iGerarDocumento &getCpfPaiAluno(const QString &valor) = 0;
    // A separate setter from getCpfPaiAluno, with the letters in this order. Callers must use the
    // name exactly as it stands here.
    virtual iGerarDocumento &getCFP_PAI(const QString &valor) = 0;
    // Starts the financial contact's group: identity, relationship, address and contact data,
    // filled from the same enrolment as localizarResponsavelFinanceiro. The house number is text
    // here, so entries without a plain number are accepted by the signature.
    virtual iGerarDocumento &getNOME_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getCPF_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getRG_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getORGAO_EXPEDIDOR_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getPARENTESCO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getENDERECO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getBAIRRO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getNUMERO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getCOMPLEMENTO_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getCEP_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getCIDADE_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getUF_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getEMAIL_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getTELEFONE_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getCELULAR_RESP_FINANCEIRO(const QString &valor) = 0;
    virtual iGerarDocumento &getWHATSAPP_RESP_FINANCEIRO(const QString &valor) = 0;
    // Repeats the financial group field for field under another suffix. When a field is added to
    // one group, the other has to be considered too, or the two stop matching.
    virtual iGerarDocumento &getNOME_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getCPF_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getRG_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getORGAO_EXPEDIDOR_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getPARENTESCO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getENDERECO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getBAIRRO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getNUMERO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getCOMPLEMENTO_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getCEP_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getCIDADE_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getUF_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getEMAIL_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getTELEFONE_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getCELULAR_RESP_PEDAGOGICO(const QString &valor) = 0;
    virtual iGerarDocumento &getWHATSAPP_RESP_PEDAGOGICO(const QString &valor) = 0;
    // The additional contact has a shorter set: name, relationship and ways to reach the person,
    // with no documents and no address.
    virtual iGerarDocumento &getNOME_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iGerarDocumento &getPARENTESCO_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iGerarDocumento &getEMAIL_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iGerarDocumento &getTELEFONE_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iGerarDocumento &getCELULAR_CONTATO_ADICIONAL(const QString &valor) = 0;
    virtual iGerarDocumento &getWHATSAPP_CONTATO_ADICIONAL(const QString &valor) = 0;
    // The medical restrictions are split into four free texts by kind. They are separate from
    // getALERGIAS and getFOBIAS, so an allergy given there does not pass through any of these
    // four.
    virtual iGerarDocumento &getALIMENTAR_RESTRICOES_MEDICAS(const QString &valor) = 0;
    virtual iGerarDocumento &getFISICA_RESTRICOES_MEDICAS(const QString &valor) = 0;
    virtual iGerarDocumento &getMENTAL_RESTRICOES_MEDICAS(const QString &valor) = 0;
    virtual iGerarDocumento &getOUTROS_RESTRICOES_MEDICAS(const QString &valor) = 0;

    // Replaces every tag in the editor's text with its value.
    virtual iGerarDocumento &gerarDocumento(QTextEdit *editor) = 0;
};

// The implementation behind the interface, closed to further derivation. It cannot be copied,
// because FLeituras holds unique_ptr elements, so it is shared through the pointer that New
// returns. Being final, it must override each pure virtual method: a method added to the interface
// but not here leaves this class abstract, and creating it no longer compiles.
class TClasseEntityGerarDucumento final : public iGerarDocumento
{
public:
    // Defined outside the header on purpose, as a constructor also contains the code that destroys
    // the members already built if it throws, and that code needs the complete SqlDataSet.
    TClasseEntityGerarDucumento();
    // Has to be defined where SqlDataSet is a complete type. Defaulting it here would make
    // unique_ptr delete an incomplete type, which its default deleter rejects at compile time.
    ~TClasseEntityGerarDucumento() override;
    // Returns the object as a shared pointer to the interface, so callers depend on the interface
    // alone and the last owner to let go destroys it.
    static std::shared_ptr<iGerarDocumento> New();

    iGerarDocumento &selecionarDocumento(const QString &descricao) override;
    DataSet &listarGridDocumentos() override;
    iGerarDocumento &localizarDocumento(int id, QTextEdit *editor) override;
    // Each reader from here to localizarRestricoesMedicas has an entry of its own in Leitor,
    // listed in the same order as these declarations. Any new reader needs a declaration in the
    // interface, an override here and an entry in the enum.
    DataSet &localizarDadosAluno(int aluno) override;
    DataSet &localizarDadosResponsavel(int aluno) override;
    DataSet &localizarDadosMatricula(int matricula) override;
    DataSet &localizarDadosMateriaisEscolares(int matricula) override;
    DataSet &localizarDadosTurmasAluno(int matricula) override;
    DataSet &localizarDadosModulosAluno(int matricula) override;
    DataSet &localizarDadosPacote(int pacote) override;
    DataSet &localizarDadosMensalidade(int matricula) override;
    DataSet &localizarEmpresa() override;
    DataSet &localizarResponsavelFinanceiro(int matricula) override;
    DataSet &localizarResponsavelPedagogico(int matricula) override;
    DataSet &localizarContatoAdicional(int matricula) override;
    DataSet &localizarRestricoesMedicas(int matricula) override;
    // Takes one row per call as a map from column name to value, with the table name alongside to
    // say which table the columns belong to. Lookups in a QVariantHash are case-sensitive and have
    // no order, so the keys must be spelled exactly as the code reading them expects.
    iGerarDocumento &preencherDe(const QString &tabela, const QVariantHash &linha) override;
    // The setters repeat the interface's parameter types exactly. With override on each, changing
    // a type in one place alone, say int to QString, stops the build instead of silently creating
    // an unrelated overload.
    iGerarDocumento &getNUMERO_CONTRATO(const QString &valor) override;
    iGerarDocumento &getID_ALUNO(int valor) override;
    iGerarDocumento &getNOME_ALUNO(const QString &valor) override;
    iGerarDocumento &getID_MATRICULA(int valor) override;
    iGerarDocumento &getDATA_NASCIMENTO(const QDate &valor) override;
    iGerarDocumento &getDATA_CADASTRO(const QDate &valor) override;
    iGerarDocumento &getDATA_MATRICULA(const QDate &valor) override;
    iGerarDocumento &getCPF(const QString &valor) override;
    iGerarDocumento &getRG(const QString &valor) override;
    iGerarDocumento &getORGAO_EXPEDIDOR(const QString &valor) override;
    iGerarDocumento &getNACIONALIDADE_ALUNO(const QString &valor) override;
    iGerarDocumento &getENDERECO(const QString &valor) override;
    iGerarDocumento &getBAIRRO(const QString &valor) override;
    iGerarDocumento &getNUMERO(int valor) override;
    iGerarDocumento &getCOMPLEMENTO(const QString &valor) override;
    iGerarDocumento &getCEP(const QString &valor) override;
    iGerarDocumento &getCIDADE(const QString &valor) override;
    iGerarDocumento &getESTADO(const QString &valor) override;
    iGerarDocumento &getTELEFONE(const QString &valor) override;
    iGerarDocumento &getCELULAR(const QString &valor) override;
    iGerarDocumento &getWHATSAPP(const QString &valor) override;
    iGerarDocumento &getEMAIL(const QString &valor) override;
    iGerarDocumento &getTIPO_MARKETING(const QString &valor) override;
    iGerarDocumento &getNOME_MAE(const QString &valor) override;
    iGerarDocumento &getNOME_PAI(const QString &valor) override;
    iGerarDocumento &getNOME_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getDATA_NASCIMENTO_RESPONSAVEL(const QDate &valor) override;
    iGerarDocumento &getDATA_CADASTRO_RESPONSAVEL(const QDate &valor) override;
    iGerarDocumento &getCPF_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getRG_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getORGAO_EXPEDIDOR_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getNACIONALIDADE_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getENDERECO_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getBAIRRO_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getNUMERO_RESPONSAVEL(int valor) override;
    iGerarDocumento &getCOMPLEMENTO_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getCEP_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getCIDADE_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getESTADO_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getTELEFONE_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getCELULAR_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getWHATSAPP_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getEMAIL_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getPACOTE_ESCOLHIDO(const QString &valor) override;
    iGerarDocumento &getVALOR_TOTAL_PACOTE(Money valor) override;
    iGerarDocumento &getVALOR_TOTAL_PACOTE_EXTENSO(Money valor) override;
    iGerarDocumento &getVALOR_PACOTE_DESCONTO(Money valor) override;
    iGerarDocumento &getVALOR_PACOTE_DESCONTO_EXTENSO(Money valor) override;
    iGerarDocumento &getVALOR_PARCELA(Money valor) override;
    iGerarDocumento &getVALOR_PARCELA_EXTENSO(Money valor) override;
    iGerarDocumento &getVALOR_PARCELA_DESCONTO(Money valor) override;
    iGerarDocumento &getVALOR_PARCELA_DESCONTO_EXTENSO(Money valor) override;
    iGerarDocumento &getQUANTIDADE_PARCELAS(int valor) override;
    iGerarDocumento &getQUANTIDADE_PARCELAS_EXTENSO(int valor) override;
    iGerarDocumento &getDATA_INICIO(const QDate &valor) override;
    iGerarDocumento &getDATA_INICIO_EXTENSO(const QString &valor) override;
    iGerarDocumento &getDATA_TEMINO(const QDate &valor) override;
    iGerarDocumento &getDATA_TEMINO_EXTENSO(const QString &valor) override;
    iGerarDocumento &getVENCIMENTO_A_PARTIR(const QDate &valor) override;
    iGerarDocumento &getVENCIMENTO_A_PARTIR_EXTENSO(const QString &valor) override;
    iGerarDocumento &getDURACAO_MEDIA_CURSO(double valor) override;
    iGerarDocumento &getDURACAO_MEDIA_CURSO_EXTENSO(const QString &valor) override;
    iGerarDocumento &getParentescoResponsavel(const QString &valor) override;
    iGerarDocumento &getESTADO_CIVIL_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getPROFISSAO_RESPONSAVEL(const QString &valor) override;
    iGerarDocumento &getDIAS_AULAS(const QString &valor) override;
    iGerarDocumento &getHORARIOS_AULAS(const QString &valor) override;
    iGerarDocumento &getSALA(const QString &valor) override;
    iGerarDocumento &getVALOR_MATRICULA(const QString &valor) override;
    iGerarDocumento &getVALOR_MATRICULA_EXTENSO(const QString &valor) override;
    iGerarDocumento &getVENCIMENTO_MATRICULA(const QString &valor) override;
    iGerarDocumento &getVENCIMENTO_MATRICULA_EXTENSO(const QString &valor) override;
    iGerarDocumento &getTURMA(const QString &valor) override;
    iGerarDocumento &getMODULOS(const QString &valor) override;
    iGerarDocumento &getMATERIAIS(const QString &valor) override;
    iGerarDocumento &getVALOR_MATERIAIS(Money valor) override;
    iGerarDocumento &getQUANTIDADE_MATERIAIS(int valor) override;
    iGerarDocumento &getSITUACAO_MATRICULA(const QString &valor) override;
    iGerarDocumento &getID_CONSULTOR(int valor) override;
    iGerarDocumento &getCONSULTOR(const QString &valor) override;
    iGerarDocumento &getID_FUNCIONARIO(int valor) override;
    iGerarDocumento &getNOME_FUNCIONARIO(const QString &valor) override;
    iGerarDocumento &getOBS(const QString &valor) override;
    iGerarDocumento &getDIA_HORARIO(const QString &valor) override;
    iGerarDocumento &getDIA_HORARIO_TURMA(const QString &valor) override;
    iGerarDocumento &getDIA_HORARIO_TURMA_SALA(const QString &valor) override;
    iGerarDocumento &getQTDEDIASAULAS(int valor) override;
    iGerarDocumento &getQTDEHORASAULAS(int valor) override;
    iGerarDocumento &getNOME_FANTASIA(const QString &valor) override;
    iGerarDocumento &getRAZAO_SOCIAL(const QString &valor) override;
    iGerarDocumento &getCNPJ(const QString &valor) override;
    iGerarDocumento &getINSCRICAO_ESTADUAL(const QString &valor) override;
    iGerarDocumento &getDATA_ABERTURA(const QString &valor) override;
    iGerarDocumento &getSOCIOS(const QString &valor) override;
    iGerarDocumento &getENDERECO_EMPRESA(const QString &valor) override;
    iGerarDocumento &getBAIRRO_EMPRESA(const QString &valor) override;
    iGerarDocumento &getNUMERO_EMPRESA(const QString &valor) override;
    iGerarDocumento &getCOMPLEMENTO_EMPRESA(const QString &valor) override;
    iGerarDocumento &getCEP_EMPRESA(const QString &valor) override;
    iGerarDocumento &getCIDADE_EMPRESA(const QString &valor) override;
    iGerarDocumento &getESTADO_EMPRESA(const QString &valor) override;
    iGerarDocumento &getTELEFONE_EMPRESA(const QString &valor) override;
    iGerarDocumento &getCELULAR_EMPRESA(const QString &valor) override;
    iGerarDocumento &getWHATSAPP_EMPRESA(const QString &valor) override;
    iGerarDocumento &getEMAIL_EMPRESA(const QString &valor) override;
    iGerarDocumento &getPROFISSAO(const QString &valor) override;
    iGerarDocumento &getESTADO_CIVIL(const QString &valor) override;
    iGerarDocumento &getALERGIAS(const QString &valor) override;
    iGerarDocumento &getFOBIAS(const QString &valor) override;
    iGerarDocumento &getProfissaoAluno(const QString &valor) override;
    iGerarDocumento &getRgMaeAluno(const QString &valor) override;
    iGerarDocumento &getCpfMaeAluno(const QString &valor) override;
    iGerarDocumento &getRgPaiAluno(const QString &valor) override;
    iGerarDocumento &getCpfPaiAluno(const QString &valor) override;
    iGerarDocumento &getCFP_PAI(const QString &valor) override;
    iGerarDocumento &getNOME_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getCPF_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getRG_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getORGAO_EXPEDIDOR_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getPARENTESCO_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getENDERECO_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getBAIRRO_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getNUMERO_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getCOMPLEMENTO_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getCEP_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getCIDADE_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getUF_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getEMAIL_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getTELEFONE_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getCELULAR_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getWHATSAPP_RESP_FINANCEIRO(const QString &valor) override;
    iGerarDocumento &getNOME_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getCPF_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getRG_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getORGAO_EXPEDIDOR_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getPARENTESCO_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getENDERECO_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getBAIRRO_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getNUMERO_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getCOMPLEMENTO_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getCEP_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getCIDADE_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getUF_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getEMAIL_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getTELEFONE_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getCELULAR_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getWHATSAPP_RESP_PEDAGOGICO(const QString &valor) override;
    iGerarDocumento &getNOME_CONTATO_ADICIONAL(const QString &valor) override;
    iGerarDocumento &getPARENTESCO_CONTATO_ADICIONAL(const QString &valor) override;
    iGerarDocumento &getEMAIL_CONTATO_ADICIONAL(const QString &valor) override;
    iGerarDocumento &getTELEFONE_CONTATO_ADICIONAL(const QString &valor) override;
    iGerarDocumento &getCELULAR_CONTATO_ADICIONAL(const QString &valor) override;
    iGerarDocumento &getWHATSAPP_CONTATO_ADICIONAL(const QString &valor) override;
    iGerarDocumento &getALIMENTAR_RESTRICOES_MEDICAS(const QString &valor) override;
    iGerarDocumento &getFISICA_RESTRICOES_MEDICAS(const QString &valor) override;
    iGerarDocumento &getMENTAL_RESTRICOES_MEDICAS(const QString &valor) override;
    iGerarDocumento &getOUTROS_RESTRICOES_MEDICAS(const QString &valor) override;
    // Call this after the last setter. Once a tag has been replaced by its value it is no longer
    // in the editor, so a value changed afterwards needs the model loaded again before it can
    // appear.
    iGerarDocumento &gerarDocumento(QTextEdit *editor) override;

private:
    // Index of the read slots in FLeituras. The enum is unscoped so that its entries convert to
    // int and can serve directly as array subscripts. Its names therefore live in the class scope,
    // where a member called Matricula or Pacote would clash with them.
    enum Leitor {
        Aluno,
        Responsavel,
        Matricula,
        Materiais,
        Turmas,
        Modulos,
        Pacote,
        Mensalidades,
        Empresa,
        RespFinanceiro,
        RespPedagogico,
        Contato,
        Restricoes,
        // Not a reader but the count, and it must stay last. Numbering starts at 0 with Aluno and
        // reaches 12 with Restricoes, so this is 13 and the array gets 13 slots. An entry placed
        // after it would be numbered 14, outside the array, while one placed before it enlarges
        // the array by itself.
        Leitores
    };
    // Common form of a read: the slot, the statement and one id. The id has no default value, so a
    // read without a key, such as the company's, still has to pass something.
    DataSet &ler(Leitor leitor, const QString &sql, int id);
    // Gives the setters one common path despite their different parameter types, by wrapping the
    // value in a QVariant and naming the target as text. The compiler does not check that text, so
    // a misspelt name still builds. The return type matches the setters', so they can return its
    // result directly.
    iGerarDocumento &definir(const char *setter, const QVariant &valor);

    // A shared_ptr may be declared and destroyed with an incomplete type, since its deleter is
    // fixed when the pointer is created. Unlike FLeituras, this member puts no demand on where the
    // destructor is defined.
    std::shared_ptr<iModelosDocumentos> FModelos;
    // One owned data set per reader, so the slots let one reader's result stay available while
    // another runs. The elements start as null and must be filled before use. References to these
    // sets end with this object, so callers must not keep them longer than the object lives.
    std::unique_ptr<SqlDataSet> FLeituras[Leitores];
    // Held by value, so there is exactly one set of values per object and it lives as long as the
    // object does.
    TClasseContratoAlunos FValores; // the values, under the contract's names
};
