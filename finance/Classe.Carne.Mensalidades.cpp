#include "Classe.Carne.Mensalidades.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Classe.Entity.Cadastro.Mensagem.Carne.h"
#include "Relatorio.h"

std::shared_ptr<iCarneMensalidades> TCarneMensalidades::New() { return std::make_shared<TCarneMensalidades>(); }

void TCarneMensalidades::gerar(const DadosCarne &dados, const std::function<void(Relatorio &)> &saida)
{
    // Read for this booklet: a message or key changed a minute ago prints.
    // Without a message row the booklet goes without one.
    const std::shared_ptr<iMensagemCarne> mensagem = TClasseMensagemCarne::New();
    std::shared_ptr<iCadastroConfigurarMensalidades> pix;
    if (dados.comPix)
        pix = TClasseEntityCadastroConfMensalidade::New();
    Relatorio relatorio(QStringLiteral("carne_mensalidades"));
    relatorio.vincular(QStringLiteral("frxDB_ImprimirMensalidades"), dados.parcelas)
        .vincular(QStringLiteral("frxDB_Empresa"), dados.empresa)
        .vincular(QStringLiteral("frxDB_ConfigJuros"), &mensagem->dados())
        .vincular(QStringLiteral("frxDB_Matricula"), dados.matricula);
    // Unbound, the key reads as empty and the QR code is left out.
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
