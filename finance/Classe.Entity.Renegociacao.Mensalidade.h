#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Money.h"
#include <QList>
#include <QTime>
#include <optional>

class TEditMoeda;

// Renegotiation of an enrolment's open instalments: the record of what was
// replaced (table RENEGOCIACAO_MENSALIDADES), the listings of the open
// instalments, their deletion and the new series. A refused value shows its
// message and ends the caller's operation silently.
class iRenegociacaoMensalidades : public iEntidadeCadastro<iRenegociacaoMensalidades>
{
public:
    // The students' enrolments whose column starts with the value; the column
    // is one of ID, MATRICULAS, NOME and CPF (anything else is refused).
    virtual iRenegociacaoMensalidades &selecionarAlunosMatriculas(
        const QString &campo, const QString &valor, GridModel *dataSource) = 0;
    // Unpaid instalments of the enrolment given as the search value (getValor):
    // those due before today, or all of them.
    virtual iRenegociacaoMensalidades &selecionarMensalidadesAtrasadas(GridModel *dataSource) = 0;
    virtual iRenegociacaoMensalidades &selecionarMensalidadesNaoPagas(GridModel *dataSource) = 0;
    virtual iRenegociacaoMensalidades &selecionarMensalidadesNaoPagas(int matricula, GridModel *dataSource) = 0;

    virtual iRenegociacaoMensalidades &getID(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getID_ALUNO(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getMATRICULA(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getMOTIVO(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getQTDE_PARCELAS_ANTERIOR(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getQTDE_PARCELAS_ANTERIOR(int value) = 0;
    virtual iRenegociacaoMensalidades &getQTDE_PARCELAS_ATUAL(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getQTDE_PARCELAS_ATUAL(int value) = 0;
    virtual iRenegociacaoMensalidades &getVALOR_PARCELA_ANTERIOR(TEditMoeda *value) = 0;
    virtual iRenegociacaoMensalidades &getVALOR_PARCELA_ANTERIOR(Money value) = 0;
    virtual iRenegociacaoMensalidades &getVALOR_PARCELA_ATUAL(TEditMoeda *value) = 0;
    virtual iRenegociacaoMensalidades &getVALOR_PARCELA_ATUAL(Money value) = 0;
    virtual iRenegociacaoMensalidades &getVALOR_TOTAL_ANTERIOR(TEditMoeda *value) = 0;
    virtual iRenegociacaoMensalidades &getVALOR_TOTAL_ANTERIOR(Money value) = 0;
    virtual iRenegociacaoMensalidades &getVALOR_TOTAL_ATUAL(TEditMoeda *value) = 0;
    virtual iRenegociacaoMensalidades &getVALOR_TOTAL_ATUAL(Money value) = 0;
    virtual iRenegociacaoMensalidades &getDATA(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getHORA(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getOBS(QLineEdit *value) = 0;
    virtual iRenegociacaoMensalidades &getDATA_VENCIMENTO(const QDate &value) = 0;
    virtual iRenegociacaoMensalidades &getNOME_ALUNO(QLineEdit *value) = 0;

    // Deletes the listed instalments, each only while it is still unpaid and
    // of the enrolment set by getMATRICULA; any other state refuses them all.
    virtual iRenegociacaoMensalidades &deletarParcelas(const QList<int> &ids) = 0;
    // Appends the new series: QTDE_PARCELAS_ATUAL rows numbered from 1, each
    // due one calendar month after the previous one, at VALOR_PARCELA_ATUAL
    // (the last one at its own value when one was given).
    virtual iRenegociacaoMensalidades &gerarParcelas() = 0;

    // The listings' rows (the grid of instalments, the student list).
    virtual SqlDataSet &mensalidades() = 0;
    virtual SqlDataSet &alunos() = 0;
};

class TClasseEntityRenegociacaoMensalidade final : public TEntidadeCadastro<iRenegociacaoMensalidades>
{
public:
    TClasseEntityRenegociacaoMensalidade();
    ~TClasseEntityRenegociacaoMensalidade() override;
    static std::shared_ptr<iRenegociacaoMensalidades> New();
    static const Colunas::Tabela &colunas();
    // The instalment listings' columns and the student list's.
    static const Colunas::Vista &colunasMensalidades();
    static const Colunas::Vista &colunasAlunos();

    iRenegociacaoMensalidades &inserir() override;
    iRenegociacaoMensalidades &gravar() override;

    iRenegociacaoMensalidades &selecionarAlunosMatriculas(
        const QString &campo, const QString &valor, GridModel *dataSource) override;
    iRenegociacaoMensalidades &selecionarMensalidadesAtrasadas(GridModel *dataSource) override;
    iRenegociacaoMensalidades &selecionarMensalidadesNaoPagas(GridModel *dataSource) override;
    iRenegociacaoMensalidades &selecionarMensalidadesNaoPagas(int matricula, GridModel *dataSource) override;

    iRenegociacaoMensalidades &getID(QLineEdit *value) override;
    iRenegociacaoMensalidades &getID_ALUNO(QLineEdit *value) override;
    iRenegociacaoMensalidades &getMATRICULA(QLineEdit *value) override;
    iRenegociacaoMensalidades &getMOTIVO(QLineEdit *value) override;
    iRenegociacaoMensalidades &getQTDE_PARCELAS_ANTERIOR(QLineEdit *value) override;
    iRenegociacaoMensalidades &getQTDE_PARCELAS_ANTERIOR(int value) override;
    iRenegociacaoMensalidades &getQTDE_PARCELAS_ATUAL(QLineEdit *value) override;
    iRenegociacaoMensalidades &getQTDE_PARCELAS_ATUAL(int value) override;
    iRenegociacaoMensalidades &getVALOR_PARCELA_ANTERIOR(TEditMoeda *value) override;
    iRenegociacaoMensalidades &getVALOR_PARCELA_ANTERIOR(Money value) override;
    iRenegociacaoMensalidades &getVALOR_PARCELA_ATUAL(TEditMoeda *value) override;
    iRenegociacaoMensalidades &getVALOR_PARCELA_ATUAL(Money value) override;
    iRenegociacaoMensalidades &getVALOR_TOTAL_ANTERIOR(TEditMoeda *value) override;
    iRenegociacaoMensalidades &getVALOR_TOTAL_ANTERIOR(Money value) override;
    iRenegociacaoMensalidades &getVALOR_TOTAL_ATUAL(TEditMoeda *value) override;
    iRenegociacaoMensalidades &getVALOR_TOTAL_ATUAL(Money value) override;
    iRenegociacaoMensalidades &getDATA(QLineEdit *value) override;
    iRenegociacaoMensalidades &getHORA(QLineEdit *value) override;
    iRenegociacaoMensalidades &getID_FUNCIONARIO(QLineEdit *value) override;
    iRenegociacaoMensalidades &getOBS(QLineEdit *value) override;
    iRenegociacaoMensalidades &getDATA_VENCIMENTO(const QDate &value) override;
    iRenegociacaoMensalidades &getNOME_ALUNO(QLineEdit *value) override;

    iRenegociacaoMensalidades &deletarParcelas(const QList<int> &ids) override;
    iRenegociacaoMensalidades &gerarParcelas() override;

    // The same values as read from no control (the renegotiation's request).
    TClasseEntityRenegociacaoMensalidade &getID_ALUNO(int value);
    TClasseEntityRenegociacaoMensalidade &getMATRICULA(int value);
    TClasseEntityRenegociacaoMensalidade &getMOTIVO(const QString &value);
    TClasseEntityRenegociacaoMensalidade &getNOME_ALUNO(const QString &value);
    // The last instalment of the new series, when it differs from the
    // others (the cents a split leaves over).
    TClasseEntityRenegociacaoMensalidade &getVALOR_ULTIMA_PARCELA(Money value);

    SqlDataSet &mensalidades() override;
    SqlDataSet &alunos() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_RENEGOCIACAO_MENSALIDADE"); }

private:
    void listar(int matricula, bool soAtrasadas, GridModel *dataSource);

    std::shared_ptr<iQueryFireDac> FQueryMensalidades;
    std::shared_ptr<iQueryFireDac> FQueryMatriculas;
    int FID_ALUNO = 0;
    int FMATRICULA = 0;
    QString FMOTIVO;
    int FQTDE_PARCELAS_ANTERIOR = 0;
    int FQTDE_PARCELAS_ATUAL = 0;
    Money FVALOR_PARCELA_ANTERIOR;
    Money FVALOR_PARCELA_ATUAL;
    std::optional<Money> FVALOR_ULTIMA_PARCELA;
    Money FVALOR_TOTAL_ANTERIOR;
    Money FVALOR_TOTAL_ATUAL;
    QDate FDATA;
    QTime FHORA;
    QString FOBS;
    QDate FDATA_VENCIMENTO;
    QString FNOME_ALUNO;
};
