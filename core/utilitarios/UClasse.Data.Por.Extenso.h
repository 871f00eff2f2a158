#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <memory>

class iObterValorPorExtenso;

// Dates and times taken apart into texts, and a date written out in words
// for contracts and documents ("cinco de Março de 2024").
class iObterDataHoraPorExtenso
{
public:
    virtual ~iObterDataHoraPorExtenso() = default;
    // Parts of a date typed as "dd/MM/yyyy" (a time may follow); a text
    // that is no date raises an error.
    virtual QString dia(const QString &value) = 0; // "05"
    virtual QString mes(const QString &value) = 0; // "03"
    virtual QString ano(const QString &value) = 0; // "2024"
    virtual QString dataPorExtenso(const QDate &value) = 0;
    virtual QString dataTexto(const QDate &value) = 0; // "05032024"
    virtual QString horaTexto(const QTime &value) = 0; // "070509"
};

// The same operations; the day in words is written in brackets:
// "(cinco) de Março de 2024".
class iExtrairDiaData
{
public:
    virtual ~iExtrairDiaData() = default;
    virtual QString dia(const QString &value) = 0;
    virtual QString mes(const QString &value) = 0;
    virtual QString ano(const QString &value) = 0;
    virtual QString dataPorExtenso(const QDate &value) = 0;
    virtual QString dataTexto(const QDate &value) = 0;
    virtual QString horaTexto(const QTime &value) = 0;
};

// Both kinds, over either interface: the same parts and texts; only the
// day in words is set off in brackets or not.
template <class Interface> class TDataHoraEscrita : public Interface
{
public:
    QString dia(const QString &value) override;
    QString mes(const QString &value) override;
    QString ano(const QString &value) override;
    QString dataPorExtenso(const QDate &value) override;
    QString dataTexto(const QDate &value) override;
    QString horaTexto(const QTime &value) override;

protected:
    explicit TDataHoraEscrita(bool diaEntreParenteses);

private:
    std::shared_ptr<iObterValorPorExtenso> FValorExtenso;
    bool FDiaEntreParenteses;
};
extern template class TDataHoraEscrita<iObterDataHoraPorExtenso>;
extern template class TDataHoraEscrita<iExtrairDiaData>;

class TObterDataHoraPorExtenso final : public TDataHoraEscrita<iObterDataHoraPorExtenso>
{
public:
    TObterDataHoraPorExtenso();
    static std::shared_ptr<iObterDataHoraPorExtenso> New();
};

class TExtrairDiaData final : public TDataHoraEscrita<iExtrairDiaData>
{
public:
    TExtrairDiaData();
    static std::shared_ptr<iExtrairDiaData> New();
};
