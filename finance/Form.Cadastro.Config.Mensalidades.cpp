/*
 * Edits the one record of fee settings through an entity that does the reading and writing. The
 * constructor builds the controls and then binds the entity, preencherCampos() moves the record to
 * the screen, and gravarRegistro() passes the controls back to be stored. sbNovoClick() asks the
 * database for an existing row before it lets the base start a new record.
 */
#include "Form.Cadastro.Config.Mensalidades.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Leitura.Linha.h"
#include <QLineEdit>

TFormConfiguracoesMensalidades::TFormConfiguracoesMensalidades(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormConfiguracoesMensalidades"));
    setWindowTitle(QStringLiteral("Configurações das mensalidades"));
    const Colunas::Tabela &colunas = TClasseEntityCadastroConfMensalidade::colunas();
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    edtJuros = adicionarCampo(QStringLiteral("Juros"), QStringLiteral("edtJuros"));
    edtJuros->setToolTip(QStringLiteral("Juros por atraso, em percentual a cada 30 dias"));
    edtMulta = new TEditMoeda;
    edtMulta->setObjectName(QStringLiteral("edtMulta"));
    adicionarControle(QStringLiteral("Multa"), edtMulta);
    edtPIX = adicionarCampo(
        QStringLiteral("Chave PIX para pagamento"), QStringLiteral("edtPIX"), colunas[QStringLiteral("PIX_PAGAMENTO")]);
    definirPrimeiroCampo(edtJuros);
    definirPesquisa({});
    ocultarExportar();
    ocultarImprimir();
    FEntity = TClasseEntityCadastroConfMensalidade::New();
    // The base gets a plain pointer while FEntity holds the ownership. Binding comes after the
    // controls exist, since preencherCampos() writes to all of them.
    vincularEntidade(FEntity.get());
}

TFormConfiguracoesMensalidades::~TFormConfiguracoesMensalidades() = default;

void TFormConfiguracoesMensalidades::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    // Gives null when there is no row to show, so fieldByName() is not called then, and each use
    // below has to test the pointer before reading.
    auto campo = [&](const char *nome) -> Field * {
        return linha ? &ds.fieldByName(QString::fromLatin1(nome)) : nullptr;
    };
    Field *id = campo("ID"), *juros = campo("JUROS_ATRASO"), *multa = campo("MULTA_ATRASO"),
          *pix = campo("PIX_PAGAMENTO");
    edtCodigo->setText(id ? id->asString() : QString());
    // A null rate leaves the field empty, whereas a stored zero is still formatted as a rate.
    edtJuros->setText(
        juros && !juros->isNull() ? TClasseEntityCadastroConfMensalidade::textoTaxa(juros->asFloat()) : QString());
    if (multa && !multa->isNull())
        edtMulta->setValor(multa->asMoney());
    else
        edtMulta->clear();
    edtPIX->setText(pix ? pix->asString() : QString());
}

void TFormConfiguracoesMensalidades::sbNovoClick()
{
    // The school has one settings row: it is edited, never doubled.
    const QVariant existente = SqlDataSet::scalar(QStringLiteral("SELECT FIRST 1 ID FROM CONFIGURAR_MENSALIDADES"));
    // A null value means the query found no row, and only then does the base go on. With a row
    // whose ID is 7, the message is shown and no new record is started.
    if (!existente.isNull()) {
        Msg::error(QStringLiteral(
            "Não é possível cadastrar mais de uma configuração. Tente editar a configuração já existente"));
        return;
    }
    TFormModeloBaseCadastros::sbNovoClick();
}

void TFormConfiguracoesMensalidades::gravarRegistro()
{
    // Despite their prefix, the get calls are handed the controls, and each returns an object to
    // chain on, up to gravar(). The code field is not passed.
    FEntity->getJUROS_ATRASO(edtJuros).getMULTA_ATRASO(edtMulta).getPIX_PAGAMENTO(edtPIX).gravar();
}
