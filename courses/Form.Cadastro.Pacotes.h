#pragma once
#include "Form.Modelo.Cadastros.h"
#include "Money.h"
#include <memory>

class MemDataSet;
class QAction;
class QMenu;
class TEditMoeda;
class iAtualizarTabelasDadosAlunos;
class iCadastroPacote;
class iCadastroPacoteModulo;

// The packages register ("Cursos ou pacotes"): a package's prices and
// durations and the modules it is made of, composed in memory (the list on
// screen, the modules added and the modules taken out) and written with the
// package in one operation, which also renames the package in its
// enrolments. While a package is composed its totals are proposed from the
// modules' catalogue prices.
class TFormCadastroPacotes : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroPacotes(QWidget *parent = nullptr);
    ~TFormCadastroPacotes() override;

    QLineEdit *edtCodigo, *edtNomePacote, *edtDuracaoMeses, *edtDuracaoHoras, *edtObservacao;
    TEditMoeda *edtValorAVista, *edtValorParcelado, *edtValorComDesconto, *edtValorPorParcela;
    QTableView *DBGrid3; // the package's modules
    QTableView *DBGrid1; // the available modules
    QLineEdit *SearchBoxModulo;
    QPushButton *sbAdicionar, *sbRemover, *sbListaPrecos;
    QMenu *PopupMenu1;
    QAction *ExportarPacotes, *ExportarModulos, *ImprimirPacote;
    GridModel *ds_tem_modulos, *ds_ViewModulos, *ds_Modulo;
    MemDataSet *cds_tem_modulos, *cds_tem_modulos_Insert, *cds_tem_modulos_remove;

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    void pesquisar() override;
    void imprimir() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool compondo() const;
    void sbAdicionarClick();
    void sbRemoverClick();
    void pesquisarModulos();
    void listaPrecos();
    void exportarModulos();
    // The totals proposed from the list on screen (inserting), or from the
    // stored totals plus the modules added (editing).
    void proporTotais(bool editando);
    // The instalment: the instalments' total over the months (0 months: "0").
    void proporParcela(double meses);
    void sairDuracaoMeses();
    void carregarModulos();
    void carregarTotais();
    QString codigoENome() const;

    std::shared_ptr<iCadastroPacote> FEntityPacote;
    std::shared_ptr<iCadastroPacoteModulo> FEntityModulo;
    std::shared_ptr<iAtualizarTabelasDadosAlunos> FAtualizar;
    Money FTotalAVista, FTotalValorComDesconto, FValorParcelado;
    int FDuracaoMeses = 0, FDuracaoHoras = 0;
};
