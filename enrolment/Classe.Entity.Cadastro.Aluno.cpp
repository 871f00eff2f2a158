/*
 * Collects a student's registration from the boxes of a form and saves it as a row of
 * CADASTRO_ALUNO through the TEntidadeCadastro base. Text and combo setters put their value in the
 * column at once, while the dates and the time wait in fields until gravar() decides what to
 * write, so the setters have to run before it. Two datasets are served to grids: dados(), the
 * entity's own records, and FQueryLista, which the CPF check fills with the students that share a
 * CPF. Both belong to the entity, which must live as long as a grid uses them.
 */
#include "Classe.Entity.Cadastro.Aluno.h"
#include "Numero.Inteiro.h"
#include "Edit.Telefone.h"
#include "Classe.Registros.Vinculados.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Colunas.Montar.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

namespace {


using Colunas::coluna;
using Colunas::oculta;

// Short names that keep each line of the column table below readable.
const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date;

// The columns of the CPF check's list, in the order it selects them.
const char *const kColunasLista = "ID, NOME, DATA_NASCIMENTO, DATA_CADASTRO, HORA_CADASTRO, CPF, RG, "
                                  "ORGAO_EXPEDIDOR, ENDERECO, BAIRRO, NUMERO, COMPLEMENTO, CEP, CIDADE, ESTADO, "
                                  "TELEFONE, CELULAR, WHATSAPP, EMAIL, ID_MARKETING, MARKETING, NOME_MAE, RG_MAE, "
                                  "CPF_MAE, NOME_PAI, RG_PAI, CPF_PAI, ID_FUNCIONARIO, NOME_FUNCIONARIO, OBS";

} // namespace

const Colunas::Tabela &TClasseEntityCadastroAluno::colunas()
{
    // Built once, on the first call, and shared by all entities. The function is static, so the
    // constructor can pass the table to the base before the object itself exists.
    static const Colunas::Tabela tabela(QStringLiteral("CADASTRO_ALUNO"),
        {
            coluna("ID", I, "Código"),
            coluna("NOME", T, "Nome", 100, 40).emMaiusculas(),
            coluna("DATA_NASCIMENTO", D, "Data de nascimento"),
            coluna("DATA_CADASTRO", D, "Data de cadastro"),
            coluna("HORA_CADASTRO", FieldType::Time, "Horário de cadastro"),
            coluna("CPF", T, "CPF", 20),
            coluna("RG", T, "RG", 20),
            coluna("ORGAO_EXPEDIDOR", T, "Órgão expedidor", 20),
            coluna("NACIONALIDADE", T, "", 50),
            coluna("ENDERECO", T, "Endereço", 150, 30),
            coluna("BAIRRO", T, "Bairro", 100, 30),
            coluna("NUMERO", I, "Número"),
            coluna("COMPLEMENTO", T, "Complemento", 100, 30),
            coluna("CEP", T, "CEP", 10),
            coluna("CIDADE", T, "Cidade", 100, 30),
            coluna("ESTADO", T, "Estado", 30),
            coluna("TELEFONE", T, "Telefone", 20),
            coluna("CELULAR", T, "Celular", 20),
            coluna("WHATSAPP", T, "WhatsApp", 20),
            coluna("EMAIL", T, "E-mail", 150),
            oculta("ID_MARKETING", I),
            coluna("MARKETING", T, "Marketing", 100, 30),
            coluna("NOME_MAE", T, "Nome da mãe", 100, 40),
            coluna("RG_MAE", T, "Rg Mãe", 20, 15),
            coluna("CPF_MAE", T, "CPF Mãe", 20, 15),
            coluna("NOME_PAI", T, "Nome do pai", 100, 40),
            coluna("RG_PAI", T, "Rg Pai", 20, 15),
            coluna("CPF_PAI", T, "CPF Pai", 20, 15),
            oculta("ID_FUNCIONARIO", I),
            oculta("NOME_FUNCIONARIO", T, 100),
            coluna("OBS", T, "Observação", 500),
            coluna("OPTANTE_NFE", T, "Optante NFE", 3),
            coluna("PROFISSAO", T, "", 100),
            coluna("ESTADO_CIVIL", T, "", 30),
            coluna("ALERGIAS", T, "", 255),
            coluna("FOBIAS", T, "", 255),
            oculta("FOTO", FieldType::Blob),
        });
    return tabela;
}

// The same columns as colunas(), with the label or width of some of them changed for the list of
// students.
const Colunas::Vista &TClasseEntityCadastroAluno::colunasLista()
{
    // Gives a column a label and width 30. The label goes through fromUtf8 because it may hold
    // accents, as in "Profissão"; column names are plain ASCII, so fromLatin1 is enough for them.
    auto largo = [](const char *nome, const char *rotulo) {
        return Colunas::Vista::Item{
            .coluna = QString::fromLatin1(nome), .rotulo = QString::fromUtf8(rotulo), .largura = 30};
    };
    // Changes the width to 0 and sets no label of its own.
    auto estreito = [](const char *nome) {
        return Colunas::Vista::Item{.coluna = QString::fromLatin1(nome), .largura = 0};
    };
    // The first four have an empty label in colunas() and get one here. The parents' RG and CPF,
    // 15 wide there, are given 0. The names must match those in colunas().
    static const Colunas::Vista vista = Colunas::Vista::completa(QStringLiteral("alunosLista"), colunas(),
        {largo("PROFISSAO", "Profissão"), largo("ESTADO_CIVIL", "Estado civil"), largo("ALERGIAS", "Alergias"),
            largo("FOBIAS", "Fobias"), estreito("RG_MAE"), estreito("CPF_MAE"), estreito("RG_PAI"),
            estreito("CPF_PAI")});
    return vista;
}

// The base receives the column table first, then the list's query is created. Creating an entity
// already runs a query, so the database must be reachable by then.
TClasseEntityCadastroAluno::TClasseEntityCadastroAluno()
    : TEntidadeCadastro(colunas()), FQueryLista(TclasseQuery::New())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false;
    // Asks for ID 0 so that the list has its columns, and normally no rows, before any CPF check
    // has run. The %1 is replaced by the names in kColunasLista.
    FQueryLista->executeSQL(
        QStringLiteral("select %1 from CADASTRO_ALUNO where ID = 0").arg(QString::fromLatin1(kColunasLista)));
}

TClasseEntityCadastroAluno::~TClasseEntityCadastroAluno() = default;

std::shared_ptr<iCadastroAluno> TClasseEntityCadastroAluno::New()
{
    return std::make_shared<TClasseEntityCadastroAluno>();
}

// ------------------------------------------------------------ operations

iCadastroAluno &TClasseEntityCadastroAluno::gravar()
{
    // The dates as kept: no birth date leaves the column as stored; no
    // registration date is today, now.
    if (ZeroDate::isNoDate(FDATA_NASCIMENTO))
        descartar(QStringLiteral("DATA_NASCIMENTO"));
    else
        definir(QStringLiteral("DATA_NASCIMENTO"), FDATA_NASCIMENTO);
    // Without a registration date a time read from the form is ignored too: date and time are then
    // both taken from the clock.
    if (ZeroDate::isNoDate(FDATA_CADASTRO)) {
        // One reading serves both columns. With two readings around midnight, the old day could be
        // paired with a time such as 00:00 of the next.
        const QDateTime agora = Clock::now();
        definir(QStringLiteral("DATA_CADASTRO"), agora.date());
        definir(QStringLiteral("HORA_CADASTRO"), agora.time());
    } else {
        // With a date given, the time is written only if it is valid; otherwise the column is left
        // out of the save rather than filled with the present time.
        definir(QStringLiteral("DATA_CADASTRO"), FDATA_CADASTRO);
        if (FHORA_CADASTRO.isValid())
            definir(QStringLiteral("HORA_CADASTRO"), FHORA_CADASTRO);
        else
            descartar(QStringLiteral("HORA_CADASTRO"));
    }
    // The photo belongs to this save only, whatever its outcome.
    struct SoltarFoto
    {
        TClasseEntityCadastroAluno *aluno;
        // Runs once the base's gravar has returned, and also while an exception from it unwinds,
        // so both ways out drop the photo. Without it a later save through the same entity could
        // carry this photo along.
        ~SoltarFoto() { aluno->descartar(QStringLiteral("FOTO")); }
    } soltar{this};
    // The qualified name is needed: a plain gravar() would call this method again without end.
    return TEntidadeCadastro::gravar();
}

// Refuses the delete of a student who still has linked records.
void TClasseEntityCadastroAluno::validarExclusao()
{
    // The id comes from the current row of dados(), not from the FID that getID keeps, so the
    // dataset must stand on the student to be deleted.
    const int id = dados().fieldByName(Tab::CADASTRO_ALUNO::ID).asInteger();
    if (RegistrosVinculados::alunoPossui(id)) {
        Recusa::aviso(
            QStringLiteral("ATENÇÃO! Este aluno possui matrículas ou outros registros e não pode ser excluído."));
    }
}

// Shows the result of the last CPF check, or the empty list opened by the constructor if there was
// none. The labels are set before the grid model receives the dataset.
iCadastroAluno &TClasseEntityCadastroAluno::listarGrid(GridModel *dataSource)
{
    colunasLista().rotular(FQueryLista->TQuery());
    // The model gets the address of the entity's own dataset, not a copy, and a later CPF check
    // reuses that same query.
    dataSource->setDataSet(&FQueryLista->TQuery());
    return *this;
}

// Counterpart of listarGrid for the entity's own records: it works on dados() and takes the labels
// from rotularGrid.
iCadastroAluno &TClasseEntityCadastroAluno::listaQueryCrud(GridModel *dataSource)
{
    rotularGrid(dados());
    dataSource->setDataSet(&dados());
    return *this;
}

iCadastroAluno &TClasseEntityCadastroAluno::verificarRegistroExistente(QLineEdit *value)
{
    const QString cpf = Cadastro::texto(value);
    // The CPF is optional, so without one there is nothing to compare and no question is asked.
    if (cpf.isEmpty())
        return *this;
    // Exactly as typed: "123.456.789-09" and "12345678909" are two CPFs here.
    FQueryLista->getCampo(QStringLiteral("CPF")).getValor(cpf).sqlPesquisaEstatica(QStringLiteral("CADASTRO_ALUNO"));
    // No student has this CPF: the caller goes on unasked.
    if (FQueryLista->TQuery().isEmpty())
        return *this;
    // A repeated CPF is allowed if the user says yes. On no, Abort() ends the caller's operation,
    // so this check has to come before the save. The matches stay in FQueryLista for listarGrid.
    if (!Msg::ask(QStringLiteral("ATENÇÃO! Já existe um aluno cadastrado com este CPF no sistema. Deseja cadastrar o "
                                 "alunos mesmo assim?")))
        Abort();
    return *this;
}

// ------------------------------------------------------------ setters

iCadastroAluno &TClasseEntityCadastroAluno::texto(const char *coluna, QLineEdit *value)
{
    return definir(QString::fromLatin1(coluna), Cadastro::texto(value));
}

// Takes the text shown in the combo, not its index. A null combo gives empty text, so the column
// is still set.
iCadastroAluno &TClasseEntityCadastroAluno::escolha(const char *coluna, QComboBox *value)
{
    return definir(QString::fromLatin1(coluna), value ? value->currentText() : QString());
}

iCadastroAluno &TClasseEntityCadastroAluno::getID(QLineEdit *value)
{
    // Kept in FID only; no column is set here.
    FID = Inteiro::ler(Cadastro::texto(value));
    return *this;
}

iCadastroAluno &TClasseEntityCadastroAluno::getNOME(QLineEdit *value)
{
    // Checked before texto() sets the column, so an empty name is refused with the message at its
    // box.
    if (Cadastro::texto(value).isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Você precisa informar o nome do aluno"), value);
    return texto("NOME", value);
}

iCadastroAluno &TClasseEntityCadastroAluno::getDATA_NASCIMENTO(QLineEdit *value)
{
    // Only kept here. gravar() puts it in the row, or leaves the column as stored when there is no
    // date.
    FDATA_NASCIMENTO = Cadastro::dataExigida(value, QStringLiteral("ERRO! Informe um data de nascimento valida"));
    return *this;
}

iCadastroAluno &TClasseEntityCadastroAluno::getDATA_CADASTRO(QLineEdit *value)
{
    FDATA_CADASTRO = Cadastro::dataExigida(value, QStringLiteral("ERRO! Informe um data de cadastro valida"));
    return *this;
}

iCadastroAluno &TClasseEntityCadastroAluno::getHORA_CADASTRO(QLineEdit *value)
{
    // Used by gravar() only together with a registration date.
    FHORA_CADASTRO = Cadastro::horaOuAgora(value, QStringLiteral("ERRO! Informe um horário de cadastro valido"));
    return *this;
}

iCadastroAluno &TClasseEntityCadastroAluno::getCPF(QLineEdit *value) { return texto("CPF", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getRG(QLineEdit *value) { return texto("RG", value); }

iCadastroAluno &TClasseEntityCadastroAluno::getORGAO_EXPEDIDOR(QLineEdit *value)
{
    return texto("ORGAO_EXPEDIDOR", value);
}

iCadastroAluno &TClasseEntityCadastroAluno::getNACIONALIDADE(QLineEdit *value) { return texto("NACIONALIDADE", value); }

iCadastroAluno &TClasseEntityCadastroAluno::getENDERECO(QLineEdit *value) { return texto("ENDERECO", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getBAIRRO(QLineEdit *value) { return texto("BAIRRO", value); }

iCadastroAluno &TClasseEntityCadastroAluno::getNUMERO(QLineEdit *value)
{
    // Unlike the text setters, the box must hold a whole number, since the column is an integer;
    // the message is for when it does not.
    return exigirInteiro(
        QStringLiteral("NUMERO"), value, QStringLiteral("ERRO! Informe uma valor para o Número valido"));
}

iCadastroAluno &TClasseEntityCadastroAluno::getCOMPLEMENTO(QLineEdit *value) { return texto("COMPLEMENTO", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getCEP(QLineEdit *value) { return texto("CEP", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getCIDADE(QLineEdit *value) { return texto("CIDADE", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getESTADO(QComboBox *value) { return escolha("ESTADO", value); }

// A phone box's text as it shows, its mask's literals and blanks included.

iCadastroAluno &TClasseEntityCadastroAluno::getTELEFONE(QLineEdit *value)
{
    return definir(QStringLiteral("TELEFONE"), TEditTelefone::paraGravar(value, QStringLiteral("Telefone Fixo")));
}

iCadastroAluno &TClasseEntityCadastroAluno::getCELULAR(QLineEdit *value)
{
    return definir(QStringLiteral("CELULAR"), TEditTelefone::paraGravar(value, QStringLiteral("Celular")));
}

iCadastroAluno &TClasseEntityCadastroAluno::getWHATSAPP(QLineEdit *value)
{
    return definir(QStringLiteral("WHATSAPP"), TEditTelefone::paraGravar(value, QStringLiteral("WhatsApp")));
}

iCadastroAluno &TClasseEntityCadastroAluno::getEMAIL(QLineEdit *value) { return texto("EMAIL", value); }

iCadastroAluno &TClasseEntityCadastroAluno::getID_MARKETING(QLineEdit *value)
{
    // Converts the text and passes it to the int overload, so the column is set in one place
    // whether the id comes from a box or from code.
    return getID_MARKETING(Inteiro::ler(Cadastro::texto(value)));
}

iCadastroAluno &TClasseEntityCadastroAluno::getID_MARKETING(int value)
{
    return definir(QStringLiteral("ID_MARKETING"), value);
}

iCadastroAluno &TClasseEntityCadastroAluno::getMARKETING(QComboBox *value) { return escolha("MARKETING", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getNOME_MAE(QLineEdit *value) { return texto("NOME_MAE", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getNOME_PAI(QLineEdit *value) { return texto("NOME_PAI", value); }

iCadastroAluno &TClasseEntityCadastroAluno::getFOTO(const std::optional<QByteArray> &value)
{
    // Three cases: no value leaves the stored photo alone, an empty array sets the column to null
    // and so removes it, and bytes replace it. Treating the first two alike would erase photos on
    // saves that never touched them.
    if (!value)
        return descartar(QStringLiteral("FOTO"));
    return definir(QStringLiteral("FOTO"), value->isEmpty() ? QVariant() : QVariant(*value));
}

iCadastroAluno &TClasseEntityCadastroAluno::getID_FUNCIONARIO(QLineEdit *value)
{
    // Kept in a field, as getID does, instead of being set as a column here.
    FID_FUNCIONARIO = Inteiro::ler(Cadastro::texto(value));
    return *this;
}

iCadastroAluno &TClasseEntityCadastroAluno::getNOME_FUNCIONARIO(QLineEdit *value)
{
    FNOME_FUNCIONARIO = Cadastro::texto(value);
    return *this;
}

iCadastroAluno &TClasseEntityCadastroAluno::getOBS(QLineEdit *value) { return texto("OBS", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getRG_MAE(QLineEdit *value) { return texto("RG_MAE", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getCPF_MAE(QLineEdit *value) { return texto("CPF_MAE", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getRG_PAI(QLineEdit *value) { return texto("RG_PAI", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getCPF_PAI(QLineEdit *value) { return texto("CPF_PAI", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getPROFISSAO(QLineEdit *value) { return texto("PROFISSAO", value); }

iCadastroAluno &TClasseEntityCadastroAluno::getESTADO_CIVIL(QComboBox *value) { return escolha("ESTADO_CIVIL", value); }

iCadastroAluno &TClasseEntityCadastroAluno::getALERGIAS(QLineEdit *value) { return texto("ALERGIAS", value); }
iCadastroAluno &TClasseEntityCadastroAluno::getFOBIAS(QLineEdit *value) { return texto("FOBIAS", value); }

iCadastroAluno &TClasseEntityCadastroAluno::getOPTANTE_NFE(QComboBox *value)
{
    // A null combo and one with nothing chosen both end as "NAO", so the column never receives
    // empty text from here.
    const QString optante = value ? value->currentText() : QString();
    return definir(QStringLiteral("OPTANTE_NFE"), optante.isEmpty() ? QStringLiteral("NAO") : optante);
}
