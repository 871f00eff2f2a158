/*
 * Collects the data a document needs and has the contract object write it into an editor. The
 * localizar methods read the tables, each kind of reading into its own data set, so a student, an
 * enrolment and a package can be open together. Nothing flows from those data sets by itself: the
 * caller passes values on through the setters or whole rows through preencherDe, and both end in
 * FValores. localizarDocumento puts the model's text in the editor, and gerarDocumento comes last,
 * when text and values are both in place. Setters store under their own names through definir,
 * except those that need the contract's conversion.
 */
#include "Classe.Gerar.Documento.h"
#include "Classe.Entity.Modelos.Documentos.h"
#include "DataSet.h"
#include "Errors.h"
#include <QTextEdit>

using namespace Qt::StringLiterals;

// Creating the models object opens its list at once, so listarGridDocumentos has something to show
// before any selecionarDocumento.
TClasseEntityGerarDucumento::TClasseEntityGerarDucumento() : FModelos(TClasseEntityModeloDocumento::New())
{
    // Every place in the array gets its data set up front, which lets ler dereference its entry
    // without a null test.
    for (auto &l : FLeituras)
        l = std::make_unique<SqlDataSet>();
}

// Defaulted here, where DataSet.h is included, so that the unique_ptrs delete a complete
// SqlDataSet.
TClasseEntityGerarDucumento::~TClasseEntityGerarDucumento() = default;

std::shared_ptr<iGerarDocumento> TClasseEntityGerarDucumento::New()
{
    return std::make_shared<TClasseEntityGerarDucumento>();
}

iGerarDocumento &TClasseEntityGerarDucumento::selecionarDocumento(const QString &descricao)
{
    // An empty search raises an error in the models class, so an empty description becomes "%",
    // which sqlPesquisa takes as the whole list. Thus "" lists every model and "CON" lists those
    // whose description starts with it. getValor has to come first in the chain, since the search
    // reads the value it leaves.
    FModelos->getValor(descricao.isEmpty() ? u"%"_s : descricao).sqlPesquisa();
    return *this;
}

// This is the live list inside FModelos, not a copy. The next selecionarDocumento closes and
// reopens the same data set, so a row position noted before it no longer holds.
DataSet &TClasseEntityGerarDucumento::listarGridDocumentos() { return FModelos->dados(); }

iGerarDocumento &TClasseEntityGerarDucumento::localizarDocumento(int id, QTextEdit *editor)
{
    // Reads by id straight from the table, leaving the list and the record held by FModelos
    // untouched. An id without a row empties the editor, and a null editor makes the call do
    // nothing.
    TClasseEntityModeloDocumento::carregar(id, editor);
    return *this;
}

DataSet &TClasseEntityGerarDucumento::ler(Leitor leitor, const QString &sql, int id)
{
    // The reader picks the data set, so repeating one kind of reading replaces its earlier result,
    // while the other kinds stay open. Callers get a reference to a data set this object owns and
    // must not use it after the object is gone.
    SqlDataSet &ds = *FLeituras[leitor];
    ds.close();
    ds.setSQL(sql);
    // The statement for the company has no :id, so the 0 it passes goes unused. The test looks at
    // the statement's text and minds case: a new statement has to spell the parameter :id in lower
    // case, or it opens with no value set.
    if (sql.contains(u":id"_s))
        ds.setParam(u"id"_s, id);
    ds.open();
    ds.recordCount(); // every row fetched: no read transaction stays open
    // Callers start on the first row, wherever the fetch above left the position, and can read a
    // single-row result without moving.
    ds.first();
    return ds;
}

DataSet &TClasseEntityGerarDucumento::localizarDadosAluno(int aluno)
{
    // No order is given where a row is looked up by its own ID, here and for the enrolment and the
    // package. The readings by a parent's id sort, as they can match several rows.
    return ler(Aluno, u"select * from CADASTRO_ALUNO where ID = :id"_s, aluno);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosResponsavel(int aluno)
{
    // Takes the student's id, not the guardian's. With several guardians, the order by ID makes
    // the one with the lowest ID the first row at every reading.
    return ler(Responsavel, u"select * from RESPONSAVEL_ALUNO where ID_ALUNO = :id order by ID"_s, aluno);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosMatricula(int matricula)
{
    // The enrolment's number is matched with ID here, while in the tables that hang on it the same
    // number is matched with ID_MATRICULA or MATRICULA.
    return ler(Matricula, u"select * from MATRICULA where ID = :id"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosMateriaisEscolares(int matricula)
{
    // Can return several rows or none. The setters for materials take one finished value, so
    // adding up or joining the rows is left to the caller.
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
    // Wants the package's own id. The enrolment number that suits most of the neighbouring methods
    // would silently find another package or none.
    return ler(Pacote, u"select * from PACOTE where ID = :id"_s, pacote);
}
DataSet &TClasseEntityGerarDucumento::localizarDadosMensalidade(int matricula)
{
    return ler(Mensalidades, u"select * from MENSALIDADES where ID_MATRICULA = :id order by ID"_s, matricula);
}
DataSet &TClasseEntityGerarDucumento::localizarEmpresa()
{
    // The one reading sorted downwards: ler stops on the first row, so the company with the
    // highest ID is the one used. With IDs 1, 2 and 5, that is 5.
    return ler(Empresa, u"select * from DADOS_EMPRESA order by ID desc"_s, 0);
}
DataSet &TClasseEntityGerarDucumento::localizarResponsavelFinanceiro(int matricula)
{
    // The enrolment's column is called MATRICULA in this table and in the next two, but
    // ID_MATRICULA in RESTRICOES_MEDICAS, so these statements cannot be copied from one another
    // without checking it.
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

iGerarDocumento &TClasseEntityGerarDucumento::preencherDe(const QString &tabela, const QVariantHash &linha)
{
    // The row goes on unchanged, with its table's name, so which column fills which value is
    // decided in one place for contracts and documents.
    FValores.preencherDe(tabela, linha);
    return *this;
}

iGerarDocumento &TClasseEntityGerarDucumento::gerarDocumento(QTextEdit *editor)
{
    // Works on the text already in the editor and on the values held now. Values set after this
    // call have no effect on the text until a model is loaded and generated again.
    FValores.gerarContrato(editor);
    return *this;
}

// The fee and its due date: no message, but a text that does not convert
// raises, as the other conversion setters do.
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_MATRICULA(const QString &valor)
{
    // The flag is what tells a text that fails to convert from a genuine amount. Outer spaces are
    // dropped for the conversion, but the error quotes the text as it was typed.
    bool ok = false;
    const Money m = Money::fromString(valor.trimmed(), &ok);
    if (!ok)
        throw Exception(u"'"_s + valor + u"' não é um valor válido"_s);
    // What is stored is the Money, not the text, under the name that belongs to
    // getVALOR_MATRICULA. QVariant::fromValue is needed because Money is not one of QVariant's
    // built-in types.
    return definir(__func__, QVariant::fromValue(m));
}

iGerarDocumento &TClasseEntityGerarDucumento::getVENCIMENTO_MATRICULA(const QString &valor)
{
    // Day first: 05/03/2024 is the fifth of March. An impossible day such as 31/02/2024 gives an
    // invalid date and raises below, and so does an empty text, so a caller with no due date
    // should not call this.
    const QDate d = QDate::fromString(valor.trimmed(), u"dd/MM/yyyy"_s);
    if (!d.isValid())
        throw Exception(u"'"_s + valor + u"' não é uma data válida"_s);
    // No fromValue here, as a QDate converts to a QVariant by itself.
    return definir(__func__, d);
}

// The others keep the value as the contract does, under the name of the
// setter's row in the table of contract values, without the contract's
// checks; the ones that convert go through the contract's own setter.

iGerarDocumento &TClasseEntityGerarDucumento::definir(const char *setter, const QVariant &valor)
{
    // The setter's name is the key, and __func__ gives just that: the bare function name without
    // class or parameters, for example getNOME_ALUNO. It has to be written in the setter's own
    // body; inside a helper or a lambda it would name that function instead.
    FValores.definir(setter, valor);
    return *this;
}
// The pattern of most lines below. The body can be copied as it is to a new setter, because
// __func__ changes with the function, but the new name needs its row in the table of contract
// values.
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_CONTRATO(const QString &valor) { return definir(__func__, valor); }
// The int stays an int inside the QVariant; it becomes text only when a tag is replaced.
iGerarDocumento &TClasseEntityGerarDucumento::getID_ALUNO(int valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_ALUNO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getID_MATRICULA(int valor) { return definir(__func__, valor); }
// A null date is stored without complaint, as nothing is checked on this path.
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_NASCIMENTO(const QDate &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_CADASTRO(const QDate &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_MATRICULA(const QDate &valor) { return definir(__func__, valor); }
// Kept exactly as passed: no digits are verified and no punctuation is added or removed, so the
// document shows the form the caller chose.
iGerarDocumento &TClasseEntityGerarDucumento::getCPF(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getRG(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getORGAO_EXPEDIDOR(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getNACIONALIDADE_ALUNO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO(const QString &valor) { return definir(__func__, valor); }
// An int here and for the first guardian, but text for the financial and pedagogical guardians, so
// a house number such as 12A can only be held for those two.
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO(int valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCEP(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getTIPO_MARKETING(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_MAE(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_PAI(const QString &valor) { return definir(__func__, valor); }
// From here to the guardian's e-mail the values are those of the guardian read by
// localizarDadosResponsavel. The student's setters above have names of their own, so a student who
// answers for himself needs both groups filled.
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
// This date and the next go through the contract's setters, unlike the student's two dates of the
// same kind, which are stored directly. The contract's setter returns the contract, so its result
// is dropped and *this returned, which keeps the chain on the document.
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_NASCIMENTO_RESPONSAVEL(const QDate &valor) { FValores.getDATA_NASCIMENTO_RESPONSAVEL(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_CADASTRO_RESPONSAVEL(const QDate &valor) { FValores.getDATA_CADASTRO_RESPONSAVEL(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getCPF_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getRG_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getORGAO_EXPEDIDOR_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getNACIONALIDADE_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_RESPONSAVEL(int valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCEP_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getPACOTE_ESCOLHIDO(const QString &valor) { return definir(__func__, valor); }
// Wrapped so that the value stays a Money inside the QVariant, which is the form the code that
// reads it back has to ask for.
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_TOTAL_PACOTE(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
// The words are made from the amount in the contract's setter. Storing the Money through definir
// here would put the figure where the words belong. The other amounts in words below follow the
// same rule.
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_TOTAL_PACOTE_EXTENSO(Money valor) { FValores.getVALOR_TOTAL_PACOTE_EXTENSO(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PACOTE_DESCONTO(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PACOTE_DESCONTO_EXTENSO(Money valor) { FValores.getVALOR_PACOTE_DESCONTO_EXTENSO(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PARCELA(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PARCELA_EXTENSO(Money valor) { FValores.getVALOR_PARCELA_EXTENSO(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PARCELA_DESCONTO(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_PARCELA_DESCONTO_EXTENSO(Money valor) { FValores.getVALOR_PARCELA_DESCONTO_EXTENSO(valor); return *this; }
// The plain count is kept as it is, and its wording is a separate call with the same int; setting
// one does not set the other.
iGerarDocumento &TClasseEntityGerarDucumento::getQUANTIDADE_PARCELAS(int valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getQUANTIDADE_PARCELAS_EXTENSO(int valor) { FValores.getQUANTIDADE_PARCELAS_EXTENSO(valor); return *this; }
// The date itself is stored directly, while its form in words on the next line arrives as text and
// is left to the contract to convert.
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_INICIO(const QDate &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_INICIO_EXTENSO(const QString &valor) { FValores.getDATA_INICIO_EXTENSO(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_TEMINO(const QDate &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_TEMINO_EXTENSO(const QString &valor) { FValores.getDATA_TEMINO_EXTENSO(valor); return *this; }
// A QDate like DATA_INICIO, but passed to the contract's setter and not stored directly. Turning
// it into a definir call for uniformity would bypass what that setter does.
iGerarDocumento &TClasseEntityGerarDucumento::getVENCIMENTO_A_PARTIR(const QDate &valor) { FValores.getVENCIMENTO_A_PARTIR(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getVENCIMENTO_A_PARTIR_EXTENSO(const QString &valor) { FValores.getVENCIMENTO_A_PARTIR_EXTENSO(valor); return *this; }
// Stored as a double, so the fraction of a duration like 1.5 is kept.
iGerarDocumento &TClasseEntityGerarDucumento::getDURACAO_MEDIA_CURSO(double valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getDURACAO_MEDIA_CURSO_EXTENSO(const QString &valor) { FValores.getDURACAO_MEDIA_CURSO_EXTENSO(valor); return *this; }
// The only setter here whose name differs from the contract's for the same value. Its __func__
// would be getParentescoResponsavel, not getPARENTESCO_RESPONSAVEL, so it calls the contract's
// method by name.
iGerarDocumento &TClasseEntityGerarDucumento::getParentescoResponsavel(const QString &valor) { FValores.getPARENTESCO_RESPONSAVEL(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO_CIVIL_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getPROFISSAO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
// Days, hours and room are finished texts: nothing here reads the timetable or joins its parts.
iGerarDocumento &TClasseEntityGerarDucumento::getDIAS_AULAS(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getHORARIOS_AULAS(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getSALA(const QString &valor) { return definir(__func__, valor); }
// Does not run the check made in getVALOR_MATRICULA above. A caller that sets only the words
// relies on what the contract's setter does with the text.
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_MATRICULA_EXTENSO(const QString &valor) { FValores.getVALOR_MATRICULA_EXTENSO(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getVENCIMENTO_MATRICULA_EXTENSO(const QString &valor) { FValores.getVENCIMENTO_MATRICULA_EXTENSO(valor); return *this; }
// One text stands for what may be several rows: an enrolment can have many classes and modules. A
// second call replaces the value and does not add to it, so the caller joins the names before
// calling.
iGerarDocumento &TClasseEntityGerarDucumento::getTURMA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getMODULOS(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getMATERIAIS(const QString &valor) { return definir(__func__, valor); }
// The total and the quantity of the materials go through the contract's setters, although the list
// of names just above is stored directly.
iGerarDocumento &TClasseEntityGerarDucumento::getVALOR_MATERIAIS(Money valor) { FValores.getVALOR_MATERIAIS(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getQUANTIDADE_MATERIAIS(int valor) { FValores.getQUANTIDADE_MATERIAIS(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getSITUACAO_MATRICULA(const QString &valor) { return definir(__func__, valor); }
// An id and the name beside it are two values. Nothing is looked up here, so a caller that sets
// the consultant's or the employee's id has to set the name as well.
iGerarDocumento &TClasseEntityGerarDucumento::getID_CONSULTOR(int valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCONSULTOR(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getID_FUNCIONARIO(int valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_FUNCIONARIO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getOBS(const QString &valor) { return definir(__func__, valor); }
// This setter and the next two each have their own row in the table and take a ready-made text;
// setting the longest form does not fill the shorter ones.
iGerarDocumento &TClasseEntityGerarDucumento::getDIA_HORARIO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getDIA_HORARIO_TURMA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getDIA_HORARIO_TURMA_SALA(const QString &valor) { return definir(__func__, valor); }
// Kept as an int, and a count never set reads as 0, so an unset count cannot be told from a real
// zero.
iGerarDocumento &TClasseEntityGerarDucumento::getQTDEDIASAULAS(int valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getQTDEHORASAULAS(int valor) { return definir(__func__, valor); }
// The company's values start here. They belong to the row that localizarEmpresa finds, but reading
// that row does not set them.
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_FANTASIA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getRAZAO_SOCIAL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCNPJ(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getINSCRICAO_ESTADUAL(const QString &valor) { return definir(__func__, valor); }
// Text, unlike the QDate setters above, and stored unchecked: the format shown in the document is
// the one the caller used.
iGerarDocumento &TClasseEntityGerarDucumento::getDATA_ABERTURA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getSOCIOS(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO_EMPRESA(const QString &valor) { return definir(__func__, valor); }
// The company's one value that goes through the contract's setter; the rest of its address is
// stored as given.
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_EMPRESA(const QString &valor) { FValores.getNUMERO_EMPRESA(valor); return *this; }
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCEP_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_EMPRESA(const QString &valor) { return definir(__func__, valor); }
// getProfissaoAluno below is a different setter with a different name to look up, so the two are
// not synonyms and filling one does not fill the other.
iGerarDocumento &TClasseEntityGerarDucumento::getPROFISSAO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getESTADO_CIVIL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getALERGIAS(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getFOBIAS(const QString &valor) { return definir(__func__, valor); }
// For this and the next four names the mixed case matters: __func__ passes the spelling as it
// stands, and the contract class declares them the same way.
iGerarDocumento &TClasseEntityGerarDucumento::getProfissaoAluno(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getRgMaeAluno(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCpfMaeAluno(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getRgPaiAluno(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCpfPaiAluno(const QString &valor) { return definir(__func__, valor); }
// The order of the letters in this name is part of the key, shared with the contract's setter and
// the table. A rename on one side alone would break the match.
iGerarDocumento &TClasseEntityGerarDucumento::getCFP_PAI(const QString &valor) { return definir(__func__, valor); }
// The financial guardian's group. It has no fallback to the guardian above: if the same person
// fills both roles, the caller passes the values twice.
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCPF_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getRG_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getORGAO_EXPEDIDOR_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getPARENTESCO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
// Text, so that additions such as 12A or a number left blank can be shown as they are.
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCEP_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
// Called UF in this group and the next, where the student, the first guardian and the company have
// ESTADO.
iGerarDocumento &TClasseEntityGerarDucumento::getUF_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
// The pedagogical guardian's group mirrors the financial one member by member, under separate
// names. When adding a value to one of them, check whether the other needs it as well.
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCPF_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getRG_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getORGAO_EXPEDIDOR_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getPARENTESCO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getENDERECO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getBAIRRO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getNUMERO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCOMPLEMENTO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCEP_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCIDADE_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getUF_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
// A shorter group: an extra contact has a name, a relationship and ways to be reached, but no
// identity papers and no address.
iGerarDocumento &TClasseEntityGerarDucumento::getNOME_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getPARENTESCO_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getEMAIL_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getTELEFONE_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getCELULAR_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getWHATSAPP_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
// The four kinds of restriction are separate texts. localizarRestricoesMedicas may return several
// rows for an enrolment, so the caller chooses or joins them, as a later call replaces an earlier
// one.
iGerarDocumento &TClasseEntityGerarDucumento::getALIMENTAR_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getFISICA_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
iGerarDocumento &TClasseEntityGerarDucumento::getMENTAL_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
// Passing an empty text is allowed here as in the other direct setters, and makes the tag
// disappear from the document without leaving a word in its place.
iGerarDocumento &TClasseEntityGerarDucumento::getOUTROS_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
