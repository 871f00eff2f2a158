// The classes page ("Turmas, dias e horários") of the student window: the
// classes the shown enrolment attends, each attached or detached at once,
// never past a room's places nor twice on one day and time slot.
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Entity.Cadastro.Turmas.Matriculas.h"
#include "Classe.Entity.Verificar.Disponibilidade.Turma.h"
#include "Classe.Localizar.Turmas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Firebird.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A refusal of the running attach: told once the operation has ended (no
// box while the class row is locked).
void avisar(const QString &texto)
{
    // The text is captured by value because the box opens after the caller, and the string it
    // passed, are gone.
    Database::Transaction::afterEnd([texto] { Msg::warning(texto); });
}

// The class row stays locked until the attach ends: a second desk taking
// the same class waits, then counts this desk's row. A desk that waited
// for another's attach and met it committed asks again, and gets it.
void travarTurma(int turma)
{
    const QVariantHash id{{QStringLiteral("id"), turma}};
    // Only a conflict with another desk's change leads to a new attempt. The first and second
    // conflicts go round again; the third is thrown to the caller, as is any other error at once.
    for (int tentativa = 1;; ++tentativa) {
        try {
            SqlDataSet::scalar(QStringLiteral("select ID from TURMAS where ID = :id with lock"), id);
            return;
        } catch (const EDatabaseError &e) {
            // An error can carry both codes. One that also reports a lock timeout means the wait
            // itself ran out, so it is not tried again.
            const bool outraMudou = e.hasCode(Fb::Codigo::update_conflict) && !e.hasCode(Fb::Codigo::lock_timeout);
            if (!outraMudou || tentativa == 3)
                throw;
        }
    }
}

} // namespace

// Builds the page in two halves: the attached classes over a memory data set that
// listarTurmasDoAluno refills, and the available classes over the search entity's own data. The
// entities must exist first, since the first search runs before this method ends.
void TFormCadastroAlunos::montarTurmas(QWidget *pagina)
{
    FEntityLocalizarturmas = TClasseEntityLocalizarTurmas::New();
    FEntityVerificarTurmas = TEntityVerificarDisponibilidadeTurma::New();
    FEntitySalvarTurmasMatriculas = TClasseEntityTurmasMatricula::New();

    auto *l = new QVBoxLayout(pagina);
    auto *matriculadas = new QGroupBox(QStringLiteral("Turmas matrículadas"), pagina);
    auto *lm = new QVBoxLayout(matriculadas);
    auto *botoes = new QHBoxLayout;
    SpeedButton49 = Controles::botao(matriculadas, QStringLiteral("SpeedButton49"), QStringLiteral("Adicionar"));
    SpeedButton50 = Controles::botao(matriculadas, QStringLiteral("SpeedButton50"), QStringLiteral("Remover"));
    botoes->addWidget(SpeedButton49);
    botoes->addWidget(SpeedButton50);
    botoes->addStretch();
    lm->addLayout(botoes);
    FClientDataSetTurmaAluno = new MemDataSet(this);
    FClientDataSetTurmaAluno->setObjectName(QStringLiteral("FClientDataSetTurmaAluno"));
    // Each row is name, label and size. An empty label marks an id: "id_turma" becomes a hidden
    // Integer of size 0, while "turma" becomes a String of 100 shown as "Turma". The ids stay in
    // the data because the clash check and the removal read them.
    const char *campos[][3] = {{"id_turma", "", ""}, {"turma", "Turma", "100"}, {"id_dia", "", ""},
        {"dias", "Dias", "100"}, {"id_horario", "", ""}, {"horarios", "Horários", "100"}, {"id_sala", "", ""},
        {"sala", "Sala", "100"}};
    for (const auto &c : campos) {
        const bool texto = *c[1] != '\0';
        FClientDataSetTurmaAluno->addField(QString::fromLatin1(c[0]), texto ? FieldType::String : FieldType::Integer,
            texto ? QByteArray(c[2]).toInt() : 0);
    }
    FClientDataSetTurmaAluno->createDataSet();
    // A second pass over the same table, because labels and visibility are set on the fields once
    // the data set exists. It runs before the grid model is made from them.
    for (const auto &c : campos) {
        Field &f = FClientDataSetTurmaAluno->fieldByName(QString::fromLatin1(c[0]));
        if (*c[1] == '\0') {
            f.setVisible(false);
            continue;
        }
        f.setDisplayLabel(QString::fromUtf8(c[1]));
        f.setDisplayWidth(25);
    }
    DBGridTurmasDoAluno = criarGrade(matriculadas, QStringLiteral("DBGridTurmasDoAluno"));
    F_DataSourceTurmaAluno = new GridModel(FClientDataSetTurmaAluno, this);
    DBGridTurmasDoAluno->setModel(F_DataSourceTurmaAluno);
    Controles::larguras(DBGridTurmasDoAluno, F_DataSourceTurmaAluno);
    // Ties the grid's selected row to the data set's current one, which is the row
    // SpeedButton50Click removes.
    GridModel::bindSelection(DBGridTurmasDoAluno, F_DataSourceTurmaAluno);
    lm->addWidget(DBGridTurmasDoAluno, 1);
    l->addWidget(matriculadas, 1);

    auto *disponiveis = new QGroupBox(QStringLiteral("Turmas disponíveis"), pagina);
    auto *ld = new QVBoxLayout(disponiveis);
    SearchBox_TurmasDisponiveis = new QLineEdit(disponiveis);
    SearchBox_TurmasDisponiveis->setObjectName(QStringLiteral("SearchBox_TurmasDisponiveis"));
    SearchBox_TurmasDisponiveis->setToolTip(QStringLiteral("Digite a turma que deseja selecionar"));
    SearchBox_TurmasDisponiveis->setPlaceholderText(QStringLiteral("Digite a turma que deseja selecionar"));
    ld->addWidget(SearchBox_TurmasDisponiveis);
    DBGrid_TurmasDisponiveis = criarGrade(disponiveis, QStringLiteral("DBGrid_TurmasDisponiveis"));
    // Starts without data; listarGridMatricula below gives it the result of the search.
    F_DataSourceListaDeTurmas = new GridModel(nullptr, this);
    F_DataSourceListaDeTurmas->setObjectName(QStringLiteral("F_DataSourceListaDeTurmas"));
    DBGrid_TurmasDisponiveis->setModel(F_DataSourceListaDeTurmas);
    Controles::larguras(DBGrid_TurmasDisponiveis, F_DataSourceListaDeTurmas);
    GridModel::bindSelection(DBGrid_TurmasDisponiveis, F_DataSourceListaDeTurmas);
    ld->addWidget(DBGrid_TurmasDisponiveis, 1);
    l->addWidget(disponiveis, 1);
    // Fills the list at once with the same "%" that an empty search box stands for.
    FEntityLocalizarturmas->pesquisarTurmas(QStringLiteral("%")).listarGridMatricula(F_DataSourceListaDeTurmas);

    conectar(SpeedButton49, &QPushButton::clicked, this, [this] { SpeedButton49Click(); });
    conectar(SpeedButton50, &QPushButton::clicked, this, [this] { SpeedButton50Click(); });
    conectar(SearchBox_TurmasDisponiveis, &QLineEdit::returnPressed, this,
        [this] { SearchBox_TurmasDisponiveisInvokeSearch(); });
    conectar(DBGrid_TurmasDisponiveis->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        // A clicked column is a position in the grid, not in the data, as hidden fields take no
        // column. A negative index means no field lies behind it, and the click is ignored.
        const int campo = F_DataSourceListaDeTurmas->fieldIndex(c);
        if (campo >= 0)
            FEntityLocalizarturmas->ordenarGrid(FEntityLocalizarturmas->dados().field(campo).fieldName());
    });
}

// Reloads the memory copy of the enrolment's classes. SpeedButton49Click checks for clashes
// against this copy, so it has to be refreshed after each attach or removal.
void TFormCadastroAlunos::listarTurmasDoAluno()
{
    FEntitySalvarTurmasMatriculas->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(FMatricula))
        .sqlPesquisaEstatica()
        .preencherDataSet(FClientDataSetTurmaAluno);
}

void TFormCadastroAlunos::SearchBox_TurmasDisponiveisInvokeSearch()
{
    // The typed text is searched in capitals.
    const QString texto = SearchBox_TurmasDisponiveis->text().toUpper();
    FEntityLocalizarturmas->pesquisarTurmas(texto.isEmpty() ? QStringLiteral("%") : texto)
        .listarGridMatricula(F_DataSourceListaDeTurmas);
}

// Attaches the class selected in the lower grid to the shown enrolment. The order matters: an
// enrolment, a class, the lock, the places, the clashes, and only then the new row. A refusal on
// the way leaves before anything is inserted.
void TFormCadastroAlunos::SpeedButton49Click()
{
    if (!FEntityMatricula->dados().active() || FEntityMatricula->dados().isEmpty()) {
        Msg::warning(QStringLiteral("ERRO! Selecione uma matrícula antes de inserir as turmas"));
        Abort();
    }
    SqlDataSet &lista = FEntityLocalizarturmas->dados();
    if (!lista.active() || lista.isEmpty())
        return; // no class to choose
    auto valor = [&lista](const char *campo) { return lista.fieldByName(QString::fromLatin1(campo)); };
    // The ids are read once, before the lock, and the same values serve the checks and the new
    // row.
    const int turma = valor("ID").asInteger();
    const int dia = valor("ID_DIAS").asInteger();
    const int horario = valor("ID_HORARIO").asInteger();
    {
        // Counting the places and taking one are one operation, the class
        // row locked: two desks never both take its last place.
        Database::Transaction operacao;
        // Must come before the count. With one place left, a second desk waits here until the
        // first has committed, and its count then finds the class full.
        travarTurma(turma);
        if (!FEntityVerificarTurmas->getValor(QString::number(turma)).disponiveParaMatricula()) {
            avisar(QStringLiteral("ERRO! Esta turma já esta cheia, Por favor escolha outra turma"));
            return;
        }
        MemDataSet &m = *FClientDataSetTurmaAluno;
        // Walks the rows by number instead of moving the current row, so the selection in the grid
        // stays where it is.
        for (int r = 0; r < m.recordCount(); ++r) {
            auto campo = [&m, r](const char *nome) {
                return m.rowValue(r, m.fieldByName(QString::fromLatin1(nome)).index()).toInt();
            };
            // Tested before the time slot, since the same class would also match its own day and
            // slot and give the less exact message.
            if (campo("id_turma") == turma) {
                avisar(QStringLiteral("ERRO! A turma selecionada já foi selecionada para o aluno"));
                Abort();
            }
            // Both have to match: with a class on day 2 in slot 3, another on day 2 in slot 3 is
            // refused, but day 2 in slot 4 or day 3 in slot 3 passes.
            if (campo("id_dia") == dia && campo("id_horario") == horario) {
                avisar(
                    QStringLiteral("ERRO! Não é possível adicionar o aluno em várias turmas no mesmo dia e horário!"));
                Abort();
            }
        }
        // A row left pending by a refused or failed attach is not this one.
        FEntitySalvarTurmasMatriculas->cancelar();
        // The row stores the names beside the ids, taken from the list as it was last searched.
        FEntitySalvarTurmasMatriculas->inserir()
            .getID_ALUNO(FCodigoAluno)
            .getNOME_ALUNO(FNomeAluno)
            .getID_MATRICULA(FMatricula)
            .getID_SALA(valor("ID_SALA").asInteger())
            .getSALA(valor("SALA").asString())
            .getID_TURMA(turma)
            .getTURMA(valor("NOME_TURMA").asString())
            .getID_DIA(dia)
            .getDIAS(valor("DIAS").asString())
            .getID_HORARIO(horario)
            .getHORARIOS(valor("HORARIOS").asString())
            .gravar();
        // Makes the new row permanent and ends the operation, and with it the lock on the class.
        operacao.commit();
    }
    // Runs outside the block, so the list is read after the commit and other desks are not kept
    // waiting for it.
    listarTurmasDoAluno();
}

void TFormCadastroAlunos::SpeedButton50Click()
{
    MemDataSet &m = *FClientDataSetTurmaAluno;
    // Record number 0 means that no row is current, so there is nothing to remove.
    if (m.isEmpty() || m.recNo() == 0)
        return;
    // The enrolment and the class together name the attachment; the class itself is not deleted.
    FEntitySalvarTurmasMatriculas->RemoverTurma(FMatricula, m.fieldByName(QStringLiteral("id_turma")).asInteger());
    listarTurmasDoAluno();
}
