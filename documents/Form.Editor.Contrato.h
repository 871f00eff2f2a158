#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class iArmazenarContrato;
class QAction;
class QLineEdit;
class QMenu;
class QTextEdit;
class QToolBar;
class TPainelTextoRico;

// "Editor de Contratos": the school's contract template in a small word
// processor (files, fonts, colours, alignment, styles, search and replace,
// printing, PDF), stored in the database through "Salvar na base de dados".
// Closing saves nothing and asks nothing.
class TFormEditorContrato : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormEditorContrato(QWidget *parent = nullptr);
    ~TFormEditorContrato() override;

    QToolBar *ToolBar1; // files, formats, styles, the tags list
    QToolBar *ToolBar2; // search, replace, print
    QTextEdit *RxRichEdit1;
    QLineEdit *edtLocalizar;
    QLineEdit *edtSubstituir;
    QMenu *PopupMenu1;

    QAction *actAbrir;
    QAction *actNovo;
    QAction *actSalvarBase;
    QAction *actCor;
    QAction *actFonte;
    QAction *actEsquerda;
    QAction *actCentro;
    QAction *actDireita;
    QAction *actJustificar;
    QAction *actNegrito;
    QAction *actItalico;
    QAction *actSublinhado;
    QAction *actSalvarComo;
    QAction *actDesfazer;
    QAction *actRefazer;
    QAction *actTags;
    QAction *actLocalizar;
    QAction *actSubstituir;
    QAction *actSubstituirTudo;
    QAction *actImprimir;
    QAction *actExportarPdf;

    // What the save and open dialogs offer.
    static const QString kFiltro;

protected:
    void FormShow() override;

private:
    void abrir();
    void novo();
    void salvarNaBase();
    void salvarComo();
    void corDaFonte();
    void corDaPagina();
    void fonte();
    void localizar();
    void exportarPdf();
    void abrirTags();

    TPainelTextoRico *m_painel;
    std::shared_ptr<iArmazenarContrato> FEntityModeloContrato;
};
