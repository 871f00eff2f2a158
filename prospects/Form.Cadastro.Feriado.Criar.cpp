#include "Form.Cadastro.Feriado.Criar.h"
#include "Datas.h"
#include "Classe.Entity.Agenda.Feriados.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Factory.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString kTitulo = QStringLiteral("Cadastrar / Editar Feriado");

// Day and month are stored in two digits.
QString doisDigitos(const QString &texto) { return texto.size() == 1 ? QLatin1Char('0') + texto : texto; }

} // namespace

TFormCadastrarEditarFeriado::TFormCadastrarEditarFeriado(std::shared_ptr<iFeriados> feriados, QWidget *parent)
    : TFormModeloBase(parent), FFeriados(std::move(feriados))
{
    setObjectName(QStringLiteral("FormCadastrarEditarFeriado"));
    setWindowTitle(kTitulo);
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
    edtMes = new QComboBox(corpo());
    edtMes->setObjectName(QStringLiteral("edtMes"));
    edtMes->addItems(Datas::meses());
    edtAno = new QSpinBox(corpo());
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->setRange(1900, 9999);
    edtAno->setGroupSeparatorShown(false);
    edtTipo = new QComboBox(corpo());
    edtTipo->setObjectName(QStringLiteral("edtTipo"));
    edtTipo->setEditable(true);
    edtTipo->setInsertPolicy(QComboBox::NoInsert);
    edtTipo->addItems({QStringLiteral("MUNICIPAL"), QStringLiteral("ESTADUAL"), QStringLiteral("NACIONAL"),
        QStringLiteral("FACULTATIVO"), QStringLiteral("DATA COMEMORATIVA"), QStringLiteral("OUTROS")});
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

    sbSalvar = new QPushButton(QStringLiteral("Salvar"), Panel2);
    sbSalvar->setObjectName(QStringLiteral("sbSalvar"));
    sbCancelar = new QPushButton(QStringLiteral("Cancelar"), Panel2);
    sbCancelar->setObjectName(QStringLiteral("sbCancelar"));
    layoutBotoes()->addStretch();
    layoutBotoes()->addWidget(sbSalvar);
    layoutBotoes()->addWidget(sbCancelar);
    conectar(sbSalvar, &QPushButton::clicked, this, &TFormCadastrarEditarFeriado::sbSalvarClick);
    conectar(sbCancelar, &QPushButton::clicked, this, &TFormCadastrarEditarFeriado::sbCancelarClick);
}

void TFormCadastrarEditarFeriado::getData(const QDate &dia)
{
    FDataFeriado = dia;
    edtDia->setValue(dia.day());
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
    QString modo;
    const DataSet::State estado = FFeriados->dados().state();
    if (estado == DataSet::State::Insert)
        modo = QStringLiteral(" (Inserindo um novo feriado)");
    else if (estado == DataSet::State::Edit)
        modo = QStringLiteral(" (Editando o feriado selecionado)");
    sbSalvar->setEnabled(estado == DataSet::State::Insert || estado == DataSet::State::Edit);
    lblCaption->setText(kTitulo + modo);
}

void TFormCadastrarEditarFeriado::sbSalvarClick()
{
    const QString mes = doisDigitos(QString::number(edtMes->currentIndex() + 1));
    const QString dia = doisDigitos(edtDia->text());
    const QString ano = edtAno->text();
    // Every value checked before anything is written.
    FFeriados->getFERIADO(edtFeriado).getDIA(dia).getMES(mes).getANO(ano).getTIPO(edtTipo).getOBS(edtObservacao);
    {
        // The row and its event-log line: both are kept or neither.
        Database::Transaction operacao;
        FFeriados->gravar();
        TFactory::New()->logEventos()->gravarLog(QStringLiteral("Salvou / Editou o Feriado: ") + edtFeriado->text()
            + QLatin1Char(' ') + dia + QLatin1Char('/') + mes + QLatin1Char('/') + ano);
        operacao.commit();
    }
    close();
}

void TFormCadastrarEditarFeriado::sbCancelarClick()
{
    FFeriados->cancelar();
    close();
}
