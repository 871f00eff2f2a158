/*
 * Declares the teacher lookup, whose constructor differs from its siblings by starting without any
 * rows listed.
 */
#pragma once
#include "Classe.Localizar.h"

// Teachers.
class iLocalizarProfessor : public iLocalizar<iLocalizarProfessor>
{ };

class TEntityPesquisarProfessor final : public TLocalizar<iLocalizarProfessor>
{
public:
    TEntityPesquisarProfessor();
    static std::shared_ptr<iLocalizarProfessor> New();
    static const Localizar::Definicao &definicao();
};
