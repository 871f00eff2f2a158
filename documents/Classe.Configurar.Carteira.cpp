/*
 * Keeps the card settings, a message and a logo, in CONFIG_CARTEIRA. The setters pass values from
 * the window's controls to the inherited entity, and listarGrid links its dataset to a model.
 */
#include "Classe.Configurar.Carteira.h"
#include "GridModel.h"
#include <QPlainTextEdit>

const Colunas::Tabela &TEntityConfigurarCarteira::colunas()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the base class and other callers.
    static const Colunas::Tabela tabela(QStringLiteral("CONFIG_CARTEIRA"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("MENSAGEM"),
                .tipo = FieldType::String,
                .tamanho = 255,
                .rotulo = QStringLiteral("Mensagem"),
                .largura = 50},
            {.nome = QStringLiteral("LOGO"), .tipo = FieldType::Blob, .visivel = false},
        });
    return tabela;
}

TEntityConfigurarCarteira::TEntityConfigurarCarteira() : TEntidadeCadastro(colunas())
{
    FExporta = false;
    FSucessoInformativo = true;
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível deletar salvar as informações. ");
}

std::shared_ptr<iConfigurarCarteira> TEntityConfigurarCarteira::New()
{
    return std::make_shared<TEntityConfigurarCarteira>();
}

// The argument is ignored: the call only keeps the chain going, and the ID does not come from the
// window.
iConfigurarCarteira &TEntityConfigurarCarteira::getID(int) { return *this; }

iConfigurarCarteira &TEntityConfigurarCarteira::getMENSAGEM(QPlainTextEdit *value)
{
    return definir(QStringLiteral("MENSAGEM"), value ? value->toPlainText() : QString());
}

// A null or empty image goes to descartar and is not written as empty bytes.
iConfigurarCarteira &TEntityConfigurarCarteira::getLOGO(const ImagemJpeg *value)
{
    if (value && !value->vazia())
        return definir(QStringLiteral("LOGO"), value->bytes);
    return descartar(QStringLiteral("LOGO"));
}

iConfigurarCarteira &TEntityConfigurarCarteira::listarGrid(GridModel *dataSource)
{
    // The window shows the row in its own controls: no grid captions.
    dataSource->setDataSet(&dados());
    return *this;
}
