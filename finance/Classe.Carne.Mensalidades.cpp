#include "Classe.Carne.Mensalidades.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Classe.Entity.Cadastro.Mensagem.Carne.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Interface.Mensalidades.h"
#include "Pix.Mensalidade.h"
#include "Relatorio.h"
#include <optional>

namespace {

// The fields the booklet's QR and the text under it print: the code, and
// its caption only where there is a code.
const QString campoPix = QStringLiteral("PIX_COPIA_COLA");
const QString campoTituloPix = QStringLiteral("PIX_TITULO");

// The caller's instalments as they stand, each open one with its own PIX
// code for its value as due (none without a key, or without pix); a paid
// instalment gets none, so nobody pays it twice.
std::unique_ptr<MemDataSet> parcelasComPix(DataSet &parcelas, const TPixMensalidade *pix)
{
    auto copia = std::make_unique<MemDataSet>();
    for (int i = 0; i < parcelas.fieldCount(); ++i)
        copia->addField(parcelas.field(i).fieldName(), parcelas.field(i).dataType(), parcelas.field(i).size());
    copia->addField(campoPix, FieldType::Memo);
    copia->addField(campoTituloPix, FieldType::String, 30);
    copia->open();
    for (int i = 0; i < parcelas.fieldCount(); ++i)
        copia->field(i).setDisplayFormat(parcelas.field(i).displayFormat());
    const int posicao = parcelas.recNo();
    const Field *situacao = parcelas.findField(Tab::MENSALIDADES::SITUACAO);
    for (parcelas.first(); !parcelas.eof(); parcelas.next()) {
        copia->append();
        for (int i = 0; i < parcelas.fieldCount(); ++i)
            copia->field(i).setValue(parcelas.field(i).value());
        if (pix && pix->ativo() && (!situacao || situacao->asString() == SituacaoParcela::aberta())) {
            copia->fieldByName(campoPix).setAsString(
                pix->codigo(parcelas.fieldByName(Tab::MENSALIDADES::ID).asInteger(),
                    parcelas.fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).asMoney()));
            copia->fieldByName(campoTituloPix).setAsString(QStringLiteral("PIX copia e cola"));
        }
        copia->post();
    }
    if (posicao > 0)
        parcelas.setRecNo(posicao);
    copia->first();
    return copia;
}

} // namespace

std::shared_ptr<iCarneMensalidades> TCarneMensalidades::New() { return std::make_shared<TCarneMensalidades>(); }

void TCarneMensalidades::gerar(const DadosCarne &dados, const std::function<void(Relatorio &)> &saida)
{
    // Read for this booklet: a message or key changed a minute ago prints.
    // Without a message row the booklet goes without one.
    const std::shared_ptr<iMensagemCarne> mensagem = TClasseMensagemCarne::New();
    std::shared_ptr<iCadastroConfigurarMensalidades> pix;
    std::optional<TPixMensalidade> codigos;
    if (dados.comPix) {
        pix = TClasseEntityCadastroConfMensalidade::New();
        codigos.emplace();
    }
    std::unique_ptr<MemDataSet> comCodigo;
    if (dados.parcelas && dados.parcelas->active())
        comCodigo = parcelasComPix(*dados.parcelas, codigos ? &*codigos : nullptr);
    Relatorio relatorio(QStringLiteral("carne_mensalidades"));
    relatorio.vincular(QStringLiteral("frxDB_ImprimirMensalidades"), comCodigo ? comCodigo.get() : dados.parcelas)
        .vincular(QStringLiteral("frxDB_Empresa"), dados.empresa)
        .vincular(QStringLiteral("frxDB_ConfigJuros"), &mensagem->dados())
        .vincular(QStringLiteral("frxDB_Matricula"), dados.matricula);
    // Unbound, the key reads as empty (a template of the school's own may
    // still print it).
    if (pix)
        relatorio.vincular(QStringLiteral("frxDB_PIX"), &pix->dados());
    saida(relatorio);
}

void TCarneMensalidades::visualizar(QWidget *pai, const DadosCarne &dados)
{
    gerar(dados, [pai](Relatorio &r) { r.visualizar(pai); });
}

void TCarneMensalidades::exportarPdf(const QString &arquivo, const DadosCarne &dados)
{
    gerar(dados, [&arquivo](Relatorio &r) { r.exportarPdf(arquivo); });
}
