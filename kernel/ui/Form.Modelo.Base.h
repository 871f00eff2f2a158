#pragma once
#include <QDialog>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTableView;
class QToolButton;
class QVBoxLayout;

// The common frame of the program's windows: a (hidden) title panel that
// drags the window, the body, and the bottom button panel. Windows are shown
// modally and deleted when closed. A window opens centred on the window it
// belongs to and inside the screen; Escape closes it unless an insert or an
// edit is pending; its controls are named for screen readers from their
// labels when it is shown.
class TFormModeloBase : public QDialog
{
    Q_OBJECT
public:
    explicit TFormModeloBase(QWidget *parent = nullptr);

    // The first show places the window before its native window is made, so
    // it is made where it stays: what reads its place at that moment (a
    // screen reader's bridge) is told the real one, not 0,0.
    void setVisible(bool visible) override;

    QWidget *Panel1; // title panel (hidden as designed)
    QLabel *lblCaption;
    QLabel *Image_Titulo; // drag area
    QLabel *ImgClose;
    QToolButton *SpeedButton7;
    QWidget *Panel2; // bottom button panel

    // Colours written as the old Windows numbers (blue-green-red bytes).
    static QColor corWindows(int valor);
    // A read-only grid with whole-row selection, clickable titles and the
    // selected row in light grey with black text.
    static QTableView *criarGrade(QWidget *pai, const QString &nome);

protected:
    // The body between the title and button panels, for derived windows.
    QWidget *corpo() const { return m_corpo; }
    QHBoxLayout *layoutBotoes() const { return m_botoes; }

    // Runs when the window is first shown; derived windows call the base
    // first. Its errors are reported and the window stays open.
    virtual void FormShow();
    // An insert or an edit the user has not saved or cancelled: Escape
    // leaves the window open (Cancelar ends it).
    virtual bool edicaoPendente() const { return false; }

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    QSize tamanhoSemRolagem() const;

    QScrollArea *m_rolagem;
    QWidget *m_corpo;
    QHBoxLayout *m_botoes;
    bool m_mostrada = false;
    bool m_posicionada = false;
    bool m_ativada = false;
};
