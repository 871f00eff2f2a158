#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QByteArray>
#include <optional>

class QComboBox;
class QLabel;
class TEditMoeda;

// Teachers (table CADASTRO_PROFESSORES), with the pay rates of the
// worked-hours calculation and a photo. Two queries: the list (dados(), the
// window's grid: every column but the photo until the first search) and
// the row being inserted, edited or deleted (selecionarRegistro).
class iCadastroProfessores : public iEntidadeCadastro<iCadastroProfessores>
{
public:
    // The record query on the one teacher.
    virtual iCadastroProfessores &selecionarRegistro(int id) = 0;
    // Shows the teacher's photo in the box (empty when there is none).
    virtual iCadastroProfessores &retonarFoto(int id, QLabel *imagem) = 0;
    virtual iCadastroProfessores &getID(int value) = 0;
    virtual iCadastroProfessores &getID(QLineEdit *value) = 0;
    // Column setters: a refused value focuses its control, shows its error
    // box and ends the save silently. Each stores a value for this save
    // only: an empty field writes its empty value (no date, 0, no text).
    virtual iCadastroProfessores &getNOME(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getDATA_NASCIMENTO(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getDATA_CADASTRO(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getCPF(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getENDERECO(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getBAIRRO(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getCOMPLEMENTO(QLineEdit *value) = 0;
    // A house number that is no number is reported and counts as 0: the
    // save goes on.
    virtual iCadastroProfessores &getNUMERO(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getCEP(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getCIDADE(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getESTADO(QComboBox *value) = 0;
    virtual iCadastroProfessores &getTELEFONE(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getCELULAR(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getWHATSAPP(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getEMAIL(QLineEdit *value) = 0;
    virtual iCadastroProfessores &getVALOR_POR_HORA_AULA(TEditMoeda *value) = 0;
    // An amount that cannot be read ends the save with its error (reported
    // as any unexpected error).
    virtual iCadastroProfessores &getVALOR_POR_ALUNO(TEditMoeda *value) = 0;
    virtual iCadastroProfessores &getID_FUNCIONARIO() = 0;
    virtual iCadastroProfessores &getNOME_FUNCIONARIO() = 0;
    // The photo to write (empty bytes remove the stored one), or none to
    // keep the stored photo.
    virtual iCadastroProfessores &getFoto(const std::optional<QByteArray> &value) = 0;
    virtual iCadastroProfessores &getOBS(QLineEdit *value) = 0;
};

class TClasseEntityCadastroProfessores final : public TEntidadeCadastro<iCadastroProfessores>
{
public:
    TClasseEntityCadastroProfessores();
    static std::shared_ptr<iCadastroProfessores> New();
    static const Colunas::Tabela &colunas();

    // The search setters' texts of this register.
    iCadastroProfessores &getCampo(QLineEdit *campo) override;
    using TEntidadeCadastro::getCampo;
    iCadastroProfessores &getDataInicial(const QString &data) override;
    iCadastroProfessores &getDataFinal(const QString &data) override;
    iCadastroProfessores &getDataInicial(QLineEdit *data) override;
    iCadastroProfessores &getDataFinal(QLineEdit *data) override;

    iCadastroProfessores &abrir() override { return *this; }
    // The list on the teacher saved last.
    iCadastroProfessores &atualizar() override;

    iCadastroProfessores &selecionarRegistro(int id) override;
    iCadastroProfessores &retonarFoto(int id, QLabel *imagem) override;
    iCadastroProfessores &getID(int value) override;
    iCadastroProfessores &getID(QLineEdit *value) override;
    iCadastroProfessores &getNOME(QLineEdit *value) override;
    iCadastroProfessores &getDATA_NASCIMENTO(QLineEdit *value) override;
    iCadastroProfessores &getDATA_CADASTRO(QLineEdit *value) override;
    iCadastroProfessores &getCPF(QLineEdit *value) override { return texto(QStringLiteral("CPF"), value); }
    iCadastroProfessores &getENDERECO(QLineEdit *value) override { return texto(QStringLiteral("ENDERECO"), value); }
    iCadastroProfessores &getBAIRRO(QLineEdit *value) override { return texto(QStringLiteral("BAIRRO"), value); }
    iCadastroProfessores &getCOMPLEMENTO(QLineEdit *value) override
    {
        return texto(QStringLiteral("COMPLEMENTO"), value);
    }
    iCadastroProfessores &getNUMERO(QLineEdit *value) override;
    iCadastroProfessores &getCEP(QLineEdit *value) override { return texto(QStringLiteral("CEP"), value); }
    iCadastroProfessores &getCIDADE(QLineEdit *value) override { return texto(QStringLiteral("CIDADE"), value); }
    iCadastroProfessores &getESTADO(QComboBox *value) override;
    iCadastroProfessores &getTELEFONE(QLineEdit *value) override
    {
        return telefone(QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), value);
    }
    iCadastroProfessores &getCELULAR(QLineEdit *value) override
    {
        return telefone(QStringLiteral("CELULAR"), QStringLiteral("Celular"), value);
    }
    iCadastroProfessores &getWHATSAPP(QLineEdit *value) override
    {
        return telefone(QStringLiteral("WHATSAPP"), QStringLiteral("WhatsApp"), value);
    }
    iCadastroProfessores &getEMAIL(QLineEdit *value) override { return texto(QStringLiteral("EMAIL"), value); }
    iCadastroProfessores &getVALOR_POR_HORA_AULA(TEditMoeda *value) override;
    iCadastroProfessores &getVALOR_POR_ALUNO(TEditMoeda *value) override;
    iCadastroProfessores &getID_FUNCIONARIO() override;
    iCadastroProfessores &getNOME_FUNCIONARIO() override;
    iCadastroProfessores &getFoto(const std::optional<QByteArray> &value) override;
    iCadastroProfessores &getOBS(QLineEdit *value) override { return texto(QStringLiteral("OBS"), value); }

    int ultimoCadastro() const { return FUltimoCadastro; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CADASTRO_PROFESSORES_ID"); }
    SqlDataSet &registro() override;
    void aposGravar() override { FUltimoCadastro = FUltimoIdGravado; }

private:
    iCadastroProfessores &texto(const QString &coluna, QLineEdit *controle);
    iCadastroProfessores &telefone(const QString &coluna, const QString &campo, QLineEdit *controle);
    QDate lerDataPesquisa(const QString &texto);

    std::shared_ptr<iQueryFireDac> FQueryCrud;
    int FID = 0; // kept, never written
    int FUltimoCadastro = 0;
};
