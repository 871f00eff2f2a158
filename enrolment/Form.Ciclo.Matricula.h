#pragma once
// What the register windows of an enrolment's ending and reactivation share:
// the student and enrolment boxes filled only by the student lookup (which
// refuses an enrolment in the wrong state), today's date and time, the
// reason lookup, the rows shown, and the log line of each step.
#include "Form.Modelo.Cadastros.h"
#include "Operacoes.Matricula.h"

class DataSet;
class Field;
class QLineEdit;
namespace Colunas {
class Tabela;
}

class TFormCicloMatricula : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    QLineEdit *edtNomeAluno;
    QLineEdit *edtCodigoAluno;
    QLineEdit *edtMatricula;
    QLineEdit *edtData;
    QLineEdit *edtHora;
    QLineEdit *edtMotivo = nullptr; // cancelling and locking
    QPushButton *SpeedButton4 = nullptr; // the reason lookup
    QLineEdit *edtFuncionario = nullptr;
    QLineEdit *edtObservacao = nullptr;

protected:
    struct Rotulos
    {
        QString nome = QStringLiteral("Aluno");
        QString matricula = QStringLiteral("Matricula");
        QString data = QStringLiteral("Data");
        QString hora = QStringLiteral("Hora");
        QString nomeData = QStringLiteral("edtData");
        QString nomeHora = QStringLiteral("edtHora");
        bool mascaras = true;
        bool maiusculas = false;
    };
    // What the lookup accepts: an active enrolment (ending it) or one that
    // is not (reactivating it).
    enum class Escolha { Ativa, Inativa };

    TFormCicloMatricula(Escolha escolha, const QString &preparando, QWidget *parent = nullptr);
    // The student, enrolment, date and time boxes, in this order.
    void criarCampos(const Rotulos &rotulos);
    // The reason box and its lookup button.
    void criarMotivo();
    // The employee who wrote the row (shown only) and the note, limited to
    // the table's column.
    void criarFuncionario(bool maiusculas = false);
    void criarObservacao(const Colunas::Tabela &tabela);
    // The search by the student's code, the enrolment and the student's
    // name (its column in the listed rows).
    void definirPesquisaAluno(const QString &rotuloMatricula, const QString &colunaNome);
    // The boxes every window shows, from the current row (empty without
    // one), the date and time from the row's own columns. False while a row
    // is being typed: the boxes then hold what is typed and stay.
    bool preencherLinha(DataSet &ds, const char *colunaData, const char *colunaHora);
    // Editar on a listed row: the cursor in the student box and the log line.
    void prepararEdicao(const QString &texto);
    // Without a choice in the lookup the new row is dropped (else it stays,
    // empty, for the save to refuse).
    void cancelarSemEscolha() { m_cancelarSemEscolha = true; }

    void sbNovoClick() override;
    QString matriculaDoAluno() const;
    // A new row as a request to the enrolment operation: the student,
    // enrolment, date, time, reason and note boxes.
    OperacoesMatricula::PedidoMudanca pedido(OperacoesMatricula::Mudanca mudanca) const;
    // After the operation wrote the row through an entity of its own: the
    // window's pending row goes and, once kept, the list shows the new one,
    // current.
    void mostrarGravado(iOperacoesCadastro &entidade, int id);

    // An edited row of a cancellation or a lock, the row alone (its
    // enrolment, classes and instalments stay): the student, the enrolment,
    // the date and time and the reason, in this order, into the entity's
    // setters; the window adds its own box and the note, then saves.
    template <class I> I &valoresEditados(I &entidade) const
    {
        return entidade.getID_ALUNO(edtCodigoAluno)
            .getID_MATRICULA(edtMatricula)
            .getNOME_ALUNO(edtNomeAluno)
            .getDATA_TRANCADO(edtData)
            .getHORA_TRANCADO(edtHora)
            .getID_MOTIVO(FIDMotivo)
            .getMOTIVO(edtMotivo);
    }

    int FIDMotivo = 0;

private:
    void SpeedButton4Click();

    Escolha m_escolha;
    QString m_preparando;
    bool m_cancelarSemEscolha = false;
};

namespace CicloMatricula {
// A date column as a box shows it; empty for the zero date 30/12/1899.
QString textoData(const Field &campo);
QString textoHora(const Field &campo);
// Whether the dataset stands on a row, and a column's text there (empty
// without one).
bool temLinha(DataSet &ds);
QString textoLinha(DataSet &ds, const char *coluna);
} // namespace CicloMatricula
