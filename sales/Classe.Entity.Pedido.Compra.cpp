/*
 * Checks, saves, delivers and deletes the orders in PEDIDOS_COMPRAS and turns an order into fees
 * of its enrolment. The column setters read one control each and hand its value to definir or
 * leave the column out; gravar adds the signed-in user and, on a new order, the starting flags
 * before the base class writes the row. Instalments, delivery and deletion take the current row's
 * code, open a transaction and decide on the row pedidoTravado re-reads under a lock, not on the
 * one shown. The text from obsParcelas ties fees to their order, and conferirParcelas refuses a
 * deletion while such fees exist.
 */
#include "Classe.Entity.Pedido.Compra.h"
#include "Colunas.Montar.h"
#include "Avisos.h"
#include "Colunas.Banco.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "FieldType.h"
#include "Firebird.h"
#include "Interface.Mensalidades.h"
#include "Limites.h"
#include "Recusa.h"
#include "Servicos.h"
#include "Sessao.h"
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
// The flags are stored in this spelling and compared letter for letter: gerarParcelas stops on an
// exact "Sim" and entregarPedido goes on only with an exact "Nao", without the accent. A changed
// spelling would no longer match rows already saved.
const QString kSim = QStringLiteral("Sim");
const QString kNao = QStringLiteral("Nao");

// A masked box with no digit typed is blank ("  /  /    ", "  :  :  ").
bool semDigitos(const QString &texto) { return !texto.contains(QRegularExpression(QStringLiteral("\\d"))); }

// The order's row read under a lock: a second desk acting on it now waits
// for this operation, then reads what it wrote.
QVariantHash pedidoTravado(int pedido)
{
    // The caller must have opened a transaction: the lock lasts as long as it does, and what is
    // decided on the returned row holds only meanwhile. gerarParcelas, entregarPedido and excluir
    // open theirs first.
    const QVariantHash id{{QStringLiteral("id"), pedido}};
    try {
        // The row is sought by its ID, so a null result means that no row was found and the order
        // is gone.
        if (SqlDataSet::scalar(QStringLiteral("select ID from PEDIDOS_COMPRAS where ID = :id with lock"), id).isNull())
            throw EConcorrencia();
    } catch (const EDatabaseError &e) {
        // A lock conflict becomes the same EConcorrencia as a vanished order; other database
        // errors go on with their own type and message.
        if (Fb::conflito(e))
            throw EConcorrencia();
        throw;
    }
    // Locked: what is read now stays so until the operation ends.
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QTDE_PARCELA, VALOR_PARCELA, DATA_VENCIMENTO, "
                             "PARCELAS_GERADAS, ENTREGUE from PEDIDOS_COMPRAS where ID = :id"));
    ds.setParam(QStringLiteral("id"), pedido);
    ds.open();
    if (ds.isEmpty())
        throw EConcorrencia();
    // The values are copied out under their field names before the dataset closes. A null one
    // converts to 0, an empty text or an invalid date in the callers, which is how a missing
    // QTDE_PARCELA or DATA_VENCIMENTO gets refused there.
    QVariantHash linha;
    for (const QString &campo : ds.fieldNames())
        linha.insert(campo, ds.fieldByName(campo).value());
    ds.close();
    return linha;
}
} // namespace

const Colunas::Tabela &TClasseEntityPedidoCompra::colunas()
{
    using Colunas::coluna;
    using Colunas::oculta;
    // Built on the first call and shared from then on, so the returned reference stays valid.
    // PARCELAS_GERADAS is marked hidden: it has no setter, and gravar and gerarParcelas write it.
    static const Colunas::Tabela tabela(QStringLiteral("PEDIDOS_COMPRAS"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("ID_ALUNO", FieldType::Integer, "Cód. Aluno"),
            coluna("NOME_ALUNO", FieldType::String, "Nome do aluno", 150, 40).emMaiusculas(),
            coluna("ID_MATRICULA", FieldType::Integer, "Matrícula"),
            coluna("VALOR_ORCAMENTO", FieldType::Money, "Valor do orçamento"),
            coluna("VALOR_PRATICADO", FieldType::Money, "Valor praticado"),
            coluna("PARCELADO", FieldType::String, "Parcelado", 3),
            coluna("QTDE_PARCELA", FieldType::Integer, "Qtde. Parcelas"),
            coluna("DATA_VENCIMENTO", FieldType::Date, "Vencimento"),
            coluna("VALOR_PARCELA", FieldType::Money, "Valor da parcela"),
            coluna("DATA_PEDIDO", FieldType::Date, "Data do pedido"),
            coluna("HORA_PEDIDO", FieldType::Time, "Horário do pedido"),
            coluna("APROVADO", FieldType::String, "Aprovado", 3),
            oculta(coluna("PARCELAS_GERADAS", FieldType::String, "Parcelas geradas", 3)),
            coluna("FUNCIONARIO_RESP_PEDIDO", FieldType::String, "Res. Pedido", 100, 30),
            coluna("FUNCIONARIO_RESP_ENTREGA", FieldType::String, "Res. Entrega", 100, 30),
            coluna("ENTREGUE", FieldType::String, "Entregue", 3),
            coluna("OBS", FieldType::String, "OBS", 500, 50),
            coluna("DATA_ENTREGA", FieldType::Date, "Data de entrega"),
            coluna("HORA_ENTREGA", FieldType::Time, "Horário de entrega"),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME_ALUNO"), QStringLiteral("VALOR_PRATICADO"),
            QStringLiteral("DATA_PEDIDO"), QStringLiteral("APROVADO"), QStringLiteral("ENTREGUE")});
    return tabela;
}

const Colunas::Vista &TClasseEntityPedidoCompra::vista()
{
    // The list: whose order it is and where it stands first, then the money.
    auto item = [](const char *coluna) { return Colunas::Vista::Item{.coluna = QString::fromLatin1(coluna)}; };
    // Every column of colunas() except PARCELAS_GERADAS has an item here, so a column added to the
    // table needs an item of its own to join the list. The items give just the name and leave the
    // other settings at their defaults.
    static const Colunas::Vista v =
        Colunas::Vista(QStringLiteral("pedidosCompras"), colunas(),
            {item("ID"), item("ID_ALUNO"), item("NOME_ALUNO"), item("ID_MATRICULA"), item("APROVADO"), item("ENTREGUE"),
                item("VALOR_ORCAMENTO"), item("VALOR_PRATICADO"), item("PARCELADO"), item("QTDE_PARCELA"),
                item("DATA_VENCIMENTO"), item("VALOR_PARCELA"), item("DATA_PEDIDO"), item("HORA_PEDIDO"),
                item("FUNCIONARIO_RESP_PEDIDO"), item("FUNCIONARIO_RESP_ENTREGA"), item("OBS"), item("DATA_ENTREGA"),
                item("HORA_ENTREGA")})
            .comChaves({QStringLiteral("ID"), QStringLiteral("NOME_ALUNO"), QStringLiteral("VALOR_PRATICADO"),
                QStringLiteral("DATA_PEDIDO"), QStringLiteral("APROVADO"), QStringLiteral("ENTREGUE")});
    return v;
}

TClasseEntityPedidoCompra::TClasseEntityPedidoCompra() : TEntidadeCadastro(vista())
{
    // The employee is named in FUNCIONARIO_RESP_*: the table has no stamp.
    FCarimbar = false;
}

std::shared_ptr<iPedidoCompra> TClasseEntityPedidoCompra::New() { return std::make_shared<TClasseEntityPedidoCompra>(); }

// Order 12 gives "Parcelas referentes ao pedido de compra: - 12". gerarParcelas puts it in the
// fees' OBS and conferirParcelas looks for the identical text, so with another wording the fees
// already stored would no longer be recognised as the order's.
QString TClasseEntityPedidoCompra::obsParcelas(int pedido)
{
    return QStringLiteral("Parcelas referentes ao pedido de compra: - ") + QString::number(pedido);
}

iPedidoCompra &TClasseEntityPedidoCompra::getID(int value)
{
    FID = value;
    return *this;
}

// Outer blanks are dropped, then one to nine digits are demanded: at most 999999999, which fits an
// int, so toInt cannot overflow. "0" and "007" (stored as 7) pass; "-5" and "1,5" get the invalido
// message.
iPedidoCompra &TClasseEntityPedidoCompra::inteiro(
    const QString &coluna, QLineEdit *controle, const QString &vazio, const QString &invalido)
{
    const QString t = Cadastro::texto(controle).trimmed();
    if (t.isEmpty())
        Recusa::erro(vazio, controle);
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,9}$"));
    if (!digitos.match(t).hasMatch())
        Recusa::erro(invalido, controle);
    return definir(coluna, t.toInt());
}

// A missing control counts as an empty box and gets the vazio message. TEditMoeda::exigir reads
// the amount and is given invalido as the message for a text it refuses.
iPedidoCompra &TClasseEntityPedidoCompra::dinheiro(
    const QString &coluna, TEditMoeda *controle, const QString &vazio, const QString &invalido)
{
    const QString t = controle ? controle->text().trimmed() : QString();
    if (t.isEmpty())
        Recusa::erro(vazio, controle);
    return definir(coluna, QVariant::fromValue(TEditMoeda::exigir(controle, invalido)));
}

// Trimming serves only the test: a text made of blanks is refused, while an accepted one goes to
// definir as typed, outer blanks included.
iPedidoCompra &TClasseEntityPedidoCompra::texto(
    const QString &coluna, const QString &valor, QWidget *controle, const QString &vazio)
{
    if (valor.trimmed().isEmpty())
        Recusa::erro(vazio, controle);
    return definir(coluna, valor);
}

// An empty vazio makes the time optional: a blank box then leaves the column out through
// descartar. With a message, as for HORA_PEDIDO, the blank is refused and descartar is not
// reached. The test looks for digits because the mask's colons stay in an untouched box, which
// isEmpty would take for a typed text.
iPedidoCompra &TClasseEntityPedidoCompra::hora(
    const QString &coluna, QLineEdit *controle, const QString &vazio, const QString &invalido)
{
    const QString t = Cadastro::texto(controle);
    if (semDigitos(t)) {
        if (!vazio.isEmpty())
            Recusa::erro(vazio, controle);
        return descartar(coluna);
    }
    const QTime h = Datas::horaDeTexto(t.trimmed());
    if (!h.isValid())
        Recusa::erro(invalido, controle);
    return definir(coluna, h);
}

iPedidoCompra &TClasseEntityPedidoCompra::getID_ALUNO(QLineEdit *value)
{
    return inteiro(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Informe o código do aluno"),
        QStringLiteral("ERRO! Informe um código para o aluno valido"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getNOME_ALUNO(QLineEdit *value)
{
    return texto(QStringLiteral("NOME_ALUNO"), Cadastro::texto(value), value,
        QStringLiteral("ERRO! Informe o Nome do aluno"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getID_MATRICULA(QLineEdit *value)
{
    return inteiro(QStringLiteral("ID_MATRICULA"), value, QStringLiteral("ERRO! Informe a matrícula do aluno"),
        QStringLiteral("ERRO! Informe uma matrícula valida para o aluno"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getVALOR_ORCAMENTO(TEditMoeda *value)
{
    return dinheiro(QStringLiteral("VALOR_ORCAMENTO"), value, QStringLiteral("ERRO! Informe o valor do orçamento"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Valor do orçamento"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getVALOR_PRATICADO(TEditMoeda *value)
{
    return dinheiro(QStringLiteral("VALOR_PRATICADO"), value,
        QStringLiteral("ERRO! Informe o valor no campo Valor praticado"),
        QStringLiteral("ERRO! Informe o valor valido para o campo Valor praticado"));
}

// A missing combo reads as an empty choice and is refused like one.
iPedidoCompra &TClasseEntityPedidoCompra::getPARCELADO(QComboBox *value)
{
    return texto(QStringLiteral("PARCELADO"), value ? value->currentText() : QString(), value,
        QStringLiteral("ERRO! Informe se o valor é parcelado ou não"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getQTDE_PARCELA(QLineEdit *value)
{
    const QString t = Cadastro::texto(value).trimmed();
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,9}$"));
    // The match is tested first, so toInt only meets one to nine digits. An empty box, "abc" and
    // "0" share this message; a count above Limites::kMaximoParcelas gets the next one, which
    // names the limit, and a count equal to it passes.
    if (!digitos.match(t).hasMatch() || t.toInt() < 1)
        Recusa::erro(QStringLiteral("ERRO! Informe a quantidade de parcelas"), value);
    if (t.toInt() > Limites::kMaximoParcelas)
        Recusa::erro(Limites::acimaDoMaximo(QStringLiteral("Quantidade de parcelas"), Limites::kMaximoParcelas,
                         QStringLiteral("parcelas")),
            value);
    return definir(QStringLiteral("QTDE_PARCELA"), t.toInt());
}

iPedidoCompra &TClasseEntityPedidoCompra::getDATA_VENCIMENTO(QLineEdit *value)
{
    const QDate d = Datas::deTexto(Cadastro::texto(value).trimmed());
    // A blank box has no test of its own: whatever deTexto cannot read as a date is refused with
    // the one message, so the due date is required.
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data de vencimento valida"), value);
    return definir(QStringLiteral("DATA_VENCIMENTO"), d);
}

iPedidoCompra &TClasseEntityPedidoCompra::getVALOR_PARCELA(TEditMoeda *value)
{
    return dinheiro(QStringLiteral("VALOR_PARCELA"), value, QStringLiteral("ERRO! Informe um valor para a parcela"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Valor da parcela"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getDATA_PEDIDO(QLineEdit *value)
{
    const QString t = Cadastro::texto(value);
    // A blank box sets a null date, which clears a stored one. getDATA_ENTREGA differs: it leaves
    // the column out, so the stored date stays.
    if (semDigitos(t))
        return definir(QStringLiteral("DATA_PEDIDO"), QVariant());
    const QDate d = Datas::deTexto(t.trimmed());
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o campo Data do pedido"), value);
    return definir(QStringLiteral("DATA_PEDIDO"), d);
}

iPedidoCompra &TClasseEntityPedidoCompra::getHORA_PEDIDO(QLineEdit *value)
{
    return hora(QStringLiteral("HORA_PEDIDO"), value, QStringLiteral("ERRO! Informe o Horário de pedido"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Horário do pedido"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getAPROVADO(QComboBox *value)
{
    return texto(QStringLiteral("APROVADO"), value ? value->currentText() : QString(), value,
        QStringLiteral("ERRO! Informe a situação do pedido"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getAPROVADO(QLineEdit *value)
{
    return texto(QStringLiteral("APROVADO"), Cadastro::texto(value), value,
        QStringLiteral("ERRO! Informe a situação do pedido"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getDATA_ENTREGA(QLineEdit *value)
{
    // No delivery date: the stored one stays (a new order has none).
    const QString t = Cadastro::texto(value);
    if (semDigitos(t))
        return descartar(QStringLiteral("DATA_ENTREGA"));
    const QDate d = Datas::deTexto(t.trimmed());
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o campo Data de entrega"), value);
    return definir(QStringLiteral("DATA_ENTREGA"), d);
}

// The empty vazio makes the delivery time optional, so a blank box keeps the stored time just as
// getDATA_ENTREGA keeps the date.
iPedidoCompra &TClasseEntityPedidoCompra::getHORA_ENTREGA(QLineEdit *value)
{
    return hora(QStringLiteral("HORA_ENTREGA"), value, QString(),
        QStringLiteral("ERRO! Informe um Horário de entrega valido"));
}

iPedidoCompra &TClasseEntityPedidoCompra::getENTREGUE(QLineEdit *value)
{
    return texto(QStringLiteral("ENTREGUE"), Cadastro::texto(value), value,
        QStringLiteral("ERRO! Informe o status da entrega"));
}

// Unlike the QLineEdit form, an empty or missing combo is not refused but becomes "Nao", the exact
// value entregarPedido asks for before it records a delivery.
iPedidoCompra &TClasseEntityPedidoCompra::getENTREGUE(QComboBox *value)
{
    const QString t = value ? value->currentText() : QString();
    return definir(QStringLiteral("ENTREGUE"), t.isEmpty() ? kNao : t);
}

iPedidoCompra &TClasseEntityPedidoCompra::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

// The values set here must be in place before the base gravar, which does the writing.
// FUNCIONARIO_RESP_PEDIDO is set at each save, so it names the last employee who saved the order,
// not the one who opened it.
iPedidoCompra &TClasseEntityPedidoCompra::gravar()
{
    definir(QStringLiteral("FUNCIONARIO_RESP_PEDIDO"), Sessao::usuario());
    // A new order: nobody delivered it and no instalment was generated. An
    // order saved again keeps both as stored: the flag goes with its fees.
    if (registro().state() == DataSet::State::Insert) {
        definir(QStringLiteral("FUNCIONARIO_RESP_ENTREGA"), QString());
        definir(QStringLiteral("PARCELAS_GERADAS"), kNao);
    }
    return TEntidadeCadastro::gravar();
}

// An insert or edit in progress gives 0, as a closed or empty dataset does. The code is returned
// only for a row being browsed, so gerarParcelas and entregarPedido, which work from the table, do
// not run over changes still unsaved on the screen.
int TClasseEntityPedidoCompra::pedidoAtual()
{
    SqlDataSet &ds = dados();
    if (!ds.active() || ds.state() != DataSet::State::Browse || ds.isEmpty())
        return 0;
    return ds.fieldByName(Tab::PEDIDOS_COMPRAS::ID).asInteger();
}

// The figures come from the stored row, not from the controls. Fees and flag are written in one
// transaction and so are kept or undone together; a second desk waits for the lock, then finds
// "Sim" and is refused.
iPedidoCompra &TClasseEntityPedidoCompra::gerarParcelas()
{
    const int pedido = pedidoAtual();
    if (pedido == 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Salve o pedido antes de gerar as parcelas."));
    try {
        // Declared inside the try, the transaction ends before the catch runs. A failure before
        // commit thus leaves neither fees nor flag, and an operation of its own does not hold the
        // order's lock while the error box is open.
        Database::Transaction operacao;
        const QVariantHash linha = pedidoTravado(pedido);
        if (linha.value(QStringLiteral("PARCELAS_GERADAS")).toString() == kSim)
            Recusa::aviso(QStringLiteral("ATENÇÃO! As parcelas deste pedido já foram geradas."));
        // Tested again although getQTDE_PARCELA did so, because the count now comes from the
        // table: a null one reads as 0 and is refused.
        const int n = linha.value(QStringLiteral("QTDE_PARCELA")).toInt();
        if (n <= 0)
            Recusa::erro(QStringLiteral("ERRO! O número de parcelas deve ser superio a 0(zero)"));
        // An order saved before the ceiling existed still generates no
        // longer series than any other.
        if (n > Limites::kMaximoParcelas)
            Recusa::erro(Limites::acimaDoMaximo(
                QStringLiteral("Quantidade de parcelas"), Limites::kMaximoParcelas, QStringLiteral("parcelas")));
        const QDate vencimento = linha.value(QStringLiteral("DATA_VENCIMENTO")).toDate();
        if (!vencimento.isValid())
            Recusa::erro(QStringLiteral("ERRO! Informe um data de vencimento valida"));
        const int matricula = linha.value(QStringLiteral("ID_MATRICULA")).toInt();
        // Every fee of the enrolment counts, whatever its state: the order's
        // are numbered after them.
        const int existentes = SqlDataSet::scalar(
            QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = :m"), {{QStringLiteral("m"), matricula}})
                                   .toInt();
        // gerarParcelas closes the chain because it works on what the setters before it were
        // given. With 5 fees in the enrolment and QTDE_PARCELA 3, it gets 3 as the quantity and 5
        // as the number of fees already there.
        const auto parcelas = Servicos::criar<iCadastroMatriculaParcelas>();
        parcelas->getID_ALUNO(linha.value(QStringLiteral("ID_ALUNO")).toInt())
            .getNOME_ALUNO(linha.value(QStringLiteral("NOME_ALUNO")).toString())
            .getID_MATRICULA(matricula)
            .getQUANTIDADE_PARCELAS(n)
            .getVALOR_PARCELA(linha.value(QStringLiteral("VALOR_PARCELA")).value<Money>())
            .getDATA_VENCIMENTO(Datas::paraTexto(vencimento))
            .getOBS(obsParcelas(pedido))
            .gerarParcelas(existentes);
        // Written in the same operation as the fees: without the flag, a second call would append
        // the whole series again.
        SqlDataSet::execute(QStringLiteral("update PEDIDOS_COMPRAS set PARCELAS_GERADAS = :s where ID = :id"),
            {{QStringLiteral("s"), kSim}, {QStringLiteral("id"), pedido}});
        // Open windows showing the enrolment's fees list the new ones.
        Avisos::mensalidades(matricula);
        // Registered before the commit but run after it, so the success box does not appear for an
        // operation that fails to commit.
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Operação realizada com sucesso")); });
        operacao.commit();
    } catch (const Exception &e) {
        // Abort follows the report so that the caller's next steps do not run as if the fees had
        // been created.
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível salvar as informações. "), e);
        Abort();
    }
    return *this;
}

// Without a browsed order the call ends through Abort with no message, where gerarParcelas tells
// the user to save first. Date and time are stored as the caller gives them; the employee comes
// from the session.
iPedidoCompra &TClasseEntityPedidoCompra::entregarPedido(const QTime &hora, const QDate &data)
{
    const int pedido = pedidoAtual();
    if (pedido == 0)
        Abort();
    try {
        Database::Transaction operacao;
        const QVariantHash linha = pedidoTravado(pedido);
        // Anything but an exact "Nao" stops the delivery, a null or empty ENTREGUE included. Since
        // the row is locked, the second of two desks sees the "Sim" written by the first and does
        // not overwrite its employee, date and time.
        if (linha.value(QStringLiteral("ENTREGUE")).toString() != kNao)
            Recusa::aviso(QStringLiteral("ERRO! Este pedido já foi entregue"));
        SqlDataSet::execute(QStringLiteral("update PEDIDOS_COMPRAS set FUNCIONARIO_RESP_ENTREGA = :f, ENTREGUE = :e, "
                                           "DATA_ENTREGA = :d, HORA_ENTREGA = :h where ID = :id"),
            {{QStringLiteral("f"), Sessao::usuario()}, {QStringLiteral("e"), kSim}, {QStringLiteral("d"), data},
                {QStringLiteral("h"), hora}, {QStringLiteral("id"), pedido}});
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Pedido marcado como entregue!!!")); });
        operacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível atualizar o status do pedido. "), e);
        Abort();
    }
    return *this;
}

// The whole OBS text must be equal, so order 1 does not match the fees of order 12. A single fee
// is enough to refuse.
void TClasseEntityPedidoCompra::conferirParcelas(int pedido, int matricula)
{
    const int parcelas = SqlDataSet::scalar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = :m "
                                                           "and OBS = :o"),
        {{QStringLiteral("m"), matricula}, {QStringLiteral("o"), obsParcelas(pedido)}})
                             .toInt();
    if (parcelas > 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Exclua antes as parcelas geradas por este pedido."));
}

// This check reads the current row without a lock; excluir repeats it on the locked row, and that
// later answer is the one that decides.
void TClasseEntityPedidoCompra::validarExclusao()
{
    SqlDataSet &ds = dados();
    conferirParcelas(ds.fieldByName(Tab::PEDIDOS_COMPRAS::ID).asInteger(),
        ds.fieldByName(Tab::PEDIDOS_COMPRAS::ID_MATRICULA).asInteger());
}

// Items and order go in one transaction, the items first, so that none is left pointing at a
// deleted order. A refusal or failure on the way skips the commit, and both stay.
void TClasseEntityPedidoCompra::excluir()
{
    SqlDataSet &ds = dados();
    if (!ds.active() || ds.isEmpty())
        return;
    const int pedido = ds.fieldByName(Tab::PEDIDOS_COMPRAS::ID).asInteger();
    Database::Transaction operacao;
    // Checked again under the order's lock: fees another desk generated
    // meanwhile keep the order.
    const QVariantHash linha = [&] {
        // This try covers only the locking: its failure is reported as a failed deletion, while a
        // refusal by conferirParcelas below leaves with its own message.
        try {
            return pedidoTravado(pedido);
        } catch (const Exception &e) {
            relatarFalhaExclusao(e);
            Abort();
        }
    }();
    // The enrolment is taken from the locked row, since the one in the list may have changed after
    // it was read.
    conferirParcelas(pedido, linha.value(QStringLiteral("ID_MATRICULA")).toInt());
    SqlDataSet::execute(
        QStringLiteral("delete from ITENS_PEDIDO_COMPRA where ID_PEDIDO = :p"), {{QStringLiteral("p"), pedido}});
    TEntidadeCadastro::excluir();
    operacao.commit();
}
