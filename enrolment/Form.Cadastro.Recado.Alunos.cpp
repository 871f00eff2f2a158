/*
 * Keeps the messages left for a student, on top of a base form that supplies the student's own
 * boxes. The constructor lays out the fields and binds the entity; preencherCampos then carries a
 * row to the screen and gravarRegistro carries the screen back to the row. New, edit, delete and
 * save each also write an entry in the event log that, except for a new message, names the
 * student.
 */
#include "Form.Cadastro.Recado.Alunos.h"
#include "Edit.Data.h"
#include "Classe.Entity.Cadastro.Recado.Aluno.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Localizar.Aluno.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Dates stored as the zero date (30/12/1899) show as empty boxes.
bool dataVazia(const Field &f) { return f.isNull() || f.asDate() == QDate(1899, 12, 30); }
} // namespace

TFormCadastroRecadoAlunos::TFormCadastroRecadoAlunos(QWidget *parent) : TFormNotaAluno(parent)
{
    setObjectName(QStringLiteral("FormCadastroRecadoAlunos"));
    setWindowTitle(QStringLiteral("Recados para o aluno"));
    const Colunas::Tabela &tabela = TClasseEntityCadastroRecadoAluno::colunas();
    criarAluno(tabela[QStringLiteral("NOME_ALUNO")]);
    edtRecado = new QPlainTextEdit;
    edtRecado->setObjectName(QStringLiteral("edtRecado"));
    edtRecado->setMaximumHeight(90);
    adicionarControle(QStringLiteral("Deixe seu recado aqui"), edtRecado);
    edtQuemDeixou = adicionarCampo(
        QStringLiteral("Quem deixou"), QStringLiteral("edtQuemDeixou"), tabela[QStringLiteral("QUEM_DEIXOU_RECADO")]);
    edtData = adicionarCampo(QStringLiteral("Data"), QStringLiteral("edtData"));
    TEditData::preparar(edtData);
    edtHora = adicionarCampo(QStringLiteral("Hora"), QStringLiteral("edtHora"));
    // Each 0 allows a digit without requiring it, and the space after the semicolon is what an
    // empty position shows, so the time may be left blank.
    edtHora->setInputMask(QStringLiteral("00:00:00; "));
    edtDataParaOAviso = adicionarCampo(QStringLiteral("Data para o aviso"), QStringLiteral("edtDataParaOAviso"));
    TEditData::preparar(edtDataParaOAviso);
    edtHorarioParaOAviso =
        adicionarCampo(QStringLiteral("Horário para o aviso"), QStringLiteral("edtHorarioParaOAviso"));
    edtHorarioParaOAviso->setInputMask(QStringLiteral("00:00:00; "));
    edtVisto = new QComboBox;
    edtVisto->setObjectName(QStringLiteral("edtVisto"));
    // Being editable, the box can show a stored value that is neither "Sim" nor "Nao"; a fixed
    // list would ignore it.
    edtVisto->setEditable(true);
    edtVisto->addItems({QStringLiteral("Sim"), QStringLiteral("Nao")});
    edtVisto->setCurrentText(QStringLiteral("Nao"));
    adicionarControle(QStringLiteral("Visto"), edtVisto);
    edtObservacao =
        adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")]);

    definirPrimeiroCampo(edtAluno);
    definirPesquisaAluno(QStringLiteral("Cód. Aluno"), QStringLiteral("Aluno"));
    definirImpressao(QStringLiteral("recados"), QStringLiteral("frxDB_Recados"));

    FEntity = TClasseEntityCadastroRecadoAluno::New();
    // The base form works through this plain pointer, while FEntity remains the owner.
    vincularEntidade(FEntity.get());
}

TFormCadastroRecadoAlunos::~TFormCadastroRecadoAlunos() = default;

void TFormCadastroRecadoAlunos::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = temLinha(ds);
    auto texto = [&ds](const char *coluna) { return textoLinha(ds, coluna); };
    preencherAluno(ds);
    edtRecado->setPlainText(texto("RECADO"));
    edtQuemDeixou->setText(texto("QUEM_DEIXOU_RECADO"));
    // A row with no flag is pending all the same: it shows as "Nao".
    const QString visto = texto("VISTO");
    edtVisto->setCurrentText(visto.isEmpty() ? QStringLiteral("Nao") : visto);
    edtObservacao->setText(texto("OBS"));
    // What follows reads the fields directly and needs a row, unlike the texts above, which go
    // through textoLinha.
    if (!linha)
        return;
    const QString formatoHora = QStringLiteral("HH:mm:ss");
    // The time depends on its date: with 30/12/1899 neither is shown, while a real date with
    // 00:00:00 shows midnight, since the time alone cannot tell midnight from nothing.
    if (!dataVazia(ds.fieldByName(Tab::RECADOS_ALUNOS::DATA))) {
        edtData->setText(Datas::paraTexto(ds.fieldByName(Tab::RECADOS_ALUNOS::DATA).asDate()));
        edtHora->setText(ds.fieldByName(Tab::RECADOS_ALUNOS::HORA).asTime().toString(formatoHora));
    }
    // The notice has its own date and is judged apart, so a message may show when it was left and
    // no notice.
    if (!dataVazia(ds.fieldByName(Tab::RECADOS_ALUNOS::DATA_AVISO))) {
        edtDataParaOAviso->setText(Datas::paraTexto(ds.fieldByName(Tab::RECADOS_ALUNOS::DATA_AVISO).asDate()));
        edtHorarioParaOAviso->setText(ds.fieldByName(Tab::RECADOS_ALUNOS::HORA_AVISO).asTime().toString(formatoHora));
    }
}

void TFormCadastroRecadoAlunos::sbNovoClick()
{
    // The base goes first, so that whatever it does to the boxes cannot undo the date and time
    // filled in below.
    TFormNotaAluno::sbNovoClick();
    edtAluno->setFocus();
    edtData->setText(Datas::paraTexto(Clock::today()));
    // Six digits with colons, the form the input mask takes.
    edtHora->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(QStringLiteral("Preparando para inserir um novo recado"));
}

void TFormCadastroRecadoAlunos::sbEditarClick()
{
    TFormNotaAluno::sbEditarClick();
    edtAluno->setFocus();
    registrarEvento(QStringLiteral("Preparando para editar os dados do recado para o aluno: ") + alunoDaLinha());
}

void TFormCadastroRecadoAlunos::gravarRegistro()
{
    // The entity is handed the controls themselves, not their texts. gravar ends the chain, as the
    // values have to be in place before the row is saved.
    FEntity->getID_ALUNO(edtCodigoDoAluno)
        .getNOME_ALUNO(edtAluno)
        .getID_MATRICULA(edtMatricula)
        .getRECADO(edtRecado)
        .getQUEM_DEIXOU_RECADO(edtQuemDeixou)
        .getDATA(edtData)
        .getHORA(edtHora)
        .getDATA_AVISO(edtDataParaOAviso)
        .getHORA_AVISO(edtHorarioParaOAviso)
        .getVISTO(edtVisto)
        .getOBS(edtObservacao)
        .gravar();
    // Logged after gravar, so a save that throws leaves no entry, and the name is read from the
    // row as saved.
    registrarEvento(QStringLiteral("Salvou / Editou os dados do recado para o aluno: ") + alunoDaLinha());
}

void TFormCadastroRecadoAlunos::sbExcluirClick()
{
    // Read before the deletion, because afterwards the current row is gone or is another
    // student's.
    const QString aluno = alunoDaLinha();
    // The callback holds the local name by reference, so it is valid only while excluirRegistro is
    // running.
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu o recado para o aluno: ") + aluno); });
}
