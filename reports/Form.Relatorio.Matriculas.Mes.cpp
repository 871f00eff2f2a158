#include "Form.Relatorio.Matriculas.Mes.h"
#include "Classe.Relatorio.Matriculas.Mes.h"
#include "Clock.h"
#include "Controles.h"
#include "Errors.h"
#include "Sinais.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TFormRelatorioMatriculasMes::TFormRelatorioMatriculasMes(QWidget *parent) : TFormRelatorioQuadro(parent)
{
    setObjectName(QStringLiteral("FormRelatorioMatriculasMes"));
    setWindowTitle(QStringLiteral("Matrículas realizadas por mês"));
    FEntityRelatorio = TEntityRelatorioMatriculaMes::New();
    definirConsulta(FEntityRelatorio);
    definirModelo(QStringLiteral("relatorio_matricula_mes"), QStringLiteral("frxDB_RelMatriculaMes"));
    irParaPrimeiraLinhaAoOrdenar();
    cbPesquisar->hide();
    SearchBox1->hide();
    Panel3->hide();

    cbMes = new QComboBox(Panel2);
    cbMes->setObjectName(QStringLiteral("cbMes"));
    cbMes->setEditable(true);
    cbMes->setInsertPolicy(QComboBox::NoInsert);
    cbMes->addItems({QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"),
        QStringLiteral("Agosto"), QStringLiteral("Setembro"), QStringLiteral("Outubro"), QStringLiteral("Novembro"),
        QStringLiteral("Dezembro")});
    edtAno = new QLineEdit(Panel2);
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->setMaxLength(4);
    edtAno->setMaximumWidth(70);
    edtAno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edtAno));
    SpeedButton1 = Controles::botao(Panel2, QStringLiteral("SpeedButton1"), QStringLiteral("Pesquisar"));
    adicionarRodape(cbMes);
    adicionarRodape(edtAno);
    adicionarRodape(SpeedButton1);
    conectar(SpeedButton1, &QPushButton::clicked, this, &TFormRelatorioMatriculasMes::SpeedButton1Click);
}

void TFormRelatorioMatriculasMes::FormShow()
{
    TFormRelatorioQuadro::FormShow();
    const QDate hoje = Clock::today();
    cbMes->setCurrentIndex(hoje.month() - 1);
    edtAno->setText(QString::number(hoje.year()));
}

void TFormRelatorioMatriculasMes::SpeedButton1Click()
{
    // A typed month that is none of the twelve is no month.
    const int item = cbMes->findText(cbMes->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (item < 0) {
        cbMes->setFocus();
        throw Exception(QStringLiteral("ERRO! Informe o mês que deseja buscar"));
    }
    const QDate primeiro = ConsultaRelatorio::lerData(
        QStringLiteral("01/") + QString::number(item + 1) + QLatin1Char('/') + edtAno->text());
    if (!primeiro.isValid()) {
        edtAno->setFocus();
        throw Exception(QStringLiteral("ERRO! Informe o ano que deseja buscar"));
    }
    FEntityRelatorio->selecionarPorMes(primeiro);
    listar();
}
