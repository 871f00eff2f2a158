#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QDate>
#include <QTime>
#include <memory>
#include <utility>

// Certificate requests (table CERTIFICADOS): one per finalised enrolment,
// with the entry of the school's certificate register and the collection,
// issued as a .docx filled from the school's template.
class iCertificados : public iEntidadeCadastro<iCertificados>
{
public:
    virtual iCertificados &getID_ALUNO(int valor) = 0;
    virtual iCertificados &getID_MATRICULA(int valor) = 0;
    virtual iCertificados &getNOME(const QString &valor) = 0;
    virtual iCertificados &getRG(const QString &valor) = 0;
    virtual iCertificados &getCPF(const QString &valor) = 0;
    virtual iCertificados &getPACOTE(const QString &valor) = 0;
    virtual iCertificados &getMODULO(const QString &valor) = 0;
    virtual iCertificados &getCARGA_HORARIA(const QString &valor) = 0;
    virtual iCertificados &getDURACAO(const QString &valor) = 0;
    virtual iCertificados &getDATA_INICIO(const QDate &valor) = 0;
    virtual iCertificados &getDATA_TERMINO(const QDate &valor) = 0;
    virtual iCertificados &getDATA_PEDIDO(const QDate &valor) = 0;
    virtual iCertificados &getHORA_PEDIDO(const QTime &valor) = 0;
    // A null date: no collection date in this save.
    virtual iCertificados &getDATA_ENTREGA(const QDate &valor) = 0;
    // A null time: 00:00:00.
    virtual iCertificados &getHORA_ENTREGA(const QTime &valor) = 0;
    virtual iCertificados &getLIVRO(const QString &valor) = 0;
    virtual iCertificados &getFOLHA(const QString &valor) = 0;
    virtual iCertificados &getREGISTRO(const QString &valor) = 0;
    virtual iCertificados &getENTREGUE(const QString &valor) = 0;
    virtual iCertificados &getQUEM_RECEBEU(const QString &valor) = 0;
    virtual iCertificados &getOBS(const QString &valor) = 0;
    // The enrolment's modules as one text: ", A, B" (empty without modules).
    virtual QString retornarModulos(int matricula) = 0;
    // The enrolment's course start and end dates.
    virtual std::pair<QDate, QDate> retornarDadosIncioTermino(int matricula) = 0;
    // The package's name, hours (shortest decimal text) and months.
    struct DadosPacote
    {
        QString nome, horas, meses;
    };
    virtual DadosPacote retornarDadosPacote(int pacote) = 0;
    // Whether the enrolment already has a request.
    virtual bool verificarPedido(int matricula) = 0;
    // Issues the current row's certificate from "Modelo certificado/" +
    // arquivo into "Certificados/Certificado <request>.docx" and opens it;
    // returns the copy's path.
    virtual QString emitirCertificado(const QString &arquivo) = 0;
};

class TClasseEntityCertificado final : public TEntidadeCadastro<iCertificados>
{
public:
    TClasseEntityCertificado();
    static std::shared_ptr<iCertificados> New();
    static const Colunas::Tabela &colunas();

    iCertificados &getID_ALUNO(int valor) override;
    iCertificados &getID_MATRICULA(int valor) override;
    iCertificados &getNOME(const QString &valor) override;
    iCertificados &getRG(const QString &valor) override;
    iCertificados &getCPF(const QString &valor) override;
    iCertificados &getPACOTE(const QString &valor) override;
    iCertificados &getMODULO(const QString &valor) override;
    iCertificados &getCARGA_HORARIA(const QString &valor) override;
    iCertificados &getDURACAO(const QString &valor) override;
    iCertificados &getDATA_INICIO(const QDate &valor) override;
    iCertificados &getDATA_TERMINO(const QDate &valor) override;
    iCertificados &getDATA_PEDIDO(const QDate &valor) override;
    iCertificados &getHORA_PEDIDO(const QTime &valor) override;
    iCertificados &getDATA_ENTREGA(const QDate &valor) override;
    iCertificados &getHORA_ENTREGA(const QTime &valor) override;
    iCertificados &getLIVRO(const QString &valor) override;
    iCertificados &getFOLHA(const QString &valor) override;
    iCertificados &getREGISTRO(const QString &valor) override;
    iCertificados &getENTREGUE(const QString &valor) override;
    iCertificados &getQUEM_RECEBEU(const QString &valor) override;
    iCertificados &getOBS(const QString &valor) override;
    iCertificados &gravar() override;
    QString retornarModulos(int matricula) override;
    std::pair<QDate, QDate> retornarDadosIncioTermino(int matricula) override;
    DadosPacote retornarDadosPacote(int pacote) override;
    bool verificarPedido(int matricula) override;
    QString emitirCertificado(const QString &arquivo) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CERTIFICADOS_ID"); }
    void recomecarValores() override;

private:
    QDate FDataEntrega;
    QTime FHoraEntrega;
    // The company's, read once when the entity is made.
    QString FNomeFantasia, FCnpj;
};
