#include "Form.Relatorio.Mensalidades.Vencimento.Hoje.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

TFormMensalidadesVencimentoHoje::TFormMensalidadesVencimentoHoje(QWidget *parent)
    : TFormRelatorioMensalidadesQuadro(TClasseEntityContatosMensalidadesAtrasada::Vencimento::Hoje,
        QStringLiteral("ATENÇÃO! Não é possível quitar mensalidades enquanto o caixa estiver fechado"), parent)
{
    setObjectName(QStringLiteral("FormMensalidadesVencimentoHoje"));
    setWindowTitle(QStringLiteral("Mensalidades com vencimento para hoje"));
    definirModelo(QStringLiteral("relatorio_menalidades_vencimento_data_atual"),
        QStringLiteral("frxDB_MensalidadesVencimentoHoje"));
    cbPesquisar->hide();
    SearchBox1->hide();
    // No sort by a title here.
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
}

void TFormMensalidadesVencimentoHoje::selecionarMensalidadesAtual()
{
    FEntityRelatorio->selecionarMenalidadesAtrasadaHoje();
}

bool TFormMensalidadesVencimentoHoje::selecionarContatos()
{
    FEntityListaContatos->mensalidadesAtrasadas();
    return true;
}
