/*
 * Builds the teachers' register form and moves data between its fields and the teacher entity. The
 * constructor creates and places the widgets, then creates the entity and binds it to the base
 * form. From then on the rows listed through DataSource1 come from that entity, preencherCampos
 * copies the current row into the fields, and gravarRegistro hands the fields back for storing.
 * The button handlers wrap those of the base form, adding the choice of record, the photo and the
 * CPF label. The photo panel keeps its own state, so the handlers must reset it whenever the
 * teacher on screen changes.
 */
#include "Form.Cadastro.Professores.h"
#include "Edit.Data.h"
#include "Bloco.Pessoa.h"
#include "Classe.Entity.Cadastro.Professores.h"
#include "Grade.Campos.h"
#include "Leitura.Linha.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "GridModel.h"
#include "Painel.Foto.h"
#include "Servico.Foto.h"
#include "Sinais.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

TFormCadastroProfessores::TFormCadastroProfessores(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroProfessores"));
    setWindowTitle(QStringLiteral("Cadastro de professores"));
    resize(1000, 620);
    // The entity's own column table goes to the helpers that create the text fields and the
    // address block.
    const Colunas::Tabela &tabela = TClasseEntityCadastroProfessores::colunas();

    using BlocoPessoa::campo;
    using BlocoPessoa::telefone;
    edtCodigo = campo(tabela, "edtCodigo", nullptr, false);
    caixaCodigo(edtCodigo);
    edtNome = campo(tabela, "edtNome", "NOME", true);
    edtDataNascimento = campo(tabela, "edtDataNascimento", nullptr, false);
    TEditData::preparar(edtDataNascimento);
    edtDataCadastro = campo(tabela, "edtDataCadastro", nullptr, false);
    TEditData::preparar(edtDataCadastro);
    edtCPF = campo(tabela, "edtCPF", "CPF", false);
    BlocoPessoa::criarEndereco(tabela, false, edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado);
    sbBuscarCep = BlocoPessoa::botaoCep("sbBuscarCep");
    edtNumero = campo(tabela, "edtNumero", nullptr, false);
    edtTelefone = telefone("edtTelefone", TEditTelefone::Tipo::Fixo);
    edtCelular = telefone("edtCelular", TEditTelefone::Tipo::Celular);
    edtWhatsApp = telefone("edtWhatsApp", TEditTelefone::Tipo::Celular);
    edtEmail = campo(tabela, "edtEmail", "EMAIL", false);
    edtValorHoraAula = new TEditMoeda;
    edtValorHoraAula->setObjectName(QStringLiteral("edtValorHoraAula"));
    edtObservacao = campo(tabela, "edtObservacao", "OBS", true);
    edtValorPorAluno = new TEditMoeda;
    edtValorPorAluno->setObjectName(QStringLiteral("edtValorPorAluno"));
    Label5 = new QLabel(QStringLiteral("CPF"));
    Label5->setObjectName(QStringLiteral("Label5"));

    // Two columns of fields, the photo beside them.
    GradeCampos g;
    // This group is used twice: here to place the widgets and in gravarRegistro to hand them to
    // the entity. Its entries are matched by position, so a new widget must go in the right place,
    // and each one must already exist when the group is filled.
    m_pessoa = {edtCodigo, edtNome, edtDataNascimento, edtDataCadastro, edtCPF, Label5, edtCEP,
        GradeCampos::comBotao(edtCEP, sbBuscarCep), edtEndereco, edtBairro, edtComplemento, edtNumero, edtCidade,
        edtEstado, edtTelefone, edtCelular, edtWhatsApp, edtEmail};
    BlocoPessoa::colocar(g, m_pessoa);
    g.colocar(QStringLiteral("Valor por Hora aula"), edtValorHoraAula, 10, 0);
    g.colocar(QStringLiteral("Valor por aluno(a)"), edtValorPorAluno, 10, 1);
    g.colocar(QStringLiteral("Observação"), edtObservacao, 11, 0, 2);
    // Row 12 lies just below the last one used, 11, and takes the spare height, so the fields stay
    // together at the top.
    g.grade()->setRowStretch(12, 1);
    auto *pagina = new QWidget;
    auto *lado = new QHBoxLayout(pagina);
    lado->setContentsMargins(0, 0, 0, 0);
    lado->addWidget(g.corpo(), 1);

    pnlFoto = new TPainelFoto(pagina);
    lado->addWidget(pnlFoto, 0, Qt::AlignTop);
    adicionarControle(QString(), pagina);

    // The tab key goes through the fields in the register's order.
    // The state comes after the observation here.
    BlocoPessoa::ordemTab({edtNome, edtDataNascimento, edtDataCadastro, edtCPF, edtCEP, edtEndereco, edtBairro,
        edtComplemento, edtNumero, edtCidade, edtTelefone, edtCelular, edtWhatsApp, edtEmail, edtValorHoraAula,
        edtObservacao, edtEstado, edtValorPorAluno});

    definirPrimeiroCampo(edtNome);
    definirPesquisa(BlocoPessoa::pesquisaPorDocumento());
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("professores"), QStringLiteral("frxDB_Professores"));

    conectar(sbBuscarCep, &QPushButton::clicked, this, &TFormCadastroProfessores::buscarCep);
    conectar(DBGrid2, &QAbstractItemView::clicked, this, &TFormCadastroProfessores::mostrarFotoDaLinha);
    BlocoPessoa::conferirAoSair(this, edtCPF, Label5, QStringLiteral("CPF"));

    FEntityProfessores = TClasseEntityCadastroProfessores::New();
    // The base form receives a bare pointer while ownership stays with FEntityProfessores.
    // Replacing the entity later would require binding it again.
    vincularEntidade(FEntityProfessores.get());
}

TFormCadastroProfessores::~TFormCadastroProfessores() = default;

void TFormCadastroProfessores::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    BlocoPessoa::abrirComFoto(*FEntityProfessores, DataSource1, edtEstado, pnlFoto);
    // The teachers' list starts with no state chosen.
    edtEstado->setCurrentIndex(-1);
    // Filling comes last, after the state has been cleared, so that the fields end up showing the
    // current row.
    preencherCampos();
}

// Gives the ID of the current row, or 0 when the dataset is closed or has no rows. Testing active
// first avoids reading a field from a dataset that is not open.
int TFormCadastroProfessores::idAtual() const
{
    DataSet &ds = FEntityProfessores->dados();
    if (!ds.active() || ds.isEmpty())
        return 0;
    return ds.fieldByName(Tab::CADASTRO_PROFESSORES::ID).asInteger();
}

void TFormCadastroProfessores::preencherCampos()
{
    const LeituraLinha linha(FEntityProfessores->dados());
    edtCodigo->setText(linha.numero(QStringLiteral("ID")));
    edtNome->setText(linha.texto(QStringLiteral("NOME")));
    linha.mostrarData(edtDataNascimento, QStringLiteral("DATA_NASCIMENTO"));
    linha.mostrarData(edtDataCadastro, QStringLiteral("DATA_CADASTRO"));
    edtCPF->setText(linha.texto(QStringLiteral("CPF")));
    endereco().mostrar(linha);
    edtNumero->setText(linha.numero(QStringLiteral("NUMERO")));
    BlocoPessoa::mostrarTelefones(linha, edtTelefone, edtCelular, edtWhatsApp);
    edtEmail->setText(linha.texto(QStringLiteral("EMAIL")));
    edtValorHoraAula->setValor(linha.dinheiro(QStringLiteral("VALOR_POR_HORA_AULA")));
    edtValorPorAluno->setValor(linha.dinheiro(QStringLiteral("VALOR_POR_ALUNO")));
    edtObservacao->setText(linha.texto(QStringLiteral("OBS")));
    // A photo taken or loaded for one teacher is never saved with another.
    const int id = linha.inteiro(Tab::CADASTRO_PROFESSORES::ID);
    // Refilling the same teacher keeps a pending photo: going from ID 7 to 7 changes nothing,
    // while going from 7 to 9 discards it. The shown ID is updated only after this comparison.
    if (id != m_idMostrado)
        pnlFoto->servico().descartar();
    m_idMostrado = id;
}

// Gathers the address widgets anew on each call, for showing a row and for the CEP search. The
// order of the pointers matters, since they are matched by position.
EnderecoPessoa TFormCadastroProfessores::endereco() const
{
    return {edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado};
}

void TFormCadastroProfessores::mostrarFotoDaLinha()
{
    if (!FEntityProfessores->dados().isEmpty())
        FEntityProfessores->retonarFoto(idAtual(), pnlFoto->Image1);
}

void TFormCadastroProfessores::cpfNeutro()
{
    Label5->setText(QStringLiteral("CPF"));
    Label5->setStyleSheet(QStringLiteral("color: black;"));
}

void TFormCadastroProfessores::buscarCep()
{
    endereco().buscarEditando(sbNovo);
}

void TFormCadastroProfessores::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    pnlFoto->recomecar();
    // The search is recursive, so it also finds the line edit inside an editable combo box. That
    // one is skipped here because its text belongs to the combo box, which the next loop resets.
    // Fields added to the form later are covered without being listed.
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        if (auto *moeda = qobject_cast<TEditMoeda *>(e))
            moeda->setValor(Money()); // amounts start at zero
        else if (!qobject_cast<QComboBox *>(e->parentWidget()))
            e->clear();
    }
    for (QComboBox *c : findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    edtNome->setFocus();
    cpfNeutro();
}

// The entity is pointed at the current teacher before the base handler runs, so that editing
// starts with the record already selected.
void TFormCadastroProfessores::sbEditarClick()
{
    FEntityProfessores->selecionarRegistro(idAtual());
    TFormModeloBaseCadastros::sbEditarClick();
    pnlFoto->servico().enviarCameraParaTras();
}

// Despite their names, the get calls in this chain pass values into the entity. The call to gravar
// must stay last, because it stores what the earlier ones supplied.
void TFormCadastroProfessores::gravarRegistro()
{
    BlocoPessoa::entregar(*FEntityProfessores, m_pessoa, BlocoPessoa::OrdemEndereco::CepPrimeiro)
        .getVALOR_POR_HORA_AULA(edtValorHoraAula)
        .getVALOR_POR_ALUNO(edtValorPorAluno)
        .getOBS(edtObservacao)
        .getFoto(pnlFoto->servico().paraGravar())
        .gravar();
}

void TFormCadastroProfessores::sbSalvarClick()
{
    TFormModeloBaseCadastros::sbSalvarClick();
    // Once kept: the list shows the saved teacher alone.
    FEntityProfessores->atualizar().listarGrid(DataSource1);
    pnlFoto->largarFoto();
    cpfNeutro();
}

void TFormCadastroProfessores::sbExcluirClick()
{
    // The ID is read before the base handler runs, while the row to be deleted is still the
    // current one.
    FEntityProfessores->selecionarRegistro(idAtual());
    pnlFoto->servico().enviarCameraParaTras();
    TFormModeloBaseCadastros::sbExcluirClick();
    // An index of -1 means that no search field is chosen, and then there is nothing to search by.
    // Otherwise the search is repeated to refresh the list after the deletion.
    if (cbPesquisar->currentIndex() >= 0)
        pesquisar();
}

void TFormCadastroProfessores::sbCancelarClick()
{
    TFormModeloBaseCadastros::sbCancelarClick();
    pnlFoto->largarFoto();
}

void TFormCadastroProfessores::pesquisar()
{
    // In an SQL LIKE, % matches any text, so an empty search box asks for all teachers instead of
    // those with an empty value.
    const QString valor = SearchBox2->text().isEmpty() ? QStringLiteral("%") : SearchBox2->text();
    // The field and the value must be set before sqlPesquisa uses them; listarGrid then shows the
    // result through DataSource1.
    FEntityProfessores->getCampo(campoPesquisado()).getValor(valor).sqlPesquisa().listarGrid(DataSource1);
}
