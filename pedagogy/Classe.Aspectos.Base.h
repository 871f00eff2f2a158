#pragma once
// What the two qualitative assessments (intellectual and attitudinal) share:
// the table's description from a few differences, the column writes of
// their setters, the date and time checks and the enrolment's package. Each
// entity keeps its own setters, checks and texts.
#include "Classe.Entity.Cadastro.h"
#include "Pacote.Matricula.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTime>

namespace Aspectos {

// One question of an assessment: its column, the caption the list grid and
// the window give it, and the answers offered.
struct Resposta
{
    QString coluna;
    QString rotuloGrade;
    QString pergunta;
    QStringList itens;
    int largura = 0;
};

// The columns of an assessment table in their write order (the key first).
struct Descricao
{
    QString tabela;
    QString colunaNome;
    QString rotuloNome;
    QString rotuloCurso;
    int larguraBimestre = 0;
    QList<Resposta> respostas;
    // "Anotações": characters the column holds (0: a text blob).
    int tamanhoAnotacoes = 0;
    int larguraAnotacoes = 0;
    bool funcionarioVisivel = false;
    // Where the package, bimester and date columns stand differ.
    bool pacoteAntesDoBimestre = false;
    bool dataAntesDasAnotacoes = true;
};

Colunas::Tabela tabela(const Descricao &d);

} // namespace Aspectos

template <class I> class TEntidadeAspectos : public TEntidadeCadastro<I>
{
public:
    // The enrolment's package: its name into the edit, its id returned (0
    // and an empty edit when there is none).
    int localizarPacote(int matricula, QLineEdit *value) override
    {
        return Pedagogia::pacoteDaMatricula(matricula, value);
    }

protected:
    TEntidadeAspectos(const Colunas::Tabela &colunas, QString procedimento)
        : TEntidadeCadastro<I>(colunas), m_procedimento(std::move(procedimento))
    { }
    QString procedimentoId() const override { return m_procedimento; }

    // A text column, kept as the control shows it.
    I &texto(const QString &coluna, const QString &valor) { return this->definir(coluna, valor); }
    I &resposta(const QString &coluna, QComboBox *valor)
    {
        return this->definir(coluna, valor ? valor->currentText() : QString());
    }
    I &anotacoes(QPlainTextEdit *valor)
    {
        return this->definir(QStringLiteral("ANOTACOES"), valor ? valor->toPlainText() : QString());
    }
    I &data(QLineEdit *valor)
    {
        return this->definir(
            QStringLiteral("DATA"), Cadastro::dataExigida(valor, QStringLiteral("ERRO! Informe um data valida")));
    }
    I &hora(QLineEdit *valor, const QString &mensagem)
    {
        const QTime h = QTime::fromString(Cadastro::texto(valor).trimmed(), QStringLiteral("HH:mm:ss"));
        if (!h.isValid())
            Recusa::erro(mensagem, valor);
        return this->definir(QStringLiteral("HORA"), h);
    }

private:
    QString m_procedimento;
};
