#pragma once
#include "Form.Relatorio.Quadro.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.Contatos.h"
#include <memory>

class iRelatorioMensalidadesAtrasadas;
class QPushButton;

// What the overdue and due-today fee windows add to their record's frame:
// the contacts object behind "Lista de contatos" with a data source of its
// own (shown in no grid), and the hand-over of a double-clicked fee to the
// settle window while the cash desk is open.
class TFormRelatorioMensalidadesQuadro : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    ~TFormRelatorioMensalidadesQuadro() override;

    QPushButton *sbListaContatos = nullptr; // "Lista de contatos"
    GridModel *DataSource = nullptr; // the contacts' rows

    iRelatorioMensalidadesAtrasadas &entityRelatorio() const;
    iListaContatosMensalidadesAtrasadas &entityListaContatos() const { return *FEntityListaContatos; }

protected:
    TFormRelatorioMensalidadesQuadro(const RegistroRelatorio &registro,
        TClasseEntityContatosMensalidadesAtrasada::Vencimento vencimento, const QString &recusaCaixa, QWidget *parent);

    // Selects the contacts of the fees the list is made for; false when a
    // value did not read (nothing is written then).
    virtual bool selecionarContatos() = 0;

    std::shared_ptr<iListaContatosMensalidadesAtrasadas> FEntityListaContatos;

private:
    void sbListaContatosClick();
    void DBGrid1DblClick();

    QString m_recusaCaixa;
};
