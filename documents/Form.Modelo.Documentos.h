#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextEdit;
class TPainelTextoRico;
class iModelosDocumentos;

// "Modelo de documentos": the list of document models and the shown model's
// text; a new model (from the text on screen) or a change is written on
// "Salvar", a model is deleted on "Excluir", each with its log line.
class TFormModeloDocumentos : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormModeloDocumentos(QWidget *parent = nullptr);
    ~TFormModeloDocumentos() override;

    QLineEdit *edtPesquisa;
    QTableView *DBGrid1 = nullptr;
    TPainelTextoRico *painel;
    QTextEdit *RxRichEdit1;
    QPushButton *btnNovoDocumento, *btnSalvar, *btnEditar, *btnExcluir, *btnCancelar, *btnImprimir, *btnSalvarPara;

protected:
    void FormShow() override;
    bool edicaoPendente() const override { return !FStatus.isEmpty(); }
    // A click on the grid, on a row or on an empty list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The buttons after an action: "abrir", "selecionar", "novo", "editar",
    // "salvar", "excluir", "cancelar".
    void botoes(const QString &acao);
    void listar();
    void pesquisar();
    void selecionar();
    void novo();
    void editar();
    void salvar();
    void excluir();
    void cancelar();
    int idAtual() const;
    void status(const QString &sufixo);

    std::shared_ptr<iModelosDocumentos> FEntityModelo;
    std::unique_ptr<GridModel> FGrade;
    QString FDescricaoDoc;
    QString FStatus; // empty, "insert" or "edit"
};
