#pragma once
#include "Form.Modelo.Base.h"
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class iConnectionClientRW;

// Chooses whether the main window runs full screen without a border
// ("Full") or as a normal sizeable window ("Normal").
class TFormConfLayoutAplicacao : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormConfLayoutAplicacao(QWidget *parent = nullptr);
    ~TFormConfLayoutAplicacao() override;

    QFrame *pnlSelectFull;
    QFrame *pnlSelectNormal;
    QLabel *imgFull;
    QLabel *imgNormal;
    QPushButton *sbSalvar;

    QString selecao() const { return FSelecao; }

    // Applies a saved layout to the running program's main window; the main
    // window sets it while it exists, so this window needs not know it.
    static std::function<void(const QString &modo)> aoSalvar;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selecionar(const QString &modo);
    void sbSalvarClick();

    QString FSelecao;
    std::shared_ptr<iConnectionClientRW> FConfigLayout;
};
