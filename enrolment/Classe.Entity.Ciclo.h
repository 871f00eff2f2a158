#pragma once
// What the entities of an enrolment's ending and reactivation share: the
// setters' checks and the save of a new row, which first reads the
// enrolment under a lock and refuses one in the wrong state.
#include "Classe.Ciclo.Matricula.h"
#include "Classe.Entity.Cadastro.h"
#include "Database.h"
#include <QTime>

namespace CicloMatricula {
// A whole number from an edit; an empty edit is refused with `vazio`, other
// text with `invalido`.
int inteiro(QLineEdit *edit, const QString &vazio, const QString &invalido);
QDate data(QLineEdit *edit, const QString &mensagem);
QTime hora(QLineEdit *edit, const QString &mensagem);
} // namespace CicloMatricula

template <class I> class TEntidadeCiclo : public TEntidadeCadastro<I>
{
public:
    // A new row is saved only for an enrolment of the student in the state
    // the operation needs; an edited row is saved as it is.
    I &gravar() override
    {
        if (this->registro().state() != DataSet::State::Insert)
            return TEntidadeCadastro<I>::gravar();
        Database::Transaction operacao;
        CicloMatricula::conferir(FMatricula, FAluno, m_exigencia);
        TEntidadeCadastro<I>::gravar();
        operacao.commit();
        return *this;
    }

    // The row of a change the enrolment operation checked: its student, its
    // enrolment and its other columns.
    I &definirLinha(int aluno, int matricula, const QList<std::pair<QString, QVariant>> &colunas)
    {
        definirAluno(aluno);
        definirMatricula(matricula);
        for (const auto &[coluna, valor] : colunas)
            this->definir(coluna, valor);
        return *this;
    }

protected:
    TEntidadeCiclo(const Colunas::Tabela &colunas, CicloMatricula::Exigencia exigencia)
        : TEntidadeCadastro<I>(colunas), m_exigencia(exigencia)
    { }

    I &definirAluno(int id)
    {
        FAluno = id;
        return this->definir(QStringLiteral("ID_ALUNO"), id);
    }
    I &definirMatricula(int id)
    {
        FMatricula = id;
        return this->definir(QStringLiteral("ID_MATRICULA"), id);
    }

    // The student's name as the lookup wrote it, required.
    I &definirNome(const QString &coluna, QLineEdit *value)
    {
        return this->exigirTexto(coluna, value, QStringLiteral("ERRO! Informe o nome do aluno"));
    }
    // The reason picked in its lookup, its code and its text each required,
    // refused with the entity's own words.
    I &definirMotivo(int id, const QString &semMotivo)
    {
        return this->exigirCodigo(QStringLiteral("ID_MOTIVO"), id, semMotivo);
    }
    I &definirMotivo(QLineEdit *id, const QString &semMotivo)
    {
        return this->definir(QStringLiteral("ID_MOTIVO"), CicloMatricula::inteiro(id, semMotivo, semMotivo));
    }
    I &definirTextoMotivo(QLineEdit *motivo, const QString &semMotivo)
    {
        return this->exigirTexto(QStringLiteral("MOTIVO"), motivo, semMotivo);
    }
    // A text kept as typed, empty allowed.
    I &definirTexto(const QString &coluna, QLineEdit *value) { return this->definir(coluna, Cadastro::texto(value)); }

    int FAluno = 0;
    int FMatricula = 0;
    int FID = 0; // kept, never read

private:
    CicloMatricula::Exigencia m_exigencia;
};
