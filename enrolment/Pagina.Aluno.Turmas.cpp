// The classes page ("Turmas, dias e horários") of the student window: the
// classes the shown enrolment attends, each attached or detached at once,
// never past a room's places nor twice on one day and time slot.
#include "Classe.Entity.Cadastro.Turmas.Matriculas.h"
#include "Colunas.h"
#include "Classe.Entity.Verificar.Disponibilidade.Turma.h"
#include "Classe.Localizar.Turmas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Firebird.h"
#include "Form.Modelo.Base.h"
#include "Pagina.Aluno.Turmas.h"
#include "GridModel.h"
#include "Operacoes.Matricula.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Builds two stacked groups: above, the enrolment's classes in a memory dataset; below, the
// classes on offer, shown straight from the search entity's own dataset. The entities come first
// because the search further down already uses one of them. The upper grid stays empty at this
// point, since nothing here calls listarTurmasDoAluno; it is filled when the context signals an
// enrolment.
TPaginaTurmas::TPaginaTurmas(QWidget *pai, TContextoAlunoMatricula &contextoAluno)
    : TPaginaAluno(pai, contextoAluno, QStringLiteral("TabSheet_Turmas"))
{
    FEntityLocalizarturmas = TClasseEntityLocalizarTurmas::New();
    FEntityVerificarTurmas = TEntityVerificarDisponibilidadeTurma::New();
    FEntitySalvarTurmasMatriculas = TClasseEntityTurmasMatricula::New();

    auto *l = new QVBoxLayout(this);
    auto *matriculadas = new QGroupBox(QStringLiteral("Turmas matrículadas"), this);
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
    // Each row holds a field's name, its label and its size as text. An empty label marks a key:
    // "id_turma" becomes an Integer field of size 0, while "turma" has the label "Turma" and so
    // becomes a String field of size 100. A new column therefore needs a label to be seen and a
    // size to go with it.
    const char *campos[][3] = {{"id_turma", "", ""}, {"turma", "Turma", "100"}, {"id_dia", "", ""},
        {"dias", "Dias", "100"}, {"id_horario", "", ""}, {"horarios", "Horários", "100"}, {"id_sala", "", ""},
        {"sala", "Sala", "100"}};
    for (const auto &c : campos) {
        const bool texto = *c[1] != '\0';
        FClientDataSetTurmaAluno->addField(QString::fromLatin1(c[0]), texto ? FieldType::String : FieldType::Integer,
            texto ? QByteArray(c[2]).toInt() : 0);
    }
    FClientDataSetTurmaAluno->createDataSet();
    // A second pass over the same table, because the display settings are made on the fields of
    // the dataset just created.
    for (const auto &c : campos) {
        Field &f = FClientDataSetTurmaAluno->fieldByName(QString::fromLatin1(c[0]));
        // Hidden keys keep their values in the dataset: SpeedButton50Click reads id_turma from the
        // current row although the grid does not show it.
        if (*c[1] == '\0') {
            f.setVisible(false);
            continue;
        }
        // Labels are decoded as UTF-8 because "Horários" has an accent; the field names are plain
        // ASCII, so Latin-1 is enough for them.
        f.setDisplayLabel(QString::fromUtf8(c[1]));
        f.setDisplayWidth(25);
    }
    DBGridTurmasDoAluno = TFormModeloBase::criarGrade(matriculadas, QStringLiteral("DBGridTurmasDoAluno"));
    F_DataSourceTurmaAluno = new GridModel(FClientDataSetTurmaAluno, this);
    F_DataSourceTurmaAluno->setObjectName(QStringLiteral("F_DataSourceTurmaAluno"));
    DBGridTurmasDoAluno->setModel(F_DataSourceTurmaAluno);
    Controles::larguras(DBGridTurmasDoAluno, F_DataSourceTurmaAluno);
    GridModel::bindSelection(DBGridTurmasDoAluno, F_DataSourceTurmaAluno);
    lm->addWidget(DBGridTurmasDoAluno, 1);
    l->addWidget(matriculadas, 1);

    auto *disponiveis = new QGroupBox(QStringLiteral("Turmas disponíveis"), this);
    auto *ld = new QVBoxLayout(disponiveis);
    SearchBox_TurmasDisponiveis = new QLineEdit(disponiveis);
    SearchBox_TurmasDisponiveis->setObjectName(QStringLiteral("SearchBox_TurmasDisponiveis"));
    SearchBox_TurmasDisponiveis->setToolTip(QStringLiteral("Digite a turma que deseja selecionar"));
    SearchBox_TurmasDisponiveis->setPlaceholderText(QStringLiteral("Digite a turma que deseja selecionar"));
    ld->addWidget(SearchBox_TurmasDisponiveis);
    DBGrid_TurmasDisponiveis = TFormModeloBase::criarGrade(disponiveis, QStringLiteral("DBGrid_TurmasDisponiveis"));
    // Starts with no dataset; the search at the end of the layout code passes this model to
    // listarGridMatricula, and later searches pass the same one.
    F_DataSourceListaDeTurmas = new GridModel(nullptr, this);
    F_DataSourceListaDeTurmas->setObjectName(QStringLiteral("F_DataSourceListaDeTurmas"));
    DBGrid_TurmasDisponiveis->setModel(F_DataSourceListaDeTurmas);
    Controles::larguras(DBGrid_TurmasDisponiveis, F_DataSourceListaDeTurmas);
    GridModel::bindSelection(DBGrid_TurmasDisponiveis, F_DataSourceListaDeTurmas);
    ld->addWidget(DBGrid_TurmasDisponiveis, 1);
    l->addWidget(disponiveis, 1);
    // "%" is also what an empty search box stands for, so the page opens with the same list that a
    // blank search gives.
    FEntityLocalizarturmas->pesquisarTurmas(QStringLiteral("%")).listarGridMatricula(F_DataSourceListaDeTurmas);

    conectar(SpeedButton49, &QPushButton::clicked, this, [this] { SpeedButton49Click(); });
    conectar(SpeedButton50, &QPushButton::clicked, this, [this] { SpeedButton50Click(); });
    conectar(SearchBox_TurmasDisponiveis, &QLineEdit::returnPressed, this,
        [this] { SearchBox_TurmasDisponiveisInvokeSearch(); });
    conectar(&contextoAluno, &ContextoAluno::matriculaMudou, this, [this] { listarTurmasDoAluno(); });
    // The header reports a column of the grid, which need not be the field's position in the
    // dataset, so fieldIndex translates it first. A negative result means there is no field to
    // sort by and the click is ignored. The sort itself is asked for by field name.
    conectar(DBGrid_TurmasDisponiveis->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        const int campo = F_DataSourceListaDeTurmas->fieldIndex(c);
        if (campo >= 0)
            FEntityLocalizarturmas->ordenarGrid(FEntityLocalizarturmas->dados().field(campo).fieldName());
    });
}

// Filters by ID_MATRICULA with the enrolment the context holds at the moment of the call, then
// refills the memory dataset behind the upper grid. The filter's column and value have to be set
// before the query in the chain. Both buttons end here, so the grid shows what is stored and not a
// local guess.
void TPaginaTurmas::listarTurmasDoAluno()
{
    FEntitySalvarTurmasMatriculas->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(contexto().matricula()))
        .sqlPesquisaEstatica()
        .preencherDataSet(FClientDataSetTurmaAluno);
}

void TPaginaTurmas::SearchBox_TurmasDisponiveisInvokeSearch()
{
    // The text is upper-cased before the search, so "turma a" is looked up as "TURMA A"; an empty
    // box falls back to "%".
    const QString texto = Colunas::maiusculas(SearchBox_TurmasDisponiveis->text());
    FEntityLocalizarturmas->pesquisarTurmas(texto.isEmpty() ? QStringLiteral("%") : texto)
        .listarGridMatricula(F_DataSourceListaDeTurmas);
}

// Collects the student, the enrolment and the chosen class into one request and leaves the
// decision to adicionarTurma. The list is read again only after that call has returned normally.
void TPaginaTurmas::SpeedButton49Click()
{
    // No return follows the warning, so stopping at this point rests on aviso not coming back to
    // the handler.
    if (!contexto().matriculaExiste())
        Recusa::aviso(QStringLiteral("ERRO! Selecione uma matrícula antes de inserir as turmas"));
    // active() is tested first, so isEmpty() is not asked of a list that is not open.
    SqlDataSet &lista = FEntityLocalizarturmas->dados();
    if (!lista.active() || lista.isEmpty())
        return; // no class to choose
    // Reads from the list's current row, which the grid's selection binding ties to the
    // highlighted class; the lookups below must all happen before anything moves that row.
    auto valor = [&lista](const char *campo) { return lista.fieldByName(QString::fromLatin1(campo)); };
    // The request carries names beside the ids, so the operation has the texts for the class,
    // room, day and time without needing the grid.
    OperacoesMatricula::PedidoTurma p;
    p.idAluno = contexto().aluno();
    p.nomeAluno = contexto().nomeAluno();
    p.idMatricula = contexto().matricula();
    p.idTurma = valor("ID").asInteger();
    p.turma = valor("NOME_TURMA").asString();
    p.idSala = valor("ID_SALA").asInteger();
    p.sala = valor("SALA").asString();
    p.idDia = valor("ID_DIAS").asInteger();
    p.dias = valor("DIAS").asString();
    p.idHorario = valor("ID_HORARIO").asInteger();
    p.horarios = valor("HORARIOS").asString();
    OperacoesMatricula::adicionarTurma(p);
    listarTurmasDoAluno();
}

void TPaginaTurmas::SpeedButton50Click()
{
    // Works on the row selected in the upper grid. A record number of 0 means that no row is
    // current, so there is no class to remove even when the list has rows.
    MemDataSet &m = *FClientDataSetTurmaAluno;
    if (m.isEmpty() || m.recNo() == 0)
        return;
    // The enrolment and the class together name what is detached, so the same class in another
    // enrolment is not what is asked for.
    FEntitySalvarTurmasMatriculas->RemoverTurma(
        contexto().matricula(), m.fieldByName(QStringLiteral("id_turma")).asInteger());
    listarTurmasDoAluno();
}
