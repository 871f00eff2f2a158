#pragma once
#include "Interface.Cadastro.Matricula.h"

// An enrolment: one student's contract for one package of modules (table
// MATRICULA). Every instalment, module, class and material of the
// enrolment points to its row.
class TClasseEntityCadastroMatricula final : public TEntidadeCadastro<iCadastroMatricula>
{
public:
    // Opens every enrolment, newest first.
    TClasseEntityCadastroMatricula();
    // With no list opened: for an operation that writes a new row or looks
    // its row up by key first.
    explicit TClasseEntityCadastroMatricula(Cadastro::SemLista);
    static std::shared_ptr<iCadastroMatricula> New();
    static const Colunas::Tabela &colunas();

    iCadastroMatricula &deletar() override;

    iCadastroMatricula &getID(QLineEdit *aValue) override;
    iCadastroMatricula &getID_ALUNO(int value) override;
    iCadastroMatricula &getNOME_ALUNO(const QString &value) override;
    iCadastroMatricula &getTIPO_MATRICULA(QComboBox *aValue) override;
    iCadastroMatricula &getID_PACOTE(QLineEdit *aValue) override;
    iCadastroMatricula &getID_PACOTE(int value) override;
    iCadastroMatricula &getPACOTE(QLineEdit *aValue) override;
    iCadastroMatricula &getDATA_MATRICULA(QLineEdit *aValue) override;
    iCadastroMatricula &getVALOR_TOTAL_PACOTE(TEditMoeda *aValue) override;
    iCadastroMatricula &getVALOR_TOTAL_PACOTE_DESCONTO(TEditMoeda *aValue) override;
    iCadastroMatricula &getVALOR_TOTAL_PARCELADO(TEditMoeda *aValue) override;
    iCadastroMatricula &getVALOR_POR_PARCELA(TEditMoeda *aValue) override;
    iCadastroMatricula &getQUANTIDADE_PARCELAS(QLineEdit *aValue) override;
    iCadastroMatricula &getDATA_INICIO_CURSO(QLineEdit *aValue) override;
    iCadastroMatricula &getDATA_TERMINO_CURSO(QLineEdit *aValue) override;
    iCadastroMatricula &getVENCIMENTO_A_PARTIR(TEditData *aValue) override;
    iCadastroMatricula &getDURACAO_MEDIA_CURSO(QLineEdit *aValue) override;
    iCadastroMatricula &getSITAUCAO_MATRICULA(QLineEdit *aValue) override;
    iCadastroMatricula &getID_CONSULTOR(QLineEdit *aValue) override;
    iCadastroMatricula &getID_CONSULTOR(const QString &value) override;
    iCadastroMatricula &getCONSULTOR(QLineEdit *aValue) override;
    iCadastroMatricula &getNUMERO_CONTRATO(QLineEdit *aValue) override;
    iCadastroMatricula &getNUMERO_CONTRATO() override;
    iCadastroMatricula &getPEDIDO_CERTIFICADO(QLineEdit *aValue) override;
    iCadastroMatricula &getNUMERO_CERTIFICADO(QLineEdit *aValue) override;
    iCadastroMatricula &getID_FUNCIONARIO(QLineEdit *aValue) override;
    iCadastroMatricula &getNOME_FUNCIONARIO(QLineEdit *aValue) override;
    iCadastroMatricula &getOBS(QLineEdit *aValue) override;
    iCadastroMatricula &getVALOR_MATRICULA(TEditMoeda *aValue) override;
    iCadastroMatricula &getDATA_VENCIMENTO_MATRICULA(QLineEdit *aValue) override;
    iCadastroMatricula &getQTDE_DIAS_SEMANA(QLineEdit *aValue) override;
    iCadastroMatricula &getQTDE_HORAS_SEMANA(QLineEdit *aValue) override;
    iCadastroMatricula &getCARNE_ENTREGUE(QComboBox *aValue) override;

    // A column's value as the enrolment operation checked it (the setters
    // above take the window's controls and check as they read).
    TClasseEntityCadastroMatricula &definirValor(const QString &coluna, const QVariant &valor)
    {
        definir(coluna, valor);
        return *this;
    }

    // The contract number the last getNUMERO_CONTRATO kept.
    QString retornarNumeroContrato() const { return FNUMERO_CONTRATO; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MATRICULA_ID"); }

private:
    iCadastroMatricula &texto(const QString &coluna, QLineEdit *controle);
    iCadastroMatricula &data(const QString &coluna, QLineEdit *controle, const QString &vazia, const QString &invalida);
    iCadastroMatricula &valor(
        const QString &coluna, TEditMoeda *controle, const QString &vazio, const QString &invalido);
    iCadastroMatricula &inteiroOuZero(const QString &coluna, QLineEdit *controle, const QString &invalido);

    QString FNUMERO_CONTRATO;
    // Kept as the window gave them; a save stamps the signed-in employee.
    int FID_FUNCIONARIO = 0;
    QString FNOME_FUNCIONARIO;
};
