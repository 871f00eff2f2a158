#pragma once
#include "Form.Modelo.Base.h"
#include <QHash>
#include <QList>
#include <memory>

class GridModel;
class QComboBox;
class QPushButton;
class QTabWidget;
class iCadatroNivelAcessoFuncionários;

// One employee's access rights, each right "SIM" or "NAO" on the page of
// its section; opened from the staff window's "Permissões" for the
// employee selected there. The row is created at the first save when the
// employee has none.
class TFormNiveisAcessoFuncionarios : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormNiveisAcessoFuncionarios(QWidget *parent = nullptr);
    ~TFormNiveisAcessoFuncionarios() override;

    // Finds the employee's row, or starts a blank one, and names the
    // employee in the caption.
    void getFuncionario(int codigo, const QString &nome);

    // The combo box of a right column (named after it); null for
    // RELATORIOVENDAS, which follows "Relatório de vendas" of Estoque.
    QComboBox *combo(const QString &coluna) const { return m_combos.value(coluna); }

    QPushButton *SpeedButton1; // Salvar
    QPushButton *SpeedButton3; // Cancelar
    QComboBox *ComboBox1; // grant or refuse every right at once
    QList<QPushButton *> paineis; // the eight section panels, left to right
    QPushButton *pnlCadastros, *pnlMatricuals, *pnlFinaceiro, *pnlEstoque, *pnlRealtorio, *pnlAgenda, *pnlExtra,
        *pnlConfiguracoes;
    QTabWidget *PageControl1;
    GridModel *DataSource1; // the employee's row

    static const QColor &corSelecionada();
    static const QColor &corNormal();

protected:
    void FormShow() override;

private:
    void DataSource1DataChange();
    void ComboBox1Change(const QString &texto);
    void SpeedButton1Click();
    void selecionarPainel(int pagina);
    QString texto(const QString &coluna) const;

    std::shared_ptr<iCadatroNivelAcessoFuncionários> FEntityNivelFuncionario;
    int FCodigoFuncionario = 0;
    QString FNomeFuncionario;
    QHash<QString, QComboBox *> m_combos;
    bool m_concedendo = false;
};
