/*
 * Builds the form for classes and moves their data between the fields and one entity. Day, time
 * slot, room and teacher each live in two places, a read-only edit with the name and an FCod_
 * member with the code, and both are set together by localizar or preencherCampos. gravarRegistro
 * sends these pairs to the entity with the typed fields. After an edit, sbSalvarClick also passes
 * the new values to the updater of the enrolments, and pesquisar lists classes by code or name.
 */
#include "Form.Cadastro.Turmas.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Atualizar.Dados.Turmas.h"
#include "Classe.Entity.Cadastro.Turmas.h"
#include "Colunas.Banco.h"
#include "Form.Localizar.h"
#include "Sinais.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

QComboBox *combo(const QString &nome, const QStringList &itens)
{
    // The choices are offered; the text may still be typed over.
    auto *c = new QComboBox;
    c->setObjectName(nome);
    c->setEditable(true);
    // Text typed by the user stays in the edit and doesn't become a new item when Enter is
    // pressed.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(itens);
    return c;
}

} // namespace

TFormCadastrandoTurmas::TFormCadastrandoTurmas(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastrandoTurmas"));
    setWindowTitle(QStringLiteral("Cadastrando as turmas"));
    const Colunas::Tabela &colunas = TClasseEntityCadastroTurmas::colunas();
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtNomeTurma = adicionarCampo(QStringLiteral("Nome para a  turma"), QStringLiteral("edtNomeTurma"),
        colunas[QStringLiteral("NOME_TURMA")], true);
    // The two addresses are of members: the new button is stored through the first at once, while
    // the second is kept by the click handler, which writes the chosen code there later.
    edtDiasAula = campoLocalizado(QStringLiteral("Dias de aula da turma"), QStringLiteral("edtDiasAula"),
        QStringLiteral("sbPesquisarDias"), &sbPesquisarDias, QStringLiteral("Dia"), QStringLiteral("DIAS"), &FCod_Dia);
    edtHorarioAula = campoLocalizado(QStringLiteral("Horários de aula da turma"), QStringLiteral("edtHorarioAula"),
        QStringLiteral("sbPesquisarHorario"), &sbPesquisarHorario, QStringLiteral("Horário"),
        QStringLiteral("HORARIOS_AULAS"), &FCod_Horario);
    edtSala = campoLocalizado(QStringLiteral("Sala de aula da turma"), QStringLiteral("edtSala"),
        QStringLiteral("sbPesquisarSala"), &sbPesquisarSala, QStringLiteral("Sala"), QStringLiteral("SALA"),
        &FCod_Sala);
    edtProfessor = campoLocalizado(QStringLiteral("Professor (Opcional)"), QStringLiteral("edtProfessor"),
        QStringLiteral("sbPesquisarProfessor"), &sbPesquisarProfessor, QStringLiteral("Professor"),
        QStringLiteral("CADASTRO_PROFESSORES"), &FCod_Professor);
    edtTurno = combo(QStringLiteral("edtTurno"),
        {QStringLiteral("Matutino"), QStringLiteral("Vespertino"), QStringLiteral("Noturno"),
            QStringLiteral("Nenhum")});
    // Adding items to an empty combo box selects the first one. Without this line the form would
    // start on "Matutino" as if it had been chosen.
    edtTurno->setCurrentIndex(-1);
    Colunas::limitar(edtTurno->lineEdit(), colunas[QStringLiteral("TURNO")]);
    adicionarControle(QStringLiteral("Turno"), edtTurno);
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), colunas[QStringLiteral("OBS")], true);
    edtTurmaAtiva = combo(QStringLiteral("edtTurmaAtiva"), {QStringLiteral("Sim"), QStringLiteral("Nao")});
    Colunas::limitar(edtTurmaAtiva->lineEdit(), colunas[QStringLiteral("ATIVA")]);
    adicionarControle(QStringLiteral("Turma ativa"), edtTurmaAtiva);
    definirPrimeiroCampo(edtNomeTurma);

    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Turma"), QStringLiteral("NOME_TURMA")}});
    // The search box takes what the column searched holds.
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this](int item) {
        // The index follows the order given to definirPesquisa: 0 is ID and 1 is NOME_TURMA. With
        // -1 there is no column to take a limit from, so the limit is lifted.
        if (item < 0)
            CaixaPesquisa::liberar(SearchBox2);
        else
            CaixaPesquisa::limitar(SearchBox2,
                TClasseEntityCadastroTurmas::colunas()[item == 0 ? QStringLiteral("ID")
                                                                 : QStringLiteral("NOME_TURMA")]);
    });
    // Set after the handler is connected, so that the change to item 1 reaches it and SearchBox2
    // gets the limit of NOME_TURMA.
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("turmas"), QStringLiteral("frxDB_Turmas"));

    FEntityTurmas = TClasseEntityCadastroTurmas::New();
    vincularEntidade(FEntityTurmas.get());
}

TFormCadastrandoTurmas::~TFormCadastrandoTurmas() = default;

// Lays an edit and its button side by side in one widget and adds that widget to the form as a
// single control. The click handler copies the pointers codigo and edit, so both targets must live
// as long as the button; the callers pass members of the form.
QLineEdit *TFormCadastrandoTurmas::campoLocalizado(const QString &rotulo, const QString &nome, const QString &nomeBotao,
    QToolButton **botao, const QString &legenda, const QString &tabela, int *codigo)
{
    auto *linha = new QWidget;
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit(linha);
    edit->setObjectName(nome);
    // Only a lookup fills it, so the name always goes with its code.
    somenteLeitura(edit);
    // Sends the edit's key presses to eventFilter, where Enter is turned into a click on the
    // button.
    edit->installEventFilter(this);
    auto *b = new QToolButton(linha);
    b->setObjectName(nomeBotao);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Pesquisar"));
    // A click on the button leaves the focus where it was, and Tab passes over it.
    b->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(edit, 1);
    layout->addWidget(b);
    // The control added is the row, not the edit inside it, so the label is tied to the edit by
    // hand.
    adicionarControle(rotulo, linha)->setBuddy(edit);
    conectar(b, &QToolButton::clicked, this,
        [this, legenda, tabela, codigo, edit] { localizar(legenda, tabela, codigo, edit); });
    *botao = b;
    return edit;
}

// Runs the lookup window on one table and writes its result to the code and the field together.
// Setting one without the other would save a name with the code of a different record.
void TFormCadastrandoTurmas::localizar(const QString &legenda, const QString &tabela, int *codigo, QLineEdit *campo)
{
    // Only while a class is being inserted or edited.
    if (sbNovo->isEnabled())
        return;
    TFormLocalizarRegistro janela(this);
    janela.prepararTabela(QStringLiteral("Código"), legenda, tabela);
    janela.exec();
    // Closed without a choice: code 0 and no name, which empties the field.
    *codigo = janela.retornarCdigo();
    campo->setText(janela.retornarNome());
}

bool TFormCadastrandoTurmas::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a looked-up field acts as its search button.
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Pairs each looked-up edit with its button. A further lookup field needs an entry
            // here, or Enter will not open its search.
            const std::pair<QObject *, QToolButton *> campos[]{{edtDiasAula, sbPesquisarDias},
                {edtHorarioAula, sbPesquisarHorario}, {edtSala, sbPesquisarSala}, {edtProfessor, sbPesquisarProfessor}};
            for (const auto &[campo, botao] : campos) {
                if (watched == campo) {
                    // Goes through the button's own handler, so the check in localizar applies
                    // here as well. Returning true then ends the key press, and neither the edit
                    // nor the base filter sees it.
                    botao->click();
                    return true;
                }
            }
        }
    }
    return TFormModeloBaseCadastros::eventFilter(watched, event);
}

// Loads names and codes in one go. With no open data set the texts are empty and the codes 0, the
// same state as when nothing has been chosen.
void TFormCadastrandoTurmas::preencherCampos()
{
    DataSet &ds = FEntityTurmas->dados();
    auto texto = [&](const char *coluna) {
        return ds.active() ? ds.fieldByName(QString::fromLatin1(coluna)).asString() : QString();
    };
    auto codigo = [&](const char *coluna) {
        return ds.active() ? ds.fieldByName(QString::fromLatin1(coluna)).asInteger() : 0;
    };
    edtCodigo->setText(texto("ID"));
    edtNomeTurma->setText(texto("NOME_TURMA"));
    edtDiasAula->setText(texto("DIAS"));
    edtHorarioAula->setText(texto("HORARIOS"));
    edtSala->setText(texto("SALA"));
    edtProfessor->setText(texto("PROFESSOR"));
    // The box is editable, so a stored value that is not among the choices is still shown.
    edtTurno->setCurrentText(texto("TURNO"));
    edtTurmaAtiva->setCurrentText(texto("ATIVA"));
    edtObservacao->setText(texto("OBS"));
    // The codes must come from the same row as the names above. If ID_SALA is 7, saving without a
    // new lookup sends 7 again; a code left from another row would move the class to that room.
    FCod_Dia = codigo("ID_DIAS");
    FCod_Horario = codigo("ID_HORARIO");
    FCod_Sala = codigo("ID_SALA");
    FCod_Professor = codigo("ID_PROFESSOR");
}

void TFormCadastrandoTurmas::gravarRegistro()
{
    // The first value refused stops the save with its message: name, day,
    // time slot, room, shift. The codes always go as digits ("0" when
    // nothing was chosen); a missing choice is caught by its name.
    FEntityTurmas->getNOME_TURMA(edtNomeTurma)
        .getID_DIAS(QString::number(FCod_Dia))
        .getDias(edtDiasAula)
        .getID_HORARIO(QString::number(FCod_Horario))
        .getHORARIOS(edtHorarioAula)
        .getID_SALA(QString::number(FCod_Sala))
        .getSala(edtSala)
        .getID_PROFESSOR(QString::number(FCod_Professor))
        .getPROFESSOR(edtProfessor)
        .getTURNO(edtTurno)
        .getOBS(edtObservacao)
        .getAtiva(edtTurmaAtiva)
        .gravar();
}

void TFormCadastrandoTurmas::sbSalvarClick()
{
    // Taken before the base save, which may change the state that tells an edit from an insert.
    const bool edicao = FEntityTurmas->dados().state() == DataSet::State::Edit;
    TFormModeloBaseCadastros::sbSalvarClick();
    // The class is saved whatever happens next: a failed rewrite of its
    // enrolments' copies is reported on its own.
    if (!edicao)
        return;
    // Just the class code is read from the data set; the rest comes from the fields and the FCod_
    // members. Teacher, shift, notes and the active mark are not passed on.
    TEntityAtualizarDadosTurmas::New()
        ->getIdTurma(FEntityTurmas->dados().fieldByName(Tab::TURMAS::ID).asInteger())
        .getDia(edtDiasAula->text())
        .getHorario(edtHorarioAula->text())
        .getSala(edtSala->text())
        .getNomeTurma(edtNomeTurma->text())
        .getId_Dia(FCod_Dia)
        .getId_Horario(FCod_Horario)
        .getId_Sala(FCod_Sala)
        .atualizarDadosMatriculasturmas();
}

void TFormCadastrandoTurmas::pesquisar()
{
    // With no field chosen the column stays empty and the search says so.
    QString campo;
    if (cbPesquisar->currentText() == QStringLiteral("Código"))
        campo = QStringLiteral("ID");
    else if (cbPesquisar->currentText() == QStringLiteral("Turma"))
        campo = QStringLiteral("NOME_TURMA");
    // An empty box sends "%", the SQL LIKE wildcard for any text, in place of an empty value.
    const QString valor = SearchBox2->text().isEmpty() ? QStringLiteral("%") : SearchBox2->text();
    FEntityTurmas->getCampo(campo).getValor(valor).sqlPesquisa().listarGrid(DataSource1);
}
