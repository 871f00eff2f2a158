/*
 * Holds the values of one contract in a hash, from a value's name to a QVariant, and turns them
 * into contract text in an editor or in a word-processor file. Callers fill it with chained
 * setters, or with a whole table row through preencherDe, and only then call gerarContrato or
 * gerarContratoWord, since both work from what is held at that moment. The searches and the delete
 * stand apart from this path and use record sets of their own. The document generation also uses
 * these methods as its value store, so a change to how values are kept or shown reaches documents
 * as well as contracts.
 */
#pragma once
#include "Documento.Word.h"
#include "Interface.Cadastro.Gerar.Contrato.h"
#include <QHash>
#include <QVariant>
#include <memory>

// The header needs only the name, as the document is passed by reference. A source that calls into
// it must include the full header itself.
class QTextDocument;
// This class and the next are held through shared_ptr, which accepts an incomplete type as a
// member: the deleter is bound where the object is created. FRegistros, a unique_ptr, has no such
// freedom.
class iObterValorPorExtenso;
class iObterDataHoraPorExtenso;

namespace Colunas {
// colunas() returns a reference, so a declaration is enough here; code that indexes the table must
// include its definition.
class Tabela;
}
namespace TagsContrato {
// Named only in the signature of porExtenso, again by reference, which keeps the table of tags out
// of this header.
struct Tag;
}

// The contract values of one enrolment at a time: the window that owns it
// fills it again for each contract, so every value a generation shows is the
// one just set (or its default: empty text, 0, no date).
class TClasseContratoAlunos final : public iCadastroGerarContrado
{
public:
    // Defined in the source file because a constructor that throws has to destroy the members
    // already built, FRegistros among them, and that needs Registros to be complete.
    TClasseContratoAlunos();
    // Must be defined where Registros is a complete type, as unique_ptr deletes through it. A
    // destructor defaulted here would not compile in sources that see just the declaration of
    // Registros.
    ~TClasseContratoAlunos() override;
    // Hands the object out as the interface. Members declared here without override, such as
    // definir, guardar and trocasWord, need the concrete class.
    static std::shared_ptr<iCadastroGerarContrado> New();
    // DADOS_CONTRATOS: the snapshot of the first contract of each enrolment.
    static const Colunas::Tabela &colunas();
    // Replaces every occurrence of the tag (ignoring case) with the value,
    // which takes the tag's character format; the search goes on after each
    // value written, so a value holding its own tag ends it.
    static void substituirTag(const QString &tag, const QString &valor, QTextDocument &documento);
    // The text a tag is replaced with, from the values held.
    QString textoDaTag(const QString &tag) const;
    // Keeps a value by its name, as it is: the document generation's
    // setters, which check nothing, store through it.
    iCadastroGerarContrado &guardar(const QString &nome, const QVariant &valor);
    // Keeps a setter's value under the name its row in the table of contract
    // values gives (TagsContrato::doSetter): every setter stores through it.
    iCadastroGerarContrado &definir(const char *setter, const QVariant &valor);
    // The table's name comes with the row because column names repeat between tables:
    // CADASTRO_ALUNO, MATRICULA and PACOTE each have an ID, and the column alone would not tell a
    // student from an enrolment.
    iCadastroGerarContrado &preencherDe(const QString &tabela, const QVariantHash &linha) override;

    // The word-processor contract: what it searches and writes, in its order.
    QList<DocumentoWord::Troca> trocasWord() const;
    // The values have to be set first. The three paths below describe the last run, so a caller
    // that needs them reads them before generating again.
    iCadastroGerarContrado &gerarContratoWord(const QString &arquivo) override;
    // The paths of the last word-processor contract: its template, its copy,
    // and the earlier copy it replaced (kept from before when none was).
    QString FLocal, FDestino1, FDestino2;

    // Field, value and dates each come in two forms, from a text or from an edit. They return the
    // object, so the criteria and the search fit in one chain, with the criteria ahead of the
    // search that uses them.
    iCadastroGerarContrado &getCampo(const QString &campo) override;
    iCadastroGerarContrado &getValor(const QString &valor) override;
    iCadastroGerarContrado &getCampo(QLineEdit *campo) override;
    iCadastroGerarContrado &getValor(QLineEdit *valor) override;
    // These dates arrive as text or from an edit, while the contract's own dates below mostly
    // arrive as QDate. A caller holding a QDate has to format it first.
    iCadastroGerarContrado &getDataInicial(const QString &data) override;
    iCadastroGerarContrado &getDataFinal(const QString &data) override;
    iCadastroGerarContrado &getDataInicial(QLineEdit *data) override;
    iCadastroGerarContrado &getDataFinal(QLineEdit *data) override;
    iCadastroGerarContrado &ExecuteSql() override;
    iCadastroGerarContrado &sqlPesquisa() override;
    iCadastroGerarContrado &sqlPesquisaData() override;
    iCadastroGerarContrado &sqlPesquisaEstatica() override;
    iCadastroGerarContrado &abrir() override;
    iCadastroGerarContrado &deletar() override;
    iCadastroGerarContrado &listarGrid(GridModel *dataSource) override;

    // Answers with a bool and not with the object, so it cannot stand in the middle of a chain.
    bool verificarContrato(int matricula) override;
    iCadastroGerarContrado &inserir() override;
    // The one override in this class that returns nothing: a chain of setters can end with it but
    // not go on after it.
    void gravar() override;
    // Serves documents too: gerarDocumento in the document class passes its editor straight here,
    // so a change in the tag replacement shows in both.
    iCadastroGerarContrado &gerarContrato(QTextEdit *editor) override;
    QDate validarData(QLineEdit *edit) override;
    // Has no effect on a contract. It returns the object so that a chain written against the
    // interface still runs, and the caller gets neither a file nor an error.
    iCadastroGerarContrado &exportar() override { return *this; }
    // Also without effect: what comes back is this object, not a data set.
    iCadastroGerarContrado &returnClientDataSet() override { return *this; }

    // From here on the names begin with get, yet each method takes a value to keep and returns the
    // object for chaining. The method's name is looked up in the table of contract values to find
    // where the value is kept, so a rename has to be made in that table too, and in the document
    // class, which passes the same names.
    iCadastroGerarContrado &getID(int valor) override;
    // The contract number is text, so leading zeros and separators survive: 0012 stays 0012.
    iCadastroGerarContrado &getNUMERO_CONTRATO(const QString &valor) override;
    iCadastroGerarContrado &getID_ALUNO(int valor) override;
    iCadastroGerarContrado &getNOME_ALUNO(const QString &valor) override;
    iCadastroGerarContrado &getID_MATRICULA(int valor) override;
    // A null QDate stands for no date. A date never set reads the same way, because an absent name
    // gives an empty QVariant and its toDate() a null date.
    iCadastroGerarContrado &getDATA_NASCIMENTO(const QDate &valor) override;
    iCadastroGerarContrado &getDATA_CADASTRO(const QDate &valor) override;
    iCadastroGerarContrado &getDATA_MATRICULA(const QDate &valor) override;
    iCadastroGerarContrado &getCPF(const QString &valor) override;
    iCadastroGerarContrado &getRG(const QString &valor) override;
    iCadastroGerarContrado &getORGAO_EXPEDIDOR(const QString &valor) override;
    iCadastroGerarContrado &getNACIONALIDADE_ALUNO(const QString &valor) override;
    iCadastroGerarContrado &getENDERECO(const QString &valor) override;
    iCadastroGerarContrado &getBAIRRO(const QString &valor) override;
    // An int, so a number such as 12A does not fit here; the setters for the financial and
    // pedagogical guardians' numbers take text.
    iCadastroGerarContrado &getNUMERO(int valor) override;
    iCadastroGerarContrado &getCOMPLEMENTO(const QString &valor) override;
    iCadastroGerarContrado &getCEP(const QString &valor) override;
    iCadastroGerarContrado &getCIDADE(const QString &valor) override;
    iCadastroGerarContrado &getESTADO(const QString &valor) override;
    iCadastroGerarContrado &getTELEFONE(const QString &valor) override;
    iCadastroGerarContrado &getCELULAR(const QString &valor) override;
    iCadastroGerarContrado &getWHATSAPP(const QString &valor) override;
    iCadastroGerarContrado &getEMAIL(const QString &valor) override;
    iCadastroGerarContrado &getTIPO_MARKETING(const QString &valor) override;
    iCadastroGerarContrado &getNOME_MAE(const QString &valor) override;
    iCadastroGerarContrado &getNOME_PAI(const QString &valor) override;
    // There are three groups of guardian setters, and they are not interchangeable: this one,
    // RESP_FINANCEIRO and RESP_PEDAGOGICO. The document class reads them from three tables, the
    // first by student and the other two by enrolment.
    iCadastroGerarContrado &getNOME_RESPONSAVEL(const QString &valor) override;
    // The document class sends this date and the next one through these setters and does not store
    // them itself, so whatever is done to the value here holds there too.
    iCadastroGerarContrado &getDATA_NASCIMENTO_RESPONSAVEL(const QDate &valor) override;
    iCadastroGerarContrado &getDATA_CADASTRO_RESPONSAVEL(const QDate &valor) override;
    iCadastroGerarContrado &getCPF_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getRG_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getORGAO_EXPEDIDOR_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getNACIONALIDADE_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getENDERECO_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getBAIRRO_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getNUMERO_RESPONSAVEL(int valor) override;
    iCadastroGerarContrado &getCOMPLEMENTO_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getCEP_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getCIDADE_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getESTADO_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getTELEFONE_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getCELULAR_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getWHATSAPP_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getEMAIL_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getPACOTE_ESCOLHIDO(const QString &valor) override;
    iCadastroGerarContrado &getVALOR_TOTAL_PACOTE(Money valor) override;
    // Takes the amount itself, not ready words. Pass the same Money as to getVALOR_TOTAL_PACOTE,
    // or the figures and the words of the contract will disagree.
    iCadastroGerarContrado &getVALOR_TOTAL_PACOTE_EXTENSO(Money valor) override;
    iCadastroGerarContrado &getVALOR_PACOTE_DESCONTO(Money valor) override;
    iCadastroGerarContrado &getVALOR_PACOTE_DESCONTO_EXTENSO(Money valor) override;
    iCadastroGerarContrado &getVALOR_PARCELA(Money valor) override;
    iCadastroGerarContrado &getVALOR_PARCELA_EXTENSO(Money valor) override;
    iCadastroGerarContrado &getVALOR_PARCELA_DESCONTO(Money valor) override;
    iCadastroGerarContrado &getVALOR_PARCELA_DESCONTO_EXTENSO(Money valor) override;
    iCadastroGerarContrado &getQUANTIDADE_PARCELAS(int valor) override;
    iCadastroGerarContrado &getQUANTIDADE_PARCELAS_EXTENSO(int valor) override;
    iCadastroGerarContrado &getDATA_INICIO(const QDate &valor) override;
    // Unlike the amounts, a date reaches its setter in words as text, not as the QDate its plain
    // setter takes.
    iCadastroGerarContrado &getDATA_INICIO_EXTENSO(const QString &valor) override;
    // This spelling is shared by the interface, the document class and the setter name handed to
    // the lookup, so a rename has to reach all of them together.
    iCadastroGerarContrado &getDATA_TEMINO(const QDate &valor) override;
    iCadastroGerarContrado &getDATA_TEMINO_EXTENSO(const QString &valor) override;
    iCadastroGerarContrado &getVENCIMENTO_A_PARTIR(const QDate &valor) override;
    iCadastroGerarContrado &getVENCIMENTO_A_PARTIR_EXTENSO(const QString &valor) override;
    // A double, so a duration with a fraction such as 1.5 can be held.
    iCadastroGerarContrado &getDURACAO_MEDIA_CURSO(double valor) override;
    iCadastroGerarContrado &getDURACAO_MEDIA_CURSO_EXTENSO(const QString &valor) override;
    // The document class offers this value as getParentescoResponsavel. Its own name would not
    // match this one in the lookup, so it calls this setter directly.
    iCadastroGerarContrado &getPARENTESCO_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getESTADO_CIVIL_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getPROFISSAO_RESPONSAVEL(const QString &valor) override;
    iCadastroGerarContrado &getDIAS_AULAS(const QString &valor) override;
    iCadastroGerarContrado &getHORARIOS_AULAS(const QString &valor) override;
    iCadastroGerarContrado &getSALA(const QString &valor) override;
    // The document class does not call this setter or getVENCIMENTO_MATRICULA: it converts the two
    // texts itself, raises on a bad one, and stores a Money and a QDate through definir.
    iCadastroGerarContrado &getVALOR_MATRICULA(const QString &valor) override;
    iCadastroGerarContrado &getVALOR_MATRICULA_EXTENSO(const QString &valor) override;
    iCadastroGerarContrado &getVENCIMENTO_MATRICULA(const QString &valor) override;
    iCadastroGerarContrado &getVENCIMENTO_MATRICULA_EXTENSO(const QString &valor) override;
    iCadastroGerarContrado &getTURMA(const QString &valor) override;
    iCadastroGerarContrado &getMODULOS(const QString &valor) override;
    iCadastroGerarContrado &getMATERIAIS(const QString &valor) override;
    iCadastroGerarContrado &getVALOR_MATERIAIS(Money valor) override;
    iCadastroGerarContrado &getQUANTIDADE_MATERIAIS(int valor) override;
    iCadastroGerarContrado &getSITUACAO_MATRICULA(const QString &valor) override;
    iCadastroGerarContrado &getID_CONSULTOR(int valor) override;
    iCadastroGerarContrado &getCONSULTOR(const QString &valor) override;
    iCadastroGerarContrado &getID_FUNCIONARIO(int valor) override;
    iCadastroGerarContrado &getNOME_FUNCIONARIO(const QString &valor) override;
    iCadastroGerarContrado &getOBS(const QString &valor) override;
    iCadastroGerarContrado &getDIA_HORARIO(const QString &valor) override;
    iCadastroGerarContrado &getDIA_HORARIO_TURMA(const QString &valor) override;
    iCadastroGerarContrado &getDIA_HORARIO_TURMA_SALA(const QString &valor) override;
    iCadastroGerarContrado &getQTDEDIASAULAS(int valor) override;
    iCadastroGerarContrado &getQTDEHORASAULAS(int valor) override;
    iCadastroGerarContrado &getNOME_FANTASIA(const QString &valor) override;
    iCadastroGerarContrado &getRAZAO_SOCIAL(const QString &valor) override;
    iCadastroGerarContrado &getCNPJ(const QString &valor) override;
    iCadastroGerarContrado &getINSCRICAO_ESTADUAL(const QString &valor) override;
    iCadastroGerarContrado &getDATA_ABERTURA(const QString &valor) override;
    iCadastroGerarContrado &getSOCIOS(const QString &valor) override;
    iCadastroGerarContrado &getENDERECO_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getBAIRRO_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getNUMERO_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getCOMPLEMENTO_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getCEP_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getCIDADE_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getESTADO_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getTELEFONE_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getCELULAR_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getWHATSAPP_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getEMAIL_EMPRESA(const QString &valor) override;
    iCadastroGerarContrado &getPROFISSAO(const QString &valor) override;
    iCadastroGerarContrado &getESTADO_CIVIL(const QString &valor) override;
    iCadastroGerarContrado &getALERGIAS(const QString &valor) override;
    iCadastroGerarContrado &getFOBIAS(const QString &valor) override;
    // The document class repeats the spelling of these five mixed-case names exactly, so that its
    // __func__ gives the same name to look up.
    iCadastroGerarContrado &getProfissaoAluno(const QString &valor) override;
    iCadastroGerarContrado &getRgMaeAluno(const QString &valor) override;
    iCadastroGerarContrado &getCpfMaeAluno(const QString &valor) override;
    iCadastroGerarContrado &getRgPaiAluno(const QString &valor) override;
    iCadastroGerarContrado &getCpfPaiAluno(const QString &valor) override;
    // Separate from getCpfPaiAluno, with its own name to look up, so each of the two needs its row
    // in the table.
    iCadastroGerarContrado &getCFP_PAI(const QString &valor) override;
    iCadastroGerarContrado &getNOME_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getCPF_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getRG_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getORGAO_EXPEDIDOR_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getPARENTESCO_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getENDERECO_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getBAIRRO_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getNUMERO_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getCOMPLEMENTO_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getCEP_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getCIDADE_RESP_FINANCEIRO(const QString &valor) override;
    // The state is UF in the financial and pedagogical groups and ESTADO in the others. The
    // difference counts, as the setter's name is the key.
    iCadastroGerarContrado &getUF_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getEMAIL_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getTELEFONE_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getCELULAR_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getWHATSAPP_RESP_FINANCEIRO(const QString &valor) override;
    iCadastroGerarContrado &getNOME_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getCPF_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getRG_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getORGAO_EXPEDIDOR_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getPARENTESCO_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getENDERECO_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getBAIRRO_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getNUMERO_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getCOMPLEMENTO_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getCEP_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getCIDADE_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getUF_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getEMAIL_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getTELEFONE_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getCELULAR_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getWHATSAPP_RESP_PEDAGOGICO(const QString &valor) override;
    iCadastroGerarContrado &getNOME_CONTATO_ADICIONAL(const QString &valor) override;
    iCadastroGerarContrado &getPARENTESCO_CONTATO_ADICIONAL(const QString &valor) override;
    iCadastroGerarContrado &getEMAIL_CONTATO_ADICIONAL(const QString &valor) override;
    iCadastroGerarContrado &getTELEFONE_CONTATO_ADICIONAL(const QString &valor) override;
    iCadastroGerarContrado &getCELULAR_CONTATO_ADICIONAL(const QString &valor) override;
    iCadastroGerarContrado &getWHATSAPP_CONTATO_ADICIONAL(const QString &valor) override;
    iCadastroGerarContrado &getALIMENTAR_RESTRICOES_MEDICAS(const QString &valor) override;
    iCadastroGerarContrado &getFISICA_RESTRICOES_MEDICAS(const QString &valor) override;
    iCadastroGerarContrado &getMENTAL_RESTRICOES_MEDICAS(const QString &valor) override;
    iCadastroGerarContrado &getOUTROS_RESTRICOES_MEDICAS(const QString &valor) override;

private:
    // QHash::value gives an empty QVariant for a name not in the hash and adds no entry, which is
    // what makes the defaults work: toString() is then empty, toInt() 0 and toDate() null. A
    // misspelt name is therefore silent.
    QVariant valor(const QString &nome) const { return FValores.value(nome); }
    // The rows the searches and the delete work on, opened when first used:
    // a generation never needs them.
    class Registros;
    // Not const, as the first use has to fill FRegistros; const members such as textoDaTag and
    // trocasWord cannot call it.
    Registros &registros();
    // Null until the record sets are first needed, so reach them through registros() and not
    // through this pointer.
    std::unique_ptr<Registros> FRegistros;

    // A value in words, made from its column's value as its setter makes it.
    QString porExtenso(const TagsContrato::Tag &valor, const QVariant &coluna) const;
    // Const methods such as porExtenso can still call non-const members through these two
    // pointers: constness covers the pointer, not the object behind it.
    std::shared_ptr<iObterValorPorExtenso> FEntityValorPorExtenso;
    std::shared_ptr<iObterDataHoraPorExtenso> FEntityDataPorExtenso;
    // One entry for each name, so the last value set under a name wins. A QHash has no fixed
    // order, so anything that must come out in order, such as the list of trocasWord, has to take
    // its order from elsewhere.
    QHash<QString, QVariant> FValores; // by the value's name
    bool FInserir = false;
};
