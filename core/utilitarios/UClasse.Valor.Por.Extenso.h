#pragma once
#include "Money.h"
#include <QString>
#include <memory>

// Numbers written out in Brazilian Portuguese words: amounts in reais and
// centavos, plain numbers, and counts of feminine nouns ("duas parcelas").
// Whole parts of more than fifteen digits give the limit message as text.
class iObterValorPorExtenso
{
public:
    virtual ~iObterValorPorExtenso() = default;
    // "cento e um reais e cinquenta centavos".
    virtual QString ValorPorExtenso(Money valor) = 0;
    // The whole part in words, masculine ("vinte e um"); the fraction is dropped.
    virtual QString valorPorExtensoSimples(double valor) = 0;
    // The number in words, feminine ("vinte e uma", "duas mil").
    virtual QString valorPorExtensoSimples(int valor) = 0;
};

class TObertValorPorExtenco final : public iObterValorPorExtenso
{
public:
    static std::shared_ptr<iObterValorPorExtenso> New();
    QString ValorPorExtenso(Money valor) override;
    QString valorPorExtensoSimples(double valor) override;
    QString valorPorExtensoSimples(int valor) override;

    static const QString &mensagemLimite();
};
