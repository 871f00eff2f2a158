// The student page ("Dados do aluno") of the student window: the shown
// student's registration, its photo in the side menu, the import of a
// prospect, and a new student made their own guardian.
#include "Colunas.Banco.h"
#include "Pagina.Aluno.Dados.h"
#include "AppPaths.h"
#include "Classe.Ciclo.Matricula.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "Classe.Entity.Cadastro.Aluno.Dados.Interessados.h"
#include "Classe.Entity.Cadastro.Aluno.h"
#include "Classe.Entity.Cadastro.Responsavel.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Factory.h"
#include "Form.Localizar.h"
#include "Operacoes.Matricula.h"
#include "Painel.Foto.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Servico.Foto.h"
#include "Sinais.h"
#include "UClasse.UF.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CamposPessoa;

namespace {
const QString kTituloAluno = QStringLiteral("Alunos e Matrículas -> Alunos");
} // namespace

// Builds the boxes, fills the two lists from the database, adds the photo panel, and only then
// connects signals and loads the empty state. Filling the combos before their signals are
// connected keeps edtMarketingChange from running for entries nobody chose.
TPaginaDadosAluno::TPaginaDadosAluno(QWidget *pai, TContextoAlunoMatricula &contextoAluno)
    : TPaginaAluno(pai, contextoAluno, QStringLiteral("tsAlunos")),
      FEntityAlunos(TClasseEntityCadastroAluno::New()),
      FEntityResponsavel(TClasseEntityCadastroResponsavel::New())
{
    auto *l = new QVBoxLayout(this);
    auto *botoes = new QHBoxLayout;
    sbNovoAluno = botao(this, botoes, "sbNovoAluno", "Novo", "F2");
    sbSalvarAluno = botao(this, botoes, "sbSalvarAluno", "Salvar", "F3");
    sbEditarAluno = botao(this, botoes, "sbEditarAluno", "Editar", "F4");
    sbExcluirAluno = botao(this, botoes, "sbExcluirAluno", "Excluir", "F5");
    sbCancelarAluno = botao(this, botoes, "sbCancelarAluno", "Cancelar", "F6");
    sbBuscarInteressados =
        botao(this, botoes, "sbBuscarInteressados", "Buscar dos interessados", "Importar um cadastro dos interessados");
    botoes->addStretch();
    lblOperacao = new QLabel(this);
    lblOperacao->setObjectName(QStringLiteral("lblOperacao"));
    botoes->addWidget(lblOperacao);
    l->addLayout(botoes);

    auto *grade = new QGridLayout;
    Formulario f(this, grade, &TClasseEntityCadastroAluno::colunas());
    f.texto(edtCodigo, "edtCodigo", "Código", nullptr);
    edtCodigo->setProperty("campoDaPagina", false);
    // The code is never typed. Saving takes the id from the data set, not from this box, which
    // only shows it and passes it on to the context when it changes.
    edtCodigo->setReadOnly(true);
    f.texto(edtNome, "edtNome", "Nome *", "NOME", nullptr, 3);
    f.texto(edtDataNascimento, "edtDataNascimento", "Data nascimento *", nullptr, "00/00/0000; ");
    f.texto(edtDataCadastro, "edtDataCadastro", "Data de cadastro", nullptr, "00/00/0000; ");
    f.texto(edtHorarioCadastro, "edtHorarioCadastro", "Horário de cadastro", nullptr, "00:00:00; ");
    // The caption's label is handed back in Label8 because verificarCpf needs it together with the
    // box when the user leaves the field. The parents' CPFs do the same with Label76 and Label78.
    f.texto(edtCPF, "edtCPF", "CPF", "CPF", nullptr, 1, &Label8);
    f.texto(edtRG, "edtRG", "RG", "RG");
    f.texto(edtOrgaoExpedidor, "edtOrgaoExpedidor", "Órgão expedidor", "ORGAO_EXPEDIDOR");
    f.texto(edtNacionalidade, "edtNacionalidade", "Nacionalidade", "NACIONALIDADE");
    f.escolha(edtEstadoCivil, "edtEstadoCivil", "Estado civil", "ESTADO_CIVIL", estadosCivis());
    f.texto(edtProfissao, "edtProfissao", "Profissão", "PROFISSAO");
    auto *cep = new QWidget(this);
    auto *lc = new QHBoxLayout(cep);
    lc->setContentsMargins(0, 0, 0, 0);
    f.texto(edtCEP, "edtCEP", "CEP", "CEP");
    SpeedButton5 = Controles::botao(cep, QStringLiteral("SpeedButton5"), QStringLiteral("..."));
    SpeedButton5->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
    lc->addWidget(SpeedButton5);
    f.colocar(QString(), cep);
    f.texto(edtEndereco, "edtEndereco", "Endereço", "ENDERECO", nullptr, 2);
    f.texto(edtBairro, "edtBairro", "Bairro", "BAIRRO");
    f.texto(edtComplemento, "edtComplemento", "Complemento", "COMPLEMENTO");
    f.texto(edtNumero, "edtNumero", "Número", "NUMERO");
    f.texto(edtCidade, "edtCidade", "Cidade", "CIDADE");
    f.escolha(edtEstado, "edtEstado", "Estado", "ESTADO");
    f.texto(edtTelefone, "edtTelefone", "Telefone Fixo", "TELEFONE", "(00)00000-0000; ");
    f.texto(edtCelular, "edtCelular", "Celular", "CELULAR", "(00)00000-0000; ");
    auto *zap = new QWidget(this);
    auto *lz = new QHBoxLayout(zap);
    lz->setContentsMargins(0, 0, 0, 0);
    f.texto(edtWhatsapp, "edtWhatsapp", "WhatsApp", "WHATSAPP", "(00)00000-0000; ");
    SpeedButton54 =
        Controles::botao(zap, QStringLiteral("SpeedButton54"), QStringLiteral("Entrar em contato no whastapp"));
    lz->addWidget(SpeedButton54);
    f.colocar(QString(), zap);
    f.texto(edtEmail, "edtEmail", "E-mail", "EMAIL", nullptr, 2);
    f.escolha(edtMarketing, "edtMarketing", "Marketing", "MARKETING");
    f.texto(edtNomeDaMae, "edtNomeDaMae", "Nome da mãe", "NOME_MAE", nullptr, 2);
    f.texto(edtRgMae, "edtRgMae", "RG da mãe", "RG_MAE");
    f.texto(edtCPFMae, "edtCPFMae", "CPF da mãe", "CPF_MAE", nullptr, 1, &Label76);
    f.texto(edtNomeDoPai, "edtNomeDoPai", "Nome do pai", "NOME_PAI", nullptr, 2);
    f.texto(edtRgPai, "edtRgPai", "RG do pai", "RG_PAI");
    f.texto(edtCPFPai, "edtCPFPai", "CPF do pai", "CPF_PAI", nullptr, 1, &Label78);
    f.texto(edtAlergias, "edtAlergias", "Alergias", "ALERGIAS", nullptr, 2);
    f.texto(edtFobias, "edtFobias", "Fobias", "FOBIAS", nullptr, 2);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label76->setObjectName(QStringLiteral("Label76"));
    Label78->setObjectName(QStringLiteral("Label78"));
    f.escolha(edtOptNFE, "edtOptNFE", "Optante NFE", "OPTANTE_NFE", {QStringLiteral("SIM"), QStringLiteral("NAO")});
    f.texto(edtObservacao, "edtObservacao", "Observação", "OBS", nullptr, 6);
    l->addLayout(grade);
    l->addStretch();
    TFactory::New()->retornarUF()->preencherCombox(edtEstado);
    // A combo that receives its first item selects it by itself; -1 puts it back to nothing
    // chosen, so no state is suggested to the user.
    edtEstado->setCurrentIndex(-1);

    // The marketing sources, by name.
    SqlDataSet marketing;
    marketing.setSQL(QStringLiteral("select ID, MARKETING from MARKETING order by MARKETING"));
    marketing.open();
    for (marketing.first(); !marketing.eof(); marketing.next()) {
        // The combo holds names only. This list keeps the id beside each name, and
        // edtMarketingChange uses it to turn the chosen name back into the id that is saved.
        FListaMarketing.append({marketing.field(1).asString(), marketing.field(0).asInteger()});
        edtMarketing->addItem(marketing.field(1).asString());
    }
    marketing.close();
    edtMarketing->setCurrentIndex(-1);

    montarFoto();

    // The five buttons are handed to the context's button controller, which is later told the step
    // reached ("novo", "editar", "salvar", "excluir", "cancelar"). They must be registered before
    // the first such call, further down.
    contexto().botoes().btAlunoNovo(sbNovoAluno);
    contexto().botoes().btAlunoSalvar(sbSalvarAluno);
    contexto().botoes().btAlunoEditar(sbEditarAluno);
    contexto().botoes().btAlunoExluir(sbExcluirAluno);
    contexto().botoes().btAlunoCancelar(sbCancelarAluno);

    conectar(sbNovoAluno, &QPushButton::clicked, this, [this] { sbNovoAlunoClick(); });
    conectar(sbEditarAluno, &QPushButton::clicked, this, [this] { sbEditarAlunoClick(); });
    conectar(sbCancelarAluno, &QPushButton::clicked, this, [this] { sbCancelarAlunoClick(); });
    conectar(sbExcluirAluno, &QPushButton::clicked, this, [this] { sbExcluirAlunoClick(); });
    conectar(sbSalvarAluno, &QPushButton::clicked, this, [this] { sbSalvarAlunoClick(); });
    conectar(sbBuscarInteressados, &QPushButton::clicked, this, [this] { sbBuscarInteressadosClick(); });
    conectar(edtMarketing, &QComboBox::currentTextChanged, this, [this] { edtMarketingChange(); });
    conectar(SpeedButton5, &QPushButton::clicked, this, [this] {
        buscarCep(sbNovoAluno, {edtCEP, edtEndereco, edtComplemento, edtCidade, edtEstado, edtBairro});
    });
    conectar(
        SpeedButton54, &QPushButton::clicked, this, [this] { TPaginaAluno::whatsappAluno(contexto().aluno(), true); });
    // Sent by the search page. This page is shown first and the real button is clicked from code;
    // click() does nothing on a disabled button, so a request to edit when there is no student to
    // edit is ignored.
    conectar(&contexto(), &TContextoAlunoMatricula::alunoNovoPedido, this, [this] {
        contexto().exibirPagina(QStringLiteral("aluno"));
        sbNovoAluno->click();
    });
    conectar(&contexto(), &TContextoAlunoMatricula::edicaoAlunoPedida, this, [this] {
        contexto().exibirPagina(QStringLiteral("aluno"));
        sbEditarAluno->click();
    });
    aoSair(edtCPF, [this] {
        verificarCpf(edtCPF, Label8, QStringLiteral("CPF"));
        // Looked for only while inserting: in an edit, the CPF normally belongs to the very row
        // being edited.
        if (FEntityAlunos->dados().state() == DataSet::State::Insert)
            FEntityAlunos->verificarRegistroExistente(edtCPF);
    });
    aoSair(edtCPFMae, [this] { verificarCpf(edtCPFMae, Label76, QStringLiteral("CPF da mãe")); });
    aoSair(edtCPFPai, [this] { verificarCpf(edtCPFPai, Label78, QStringLiteral("CPF do pai")); });
    // Two separate triggers: a move or change in the data set only redraws the boxes, while a new
    // student in the context makes carregarAluno read another row.
    conectar(&FEntityAlunos->dados(), &DataSet::currentChanged, this, [this] { ds_AlunosDataChange(); });
    conectar(&contexto(), &ContextoAluno::alunoMudou, this, [this] { carregarAluno(); });
    // The additional information is saved under the code and name shown here.
    conectar(edtCodigo, &QLineEdit::textChanged, this, [this](const QString &t) { contexto().mostrarCodigoAluno(t); });
    conectar(edtNome, &QLineEdit::textChanged, this, [this](const QString &t) { contexto().mostrarNomeAluno(t); });

    // No student until one is chosen.
    FEntityAlunos->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("0")).sqlPesquisaEstatica();
    contexto().botoes().controleBotoesAlunos(QStringLiteral("cancelar"));
    // Comes after the button controller so that it has the last word: with no student loaded there
    // is nothing to edit. carregarAluno keeps the same order.
    sbEditarAluno->setEnabled(false);
    travar(this, true);
    ds_AlunosDataChange();
}

// The photo sits at the top of the side menu.
void TPaginaDadosAluno::montarFoto()
{
    TPainelFoto::Nomes nomes;
    nomes.painel = QStringLiteral("pnlFotoAluno");
    nomes.imagem = QStringLiteral("Image3");
    nomes.camera = QStringLiteral("dxCameraControl3");
    nomes.ativar = QStringLiteral("btImgLigarCamera");
    nomes.capturar = QStringLiteral("btImgCapturarFoto");
    nomes.buscar = QStringLiteral("btImgLocalizarImagem");
    nomes.limpar = QStringLiteral("btImgLimparImagem");
    pnlFotoAluno = new TPainelFoto(nomes, this);
    contexto().colocarNoMenu(pnlFotoAluno);
    // Starting the camera and loading or clearing a picture change the
    // student's photo: only while the student is inserted or edited.
    for (QPushButton *b : {pnlFotoAluno->sbAtivarCamera, pnlFotoAluno->sbBuscarFoto, pnlFotoAluno->sbLimparImagem})
        QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    auto exigirEdicao = [this] {
        if (alunoEmEdicao())
            return;
        Recusa::aviso(QStringLiteral("ATENÇÃO! Você deve selecionar e clicar no botão \"Editar\" na aba do aluno para "
                                     "que possa alterar a foto do aluno"));
    };
    conectar(pnlFotoAluno->sbAtivarCamera, &QPushButton::clicked, this, [this, exigirEdicao] {
        exigirEdicao();
        pnlFotoAluno->servico().iniciarCamera();
    });
    conectar(pnlFotoAluno->sbBuscarFoto, &QPushButton::clicked, this, [this, exigirEdicao] {
        exigirEdicao();
        pnlFotoAluno->servico().buscarArquivo();
    });
    // Outside an insert or edit the click is ignored without a notice, unlike the camera and file
    // buttons above.
    conectar(pnlFotoAluno->sbLimparImagem, &QPushButton::clicked, this, [this] {
        if (alunoEmEdicao())
            pnlFotoAluno->servico().limpar();
    });
}

// Pairs each box with its column, for loading with preencher and for emptying with limpar. Saving
// does not use it: a new field must also be added to the request in sbSalvarAlunoClick and, if
// guardians have it, to responsavelProprio.
Campos TPaginaDadosAluno::campos() const
{
    return {{edtCodigo, QStringLiteral("ID")}, {edtNome, QStringLiteral("NOME")},
        {edtDataNascimento, QStringLiteral("DATA_NASCIMENTO")}, {edtDataCadastro, QStringLiteral("DATA_CADASTRO")},
        {edtHorarioCadastro, QStringLiteral("HORA_CADASTRO")}, {edtCPF, QStringLiteral("CPF")},
        {edtRG, QStringLiteral("RG")}, {edtOrgaoExpedidor, QStringLiteral("ORGAO_EXPEDIDOR")},
        {edtNacionalidade, QStringLiteral("NACIONALIDADE")}, {edtEstadoCivil, QStringLiteral("ESTADO_CIVIL")},
        {edtProfissao, QStringLiteral("PROFISSAO")}, {edtCEP, QStringLiteral("CEP")},
        {edtEndereco, QStringLiteral("ENDERECO")}, {edtBairro, QStringLiteral("BAIRRO")},
        {edtComplemento, QStringLiteral("COMPLEMENTO")}, {edtNumero, QStringLiteral("NUMERO")},
        {edtCidade, QStringLiteral("CIDADE")}, {edtEstado, QStringLiteral("ESTADO")},
        {edtTelefone, QStringLiteral("TELEFONE")}, {edtCelular, QStringLiteral("CELULAR")},
        {edtWhatsapp, QStringLiteral("WHATSAPP")}, {edtEmail, QStringLiteral("EMAIL")},
        {edtMarketing, QStringLiteral("MARKETING")}, {edtNomeDaMae, QStringLiteral("NOME_MAE")},
        {edtRgMae, QStringLiteral("RG_MAE")}, {edtCPFMae, QStringLiteral("CPF_MAE")},
        {edtNomeDoPai, QStringLiteral("NOME_PAI")}, {edtRgPai, QStringLiteral("RG_PAI")},
        {edtCPFPai, QStringLiteral("CPF_PAI")}, {edtAlergias, QStringLiteral("ALERGIAS")},
        {edtFobias, QStringLiteral("FOBIAS")}, {edtObservacao, QStringLiteral("OBS")},
        {edtOptNFE, QStringLiteral("OPTANTE_NFE")}};
}

// The data set's state is the page's only record of whether a student is being typed; there is no
// separate flag to keep in step with it.
bool TPaginaDadosAluno::alunoEmEdicao() const
{
    const DataSet::State s = FEntityAlunos->dados().state();
    return s == DataSet::State::Insert || s == DataSet::State::Edit;
}

void TPaginaDadosAluno::edtMarketingChange()
{
    const QString nome = edtMarketing->currentText();
    if (nome.isEmpty())
        return;
    // Names are compared whole. The loop does not stop at a match, so if two sources share a name
    // the later one in the list gives the id.
    for (const auto &[marketing, id] : FListaMarketing)
        if (marketing == nome)
            FCodigoMarketing = id;
}

// Redraws the boxes, the marketing id and the photo from the current row. While a row is inserted
// or edited it returns at once, since a redraw would overwrite what the user has typed. Callers
// that want a redraw must therefore leave that state first.
void TPaginaDadosAluno::ds_AlunosDataChange()
{
    DataSet &ds = FEntityAlunos->dados();
    if (ds.active() && ds.state() != DataSet::State::Browse)
        return;
    preencher(campos(), ds);
    // Set after preencher, because filling the combo can run edtMarketingChange, which finds the
    // id by name; the id stored in the row must win. Without a row it is 0.
    FCodigoMarketing = ds.active() && !ds.isEmpty() ? ds.fieldByName(Tab::CADASTRO_ALUNO::ID_MARKETING).asInteger() : 0;
    // The generic picture stands in unless the row has a photo that can be read, so the last
    // student's face never stays on show for the next one.
    QImage foto(AppPaths::resource(QStringLiteral("person.png")));
    const QImage gravada = fotoDaLinha(ds);
    if (!gravada.isNull())
        foto = gravada;
    if (pnlFotoAluno)
        TPainelFoto::mostrarEm(pnlFotoAluno->Image1, foto);
}

// Runs when the context changes student. An insert or edit in progress is cancelled without
// asking, because the typed data belongs to the student being left. The row is then read by the
// context's id, and the page ends up locked.
void TPaginaDadosAluno::carregarAluno()
{
    if (alunoEmEdicao())
        FEntityAlunos->cancelar();
    pnlFotoAluno->largarFoto();
    FEntityAlunos->getCampo(QStringLiteral("ID")).getValor(QString::number(contexto().aluno())).sqlPesquisaEstatica();
    ds_AlunosDataChange();
    contexto().botoes().controleBotoesAlunos(QStringLiteral("cancelar"));
    // Without a row, as with id 0, neither editing nor deleting makes sense. Both buttons are set
    // after the controller's pass so that it cannot enable them again.
    const bool tem = !FEntityAlunos->dados().isEmpty();
    sbEditarAluno->setEnabled(tem);
    sbExcluirAluno->setEnabled(tem);
    travar(this, true);
}

// Empties and unlocks the page, detaches the enrolment pages from the former student and puts the
// data set in insert state. Nothing is stored until sbSalvarAlunoClick. The import of a prospect
// also starts here and then fills the boxes.
void TPaginaDadosAluno::sbNovoAlunoClick()
{
    limpar(campos());
    travar(this, false);
    pnlFotoAluno->recomecar();
    // Saving reads this box as a whole number and marks empty text as invalid, so a student
    // without a house number needs the 0.
    edtNumero->setText(QStringLiteral("0"));
    edtNome->setFocus();
    // The pages of the enrolment show nobody's enrolment while a student is new.
    contexto().iniciarAlunoNovo();
    contexto().botoes().controleBotoesAlunos(QStringLiteral("novo"));
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Alunos -> INSERINDO UM NOVO ALUNO**"));
    // From here on alunoEmEdicao is true: saving and photo changes are open, and
    // ds_AlunosDataChange leaves the boxes alone.
    FEntityAlunos->inserir();
    edtDataCadastro->setText(Datas::paraTexto(Clock::today()));
    edtHorarioCadastro->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(QStringLiteral("Iniciou o cadastro de um novo aluno"));
}

// Unlocks the boxes that already show the row. editar changes the data set's state, and it is that
// state, not the unlocked boxes, that lets sbSalvarAlunoClick go on.
void TPaginaDadosAluno::sbEditarAlunoClick()
{
    if (FEntityAlunos->dados().isEmpty())
        return;
    pnlFotoAluno->largarFoto();
    travar(this, false);
    edtNome->setFocus();
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Alunos -> EDITANDO O ALUNO SELECIONADO**"));
    FEntityAlunos->editar();
    contexto().botoes().controleBotoesAlunos(QStringLiteral("editar"));
    registrarEvento(QStringLiteral("Iniciou o processo para editar o cadastro do aluno: ")
        + FEntityAlunos->dados().fieldByName(Tab::CADASTRO_ALUNO::ID).asString() + QStringLiteral(" Nome: ")
        + edtNome->text());
}

void TPaginaDadosAluno::sbCancelarAlunoClick()
{
    pnlFotoAluno->largarFoto();
    // Must come before the redraw at the end: while the data set is still inserting or editing,
    // ds_AlunosDataChange returns early and the abandoned text would stay in the boxes.
    FEntityAlunos->cancelar();
    contexto().botoes().controleBotoesAlunos(QStringLiteral("cancelar"));
    definirLegenda(kTituloAluno);
    travar(this, true);
    ds_AlunosDataChange();
}

void TPaginaDadosAluno::sbExcluirAlunoClick()
{
    DataSet &ds = FEntityAlunos->dados();
    if (ds.isEmpty())
        return;
    // Copied now because the log line is written after the row has been deleted, when the data set
    // no longer stands on it.
    const QString id = ds.fieldByName(Tab::CADASTRO_ALUNO::ID).asString();
    const QString nome = edtNome->text();
    pnlFotoAluno->servico().enviarCameraParaTras();
    // Asked before the operation: no lock waits on the answer.
    if (!FEntityAlunos->opConfirmarExclusao())
        return;
    bool excluiu = false;
    {
        // The row and its log line, only when the row is gone.
        Database::Transaction operacao;
        excluiu = FEntityAlunos->opExcluir();
        if (excluiu)
            registrarEvento(QStringLiteral("Excluir o aluno: ") + id + QStringLiteral(" ") + nome);
        // Also reached when nothing was deleted; in that case no log line was written, and the
        // method ends just below with the page unchanged.
        operacao.commit();
    }
    if (!excluiu)
        return;
    // The photo is let go only after the deletion is committed, so a refusal or an error leaves it
    // on the page.
    pnlFotoAluno->servico().descartar();
    ds_AlunosDataChange();
    contexto().botoes().controleBotoesAlunos(QStringLiteral("excluir"));
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Alunos -> REGISTRO SELECIONANDO EXCLUIDO**"));
    travar(this, true);
}

// Gathers the boxes into one request, lets gravarAluno store it, then drops the page's own insert
// or edit and reads the student back. If gravarAluno throws, nothing below it runs, so the typed
// text and the insert or edit state are still there for another try.
void TPaginaDadosAluno::sbSalvarAlunoClick()
{
    if (!alunoEmEdicao())
        return;
    // Kept in a variable because cancelar, further down, ends the insert state, while the last
    // part of the method still has to know whether the student was new.
    const bool novo = FEntityAlunos->dados().state() == DataSet::State::Insert;
    // Repeated here because the other check runs when the CPF box is left, and a save that does
    // not move the focus would miss it.
    if (novo)
        FEntityAlunos->verificarRegistroExistente(edtCPF);
    // Taken before the panel drops its picture below. The same bytes are needed again at the end,
    // if the new student becomes their own guardian.
    const std::optional<QByteArray> foto = pnlFotoAluno->servico().paraGravar();
    OperacoesMatricula::PedidoAluno p;
    // An id of 0 marks a new student. An edit carries its id, and with it the values the data set
    // had read.
    p.idAluno = novo ? 0 : FEntityAlunos->dados().fieldByName(Tab::CADASTRO_ALUNO::ID).asInteger();
    if (!novo)
        p.lido = FEntityAlunos->dados().valoresLidos();
    p.nome = edtNome->text();
    p.dataNascimento = CicloMatricula::dataDigitada(edtDataNascimento);
    p.dataCadastro = CicloMatricula::dataDigitada(edtDataCadastro);
    // An empty time is left unset in the request, whereas both dates go through dataDigitada even
    // when their boxes are empty.
    if (!Cadastro::vazio(edtHorarioCadastro))
        p.horaCadastro = CicloMatricula::horaDigitada(edtHorarioCadastro);
    bool numeroOk = false;
    // " 12 " is trimmed and gives 12; "12A" or empty text fails the conversion and goes on as
    // invalid with the text as typed, instead of turning into a 0 nobody entered.
    const int numero = edtNumero->text().trimmed().toInt(&numeroOk);
    p.numero = numeroOk ? Digitado<int>(numero) : Digitado<int>::invalido(edtNumero->text());
    // The id goes beside the source's name, which is added to the texts below under MARKETING.
    p.idMarketing = FCodigoMarketing;
    const QList<std::pair<QLineEdit *, const char *>> textos{{edtCPF, "CPF"}, {edtRG, "RG"},
        {edtOrgaoExpedidor, "ORGAO_EXPEDIDOR"}, {edtEndereco, "ENDERECO"}, {edtBairro, "BAIRRO"},
        {edtComplemento, "COMPLEMENTO"}, {edtCEP, "CEP"}, {edtCidade, "CIDADE"}, {edtEmail, "EMAIL"},
        {edtNomeDaMae, "NOME_MAE"}, {edtNomeDoPai, "NOME_PAI"}, {edtObservacao, "OBS"},
        {edtNacionalidade, "NACIONALIDADE"}, {edtProfissao, "PROFISSAO"}, {edtAlergias, "ALERGIAS"},
        {edtFobias, "FOBIAS"}, {edtRgMae, "RG_MAE"}, {edtCPFMae, "CPF_MAE"}, {edtRgPai, "RG_PAI"},
        {edtCPFPai, "CPF_PAI"}};
    for (const auto &[e, coluna] : textos)
        p.textos.insert(QString::fromLatin1(coluna), e->text());
    // Phone boxes as they show, their mask's literals and blanks included.
    for (const auto &[e, coluna] :
        {std::pair{edtTelefone, "TELEFONE"}, std::pair{edtCelular, "CELULAR"}, std::pair{edtWhatsapp, "WHATSAPP"}})
        p.textos.insert(QString::fromLatin1(coluna), e->displayText());
    for (const auto &[c, coluna] : {std::pair{edtEstado, "ESTADO"}, std::pair{edtMarketing, "MARKETING"},
             std::pair{edtEstadoCivil, "ESTADO_CIVIL"}, std::pair{edtOptNFE, "OPTANTE_NFE"}})
        p.textos.insert(QString::fromLatin1(coluna), c->currentText());
    p.foto = foto;
    // The id in the answer is the first one a new student has; the reading back, the context and
    // the guardian search below all depend on it.
    const OperacoesMatricula::AlunoGravado gravado = OperacoesMatricula::gravarAluno(p);
    const int id = gravado.id;
    const QString nome = gravado.nome;
    // The page shows the student as stored.
    FEntityAlunos->cancelar();
    FEntityAlunos->getCampo(QStringLiteral("ID")).getValor(QString::number(id)).sqlPesquisaEstatica();
    definirCabecalho(legenda() + QStringLiteral(" -> Alunos"));
    // Comes before the steps for a new student, which take the student's id and name from the
    // context and not from these variables.
    contexto().renomearAluno(id, nome);
    contexto().botoes().controleBotoesAlunos(QStringLiteral("salvar"));
    pnlFotoAluno->largarFoto();
    travar(this, true);
    ds_AlunosDataChange();
    if (!novo)
        return;
    // A new student has no enrolment yet: the enrolment, instalment, class,
    // note and guardian pages must not keep the one shown before, or what is
    // typed next would land on another student's enrolment.
    contexto().selecionar(contexto().aluno(), 0, contexto().nomeAluno());
    // Given again because selecting a student can run carregarAluno through alunoMudou, and that
    // leaves the buttons in the "cancelar" step.
    contexto().botoes().controleBotoesAlunos(QStringLiteral("salvar"));
    // Opens the guardian data for this student before the question is asked, so that
    // responsavelProprio inserts into a set that belongs to the new student and not to the one
    // shown earlier.
    FEntityResponsavel->getCampo(QStringLiteral("ID_ALUNO")).getValor(QString::number(id)).sqlPesquisaEstatica();
    if (Msg::ask(QStringLiteral("Deseja marcar este aluno como seu próprio responsável?"),
            QStringLiteral("Pergunta do sistema!"))) {
        responsavelProprio(foto.value_or(QByteArray()));
        contexto().exibirPagina(QStringLiteral("matricula"));
        definirLegenda(QStringLiteral("Alunos e Matrículas -> Matrícula"));
    } else {
        // The guardian page, read again for the new student, shows none.
        contexto().exibirPagina(QStringLiteral("responsavel"));
    }
}

// Makes the student their own guardian by copying this page's boxes, so it has to run while they
// still show that student. The guardian row is stored first; only then is the context's guardian
// filled, so an error leaves the context's guardian untouched.
void TPaginaDadosAluno::responsavelProprio(const QByteArray &foto)
{
    try {
        Database::Transaction operacao;
        // Despite their names, these get… calls set the fields: each takes a box or a value and
        // returns the entity for the next call, and gravar at the end stores the row. An empty
        // photo is passed as nullopt, not as an empty picture.
        FEntityResponsavel->inserir()
            .getNOME(edtNome)
            .getID_ALUNO(contexto().aluno())
            .getNOME_ALUNO(contexto().nomeAluno())
            .getDATA_NASCIMENTO(edtDataNascimento)
            .getDATA_CADASTRO(edtDataCadastro)
            .getHORA_CADASTRO(edtHorarioCadastro)
            .getCPF(edtCPF)
            .getRG(edtRG)
            .getORGAO_EXPEDIDOR(edtOrgaoExpedidor)
            .getENDERECO(edtEndereco)
            .getBAIRRO(edtBairro)
            .getNUMERO(edtNumero)
            .getCOMPLEMENTO(edtComplemento)
            .getCEP(edtCEP)
            .getCIDADE(edtCidade)
            .getESTATO(edtEstado)
            .getTELEFONE(edtTelefone)
            .getCELULAR(edtCelular)
            .getWHATSAPP(edtWhatsapp)
            .getEMAIL(edtEmail)
            .getOBS(edtObservacao)
            .getNACIONALIDADE(edtNacionalidade)
            .getFOTO(foto.isEmpty() ? std::nullopt : std::optional<QByteArray>(foto))
            .getPROFISSAO(edtProfissao)
            .getESTADO_CIVIL(edtEstadoCivil)
            .gravar();
        // Inside the try, so that a commit that fails also cancels the waiting row.
        operacao.commit();
    } catch (...) {
        // Nothing was kept: no guardian row waits half typed.
        FEntityResponsavel->cancelar();
        // Passed on so that the caller does not move to the enrolment page as if there were a
        // guardian. The student was stored earlier, outside this transaction, and stays.
        throw;
    }
    contexto().atualizarResponsavel();
    // A reference to the holder in the context, not a copy: each assignment below is seen at once
    // by whoever reads the context's guardian.
    TClasseDadosResponsavelTemporario &h = contexto().responsavel();
    h.NOME = edtNome->text();
    h.DATA_NASCIMENTO = dataDe(edtDataNascimento);
    h.DATA_CADASTRO = dataDe(edtDataCadastro);
    h.HORA_CADASTRO = horaDe(edtHorarioCadastro);
    h.CPF = edtCPF->text();
    h.RG = edtRG->text();
    h.ORGAO_EXPEDIDOR = edtOrgaoExpedidor->text();
    h.ENDERECO = edtEndereco->text();
    h.BAIRRO = edtBairro->text();
    // Text that is not a whole number becomes 0 here: toInt is called without a success flag.
    h.NUMERO = edtNumero->text().trimmed().toInt();
    h.COMPLEMENTO = edtComplemento->text();
    h.CEP = edtCEP->text();
    h.CIDADE = edtCidade->text();
    h.ESTATO = edtEstado->currentText();
    // Phones are kept as shown, mask included, in the same form as the student's row: 1134567890
    // typed into the box gives "(11)34567-890" followed by one blank for the missing digit.
    h.TELEFONE = edtTelefone->displayText();
    h.CELULAR = edtCelular->displayText();
    h.WHATSAPP = edtWhatsapp->displayText();
    h.EMAIL = edtEmail->text();
    h.OBS = edtObservacao->text();
    h.NACIONALIDADE = edtNacionalidade->text();
    h.profissao = edtProfissao->text();
    guardarNoResponsavel(h, imagemDe(foto));
    contexto().botoes().controleBotoesResponsavel(QStringLiteral("salvar"));
}

// Lets the user pick a prospect, starts a new student and copies the prospect into the boxes. The
// dialog lives in its own block, so it is gone before the page starts to change.
void TPaginaDadosAluno::sbBuscarInteressadosClick()
{
    bool escolheu = false;
    {
        TFormLocalizarRegistro localizar(this);
        localizar.prepararTabelaInteressados(QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF"),
            QStringLiteral("INTERESSADOS"), nullptr);
        escolheu = localizar.exec() == QDialog::Accepted;
    }
    // Closed without a pick: the holder still has an earlier prospect (or
    // none), which must not become a student.
    if (!escolheu)
        return;
    // A student being typed is not replaced: the import gives up.
    if (!sbNovoAluno->isEnabled()) {
        sbCancelarAlunoClick();
        return;
    }
    // Has to come before the copying: it empties the boxes and would wipe out values set earlier.
    sbNovoAlunoClick();
    const TClasseDadosInteressados &p = contexto().interessados();
    edtNome->setText(p.NOME);
    edtDataNascimento->setText(textoData(p.DATA_NASCIMENTO));
    edtCPF->setText(p.CPF);
    edtRG->setText(p.RG);
    edtCEP->setText(p.CEP);
    edtEndereco->setText(p.ENDERECO);
    edtBairro->setText(p.BAIRRO);
    edtComplemento->setText(p.COMPLEMENTO);
    edtNumero->setText(QString::number(p.NUMERO));
    edtCidade->setText(p.CIDADE);
    escolher(edtEstado, p.ESTADO);
    edtTelefone->setText(p.TELEFONE);
    edtCelular->setText(p.CELULAR);
    edtWhatsapp->setText(p.WHATSAPP);
    edtEmail->setText(p.EMAIL);
    // Choosing the name fires edtMarketingChange, which sets the id to be saved, provided the
    // prospect's source is among those listed.
    escolher(edtMarketing, p.MARKETING);
    edtDataCadastro->setText(Datas::paraTexto(Clock::today()));
    edtHorarioCadastro->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    // Nothing is stored yet: the page stays in insert state with every box open to correction, and
    // saving goes through the same path as a student typed by hand, duplicate check included.
    lblOperacao->setText(QStringLiteral("Operação -> Aba cadastro de alunos -> Inserindo"));
}
