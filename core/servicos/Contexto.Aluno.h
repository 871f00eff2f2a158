#pragma once
#include <QObject>
#include <QString>

// What the pages of the student window share: the student and enrolment
// shown. The window owns one; a page reads it, asks it to show another
// student or enrolment, and reloads itself on its signals, never by
// reaching into another page. The enrolment subsystem implements it (with
// the state its own pages share); a page registered by another subsystem
// sees only this.
class ContextoAluno : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int aluno() const = 0; // 0: none shown
    virtual int matricula() const = 0; // 0: none shown
    virtual QString nomeAluno() const = 0;

    // Shows this student and enrolment on every page (again when they are
    // the ones shown: the pages read them afresh). Emits alunoMudou, then
    // matriculaMudou.
    virtual void selecionar(int aluno, int matricula, const QString &nomeAluno) = 0;
    // The same student on another enrolment (a new one just saved, say):
    // emits matriculaMudou only.
    virtual void trocarMatricula(int matricula) = 0;

signals:
    void alunoMudou(int aluno);
    void matriculaMudou(int matricula);
};
