/*
 * Builds the staff register window, shows the current row of the list in its fields and writes the
 * fields back through the entity. Two queries are in play: lista() feeds the grid, the fields and
 * the buttons, while dados() is the single record being inserted or edited.
 * FuncrionarioSelecionado links them: it takes its id from the list, and editing or deleting
 * passes it to selecionarRegistro to load the record. After a save the list is refreshed first and
 * the fields are filled from it again.
 */
#include "Form.Cadastro.Funcionarios.h"
#include "Bloco.Pessoa.h"
#include "Grade.Campos.h"
#include "Leitura.Linha.h"
#include "Edit.Data.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Factory.h"
#include "Form.Nivel.Acesso.Funcionarios.h"
#include "GridModel.h"
#include "Painel.Foto.h"
#include "Registrar.Evento.h"
#include "Servico.Foto.h"
#include "Sessao.h"
#include "Sinais.h"
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

// The register base works on the list the grid shows; the employee being
// created, edited or deleted is the entity's record query.
class TFormCadastroFuncionarios::Operacoes final : public iOperacoesCadastro
{
public:
    // Keeps a reference only, so the entity must live at least as long as this object. The window
    // declares FEntityFuncionarios before m_operacoes, which makes the entity the last of the two
    // to be destroyed.
    explicit Operacoes(iCadastroFuncionarios &entidade) : e(entidade) { }
    // Returns the list although the entity has a dados() of its own: that one is the record, whose
    // state gravarRegistro tests.
    SqlDataSet &dados() override { return e.lista(); }
    void opAbrir() override { e.abrir(); }
    void opInserir() override { e.inserir(); }
    void opEditar() override { e.editar(); }
    void opCancelar() override { e.cancelar(); }
    bool opConfirmarExclusao() override { return e.opConfirmarExclusao(); }
    bool opExcluir() override { return e.opExcluir(); }
    void opListarGrid(GridModel *dataSource) override { e.listarGrid(dataSource); }
    void opOrdenarGrid(const QString &campo) override { e.ordenarGrid(campo); }
    void opPesquisar(const QString &campo, const QString &valor) override { e.opPesquisar(campo, valor); }
    void opExportar() override { e.exportar(); }
    // The name is put in capitals before the lookup, so "nome" and "NOME" ask for the same column.
    const Colunas::Coluna *opColuna(const QString &campo) const override
    {
        return TClasseEntityCadastroFuncinarios::colunas().procurar(campo.toUpper());
    }

    iCadastroFuncionarios &e;
};

TFormCadastroFuncionarios::TFormCadastroFuncionarios(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroFuncionarios"));
    setWindowTitle(QStringLiteral("Cadastro de funcionários"));
    resize(1000, 620);
    const Colunas::Tabela &tabela = TClasseEntityCadastroFuncinarios::colunas();

    using BlocoPessoa::telefone;
    const BlocoPessoa::Campos edit{tabela};
    // An edit with a small button at its right.
    auto comBotao = [](QLineEdit *campo, QPushButton *botao) {
        // Without focus the button stays out of the tab order, and a click leaves the cursor in
        // the field beside it. With autoDefault off, Enter in a dialog does not press it.
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setAutoDefault(false);
        return GradeCampos::comBotao(campo, botao);
    };

    edtCodigo = edit("edtCodigo", nullptr, false);
    caixaCodigo(edtCodigo);
    edtNome = edit("edtNome", "NOME", true);
    edtDataNascimento = edit("edtDataNascimento", nullptr, false);
    TEditData::preparar(edtDataNascimento);
    edtDataCadastro = edit("edtDataCadastro", nullptr, false);
    TEditData::preparar(edtDataCadastro);
    edtCPF = edit("edtCPF", "CPF", true);
    BlocoPessoa::criarEndereco(tabela, true, edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado);
    SpeedButton3 = BlocoPessoa::botaoCep("SpeedButton3");
    edtNumero = edit("edtNumero", nullptr, true);
    // Must come before the next two lines: a combo box has a line edit only while it is editable,
    // and lineEdit() returns null otherwise.
    edtEstado->setEditable(true);
    maiusculas(edtEstado->lineEdit());
    Colunas::limitar(edtEstado->lineEdit(), tabela[QStringLiteral("ESTADO")]);
    edtTelefone = telefone("edtTelefone", TEditTelefone::Tipo::Fixo);
    edtCelular = telefone("edtCelular", TEditTelefone::Tipo::Celular);
    edtWhatsApp = telefone("edtWhatsApp", TEditTelefone::Tipo::Celular);
    edtEmail = edit("edtEmail", "EMAIL", false);
    edtUsuario = edit("edtUsuario", "USUARIO", true);
    // Passwords: digits only, each shown as "*" until its button shows it.
    auto senha = [&edit](const char *nome) {
        QLineEdit *e = edit(nome, nullptr, false);
        // The star also accepts no digits at all, so an emptied field stays valid. The validator
        // is a child of the edit and is deleted with it.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
        e->setEchoMode(QLineEdit::Password);
        // 42 is the character code of the asterisk.
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        return e;
    };
    edtSenha = senha("edtSenha");
    edtConfirmarSenha = senha("edtConfirmarSenha");
    SpeedButton6 = new QPushButton(QStringLiteral("Mostrar"));
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setToolTip(QStringLiteral("Mostrar / ocultar a senha"));
    SpeedButton8 = new QPushButton(QStringLiteral("Mostrar"));
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    SpeedButton8->setToolTip(QStringLiteral("Mostrar / ocultar a confirmação da senha"));
    edtObservacao = edit("edtObservacao", "OBS", true);
    edtAtivo = new QComboBox;
    edtAtivo->setObjectName(QStringLiteral("edtAtivo"));
    edtAtivo->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    edtAtivo->setCurrentIndex(0);
    lblCPF = new QLabel(QStringLiteral("CPF"));
    lblCPF->setObjectName(QStringLiteral("lblCPF"));

    // Two columns of fields, the photo beside them.
    GradeCampos g;
    // The values are matched by position, so their order must stay that of the fields in
    // BlocoPessoa::Controles. The pointers are copied here, which is why the edits and lblCPF are
    // created above.
    m_pessoa = {edtCodigo, edtNome, edtDataNascimento, edtDataCadastro, edtCPF, lblCPF, edtCEP,
        comBotao(edtCEP, SpeedButton3), edtEndereco, edtBairro, edtComplemento, edtNumero, edtCidade, edtEstado,
        edtTelefone, edtCelular, edtWhatsApp, edtEmail};
    // The labels of the boxes with a button name the box itself.
    BlocoPessoa::colocar(g, m_pessoa)->setBuddy(edtCEP);
    g.colocar(QStringLiteral("Usuário"), edtUsuario, 10, 0);
    g.colocar(QStringLiteral("Ativo"), edtAtivo, 10, 1);
    // setBuddy points the label at the edit, since the widget placed in the grid is the container
    // with the button.
    g.colocar(QStringLiteral("Senha"), comBotao(edtSenha, SpeedButton6), 11, 0)->setBuddy(edtSenha);
    g.colocar(QStringLiteral("Confirmar senha"), comBotao(edtConfirmarSenha, SpeedButton8), 11, 1)
        ->setBuddy(edtConfirmarSenha);
    g.colocar(QStringLiteral("Observação"), edtObservacao, 12, 0, 2);
    // Row 13 holds no field. It takes the spare height, so the rows above stay together at the
    // top.
    g.grade()->setRowStretch(13, 1);
    auto *pagina = new QWidget;
    auto *lado = new QHBoxLayout(pagina);
    lado->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 here against 0 for the photo: extra width goes to the fields, and the photo panel
    // keeps its size at the top.
    lado->addWidget(g.corpo(), 1);

    TPainelFoto::Nomes nomes;
    nomes.capturar = QStringLiteral("SpeedButton5");
    pnlFoto = new TPainelFoto(nomes, pagina);
    lado->addWidget(pnlFoto, 0, Qt::AlignTop);
    adicionarControle(QString(), pagina);

    // The tab key goes through the fields in the register's order.
    BlocoPessoa::ordemTab(m_pessoa.ordem() << edtUsuario << edtSenha << edtConfirmarSenha << edtObservacao << edtAtivo);

    sbPermissoes = Controles::botao(Panel2, QStringLiteral("sbPermissoes"), QStringLiteral("Permissões"));
    sbPermissoes->setToolTip(QStringLiteral("Define os recursos que o funcionário selecionado pode acessar"));
    sbPermissoes->setFocusPolicy(Qt::NoFocus);
    // Off until an employee is selected: DBGrid2CellClick turns it on when the list has a row, and
    // sbSalvarClick after a save.
    sbPermissoes->setEnabled(false);
    layoutBotoes()->insertWidget(5, sbPermissoes); // after the register buttons

    definirPrimeiroCampo(edtNome);
    definirPesquisa(
        BlocoPessoa::pesquisaPorDocumento() << qMakePair(QStringLiteral("Usuário"), QStringLiteral("USUARIO")));
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("funcionarios"), QStringLiteral("frxDB_Funcionarios"));

    conectar(SpeedButton3, &QPushButton::clicked, this, &TFormCadastroFuncionarios::SpeedButton3Click);
    // Each button changes its own field, so the password can be read while the confirmation stays
    // masked.
    conectar(SpeedButton6, &QPushButton::clicked, this, [this] { alternarSenha(edtSenha); });
    conectar(SpeedButton8, &QPushButton::clicked, this, [this] { alternarSenha(edtConfirmarSenha); });
    conectar(sbPermissoes, &QPushButton::clicked, this, &TFormCadastroFuncionarios::sbPermissoesClick);
    BlocoPessoa::aoSair(this, edtCPF, [this] { edtCPFExit(); });

    // The entity comes first because Operacoes refers to it, and the base gets a bare pointer to
    // an object this window owns.
    FEntityFuncionarios = TClasseEntityCadastroFuncinarios::New();
    m_operacoes = std::make_unique<Operacoes>(*FEntityFuncionarios);
    vincularEntidade(m_operacoes.get());
}

// Defined here, where Operacoes is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
TFormCadastroFuncionarios::~TFormCadastroFuncionarios() = default;

// The fields are filled last, because preencherCampos reads the list that has to be open by then.
void TFormCadastroFuncionarios::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    BlocoPessoa::abrirComFoto(*FEntityFuncionarios, DataSource1, edtEstado, pnlFoto);
    preencherCampos();
}

// Fills the fields from the current row of the list, not from the record query. A caller that has
// just changed the database must therefore refresh the list first, as sbSalvarClick does.
void TFormCadastroFuncionarios::preencherCampos()
{
    // A search may list fewer columns than the record: those show empty.
    const LeituraLinha linha(FEntityFuncionarios->lista(), true);
    const int id = linha.inteiro(Tab::CADASTRO_FUNCIONARIOS::ID);
    edtCodigo->setText(linha.numero(QStringLiteral("ID")));
    edtNome->setText(linha.texto(QStringLiteral("NOME")));
    linha.mostrarData(edtDataNascimento, QStringLiteral("DATA_NASCIMENTO"));
    linha.mostrarData(edtDataCadastro, QStringLiteral("DATA_CADASTRO"));
    edtCPF->setText(linha.texto(QStringLiteral("CPF")));
    endereco().mostrar(linha);
    edtNumero->setText(linha.numero(QStringLiteral("NUMERO"))); // an empty number shows 0
    BlocoPessoa::mostrarTelefones(linha, edtTelefone, edtCelular, edtWhatsApp);
    edtEmail->setText(linha.texto(QStringLiteral("EMAIL")));
    edtUsuario->setText(linha.texto(QStringLiteral("USUARIO")));
    // findText gives -1 for a text that is not in the box, which leaves "Ativo" without a choice
    // instead of showing a wrong one.
    edtAtivo->setCurrentIndex(edtAtivo->findText(linha.texto(QStringLiteral("ATIVO"))));
    edtObservacao->setText(linha.texto(QStringLiteral("OBS")));
    // The password fields are never filled. A photo taken or loaded for one
    // employee is never saved with another.
    if (id != FuncrionarioSelecionado)
        pnlFoto->servico().descartar();
    FuncrionarioSelecionado = id;
}

// Bundles pointers to the address boxes, made anew on each call. Filling the fields and the
// postal-code search both use it, so they work on the same boxes.
EnderecoPessoa TFormCadastroFuncionarios::endereco() const
{
    // The state box is editable: the state is written as text.
    return {edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado, true};
}

// Brings buttons, selection and photo into line with the list's current row. With no row the three
// buttons go off and the image is cleared, while FuncrionarioSelecionado keeps its last value.
void TFormCadastroFuncionarios::DBGrid2CellClick()
{
    SqlDataSet &ds = FEntityFuncionarios->lista();
    // active() is asked first, so isEmpty() is not called on a closed query.
    const bool linha = ds.active() && !ds.isEmpty();
    sbEditar->setEnabled(linha);
    sbExcluir->setEnabled(linha);
    sbPermissoes->setEnabled(linha);
    if (linha) {
        FuncrionarioSelecionado = ds.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger();
        FEntityFuncionarios->retornarImagem(FuncrionarioSelecionado, pnlFoto->Image1);
    } else {
        pnlFoto->limparImagem();
    }
    // Passwords typed for one employee must not stay in the boxes when another is picked.
    limparSenhas();
}

void TFormCadastroFuncionarios::limparSenhas()
{
    edtSenha->clear();
    edtConfirmarSenha->clear();
}

// Any mode other than Password goes back to Password, so two clicks always end with the text
// masked again if it was masked before.
void TFormCadastroFuncionarios::alternarSenha(QLineEdit *campo)
{
    campo->setEchoMode(campo->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
}

void TFormCadastroFuncionarios::edtCPFExit()
{
    // The result appears on the label only; nothing is returned, so leaving the field is not held
    // back here.
    BlocoPessoa::conferirDocumento(lblCPF, QStringLiteral("CPF"), edtCPF->text());
}

void TFormCadastroFuncionarios::SpeedButton3Click()
{
    endereco().buscarEditando(sbNovo);
}

void TFormCadastroFuncionarios::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    pnlFoto->recomecar();
    // findChildren also returns the line edit inside an editable combo box. Its parent is the
    // combo box, which is how the loop tells it apart; the state box is emptied separately below.
    for (QLineEdit *e : tsCadastro->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            e->clear();
    }
    // "Ativo" and "Estado" are chosen again.
    edtAtivo->setCurrentIndex(-1);
    edtEstado->setCurrentIndex(-1);
    // The state may have been typed rather than chosen, so the text is emptied as well as the
    // index.
    edtEstado->setCurrentText(QString());
    edtNome->setFocus();
    // Filled in after the loop, which would otherwise wipe today's date.
    edtDataCadastro->setText(Datas::paraTexto(Clock::today()));
    registrarEvento(QStringLiteral("Iniciou o cadastro de um novo funcionário"));
}

void TFormCadastroFuncionarios::sbEditarClick()
{
    // Loads the selected employee into the record query before the base class starts the editing,
    // which reaches e.editar() through opEditar and acts on that record.
    FEntityFuncionarios->selecionarRegistro(FuncrionarioSelecionado);
    TFormModeloBaseCadastros::sbEditarClick();
    pnlFoto->servico().enviarCameraParaTras();
}

// Checks the login, hands the fields to the entity and saves. The results of the checks are not
// read here, so a refusal has to leave the method by itself; at that point no field has been
// handed over.
void TFormCadastroFuncionarios::gravarRegistro()
{
    iCadastroFuncionarios &e = *FEntityFuncionarios;
    // The state belongs to the record: Insert after "Novo", otherwise an edit of an existing
    // employee.
    if (e.dados().state() == DataSet::State::Insert) {
        e.validarUsuario(edtUsuario);
        e.validarSenha(edtSenha->text(), edtConfirmarSenha->text());
    } else {
        // An edit stores a new password without comparing the confirmation.
        e.validarUsuarioEditando(edtUsuario);
    }
    // entregar passes on the personal fields and returns the entity, so the remaining setters can
    // be chained. gravar must stay last, as it saves what the setters before it delivered.
    BlocoPessoa::entregar(e, m_pessoa)
        .getUSUARIO(edtUsuario)
        .getSENHA(edtSenha)
        .getFOTO(pnlFoto->servico().paraGravar())
        .getATIVO(edtAtivo)
        .getOBS(edtObservacao)
        .gravar();
    // Kept with the row, or not at all.
    SqlDataSet &gravado = e.dados();
    // Name and id are taken from the saved record: for a new employee sbNovoClick has emptied
    // edtCodigo, so the box could not supply the id.
    registrarEvento(QStringLiteral("Alterou / inseriu o funcionário ")
        + gravado.fieldByName(Tab::CADASTRO_ALUNO::NOME).asString() + QLatin1Char(' ')
        + QString::number(gravado.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger()));
}

void TFormCadastroFuncionarios::sbSalvarClick()
{
    TFormModeloBaseCadastros::sbSalvarClick();
    // Once kept: the list shows the saved employee alone, now selected.
    FEntityFuncionarios->atualizar().listarGrid(DataSource1);
    // Also moves FuncrionarioSelecionado to the saved employee, so a newly created one can be
    // edited or given rights without a click on the grid.
    preencherCampos();
    pnlFoto->largarFoto();
    limparSenhas();
    sbPermissoes->setEnabled(true);
}

void TFormCadastroFuncionarios::sbExcluirClick()
{
    SqlDataSet &ds = FEntityFuncionarios->lista();
    const bool linha = ds.active() && !ds.isEmpty();
    // Copied before the deletion, since the event text is built when the row may already be gone.
    const QString nome = linha ? ds.fieldByName(Tab::CADASTRO_ALUNO::NOME).asString() : QString();
    const int id = linha ? ds.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger() : 0;
    // The deletion works on the record query, so the selected employee is loaded there first.
    FEntityFuncionarios->selecionarRegistro(FuncrionarioSelecionado);
    pnlFoto->servico().enviarCameraParaTras();
    // The lambda borrows nome and id by reference, so it may run only while this method is still
    // running and must not be kept for later.
    excluirRegistro([&] {
        registrarEvento(QStringLiteral("Excluiu o funcionário ") + nome + QLatin1Char(' ') + QString::number(id));
    });
    // Runs the current search again, so that the grid reflects the deletion.
    pesquisar();
    limparSenhas();
}

// The base class cancels first; then the typed passwords and the pending photo are let go, so
// neither carries over to the next employee.
void TFormCadastroFuncionarios::sbCancelarClick()
{
    TFormModeloBaseCadastros::sbCancelarClick();
    limparSenhas();
    pnlFoto->largarFoto();
}

void TFormCadastroFuncionarios::pesquisar()
{
    // An empty search box becomes "%", the SQL LIKE pattern that matches any text; anything typed
    // is passed on unchanged.
    const QString valor = SearchBox2->text().isEmpty() ? QStringLiteral("%") : SearchBox2->text();
    FEntityFuncionarios->getCampo(campoPesquisado()).getValor(valor).sqlPesquisa().listarGrid(DataSource1);
}

void TFormCadastroFuncionarios::sbPermissoesClick()
{
    SqlDataSet &ds = FEntityFuncionarios->lista();
    const bool linha = ds.active() && !ds.isEmpty();
    const QString nome = linha ? ds.fieldByName(Tab::CADASTRO_ALUNO::NOME).asString() : QString();
    const int id = linha ? ds.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger() : 0;
    registrarEvento(
        QStringLiteral("Alteração no nível de acesso do funcionário ") + nome + QLatin1Char(' ') + QString::number(id));
    if (!linha)
        return;
    std::unique_ptr<TFormNiveisAcessoFuncionarios> janela(new TFormNiveisAcessoFuncionarios(this));
    // Loads the rights before the window is shown. Its save needs this code and name too.
    janela->getFuncionario(id, nome);
    // The signed-in employee's right as stored now, read as a route reads it.
    const QString direito = TAcessoFuncionario::carregar(Sessao::idFuncionario()).valor(Direito::CAD_NIVEL_ACESSO_FUNC);
    // release() gives up ownership, so it comes last: until here the unique_ptr still deletes the
    // window if a call above throws.
    TFactory::New()->criarForm()->showForm(janela.release(), direito);
}

bool TFormCadastroFuncionarios::eventFilter(QObject *watched, QEvent *event)
{
    const bool tratado = TFormModeloBaseCadastros::eventFilter(watched, event);
    // A table view gets its mouse events on the viewport, not on the view itself. A release on the
    // blank area below the rows also arrives here, which is one reason DBGrid2CellClick tests for
    // a row.
    if (watched == DBGrid2->viewport() && event->type() == QEvent::MouseButtonRelease)
        Sinais::executar(this, [this] { DBGrid2CellClick(); });
    // The base class's answer is passed on, so handling the click here does not take the event
    // away from the grid.
    return tratado;
}
