/*
 * Builds the contacts form on the same base cycle as the consultants form, but lays out and saves
 * its fields one by one, because a contact has three phones and three mobiles. FEntity holds the
 * rows, preencherCampos copies the current one to the screen and gravarRegistro returns the fields
 * to it through a chain of setters. A new column therefore has to be added in the constructor, in
 * the layout, in the tab order and in both of those methods. Log lines identify the contact by the
 * name in the field.
 */
#include "Form.Cadastro.Contatos.h"
#include "Bloco.Pessoa.h"
#include "Grade.Campos.h"
#include "Leitura.Linha.h"
#include "Classe.Entity.Cadastro.Contatos.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Telefone.h"
#include "Factory.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include "UClasse.UF.h"
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

TFormCadastroContatos::TFormCadastroContatos(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroContatos"));
    setWindowTitle(QStringLiteral("Cadastro de contatos"));
    resize(960, 600);
    const Colunas::Tabela &tabela = TClasseEntityCadastroContatos::colunas();

    const BlocoPessoa::Campos edit{tabela};
    using BlocoPessoa::telefone;

    edtCodigo = edit("edtCodigo", nullptr, false);
    caixaCodigo(edtCodigo);
    edtNome = edit("edtNome", "NOME", true);
    BlocoPessoa::criarEndereco(tabela, true, edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado);
    sbPesquisarCEP = BlocoPessoa::botaoCep("sbPesquisarCEP");
    edtNumero = edit("edtNumero", nullptr, false);
    edtTelefone1 = telefone("edtTelefone1", TEditTelefone::Tipo::Fixo);
    edtTelefone2 = telefone("edtTelefone2", TEditTelefone::Tipo::Fixo);
    edtTelefone3 = telefone("edtTelefone3", TEditTelefone::Tipo::Fixo);
    // Mobiles take their eleven digits whole.
    edtCelular1 = telefone("edtCelular1", TEditTelefone::Tipo::Celular);
    edtCelular2 = telefone("edtCelular2", TEditTelefone::Tipo::Celular);
    edtCelular3 = telefone("edtCelular3", TEditTelefone::Tipo::Celular);
    // A plain field limited by its column, unlike the phones and mobiles above, which use the
    // telephone editor.
    edtWhatsApp = edit("edtWhatsApp", "WHATSAPP", false);
    edtEmail = edit("edtEmail", "EMAIL", false);
    edtObservacao = edit("edtObservacao", "OBS", true);

    GradeCampos g;
    g.colocar(QStringLiteral("Código"), edtCodigo, 0, 0);
    g.colocar(QStringLiteral("Nome"), edtNome, 1, 0, 2);
    // The postal code and its search button share one cell, so the button stays beside the field
    // when the grid is resized.
    g.colocar(QStringLiteral("CEP"), GradeCampos::comBotao(edtCEP, sbPesquisarCEP), 2, 0);
    g.colocar(QStringLiteral("Endereço"), edtEndereco, 3, 0, 2);
    g.colocar(QStringLiteral("Bairro"), edtBairro, 4, 0);
    g.colocar(QStringLiteral("Número"), edtNumero, 4, 1);
    g.colocar(QStringLiteral("Complemento"), edtComplemento, 5, 0);
    g.colocar(QStringLiteral("Cidade"), edtCidade, 5, 1);
    g.colocar(QStringLiteral("Estado"), edtEstado, 6, 0);
    // Each phone beside its mobile, one pair a row.
    QLineEdit *const pares[][2] = {
        {edtTelefone1, edtCelular1}, {edtTelefone2, edtCelular2}, {edtTelefone3, edtCelular3}};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        // With i = 0 the pair "Telefone 1" and "Celular 1" goes to row 7, and with i = 2 the third
        // pair goes to row 9. That is why WhatsApp starts at row 10; a fourth pair would need the
        // rows below moved down.
        g.colocar(QStringLiteral("Telefone ") + n, pares[i][0], 7 + i, 0);
        g.colocar(QStringLiteral("Celular ") + n, pares[i][1], 7 + i, 1);
    }
    g.colocar(QStringLiteral("WhatsApp"), edtWhatsApp, 10, 0);
    g.colocar(QStringLiteral("E-mail"), edtEmail, 10, 1);
    g.colocar(QStringLiteral("Observação"), edtObservacao, 11, 0, 2);
    adicionarControle(QString(), g.corpo());

    // The order is given by hand and differs from the grid: Tab goes down the three phones first
    // and then down the three mobiles, not across each pair.
    BlocoPessoa::ordemTab(
        {edtNome, edtCEP, edtEndereco, edtBairro, edtNumero, edtComplemento, edtCidade, edtEstado, edtTelefone1,
            edtTelefone2, edtTelefone3, edtCelular1, edtCelular2, edtCelular3, edtWhatsApp, edtEmail, edtObservacao});

    definirPrimeiroCampo(edtNome);
    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Nome"), QStringLiteral("NOME")}});
    // Index 1 is "Nome", the second of the two options given just above, so the search starts by
    // name; changing their order changes this default.
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("relatorio_contatos"), QStringLiteral("frxDB_CadastroContatos"));

    conectar(sbPesquisarCEP, &QPushButton::clicked, this, &TFormCadastroContatos::buscarCep);
    // After the sort the list shows from its first row.
    conectar(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        // Before the first listing the dataset may be closed, and a header click then has no row
        // to move to.
        if (FEntity->dados().active())
            FEntity->dados().first();
    });

    // Creating the entity after the connections is in time, because the header's lambda reads
    // FEntity when it is clicked. The base form keeps only a plain pointer, so FEntity must
    // outlive its use there.
    FEntity = TClasseEntityCadastroContatos::New();
    vincularEntidade(FEntity.get());
}

TFormCadastroContatos::~TFormCadastroContatos() = default;

void TFormCadastroContatos::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    TFactory::New()->retornarUF()->preencherCombox(edtEstado);
    // Has to follow the filling of the states: a state can only be selected once it is in the
    // list.
    preencherCampos();
    // Comes last so that the form opens ready for a search and not on the name field.
    SearchBox2->setFocus();
}

// Copies the current row to the fields and overwrites whatever was typed, so it must not run
// between the user's typing and the save.
void TFormCadastroContatos::preencherCampos()
{
    const LeituraLinha linha(FEntity->dados());
    auto texto = [&linha](const QString &coluna) { return linha.texto(coluna); };
    edtCodigo->setText(QString::number(linha.inteiro(Tab::AGENDA_CONTATOS::ID)));
    edtNome->setText(texto(Tab::AGENDA_CONTATOS::NOME));
    // The state's column is spelled ESTATO in this table, so its name is passed explicitly; the
    // consultants form relies on the default.
    endereco().mostrar(linha, Tab::AGENDA_CONTATOS::ESTATO);
    edtNumero->setText(QString::number(linha.inteiro(Tab::AGENDA_CONTATOS::NUMERO)));
    edtTelefone1->setText(texto(Tab::AGENDA_CONTATOS::TELEFONE1));
    edtTelefone2->setText(texto(Tab::AGENDA_CONTATOS::TELEFONE2));
    edtTelefone3->setText(texto(Tab::AGENDA_CONTATOS::TELEFONE3));
    edtCelular1->setText(texto(Tab::AGENDA_CONTATOS::CELULAR1));
    edtCelular2->setText(texto(Tab::AGENDA_CONTATOS::CELULAR2));
    edtCelular3->setText(texto(Tab::AGENDA_CONTATOS::CELULAR3));
    edtWhatsApp->setText(texto(Tab::AGENDA_CONTATOS::WHATSAPP));
    edtEmail->setText(texto(Tab::AGENDA_CONTATOS::EMAIL));
    edtObservacao->setText(texto(Tab::AGENDA_CONTATOS::OBS));
}

EnderecoPessoa TFormCadastroContatos::endereco() const
{
    return {edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado};
}

void TFormCadastroContatos::sbNovoClick()
{
    // Opening the new row and writing the log line belong to one transaction, committed only when
    // both have gone through.
    Database::Transaction operacao;
    TFormModeloBaseCadastros::sbNovoClick();
    edtNome->setFocus();
    registrarEvento(QStringLiteral("Preparando para inserir um novo contato"));
    operacao.commit();
}

void TFormCadastroContatos::sbEditarClick()
{
    Database::Transaction operacao;
    TFormModeloBaseCadastros::sbEditarClick();
    // The name comes from the field, which still shows the row chosen for editing at this point.
    registrarEvento(QStringLiteral("Preparando para editar o cadastro do contato: ") + edtNome->text());
    operacao.commit();
}

void TFormCadastroContatos::gravarRegistro()
{
    // Each setter returns the entity, and gravar closes the chain because it writes what they have
    // collected. An exception in a setter skips both the write and the log line, so the log does
    // not report a save that did not happen.
    FEntity->getNOME(edtNome)
        .getENDERECO(edtEndereco)
        .getBAIRRO(edtBairro)
        .getCEP(edtCEP)
        .getCOMPLEMENTO(edtComplemento)
        .getNUMERO(edtNumero)
        .getCIDADE(edtCidade)
        .getESTATO(edtEstado)
        .getTELEFONE1(edtTelefone1)
        .getTELEFONE2(edtTelefone2)
        .getTELEFONE3(edtTelefone3)
        .getCELULAR1(edtCelular1)
        .getCELULAR2(edtCelular2)
        .getCELULAR3(edtCelular3)
        .getWHATSAPP(edtWhatsApp)
        .getEMAIL(edtEmail)
        .getOBS(edtObservacao)
        .gravar();
    registrarEvento(QStringLiteral("Salvou / Editou o cadastro do contato: ") + edtNome->text());
}

void TFormCadastroContatos::sbExcluirClick()
{
    // Copied before the deletion changes what the field shows. The lambda refers to this local
    // variable, so excluirRegistro has to call it before returning.
    const QString contato = edtNome->text();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu o cadastro do contato: ") + contato); });
}

// Fills the address fields only; the contact's row receives them through gravarRegistro.
void TFormCadastroContatos::buscarCep()
{
    endereco().buscarEditando(sbNovo);
}
