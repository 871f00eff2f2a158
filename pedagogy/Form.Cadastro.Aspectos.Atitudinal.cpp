/*
 * Supplies what the attitudinal window adds to the shared assessment form: its texts and report
 * names, its entity, and the save that hands the fields to that entity. The base form builds the
 * controls from the description and columns given to its constructor, then calls back
 * salvarAspectos and localizarPacote, which both work on the single entity created here.
 */
#include "Form.Cadastro.Aspectos.Atitudinal.h"
#include "Classe.Aspectos.Atitudinal.h"
#include "Edit.Data.h"
#include <QPlainTextEdit>

namespace {
const TFormCadastroAspectos::Diferencas kDiferencas{
    .objeto = QStringLiteral("FormAspectosAtitudinal"),
    .titulo = QStringLiteral("Aspectos atitudinal"),
    .rotuloNome = QStringLiteral("Aluno"),
    .rotuloObservacao = QStringLiteral("Observação"),
    .respostasMaiusculas = false,
    .logNovo = QStringLiteral("Preparando para inserir um novo registro: Aspectos Atitudinal"),
    .logEditar = QStringLiteral("Preparando para editar os dados Atitudinal da Matrícula: "),
    .logExcluir = QStringLiteral("Excluiu os dados Atitudinal da Matrícula: "),
    .logSalvar = QStringLiteral("Salvou / Editou os dados Atitudinal da Matrícula: "),
    .modelo = QStringLiteral("aspectos_atitudinal"),
    .conjunto = QStringLiteral("frxDB_AspectosAtitudinal"),
};
} // namespace

TFormAspectosAtitudinal::TFormAspectosAtitudinal(QWidget *parent)
    : TFormCadastroAspectos(
        TClasseEntityAspectosAtitudinal::descricao(), TClasseEntityAspectosAtitudinal::colunas(), kDiferencas, parent)
{
    FEntityAspectos = TClasseEntityAspectosAtitudinal::New();
    vincularEntidade(FEntityAspectos.get());
}

TFormAspectosAtitudinal::~TFormAspectosAtitudinal() = default;

void TFormAspectosAtitudinal::salvarAspectos()
{
    // The index decides the column: the base form fills respostas in the order of the
    // description's questions, so respostas[0] must be the ALUNO_DISCIPLINADO combo and
    // respostas[6] the BOM_RELACIONAMENTO one. Reordering the questions without changing this
    // chain would store answers under the wrong column. gravar closes the chain because it needs
    // the values set before it.
    FEntityAspectos->getID_ALUNO(edtCodigoAluno)
        .getMATRICULA(edtMatricula)
        .getNOME(edtNome)
        .getID_CURSO(FCodCurso)
        .getCURSO(edtCurso)
        .getPACOTE(edtPacote)
        .getID_PACOTE(FCodPacote)
        .getBIMESTRE(edtBimestre)
        .getALUNO_DISCIPLINADO(respostas[0])
        .getALUNO_PONTUAL(respostas[1])
        .getALUNO_ASSIDUO(respostas[2])
        .getALUNO_RESPONSAVEL(respostas[3])
        .getALUNO_ORGANIZADO(respostas[4])
        .getALUNO_ATENCIOSO(respostas[5])
        .getBOM_RELACIONAMENTO(respostas[6])
        .getANOTACOES(mmAnotacoes)
        .getDATA(edtData)
        .getHORA(edtHora)
        .getOBS(edtObservacao)
        .gravar();
}

int TFormAspectosAtitudinal::localizarPacote(int matricula, QLineEdit *pacote)
{
    return FEntityAspectos->localizarPacote(matricula, pacote);
}
