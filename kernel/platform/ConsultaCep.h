#pragma once
#include <QList>
#include <QString>

// An address found by its postal code (CEP).
struct EnderecoCep
{
    QString cep; // "01001-000"
    QString logradouro; // street
    QString complemento;
    QString bairro; // district
    QString municipio; // city
    QString uf; // state, two letters
    QString ibgeMunicipio; // the city's IBGE code
};

// Looks addresses up by postal code on the postal-code web service whose
// base address is an installation setting (InstallationSettings::
// postalCodeServiceUrl, "https://viacep.com.br/ws" when not set): it asks
// base + "/" + the 8 digits + "/json/". While it waits the window keeps
// painting but takes no input, so the same lookup cannot start twice.
//
//     const EnderecoCep e = ConsultaCep().buscarPorCep(edtCEP->text());
//
// Every failure is an Exception with the message for the user: a CEP that
// is not 8 digits, a CEP the service does not know, a service that cannot be
// reached, answers with an error or nonsense, or does not answer in time.
class ConsultaCep
{
public:
    static constexpr int TempoLimitePadrao = 10000; // ms

    explicit ConsultaCep(int tempoLimiteMs = TempoLimitePadrao) : m_tempoLimite(tempoLimiteMs) { }

    // The address of the CEP: the last one, when the service answers with
    // several.
    EnderecoCep buscarPorCep(const QString &cep) const;
    // Every address the service answers with (one object, or a list of
    // them), in its order; never empty.
    QList<EnderecoCep> buscarEnderecos(const QString &cep) const;

    // The 8 digits of a CEP typed with or without "-", "." and spaces;
    // throws when there are not exactly 8 digits.
    static QString digitos(const QString &cep);
    // The service's base address in use.
    static QString urlServico();

private:
    int m_tempoLimite;
};
