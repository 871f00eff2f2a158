#include "Form.Relatorio.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"
#include "Controles.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace {
// What is typed into the booklet combo is kept in upper case.
class Maiusculas : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &texto, int &) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};
} // namespace

TFormRelatorioMatriculas::TFormRelatorioMatriculas(QWidget *parent) : TFormRelatorioQuadro(parent)
{
    setObjectName(QStringLiteral("FormRelatorioMatriculas"));
    setWindowTitle(QStringLiteral("Relatório de matrículas"));
    FEntityRelatorio = TEntityRelatorioMatriculas::New();
    definirConsulta(FEntityRelatorio);
    definirPesquisa(
        {{QStringLiteral("Matricula"), QStringLiteral("ID")}, {QStringLiteral("Código"), QStringLiteral("ID_ALUNO")},
            {QStringLiteral("Nome"), QStringLiteral("NOME_ALUNO")}},
        0);
    definirModelo(QStringLiteral("relatorio_matricula"), QStringLiteral("frxDB_RelMatriculas"));
    irParaPrimeiraLinhaAoOrdenar();
    abrirMatriculaDoAluno();

    auto *topo = static_cast<QHBoxLayout *>(Panel3->layout());
    auto *carne = new QGroupBox(QStringLiteral("Carnê entregue?"), Panel3);
    auto *carneLayout = new QHBoxLayout(carne);
    edtCarneEntregue = new QComboBox(carne);
    edtCarneEntregue->setObjectName(QStringLiteral("edtCarneEntregue"));
    edtCarneEntregue->setEditable(true);
    edtCarneEntregue->setInsertPolicy(QComboBox::NoInsert);
    edtCarneEntregue->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    edtCarneEntregue->setCurrentIndex(-1);
    edtCarneEntregue->setCompleter(nullptr); // "s" searches "S", not "SIM"
    edtCarneEntregue->lineEdit()->setValidator(new Maiusculas(edtCarneEntregue));
    carneLayout->addWidget(edtCarneEntregue);
    topo->addWidget(carne);

    auto *datas = new QGroupBox(QStringLiteral("Pesquisar entre data de matrículas"), Panel3);
    auto *datasLayout = new QHBoxLayout(datas);
    edtData1 = caixaData(datas, QStringLiteral("edtData1"));
    edtData2 = caixaData(datas, QStringLiteral("edtData2"));
    edtStituacao = new QComboBox(datas);
    edtStituacao->setObjectName(QStringLiteral("edtStituacao"));
    edtStituacao->setEditable(true);
    edtStituacao->setInsertPolicy(QComboBox::NoInsert);
    edtStituacao->addItems({QStringLiteral("ATIVA"), QStringLiteral("Finalizada"), QStringLiteral("Trancada"),
        QStringLiteral("Cancelada")});
    edtStituacao->setCurrentIndex(0);
    sbPesquisarData = Controles::botao(datas, QStringLiteral("sbPesquisarData"), QStringLiteral("Pesquisar"));
    datasLayout->addWidget(edtData1);
    datasLayout->addWidget(edtData2);
    datasLayout->addWidget(edtStituacao);
    datasLayout->addWidget(sbPesquisarData);
    topo->addWidget(datas);

    contarRegistros();
    sbTodasASMatriculas =
        Controles::botao(Panel2, QStringLiteral("sbTodasASMatriculas"), QStringLiteral("Todas as matrículas"));
    sbTodasMatriculasAtivas = Controles::botao(
        Panel2, QStringLiteral("sbTodasMatriculasAtivas"), QStringLiteral("Todas as matrículas ativas"));
    adicionarRodape(sbTodasASMatriculas);
    adicionarRodape(sbTodasMatriculasAtivas);

    conectar(edtCarneEntregue, &QComboBox::currentTextChanged, this, &TFormRelatorioMatriculas::edtCarneEntregueChange);
    conectar(sbPesquisarData, &QPushButton::clicked, this, &TFormRelatorioMatriculas::sbPesquisarDataClick);
    conectar(sbTodasASMatriculas, &QPushButton::clicked, this, &TFormRelatorioMatriculas::sbTodasASMatriculasClick);
    conectar(
        sbTodasMatriculasAtivas, &QPushButton::clicked, this, &TFormRelatorioMatriculas::sbTodasMatriculasAtivasClick);
}

void TFormRelatorioMatriculas::selecionarMatriculasDataAtual() { preselecionarHoje(QStringLiteral("DATA_MATRICULA")); }

void TFormRelatorioMatriculas::edtCarneEntregueChange()
{
    const QString texto = edtCarneEntregue->currentText();
    if (!texto.isEmpty()) {
        FEntityRelatorio->getCampo(QStringLiteral("CARNE_ENTREGUE")).getValor(texto).sqlPesquisa();
        listar();
    }
    atualizarTotal();
}

void TFormRelatorioMatriculas::sbPesquisarDataClick()
{
    // A typed text that is no item is the empty status, which no
    // enrolment has.
    static const QStringList situacoes{
        QStringLiteral("ATIVA"), QStringLiteral("Finalizada"), QStringLiteral("Trancada"), QStringLiteral("Cancelada")};
    const int item = edtStituacao->findText(edtStituacao->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    const QString situacao = item >= 0 && item < situacoes.size() ? situacoes.at(item) : QString();
    FEntityRelatorio->selecionarRegistrosData(edtData1->text(), edtData2->text(), situacao);
    listar();
    atualizarTotal();
}

void TFormRelatorioMatriculas::sbTodasASMatriculasClick()
{
    listarTudo(QStringLiteral("Você está prestes a retornar todas as matrículas. Esta operação pode demorar alguns "
                              "minutos dependendo da quantidade de registros. Deseja continuar mesmo assim?"),
        [this] { FEntityRelatorio->abrir(); });
}

void TFormRelatorioMatriculas::sbTodasMatriculasAtivasClick()
{
    listarTudo(QStringLiteral("Você está prestes a retornar todas as matrículas ativas. Esta operação pode demorar "
                              "alguns minutos dependendo da quantidade de registros. Deseja continuar mesmo assim?"),
        [this] { FEntityRelatorio->selecionarRegistrosativos(); });
}
