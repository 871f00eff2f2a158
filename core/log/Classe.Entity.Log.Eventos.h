#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QDateTime>

// The event log: one LOG_EVENTOS row per user action a window records, with
// the signed-in employee and the moment. Code outside the viewer only calls
// gravarLog, on a new object from the factory for each write.
class iLogEventos : public iEntidadeCadastro<iLogEventos>
{
public:
    virtual iLogEventos &getID(QLineEdit *value) = 0;
    virtual iLogEventos &getID_FUNCIONARIO(int value) = 0;
    virtual iLogEventos &getNOME_FUNCIONARIO(const QString &value) = 0;
    virtual iLogEventos &getDATA(const QDateTime &value) = 0;
    virtual iLogEventos &getHORA(const QDateTime &value) = 0;
    virtual iLogEventos &getOPERACAO(const QString &value) = 0;
    // Appends one row for the sentence; nothing is shown on success. A failed
    // write shows its error and ends the caller's action silently.
    virtual iLogEventos &gravarLog(const QString &value) = 0;
};

class TClasseEntityLogEventos final : public TEntidadeCadastro<iLogEventos>
{
public:
    TClasseEntityLogEventos();
    // For a line written: the log's rows are not listed, the row starts on
    // an empty list.
    explicit TClasseEntityLogEventos(Cadastro::SemLista);
    static std::shared_ptr<iLogEventos> New();
    static const Colunas::Tabela &colunas();

    iLogEventos &getID(QLineEdit *value) override;
    iLogEventos &getID_FUNCIONARIO(int value) override;
    iLogEventos &getNOME_FUNCIONARIO(const QString &value) override;
    iLogEventos &getDATA(const QDateTime &value) override;
    iLogEventos &getHORA(const QDateTime &value) override;
    iLogEventos &getOPERACAO(const QString &value) override;
    iLogEventos &gravarLog(const QString &value) override;
    // Posts the row in insert or edit state with the pending values (no
    // success message: the log is written quietly).
    iLogEventos &gravar() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_LOG_EVENTOS_ID"); }
};
