#pragma once
#include "Classe.Localizar.h"

// Classes.
class iLocalizarTurmas : public iLocalizar<iLocalizarTurmas>
{
public:
    // The titles of the enrolment screen's list of classes.
    virtual iLocalizarTurmas &listarGridMatricula(GridModel *dataSource) = 0;
    // The classes whose name begins with the text; failing that, whose day,
    // then whose time slot, then whose shift (the text in capitalised words).
    // The text is searched as given.
    virtual iLocalizarTurmas &pesquisarTurmas(const QString &value) = 0;
};

class TClasseEntityLocalizarTurmas final : public TLocalizar<iLocalizarTurmas>
{
public:
    TClasseEntityLocalizarTurmas();
    static std::shared_ptr<iLocalizarTurmas> New();
    static const Localizar::Definicao &definicao();

    iLocalizarTurmas &listarGridMatricula(GridModel *dataSource) override;
    iLocalizarTurmas &pesquisarTurmas(const QString &value) override;

    // Spaces trimmed, then each word with a capital first letter and the
    // rest in small letters, accented ones too: "tarde noite" is
    // "Tarde Noite".
    static QString palavrasCapitalizadas(const QString &texto);
};
