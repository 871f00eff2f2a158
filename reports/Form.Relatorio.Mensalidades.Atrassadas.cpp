#include "Form.Relatorio.Mensalidades.Atrassadas.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QColor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {
// Draws a row's text in the colour the window gives it, on a selected row
// too (where the grid would draw black on grey).
class DelegadoCor final : public QStyledItemDelegate
{
public:
    DelegadoCor(const TFormRelatorioMensalidadesAtrasadas *janela, QObject *parent)
        : QStyledItemDelegate(parent), m_janela(janela)
    { }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor cor = m_janela->corDaLinha(index.row());
        if (!cor.isValid())
            return;
        option->palette.setColor(QPalette::Text, cor);
        option->palette.setColor(QPalette::HighlightedText, cor);
    }

private:
    const TFormRelatorioMensalidadesAtrasadas *m_janela;
};
} // namespace

TFormRelatorioMensalidadesAtrasadas::TFormRelatorioMensalidadesAtrasadas(QWidget *parent)
    : TFormRelatorioMensalidadesQuadro(TClasseEntityContatosMensalidadesAtrasada::Vencimento::Atrasadas,
        QStringLiteral("ATENÇÃO! Não é possível quitar parcelas enquanto o caixa estiver fecahdo"), parent)
{
    setObjectName(QStringLiteral("FormRelatorioMensalidadesAtrasadas"));
    setWindowTitle(QStringLiteral("Mensalidades atrasadas"));
    resize(1057, 590);
    definirModelo(QStringLiteral("relatorio_mensalidades_atrasadas"), QStringLiteral("frxDB_MensalidadesAtrasada"));
    definirPesquisa({{QStringLiteral("Mensalidade"), QStringLiteral("ID")},
                        {QStringLiteral("Código do aluno"), QStringLiteral("ID_ALUNO")},
                        {QStringLiteral("Matrícula"), QStringLiteral("ID_MATRICULA")},
                        {QStringLiteral("Nome"), QStringLiteral("NOME_ALUNO")}},
        0);
    irParaPrimeiraLinhaAoOrdenar();

    auto *topo = static_cast<QHBoxLayout *>(Panel3->layout());
    auto *datas = new QGroupBox(QStringLiteral("Pesquisar entre data de vencimento"), Panel3);
    auto *datasLayout = new QHBoxLayout(datas);
    edtDataInicial = caixaData(datas, QStringLiteral("edtDataInicial"));
    edtDataFinal = caixaData(datas, QStringLiteral("edtDataFinal"));
    sbPesquisarData = Controles::botao(datas, QStringLiteral("sbPesquisarData"), QStringLiteral("Pesquisar"));
    datasLayout->addWidget(edtDataInicial);
    datasLayout->addWidget(edtDataFinal);
    datasLayout->addWidget(sbPesquisarData);
    topo->addWidget(datas);

    contarRegistros();
    Label2 = new QLabel(QStringLiteral("Total: "), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblTotal = new QLabel(QStringLiteral("R$ 0,00"), Panel2);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    adicionarRodape(Label2);
    adicionarRodape(lblTotal);

    DBGrid1->setItemDelegate(new DelegadoCor(this, DBGrid1));
    conectar(sbPesquisarData, &QPushButton::clicked, this, &TFormRelatorioMensalidadesAtrasadas::sbPesquisarDataClick);
}

void TFormRelatorioMensalidadesAtrasadas::selecionarMensalidadesHoje()
{
    FEntityRelatorio->selecionarMensalidadesAtrasadas();
}

void TFormRelatorioMensalidadesAtrasadas::FormShow()
{
    TFormRelatorioMensalidadesQuadro::FormShow();
    totais();
}

void TFormRelatorioMensalidadesAtrasadas::SearchBox1InvokeSearch()
{
    FCampo = colunaPesquisa();
    if (!SearchBox1->text().isEmpty()) {
        FEntityRelatorio->getCampo(FCampo).getValor(SearchBox1->text()).sqlPesquisarMensalidadesAtrasadas();
        listar();
        FTipoPesquisar = QStringLiteral("personalizada");
    }
    totais();
}

void TFormRelatorioMensalidadesAtrasadas::sbPesquisarDataClick()
{
    FEntityRelatorio->getDataInicial(edtDataInicial).getDataFinal(edtDataFinal);
    // A box that holds no date has been told; the search would run on the
    // dates held before.
    if (!ConsultaRelatorio::lerData(edtDataInicial->text()).isValid()
        || !ConsultaRelatorio::lerData(edtDataFinal->text()).isValid())
        return;
    FEntityRelatorio->sqlPesquisaData();
    listar();
    FTipoPesquisar = QStringLiteral("data");
    totais();
}

bool TFormRelatorioMensalidadesAtrasadas::selecionarContatos()
{
    iListaContatosMensalidadesAtrasadas &contatos = *FEntityListaContatos;
    if (FTipoPesquisar == QLatin1String("personalizada")) {
        contatos.getCampo(FCampo).getValor(SearchBox1).sqlPesquisa();
    } else if (FTipoPesquisar == QLatin1String("data")) {
        contatos.getDataInicial(edtDataInicial).getDataFinal(edtDataFinal);
        if (!ConsultaRelatorio::lerData(edtDataInicial->text()).isValid()
            || !ConsultaRelatorio::lerData(edtDataFinal->text()).isValid())
            return false;
        contatos.sqlPesquisaData();
    } else {
        contatos.mensalidadesAtrasadas();
    }
    return true;
}

void TFormRelatorioMensalidadesAtrasadas::totais()
{
    const auto [linhas, soma] = FEntityRelatorio->totais();
    lblTotalRegistros->setText(QString::number(linhas));
    lblTotal->setText(linhas == 0 ? QStringLiteral("R$ 0,00") : soma.toBrl());
}

QColor TFormRelatorioMensalidadesAtrasadas::corDaLinha(int linha) const
{
    DataSet *ds = DataSource1->dataSet();
    if (!ds || linha < 0 || linha >= ds->fetchedCount())
        return {};
    const Field *situacao = ds->findField(QStringLiteral("SITUACAO"));
    const Field *vencimento = ds->findField(QStringLiteral("DATA_VENCIMENTO"));
    if (!situacao || !vencimento)
        return {};
    const QDate dia = ds->rowValue(linha, vencimento->index()).toDate();
    if (dia.isValid() && dia < Clock::today()
        && ds->rowValue(linha, situacao->index()).toString() == QLatin1String("Nao"))
        return QColor(255, 0, 0);
    return {};
}
