#pragma once
// "Editar Descrição do Documento": the shown model's description, changed.
#include "Form.Descricao.Documento.h"

class TFormEditarDescricaoDocumento : public TFormDescricaoDocumento
{
    Q_OBJECT
public:
    explicit TFormEditarDescricaoDocumento(QWidget *parent = nullptr);
    // Puts the description in the edit; "Voltar" and "Cancelar" return it.
    void Descricao(const QString &descricao);
    QString RetornarDescricao() const { return FDescricao; }
};
