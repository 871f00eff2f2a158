#pragma once
// "Novo documento": asks the new model's description.
#include "Form.Descricao.Documento.h"

class TFormMenuNovoDocumento : public TFormDescricaoDocumento
{
    Q_OBJECT
public:
    explicit TFormMenuNovoDocumento(QWidget *parent = nullptr);
    // The description confirmed; empty after "Voltar" or "Cancelar".
    QString retornarDescricao() const { return FDescricao; }
};
