#pragma once
#include "Form.Modelo.Cadastros.h"
#include "Money.h"
#include <QList>
#include <memory>

class TEditData;
class QGroupBox;
class QRadioButton;
class TEditMoeda;
class iCadastroEmpresa;
class iCadastroMatricula;
class iRenegociacaoMensalidades;

// "Renegociação de mensalidades": picks a student's enrolment on the
// Selecionar page, lists its unpaid instalments (all, or the overdue ones)
// and replaces them by a new series on the Renegociar page, in one operation.
class TFormRenegociarMensalidade : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormRenegociarMensalidade(QWidget *parent = nullptr);
    ~TFormRenegociarMensalidade() override;

    // The student picked on Selecionar.
    QLineEdit *edtCodigoAluno;
    QLineEdit *edtMatricula;
    QLineEdit *edtNomeAluno;
    QLineEdit *edtCPF;
    // Which instalments are taken.
    QRadioButton *rbAtrasadas;
    QRadioButton *rbTodas;
    QTableView *DBGrid1; // "Parcelas"
    GridModel *DataSource2;
    // The figures.
    TEditMoeda *edtSomaParcelas; // "Soma de todas as parcelas não pagas"
    QLineEdit *edtQtdeParcelas; // "em quantas parcelas deseja renegociar?"
    TEditMoeda *edtTotalPorParcela; // "Total por parcela"
    TEditData *edtDataBase; // "Data base de vencimento"
    QLineEdit *edtMotivo;
    QGroupBox *gbInformacoes; // "Informações das parcelas"
    QLabel *lblQtdeParcelas;
    QLabel *lblValorParcela;
    QLabel *lblTotal;
    QLabel *lblTotalNovo; // what the new series adds up to, beside the current total

    // The colour a row of "Parcelas" is drawn in (the default: invalid).
    QColor corDaLinha(int linha) const;

protected:
    void FormShow() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbSalvarClick() override;
    void sbCancelarClick() override;
    void pesquisar() override;
    const Colunas::Coluna *colunaPesquisada(const QString &campo) const override;
    void imprimir() override;

private:
    void copiarAluno();
    void escolherMatricula();
    void selecionarParcelas(bool soAtrasadas);
    void totalizarParcelas();
    void contarParcelas();
    void exibirResumo();
    void calcularValorParcela();
    // Works the value out again from the sum and the count when both read,
    // silently otherwise (a sum being typed).
    void recalcularSeLegivel();
    void exibirNovoTotal();
    // The value of each instalment as the new series will have it: the
    // value typed by hand since the last working out, or the split.
    bool valorDigitadoAposCalculo() const;
    bool haAlunos();
    bool haParcelas();
    int matriculaAtual();

    std::shared_ptr<iRenegociacaoMensalidades> FEntity;
    std::shared_ptr<iCadastroEmpresa> FEntityEmpresa;
    std::shared_ptr<iCadastroMatricula> FEntityMatricula;
    Money FValorTotalParcelasAnteriores;
    Money FValorParcelaAnterior;
    int FQtdeParcelasAnteriores = 0;
    // The text the last working out put in "Total por parcela": any other
    // text there was typed by hand after it.
    QString FValorCalculado;
    // The enrolment (and its student) whose open rows the grid lists: the
    // series is generated for it and only its rows are replaced.
    int FMatriculaListada = 0;
    int FAlunoListado = 0;
    QString FNomeListado;
    QList<int> FListaParcelas;
    GridModel *FDataSource_Empresa;
    GridModel *FDataSource_Matricula;
    GridModel *FDatasource_Renegociacao;
};
