/*
 * Builds the consultants form on top of the base form's insert, edit, save, delete and search
 * cycle. FEntity holds the rows: pesquisar loads them, preencherCampos copies the current one to
 * the fields, and gravarRegistro carries the fields back. The fields common to a person are
 * gathered in m_pessoa, which layout, tab order and saving share, while commission and notes are
 * handled here. The log lines take the consultant's name from the fields, so their place before or
 * after each operation matters.
 */
#include "Form.Cadastro.Consultores.h"
#include "Bloco.Pessoa.h"
#include "Grade.Campos.h"
#include "Leitura.Linha.h"
#include "Classe.Entity.Cadastro.Consultores.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "Edit.Telefone.h"
#include "Factory.h"
#include "Registrar.Evento.h"
#include "UClasse.UF.h"
#include "Sinais.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormCadastroConsultores::TFormCadastroConsultores(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroConsultores"));
    setWindowTitle(QStringLiteral("Cadastro de Consultores"));
    resize(960, 600);
    const Colunas::Tabela &tabela = TClasseEntityCadastroConsultores::colunas();

    const BlocoPessoa::Campos edit{tabela};
    auto campoData = [](const char *nome) {
        auto *d = new TEditData;
        d->setObjectName(QString::fromLatin1(nome));
        return d;
    };
    using BlocoPessoa::telefone;

    edtCodigo = edit("edtCodigo", nullptr, false);
    caixaCodigo(edtCodigo);
    edtNome = edit("edtNome", "NOME", true);
    edtDataNascimento = campoData("edtDataNascimento");
    edtDataCadastro = campoData("edtDataCadastro");
    edtCPF = edit("edtCPF", "CPF", false);
    lblCPF = new QLabel(QStringLiteral("CPF"));
    lblCPF->setObjectName(QStringLiteral("lblCPF"));
    BlocoPessoa::criarEndereco(tabela, false, edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado);
    sbPesquisarCEP = BlocoPessoa::botaoCep("sbPesquisarCEP");
    edtNumero = edit("edtNumero", nullptr, true);
    edtTelefone = telefone("edtTelefone", TEditTelefone::Tipo::Fixo);
    edtCelular = telefone("edtCelular", TEditTelefone::Tipo::Celular);
    edtWhatsApp = telefone("edtWhatsApp", TEditTelefone::Tipo::Celular);
    edtEmail = edit("edtEmail", "EMAIL", false);
    edtAplicarComissao = new QComboBox;
    edtAplicarComissao->setObjectName(QStringLiteral("edtAplicarComissao"));
    edtAplicarComissao->addItems({QStringLiteral("Sim"), QStringLiteral("Nao")});
    // Nothing is chosen until a row is shown; adding the items had selected "Sim".
    edtAplicarComissao->setCurrentIndex(-1);
    edtComissao = edit("edtComissao", nullptr, false);
    edtObservacao = edit("edtObservacao", "OBS", true);

    GradeCampos g;
    // The list is filled by position, so it has to follow the order of the struct's members. Two
    // line edits swapped here would still compile, and each would then be shown and saved as the
    // other. The controls must already exist, as the pointers are copied now.
    m_pessoa = {edtCodigo, edtNome, edtDataNascimento, edtDataCadastro, edtCPF, lblCPF, edtCEP,
        GradeCampos::comBotao(edtCEP, sbPesquisarCEP), edtEndereco, edtBairro, edtComplemento, edtNumero, edtCidade,
        edtEstado, edtTelefone, edtCelular, edtWhatsApp, edtEmail};
    BlocoPessoa::colocar(g, m_pessoa);
    // These rows come after the ones BlocoPessoa::colocar uses for the person's fields; a row
    // added there means moving 10 and 11.
    g.colocar(QStringLiteral("Aplicar comissão"), edtAplicarComissao, 10, 0);
    g.colocar(QStringLiteral("Comissão por venda (%)"), edtComissao, 10, 1);
    g.colocar(QStringLiteral("Observação"), edtObservacao, 11, 0, 2);
    adicionarControle(QString(), g.corpo());

    // The person's fields come first in tab order, then the three that only this form has.
    BlocoPessoa::ordemTab(m_pessoa.ordem() << edtAplicarComissao << edtComissao << edtObservacao);

    definirPrimeiroCampo(edtNome);
    definirPesquisa(BlocoPessoa::pesquisaPorDocumento());
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("consultores"), QStringLiteral("frxDB_Consultores"));

    conectar(sbPesquisarCEP, &QPushButton::clicked, this, &TFormCadastroConsultores::buscarCep);
    BlocoPessoa::conferirAoSair(this, edtCPF, lblCPF, QStringLiteral("CPF"));

    // The base form gets a plain pointer, so FEntity has to keep the entity alive for as long as
    // the form uses it.
    FEntity = TClasseEntityCadastroConsultores::New();
    vincularEntidade(FEntity.get());
}

TFormCadastroConsultores::~TFormCadastroConsultores() = default;

void TFormCadastroConsultores::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    TFactory::New()->retornarUF()->preencherCombox(edtEstado);
    // The states are in the list now: the current row shows its own.
    preencherCampos();
}

// Also runs when there is no current row, for example after a search that finds nothing, so the
// values are read through LeituraLinha instead of straight from the dataset.
void TFormCadastroConsultores::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const LeituraLinha linha(ds);
    edtCodigo->setText(QString::number(linha.inteiro(Tab::CONSULTORES::ID)));
    edtNome->setText(linha.texto(Tab::CONSULTORES::NOME));
    linha.mostrarData(edtDataNascimento, Tab::CONSULTORES::DATA_NASCIMENTO);
    linha.mostrarData(edtDataCadastro, Tab::CONSULTORES::DATA_CADASTRO);
    edtCPF->setText(linha.texto(Tab::CONSULTORES::CPF));
    endereco().mostrar(linha);
    edtNumero->setText(QString::number(linha.inteiro(Tab::CONSULTORES::NUMERO)));
    BlocoPessoa::mostrarTelefones(linha, edtTelefone, edtCelular, edtWhatsApp);
    edtEmail->setText(linha.texto(Tab::CONSULTORES::EMAIL));
    // A value that is neither "Sim" nor "Nao", such as a blank, gives index -1 and clears the
    // choice left by the previous row.
    edtAplicarComissao->setCurrentIndex(edtAplicarComissao->findText(linha.texto(Tab::CONSULTORES::APLICAR_COMISSAO)));
    // The commission is the one field read directly from the dataset, hence the test for a current
    // row first; without one, 0.0 is formatted instead.
    edtComissao->setText(TClasseEntityCadastroConsultores::comissaoEmTexto(
        linha.linha() ? ds.fieldByName(Tab::CONSULTORES::COMISSAO_POR_VENDA).asFloat() : 0.0));
    edtObservacao->setText(linha.texto(Tab::CONSULTORES::OBS));
}

// Carries pointers to the live widgets and not their texts, so whoever receives it can both read
// and fill the fields. The order is that of the struct's members.
EnderecoPessoa TFormCadastroConsultores::endereco() const
{
    return {edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado};
}

// Reads the fields and not the dataset, giving for instance "12 ANA": the result depends on which
// row is on screen at the time of the call.
QString TFormCadastroConsultores::codigoENome() const { return edtCodigo->text() + QLatin1Char(' ') + edtNome->text(); }

void TFormCadastroConsultores::sbNovoClick()
{
    // The base form's work and the log line share one transaction; leaving by an exception skips
    // the commit.
    Database::Transaction operacao;
    TFormModeloBaseCadastros::sbNovoClick();
    edtNome->setFocus();
    // The new empty row cleared the fields: the registration is today.
    edtDataCadastro->setText(Datas::paraTexto(Clock::today()));
    registrarEvento(QStringLiteral("Preparando para inserir um novo consultor"));
    operacao.commit();
}

void TFormCadastroConsultores::sbEditarClick()
{
    Database::Transaction operacao;
    TFormModeloBaseCadastros::sbEditarClick();
    edtNome->setFocus();
    // Built after the base form's click, while the fields still show the row about to be edited.
    registrarEvento(QStringLiteral("Preparando para editar os dados do Consultor: ") + codigoENome());
    operacao.commit();
}

void TFormCadastroConsultores::gravarRegistro()
{
    // entregar passes on the person's fields and returns the entity, so the chain continues with
    // the remaining three. gravar comes last because it writes what the setters have collected; if
    // one of them throws, neither the write nor the log line happens.
    BlocoPessoa::entregar(*FEntity, m_pessoa)
        .getAPLICAR_COMISSAO(edtAplicarComissao)
        .getCOMISSAO_POR_VENDA(edtComissao)
        .getOBS(edtObservacao)
        .gravar();
    // The saved row shows now, with its code: the line names it.
    registrarEvento(QStringLiteral("Salvou / Editou os dados do Consultor: ") + codigoENome());
}

void TFormCadastroConsultores::sbExcluirClick()
{
    // Taken before the deletion, since the fields may show another row by the time the log line is
    // written. The lambda holds it by reference, so it must run before this method returns.
    const QString consultor = codigoENome();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu o Consultor: ") + consultor); });
}

void TFormCadastroConsultores::pesquisar()
{
    // An empty box lists every consultant, newest first.
    if (SearchBox2->text().isEmpty())
        FEntity->abrir();
    else
        FEntity->getCampo(campoPesquisado()).getValor(SearchBox2->text()).sqlPesquisa();
    // Both paths end here, so the grid shows the result whether the rows were listed or searched.
    // The box is not trimmed: a single space counts as a search.
    FEntity->listarGrid(DataSource1);
}

// Only the widgets are handed over, so an address found here reaches the row when the form is
// saved, not before.
void TFormCadastroConsultores::buscarCep()
{
    endereco().buscarEditando(sbNovo);
}
