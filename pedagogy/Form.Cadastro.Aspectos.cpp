/*
 * Builds and drives the form shared by the assessment windows, which differ only in the
 * description, column table and texts they pass in and in the two steps they override. The
 * constructor creates the controls, FormShow loads the bimesters, and preencherCampos copies the
 * entity's row into the fields. Saving goes the other way, through the derived salvarAspectos.
 * FCodCurso and FCodPacote hold the codes behind the module and package texts, so each code has to
 * change together with its text.
 */
#include "Form.Cadastro.Aspectos.h"
#include "Classe.Aspectos.Base.h"
#include "Campo.Com.Botao.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Colunas.Banco.h"
#include "Database.h"
#include "Dialogs.h"
#include "Edit.Data.h"
#include "Form.Localizar.h"
#include "Form.Modulos.Avaliacao.Alunos.h"
#include "GridModel.h"
#include "Registrar.Evento.h"
#include "Leitura.Linha.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolButton>

TFormCadastroAspectos::TFormCadastroAspectos(
    const Aspectos::Descricao &descricao, const Colunas::Tabela &tabela, const Diferencas &diferencas, QWidget *parent)
    : TFormModeloBaseCadastros(parent), m_descricao(descricao), m_diferencas(diferencas)
{
    setObjectName(diferencas.objeto);
    setWindowTitle(diferencas.titulo);
    resize(900, 660);
    // Columns are looked up in the table of the window being built, so each field takes its limit
    // from the column it is saved to.
    auto coluna = [&tabela](const QString &nome) -> const Colunas::Coluna & { return tabela[nome]; };

    auto *linhaNome = new QWidget;
    edtNome = Pedagogia::campoComBotao(linhaNome, QStringLiteral("edtNome"), QStringLiteral("sbPesquisarAluno"),
        QStringLiteral("Pesquisar aluno"), &sbPesquisarAluno);
    Colunas::limitar(edtNome, coluna(descricao.colunaNome));
    adicionarControle(diferencas.rotuloNome, linhaNome)->setBuddy(edtNome);
    edtCodigoAluno = adicionarCampo(QStringLiteral("Código do aluno"), QStringLiteral("edtCodigoAluno"), true);
    edtMatricula = adicionarCampo(QStringLiteral("Matrícula"), QStringLiteral("edtMatricula"), true);
    auto *linhaCurso = new QWidget;
    edtCurso = Pedagogia::campoComBotao(linhaCurso, QStringLiteral("edtCurso"), QStringLiteral("sbPesquisarCurso"),
        QStringLiteral("Selecionar o curso / módulo da matrícula"), &sbPesquisarCurso);
    Colunas::limitar(edtCurso, coluna(QStringLiteral("CURSO")));
    maiusculas(edtCurso);
    adicionarControle(QStringLiteral("Curso"), linhaCurso)->setBuddy(edtCurso);
    edtPacote =
        adicionarCampo(QStringLiteral("Pacote"), QStringLiteral("edtPacote"), coluna(QStringLiteral("PACOTE")), true);
    edtBimestre = new QComboBox;
    edtBimestre->setObjectName(QStringLiteral("edtBimestre"));
    edtBimestre->setEditable(true);
    // A bimester typed by hand stays in the edit line and is not added to the list.
    edtBimestre->setInsertPolicy(QComboBox::NoInsert);
    Colunas::limitar(edtBimestre->lineEdit(), coluna(QStringLiteral("BIMESTRE")));
    adicionarControle(QStringLiteral("Bimestre"), edtBimestre);
    // One combo per question, kept in the description's order. preencherCampos and the derived
    // salvarAspectos match combos to columns by that position alone.
    for (const Aspectos::Resposta &r : descricao.respostas) {
        auto *combo = new QComboBox;
        combo->setObjectName(QStringLiteral("cb") + r.coluna);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(r.itens);
        // Adding items to an empty combo selects the first one; -1 undoes that, so no answer is
        // given before the user chooses it.
        combo->setCurrentIndex(-1);
        Colunas::limitar(combo->lineEdit(), coluna(r.coluna));
        if (diferencas.respostasMaiusculas)
            Colunas::emMaiusculas(combo->lineEdit());
        adicionarControle(r.pergunta, combo);
        respostas << combo;
    }
    edtData = new TEditData;
    edtData->setObjectName(QStringLiteral("edtData"));
    edtData->setCalendarPopup(true);
    adicionarControle(QStringLiteral("Data"), edtData);
    edtHora = adicionarCampo(QStringLiteral("Hora"), QStringLiteral("edtHora"));
    // In the mask a 0 accepts a digit without requiring it, and the space after the semicolon is
    // the blank character, so the hour can be left empty.
    edtHora->setInputMask(QStringLiteral("00:00:00; "));
    mmAnotacoes = new QPlainTextEdit;
    mmAnotacoes->setObjectName(QStringLiteral("mmAnotacoes"));
    mmAnotacoes->setTabChangesFocus(true);
    mmAnotacoes->setMinimumHeight(70);
    adicionarControle(QStringLiteral("Anotações"), mmAnotacoes);
    if (descricao.tamanhoAnotacoes > 0) {
        // Typed or pasted, the notes keep what their column holds.
        const int limite = descricao.tamanhoAnotacoes;
        // QPlainTextEdit has no maximum length of its own, so the text is cut after each change.
        // With a limit of 200, pasting up to 250 characters keeps the first 200. Signals are
        // blocked because setPlainText would call this handler again, and the cursor is moved
        // because setPlainText leaves it at the start.
        conectar(mmAnotacoes, &QPlainTextEdit::textChanged, this, [this, limite] {
            const QString texto = mmAnotacoes->toPlainText();
            if (texto.size() <= limite)
                return;
            const QSignalBlocker bloqueio(mmAnotacoes);
            mmAnotacoes->setPlainText(texto.left(limite));
            mmAnotacoes->moveCursor(QTextCursor::End);
        });
    }
    edtObservacao = adicionarCampo(
        diferencas.rotuloObservacao, QStringLiteral("edtObservacao"), coluna(QStringLiteral("OBS")), true);
    definirPrimeiroCampo(edtNome);

    // The name column comes from the description because the windows' tables need not call it the
    // same.
    definirPesquisa({{QStringLiteral("Código do aluno"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("Matrícula"), QStringLiteral("MATRICULA")}, {QStringLiteral("Nome"), descricao.colunaNome}});

    conectar(sbPesquisarAluno, &QToolButton::clicked, this, [this] { localizarAluno(); });
    conectar(sbPesquisarCurso, &QToolButton::clicked, this, [this] { escolherCurso(); });
    FEntityEmpresa = TClasseEntityCadastroEmpresa::New();
    dsEmpresa = new GridModel(nullptr, this);
}

TFormCadastroAspectos::~TFormCadastroAspectos() = default;

void TFormCadastroAspectos::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntityEmpresa->listarGrid(dsEmpresa);
    SqlDataSet bimestres;
    bimestres.setSQL(QStringLiteral("select BIMESTRE from BIMESTRE order by ID"));
    bimestres.open();
    for (bimestres.first(); !bimestres.eof(); bimestres.next())
        edtBimestre->addItem(bimestres.fieldByName(Tab::BIMESTRE::BIMESTRE).asString());
    bimestres.close();
    // Has to follow the loop above: the first bimester added to an empty combo becomes its current
    // text, and this puts the row's own value back.
    preencherCampos();
}

void TFormCadastroAspectos::preencherCampos()
{
    DataSet &ds = entidade()->dados();
    // Without a row to read, texts come out empty and numbers as 0, so the enrolment field shows
    // "0", the value escolherCurso tests for.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto texto = [&](const QString &c) { return linha ? ds.fieldByName(c).asString() : QString(); };
    auto inteiro = [&](const QString &c) { return linha ? ds.fieldByName(c).asInteger() : 0; };
    FCodCurso = inteiro(QStringLiteral("ID_CURSO"));
    FCodPacote = inteiro(QStringLiteral("ID_PACOTE"));
    edtNome->setText(texto(m_descricao.colunaNome));
    edtCodigoAluno->setText(QString::number(inteiro(QStringLiteral("ID_ALUNO"))));
    edtMatricula->setText(QString::number(inteiro(QStringLiteral("MATRICULA"))));
    edtCurso->setText(texto(QStringLiteral("CURSO")));
    edtBimestre->setCurrentText(texto(QStringLiteral("BIMESTRE")));
    edtPacote->setText(texto(QStringLiteral("PACOTE")));
    // The description must have a question for each combo; both lists are walked with the same
    // index.
    for (int i = 0; i < respostas.size(); ++i)
        respostas[i]->setCurrentText(texto(m_descricao.respostas[i].coluna));
    mmAnotacoes->setPlainText(texto(QStringLiteral("ANOTACOES")));
    // The notes can be typed in only while the data set is out of Browse, that is, while a row is
    // being inserted or edited.
    mmAnotacoes->setReadOnly(ds.state() == DataSet::State::Browse);
    edtObservacao->setText(texto(QStringLiteral("OBS")));
    const QDate dia = linha ? ds.fieldByName(QStringLiteral("DATA")).asDate() : QDate();
    // 30/12/1899 counts as no date, just like an invalid one. Date and hour are then both cleared,
    // so an hour stored without a real date is not shown.
    if (dia.isValid() && dia != QDate(1899, 12, 30)) {
        edtData->setDate(dia);
        edtHora->setText(ds.fieldByName(QStringLiteral("HORA")).asTime().toString(QStringLiteral("HH:mm:ss")));
    } else {
        edtData->clear();
        edtHora->clear();
    }
}

QString TFormCadastroAspectos::alunoDoAspecto() const
{
    // Enrolment 1234 of Ana gives "1234 Ana". It reads the fields, not the data set, so it follows
    // what is on screen.
    return edtMatricula->text() + QLatin1Char(' ') + edtNome->text();
}

void TFormCadastroAspectos::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtNome->setFocus();
    registrarEvento(m_diferencas.logNovo);
}

void TFormCadastroAspectos::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtNome->setFocus();
    registrarEvento(m_diferencas.logEditar + alunoDoAspecto());
}

void TFormCadastroAspectos::gravarRegistro()
{
    // Saving comes first so that an exception thrown by it leaves no event saying the row was
    // saved.
    salvarAspectos();
    registrarEvento(m_diferencas.logSalvar + alunoDoAspecto());
}

void TFormCadastroAspectos::sbExcluirClick()
{
    // Taken before the deletion, since the fields may no longer show this student by the time the
    // callback writes the event.
    const QString aluno = alunoDoAspecto();
    excluirRegistro([&] { registrarEvento(m_diferencas.logExcluir + aluno); });
}

void TFormCadastroAspectos::imprimir()
{
    Relatorio relatorio(m_diferencas.modelo);
    // The data set names must match those the report template uses; the first one changes with the
    // window, the company's is shared.
    relatorio.vincular(m_diferencas.conjunto, &entidade()->dados())
        .vincular(QStringLiteral("frxDB_Empresa"), &FEntityEmpresa->dados());
    relatorio.visualizar(this);
}

void TFormCadastroAspectos::localizarAluno()
{
    // Only while a row is being typed.
    if (sbNovo->isEnabled())
        return;
    // Declared outside the inner block so that the search window is already destroyed when the
    // warning and the cancel below run.
    int codigo = 0;
    {
        TFormLocalizarRegistro janela(this);
        janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("CPF"),
            QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
        janela.exec();
        codigo = janela.retornarCdigo();
        if (codigo != 0) {
            // The enrolment's status is not asked.
            edtNome->setText(janela.retornarNome());
            edtCodigoAluno->setText(QString::number(codigo));
            edtMatricula->setText(QString::number(janela.retornarMatricula()));
            // The derived window's entity does the lookup: it receives edtPacote for the text, and
            // the code it returns is what will be saved as ID_PACOTE.
            FCodPacote = localizarPacote(janela.retornarMatricula(), edtPacote);
        }
    }
    if (codigo != 0)
        return;
    // No student chosen: the row being typed is given up.
    Msg::warning(QStringLiteral("AVISO! Este aluno não esta ativo"));
    sbCancelarClick();
}

void TFormCadastroAspectos::escolherCurso()
{
    // "0" is what preencherCampos writes when there is no enrolment, and modules are chosen from
    // an enrolment, so a student has to be picked first.
    if (edtMatricula->text() == QLatin1String("0"))
        return;
    TFormModulosAvaliacoesAluno::escolherCurso(this, edtMatricula, FCodCurso, edtCurso);
}
