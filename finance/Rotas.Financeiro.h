/*
 * Gives the fees and cash screens one spelling of each route name, and gives the quick payment a
 * typed form of its arguments. A caller fills ArgumentosPagamentoRapido and turns it into a
 * QVariantHash with hash(); the receiving side rebuilds the struct with de(). Both directions use
 * the same two key constants, so a renamed key cannot leave one side behind.
 */
#pragma once
// The route names of the fees and cash screens: the registry and every caller
// (windows, tests) name a route through these, never as a literal.
#include "Registro.Telas.h"
#include <QString>
#include <QVariantHash>

namespace RotasFinanceiro {
// Each constant's text equals its identifier. Being inline, they are one shared object however
// many sources include this header.
inline const QString FormasPagamento = QStringLiteral("FormasPagamento");
inline const QString abeturaCaixa = QStringLiteral("abeturaCaixa");
inline const QString configurar_mensalidade = QStringLiteral("configurar_mensalidade");
inline const QString fluxoCaixa = QStringLiteral("fluxoCaixa");
inline const QString contasAPagar = QStringLiteral("contasAPagar");
inline const QString encerramentoCaixa = QStringLiteral("encerramentoCaixa");
inline const QString pagarMensalidade = QStringLiteral("pagarMensalidade");
inline const QString previsaoRecebimentos = QStringLiteral("previsaoRecebimentos");
inline const QString saidaDeValores = QStringLiteral("saidaDeValores");
inline const QString ajusteMensalidadeResponsavel = QStringLiteral("ajusteMensalidadeResponsavel");
inline const QString renegociarMensalidade = QStringLiteral("renegociarMensalidade");
inline const QString mensagemCarne = QStringLiteral("mensagemCarne");
inline const QString mensagemLembrete = QStringLiteral("mensagemLembrete");
inline const QString quitarMensalidade = QStringLiteral("quitarMensalidade");
inline const QString reimpressaoRecidoMensalidade = QStringLiteral("reimpressaoRecidoMensalidade");
inline const QString lbl_FluxoCaixa = QStringLiteral("lbl_FluxoCaixa");
inline const QString form_TipoSaida = QStringLiteral("form_TipoSaida");
inline const QString form_QuitarMensalidadeAcessoRapido = QStringLiteral("form_QuitarMensalidadeAcessoRapido");

// What the quick payment takes: the instalment and the package its receipt names.
struct ArgumentosPagamentoRapido
{
    inline static const QString Parcela = QStringLiteral("parcela");
    inline static const QString NomePacote = QStringLiteral("nomePacote");
    int parcela = 0;
    QString nomePacote;

    // With parcela 12 and nomePacote "Anual" the hash holds "parcela" as 12 and "nomePacote" as
    // "Anual", and de() gives the same pair back.
    QVariantHash hash() const { return {{Parcela, parcela}, {NomePacote, nomePacote}}; }
    static ArgumentosPagamentoRapido de(const QVariantHash &a)
    {
        conferirArgumentos(form_QuitarMensalidadeAcessoRapido, a, {Parcela, NomePacote});
        // The braces fill the members by position, so this order must follow their declaration. A
        // value that does not convert to an integer becomes 0.
        return {a.value(Parcela).toInt(), a.value(NomePacote).toString()};
    }
};
} // namespace RotasFinanceiro
