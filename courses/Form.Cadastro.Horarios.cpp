#include "Form.Cadastro.Horarios.h"
#include "Classe.Atualizar.Dados.Turmas.h"
#include "Classe.Entity.Cadastro.Horarios.h"
#include "Colunas.Banco.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit *mascaraHora(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("00:00:00; "));
    return e;
}

// A stored slot shown in the two masks: split at its first "-", the start
// without the blank before it, the end from the second character after it;
// a text without "-" goes whole to the start.
std::pair<QString, QString> dividir(const QString &horarios)
{
    const qsizetype traco = horarios.indexOf(QLatin1Char('-'));
    if (traco < 0)
        return {horarios, QString()};
    QString inicio = horarios.left(traco);
    if (inicio.endsWith(QLatin1Char(' ')))
        inicio.chop(1);
    return {inicio, horarios.mid(traco + 2)};
}

} // namespace

TFormCadastroHorarios::TFormCadastroHorarios(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroHorarios"));
    setWindowTitle(QStringLiteral("Cadastrando os horários de aula"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);

    // Start and end side by side, "AS" between them.
    auto *periodo = new QWidget;
    auto *grade = new QGridLayout(periodo);
    grade->setContentsMargins(0, 0, 0, 0);
    edtInicio = mascaraHora(periodo, QStringLiteral("edtInicio"));
    edtTermino = mascaraHora(periodo, QStringLiteral("edtTermino"));
    auto *lblInicio = new QLabel(QStringLiteral("Horário de início"), periodo);
    lblInicio->setBuddy(edtInicio);
    auto *lblTermino = new QLabel(QStringLiteral("Horário de término"), periodo);
    lblTermino->setBuddy(edtTermino);
    grade->addWidget(lblInicio, 0, 0);
    grade->addWidget(lblTermino, 0, 2);
    grade->addWidget(edtInicio, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("AS"), periodo), 1, 1);
    grade->addWidget(edtTermino, 1, 2);
    grade->setColumnStretch(3, 1);
    adicionarControle(QString(), periodo);

    definirPrimeiroCampo(edtInicio);
    definirPesquisa({}); // the list only: no search, export or print
    ocultarExportar();
    ocultarImprimir();
    FEntityHorarios = TClasseEntityCadastroHorarios::New();
    vincularEntidade(FEntityHorarios.get());
}

TFormCadastroHorarios::~TFormCadastroHorarios() = default;

void TFormCadastroHorarios::preencherCampos()
{
    DataSet &ds = FEntityHorarios->dados();
    edtCodigo->setText(ds.active() ? ds.fieldByName(Tab::HORARIOS_AULAS::ID).asString() : QString());
    const auto [inicio, termino] =
        dividir(ds.active() ? ds.fieldByName(Tab::HORARIOS_AULAS::HORARIOS).asString() : QString());
    // Typing starts at the first digit of each mask, not past its end.
    for (const auto &[edit, texto] : {std::pair{edtInicio, inicio}, {edtTermino, termino}}) {
        edit->setText(texto);
        edit->setCursorPosition(0);
    }
}

void TFormCadastroHorarios::validarHorarios()
{
    if (Cadastro::vazio(edtInicio))
        Cadastro::falharNoControle(edtInicio, QStringLiteral("ERRO! Informe o horário de início"));
    if (Cadastro::vazio(edtTermino))
        Cadastro::falharNoControle(edtTermino, QStringLiteral("ERRO! Informe o horário de término"));
}

void TFormCadastroHorarios::gravarRegistro()
{
    validarHorarios();
    // The masks' texts as shown, literals and blanks included.
    FEntityHorarios->getHorario(edtInicio->displayText() + QStringLiteral(" - ") + edtTermino->displayText()).gravar();
}

void TFormCadastroHorarios::sbSalvarClick()
{
    const bool edicao = FEntityHorarios->dados().state() == DataSet::State::Edit;
    TFormModeloBaseCadastros::sbSalvarClick();
    // The slot is saved whatever happens next: a failed rewrite of its
    // copies is reported on its own.
    if (!edicao)
        return;
    DataSet &ds = FEntityHorarios->dados();
    TEntityAtualizarDadosTurmas::New()->atualizarHorariosTurmas(
        ds.fieldByName(Tab::HORARIOS_AULAS::HORARIOS).asString(), ds.fieldByName(Tab::HORARIOS_AULAS::ID).asInteger());
}
