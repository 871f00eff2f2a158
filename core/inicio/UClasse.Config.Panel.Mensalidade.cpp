/*
 * Stores a visibility flag in the first row of a settings table and applies it to a widget,
 * reading the table again on each application so that a value saved through another connection
 * counts.
 */
#include "UClasse.Config.Panel.Mensalidade.h"
#include "DataSet.h"
#include "Errors.h"
#include "UClasse.Fenwarel.h"
#include <QWidget>

namespace {
const QString kTabela = QStringLiteral("frame_mensalidade");
}

TClasseConfigPanelMensalidade::TClasseConfigPanelMensalidade() : FConexao(std::make_unique<TClasseConexaoConfig>())
{
    FConexao->Query(kTabela);
}

TClasseConfigPanelMensalidade::~TClasseConfigPanelMensalidade() = default;

std::shared_ptr<iConfigPanelMensalidades> TClasseConfigPanelMensalidade::New()
{
    return std::make_shared<TClasseConfigPanelMensalidade>();
}

void TClasseConfigPanelMensalidade::salvar(const QString &value)
{
    try {
        FConexao->gravarPrimeiraLinha(kTabela, {{QStringLiteral("visible"), value}});
    } catch (const Exception &) {
        throw Exception(QStringLiteral("ERRO! Não foi possível salvar as alterações"));
    }
}

void TClasseConfigPanelMensalidade::habilitarDesabilitarPanel(QWidget &value)
{
    FConexao->Query(kTabela);
    SqlDataSet &q = FConexao->retornarQuery();
    // An empty table gives an empty text, which matches neither word below, so the widget keeps
    // its state. The match is case-sensitive: "Sim" changes nothing.
    const QString visivel = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("visible")).asString();
    if (visivel == QLatin1String("sim"))
        value.setVisible(true);
    else if (visivel == QLatin1String("nao"))
        value.setVisible(false);
}
