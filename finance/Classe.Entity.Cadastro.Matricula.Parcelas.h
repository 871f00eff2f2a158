#pragma once
#include "Interface.Mensalidades.h"
#include <QTime>
#include <optional>

class iRoutes;

// Instalments of enrolments (table MENSALIDADES): series, payment, reversal
// and changes of single instalments.
class TClasseEntityMensalidadeMatriculas final : public TEntidadeCadastro<iCadastroMatriculaParcelas>
{
public:
    // Lists every paid instalment until a search replaces them; the list
    // is read only when its rows are first asked for.
    TClasseEntityMensalidadeMatriculas();
    ~TClasseEntityMensalidadeMatriculas() override;
    static std::shared_ptr<iCadastroMatriculaParcelas> New();
    static const Colunas::Tabela &colunas();
    // The charges and the payment up to its time, as the lists of paid
    // instalments label them.
    static QList<Colunas::Vista::Item> colunasPagamento();

    iCadastroMatriculaParcelas &gravar() override;
    iCadastroMatriculaParcelas &listarGridQuitar(GridModel *dataSource) override;

    iCadastroMatriculaParcelas &getID(int value) override;
    iCadastroMatriculaParcelas &getID_ALUNO(int value) override;
    iCadastroMatriculaParcelas &getNOME_ALUNO(const QString &value) override;
    iCadastroMatriculaParcelas &getID_MATRICULA(int value) override;
    iCadastroMatriculaParcelas &getQUANTIDADE_PARCELAS(int value) override;
    iCadastroMatriculaParcelas &getVALOR_PARCELA(Money value) override;
    iCadastroMatriculaParcelas &getNUMERO_PARCELA(int value) override;
    iCadastroMatriculaParcelas &getDATA_VENCIMENTO(const QString &value) override;
    iCadastroMatriculaParcelas &getJUROS(TEditMoeda *value) override;
    iCadastroMatriculaParcelas &getMULTA(TEditMoeda *value) override;
    iCadastroMatriculaParcelas &getDESCONTO(TEditMoeda *value) override;
    iCadastroMatriculaParcelas &getACRESCIMO(TEditMoeda *value) override;
    iCadastroMatriculaParcelas &getMOTIVO_DESCONTO(QLineEdit *value) override;
    iCadastroMatriculaParcelas &getMOTIVO_ACRESCIMO(QLineEdit *value) override;
    iCadastroMatriculaParcelas &getVALOR_PAGO(TEditMoeda *value) override;
    iCadastroMatriculaParcelas &getDATA_PAGAMENTO(QLineEdit *value) override;
    iCadastroMatriculaParcelas &getHORARIO(QLineEdit *value) override;
    iCadastroMatriculaParcelas &getFORMA_PAGAMENTO(QComboBox *value) override;
    iCadastroMatriculaParcelas &getPAGAMENTO_FEITO_POR(QLineEdit *value) override;
    iCadastroMatriculaParcelas &getSITUACAO(QLineEdit *value) override;
    iCadastroMatriculaParcelas &getID_FUNCIONARIO(QLineEdit *value) override;
    iCadastroMatriculaParcelas &getNOME_FUNCIONARIO(QLineEdit *value) override;
    iCadastroMatriculaParcelas &getOBS(QLineEdit *value) override;
    iCadastroMatriculaParcelas &getOBS(const QString &value) override;

    // The same values as read from no control (the operations' requests).
    TClasseEntityMensalidadeMatriculas &getJUROS(Money value);
    TClasseEntityMensalidadeMatriculas &getMULTA(Money value);
    TClasseEntityMensalidadeMatriculas &getDESCONTO(Money value);
    TClasseEntityMensalidadeMatriculas &getACRESCIMO(Money value);
    TClasseEntityMensalidadeMatriculas &getMOTIVO_DESCONTO(const QString &value);
    TClasseEntityMensalidadeMatriculas &getMOTIVO_ACRESCIMO(const QString &value);
    TClasseEntityMensalidadeMatriculas &getVALOR_PAGO(Money value);
    // An invalid date means today.
    TClasseEntityMensalidadeMatriculas &getDATA_PAGAMENTO(const QDate &value);
    TClasseEntityMensalidadeMatriculas &getHORARIO(const QTime &value);
    TClasseEntityMensalidadeMatriculas &getFORMA_PAGAMENTO(const QString &value);
    TClasseEntityMensalidadeMatriculas &getPAGAMENTO_FEITO_POR(const QString &value);

    iCadastroMatriculaParcelas &gerarParcelas() override;
    iCadastroMatriculaParcelas &gerarParcelas(int qtde) override;
    iCadastroMatriculaParcelas &quitarParcela() override;
    iCadastroMatriculaParcelas &estornarParcela() override;
    iCadastroMatriculaParcelas &editarParcela(
        const QString &valor, const QString &vencimento, const QString &obs) override;
    iCadastroMatriculaParcelas &editarParcela(const QString &valor, const QString &obs) override;
    // The same with the amount and date already read.
    iCadastroMatriculaParcelas &editarParcela(Money valor, const QDate &vencimento, const QString &obs);
    iCadastroMatriculaParcelas &editarParcela(Money valor, const QString &obs);
    QString retornarNomePacote(int matricula) override;
    iCadastroMatriculaParcelas &verificarUltimaParcelaQuitada(int matricula) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MENSALIDADES_ID"); }
    // Deletes the current row (the question was asked before), only while it
    // is stored open ("Nao"): a paid or changed row is left as it is.
    void excluir() override;

private:
    // Writes count instalments numbered first + 1 on, each counting total.
    void escreverSerie(int quantidade, int numeroAntes, int total, const QString &falha);
    void escrever(DataSet &ds, const QString &coluna, const QVariant &valor);
    void carimbar(DataSet &ds);
    // The instalment's own columns: whose, which of how many, how much, when due.
    void escreverParcela(DataSet &ds, int quantidade, int numero, const QDate &vencimento);
    // What was charged on top or taken off, and what was paid.
    void escreverCobranca(DataSet &ds);
    // Refuses (EConcorrencia) unless the current row is still stored in the
    // state the list read and the operation needs, locking it for the
    // running operation; with comValor, also at the amount read.
    void conferirParcela(SqlDataSet &ds, const QString &situacao, bool comValor);
    Money lerValor(TEditMoeda *controle, const QString &mensagem);
    // A series is asked for (a count above zero), for an enrolment, from a
    // due date: false when none is asked; a count without the other two is
    // refused.
    bool serieACriar() const;
    // A typed amount; an error box when it is none.
    static bool valorDigitado(const QString &texto, Money *valor);
    // Writes the amount, the due date when given, and the note on the row
    // the caller put in edit state, in one operation.
    void alterarLinha(Money valor, const std::optional<QDate> &vencimento, const QString &obs, const QString &sucesso,
        const QString &falha);

    int FID = 0;
    int FID_ALUNO = 0;
    QString FNOME_ALUNO;
    int FID_MATRICULA = 0;
    int FQUANTIDADE_PARCELAS = 0;
    Money FVALOR_PARCELA;
    int FNUMERO_PARCELA = 0;
    QDate FDATA_VENCIMENTO;
    Money FJUROS;
    Money FMULTA;
    Money FDESCONTO;
    Money FACRESCIMO;
    QString FMOTIVO_DESCONTO;
    QString FMOTIVO_ACRESCIMO;
    Money FVALOR_PAGO;
    QDate FDATA_PAGAMENTO;
    QTime FHORARIO = QTime(0, 0);
    QString FFORMA_PAGAMENTO;
    QString FPAGAMENTO_FEITO_POR;
    QString FSITUACAO;
    QString FOBS;
    std::shared_ptr<iRoutes> FEntityRoutes;
};
