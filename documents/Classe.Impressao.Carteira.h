#pragma once
#include "Colunas.h"
#include "DataSet.h"
#include <QString>
#include <memory>

class GridModel;

// The students a card can be made for and the card settings, for the card
// picker.
class iImpressaoCarteira
{
public:
    virtual ~iImpressaoCarteira() = default;
    // Enrolments whose column (one of ID, MATRICULA, NOME, CPF) contains the
    // text, however it is typed, newest first; the photo is not read here
    // (foto() reads it for the one row that needs it).
    virtual iImpressaoCarteira &LocalizarAluno(const QString &campo, const QString &texto, GridModel *dataSource) = 0;
    // The card settings row (none: the dataset is empty).
    virtual iImpressaoCarteira &RetornarConfiguracoesCarteira(GridModel *dataSource) = 0;

    virtual SqlDataSet &alunos() = 0;
    virtual SqlDataSet &configuracoes() = 0;
    // The photo of the student of an enrolment (empty when there is none).
    virtual QByteArray foto(int matricula) = 0;
};

class TEntityImpressaoCarteira final : public iImpressaoCarteira
{
public:
    static std::shared_ptr<iImpressaoCarteira> New();
    // VIS_ALUNOS_MATRICULAS as the picker lists it.
    static const Colunas::Tabela &colunas();
    // The columns a search may run on, as the picker offers them.
    static bool campoPesquisavel(const QString &campo);

    iImpressaoCarteira &LocalizarAluno(const QString &campo, const QString &texto, GridModel *dataSource) override;
    iImpressaoCarteira &RetornarConfiguracoesCarteira(GridModel *dataSource) override;
    SqlDataSet &alunos() override { return FAlunos; }
    SqlDataSet &configuracoes() override { return FConfiguracoes; }
    QByteArray foto(int matricula) override;

    // The statement of a search on a column (the pattern is bound as :V).
    static QString sqlLocalizar(const QString &campo, const QString &padrao, const QString &soEstas = {});
    static QString matriculasCandidatas(const QString &campo, const QString &valor);

private:
    SqlDataSet FAlunos;
    SqlDataSet FConfiguracoes;
};

// The cards waiting to be printed: kept in memory only, one row per card,
// with the student's, the school's and the card settings' values as they
// were when the card was added.
namespace CartoesAlunos {
std::unique_ptr<MemDataSet> criarTabelaCarteiras();
// Adds one card: the student row's values (its photo given apart), the
// company row's, the settings row's (both may be empty) and the validity
// (null: none).
void adicionar(MemDataSet &cartoes, DataSet &aluno, const QByteArray &foto, DataSet &empresa, DataSet &configuracoes,
    const QDate &validade);
} // namespace CartoesAlunos
