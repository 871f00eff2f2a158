/*
 * Holds what the fee windows share: the grid and its model, the search box, the total to pay, the
 * receipt offer and the reading of typed amounts, dates and times. Windows call the builders from
 * their constructors and receive the widgets through reference parameters. Typed input is handled
 * in two ways: somarTotal refuses an unreadable amount with a message naming the field, while
 * valorDigitado hands back an empty result for the caller to deal with.
 */
#include "Form.Mensalidades.Comum.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "Recusa.h"
#include "Controles.h"
#include "Classe.FDTable.h"
#include "Clock.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Selecionar.Tipo.Impressao.Mensalidades.h"
#include "Interface.Mensalidades.h"
#include "Form.Modelo.Base.h"
#include <QAction>
#include <QColor>
#include <QStyle>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

TGradeMensalidades::TGradeMensalidades(QObject *parent)
    : GradeSituacao(SituacaoParcela::paga(), SituacaoParcela::aberta(), parent)
{ }

// Sets the caller's grid pointer and returns the model. The model has dono as its parent, and the
// fixed object names allow one such grid per window if names are to stay unique.
TGradeMensalidades *MensalidadesUi::gradeMensalidades(QObject *dono, QWidget *pai, QTableView *&grade)
{
    auto *modelo = new TGradeMensalidades(dono);
    modelo->setObjectName(QStringLiteral("DataSource1"));
    grade = TFormModeloBase::criarGrade(pai, QStringLiteral("DBGrid1"));
    GridModel::bindSelection(grade, modelo);
    ajustarLarguras(grade, modelo);
    return modelo;
}

// The word passed in completes the labels, so "aluno" gives "Código do aluno" and "Nome do aluno";
// it must read well after "do". The column names stay the same whatever the word.
PesquisaPorCampo::Itens MensalidadesUi::itensPesquisa(const QString &aluno)
{
    return {{QStringLiteral("Parcela"), QStringLiteral("ID")},
        {QStringLiteral("Código do ") + aluno, QStringLiteral("ID_ALUNO")},
        {QStringLiteral("Matricula"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("Nome do ") + aluno, QStringLiteral("NOME_ALUNO")}};
}

// Nothing is connected here: the caller wires both the returned icon action and the Enter key to
// its own search.
QAction *MensalidadesUi::caixaPesquisa(QWidget *pai, QLineEdit *&caixa)
{
    caixa = new QLineEdit(pai);
    caixa->setObjectName(QStringLiteral("SearchBox1"));
    QAction *buscar =
        caixa->addAction(pai->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    buscar->setObjectName(QStringLiteral("actPesquisar"));
    return buscar;
}

void MensalidadesUi::ajustarLarguras(QTableView *grade, GridModel *modelo)
{
    grade->horizontalHeader()->setStretchLastSection(true);
    Controles::larguras(grade, modelo);
    // what a fee window is opened for: whose fee, how much, when due, and
    // whether and when it was paid
    Controles::chaves(grade,
        {Tab::MENSALIDADES::ID, Tab::MENSALIDADES::NOME_ALUNO, Tab::MENSALIDADES::VALOR_PARCELA,
            Tab::MENSALIDADES::DATA_VENCIMENTO, Tab::MENSALIDADES::SITUACAO, Tab::MENSALIDADES::VALOR_PAGO,
            Tab::MENSALIDADES::DATA_PAGAMENTO});
}

void MensalidadesUi::maiusculas(QLineEdit *edit) { Colunas::emMaiusculas(edit); }

Money MensalidadesUi::somarTotal(const CamposTotal &campos)
{
    auto ler = [](TEditMoeda *campo, const char *mensagem) {
        // Passing null uses lerValor purely as a check; the amount itself then comes from valor().
        // The messages hold accented UTF-8 text, hence fromUtf8.
        if (!TEditMoeda::lerValor(campo->text(), nullptr))
            Recusa::erro(QString::fromUtf8(mensagem));
        return campo->valor();
    };
    const Money juros = ler(campos.juros, "ERRO! Informe um valor valido para o campo juros");
    const Money multa = ler(campos.multa, "ERRO! Informe um valor valido para o campo multa");
    const Money desconto = ler(campos.desconto, "ERRO! Informe um valor valido para o campo desconto");
    const Money acrescimo = ler(campos.acrescimo, "ERRO! Informe um valor valido para o campo acréscimo");
    const Money valor = ler(campos.valorParcela, "ERRO! Informe um valor valido para o campo Valor da parcela");
    // Interest and fine are amounts here, not rates: an instalment of 100 with interest 2, fine 5,
    // no surcharge and a discount of 10 gives 97.
    return valor + juros + multa + acrescimo - desconto;
}

MensalidadesUi::EmpresaRecibo::EmpresaRecibo() : m_dados(new GridModel(nullptr)) { }

MensalidadesUi::EmpresaRecibo::~EmpresaRecibo()
{
    // The rows come from m_tabela, so the model is detached before it goes. It was created without
    // a parent, which is why it is deleted by hand.
    m_dados->setDataSet(nullptr);
    delete m_dados;
}

// The table is kept in m_tabela so that the data set returned remains after this call; keep this
// object alive while the reference is in use.
DataSet &MensalidadesUi::EmpresaRecibo::carregar()
{
    m_tabela = TFactory::New()->Table();
    m_tabela->getTabela(QStringLiteral("DADOS_EMPRESA")).preencherDataSet(m_dados);
    return *m_dados->dataSet();
}

void MensalidadesUi::oferecerComprovante(QWidget *dono, DataSet &parcela, const QString &pacote, DataSet &empresa,
    const QString &pergunta, const std::function<void()> &aoAceitar)
{
    // The receipt's data is copied into a memory row before the question and before aoAceitar, so
    // whatever that callback does to parcela does not alter what is printed.
    const std::unique_ptr<MemDataSet> registro = TFormSelecionarTipoImpressaoMensalidade::criarDadosImpressao();
    TFormSelecionarTipoImpressaoMensalidade::preencherDadosImpressao(*registro, parcela, pacote, empresa);
    if (!Msg::ask(pergunta))
        return;
    // An empty std::function would throw if called, so the callback is optional. Answering "no"
    // has already left the function before this point.
    if (aoAceitar)
        aoAceitar();
    const std::unique_ptr<TFormSelecionarTipoImpressaoMensalidade> escolha(
        new TFormSelecionarTipoImpressaoMensalidade(dono));
    // The dialog gets a plain pointer; registro is declared before escolha and is therefore
    // destroyed after it.
    escolha->getDadosImpressao(registro.get());
    escolha->exec();
}

// A null field and an unreadable text both give nullopt, so neither can be mistaken for an amount
// of zero.
std::optional<Money> MensalidadesUi::valorDigitado(TEditMoeda *campo)
{
    Money m;
    if (!campo || !TEditMoeda::lerValor(campo->text(), &m))
        return std::nullopt;
    return m;
}

// An empty field means paid today. Text that was typed but is no date goes to deTexto and is not
// replaced by today's date.
QDate MensalidadesUi::dataPagamento(QLineEdit *campo)
{
    if (Cadastro::vazio(campo))
        return Clock::today();
    return Datas::deTexto(Cadastro::texto(campo));
}

// Unlike dataPagamento, an empty field gets no default here: its text goes to horaDeTexto as it
// is.
QTime MensalidadesUi::horario(QLineEdit *campo) { return Datas::horaDeTexto(Cadastro::texto(campo)); }
