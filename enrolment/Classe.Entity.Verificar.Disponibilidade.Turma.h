#pragma once
#include <QDate>
#include <QString>
#include <memory>

class GridModel;
class QLineEdit;
class iQueryFireDac;

// Whether a class has a place left: its room's places (the view
// VISUALIZAR_TURMA_SALA; none when the class is not there) against the
// class rows of every enrolment. Callers set the class's id with getValor.
class iVerificarDisponibilidadeTurma
{
public:
    virtual ~iVerificarDisponibilidadeTurma() = default;
    virtual iVerificarDisponibilidadeTurma &getCampo(const QString &value) = 0;
    virtual iVerificarDisponibilidadeTurma &getValor(const QString &value) = 0;
    virtual iVerificarDisponibilidadeTurma &getCampo(QLineEdit *value) = 0;
    virtual iVerificarDisponibilidadeTurma &getValor(QLineEdit *value) = 0;
    virtual iVerificarDisponibilidadeTurma &getDataInicial(const QString &value) = 0;
    virtual iVerificarDisponibilidadeTurma &getDataFinal(const QString &value) = 0;
    virtual iVerificarDisponibilidadeTurma &getDataInicial(QLineEdit *value) = 0;
    virtual iVerificarDisponibilidadeTurma &getDataFinal(QLineEdit *value) = 0;
    virtual iVerificarDisponibilidadeTurma &executeSQL() = 0;
    virtual iVerificarDisponibilidadeTurma &sqlPesquisa() = 0;
    virtual iVerificarDisponibilidadeTurma &sqlPesquisaData() = 0;
    virtual iVerificarDisponibilidadeTurma &sqlPesquisaEstatica() = 0;
    virtual iVerificarDisponibilidadeTurma &abrir() = 0;
    virtual iVerificarDisponibilidadeTurma &fecharQuery() = 0;
    virtual iVerificarDisponibilidadeTurma &listarGrid(GridModel *dataSource) = 0;
    virtual iVerificarDisponibilidadeTurma &ordenarGrid(const QString &campo) = 0;
    // Places minus places taken; negative when the class holds more
    // students than its room has places.
    virtual int totalVagasDisponiveis() = 0;
    // True while the class can take one more student.
    virtual bool disponiveParaMatricula() = 0;
};

class TEntityVerificarDisponibilidadeTurma final : public iVerificarDisponibilidadeTurma
{
public:
    TEntityVerificarDisponibilidadeTurma();
    ~TEntityVerificarDisponibilidadeTurma() override;
    static std::shared_ptr<iVerificarDisponibilidadeTurma> New();

    iVerificarDisponibilidadeTurma &getCampo(const QString &value) override;
    iVerificarDisponibilidadeTurma &getValor(const QString &value) override;
    iVerificarDisponibilidadeTurma &getCampo(QLineEdit *value) override;
    iVerificarDisponibilidadeTurma &getValor(QLineEdit *value) override;
    iVerificarDisponibilidadeTurma &getDataInicial(const QString &value) override;
    iVerificarDisponibilidadeTurma &getDataFinal(const QString &value) override;
    iVerificarDisponibilidadeTurma &getDataInicial(QLineEdit *value) override;
    iVerificarDisponibilidadeTurma &getDataFinal(QLineEdit *value) override;
    iVerificarDisponibilidadeTurma &executeSQL() override;
    iVerificarDisponibilidadeTurma &sqlPesquisa() override;
    iVerificarDisponibilidadeTurma &sqlPesquisaData() override;
    iVerificarDisponibilidadeTurma &sqlPesquisaEstatica() override;
    iVerificarDisponibilidadeTurma &abrir() override;
    iVerificarDisponibilidadeTurma &fecharQuery() override;
    iVerificarDisponibilidadeTurma &listarGrid(GridModel *dataSource) override;
    iVerificarDisponibilidadeTurma &ordenarGrid(const QString &campo) override;
    int totalVagasDisponiveis() override;
    bool disponiveParaMatricula() override;

private:
    // Places of the class and places taken, from the two searches.
    void contar(int &vagas, int &ocupadas);

    std::shared_ptr<iQueryFireDac> FQuery; // MATRICULAS_TURMAS
    std::shared_ptr<iQueryFireDac> FQueryTurma; // VISUALIZAR_TURMA_SALA
    QString FTabela;
    QString FCampo;
    QString FValor;
    QDate FDataInicial;
    QDate FDataFinal;
};
