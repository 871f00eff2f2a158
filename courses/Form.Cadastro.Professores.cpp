#include "Form.Cadastro.Professores.h"
#include "Edit.Telefone.h"
#include "Edit.Data.h"
#include "Classe.Entity.Cadastro.Professores.h"
#include "Colunas.Banco.h"
#include "ConsultaCep.h"
#include "DataSet.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "GridModel.h"
#include "Painel.Foto.h"
#include "Servico.Foto.h"
#include "Sinais.h"
#include "Caixa.Pesquisa.h"
#include "UClasse.UF.h"
#include "UClasse.Validar.Documento.h"
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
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
    const Colunas::Tabela &tabela = TClasseEntityCadastroProfessores::colunas();

    // Two columns of fields, the photo beside them.
    auto *pagina = new QWidget;
    auto *lado = new QHBoxLayout(pagina);
    lado->setContentsMargins(0, 0, 0, 0);
    auto *grade = new QGridLayout;
    lado->addLayout(grade, 1);
    auto colocar = [pagina, grade](QLabel *rotulo, QWidget *controle, int linha, int coluna, int largura = 1) {
        rotulo->setParent(pagina);
        controle->setParent(pagina);
        rotulo->setBuddy(controle);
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
    auto rotulo = [](const QString &texto) { return new QLabel(texto); };

    edtCodigo = edit("edtCodigo", nullptr, false);
    somenteLeitura(edtCodigo);
    edtCodigo->setFocusPolicy(Qt::ClickFocus);
    edtNome = edit("edtNome", "NOME", true);
    edtDataNascimento = edit("edtDataNascimento", nullptr, false);
    TEditData::preparar(edtDataNascimento);
    edtDataCadastro = edit("edtDataCadastro", nullptr, false);
    TEditData::preparar(edtDataCadastro);
    edtCPF = edit("edtCPF", "CPF", false);
    edtCEP = edit("edtCEP", "CEP", false);
    sbBuscarCep = new QPushButton(QStringLiteral("Buscar CEP"));
    sbBuscarCep->setObjectName(QStringLiteral("sbBuscarCep"));
    sbBuscarCep->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
    sbBuscarCep->setFocusPolicy(Qt::NoFocus);
    auto *cep = new QWidget;
    auto *cepLinha = new QHBoxLayout(cep);
    cepLinha->setContentsMargins(0, 0, 0, 0);
    cepLinha->addWidget(edtCEP, 1);
    cepLinha->addWidget(sbBuscarCep);
    edtEndereco = edit("edtEndereco", "ENDERECO", true);
    edtBairro = edit("edtBairro", "BAIRRO", true);
    edtComplemento = edit("edtComplemento", "COMPLEMENTO", true);
    edtNumero = edit("edtNumero", nullptr, false);
    edtCidade = edit("edtCidade", "CIDADE", true);
    edtTelefone = new TEditTelefone(TEditTelefone::Tipo::Fixo);
    edtTelefone->setObjectName(QStringLiteral("edtTelefone"));
    edtCelular = new TEditTelefone(TEditTelefone::Tipo::Celular);
    edtCelular->setObjectName(QStringLiteral("edtCelular"));
    edtWhatsApp = new TEditTelefone(TEditTelefone::Tipo::Celular);
    edtWhatsApp->setObjectName(QStringLiteral("edtWhatsApp"));
    edtEmail = edit("edtEmail", "EMAIL", false);
    edtValorHoraAula = new TEditMoeda;
    edtValorHoraAula->setObjectName(QStringLiteral("edtValorHoraAula"));
    edtObservacao = edit("edtObservacao", "OBS", true);
    edtEstado = new QComboBox;
    edtEstado->setObjectName(QStringLiteral("edtEstado"));
    edtValorPorAluno = new TEditMoeda;
    edtValorPorAluno->setObjectName(QStringLiteral("edtValorPorAluno"));
    Label5 = rotulo(QStringLiteral("CPF"));
    Label5->setObjectName(QStringLiteral("Label5"));

    colocar(rotulo(QStringLiteral("Código")), edtCodigo, 0, 0);
    colocar(rotulo(QStringLiteral("Nome")), edtNome, 1, 0, 3);
    colocar(rotulo(QStringLiteral("Data de nascimento")), edtDataNascimento, 2, 0);
    colocar(rotulo(QStringLiteral("Data de cadastro")), edtDataCadastro, 2, 1);
    colocar(Label5, edtCPF, 3, 0);
    colocar(rotulo(QStringLiteral("CEP")), cep, 3, 1);
    colocar(rotulo(QStringLiteral("Endereço")), edtEndereco, 4, 0, 3);
    colocar(rotulo(QStringLiteral("Bairro")), edtBairro, 5, 0);
    colocar(rotulo(QStringLiteral("Complemento")), edtComplemento, 5, 1);
    colocar(rotulo(QStringLiteral("Número")), edtNumero, 6, 0);
    colocar(rotulo(QStringLiteral("Cidade")), edtCidade, 6, 1);
    colocar(rotulo(QStringLiteral("Estado")), edtEstado, 7, 0);
    colocar(rotulo(QStringLiteral("Telefone")), edtTelefone, 7, 1);
    colocar(rotulo(QStringLiteral("Celular")), edtCelular, 8, 0);
    colocar(rotulo(QStringLiteral("WhatsApp")), edtWhatsApp, 8, 1);
    colocar(rotulo(QStringLiteral("E-mail")), edtEmail, 9, 0, 3);
    colocar(rotulo(QStringLiteral("Valor por Hora aula")), edtValorHoraAula, 10, 0);
    colocar(rotulo(QStringLiteral("Valor por aluno(a)")), edtValorPorAluno, 10, 1);
    colocar(rotulo(QStringLiteral("Observação")), edtObservacao, 11, 0, 3);
    grade->setRowStretch(12, 1);

    pnlFoto = new TPainelFoto(pagina);
    lado->addWidget(pnlFoto, 0, Qt::AlignTop);
    adicionarControle(QString(), pagina);

    // The tab key goes through the fields in the register's order.
    const QList<QWidget *> ordem{edtNome, edtDataNascimento, edtDataCadastro, edtCPF, edtCEP, edtEndereco, edtBairro,
        edtComplemento, edtNumero, edtCidade, edtTelefone, edtCelular, edtWhatsApp, edtEmail, edtValorHoraAula,
        edtObservacao, edtEstado, edtValorPorAluno};
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));

    definirPrimeiroCampo(edtNome);
    definirPesquisa({{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Nome"), QStringLiteral("NOME")},
        {QStringLiteral("CPF"), QStringLiteral("CPF")}});
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this](int item) {
        static const char *colunas[] = {"ID", "NOME", "CPF"};
        if (item >= 0 && item < 3)
            CaixaPesquisa::limitar(
                SearchBox2, TClasseEntityCadastroProfessores::colunas()[QString::fromLatin1(colunas[item])]);
    });
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("professores"), QStringLiteral("frxDB_Professores"));

    conectar(sbBuscarCep, &QPushButton::clicked, this, &TFormCadastroProfessores::buscarCep);
    conectar(DBGrid2, &QAbstractItemView::clicked, this, &TFormCadastroProfessores::mostrarFotoDaLinha);
    edtCPF->installEventFilter(this);

    FEntityProfessores = TClasseEntityCadastroProfessores::New();
    vincularEntidade(FEntityProfessores.get());
}

TFormCadastroProfessores::~TFormCadastroProfessores() = default;

void TFormCadastroProfessores::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntityProfessores->getCampo(QStringLiteral("id")).getValor(QStringLiteral("%")).sqlPesquisa();
    FEntityProfessores->listarGrid(DataSource1);
    TFactory::New()->retornarUF()->preencherCombox(edtEstado);
    edtEstado->setCurrentIndex(-1);
    pnlFoto->servico().enviarCameraParaTras();
    preencherCampos();
}

int TFormCadastroProfessores::idAtual() const
{
    DataSet &ds = FEntityProfessores->dados();
    if (!ds.active() || ds.isEmpty())
        return 0;
    return ds.fieldByName(Tab::CADASTRO_PROFESSORES::ID).asInteger();
}

void TFormCadastroProfessores::preencherCampos()
{
    DataSet &ds = FEntityProfessores->dados();
    const bool linha = ds.active() && !ds.isEmpty();
    auto texto = [&ds, linha](const char *coluna) {
        return linha ? ds.fieldByName(QLatin1String(coluna)).asString() : QString();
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
    auto dinheiro = [&ds, linha](const char *coluna) {
        return linha ? ds.fieldByName(QLatin1String(coluna)).asMoney() : Money();
    };
    edtCodigo->setText(inteiro("ID"));
    edtNome->setText(texto("NOME"));
    mostrarData("DATA_NASCIMENTO", edtDataNascimento);
    mostrarData("DATA_CADASTRO", edtDataCadastro);
    edtCPF->setText(texto("CPF"));
    edtCEP->setText(texto("CEP"));
    edtEndereco->setText(texto("ENDERECO"));
    edtBairro->setText(texto("BAIRRO"));
    edtComplemento->setText(texto("COMPLEMENTO"));
    edtNumero->setText(inteiro("NUMERO"));
    edtCidade->setText(texto("CIDADE"));
    edtEstado->setCurrentIndex(edtEstado->findText(texto("ESTADO")));
    edtTelefone->setText(texto("TELEFONE"));
    edtCelular->setText(texto("CELULAR"));
    edtWhatsApp->setText(texto("WHATSAPP"));
    edtEmail->setText(texto("EMAIL"));
    edtValorHoraAula->setValor(dinheiro("VALOR_POR_HORA_AULA"));
    edtValorPorAluno->setValor(dinheiro("VALOR_POR_ALUNO"));
    edtObservacao->setText(texto("OBS"));
    // A photo taken or loaded for one teacher is never saved with another.
    const int id = linha ? ds.fieldByName(Tab::CADASTRO_PROFESSORES::ID).asInteger() : 0;
    if (id != m_idMostrado)
        pnlFoto->servico().descartar();
    m_idMostrado = id;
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

void TFormCadastroProfessores::validarCpf()
{
    if (TFactory::New()->validarDocumento()->getDocumento(edtCPF->text())) {
        cpfNeutro();
        return;
    }
    Label5->setText(QStringLiteral("CPF invalido"));
    Label5->setStyleSheet(QStringLiteral("color: red;"));
}

void TFormCadastroProfessores::buscarCep()
{
    // Only while a teacher is being inserted or edited.
    if (sbNovo->isEnabled())
        return;
    // Each address found is written in turn: the last one stays.
    for (const EnderecoCep &e : ConsultaCep().buscarEnderecos(edtCEP->text())) {
        edtCEP->setText(e.cep);
        edtEndereco->setText(QStringLiteral("Rua ") + e.logradouro);
        edtComplemento->setText(e.complemento);
        edtCidade->setText(e.municipio);
        edtEstado->setCurrentIndex(edtEstado->findText(e.uf));
        edtBairro->setText(e.bairro);
    }
}

void TFormCadastroProfessores::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    pnlFoto->servico().enviarCameraParaTras();
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        if (auto *moeda = qobject_cast<TEditMoeda *>(e))
            moeda->setValor(Money()); // amounts start at zero
        else if (!qobject_cast<QComboBox *>(e->parentWidget()))
            e->clear();
    }
    for (QComboBox *c : findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    pnlFoto->limparImagem();
    pnlFoto->servico().descartar();
    edtNome->setFocus();
    cpfNeutro();
}

void TFormCadastroProfessores::sbEditarClick()
{
    FEntityProfessores->selecionarRegistro(idAtual());
    TFormModeloBaseCadastros::sbEditarClick();
    pnlFoto->servico().enviarCameraParaTras();
}

void TFormCadastroProfessores::gravarRegistro()
{
    FEntityProfessores->getNOME(edtNome)
        .getDATA_NASCIMENTO(edtDataNascimento)
        .getDATA_CADASTRO(edtDataCadastro)
        .getCPF(edtCPF)
        .getCEP(edtCEP)
        .getENDERECO(edtEndereco)
        .getBAIRRO(edtBairro)
        .getCOMPLEMENTO(edtComplemento)
        .getNUMERO(edtNumero)
        .getCIDADE(edtCidade)
        .getESTADO(edtEstado)
        .getTELEFONE(edtTelefone)
        .getCELULAR(edtCelular)
        .getWHATSAPP(edtWhatsApp)
        .getEMAIL(edtEmail)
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
    pnlFoto->servico().descartar();
    pnlFoto->servico().enviarCameraParaTras();
    cpfNeutro();
}

void TFormCadastroProfessores::sbExcluirClick()
{
    FEntityProfessores->selecionarRegistro(idAtual());
    pnlFoto->servico().enviarCameraParaTras();
    TFormModeloBaseCadastros::sbExcluirClick();
    if (cbPesquisar->currentIndex() >= 0)
        pesquisar();
}

void TFormCadastroProfessores::sbCancelarClick()
{
    TFormModeloBaseCadastros::sbCancelarClick();
    pnlFoto->servico().enviarCameraParaTras();
    pnlFoto->servico().descartar();
}

void TFormCadastroProfessores::pesquisar()
{
    static const char *colunas[] = {"ID", "NOME", "CPF"};
    const int item = cbPesquisar->currentIndex();
    const QString campo = item >= 0 && item < 3 ? QString::fromLatin1(colunas[item]) : QString();
    const QString valor = SearchBox2->text().isEmpty() ? QStringLiteral("%") : SearchBox2->text();
    FEntityProfessores->getCampo(campo).getValor(valor).sqlPesquisa().listarGrid(DataSource1);
}

bool TFormCadastroProfessores::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtCPF && event->type() == QEvent::FocusOut)
        Sinais::executar(this, [this] { validarCpf(); });
    return TFormModeloBaseCadastros::eventFilter(watched, event);
}
