/*
 * Builds the certificate request form, copies the entity's current row into its boxes and, on
 * saving, checks the boxes and hands their values back. FEntity is the link to the data:
 * preencherCampos reads its dataset, gravarRegistro passes it the values and ends with gravar, and
 * localizarAluno asks it for what a chosen student's request needs. The boxes are the working
 * copy, so a student picked in the lookup reaches the row only through gravarRegistro. sbNovoClick
 * and sbEditarClick run the base version first and then add their own defaults, focus and event
 * entry.
 */
#include "Form.Certificados.h"
#include "Classe.Entity.Certificado.h"
#include "Colunas.h"
#include "Dialogs.h"
#include "Edit.Data.h"
#include "Form.Localizar.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// Day zero of the OLE date count. A date column holding it counts as not set, and preencherCampos
// turns it into a blank box.
const QDate kDataZero(1899, 12, 30);

// Several labelled controls on one row of the Cadastro page: the first
// label is the row's, the others stand beside their controls.
QWidget *linha(const QList<QPair<QString, QWidget *>> &controles)
{
    // The controls arrive without a parent; adding them to this layout makes w their owner. The
    // caller must place w in turn, which the constructor does through adicionarControle.
    auto *w = new QWidget;
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    for (qsizetype i = 0; i < controles.size(); ++i) {
        // The label of the first pair is never read, which is why the callers pass an empty one
        // there and give the real text to adicionarControle.
        if (i > 0) {
            auto *rotulo = new QLabel(controles[i].first, w);
            rotulo->setBuddy(controles[i].second);
            layout->addWidget(rotulo);
        }
        // The equal stretch makes the controls share the width left over by the labels.
        layout->addWidget(controles[i].second, 1);
    }
    return w;
}

QLineEdit *edit(const QString &nome, const QString &coluna = {})
{
    auto *e = new QLineEdit;
    e->setObjectName(nome);
    // A box without a column name gets no limit from the table; the code and time boxes are made
    // this way.
    if (!coluna.isEmpty())
        Colunas::limitar(e, TClasseEntityCertificado::colunas()[coluna]);
    return e;
}

TEditData *caixaData(const QString &nome)
{
    auto *e = new TEditData;
    e->setObjectName(nome);
    e->setCalendarPopup(true);
    return e;
}

QLineEdit *hora(const QString &nome)
{
    QLineEdit *e = edit(nome);
    // A 0 in the mask is a digit that may be left out, and the character after the semicolon is
    // the blank. The box can therefore be left empty or half typed, and horaDe has to tell the two
    // apart.
    e->setInputMask(u"00:00:00; "_s);
    return e;
}

// A masked time box: blank, or the time it holds (invalid when none).
QTime horaDe(const QLineEdit *e, bool &vazia)
{
    // text() drops the mask's blanks but keeps its separators, so an untouched box gives "::" and
    // only removing the colons shows it is empty. A half typed "12:30:" leaves "1230": vazia is
    // false, yet the time returned is invalid.
    const QString texto = e->text().remove(u':').trimmed();
    vazia = texto.isEmpty();
    return QTime::fromString(e->text(), u"HH:mm:ss"_s);
}

// An integer field: blank and non-numbers refused naming the field.
int inteiro(QLineEdit *e, const QString &vazio, const QString &invalido)
{
    // Relies on Recusa::erro not returning, so a value comes back only after both checks. Zero and
    // negative numbers pass; "12a" is refused, and so is 3000000000, which does not fit an int.
    const QString texto = e->text().trimmed();
    if (texto.isEmpty())
        Recusa::erro(vazio, e);
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok)
        Recusa::erro(invalido, e);
    return valor;
}
} // namespace

TFormCertificados::TFormCertificados(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(u"FormCertificados"_s);
    setWindowTitle(u"Certificados"_s);
    resize(980, 620);

    // The boxes are created first and placed afterwards. Those given a column name take their
    // limit from the entity's column list.
    edtCodigo = edit(u"edtCodigo"_s);
    somenteLeitura(edtCodigo);
    edtNome = edit(u"edtNome"_s, u"NOME"_s);
    maiusculas(edtNome);
    edtCodigoAluno = edit(u"edtCodigoAluno"_s);
    SpeedButton3 = new QToolButton;
    SpeedButton3->setObjectName(u"SpeedButton3"_s);
    SpeedButton3->setText(u"..."_s);
    SpeedButton3->setToolTip(u"Pesquisar aluno"_s);
    SpeedButton3->setAccessibleName(u"Pesquisar aluno"_s);
    // Keeps the keyboard in the boxes: a click on the lookup does not move the focus, and Tab
    // skips the button.
    SpeedButton3->setFocusPolicy(Qt::NoFocus);
    edtMatricula = edit(u"edtMatricula"_s);
    edtRG = edit(u"edtRG"_s, u"RG"_s);
    edtCPF = edit(u"edtCPF"_s, u"CPF"_s);
    edtPacote = edit(u"edtPacote"_s, u"PACOTE"_s);
    edtModulo = edit(u"edtModulo"_s, u"MODULO"_s);
    edtCargaHoraria = edit(u"edtCargaHoraria"_s, u"CARGA_HORARIA"_s);
    edtDuracao = edit(u"edtDuracao"_s, u"DURACAO"_s);
    edtDataPedido = caixaData(u"edtDataPedido"_s);
    edtHoraPedido = hora(u"edtHoraPedido"_s);
    edtDataRetirada = caixaData(u"edtDataRetirada"_s);
    edtHorarioRetirada = hora(u"edtHorarioRetirada"_s);
    edtLivro = edit(u"edtLivro"_s, u"LIVRO"_s);
    edtFolha = edit(u"edtFolha"_s, u"FOLHA"_s);
    edtRegistro = edit(u"edtRegistro"_s, u"REGISTRO"_s);
    edtEntregue = new QComboBox;
    edtEntregue->setObjectName(u"edtEntregue"_s);
    // These two texts are also the stored values: gravarRegistro saves the current text and
    // preencherCampos looks the stored one up in this list.
    edtEntregue->addItems({u"Sim"_s, u"Nao"_s});
    edtNumeroCertificado = edit(u"edtNumeroCertificado"_s);
    somenteLeitura(edtNumeroCertificado);
    edtObservacao = edit(u"edtObservacao"_s, u"OBS"_s);
    edtDataInicio = caixaData(u"edtDataInicio"_s);
    edtDataTermino = caixaData(u"edtDataTermino"_s);

    // Joins the student code and its lookup button into one widget, so that linha treats the pair
    // as a single control under one label.
    auto *aluno = new QWidget;
    auto *alunoLayout = new QHBoxLayout(aluno);
    alunoLayout->setContentsMargins(0, 0, 0, 0);
    alunoLayout->addWidget(edtCodigoAluno, 1);
    alunoLayout->addWidget(SpeedButton3);

    // A row made by linha is a plain container, so the label returned by adicionarControle is
    // pointed at the first box inside it. Rows holding a single edit are passed directly and need
    // no such step.
    adicionarControle(
        u"Código"_s, linha({{u""_s, edtCodigo}, {u"Código do aluno"_s, aluno}, {u"Matrícula"_s, edtMatricula}}))
        ->setBuddy(edtCodigo);
    adicionarControle(u"Nome do aluno"_s, edtNome);
    adicionarControle(u"RG"_s, linha({{u""_s, edtRG}, {u"CPF"_s, edtCPF}}))->setBuddy(edtRG);
    adicionarControle(u"Pacote"_s, edtPacote);
    adicionarControle(u"Modulo"_s, edtModulo);
    adicionarControle(u"Carga horária"_s, linha({{u""_s, edtCargaHoraria}, {u"Duração (Meses)"_s, edtDuracao}}))
        ->setBuddy(edtCargaHoraria);
    adicionarControle(u"Data de início"_s, linha({{u""_s, edtDataInicio}, {u"Data de termino"_s, edtDataTermino}}))
        ->setBuddy(edtDataInicio);
    adicionarControle(u"Data do pedido"_s, linha({{u""_s, edtDataPedido}, {u"Horário do pedido"_s, edtHoraPedido}}))
        ->setBuddy(edtDataPedido);
    adicionarControle(
        u"Data da retirada"_s, linha({{u""_s, edtDataRetirada}, {u"Horário da retirada"_s, edtHorarioRetirada}}))
        ->setBuddy(edtDataRetirada);
    adicionarControle(u"Livro"_s, linha({{u""_s, edtLivro}, {u"Folha"_s, edtFolha}, {u"Registro"_s, edtRegistro}}))
        ->setBuddy(edtLivro);
    adicionarControle(u"Entregue"_s, linha({{u""_s, edtEntregue}, {u"Número do certificado"_s, edtNumeroCertificado}}))
        ->setBuddy(edtEntregue);
    adicionarControle(u"Observação"_s, edtObservacao);
    // The Tab order differs from the order on the page: the name comes before the student code,
    // and the start and end dates come last although they are shown above the request date.
    const QList<QWidget *> ordem{edtCodigo, edtNome, edtCodigoAluno, edtMatricula, edtRG, edtCPF, edtPacote, edtModulo,
        edtCargaHoraria, edtDuracao, edtDataPedido, edtHoraPedido, edtDataRetirada, edtHorarioRetirada, edtLivro,
        edtFolha, edtRegistro, edtEntregue, edtNumeroCertificado, edtObservacao, edtDataInicio, edtDataTermino};
    // Each step links a box to the one before it, so the loop starts at 1 and 22 boxes give 21
    // links. setTabOrder needs both widgets in the same window, so this must follow the
    // adicionarControle calls.
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    definirPrimeiroCampo(edtNome);

    sbNovo->setText(u"Solicitar certificado"_s);
    sbEmitir = new QPushButton(u"Emitir certificado"_s, Panel2);
    sbEmitir->setObjectName(u"sbEmitir"_s);
    sbEmitir->setToolTip(u"Emite o certificado do pedido selecionado"_s);
    sbEmitir->setFocusPolicy(Qt::NoFocus);
    // Places the button just after "Cancelar", wherever the base class has put that one.
    layoutBotoes()->insertWidget(layoutBotoes()->indexOf(sbCancelar) + 1, sbEmitir);

    // Each pair is the caption shown to the user and the column it searches.
    definirPesquisa({{u"Código do aluno"_s, u"ID_ALUNO"_s}, {u"Matricula"_s, u"ID_MATRICULA"_s}, {u"Nome"_s, u"NOME"_s},
        {u"CPF"_s, u"CPF"_s}});
    ocultarImprimir();

    conectar(SpeedButton3, &QToolButton::clicked, this, [this] { localizarAluno(); });
    conectar(sbEmitir, &QPushButton::clicked, this, [this] { emitir(); });
    // The form keeps the ownership through FEntity and lends the base class a bare pointer, so
    // FEntity must not be replaced without binding again.
    FEntity = TClasseEntityCertificado::New();
    vincularEntidade(FEntity.get());
}

TFormCertificados::~TFormCertificados() = default;

void TFormCertificados::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    // There is a row to read when the dataset is open and either holds one or is in the middle of
    // an insert or edit. The state test matters for the first insert into an empty table.
    const bool temLinha = ds.active() && (ds.state() != DataSet::State::Browse || !ds.isEmpty());
    // These helpers hide the missing row from the lines below: without one, a text is empty, a
    // number is 0 and a date is invalid.
    auto texto = [&](const QString &c) { return temLinha ? ds.fieldByName(c).asString() : QString(); };
    auto numero = [&](const QString &c) { return QString::number(temLinha ? ds.fieldByName(c).asInteger() : 0); };
    auto dia = [&](const QString &c) {
        const QDate d = temLinha ? ds.fieldByName(c).asDate() : QDate();
        return d == kDataZero ? QDate() : d;
    };
    edtCodigo->setText(numero(u"ID"_s));
    edtNome->setText(texto(u"NOME"_s));
    // A null key must show as blank, since numero would turn it into a "0" that inteiro accepts as
    // a real code on saving. The enrolment below is treated the same way.
    edtCodigoAluno->setText(temLinha && !ds.fieldByName(u"ID_ALUNO"_s).isNull() ? numero(u"ID_ALUNO"_s) : QString());
    edtMatricula->setText(
        temLinha && !ds.fieldByName(u"ID_MATRICULA"_s).isNull() ? numero(u"ID_MATRICULA"_s) : QString());
    edtRG->setText(texto(u"RG"_s));
    edtCPF->setText(texto(u"CPF"_s));
    edtPacote->setText(texto(u"PACOTE"_s));
    edtModulo->setText(texto(u"MODULO"_s));
    edtCargaHoraria->setText(texto(u"CARGA_HORARIA"_s));
    edtDuracao->setText(texto(u"DURACAO"_s));
    edtLivro->setText(texto(u"LIVRO"_s));
    edtFolha->setText(texto(u"FOLHA"_s));
    edtRegistro->setText(texto(u"REGISTRO"_s));
    // A stored text that is neither of the two choices gives index -1, which leaves the combo with
    // nothing selected.
    edtEntregue->setCurrentIndex(edtEntregue->findText(texto(u"ENTREGUE"_s)));
    edtNumeroCertificado->setText(texto(u"NUMERO_CERTIFICADO"_s));
    edtObservacao->setText(texto(u"OBS"_s));
    // A date not set leaves its box blank, and the time beside it too.
    const auto dataHora = [&](TEditData *d, QLineEdit *h, const QString &cd, const QString &ch) {
        // A valid date proves that there is a row, so the time column can be read below without
        // testing temLinha again.
        const QDate valor = dia(cd);
        d->setDate(valor);
        h->setText(valor.isValid() ? ds.fieldByName(ch).asTime().toString(u"HH:mm:ss"_s) : QString());
    };
    dataHora(edtDataPedido, edtHoraPedido, u"DATA_PEDIDO"_s, u"HORA_PEDIDO"_s);
    dataHora(edtDataRetirada, edtHorarioRetirada, u"DATA_ENTREGA"_s, u"HORA_ENTREGA"_s);
    edtDataInicio->setDate(dia(u"DATA_INICIO"_s));
    edtDataTermino->setDate(dia(u"DATA_TERMINO"_s));
}

// Names the request in the event entries, such as "123 NOME" for enrolment 123. It reads the boxes
// and not the dataset, so it follows whatever they show at the time of the call.
QString TFormCertificados::pedidoAtual() const { return edtMatricula->text() + u' ' + edtNome->text(); }

void TFormCertificados::sbNovoClick()
{
    // The base step goes first so that the request date and time set below are the last values put
    // in those boxes.
    TFormModeloBaseCadastros::sbNovoClick();
    edtDataPedido->setDate(QDate::currentDate());
    edtHoraPedido->setText(QTime::currentTime().toString(u"HH:mm:ss"_s));
    edtNome->setFocus();
    registrarEvento(u"Nova solicitação de certificado"_s);
}

// The event is recorded once the base class has started the edit; an exception from it would leave
// no entry.
void TFormCertificados::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtNome->setFocus();
    registrarEvento(
        u"Iniciou o processode de edição dos dados de pedido do certificado da Matrícula: "_s + pedidoAtual());
}

void TFormCertificados::gravarRegistro()
{
    // Every field is read and checked before anything is written: the
    // first refusal names its field and leaves the row being typed.
    const int aluno = inteiro(edtCodigoAluno, u"ERRO! Informe o código do aluno"_s,
        u"ERRO! Informe um valor valido para o campo Código do aluno"_s);
    const int matricula = inteiro(edtMatricula, u"ERRO! Informe a Matrícula do aluno"_s,
        u"ERRO! Informe um valor valido para o campo de Matrícula"_s);
    if (edtNome->text().trimmed().isEmpty())
        Recusa::erro(u"ERRO! Informe o nome do aluno"_s, edtNome);
    // For the dates a request cannot do without: an incomplete or blank date is refused with the
    // given message, unlike the collection date further down.
    const auto dataValida = [](TEditData *e, const QString &mensagem) {
        const QDate d = e->date();
        if (!d.isValid())
            Recusa::erro(mensagem, e);
        return d;
    };
    const QDate inicio = dataValida(edtDataInicio, u"ERRO! Informe uma data de inicio valida"_s);
    const QDate termino = dataValida(edtDataTermino, u"ERRO! Informe um data de termino valida"_s);
    const QDate pedido = dataValida(edtDataPedido, u"ERRO! Informe uma data valida para a Data do pedido"_s);
    bool vazia = false;
    // The request time is required. A blank box gives an invalid time as well, so one test covers
    // both cases and vazia is not looked at here.
    const QTime horaPedido = horaDe(edtHoraPedido, vazia);
    if (!horaPedido.isValid())
        Recusa::erro(u"ERRO! Informe um valor valido para o campo Horário do pedido"_s, edtHoraPedido);
    // A blank collection date: not collected yet.
    const QDate entrega = edtDataRetirada->text().remove(u'/').trimmed().isEmpty()
        ? QDate()
        : edtDataRetirada->dataValida(u"Data da retirada"_s);
    // Here a blank is accepted and passed on as an invalid QTime, meaning no time; only a time
    // begun and not finished, or out of range, is refused. The call overwrites the vazia left by
    // the request time.
    const QTime horaEntrega = horaDe(edtHorarioRetirada, vazia);
    if (!vazia && !horaEntrega.isValid())
        Recusa::erro(u"ERRO! Informe um valor valido para o campo Horário da retirada"_s, edtHorarioRetirada);

    // Despite their names, these calls hand values to the entity, each returning it for the next,
    // and gravar closes the chain. The record code and the certificate number are left out: their
    // boxes are read-only and not the source of those values.
    FEntity->getID_ALUNO(aluno)
        .getID_MATRICULA(matricula)
        .getNOME(edtNome->text())
        .getRG(edtRG->text())
        .getCPF(edtCPF->text())
        .getPACOTE(edtPacote->text())
        .getMODULO(edtModulo->text())
        .getCARGA_HORARIA(edtCargaHoraria->text())
        .getDURACAO(edtDuracao->text())
        .getDATA_INICIO(inicio)
        .getDATA_TERMINO(termino)
        .getDATA_PEDIDO(pedido)
        .getHORA_PEDIDO(horaPedido)
        .getDATA_ENTREGA(entrega)
        .getHORA_ENTREGA(horaEntrega)
        .getLIVRO(edtLivro->text())
        .getFOLHA(edtFolha->text())
        .getREGISTRO(edtRegistro->text())
        .getENTREGUE(edtEntregue->currentText())
        .getOBS(edtObservacao->text())
        .gravar();
    // Reached only when gravar returns normally, so a save that throws is not recorded as done.
    registrarEvento(u"Salvou / Editou os dados de pedido do certificado da Matrícula: "_s + pedidoAtual());
}

void TFormCertificados::sbExcluirClick()
{
    // Taken before the deletion, because the boxes may show another request afterwards. The lambda
    // holds it by reference, so excluirRegistro has to run the callback before it returns.
    const QString pedido = pedidoAtual();
    excluirRegistro([&] { registrarEvento(u"Excluiu o pedido do certificado da Matrícula: "_s + pedido); });
}

void TFormCertificados::localizarAluno()
{
    // Only while a request is being typed.
    if (sbNovo->isEnabled())
        return;
    // "Solicitar certificado" being disabled is the sign that a row is open for typing; otherwise
    // the lookup does not open at all.
    TFormLocalizarRegistro janela(this);
    janela.prepararTabelaAlunos(u"Código"_s, u"Nome do aluno"_s, u"CPF"_s, u"Matricula"_s, u"CADASTRO_ALUNO"_s);
    janela.exec();
    // A student code of 0 means that nothing was chosen; the row being typed stays as it was.
    if (janela.retornarCdigo() == 0)
        return;
    const int matricula = janela.retornarMatricula();
    // One request per enrolment; only a finalised enrolment asks for one.
    // Either refusal gives up the row being typed.
    if (FEntity->verificarPedido(matricula)) {
        // The row is cancelled before the message appears, so no edit stays open behind the
        // dialog. The same order is used for the unfinished enrolment.
        sbCancelarClick();
        Msg::warning(u"ERRO! Este aluno já solicitou o certificado"_s);
        return;
    }
    // Tested after the duplicate check, so an enrolment that fails both is reported as already
    // requested.
    if (janela.retornarstatusMatricula() != u"Finalizada"_s) {
        sbCancelarClick();
        Msg::error(u"ATENÇÃO! Esta matrícula não foi finalizada"_s);
        return;
    }
    // From here on only boxes are filled, and the user can still change or cancel them. The dates
    // and the modules are looked up by enrolment, the package by its own id, and the personal data
    // comes from the lookup window.
    const auto [inicio, termino] = FEntity->retornarDadosIncioTermino(matricula);
    edtDataInicio->setDate(inicio);
    edtDataTermino->setDate(termino);
    edtNome->setText(janela.retornarNome());
    edtCodigoAluno->setText(QString::number(janela.retornarCdigo()));
    edtMatricula->setText(QString::number(matricula));
    edtCPF->setText(janela.retornarCPF());
    edtRG->setText(janela.retornarRG());
    const iCertificados::DadosPacote pacote = FEntity->retornarDadosPacote(janela.retornarIdPacote());
    edtPacote->setText(pacote.nome);
    edtCargaHoraria->setText(pacote.horas);
    edtDuracao->setText(pacote.meses);
    edtModulo->setText(FEntity->retornarModulos(matricula));
}

void TFormCertificados::emitir()
{
    // A request being typed is saved or given up before it is issued.
    if (edicaoPendente())
        return;
    // No request id is passed: the certificate is for the row the entity is on, which is why the
    // pending edit has to be settled first.
    FEntity->emitirCertificado(u"Certificado.docx"_s);
    registrarEvento(u"Emitiu o certificado da Matrícula: "_s + pedidoAtual());
}
