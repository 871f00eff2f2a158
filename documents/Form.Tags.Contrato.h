#pragma once
#include "Form.Modelo.Base.h"
#include <QStringList>

class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;

// "Tags do contrato": the reference list of the tags a contract template or
// a document model is written with, one line per tag with its meaning; it
// can be searched, copied, saved and printed. Edits last as long as the
// window, unless saved to a file.
class TFormTagsDoContrato : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormTagsDoContrato(QWidget *parent = nullptr);

    QTextEdit *RichEdit1;
    QMenu *PopupMenu1;
    QPushButton *btnImprimir;
    QPushButton *btnSalvar;
    QLineEdit *edtPesquisar;
    QPushButton *btnPesquisar;

    // The list's lines as the window opens ("" between groups), from the
    // meanings in the table of contract values.
    static const QStringList &linhas();

private:
    void pesquisar();
    void salvar();
};
