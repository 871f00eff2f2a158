/*
 * Supplies the intellectual window's share of the common assessment form: texts, report names,
 * entity and the order in which the fields are saved. The base form creates the controls and
 * decides when to save or look up a package; the overrides here forward that work to the entity
 * linked in the constructor.
 */
#include "Form.Cadastro.Aspectos.Intelectual.h"
#include "Classe.Aspectos.Intelectual.h"
#include "Edit.Data.h"
#include <QPlainTextEdit>

namespace {
// Unlike the attitudinal window, the answers here are put in capitals. The edit, delete and save
// log texts end in a space because the enrolment number and name are appended to them.
const TFormCadastroAspectos::Diferencas kDiferencas{
    .objeto = QStringLiteral("FormAspectosIntelectual"),
    .titulo = QStringLiteral("Aspectos intelectual"),
    .rotuloNome = QStringLiteral("Nome do aluno"),
    .rotuloObservacao = QStringLiteral("Observações"),
    .respostasMaiusculas = true,
    .logNovo = QStringLiteral("Preparando para inserir um novo registro: Aspectos Intelectual"),
    .logEditar = QStringLiteral("Preparando para editar os dados do Aspecto Intelectual da Matrícula: "),
    .logExcluir = QStringLiteral("Excluiu os dados do Aspecto Intelectual da Matrícula: "),
    .logSalvar = QStringLiteral("Salvou / Editou os dados do Aspecto Intelectual da Matrícula: "),
    .modelo = QStringLiteral("aspectos_intelectual"),
    .conjunto = QStringLiteral("frxDB_Aspectos"),
};
} // namespace

TFormAspectosIntelectual::TFormAspectosIntelectual(QWidget *parent)
    : TFormCadastroAspectos(
        TClasseEntityAspectosIntelectual::descricao(), TClasseEntityAspectosIntelectual::colunas(), kDiferencas, parent)
{
    FEntityAspectos = TClasseEntityAspectosIntelectual::New();
    vincularEntidade(FEntityAspectos.get());
}

TFormAspectosIntelectual::~TFormAspectosIntelectual() = default;

void TFormAspectosIntelectual::salvarAspectos()
{
    // Seven answers are read by position, so the description must list at least seven questions,
    // in this order: respostas[4] is saved as DESRESPEITO_C_PROFESSOR and respostas[6] as
    // DESRESPEITO_C_COLEGAS. A question inserted in the middle shifts all those after it.
    FEntityAspectos->getID_ALUNO(edtCodigoAluno)
        .getMATRICULA(edtMatricula)
        .getNOME_ALUNO(edtNome)
        .getID_CURSO(FCodCurso)
        .getCURSO(edtCurso)
        .getID_PACOTE(FCodPacote)
        .getPACOTE(edtPacote)
        .getBIMESTRE(edtBimestre)
        .getASSIM_CONT_FACILIDADE(respostas[0])
        .getINTERESSE_ATIVIADES(respostas[1])
        .getPARTICIPA_AULAS(respostas[2])
        .getREALIZA_ATIVIDADES_SALA(respostas[3])
        .getDESRESPEITO_C_PROFESSOR(respostas[4])
        .getINTERPRETA_INFORMACOES(respostas[5])
        .getDESRESPEITO_C_COLEGAS(respostas[6])
        .getDATA(edtData)
        .getHORA(edtHora)
        .getANOTACOES(mmAnotacoes)
        .getOBS(edtObservacao)
        .gravar();
}

int TFormAspectosIntelectual::localizarPacote(int matricula, QLineEdit *pacote)
{
    return FEntityAspectos->localizarPacote(matricula, pacote);
}
