#pragma once
#include "Money.h"
#include "Operacoes.Matricula.h"
#include <QHash>
#include <QList>
#include <QWidget>
#include <memory>

class DataSet;
class GridModel;
class MemDataSet;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class TContextoAlunoMatricula;
class TEditMoeda;
class iCadastrarMatriculasModulos;
class iCadastroMatriculasMateriaisEscolares;
class iLocalizarModulosPacotes;

namespace CamposMatricula {
// An amount as plain text: no grouping, only the decimals it needs.
QString textoMoeda(Money valor);
// A whole number as typed; other text is refused with the usual message.
int inteiro(const QString &texto);
} // namespace CamposMatricula

// The modules and the school materials of the enrolment page, edited in
// memory while the enrolment is inserted or edited: the shown lists, what
// was added since (pending) and what was taken out of a saved enrolment.
// A material is one row per product. It also holds how the materials are
// charged; the page reads all of it when it saves.
class TListasMatricula : public QWidget
{
    Q_OBJECT
public:
    // `matricula`: the page's enrolment row, whose state (inserting, editing)
    // allows the lists to change.
    TListasMatricula(QWidget *pai, TContextoAlunoMatricula &contexto, const DataSet &matricula);
    ~TListasMatricula() override;

    void exibirSubAba(int indice);
    // "ativar" or "desativar" the add and remove buttons and menu items.
    void habilitar(bool ativo);
    // Nothing listed.
    void esvaziar();
    // Nothing listed, typed, taken out or kept for the charge (a new
    // enrolment).
    void novaMatricula();
    // The enrolment's modules and materials as stored.
    void carregar(int matricula);
    // The package's modules in place of the listed ones.
    void trocarPacote(int pacote);
    // The save wrote the pending rows and the removals of `matricula`.
    void gravadas(int matricula);
    // The extra instalment is not asked any more.
    void esquecerParcelaExtra();

    QList<OperacoesMatricula::Modulo> modulosIncluir() const;
    QList<int> modulosRemover() const { return FListaModulosRemover; }
    QList<OperacoesMatricula::Material> materiaisIncluir() const;
    QList<int> materiaisRemover() const { return FListaMateriaisRemover; }
    Money totalMateriais() const;
    bool parcelaExtra() const { return FParcelaExtra; }
    void definirParcelaExtra(bool valor) { FParcelaExtra = valor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // "Incluir valor nas parcelas" was chosen.
    void incluirNasParcelas();
    // "Não gerar cobrança" or "Gerar parcela extra" was chosen.
    void cobrancaMudou();

private:
    bool inserindo() const;
    bool editando() const;
    void adicionarModulo();
    void removerModulo();
    void lerMateriais(int matricula);
    // Refuses more units of a product than the enrolment holds plus what
    // the stock has left.
    void conferirEstoque(int produto, const QString &nome, int quantidade, int estoque);
    // The product's one row, in the shown and the pending list.
    void definirMaterial(int produto, const QString &nome, Money valor, int quantidade);
    void adicionarMaterial();
    void alterarQuantidade();
    void removerMaterial();
    void materialClicado();
    void exibirTotalMateriais();

    TContextoAlunoMatricula &FContexto;
    const DataSet &FMatricula;
    QPushButton *pnlModulosPacote, *pnlTurmaAluno, *pnlMateriaisEscolares;
    QTabWidget *PageControl2;
    QTableView *DBGridModulosPacote, *DBGridMateriaisEscolares;
    QPushButton *SpeedButton4, *SpeedButton14, *sbAdicionarmaterial, *sbExcluirMaterial;
    QAction *Inserir1, *Excluir1, *Adicionar1, *Remover1;
    QLineEdit *edtProdutoMaterial, *edtQuantidadeMaterial;
    TEditMoeda *edtValorMaterial, *edtTotalMaterial;
    QLabel *lblTotalMateriais;
    QRadioButton *rbIncluirMensalidade, *rbNaoGerarCobranca, *rbGerarParcelaExtra;
    MemDataSet *FClientDataSetModulosMatriculas, *FClientDataSetModulosMatriculasInsert,
        *FClientDataSetMateriaisMatricula, *FClientDataSetMateriaisMatriculaInsert;
    GridModel *F_DataSourceModulosMatricula, *F_DataSourceMateriaisMatricula;
    std::shared_ptr<iCadastrarMatriculasModulos> FEntitySalvarModulosMatriculas;
    std::shared_ptr<iCadastroMatriculasMateriaisEscolares> FEntityMateriasEscolares;
    std::shared_ptr<iLocalizarModulosPacotes> FentityLocalizarModulos;

    int FEstoqueMaterialEscolar = 0;
    QList<int> FListaModulosRemover;
    QList<int> FListaMateriaisRemover;
    QHash<int, int> FMateriaisGravados; // units of each product the shown enrolment holds as stored
    bool FParcelaExtra = false;
};
