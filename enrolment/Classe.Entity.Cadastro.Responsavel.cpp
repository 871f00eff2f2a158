/*
 * Registers the guardian of a student, and can refuse a second one for the same student. Most
 * setters hand their value straight to definir, but the birth date and the registration date and
 * time wait in fields until gravar decides whether to write or drop them. The setters therefore
 * have to run before gravar. Two queries are in use: the inherited one holds the list and record
 * being worked on, and FQueryLista serves the search for an existing guardian.
 * verificarResponsavel isn't called by gravar, so the caller has to run it before saving a new
 * guardian.
 */
#include "Classe.Entity.Cadastro.Responsavel.h"
#include "Edit.Telefone.h"
#include "Clock.h"
#include "Colunas.Montar.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Recusa.h"
#include "Responsaveis.Comum.h"

namespace {

using Colunas::coluna;
using Colunas::oculta;

// Short names local to this file, to keep the column table below readable.
const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date;

} // namespace

const Colunas::Tabela &TClasseEntityCadastroResponsavel::colunas()
{
    // Built on the first call and shared from then on. Columns made with oculta belong to the
    // table like the others but carry no caption: the student's id and name, and the photo. The
    // names must match those the setters pass to definir, ESTATO included.
    static const Colunas::Tabela tabela(QStringLiteral("RESPONSAVEL_ALUNO"),
        {
            coluna("ID", I, "Código"),
            coluna("NOME", T, "Nome", 100).emMaiusculas(),
            oculta("ID_ALUNO", I),
            oculta("NOME_ALUNO", T, 100),
            coluna("CPF", T, "CPF", 20),
            coluna("RG", T, "RG", 20),
            coluna("ORGAO_EXPEDIDOR", T, "Órgão Expedidor", 20),
            coluna("NACIONALIDADE", T, "", 50),
            coluna("PROFISSAO", T, "Profissão", 100),
            coluna("ESTADO_CIVIL", T, "Estado civil", 30),
            coluna("ENDERECO", T, "Endereço", 150),
            coluna("BAIRRO", T, "Bairro", 100),
            coluna("NUMERO", I, "Número"),
            coluna("COMPLEMENTO", T, "Complemento", 100),
            coluna("CEP", T, "CEP", 10),
            coluna("CIDADE", T, "Cidade", 100),
            coluna("ESTATO", T, "Estado", 30),
            coluna("TELEFONE", T, "Telefone", 20),
            coluna("CELULAR", T, "Celular", 20),
            coluna("WHATSAPP", T, "WhatsApp", 20),
            coluna("EMAIL", T, "E-mail", 150),
            coluna("OBS", T, "Observação", 500),
            coluna("PARENTESCO", T, "Parentesco", 50),
            coluna("DATA_NASCIMENTO", D, "Data de nascimento"),
            coluna("DATA_CADASTRO", D, "Data de cadastro"),
            coluna("HORA_CADASTRO", FieldType::Time, "Horário de cadastro"),
            oculta("FOTO", FieldType::Blob),
        });
    return tabela;
}

TClasseEntityCadastroResponsavel::TClasseEntityCadastroResponsavel()
    : TEntidadeCadastro(colunas()), FQueryLista(TclasseQuery::New())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false; // the guardian list has no export
    // A query of its own, so that the search in verificarResponsavel doesn't disturb the inherited
    // list or its current record.
    FQueryLista->openQuery(FTabela);
}

TClasseEntityCadastroResponsavel::~TClasseEntityCadastroResponsavel() = default;

std::shared_ptr<iCadastroResponsavel> TClasseEntityCadastroResponsavel::New()
{
    return std::make_shared<TClasseEntityCadastroResponsavel>();
}

// ------------------------------------------------------------ operations

iCadastroResponsavel &TClasseEntityCadastroResponsavel::gravar()
{
    // The dates as kept; the zero date leaves a column as stored (the
    // registration setter already turned an empty box into today, now).
    if (ZeroDate::isNoDate(FDATA_NASCIMENTO))
        descartar(QStringLiteral("DATA_NASCIMENTO"));
    else
        definir(QStringLiteral("DATA_NASCIMENTO"), FDATA_NASCIMENTO);
    // Date and time are written or left out as a pair, decided by the date alone. With the zero
    // date and a time of 14:30:00, neither column is sent, so a stored date never gets a time from
    // another moment.
    if (ZeroDate::isNoDate(FDATA_CADASTRO)) {
        // Dropping is needed, not just skipping definir: a value defined earlier on this object
        // could otherwise still be there and be written.
        descartar(QStringLiteral("DATA_CADASTRO"));
        descartar(QStringLiteral("HORA_CADASTRO"));
    } else {
        definir(QStringLiteral("DATA_CADASTRO"), FDATA_CADASTRO);
        definir(QStringLiteral("HORA_CADASTRO"), FHORA_CADASTRO);
    }
    // The photo belongs to this save only, whatever its outcome.
    struct SoltarFoto
    {
        // The guard works on the object being saved, which outlives it because the guard is local
        // to gravar.
        TClasseEntityCadastroResponsavel *responsavel;
        // A destructor runs on a normal return and also when the save throws, which a plain call
        // after the save would miss. Without it, a later save on the same object could write this
        // photo into another record.
        ~SoltarFoto() { responsavel->descartar(QStringLiteral("FOTO")); }
    } soltar{this};
    // The inherited save comes last, once the dates are settled. The guard is destroyed only after
    // it has finished, so the photo is still present while the row is written.
    return TEntidadeCadastro::gravar();
}

bool TClasseEntityCadastroResponsavel::confirmarExclusao()
{
    // Unlike the other records, "Não" ends the caller's action too.
    SqlDataSet &ds = registro();
    // With no open list or no row there is nothing to delete, so the answer is false before any
    // question is asked.
    if (!ds.active() || ds.isEmpty())
        return false;
    // Abort leaves through an exception, so the caller's remaining steps don't run. Returning
    // false here would let them go on.
    if (!TEntidadeCadastro::confirmarExclusao())
        Abort();
    return true;
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::verificarResponsavel(int idAluno)
{
    // The student's id goes in as text because the search takes its value that way. The search
    // runs on FQueryLista and replaces the rows opened by the constructor.
    FQueryLista->getCampo(QStringLiteral("ID_ALUNO")).getValor(QString::number(idAluno)).sqlPesquisaEstatica(FTabela);
    // One row found is enough to refuse. An empty result lets the chain go on, which suits a new
    // guardian; when an existing one is edited, that guardian's own row would be found too.
    if (!FQueryLista->TQuery().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! O aluno já possui um responsável cadastrado "));
    return *this;
}

// ------------------------------------------------------------ setters

iCadastroResponsavel &TClasseEntityCadastroResponsavel::texto(const char *coluna, QLineEdit *value)
{
    // Shared by the plain text setters. The column names are ASCII literals, so fromLatin1
    // converts them unchanged. An empty box is accepted, so a mandatory field must be checked
    // before calling this.
    return definir(QString::fromLatin1(coluna), Cadastro::texto(value));
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getID(QLineEdit *value)
{
    FID = Responsaveis::inteiro(value);
    return *this;
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getNOME(QLineEdit *value)
{
    // The name is mandatory, so it is tested before texto, which would let an empty one through.
    if (Cadastro::texto(value).isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do responsável do aluno"), value);
    return texto("NOME", value);
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getID_ALUNO(int value)
{
    // The guardian's row points to its student by this id, so zero, meaning no student, is
    // refused.
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Você deve informar o códgio do aluno"));
    return definir(QStringLiteral("ID_ALUNO"), value);
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getNOME_ALUNO(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Você deve informar o nome do aluno"));
    return definir(QStringLiteral("NOME_ALUNO"), value);
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getDATA_NASCIMENTO(QLineEdit *value)
{
    // Kept in the field instead of going to definir, because gravar chooses between writing the
    // date and leaving the column as stored.
    FDATA_NASCIMENTO = Cadastro::dataExigida(value, QStringLiteral("ERRO! Informe uma data de nascimento valida"));
    return *this;
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getDATA_CADASTRO(QLineEdit *value)
{
    // An empty box means registered today, and the method returns before the parsing below, which
    // would refuse an empty text.
    if (Cadastro::vazio(value)) {
        FDATA_CADASTRO = Clock::today();
        return *this;
    }
    const QDate d = Datas::deTexto(Cadastro::texto(value));
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de cadastro valida"), value);
    // Reached only with a valid date, so a refused entry leaves the date kept earlier unchanged.
    FDATA_CADASTRO = d;
    return *this;
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getHORA_CADASTRO(QLineEdit *value)
{
    // An empty box gives the current time, to match the date setter. The time is written only if
    // gravar finds a registration date to go with it.
    FHORA_CADASTRO = Cadastro::horaOuAgora(value, QStringLiteral("ERRO! Informe uma horário valido"));
    return *this;
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getCPF(QLineEdit *value) { return texto("CPF", value); }
iCadastroResponsavel &TClasseEntityCadastroResponsavel::getRG(QLineEdit *value) { return texto("RG", value); }

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getORGAO_EXPEDIDOR(QLineEdit *value)
{
    return texto("ORGAO_EXPEDIDOR", value);
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getNACIONALIDADE(QLineEdit *value)
{
    return texto("NACIONALIDADE", value);
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getPROFISSAO(QLineEdit *value)
{
    return texto("PROFISSAO", value);
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getESTADO_CIVIL(QComboBox *value)
{
    // A combo box has no line edit to read, so the choice goes through Responsaveis::escolha
    // instead of texto. ESTATO does the same.
    return definir(QStringLiteral("ESTADO_CIVIL"), Responsaveis::escolha(value));
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getENDERECO(QLineEdit *value)
{
    return texto("ENDERECO", value);
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getBAIRRO(QLineEdit *value) { return texto("BAIRRO", value); }

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getNUMERO(QLineEdit *value)
{
    // The column is an integer, so text such as "12B" can't be kept here; an addition like that
    // belongs in COMPLEMENTO.
    return exigirInteiro(
        QStringLiteral("NUMERO"), value, QStringLiteral("ERRO! Informe um valor para o campo Número valido"));
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getCOMPLEMENTO(QLineEdit *value)
{
    return texto("COMPLEMENTO", value);
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getCEP(QLineEdit *value) { return texto("CEP", value); }
iCadastroResponsavel &TClasseEntityCadastroResponsavel::getCIDADE(QLineEdit *value) { return texto("CIDADE", value); }

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getESTATO(QComboBox *value)
{
    return definir(QStringLiteral("ESTATO"), Responsaveis::escolha(value));
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getTELEFONE(QLineEdit *value)
{
    // The three phone setters go through TEditTelefone::paraGravar rather than texto, so what is
    // kept is the control's form for saving. The second argument names the field concerned.
    return definir(QStringLiteral("TELEFONE"), TEditTelefone::paraGravar(value, QStringLiteral("Telefone")));
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getCELULAR(QLineEdit *value)
{
    return definir(QStringLiteral("CELULAR"), TEditTelefone::paraGravar(value, QStringLiteral("Celular")));
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getWHATSAPP(QLineEdit *value)
{
    return definir(QStringLiteral("WHATSAPP"), TEditTelefone::paraGravar(value, QStringLiteral("WhatsApp")));
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getEMAIL(QLineEdit *value) { return texto("EMAIL", value); }

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getFOTO(const std::optional<QByteArray> &value)
{
    // No value at all means the photo wasn't touched: the column is dropped from the save and the
    // stored picture stays.
    if (!value)
        return descartar(QStringLiteral("FOTO"));
    // An array that is present but empty clears the photo, since the invalid QVariant stands for
    // null. One with bytes replaces it. Keep the two empty cases apart: treating an empty array
    // like a missing one would make a photo impossible to remove.
    return definir(QStringLiteral("FOTO"), value->isEmpty() ? QVariant() : QVariant(*value));
}

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getOBS(QLineEdit *value) { return texto("OBS", value); }

iCadastroResponsavel &TClasseEntityCadastroResponsavel::getPARENTESCO(QLineEdit *value)
{
    return texto("PARENTESCO", value);
}
