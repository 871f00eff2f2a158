/*
 * Builds the appointment dialog, fills it from the calendar's date or from the entity's current
 * row, and hands the fields back to the entity on save. FormShow and sbSalvarClick both branch on
 * the state of the entity's dataset, so the caller puts it in insert or edit before the dialog
 * shows, and that state has to hold until the save. The dialog shares the entity with the window
 * that opened it and runs no query of its own.
 */
#include "Form.Cadastro.Compromissos.Criar.h"
#include "Datas.h"
#include "Classe.Entity.Cadastro.Compromissos.h"
#include "Clock.h"
#include "DataSet.h"
#include "Edit.Data.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString kTitulo = QStringLiteral("Cadastrar / Consultar compromissos");

// The two texts have to match the column values: preencherDaLinha looks them up with findText, and
// the calendar window compares REALIZADO with "Nao". Adding the accent here alone would break
// both.
QComboBox *simNao(QWidget *pai, const QString &nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems({QStringLiteral("Sim"), QStringLiteral("Nao")});
    // Adding items to an empty combo box selects the first one, so without this a new appointment
    // would start as "Sim" with nobody having chosen it.
    c->setCurrentIndex(-1);
    return c;
}

// A length of 0 would let nothing be typed, so the callers that pass 0 apply Colunas::limitar with
// the column's definition straight afterwards.
QLineEdit *campo(QWidget *pai, const QString &nome, int caracteres)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaxLength(caracteres);
    return e;
}
} // namespace

const QStringList &TFormCriarCompromissos::meses() { return Datas::meses(); }

TFormCriarCompromissos::TFormCriarCompromissos(std::shared_ptr<iCompromissos> compromissos, QWidget *parent)
    : TFormDiaAgenda(kTitulo, QStringLiteral("compromisso"), QStringLiteral("FormCriarCompromissos"), parent),
      FCompromissos(std::move(compromissos))
{
    resize(560, 520);
    const Colunas::Tabela &colunas = TClasseEntityCompromissos::colunas();

    auto *layout = new QVBoxLayout(corpo());
    auto *form = new QFormLayout;
    layout->addLayout(form);
    edtCompromisso = campo(corpo(), QStringLiteral("edtCompromisso"), 0);
    Colunas::limitar(edtCompromisso, colunas[QStringLiteral("COMPROMISSOS")]);
    edtDia = campo(corpo(), QStringLiteral("edtDia"), 2);
    criarMes(corpo());
    edtAno = campo(corpo(), QStringLiteral("edtAno"), 4);
    edtHorario = campo(corpo(), QStringLiteral("edtHorario"), 8);
    // Six digits and two colons make the eight characters. With the mask on, an untouched field
    // reads as "::" and not as an empty text, which matters to code that tests it for blank.
    edtHorario->setInputMask(QStringLiteral("99:99:99"));
    edtDefinirLembrete = simNao(corpo(), QStringLiteral("edtDefinirLembrete"));
    edtAlarme = simNao(corpo(), QStringLiteral("edtAlarme"));
    edtUrgencia = simNao(corpo(), QStringLiteral("edtUrgencia"));
    edtRealizado = simNao(corpo(), QStringLiteral("edtRealizado"));
    edtObservacao = campo(corpo(), QStringLiteral("edtObservacao"), 0);
    Colunas::limitar(edtObservacao, colunas[QStringLiteral("OBS")]);
    form->addRow(QStringLiteral("Compromisso"), edtCompromisso);
    form->addRow(QStringLiteral("Dia"), edtDia);
    form->addRow(QStringLiteral("Mês"), edtMes);
    form->addRow(QStringLiteral("Ano"), edtAno);
    form->addRow(QStringLiteral("Horário"), edtHorario);
    form->addRow(QStringLiteral("Definir lembrete"), edtDefinirLembrete);
    form->addRow(QStringLiteral("Alarme"), edtAlarme);
    form->addRow(QStringLiteral("Urgência"), edtUrgencia);
    form->addRow(QStringLiteral("Realizado"), edtRealizado);
    form->addRow(QStringLiteral("Observação"), edtObservacao);
    lblRepetir = new QLabel(QStringLiteral("Selecione até que mês e ano deseja repetir o compromisso"), corpo());
    lblRepetir->setObjectName(QStringLiteral("lblRepetir"));
    DatePickerFim = new TEditData(corpo());
    DatePickerFim->setObjectName(QStringLiteral("DatePickerFim"));
    DatePickerFim->setCalendarPopup(true);
    lblRepetir->setBuddy(DatePickerFim);
    layout->addWidget(lblRepetir);
    layout->addWidget(DatePickerFim);
    layout->addStretch();

    criarBotoes([this] { sbSalvarClick(); });
}

// Meant to be called before the dialog shows, since FormShow leaves these fields alone for an
// insert. The month list counts from 0, so March (3) selects index 2; an invalid date gives month
// 0 and index -1, no month chosen.
void TFormCriarCompromissos::getData(const QDate &dia)
{
    FDataCompromisso = dia;
    FDia = dia.day();
    FMes = dia.month();
    FAno = dia.year();
    edtDia->setText(QString::number(FDia));
    edtAno->setText(QString::number(FAno));
    edtMes->setCurrentIndex(FMes - 1);
}

// Needs a current row in the entity's dataset. MES is held as text: "03" becomes 3 and selects
// index 2, while an empty text converts to 0 and selects nothing. The Sim/Nao boxes behave alike,
// because findText returns -1 for a value that is not in their list.
void TFormCriarCompromissos::preencherDaLinha()
{
    const DataSet &ds = FCompromissos->dados();
    const auto texto = [&ds](const char *coluna) { return ds.fieldByName(QString::fromLatin1(coluna)).asString(); };
    edtCompromisso->setText(texto("COMPROMISSOS"));
    edtDia->setText(texto("DIA"));
    edtMes->setCurrentIndex(texto("MES").toInt() - 1);
    edtAno->setText(texto("ANO"));
    const QTime hora = ds.fieldByName(QStringLiteral("HORA")).asTime();
    edtHorario->setText(hora.isValid() ? hora.toString(QStringLiteral("hh:mm:ss")) : QString());
    edtDefinirLembrete->setCurrentIndex(edtDefinirLembrete->findText(texto("DEFINIR_LEMBRETE")));
    edtAlarme->setCurrentIndex(edtAlarme->findText(texto("ALARME")));
    edtUrgencia->setCurrentIndex(edtUrgencia->findText(texto("URGENCIA")));
    edtRealizado->setCurrentIndex(edtRealizado->findText(texto("REALIZADO")));
    edtObservacao->setText(texto("OBS"));
}

void TFormCriarCompromissos::FormShow()
{
    TFormModeloBase::FormShow();
    SqlDataSet &ds = FCompromissos->dados();
    if (ds.state() == DataSet::State::Edit) {
        preencherDaLinha();
        sbSalvar->setEnabled(true);
    } else if (ds.state() == DataSet::State::Insert) {
        // The row is not copied here: it is new, and copying it would overwrite the day, month and
        // year that getData put in the fields.
        sbSalvar->setEnabled(true);
    } else if (ds.active() && !ds.isEmpty()) {
        preencherDaLinha();
        sbSalvar->setEnabled(false);
    }
    setWindowTitle(mostrarModo(ds.state()));
    // Only the insert path of sbSalvarClick reads this date, so in the other modes it has no
    // effect on the row.
    DatePickerFim->setDate(Clock::today());
}

void TFormCriarCompromissos::sbSalvarClick()
{
    const QString mes = mesEscolhido();
    const QString dia = doisDigitos(edtDia->text());
    // Every value checked before anything is written.
    iCompromissos &c = *FCompromissos;
    // The setters take the widgets themselves, except for day and month, which were turned into
    // texts above so that the entity and the log line use the same values.
    c.getCOMPROMISSOS(edtCompromisso)
        .getDIA(dia)
        .getMES(mes)
        .getANO(edtAno)
        .getHORA(edtHorario)
        .getDEFINIR_LEMBRETE(edtDefinirLembrete)
        .getALARME(edtAlarme)
        .getURGENCIA(edtUrgencia)
        .getREALIZADO(edtRealizado)
        .getOBS(edtObservacao);
    const QString linha = descricao(edtCompromisso->text(), dia, mes, edtAno->text());
    if (c.dados().state() == DataSet::State::Edit) {
        gravarComLog([&c] { c.editarCompromisso(); }, QStringLiteral("Editou o compromisso: ") + linha);
    } else {
        // The end of the repetition has to reach the entity before gravar runs. An edit does not
        // pass it, so changing an appointment does not ask for a new series.
        c.getIntervalorInsercaoCompromissis(DatePickerFim->date());
        gravarComLog([&c] { c.gravar(); }, QStringLiteral("Criou um compromisso: ") + linha);
    }
}
