/*
 * Lays out the dialog that edits one holiday and passes its values to the iFeriados object shared
 * with the window that opens it. The caller puts that object in insert, edit or browse state, sets
 * the date through getData and, for an existing row, the texts through getInformacoes. FormShow
 * then reads the state to decide whether saving is possible. Saving hands the fields to the object
 * and stores them with a log line; cancelling drops the pending change and closes.
 */
#include "Form.Cadastro.Feriado.Criar.h"
#include "Classe.Entity.Agenda.Feriados.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString kTitulo = QStringLiteral("Cadastrar / Editar Feriado");
} // namespace

TFormCadastrarEditarFeriado::TFormCadastrarEditarFeriado(std::shared_ptr<iFeriados> feriados, QWidget *parent)
    : TFormDiaAgenda(kTitulo, QStringLiteral("feriado"), QStringLiteral("FormCadastrarEditarFeriado"), parent),
      FFeriados(std::move(feriados))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Panel1->show();
    resize(560, 400);
    const Colunas::Tabela &colunas = TClasseEntityAgendaFeriados::colunas();

    auto *layout = new QVBoxLayout(corpo());
    auto *form = new QFormLayout;
    layout->addLayout(form);
    edtFeriado = new QLineEdit(corpo());
    edtFeriado->setObjectName(QStringLiteral("edtFeriado"));
    Colunas::limitar(edtFeriado, colunas[QStringLiteral("FERIADO")]);
    edtDia = new QSpinBox(corpo());
    edtDia->setObjectName(QStringLiteral("edtDia"));
    edtDia->setRange(1, 31);
    criarMes(corpo());
    edtAno = new QSpinBox(corpo());
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->setRange(1900, 9999);
    // sbSalvarClick takes the year from the box's text, so a thousands separator would pass on
    // 2.024 instead of 2024.
    edtAno->setGroupSeparatorShown(false);
    edtTipo = new QComboBox(corpo());
    edtTipo->setObjectName(QStringLiteral("edtTipo"));
    edtTipo->setEditable(true);
    // The user may type a type that is not listed; NoInsert keeps Enter from adding it to the
    // list.
    edtTipo->setInsertPolicy(QComboBox::NoInsert);
    edtTipo->addItems({QStringLiteral("MUNICIPAL"), QStringLiteral("ESTADUAL"), QStringLiteral("NACIONAL"),
        QStringLiteral("FACULTATIVO"), QStringLiteral("DATA COMEMORATIVA"), QStringLiteral("OUTROS")});
    // Adding items to an empty combo selects the first one, so the selection is cleared after them
    // and a new holiday opens without a type.
    edtTipo->setCurrentIndex(-1);
    Colunas::limitar(edtTipo->lineEdit(), colunas[QStringLiteral("TIPO")]);
    Colunas::emMaiusculas(edtTipo->lineEdit());
    edtObservacao = new QLineEdit(corpo());
    edtObservacao->setObjectName(QStringLiteral("edtObservacao"));
    Colunas::limitar(edtObservacao, colunas[QStringLiteral("OBS")]);
    form->addRow(QStringLiteral("Feriado"), edtFeriado);
    form->addRow(QStringLiteral("Dia"), edtDia);
    form->addRow(QStringLiteral("Mês"), edtMes);
    form->addRow(QStringLiteral("Ano"), edtAno);
    form->addRow(QStringLiteral("Tipo"), edtTipo);
    form->addRow(QStringLiteral("Observação"), edtObservacao);
    layout->addStretch();

    criarBotoes([this] { sbSalvarClick(); }, [this] { sbCancelarClick(); });
}

void TFormCadastrarEditarFeriado::getData(const QDate &dia)
{
    FDataFeriado = dia;
    edtDia->setValue(dia.day());
    // QDate counts months from 1 and the combo counts from 0: March, month 3, is index 2.
    edtMes->setCurrentIndex(dia.month() - 1);
    edtAno->setValue(dia.year());
}

void TFormCadastrarEditarFeriado::getInformacoes(const QString &feriado, const QString &tipo, const QString &obs)
{
    edtFeriado->setText(feriado);
    edtTipo->setCurrentText(tipo);
    edtObservacao->setText(obs);
}

void TFormCadastrarEditarFeriado::FormShow()
{
    TFormModeloBase::FormShow();
    const DataSet::State estado = FFeriados->dados().state();
    // The state is read when the dialog shows, so the caller must have called inserir or editar
    // before that.
    sbSalvar->setEnabled(estado == DataSet::State::Insert || estado == DataSet::State::Edit);
    mostrarModo(estado);
}

void TFormCadastrarEditarFeriado::sbSalvarClick()
{
    const QString mes = mesEscolhido();
    const QString dia = doisDigitos(edtDia->text());
    const QString ano = edtAno->text();
    // Every value checked before anything is written.
    FFeriados->getFERIADO(edtFeriado).getDIA(dia).getMES(mes).getANO(ano).getTIPO(edtTipo).getOBS(edtObservacao);
    // The log text is an argument, so it is built from the values on screen before gravar runs.
    gravarComLog([this] { FFeriados->gravar(); },
        QStringLiteral("Salvou / Editou o Feriado: ") + descricao(edtFeriado->text(), dia, mes, ano));
}

void TFormCadastrarEditarFeriado::sbCancelarClick()
{
    // The opener also cancels a pending insert or edit once the dialog is gone, which covers a
    // close that does not pass through here.
    FFeriados->cancelar();
    close();
}
