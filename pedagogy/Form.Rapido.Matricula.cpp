/*
 * Gives the quick enrolment dialogs their common part: on showing, the enrolment is looked up by
 * FMatricula and its number and student are displayed. The row stays in the entity afterwards, so
 * a derived dialog can take the student from idAluno and nomeAluno when it saves. FMatricula must
 * therefore be set before the dialog is shown.
 */
#include "Form.Rapido.Matricula.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Interface.Cadastro.Matricula.h"
#include "Servicos.h"
#include <QLineEdit>

TFormRapidoMatricula::TFormRapidoMatricula(const QString &botao, QWidget *parent) : TFormDialogoRapido(420, parent)
{
    edtMatricula = adicionarCampo(QStringLiteral("Matrícula"), QStringLiteral("edtMatricula"), true);
    edtAluno = adicionarCampo(QStringLiteral("Aluno"), QStringLiteral("edtAluno"), true);
    criarBotoes(botao);

    FEntityLocalizarMatricula = Servicos::criar<iCadastroMatricula>();
}

TFormRapidoMatricula::~TFormRapidoMatricula() = default;

void TFormRapidoMatricula::FormShow()
{
    TFormModeloBase::FormShow();
    lblCaption->setText(windowTitle());
    FEntityLocalizarMatricula->getCampo(QStringLiteral("ID"))
        .getValor(QString::number(FMatricula))
        .sqlPesquisaEstatica();
    // A number that matches no enrolment shows 0 and no student; the save is
    // then refused at its first check.
    edtMatricula->setText(QString::number(FMatricula != 0 && idAluno() != 0 ? FMatricula : 0));
    edtAluno->setText(nomeAluno());
}

// 0 doubles as "not found": if 57 matches no row, this gives 0 and FormShow puts 0, not 57, in the
// number edit.
int TFormRapidoMatricula::idAluno() const
{
    DataSet &ds = FEntityLocalizarMatricula->dados();
    return ds.active() && !ds.isEmpty() ? ds.fieldByName(Tab::MATRICULA::ID_ALUNO).asInteger() : 0;
}

QString TFormRapidoMatricula::nomeAluno() const
{
    DataSet &ds = FEntityLocalizarMatricula->dados();
    return ds.active() && !ds.isEmpty() ? ds.fieldByName(Tab::MATRICULA::NOME_ALUNO).asString() : QString();
}
