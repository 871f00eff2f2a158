#pragma once
#include "Pagina.Aluno.h"
#include <QList>
#include <memory>

class QHBoxLayout;
class QTabWidget;
struct GrupoInformacao; // one sub-page: its controls, buttons, entity and texts

// "Inf. Adicionais": four groups on the shown enrolment, each its own
// sub-page with its five buttons, print and CSV: the financial guardian,
// the pedagogical guardian (both may copy the student's guardian), one more
// contact and the medical restrictions. Read again whenever the shown
// student changes; saved under the student and enrolment the window shows.
class TPaginaInformacoes : public TPaginaAluno
{
    Q_OBJECT
public:
    TPaginaInformacoes(QWidget *pai, TContextoAlunoMatricula &contexto);
    ~TPaginaInformacoes() override;

    // Of the additional information, only the financial guardian has keys.
    QString grupoTeclas() const override;

private:
    void montarGrupo(int i, QHBoxLayout *seletor);
    void exibirInformacao(int indice);
    void carregarInformacoes();
    void novoInformacao(GrupoInformacao &g);
    void editarInformacao(GrupoInformacao &g);
    void cancelarInformacao(GrupoInformacao &g);
    void excluirInformacao(GrupoInformacao &g);
    void salvarInformacao(GrupoInformacao &g);
    void reutilizarDadosResponsavel(GrupoInformacao &g);
    void imprimirInformacao(GrupoInformacao &g);
    void mostrarInformacao(GrupoInformacao &g);
    // The enrolment shown is none: a new row is refused with the group's text.
    void exigirMatricula(const GrupoInformacao &g) const;
    // The name a group's save and delete lines carry: its name box, or the
    // student's for the medical restrictions.
    QString nomeMostrado(const GrupoInformacao &g) const;

    QTabWidget *PageControlInformcacoes;
    QList<std::shared_ptr<GrupoInformacao>> FGruposInformacao;
};
