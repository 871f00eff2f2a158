#include "Form.Cadastro.Funcionarios.h"
#include "Edit.Telefone.h"
#include "Edit.Data.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "ConsultaCep.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Factory.h"
#include "Form.Nivel.Acesso.Funcionarios.h"
#include "GridModel.h"
#include "Painel.Foto.h"
#include "Servico.Foto.h"
#include "Sessao.h"
#include "Sinais.h"
#include "UClasse.UF.h"
#include "UClasse.Validar.Documento.h"
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

namespace {
// The search chooser's items, in order, and the column each searches.
const char *const ColunasPesquisa[] = {"ID", "NOME", "CPF", "USUARIO"};

void registrarEvento(const QString &texto) { TFactory::New()->logEventos()->gravarLog(texto); }
} // namespace

// The register base works on the list the grid shows; the employee being
// created, edited or deleted is the entity's record query.
class TFormCadastroFuncionarios::Operacoes final : public iOperacoesCadastro
{
public:
    explicit Operacoes(iCadastroFuncionarios &entidade) : e(entidade) { }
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

    // Two columns of fields, the photo beside them.
    auto *pagina = new QWidget;
    auto *lado = new QHBoxLayout(pagina);
    lado->setContentsMargins(0, 0, 0, 0);
    auto *grade = new QGridLayout;
    lado->addLayout(grade, 1);
    auto colocar = [pagina, grade](QLabel *rotulo, QWidget *controle, int linha, int coluna, int largura = 1) {
        rotulo->setParent(pagina);
        controle->setParent(pagina);
        grade->addWidget(rotulo, linha, coluna * 2);
        grade->addWidget(controle, linha, coluna * 2 + 1, 1, largura);
    };
    auto edit = [&tabela](const char *nome, const char *coluna, bool maiusculo) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(nome));
        if (coluna)
            Colunas::limitar(e, tabela[QString::fromLatin1(coluna)]);
        if (maiusculo)
            maiusculas(e);
        return e;
    };
    auto rotulo = [](const QString &texto, QWidget *buddy) {
        auto *r = new QLabel(texto);
        r->setBuddy(buddy);
        return r;
    };
    // An edit with a small button at its right.
    auto comBotao = [](QLineEdit *campo, QPushButton *botao) {
        auto *w = new QWidget;
        auto *linha = new QHBoxLayout(w);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->addWidget(campo, 1);
        linha->addWidget(botao);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setAutoDefault(false);
        return w;
    };

    edtCodigo = edit("edtCodigo", nullptr, false);
    somenteLeitura(edtCodigo);
    edtCodigo->setFocusPolicy(Qt::ClickFocus);
    edtNome = edit("edtNome", "NOME", true);
    edtDataNascimento = edit("edtDataNascimento", nullptr, false);
    TEditData::preparar(edtDataNascimento);
    edtDataCadastro = edit("edtDataCadastro", nullptr, false);
    TEditData::preparar(edtDataCadastro);
    edtCPF = edit("edtCPF", "CPF", true);
    edtCEP = edit("edtCEP", "CEP", true);
    SpeedButton3 = new QPushButton(QStringLiteral("Buscar CEP"));
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
    edtEndereco = edit("edtEndereco", "ENDERECO", true);
    edtBairro = edit("edtBairro", "BAIRRO", true);
    edtComplemento = edit("edtComplemento", "COMPLEMENTO", true);
    edtNumero = edit("edtNumero", nullptr, true);
    edtCidade = edit("edtCidade", "CIDADE", true);
    edtEstado = new QComboBox;
    edtEstado->setObjectName(QStringLiteral("edtEstado"));
    edtEstado->setEditable(true);
    maiusculas(edtEstado->lineEdit());
    Colunas::limitar(edtEstado->lineEdit(), tabela[QStringLiteral("ESTADO")]);
    edtTelefone = new TEditTelefone(TEditTelefone::Tipo::Fixo);
    edtTelefone->setObjectName(QStringLiteral("edtTelefone"));
    edtCelular = new TEditTelefone(TEditTelefone::Tipo::Celular);
    edtCelular->setObjectName(QStringLiteral("edtCelular"));
    edtWhatsApp = new TEditTelefone(TEditTelefone::Tipo::Celular);
    edtWhatsApp->setObjectName(QStringLiteral("edtWhatsApp"));
    edtEmail = edit("edtEmail", "EMAIL", false);
    edtUsuario = edit("edtUsuario", "USUARIO", true);
    // Passwords: digits only, each shown as "*" until its button shows it.
    auto senha = [&edit](const char *nome) {
        QLineEdit *e = edit(nome, nullptr, false);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
        e->setEchoMode(QLineEdit::Password);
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
    lblCPF = rotulo(QStringLiteral("CPF"), edtCPF);
    lblCPF->setObjectName(QStringLiteral("lblCPF"));

    colocar(rotulo(QStringLiteral("Código"), edtCodigo), edtCodigo, 0, 0);
    colocar(rotulo(QStringLiteral("Nome"), edtNome), edtNome, 1, 0, 3);
    colocar(rotulo(QStringLiteral("Data de nascimento"), edtDataNascimento), edtDataNascimento, 2, 0);
    colocar(rotulo(QStringLiteral("Data de cadastro"), edtDataCadastro), edtDataCadastro, 2, 1);
    colocar(lblCPF, edtCPF, 3, 0);
    colocar(rotulo(QStringLiteral("CEP"), edtCEP), comBotao(edtCEP, SpeedButton3), 3, 1);
    colocar(rotulo(QStringLiteral("Endereço"), edtEndereco), edtEndereco, 4, 0, 3);
    colocar(rotulo(QStringLiteral("Bairro"), edtBairro), edtBairro, 5, 0);
    colocar(rotulo(QStringLiteral("Complemento"), edtComplemento), edtComplemento, 5, 1);
    colocar(rotulo(QStringLiteral("Número"), edtNumero), edtNumero, 6, 0);
    colocar(rotulo(QStringLiteral("Cidade"), edtCidade), edtCidade, 6, 1);
    colocar(rotulo(QStringLiteral("Estado"), edtEstado), edtEstado, 7, 0);
    colocar(rotulo(QStringLiteral("Telefone"), edtTelefone), edtTelefone, 7, 1);
    colocar(rotulo(QStringLiteral("Celular"), edtCelular), edtCelular, 8, 0);
    colocar(rotulo(QStringLiteral("WhatsApp"), edtWhatsApp), edtWhatsApp, 8, 1);
    colocar(rotulo(QStringLiteral("E-mail"), edtEmail), edtEmail, 9, 0, 3);
    colocar(rotulo(QStringLiteral("Usuário"), edtUsuario), edtUsuario, 10, 0);
    colocar(rotulo(QStringLiteral("Ativo"), edtAtivo), edtAtivo, 10, 1);
    colocar(rotulo(QStringLiteral("Senha"), edtSenha), comBotao(edtSenha, SpeedButton6), 11, 0);
    colocar(
        rotulo(QStringLiteral("Confirmar senha"), edtConfirmarSenha), comBotao(edtConfirmarSenha, SpeedButton8), 11, 1);
    colocar(rotulo(QStringLiteral("Observação"), edtObservacao), edtObservacao, 12, 0, 3);
    grade->setRowStretch(13, 1);

    TPainelFoto::Nomes nomes;
    nomes.capturar = QStringLiteral("SpeedButton5");
    pnlFoto = new TPainelFoto(nomes, pagina);
    lado->addWidget(pnlFoto, 0, Qt::AlignTop);
    adicionarControle(QString(), pagina);

    // The tab key goes through the fields in the register's order.
    const QList<QWidget *> ordem{edtNome, edtDataNascimento, edtDataCadastro, edtCPF, edtCEP, edtEndereco, edtBairro,
        edtComplemento, edtNumero, edtCidade, edtEstado, edtTelefone, edtCelular, edtWhatsApp, edtEmail, edtUsuario,
        edtSenha, edtConfirmarSenha, edtObservacao, edtAtivo};
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));

    sbPermissoes = Controles::botao(Panel2, QStringLiteral("sbPermissoes"), QStringLiteral("Permissões"));
    sbPermissoes->setToolTip(QStringLiteral("Define os recursos que o funcionário selecionado pode acessar"));
    sbPermissoes->setFocusPolicy(Qt::NoFocus);
    sbPermissoes->setEnabled(false);
    layoutBotoes()->insertWidget(5, sbPermissoes); // after the register buttons

    definirPrimeiroCampo(edtNome);
    definirPesquisa({{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Nome"), QStringLiteral("NOME")},
        {QStringLiteral("CPF"), QStringLiteral("CPF")}, {QStringLiteral("Usuário"), QStringLiteral("USUARIO")}});
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item >= 0 && item < 4)
            CaixaPesquisa::limitar(
                SearchBox2, TClasseEntityCadastroFuncinarios::colunas()[QString::fromLatin1(ColunasPesquisa[item])]);
    });
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("funcionarios"), QStringLiteral("frxDB_Funcionarios"));

    conectar(SpeedButton3, &QPushButton::clicked, this, &TFormCadastroFuncionarios::SpeedButton3Click);
    conectar(SpeedButton6, &QPushButton::clicked, this, [this] { alternarSenha(edtSenha); });
    conectar(SpeedButton8, &QPushButton::clicked, this, [this] { alternarSenha(edtConfirmarSenha); });
    conectar(sbPermissoes, &QPushButton::clicked, this, &TFormCadastroFuncionarios::sbPermissoesClick);
    edtCPF->installEventFilter(this);

    FEntityFuncionarios = TClasseEntityCadastroFuncinarios::New();
    m_operacoes = std::make_unique<Operacoes>(*FEntityFuncionarios);
    vincularEntidade(m_operacoes.get());
}

TFormCadastroFuncionarios::~TFormCadastroFuncionarios() = default;

void TFormCadastroFuncionarios::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntityFuncionarios->getCampo(QStringLiteral("id")).getValor(QStringLiteral("%")).sqlPesquisa();
    FEntityFuncionarios->listarGrid(DataSource1);
    TFactory::New()->retornarUF()->preencherCombox(edtEstado);
    pnlFoto->servico().enviarCameraParaTras();
    preencherCampos();
}

void TFormCadastroFuncionarios::preencherCampos()
{
    SqlDataSet &ds = FEntityFuncionarios->lista();
    const bool linha = ds.active() && !ds.isEmpty();
    auto texto = [&ds, linha](const char *coluna) {
        const Field *f = linha ? ds.findField(QLatin1String(coluna)) : nullptr;
        return f ? f->asString() : QString();
    };
    auto mostrarData = [&ds, linha](const char *coluna, QLineEdit *edit) {
        const QDate d = linha ? ds.fieldByName(QLatin1String(coluna)).asDate() : QDate();
        if (ZeroDate::isNoDate(d))
            edit->clear();
        else
            edit->setText(Datas::paraTexto(d));
    };
    auto inteiro = [&ds, linha](const char *coluna) {
        return linha ? QString::number(ds.fieldByName(QLatin1String(coluna)).asInteger()) : QString();
    };
    const int id = linha ? ds.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger() : 0;
    edtCodigo->setText(inteiro("ID"));
    edtNome->setText(texto("NOME"));
    mostrarData("DATA_NASCIMENTO", edtDataNascimento);
    mostrarData("DATA_CADASTRO", edtDataCadastro);
    edtCPF->setText(texto("CPF"));
    edtEndereco->setText(texto("ENDERECO"));
    edtBairro->setText(texto("BAIRRO"));
    edtComplemento->setText(texto("COMPLEMENTO"));
    edtNumero->setText(inteiro("NUMERO")); // an empty number shows 0
    edtCEP->setText(texto("CEP"));
    edtCidade->setText(texto("CIDADE"));
    edtEstado->setCurrentText(texto("ESTADO"));
    edtTelefone->setText(texto("TELEFONE"));
    edtCelular->setText(texto("CELULAR"));
    edtWhatsApp->setText(texto("WHATSAPP"));
    edtEmail->setText(texto("EMAIL"));
    edtUsuario->setText(texto("USUARIO"));
    edtAtivo->setCurrentIndex(edtAtivo->findText(texto("ATIVO")));
    edtObservacao->setText(texto("OBS"));
    // The password fields are never filled. A photo taken or loaded for one
    // employee is never saved with another.
    if (id != FuncrionarioSelecionado)
        pnlFoto->servico().descartar();
    FuncrionarioSelecionado = id;
}

void TFormCadastroFuncionarios::DBGrid2CellClick()
{
    SqlDataSet &ds = FEntityFuncionarios->lista();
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
    limparSenhas();
}

void TFormCadastroFuncionarios::limparSenhas()
{
    edtSenha->clear();
    edtConfirmarSenha->clear();
}

void TFormCadastroFuncionarios::alternarSenha(QLineEdit *campo)
{
    campo->setEchoMode(campo->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
}

void TFormCadastroFuncionarios::edtCPFExit()
{
    // Only a verdict: an invalid CPF does not stop the save.
    if (TFactory::New()->validarDocumento()->getDocumento(edtCPF->text())) {
        lblCPF->setText(QStringLiteral("CPF"));
        lblCPF->setStyleSheet(QStringLiteral("color: black;"));
        return;
    }
    lblCPF->setText(QStringLiteral("CPF invalido"));
    lblCPF->setStyleSheet(QStringLiteral("color: red;"));
}

void TFormCadastroFuncionarios::SpeedButton3Click()
{
    // Only while an employee is being inserted or edited.
    if (sbNovo->isEnabled())
        return;
    // Each address found is written in turn: the last one stays. A CEP the
    // service does not know, or a service out of reach, changes nothing.
    for (const EnderecoCep &e : ConsultaCep().buscarEnderecos(edtCEP->text())) {
        edtCEP->setText(e.cep);
        edtEndereco->setText(QStringLiteral("Rua ") + e.logradouro);
        edtComplemento->setText(e.complemento);
        edtCidade->setText(e.municipio);
        edtEstado->setCurrentText(e.uf);
        edtBairro->setText(e.bairro);
    }
}

void TFormCadastroFuncionarios::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    pnlFoto->servico().enviarCameraParaTras();
    for (QLineEdit *e : tsCadastro->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            e->clear();
    }
    // "Ativo" and "Estado" are chosen again.
    edtAtivo->setCurrentIndex(-1);
    edtEstado->setCurrentIndex(-1);
    edtEstado->setCurrentText(QString());
    pnlFoto->limparImagem();
    pnlFoto->servico().descartar();
    edtNome->setFocus();
    edtDataCadastro->setText(Datas::paraTexto(Clock::today()));
    registrarEvento(QStringLiteral("Iniciou o cadastro de um novo funcionário"));
}

void TFormCadastroFuncionarios::sbEditarClick()
{
    FEntityFuncionarios->selecionarRegistro(FuncrionarioSelecionado);
    TFormModeloBaseCadastros::sbEditarClick();
    pnlFoto->servico().enviarCameraParaTras();
}

void TFormCadastroFuncionarios::gravarRegistro()
{
    iCadastroFuncionarios &e = *FEntityFuncionarios;
    if (e.dados().state() == DataSet::State::Insert) {
        e.validarUsuario(edtUsuario);
        e.validarSenha(edtSenha->text(), edtConfirmarSenha->text());
    } else {
        // An edit stores a new password without comparing the confirmation.
        e.validarUsuarioEditando(edtUsuario);
    }
    e.getNOME(edtNome)
        .getDATA_NASCIMENTO(edtDataNascimento)
        .getDATA_CADASTRO(edtDataCadastro)
        .getCPF(edtCPF)
        .getENDERECO(edtEndereco)
        .getBAIRRO(edtBairro)
        .getNUMERO(edtNumero)
        .getCOMPLEMENTO(edtComplemento)
        .getCEP(edtCEP)
        .getCIDADE(edtCidade)
        .getESTADO(edtEstado)
        .getTELEFONE(edtTelefone)
        .getCELULAR(edtCelular)
        .getWHATSAPP(edtWhatsApp)
        .getEMAIL(edtEmail)
        .getUSUARIO(edtUsuario)
        .getSENHA(edtSenha)
        .getFOTO(pnlFoto->servico().paraGravar())
        .getATIVO(edtAtivo)
        .getOBS(edtObservacao)
        .gravar();
    // Kept with the row, or not at all.
    SqlDataSet &gravado = e.dados();
    registrarEvento(QStringLiteral("Alterou / inseriu o funcionário ")
        + gravado.fieldByName(Tab::CADASTRO_ALUNO::NOME).asString() + QLatin1Char(' ')
        + QString::number(gravado.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger()));
}

void TFormCadastroFuncionarios::sbSalvarClick()
{
    TFormModeloBaseCadastros::sbSalvarClick();
    // Once kept: the list shows the saved employee alone, now selected.
    FEntityFuncionarios->atualizar().listarGrid(DataSource1);
    preencherCampos();
    pnlFoto->servico().descartar();
    limparSenhas();
    sbPermissoes->setEnabled(true);
    pnlFoto->servico().enviarCameraParaTras();
}

void TFormCadastroFuncionarios::sbExcluirClick()
{
    SqlDataSet &ds = FEntityFuncionarios->lista();
    const bool linha = ds.active() && !ds.isEmpty();
    const QString nome = linha ? ds.fieldByName(Tab::CADASTRO_ALUNO::NOME).asString() : QString();
    const int id = linha ? ds.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger() : 0;
    FEntityFuncionarios->selecionarRegistro(FuncrionarioSelecionado);
    pnlFoto->servico().enviarCameraParaTras();
    excluirRegistro([&] {
        registrarEvento(QStringLiteral("Excluiu o funcionário ") + nome + QLatin1Char(' ') + QString::number(id));
    });
    pesquisar();
    limparSenhas();
}

void TFormCadastroFuncionarios::sbCancelarClick()
{
    TFormModeloBaseCadastros::sbCancelarClick();
    limparSenhas();
    pnlFoto->servico().enviarCameraParaTras();
    pnlFoto->servico().descartar();
}

void TFormCadastroFuncionarios::pesquisar()
{
    const int item = cbPesquisar->currentIndex();
    const QString campo = item >= 0 && item < 4 ? QString::fromLatin1(ColunasPesquisa[item]) : QString();
    const QString valor = SearchBox2->text().isEmpty() ? QStringLiteral("%") : SearchBox2->text();
    FEntityFuncionarios->getCampo(campo).getValor(valor).sqlPesquisa().listarGrid(DataSource1);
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
    janela->getFuncionario(id, nome);
    // The signed-in employee's right as stored now, read as a route reads it.
    const QString direito = TAcessoFuncionario::carregar(Sessao::idFuncionario()).valor(Direito::CAD_NIVEL_ACESSO_FUNC);
    TFactory::New()->criarForm()->showForm(janela.release(), direito);
}

bool TFormCadastroFuncionarios::eventFilter(QObject *watched, QEvent *event)
{
    const bool tratado = TFormModeloBaseCadastros::eventFilter(watched, event);
    if (watched == edtCPF && event->type() == QEvent::FocusOut)
        Sinais::executar(this, [this] { edtCPFExit(); });
    else if (watched == DBGrid2->viewport() && event->type() == QEvent::MouseButtonRelease)
        Sinais::executar(this, [this] { DBGrid2CellClick(); });
    return tratado;
}
