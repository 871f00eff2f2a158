#pragma once
// The marketing sources (table MARKETING): the channels through which
// students and prospects came to the school. The prospects subsystem owns
// the table and registers the class with Servicos; the student reports read
// the names through it, newest first.
#include "Classe.Entity.Cadastro.h"

class iCadastroMarketing : public iEntidadeCadastro<iCadastroMarketing>
{
public:
    virtual iCadastroMarketing &getID(QLineEdit *value) = 0;
    // An empty name is refused: the control takes the focus, its message
    // shows and the save ends silently.
    virtual iCadastroMarketing &getMARKETING(QLineEdit *value) = 0;
};
