// The guardian page ("Dados do responsável") of the student window: one
// guardian per student, with a photo; the guardian just saved is kept to be
// given to the next student.
#include "Pagina.Aluno.Responsavel.h"
#include "Mensagem.WhatsApp.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "Classe.Entity.Cadastro.Responsavel.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Factory.h"
#include "Form.Localizar.h"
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
// The page's resting title, restored after a save or a cancel.
const QString kTituloResponsavel = QStringLiteral("Alunos e Matrículas -> Responsável");
// Used by both ways of starting a new guardian: the "Novo" button and reusing one already known.
const QString kInserindoResponsavel =
    QStringLiteral("Alunos e Matrículas -> Responsável -> INSERINDO UM NOVO RESPONSÁVEL**");
} // namespace

// The one list that ties boxes to columns for preencher and limpar; a box left out is neither
// filled nor cleared. Saving and the copy kept for the next student name their fields separately,
// so a new field has to be added in those places too. The column names are used exactly as
// written, "ESTATO" included.
Campos TPaginaResponsavel::campos() const
{
    return {{edtResponsavelCodigo, QStringLiteral("ID")}, {edtResponsavelNome, QStringLiteral("NOME")},
        {edtResponsavelDataNascimento, QStringLiteral("DATA_NASCIMENTO")},
        {edtResponsavelDataDeCadastro, QStringLiteral("DATA_CADASTRO")},
        {edtResponsavelHorarioDeCadastro, QStringLiteral("HORA_CADASTRO")}, {edtResponsavelCPF, QStringLiteral("CPF")},
        {edtResponsavelRG, QStringLiteral("RG")}, {edtResponsavelOrgaoExpedidor, QStringLiteral("ORGAO_EXPEDIDOR")},
        {edtResponsavelNacionalidade, QStringLiteral("NACIONALIDADE")},
        {edtEstadoCivilResponsavel, QStringLiteral("ESTADO_CIVIL")},
        {edtProfissaoResponsavel, QStringLiteral("PROFISSAO")}, {edtResponsavelCEP, QStringLiteral("CEP")},
        {edtResponsavelEndereco, QStringLiteral("ENDERECO")}, {edtResponsavelBairro, QStringLiteral("BAIRRO")},
        {edtResponsavelComplemento, QStringLiteral("COMPLEMENTO")}, {edtResponsavelNumero, QStringLiteral("NUMERO")},
        {edtResponsavelCidade, QStringLiteral("CIDADE")}, {edtResponsavelEstado, QStringLiteral("ESTATO")},
        {edtResponsavelTelefone, QStringLiteral("TELEFONE")}, {edtResponsavelCelular, QStringLiteral("CELULAR")},
        {edtResponsavelWhatApp, QStringLiteral("WHATSAPP")}, {edtResponsavelEmail, QStringLiteral("EMAIL")},
        {edtResponsavelObservacao, QStringLiteral("OBS")}, {edtParentesco, QStringLiteral("PARENTESCO")}};
}

// Builds the form, hands its buttons to the shared controller and opens an empty dataset, leaving
// the page locked until a student is shown. From then on carregarResponsavel loads the guardian
// each time the student changes or the context reports the guardian as out of date.
TPaginaResponsavel::TPaginaResponsavel(QWidget *pai, TContextoAlunoMatricula &contextoAluno)
    : TPaginaAluno(pai, contextoAluno, QStringLiteral("tsResponsavel")),
      FEntityResponsavel(TClasseEntityCadastroResponsavel::New())
{
    auto *l = new QVBoxLayout(this);
    auto *botoes = new QHBoxLayout;
    sbNovoResponsavel = botao(this, botoes, "sbNovoResponsavel", "Novo", "F2");
    sbSalvarResponsavel = botao(this, botoes, "sbSalvarResponsavel", "Salvar", "F3");
    sbEditarResponsavel = botao(this, botoes, "sbEditarResponsavel", "Editar", "F4");
    sbExcluirResponsavel = botao(this, botoes, "sbExcluirResponsavel", "Excluir", "F5");
    sbCancelarResponsavel = botao(this, botoes, "sbCancelarResponsavel", "Cancelar", "F6");
    SpeedButton11 = botao(this, botoes, "SpeedButton11", "Reutilizar responsável",
        "Reutilizar os dados do último responsável cadastrado");
    SpeedButton16 = botao(
        this, botoes, "SpeedButton16", "Buscar responsável", "Reutilizar os dados do último responsável cadastrado");
    botoes->addStretch();
    l->addLayout(botoes);

    auto *corpo = new QHBoxLayout;
    auto *grade = new QGridLayout;
    Formulario f(this, grade, &TClasseEntityCadastroResponsavel::colunas());
    f.texto(edtResponsavelCodigo, "edtResponsavelCodigo", "Código", nullptr);
    edtResponsavelCodigo->setProperty("campoDaPagina", false);
    edtResponsavelCodigo->setReadOnly(true);
    f.texto(edtResponsavelNome, "edtResponsavelNome", "Nome *", "NOME", nullptr, 3);
    f.texto(edtParentesco, "edtParentesco", "Parentesco *", "PARENTESCO", nullptr, 2);
    f.texto(edtResponsavelDataNascimento, "edtResponsavelDataNascimento", "Data nascimento *", nullptr, "00/00/0000; ");
    f.texto(edtResponsavelDataDeCadastro, "edtResponsavelDataDeCadastro", "Data de cadastro", nullptr, "00/00/0000; ");
    f.texto(edtResponsavelHorarioDeCadastro, "edtResponsavelHorarioDeCadastro", "Horario de cadastro", nullptr,
        "00:00:00; ");
    // The caption label is kept because verificarCpf receives it along with the box when the CPF
    // is left.
    f.texto(edtResponsavelCPF, "edtResponsavelCPF", "CPF", "CPF", nullptr, 1, &Label29);
    Label29->setObjectName(QStringLiteral("Label29"));
    f.texto(edtResponsavelRG, "edtResponsavelRG", "RG", "RG");
    f.texto(edtResponsavelOrgaoExpedidor, "edtResponsavelOrgaoExpedidor", "Órgão expedidor", "ORGAO_EXPEDIDOR");
    f.texto(edtResponsavelNacionalidade, "edtResponsavelNacionalidade", "Nacionalidade", "NACIONALIDADE");
    f.escolha(edtEstadoCivilResponsavel, "edtEstadoCivilResponsavel", "Estado civil", "ESTADO_CIVIL", estadosCivis());
    f.texto(edtProfissaoResponsavel, "edtProfissaoResponsavel", "Profissão", "PROFISSAO");
    auto *cep = new QWidget(this);
    auto *lc = new QHBoxLayout(cep);
    lc->setContentsMargins(0, 0, 0, 0);
    f.texto(edtResponsavelCEP, "edtResponsavelCEP", "CEP", "CEP");
    SpeedButton2 = Controles::botao(cep, QStringLiteral("SpeedButton2"), QStringLiteral("..."));
    SpeedButton2->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
    lc->addWidget(SpeedButton2);
    // The CEP box is already placed by f.texto; this widget holds only the search button and goes
    // in as an entry of its own with an empty caption.
    f.colocar(QString(), cep);
    f.texto(edtResponsavelEndereco, "edtResponsavelEndereco", "Endereço", "ENDERECO", nullptr, 2);
    f.texto(edtResponsavelBairro, "edtResponsavelBairro", "Bairro", "BAIRRO");
    f.texto(edtResponsavelComplemento, "edtResponsavelComplemento", "Complemento", "COMPLEMENTO");
    f.texto(edtResponsavelNumero, "edtResponsavelNumero", "Número", "NUMERO");
    f.texto(edtResponsavelCidade, "edtResponsavelCidade", "Cidade", "CIDADE");
    f.escolha(edtResponsavelEstado, "edtResponsavelEstado", "Estado", "ESTATO");
    f.texto(edtResponsavelTelefone, "edtResponsavelTelefone", "Telefone", "TELEFONE", "(00)0000-0000; ");
    f.texto(edtResponsavelCelular, "edtResponsavelCelular", "Celular", "CELULAR", "(00)00000-0000; ");
    auto *zap = new QWidget(this);
    auto *lz = new QHBoxLayout(zap);
    lz->setContentsMargins(0, 0, 0, 0);
    f.texto(edtResponsavelWhatApp, "edtResponsavelWhatApp", "WhatsApp", "WHATSAPP", "(00)00000-0000; ");
    SpeedButton53 =
        Controles::botao(zap, QStringLiteral("SpeedButton53"), QStringLiteral("Entrar em contato no whastapp"));
    lz->addWidget(SpeedButton53);
    f.colocar(QString(), zap);
    f.texto(edtResponsavelEmail, "edtResponsavelEmail", "E-mail", "EMAIL", nullptr, 2);
    f.texto(edtResponsavelObservacao, "edtResponsavelObservacao", "Observação", "OBS", nullptr, 6);
    TFactory::New()->retornarUF()->preencherCombox(edtResponsavelEstado);
    // Filling an empty combo box selects its first item, so the choice is cleared to keep a state
    // nobody picked from being shown or saved.
    edtResponsavelEstado->setCurrentIndex(-1);
    corpo->addLayout(grade, 1);
    TPainelFoto::Nomes nomes;
    nomes.painel = QStringLiteral("pnlFotoResponsavel");
    nomes.imagem = QStringLiteral("Image2");
    nomes.camera = QStringLiteral("dxCameraControl2");
    nomes.ativar = QStringLiteral("SpeedButton9");
    nomes.capturar = QStringLiteral("SpeedButton6");
    nomes.buscar = QStringLiteral("SpeedButton8");
    nomes.limpar = QStringLiteral("SpeedButton10");
    pnlFotoResponsavel = new TPainelFoto(nomes, this);
    corpo->addWidget(pnlFotoResponsavel, 0, Qt::AlignTop);
    l->addLayout(corpo);
    l->addStretch();

    // The controller needs these buttons before the first controleBotoesResponsavel call further
    // down.
    contexto().botoes().btResponsavelNovo(sbNovoResponsavel);
    contexto().botoes().btResponsavelSalvar(sbSalvarResponsavel);
    contexto().botoes().btResponsavelEditar(sbEditarResponsavel);
    contexto().botoes().btResponsavelExluir(sbExcluirResponsavel);
    contexto().botoes().btResponsavelCancelar(sbCancelarResponsavel);

    conectar(sbNovoResponsavel, &QPushButton::clicked, this, [this] { sbNovoResponsavelClick(); });
    conectar(sbSalvarResponsavel, &QPushButton::clicked, this, [this] { sbSalvarResponsavelClick(); });
    conectar(sbEditarResponsavel, &QPushButton::clicked, this, [this] { sbEditarResponsavelClick(); });
    conectar(sbCancelarResponsavel, &QPushButton::clicked, this, [this] { sbCancelarResponsavelClick(); });
    conectar(sbExcluirResponsavel, &QPushButton::clicked, this, [this] { sbExcluirResponsavelClick(); });
    conectar(SpeedButton11, &QPushButton::clicked, this, [this] { reutilizarResponsavel(false); });
    conectar(SpeedButton16, &QPushButton::clicked, this, [this] { reutilizarResponsavel(true); });
    conectar(SpeedButton2, &QPushButton::clicked, this, [this] {
        buscarCep(sbNovoResponsavel,
            {edtResponsavelCEP, edtResponsavelEndereco, edtResponsavelComplemento, edtResponsavelCidade,
                edtResponsavelEstado, edtResponsavelBairro});
    });
    // One handler for the page's own button and for the request that comes through the context. It
    // takes the number from the dataset, not from the box, and does nothing when the student has
    // no guardian.
    auto numeroResponsavel = [this] {
        DataSet &ds = FEntityResponsavel->dados();
        if (ds.active() && !ds.isEmpty())
            MensagemWhatsApp::abrirConversa(ds.fieldByName(QStringLiteral("WHATSAPP")).asString());
    };
    conectar(SpeedButton53, &QPushButton::clicked, this, numeroResponsavel);
    conectar(&contexto(), &TContextoAlunoMatricula::mensagemResponsavelPedida, this, numeroResponsavel);
    aoSair(edtResponsavelCPF, [this] { verificarCpf(edtResponsavelCPF, Label29, QStringLiteral("CPF")); });
    // Refills the boxes when the dataset's row changes; the handler itself holds back while a
    // record is being edited.
    conectar(&FEntityResponsavel->dados(), &DataSet::currentChanged, this, [this] { ds_ResponsavelDataChange(); });

    // Student 0 is what this page treats as "no student". Querying for it opens the dataset before
    // anyone is shown.
    FEntityResponsavel->getCampo(QStringLiteral("ID_ALUNO")).getValor(QStringLiteral("0")).sqlPesquisaEstatica();
    contexto().botoes().controleBotoesResponsavel(QStringLiteral("cancelar"));
    // Comes after the controller call, which sets the buttons by action and does not look at
    // whether there is a guardian to edit.
    sbEditarResponsavel->setEnabled(false);
    travar(this, true);
    ds_ResponsavelDataChange();
    // The context gets the address of the entity's own dataset, so whoever reads the guardian
    // there sees the same row as this page.
    contexto().definirResponsavelMostrado(&FEntityResponsavel->dados());
    conectar(&contexto(), &ContextoAluno::alunoMudou, this, [this] { carregarResponsavel(); });
    conectar(&contexto(), &TContextoAlunoMatricula::responsavelDesatualizado, this, [this] { carregarResponsavel(); });
}

// Loads the context's current student's guardian and returns the page to its locked, resting
// state, whatever was going on before.
void TPaginaResponsavel::carregarResponsavel()
{
    // A record still being inserted or edited belongs to the previous student and is given up
    // without a question, before the query replaces the rows.
    if (FEntityResponsavel->dados().state() != DataSet::State::Browse)
        FEntityResponsavel->cancelar();
    // Drops a photo in progress so that it cannot end up with the next student's guardian.
    pnlFotoResponsavel->largarFoto();
    FEntityResponsavel->getCampo(QStringLiteral("ID_ALUNO"))
        .getValor(QString::number(contexto().aluno()))
        .sqlPesquisaEstatica();
    ds_ResponsavelDataChange();
    contexto().botoes().controleBotoesResponsavel(QStringLiteral("cancelar"));
    const bool temResponsavel = !FEntityResponsavel->dados().isEmpty();
    // The controller's "cancelar" state does not depend on the data, so these two are then set by
    // whether a guardian was found; both need a row to work on.
    sbEditarResponsavel->setEnabled(temResponsavel);
    sbExcluirResponsavel->setEnabled(temResponsavel);
    travar(this, true);
}

void TPaginaResponsavel::ds_ResponsavelDataChange()
{
    DataSet &ds = FEntityResponsavel->dados();
    // While a record is being inserted or edited, the boxes hold what the user typed and the
    // dataset does not have it yet. Refilling then would wipe the typing, so callers that want a
    // refill first bring the dataset back to Browse.
    if (ds.active() && ds.state() != DataSet::State::Browse)
        return;
    preencher(campos(), ds);
    TPainelFoto::mostrarEm(pnlFotoResponsavel->Image1, fotoDaLinha(ds));
}

// Empties the boxes and the picture only. The dataset and a photo held by the photo service are
// left alone.
void TPaginaResponsavel::limparResponsavel()
{
    limpar(campos());
    pnlFotoResponsavel->limparImagem();
}

// Starts a new guardian for the shown student. The record is written only by
// sbSalvarResponsavelClick, which recognises it by the Insert state set here.
void TPaginaResponsavel::sbNovoResponsavelClick()
{
    if (contexto().aluno() == 0)
        return;
    // The check for an existing guardian comes before the boxes are cleared, so a refusal leaves
    // the page showing what it did.
    FEntityResponsavel->verificarResponsavel(contexto().aluno());
    limparResponsavel();
    // Clearing the picture does not reach the photo service, so a photo it still holds is
    // discarded separately and is not saved with the new guardian.
    pnlFotoResponsavel->servico().descartar();
    edtResponsavelNome->setFocus();
    FEntityResponsavel->inserir();
    // The defaults are written after inserir(): from then on ds_ResponsavelDataChange leaves the
    // boxes alone and cannot overwrite them.
    edtResponsavelDataDeCadastro->setText(Datas::paraTexto(Clock::today()));
    edtResponsavelHorarioDeCadastro->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    edtResponsavelNumero->setText(QStringLiteral("0"));
    contexto().botoes().controleBotoesResponsavel(QStringLiteral("novo"));
    definirLegenda(kInserindoResponsavel);
    registrarEvento(QStringLiteral("Iniciou o processor para inseir um novo responsável"));
    travar(this, false);
}

void TPaginaResponsavel::sbEditarResponsavelClick()
{
    if (FEntityResponsavel->dados().isEmpty())
        return;
    // A photo held from before this edit is discarded, so the save deals only with one chosen from
    // now on.
    pnlFotoResponsavel->servico().descartar();
    edtResponsavelNome->setFocus();
    FEntityResponsavel->editar();
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Responsável -> EDITANDO O RESPONSÁVEL SELECIONADO**"));
    contexto().botoes().controleBotoesResponsavel(QStringLiteral("editar"));
    travar(this, false);
    // The boxes still show the stored values here, so the log names the guardian as it was before
    // the edit.
    registrarEvento(QStringLiteral("Iniciou o processo para editar os dados do responsável: ")
        + edtResponsavelCodigo->text() + QStringLiteral(" ") + edtResponsavelNome->text());
}

// Gives up a new or edited guardian: the photo in progress and the record are both dropped, then
// the page is locked again.
void TPaginaResponsavel::sbCancelarResponsavelClick()
{
    pnlFotoResponsavel->largarFoto();
    FEntityResponsavel->cancelar();
    definirLegenda(kTituloResponsavel);
    contexto().botoes().controleBotoesResponsavel(QStringLiteral("cancelar"));
    travar(this, true);
    // Called last and directly, because the boxes still hold the abandoned typing; with the record
    // cancelled the refill is no longer held back.
    ds_ResponsavelDataChange();
}

void TPaginaResponsavel::sbExcluirResponsavelClick()
{
    DataSet &ds = FEntityResponsavel->dados();
    if (ds.isEmpty())
        return;
    // The ID and the name are taken before the delete, since the log line is written when the row
    // is already gone.
    const QString id = ds.fieldByName(QStringLiteral("ID")).asString();
    const QString nome = edtResponsavelNome->text();
    // The question is asked before the operation opens, so no transaction waits for the user's
    // answer.
    if (!FEntityResponsavel->opConfirmarExclusao())
        return;
    bool excluiu = false;
    {
        Database::Transaction operacao;
        excluiu = FEntityResponsavel->opExcluir();
        // The log line belongs to the same operation as the delete, so neither is kept without the
        // other. When nothing was deleted nothing is logged, and the commit has nothing to keep.
        if (excluiu)
            registrarEvento(QStringLiteral("Excluiu o responsavel: ") + id + QStringLiteral(" ") + nome);
        operacao.commit();
    }
    if (!excluiu)
        return;
    ds_ResponsavelDataChange();
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Responsável -> REGISTRO SELECIONADO EXCLUIDO**"));
    contexto().botoes().controleBotoesResponsavel(QStringLiteral("excluir"));
    travar(this, true);
}

// Writes the guardian and its log line in one operation, keeps a copy for the next student and
// moves on to the enrolment page. The copy is made only after the commit, so a save that fails
// does not replace the guardian held before.
void TPaginaResponsavel::sbSalvarResponsavelClick()
{
    DataSet &ds = FEntityResponsavel->dados();
    // Without a record started by "Novo", "Editar" or a reuse there is nothing to write.
    if (ds.state() != DataSet::State::Insert && ds.state() != DataSet::State::Edit)
        return;
    // Fetched before the transaction opens, so a problem with the photo ends the save before the
    // database is touched.
    const std::optional<QByteArray> foto = pnlFotoResponsavel->servico().paraGravar();
    {
        Database::Transaction operacao;
        // The setters pass each box's value to the entity, and gravar() at the end of the chain
        // does the writing. The student's number and name come from the context, not from a box.
        FEntityResponsavel->getNOME(edtResponsavelNome)
            .getID_ALUNO(contexto().aluno())
            .getNOME_ALUNO(contexto().nomeAluno())
            .getDATA_NASCIMENTO(edtResponsavelDataNascimento)
            .getDATA_CADASTRO(edtResponsavelDataDeCadastro)
            .getHORA_CADASTRO(edtResponsavelHorarioDeCadastro)
            .getCPF(edtResponsavelCPF)
            .getRG(edtResponsavelRG)
            .getORGAO_EXPEDIDOR(edtResponsavelOrgaoExpedidor)
            .getENDERECO(edtResponsavelEndereco)
            .getBAIRRO(edtResponsavelBairro)
            .getNUMERO(edtResponsavelNumero)
            .getCOMPLEMENTO(edtResponsavelComplemento)
            .getCEP(edtResponsavelCEP)
            .getCIDADE(edtResponsavelCidade)
            .getESTATO(edtResponsavelEstado)
            .getTELEFONE(edtResponsavelTelefone)
            .getCELULAR(edtResponsavelCelular)
            .getWHATSAPP(edtResponsavelWhatApp)
            .getEMAIL(edtResponsavelEmail)
            .getNACIONALIDADE(edtResponsavelNacionalidade)
            .getFOTO(foto)
            .getOBS(edtResponsavelObservacao)
            .getESTADO_CIVIL(edtEstadoCivilResponsavel)
            .getPROFISSAO(edtProfissaoResponsavel)
            .getPARENTESCO(edtParentesco)
            .gravar();
        // The ID comes from the dataset after gravar(), not from the code box, which is refilled
        // only further down.
        registrarEvento(QStringLiteral("Salvou as alterações / edições nos dados do responsável: ")
            + ds.fieldByName(QStringLiteral("ID")).asString() + QStringLiteral(" ") + edtResponsavelNome->text());
        operacao.commit();
    }
    definirLegenda(kTituloResponsavel);
    contexto().botoes().controleBotoesResponsavel(QStringLiteral("salvar"));
    travar(this, true);
    // The guardian just saved can be given to the next student.
    TClasseDadosResponsavelTemporario &h = contexto().responsavel();
    // h refers to the object held by the context, so it outlives this student. The boxes still
    // hold the saved values here; that is why the copy comes before ds_ResponsavelDataChange.
    h.NOME = edtResponsavelNome->text();
    h.DATA_NASCIMENTO = dataDe(edtResponsavelDataNascimento);
    h.DATA_CADASTRO = dataDe(edtResponsavelDataDeCadastro);
    h.HORA_CADASTRO = horaDe(edtResponsavelHorarioDeCadastro);
    h.CPF = edtResponsavelCPF->text();
    h.RG = edtResponsavelRG->text();
    h.ORGAO_EXPEDIDOR = edtResponsavelOrgaoExpedidor->text();
    h.ENDERECO = edtResponsavelEndereco->text();
    h.BAIRRO = edtResponsavelBairro->text();
    // toInt gives 0 for what is not a whole number, so an empty box or "S/N" is held as 0, the
    // value a new guardian starts with.
    h.NUMERO = edtResponsavelNumero->text().trimmed().toInt();
    h.COMPLEMENTO = edtResponsavelComplemento->text();
    h.CEP = edtResponsavelCEP->text();
    h.CIDADE = edtResponsavelCidade->text();
    h.ESTATO = edtResponsavelEstado->currentText();
    // displayText keeps the blanks of a masked box where text() drops them: with only area code 11
    // typed, it gives the brackets, the dash and the empty places between, so the digits keep
    // their positions when the number is set again.
    h.TELEFONE = edtResponsavelTelefone->displayText();
    h.CELULAR = edtResponsavelCelular->displayText();
    h.WHATSAPP = edtResponsavelWhatApp->displayText();
    h.EMAIL = edtResponsavelEmail->text();
    h.OBS = edtResponsavelObservacao->text();
    // The photo comes from the dataset's row, so the copy carries the one stored with the
    // guardian.
    guardarNoResponsavel(h, fotoDaLinha(ds));
    pnlFotoResponsavel->largarFoto();
    // Shows the row as stored, including the code, which the boxes may not have had for a new
    // guardian.
    ds_ResponsavelDataChange();
    // Last, because it leaves this page; by now the record is committed and the page locked.
    contexto().exibirPagina(QStringLiteral("matricula"));
}

// Starts a new guardian for the shown student from the copy held by the context. With buscar the
// user first looks one up in the search window; without it the guardian last held is used as it
// is. Nothing is stored until "Salvar".
void TPaginaResponsavel::reutilizarResponsavel(bool buscar)
{
    if (contexto().aluno() == 0)
        return;
    if (buscar) {
        TFormLocalizarRegistro localizar(this);
        localizar.prepararTabela(
            QStringLiteral("CPF"), QStringLiteral("Nome do responsável"), QStringLiteral("responsavel_aluno"));
        localizar.exec();
    }
    const TClasseDadosResponsavelTemporario &h = contexto().responsavel();
    // The name stands for the whole copy: empty means none is held. After a search this ends
    // quietly, as the user simply chose nobody; on the reuse button it is reported as an error.
    if (h.NOME.isEmpty()) {
        if (buscar)
            return;
        Recusa::erro(QStringLiteral("ERRO! Nenhum responsável foi encontrado"));
    }
    // Same check as for "Novo", made before the insert starts and before any box is changed.
    FEntityResponsavel->verificarResponsavel(contexto().aluno());
    // The insert comes before the boxes are filled, so that ds_ResponsavelDataChange, held back in
    // Insert, does not put the dataset's values over them.
    FEntityResponsavel->inserir();
    pnlFotoResponsavel->servico().descartar();
    edtResponsavelNome->setText(h.NOME);
    edtResponsavelCPF->setText(h.CPF);
    edtResponsavelRG->setText(h.RG);
    edtResponsavelOrgaoExpedidor->setText(h.ORGAO_EXPEDIDOR);
    edtResponsavelCEP->setText(h.CEP);
    edtResponsavelEndereco->setText(h.ENDERECO);
    edtResponsavelBairro->setText(h.BAIRRO);
    edtResponsavelNumero->setText(QString::number(h.NUMERO));
    edtResponsavelComplemento->setText(h.COMPLEMENTO);
    edtResponsavelCidade->setText(h.CIDADE);
    // The state is a choice in a combo box, so it is selected by its text instead of being written
    // like the other boxes.
    escolher(edtResponsavelEstado, h.ESTATO);
    edtResponsavelTelefone->setText(h.TELEFONE);
    edtResponsavelCelular->setText(h.CELULAR);
    edtResponsavelWhatApp->setText(h.WHATSAPP);
    edtResponsavelEmail->setText(h.EMAIL);
    edtResponsavelObservacao->setText(h.OBS);
    pnlFotoResponsavel->limparImagem();
    // Hands the held photo to the service after the old one was discarded, so that the save stores
    // it with the new guardian.
    pnlFotoResponsavel->servico().usar(doResponsavel(h));
    edtResponsavelDataNascimento->setText(textoData(h.DATA_NASCIMENTO));
    // A missing registration date empties the time as well; an hour without its day would say
    // nothing.
    if (ZeroDate::isNoDate(h.DATA_CADASTRO)) {
        edtResponsavelDataDeCadastro->clear();
        edtResponsavelHorarioDeCadastro->clear();
    } else {
        edtResponsavelDataDeCadastro->setText(Datas::paraTexto(h.DATA_CADASTRO));
        edtResponsavelHorarioDeCadastro->setText(h.HORA_CADASTRO.toString(QStringLiteral("HH:mm:ss")));
    }
    // A guardian taken from the search is registered as of now, replacing the date and time set
    // just above. The plain reuse keeps those of the copy, so a guardian saved yesterday keeps
    // yesterday's date.
    if (buscar) {
        edtResponsavelDataDeCadastro->setText(Datas::paraTexto(Clock::today()));
        edtResponsavelHorarioDeCadastro->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    }
    // From here the page behaves as after "Novo": same buttons, same title, boxes unlocked, and
    // the user can still correct the data before saving.
    contexto().botoes().controleBotoesResponsavel(QStringLiteral("novo"));
    definirLegenda(kInserindoResponsavel);
    travar(this, false);
}
