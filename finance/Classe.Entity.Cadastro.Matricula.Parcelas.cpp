/*
 * Creates, pays, reverses, edits and deletes the instalments of an enrolment. The setters only
 * collect values in fields; nothing reaches the table until a writing method copies them into the
 * current row inside SerieParcelas::operar, or into new rows through SerieParcelas::gravar.
 * Payment, reversal and deletion first compare the row as the list read it with the row as stored,
 * and stop when they differ. The caller must therefore position the list, and for payment or
 * editing also put the row in edit state, before calling. The setters must run before the method
 * that writes their values.
 */
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Colunas.Banco.h"
#include "Colunas.Montar.h"
#include "Recusa.h"
#include "Clock.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Serie.Parcelas.h"
#include "Sessao.h"
#include <QComboBox>
#include <QLineEdit>

namespace {

// Used for a zero student id and for an empty student name alike.
const QString kSemAluno = QStringLiteral("ERRO! Nenhum aluno foi localizado para a parcela");
const QString kSemMatricula = QStringLiteral("ERRO! Nenhuma matricula foi localizado para a parcela");
// Used both when the typed date is unreadable and when a series is asked for with no due date set.
const QString kVencimentoInvalido = QStringLiteral("ERRO! Informe uma data de vencimento valida");
const QString kValorInvalido = QStringLiteral("ERRO! Infomer um valor valido para o campo Valor da parcela");
// Raised when the list has no usable current row: none selected, not in the needed state, or not
// put in edit state by the caller.
const QString kNenhumaParcela = QStringLiteral("Nenhuma parcela foi selecionada.");
// Passed as the conflict text by the three operations that may meet a row changed elsewhere:
// deletion, payment and reversal.
const QString kAlteradaEmOutroComputador = QStringLiteral(
    "ATENÇÃO! Esta mensalidade foi alterada em outro computador. Atualize a pesquisa e tente novamente.");

// "hh:mm:ss" or "hh:mm"; an invalid time for anything else (a blank mask too).
// The row's value as the list read it (not the edit buffer).
QVariant lido(SqlDataSet &ds, const char *coluna)
{
    // recNo counts from 1 and rowValue from 0, so record 3 is read at index 2. With recNo 0 the
    // index would be -1, which is why callers test recNo before coming here.
    return ds.rowValue(ds.recNo() - 1, ds.fieldByName(QString::fromLatin1(coluna)).index());
}

Money comoDinheiro(const QVariant &v)
{
    // Null becomes a default Money, so null and zero can no longer be told apart afterwards. A
    // caller that cares must compare isNull itself, as conferirParcela does.
    if (v.isNull())
        return {};
    // The amount may arrive as Money or in another form, depending on where it was read; anything
    // that is not Money goes through its text.
    return v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>() : Money::fromString(v.toString());
}

} // namespace

const Colunas::Tabela &TClasseEntityMensalidadeMatriculas::colunas()
{
    using Colunas::coluna;
    using Colunas::oculta;
    // Short names that keep the column table below readable.
    const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date, M = FieldType::Money;
    // The instalment lists' columns (the payment windows also show the student).
    static const Colunas::Tabela tabela(QStringLiteral("MENSALIDADES"),
        {
            coluna("ID", I, "Parcela"),
            oculta("ID_ALUNO", I),
            oculta("NOME_ALUNO", T, 150),
            coluna("ID_MATRICULA", I, "Matricula"),
            coluna("QUANTIDADE_PARCELAS", I, "Qtde de parcelas"),
            coluna("VALOR_PARCELA", M, "Valor da parcela"),
            coluna("NUMERO_PARCELA", I, "Parcelas"),
            coluna("DATA_VENCIMENTO", D, "Vencimento"),
            coluna("JUROS", M, "Juros"),
            coluna("MULTA", M, "Multa"),
            coluna("DESCONTO", M, "Desconto"),
            coluna("ACRESCIMO", M, "Acréscimo"),
            oculta("MOTIVO_DESCONTO", T, 200, "Motivo do desconto"),
            oculta("MOTIVO_ACRESCIMO", T, 200, "Motivo do acréscimo"),
            coluna("VALOR_PAGO", M, "Valor pago"),
            coluna("DATA_PAGAMENTO", D, "Data de pagamento"),
            coluna("HORARIO", FieldType::Time, "Horário"),
            coluna("FORMA_PAGAMENTO", T, "Forma de pagamento", 100),
            coluna("PAGAMENTO_FEITO_POR", T, "Pagamento feito por", 150),
            coluna("SITUACAO", T, "Situação", 20),
            oculta("ID_FUNCIONARIO", I),
            oculta("NOME_FUNCIONARIO", T, 100),
            {.nome = QStringLiteral("OBS"),
                .tipo = T,
                .tamanho = 500,
                .rotulo = QStringLiteral("OBS"),
                .largura = 30,
                .campo = QStringLiteral("Observação")},
        });
    // The table is a function static: built on the first call and shared by all instances, so
    // callers get a const reference that stays valid.
    return tabela;
}

QList<Colunas::Vista::Item> TClasseEntityMensalidadeMatriculas::colunasPagamento()
{
    // Returned by value, so a caller may add to or reorder its own copy without touching other
    // lists.
    return {
        {.coluna = QStringLiteral("JUROS"), .rotulo = QStringLiteral("Juros")},
        {.coluna = QStringLiteral("MULTA"), .rotulo = QStringLiteral("Multa")},
        {.coluna = QStringLiteral("DESCONTO"), .rotulo = QStringLiteral("Desconto")},
        {.coluna = QStringLiteral("ACRESCIMO"), .rotulo = QStringLiteral("Acréscimo")},
        {.coluna = QStringLiteral("MOTIVO_DESCONTO"), .rotulo = QStringLiteral("Motivo desconto"), .largura = 20},
        {.coluna = QStringLiteral("MOTIVO_ACRESCIMO"), .rotulo = QStringLiteral("Motivo acréscimo"), .largura = 20},
        {.coluna = QStringLiteral("VALOR_PAGO"), .rotulo = QStringLiteral("Valor pago")},
        {.coluna = QStringLiteral("DATA_PAGAMENTO"), .rotulo = QStringLiteral("Data de pagamento")},
        {.coluna = QStringLiteral("HORARIO"), .rotulo = QStringLiteral("Horário")},
    };
}

TClasseEntityMensalidadeMatriculas::TClasseEntityMensalidadeMatriculas()
    : TEntidadeCadastro(colunas(), Cadastro::SemLista{})
{
    // gravar passes this text on as its failure message.
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false;
    // The paid instalments in the order they were written, read as they
    // come along the key: through the status index every paid instalment of
    // the school's years would be collected before the first row (most
    // instalments are paid). The key's order is also what "Último" reverses
    // to read the last screenful along the descending index.
    // Read when first shown: the enrolment and sale operations make this
    // entity only to write instalments, and the fee operations search their
    // instalment by key first, which replaces the list unread.
    FQuery->abrirSqlQuandoLido(QStringLiteral("select * from MENSALIDADES where SITUACAO || '' = :valor order by ID"),
        FTabela, {{QStringLiteral("valor"), SituacaoParcela::paga()}});
}

TClasseEntityMensalidadeMatriculas::~TClasseEntityMensalidadeMatriculas() = default;

std::shared_ptr<iCadastroMatriculaParcelas> TClasseEntityMensalidadeMatriculas::New()
{
    return std::make_shared<TClasseEntityMensalidadeMatriculas>();
}

void TClasseEntityMensalidadeMatriculas::escrever(DataSet &ds, const QString &coluna, const QVariant &valor)
{
    // Writing goes through the column table, so the column name has to be one declared in
    // colunas().
    colunas().escrever(ds, coluna, valor);
}

void TClasseEntityMensalidadeMatriculas::carimbar(DataSet &ds)
{
    // The employee is taken from the session at the moment of writing, not from a setter. gravar
    // and quitarParcela stamp the row this way; estornarParcela clears the same two columns again.
    escrever(ds, QStringLiteral("ID_FUNCIONARIO"), Sessao::idFuncionario());
    escrever(ds, QStringLiteral("NOME_FUNCIONARIO"), Sessao::usuario());
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::listarGridQuitar(GridModel *dataSource)
{
    SqlDataSet &ds = dados();
    // The general labels come first; the loop then adjusts two columns on top of them.
    rotularGrid(ds);
    // The table declares these two columns with oculta, but a payment list across students needs
    // them. A width of 0 means leave the width alone, so only the name gets one, 30.
    for (const auto &[nome, rotulo, largura] : {std::tuple{"ID_ALUNO", "Cód. Aluno", 0}, {"NOME_ALUNO", "Nome", 30}}) {
        // A query that does not bring the column is accepted; that column is simply skipped.
        if (Field *f = ds.findField(QString::fromLatin1(nome))) {
            f->setDisplayLabel(QString::fromUtf8(rotulo));
            if (largura > 0)
                f->setDisplayWidth(largura);
            f->setVisible(true);
        }
    }
    dataSource->setDataSet(&ds);
    return *this;
}

// ------------------------------------------------------------ setters

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getID(int value)
{
    FID = value;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getID_ALUNO(int value)
{
    // Zero stands for no student found. The assignment below relies on Recusa::erro not returning,
    // and the other checking setters are built the same way.
    if (value == 0)
        Recusa::erro(kSemAluno);
    FID_ALUNO = value;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getNOME_ALUNO(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(kSemAluno);
    FNOME_ALUNO = value;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getID_MATRICULA(int value)
{
    if (value == 0)
        Recusa::erro(kSemMatricula);
    FID_MATRICULA = value;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getQUANTIDADE_PARCELAS(int value)
{
    // Not checked here: serieACriar takes zero or less as no series being asked for, which is a
    // normal case and not an error.
    FQUANTIDADE_PARCELAS = value;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getVALOR_PARCELA(Money value)
{
    FVALOR_PARCELA = value;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getNUMERO_PARCELA(int value)
{
    // The number has two uses. gravar stores it as the instalment's own number, while
    // gerarParcelas() takes it as the number before the first new one. Zero is refused here, so a
    // series that starts at 1 depends on this setter not being called and the field keeping its
    // initial 0.
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Informe o número de parcelas maior que 0(zero)"));
    FNUMERO_PARCELA = value;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getDATA_VENCIMENTO(const QString &value)
{
    // Text that is not a date comes back as an invalid QDate, so one test covers both blank and
    // malformed input.
    const QDate d = Datas::deTexto(value);
    if (!d.isValid())
        Recusa::erro(kVencimentoInvalido);
    FDATA_VENCIMENTO = d;
    return *this;
}

Money TClasseEntityMensalidadeMatriculas::lerValor(TEditMoeda *controle, const QString &mensagem)
{
    // Negative amounts are let through for the charges and for the amount paid; what cannot be
    // read as an amount is refused with the given message.
    return TEditMoeda::exigir(controle, mensagem, TEditMoeda::Negativo::Aceito);
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getJUROS(TEditMoeda *value)
{
    // The overloads taking a control read and check it, then hand over to the overload taking the
    // plain value, so the field is set in one place.
    return getJUROS(lerValor(value, QStringLiteral("ERRO! Informe um valor valido para o campo Juros")));
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getMULTA(TEditMoeda *value)
{
    return getMULTA(lerValor(value, QStringLiteral("ERRO! Informe um valor valido para o campo Multa")));
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getDESCONTO(TEditMoeda *value)
{
    return getDESCONTO(lerValor(value, QStringLiteral("ERRO! Informe um valor valido para o campo Desconto")));
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getACRESCIMO(TEditMoeda *value)
{
    return getACRESCIMO(lerValor(value, QStringLiteral("ERRO! Informe um valor valido para o campo acréscimo")));
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getMOTIVO_DESCONTO(QLineEdit *value)
{
    return getMOTIVO_DESCONTO(Cadastro::texto(value));
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getMOTIVO_ACRESCIMO(QLineEdit *value)
{
    return getMOTIVO_ACRESCIMO(Cadastro::texto(value));
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getVALOR_PAGO(TEditMoeda *value)
{
    return getVALOR_PAGO(
        lerValor(value, QStringLiteral("ERRO! Informe um valor valido para o campo Valor a ser pago")));
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getDATA_PAGAMENTO(QLineEdit *value)
{
    // An empty box means today, but text that is no date is refused further down. The overload
    // taking a QDate differs: there an invalid date also becomes today.
    if (Cadastro::vazio(value)) {
        FDATA_PAGAMENTO = Clock::today();
        return *this;
    }
    const QDate d = Datas::deTexto(Cadastro::texto(value));
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data de pagamento valida"), value);
    FDATA_PAGAMENTO = d;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getHORARIO(QLineEdit *value)
{
    // There is no fallback to the current time here, unlike the empty payment date: what does not
    // read as a time is refused.
    const QTime hora = Datas::horaDeTexto(Cadastro::texto(value));
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário de pagamento valido"), value);
    FHORARIO = hora;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getFORMA_PAGAMENTO(QComboBox *value)
{
    // A null control counts as an empty choice and ends in the same refusal.
    const QString forma = value ? value->currentText() : QString();
    if (forma.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Escolha um forma de pagamento da mensalidade"), value);
    return getFORMA_PAGAMENTO(forma);
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getPAGAMENTO_FEITO_POR(QLineEdit *value)
{
    return getPAGAMENTO_FEITO_POR(Cadastro::texto(value));
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getJUROS(Money value)
{
    FJUROS = value;
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getMULTA(Money value)
{
    FMULTA = value;
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getDESCONTO(Money value)
{
    FDESCONTO = value;
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getACRESCIMO(Money value)
{
    FACRESCIMO = value;
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getMOTIVO_DESCONTO(const QString &value)
{
    FMOTIVO_DESCONTO = value;
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getMOTIVO_ACRESCIMO(const QString &value)
{
    FMOTIVO_ACRESCIMO = value;
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getVALOR_PAGO(Money value)
{
    FVALOR_PAGO = value;
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getDATA_PAGAMENTO(const QDate &value)
{
    // Today is fixed when the setter runs, not when the row is written.
    FDATA_PAGAMENTO = value.isValid() ? value : Clock::today();
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getHORARIO(const QTime &value)
{
    // Taken unchecked, so a caller using this overload must pass a valid time itself.
    FHORARIO = value;
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getFORMA_PAGAMENTO(const QString &value)
{
    FFORMA_PAGAMENTO = value;
    return *this;
}

TClasseEntityMensalidadeMatriculas &TClasseEntityMensalidadeMatriculas::getPAGAMENTO_FEITO_POR(const QString &value)
{
    FPAGAMENTO_FEITO_POR = value;
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getSITUACAO(QLineEdit *value)
{
    // Only gravar writes this value. Series, payment and reversal set the state themselves from
    // SituacaoParcela and ignore it.
    FSITUACAO = Cadastro::texto(value);
    return *this;
}

// The argument is ignored, as in the name setter below: carimbar takes the employee from the
// session.
iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getID_FUNCIONARIO(QLineEdit *) { return *this; }

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getNOME_FUNCIONARIO(QLineEdit *) { return *this; }

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getOBS(QLineEdit *value)
{
    FOBS = Cadastro::texto(value);
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::getOBS(const QString &value)
{
    FOBS = value;
    return *this;
}

// ------------------------------------------------------------ writing

void TClasseEntityMensalidadeMatriculas::escreverParcela(
    DataSet &ds, int quantidade, int numero, const QDate &vencimento)
{
    // Count, number and due date are parameters because they differ per row in a series; the
    // student, the enrolment and the amount are the same for all its rows and come from the
    // fields.
    escrever(ds, QStringLiteral("ID_ALUNO"), FID_ALUNO);
    escrever(ds, QStringLiteral("NOME_ALUNO"), FNOME_ALUNO);
    escrever(ds, QStringLiteral("ID_MATRICULA"), FID_MATRICULA);
    escrever(ds, QStringLiteral("QUANTIDADE_PARCELAS"), quantidade);
    // Money is not a type QVariant can be built from directly, hence fromValue here and for the
    // other amounts.
    escrever(ds, QStringLiteral("VALOR_PARCELA"), QVariant::fromValue(FVALOR_PARCELA));
    escrever(ds, QStringLiteral("NUMERO_PARCELA"), numero);
    escrever(ds, QStringLiteral("DATA_VENCIMENTO"), vencimento);
}

void TClasseEntityMensalidadeMatriculas::escreverCobranca(DataSet &ds)
{
    // Shared by gravar and quitarParcela. Values that were never set are written too, as their
    // defaults, so a charge left over in the row does not survive.
    escrever(ds, QStringLiteral("JUROS"), QVariant::fromValue(FJUROS));
    escrever(ds, QStringLiteral("MULTA"), QVariant::fromValue(FMULTA));
    escrever(ds, QStringLiteral("DESCONTO"), QVariant::fromValue(FDESCONTO));
    escrever(ds, QStringLiteral("ACRESCIMO"), QVariant::fromValue(FACRESCIMO));
    escrever(ds, QStringLiteral("MOTIVO_DESCONTO"), FMOTIVO_DESCONTO);
    escrever(ds, QStringLiteral("MOTIVO_ACRESCIMO"), FMOTIVO_ACRESCIMO);
    escrever(ds, QStringLiteral("VALOR_PAGO"), QVariant::fromValue(FVALOR_PAGO));
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::gravar()
{
    // The row must already be in insert or edit state: nothing in this method starts either, it
    // only fills the row and posts it.
    SqlDataSet &ds = dados();
    SerieParcelas::operar(
        [&] {
            // Only a new row draws an id; an edited one keeps its own, so it stays the same
            // record.
            if (ds.state() == DataSet::State::Insert)
                ds.fieldByName(Tab::MENSALIDADES::ID).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
            // Every column but the id and the time of payment, from the values set.
            escreverParcela(ds, FQUANTIDADE_PARCELAS, FNUMERO_PARCELA, FDATA_VENCIMENTO);
            escreverCobranca(ds);
            // Written as it stands. The replacement of a missing date by today belongs to
            // quitarParcela, not to this method, since an instalment saved here may still be
            // unpaid.
            escrever(ds, QStringLiteral("DATA_PAGAMENTO"), FDATA_PAGAMENTO);
            escrever(ds, QStringLiteral("FORMA_PAGAMENTO"), FFORMA_PAGAMENTO);
            escrever(ds, QStringLiteral("PAGAMENTO_FEITO_POR"), FPAGAMENTO_FEITO_POR);
            escrever(ds, QStringLiteral("SITUACAO"), FSITUACAO);
            carimbar(ds);
            escrever(ds, QStringLiteral("OBS"), FOBS);
            // Posting comes last, after the employee stamp and the note, so that they go out with
            // the same write.
            ds.post();
        },
        QStringLiteral("Operação realizada com sucesso!!!"), FTextoFalhaGravar);
    return *this;
}

void TClasseEntityMensalidadeMatriculas::excluir()
{
    // Reset first and set to true only after the operation has returned, so an empty list or an
    // exception leaving the operation both leave it false.
    FExcluiu = false;
    SqlDataSet &ds = dados();
    // With nothing to delete the method ends silently, without a message.
    if (!ds.active() || ds.isEmpty())
        return;
    SerieParcelas::operar<EConcorrencia>(
        [&] {
            ds.cancel(); // the row as it was read
            // Only an open instalment goes, and only as the list read it: a
            // row paid here or at another desk since then stays (money is kept).
            if (ds.recNo() == 0 || lido(ds, "SITUACAO").toString() != SituacaoParcela::aberta())
                throw EConcorrencia();
            // The test above looked at the list's copy; this one reads the stored state and locks
            // the row, so a payment made elsewhere since the list was read is noticed before the
            // delete.
            conferirParcela(ds, SituacaoParcela::aberta(), false);
            ds.deleteRecord();
        },
        QStringLiteral("Registro excluido com sucesso"), kAlteradaEmOutroComputador,
        [this](const Exception &e) { relatarFalhaExclusao(e); });
    FExcluiu = true;
}

void TClasseEntityMensalidadeMatriculas::escreverSerie(int quantidade, int numeroAntes, int total, const QString &falha)
{
    // The series is one operation, the caller's when it runs in one (the
    // enrolment save).
    SerieParcelas::gravar(
        dados(), quantidade, FDATA_VENCIMENTO,
        [&](DataSet &ds, int k, const QDate &vencimento) {
            // Each row of the series draws its own id just before it is filled.
            ds.fieldByName(Tab::MENSALIDADES::ID).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
            // The number is numeroAntes + k, with k counting from 1. For 3 new instalments after
            // 12 existing ones, with a total of 15, the rows are numbered 13, 14 and 15, and each
            // stores 15 as its count.
            escreverParcela(ds, total, numeroAntes + k, vencimento);
            // New instalments start open. Charges, payment columns and employee are not written
            // for them.
            escrever(ds, QStringLiteral("SITUACAO"), SituacaoParcela::aberta());
            escrever(ds, QStringLiteral("OBS"), FOBS);
        },
        falha);
}

bool TClasseEntityMensalidadeMatriculas::serieACriar() const
{
    // Asking for no series is a normal answer, so it returns false before the other checks; an
    // enrolment or due date missing at that point is no error.
    if (FQUANTIDADE_PARCELAS <= 0)
        return false;
    if (FID_MATRICULA == 0)
        Recusa::erro(kSemMatricula);
    // The due date is the starting point handed to SerieParcelas::gravar for the whole series, so
    // it cannot be left out.
    if (ZeroDate::isNoDate(FDATA_VENCIMENTO))
        Recusa::erro(kVencimentoInvalido);
    return true;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::gerarParcelas()
{
    // The list holds only the new series (nothing is deleted).
    FQuery->executeSQL(QStringLiteral("SELECT * FROM MENSALIDADES WHERE ID IS NULL"));
    // The list has already been replaced by the empty one at this point, so it ends up empty even
    // when no series is asked for.
    if (!serieACriar())
        return *this;
    // The count asked for is also the total. With 12 asked and the number field still 0, the rows
    // run from 1 to 12, each counting 12.
    escreverSerie(FQUANTIDADE_PARCELAS, FNUMERO_PARCELA, FQUANTIDADE_PARCELAS,
        QStringLiteral("ERRO! Não foi possível salvar as informações. "));
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::gerarParcelas(int qtde)
{
    // Unlike the overload without arguments, this one does not replace the list first; the new
    // rows are added through whatever list is open.
    if (!serieACriar())
        return *this;
    // The instalments already there keep the count they were made with.
    escreverSerie(FQUANTIDADE_PARCELAS, qtde, qtde + FQUANTIDADE_PARCELAS,
        QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. "));
    return *this;
}

void TClasseEntityMensalidadeMatriculas::conferirParcela(SqlDataSet &ds, const QString &situacao, bool comValor)
{
    // The order of the tests matters: lido may only run once the list is active and has a current
    // record. A row the list itself shows in another state is treated as nothing selected, not as
    // a conflict.
    if (!ds.active() || ds.recNo() == 0 || lido(ds, "SITUACAO").toString() != situacao)
        throw Exception(kNenhumaParcela);
    const QVariantHash id{{QStringLiteral("id"), lido(ds, "ID")}};
    // From here on the stored row counts. It is read with a lock, so its state cannot change
    // between this check and the write that follows in the same operation.
    const QVariant guardada = SerieParcelas::situacaoTravada(QStringLiteral("MENSALIDADES"), lido(ds, "ID"));
    // Null covers a row deleted in the meantime. Together with a different state it counts as a
    // conflict, and the user is asked to refresh.
    if (guardada.isNull() || guardada.toString() != situacao)
        throw EConcorrencia();
    // The charges the window shows were worked out on the amount it read.
    if (comValor) {
        // Read after the lock has been taken, so the amount compared is the one the payment will
        // settle.
        const QVariant valor =
            SqlDataSet::scalar(QStringLiteral("select VALOR_PARCELA from MENSALIDADES where ID = :id"), id);
        const QVariant valorLido = lido(ds, "VALOR_PARCELA");
        // Nullness is compared separately because comoDinheiro gives null and zero the same value:
        // a list showing null against a stored 0.00 would otherwise pass as unchanged.
        if (valor.isNull() != valorLido.isNull() || comoDinheiro(valor) != comoDinheiro(valorLido))
            throw EConcorrencia();
    }
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::quitarParcela()
{
    SqlDataSet &ds = dados();
    // A conflict gets its own message asking for a refresh; other failures get the general text
    // given last.
    SerieParcelas::operar<EConcorrencia>(
        [&] {
            // The caller chose the row and put it in edit state.
            if (ds.state() != DataSet::State::Edit)
                throw Exception(kNenhumaParcela);
            // Checked before any column is touched. The row is already in edit state, but lido
            // reads the values the list fetched, so pending edits do not disturb the comparison.
            // The amount is compared as well, since the charges depend on it.
            conferirParcela(ds, SituacaoParcela::aberta(), true);
            escreverCobranca(ds);
            // Paid with no date given: paid today.
            escrever(ds, QStringLiteral("DATA_PAGAMENTO"),
                ZeroDate::isNoDate(FDATA_PAGAMENTO) ? Clock::today() : FDATA_PAGAMENTO);
            // Midnight when no time was set, the field's initial value.
            escrever(ds, QStringLiteral("HORARIO"), FHORARIO);
            escrever(ds, QStringLiteral("FORMA_PAGAMENTO"), FFORMA_PAGAMENTO);
            escrever(ds, QStringLiteral("PAGAMENTO_FEITO_POR"), FPAGAMENTO_FEITO_POR);
            // The state is fixed here, whatever getSITUACAO may have stored.
            escrever(ds, QStringLiteral("SITUACAO"), SituacaoParcela::paga());
            carimbar(ds);
            escrever(ds, QStringLiteral("OBS"), FOBS);
            ds.post();
        },
        QStringLiteral("Mensalidade quitada com sucesso!!!"), kAlteradaEmOutroComputador,
        QStringLiteral("ERRO! Não foi possível quitar a mensalidade selecionada. "));
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::estornarParcela()
{
    SqlDataSet &ds = dados();
    const Colunas::Tabela &t = colunas();
    SerieParcelas::operar<EConcorrencia>(
        [&] {
            // Tested before cancel, which needs an open list to act on.
            if (!ds.active() || ds.isEmpty())
                throw Exception(kNenhumaParcela);
            // Dropping pending edits also leaves edit state, which is why edit() is called again
            // after the checks.
            ds.cancel(); // the row as it was read
            // A row the list shows open (the button left on from another
            // row) is no payment to undo: as if another desk had changed it.
            if (ds.recNo() > 0 && lido(ds, "SITUACAO").toString() != SituacaoParcela::paga())
                throw EConcorrencia();
            // The amount is not compared: the reversal leaves VALOR_PARCELA alone and works
            // nothing out from it.
            conferirParcela(ds, SituacaoParcela::paga(), false);
            // Only now, with the row confirmed as paid and locked, does it go into edit state.
            ds.edit();
            // The instalment's own amount is not in this list. One of 100 paid as 105 with 5 of
            // interest goes back to 100 due, with interest and amount paid at zero.
            for (const char *c : {"JUROS", "MULTA", "DESCONTO", "ACRESCIMO", "VALOR_PAGO"})
                escrever(ds, QString::fromLatin1(c), QVariant::fromValue(Money()));
            // The note is emptied along with the payment texts, including one written before the
            // payment.
            for (const char *c :
                {"MOTIVO_DESCONTO", "MOTIVO_ACRESCIMO", "FORMA_PAGAMENTO", "PAGAMENTO_FEITO_POR", "OBS"})
                escrever(ds, QString::fromLatin1(c), QStringLiteral(""));
            // No date, no employee: empty, not zero. The time of payment stays.
            for (const char *c : {"DATA_PAGAMENTO", "ID_FUNCIONARIO", "NOME_FUNCIONARIO"})
                t.limpar(ds, QString::fromLatin1(c));
            // Back to open, the state that quitarParcela and excluir require, so the instalment
            // can be paid again or deleted.
            escrever(ds, QStringLiteral("SITUACAO"), SituacaoParcela::aberta());
            ds.post();
        },
        QStringLiteral("O pagamento da parcela foi cancelado / estornado com sucesso!!!"), kAlteradaEmOutroComputador,
        QStringLiteral("ERRO! Não foi possível alterar as informações da parcela. "));
    return *this;
}

bool TClasseEntityMensalidadeMatriculas::valorDigitado(const QString &texto, Money *valor)
{
    // Reports bad input by a message box and a false result, not by an exception, so callers must
    // test the result before using the amount.
    if (TEditMoeda::lerValor(texto, valor))
        return true;
    Msg::error(kValorInvalido);
    return false;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::editarParcela(
    const QString &valor, const QString &vencimento, const QString &obs)
{
    Money novoValor;
    // Amount and date are both read before anything is written. On bad input the method shows the
    // message and returns normally with the row untouched, still in the state the caller left it.
    if (!valorDigitado(valor, &novoValor))
        return *this;
    const QDate novoVencimento = Datas::deTexto(vencimento);
    if (!novoVencimento.isValid()) {
        Msg::error(QStringLiteral("ERRO! Informe uma data valida para o campo Data de vencimento"));
        return *this;
    }
    return editarParcela(novoValor, novoVencimento, obs);
}

void TClasseEntityMensalidadeMatriculas::alterarLinha(
    Money valor, const std::optional<QDate> &vencimento, const QString &obs, const QString &sucesso, const QString &falha)
{
    SqlDataSet &ds = dados();
    SerieParcelas::operar(
        [&] {
            // The caller must have chosen the row and called edit() on it; otherwise there is
            // nothing to change and the operation is refused.
            if (ds.state() != DataSet::State::Edit)
                throw Exception(kNenhumaParcela);
            escrever(ds, QStringLiteral("VALOR_PARCELA"), QVariant::fromValue(valor));
            // An absent date leaves the stored due date alone; it does not clear it.
            if (vencimento)
                escrever(ds, QStringLiteral("DATA_VENCIMENTO"), *vencimento);
            // The note is replaced, not appended to, so the caller passes the full text. The
            // employee columns are not touched by an edit.
            escrever(ds, QStringLiteral("OBS"), obs);
            ds.post();
        },
        sucesso, falha);
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::editarParcela(
    Money valor, const QDate &vencimento, const QString &obs)
{
    // The date is passed on unchecked; the overload taking text validates it first.
    alterarLinha(valor, vencimento, obs, QStringLiteral("Parcela alterada com sucesso!!!"),
        QStringLiteral("ERRO! Não foi possível alterar as informações da parcela no banco de dados. "));
    return *this;
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::editarParcela(const QString &valor, const QString &obs)
{
    Money novoValor;
    // As in the overload with a due date, an unreadable amount ends here after its message, with
    // nothing written.
    if (!valorDigitado(valor, &novoValor))
        return *this;
    return editarParcela(novoValor, obs);
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::editarParcela(Money valor, const QString &obs)
{
    // std::nullopt is what tells alterarLinha to keep the due date.
    alterarLinha(valor, std::nullopt, obs, QString(),
        QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. "));
    return *this;
}

// ------------------------------------------------------------ questions

QString TClasseEntityMensalidadeMatriculas::retornarNomePacote(int matricula)
{
    // An enrolment that is not found gives a null value and so an empty name, not an error.
    return SqlDataSet::scalar(
        QStringLiteral("SELECT PACOTE FROM MATRICULA WHERE ID = :m"), {{QStringLiteral("m"), matricula}})
        .toString();
}

iCadastroMatriculaParcelas &TClasseEntityMensalidadeMatriculas::verificarUltimaParcelaQuitada(int matricula)
{
    // Instalments of a cancelled or locked enrolment ("CANCELADA") are not open.
    const QVariant aberta = SqlDataSet::scalar(
        QStringLiteral("SELECT FIRST 1 ID FROM MENSALIDADES WHERE ID_MATRICULA = :i AND SITUACAO = :s"),
        {{QStringLiteral("i"), matricula}, {QStringLiteral("s"), SituacaoParcela::aberta()}});
    // One open instalment is enough to end here, which is why the query asks for a single row.
    if (!aberta.isNull())
        return *this;
    // The finalise offer goes through the routes, with the rights of
    // whoever is signed in now; made only when an offer may follow (most
    // uses of this entity write instalments and never get here).
    if (!FEntityRoutes)
        FEntityRoutes = TFactory::New()->Routes();
    // Offered only where the program has the finalise dialog.
    if (!FEntityRoutes->form_FinalizarAlunoAcessoRapidoConstruida())
        return *this;
    if (!Msg::ask(QStringLiteral("Este aluno já quitou todas as mensalidades. Deseja finalizar este aluno?"),
            QStringLiteral("Pergunta do sistema")))
        return *this;
    // A refusal (no right to finalise) has told the user so; the payment
    // that led here goes on to its receipt.
    try {
        // Only EAbort is swallowed; any other exception from the dialog goes on to the caller.
        FEntityRoutes->form_FinalizarAlunoAcessoRapido(matricula);
    } catch (const EAbort &) { }
    return *this;
}
