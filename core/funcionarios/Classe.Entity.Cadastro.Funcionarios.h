#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Edit.Telefone.h"
#include <QByteArray>
#include <optional>

class QComboBox;
class QLabel;

// The school's staff: the people who sign in (table CADASTRO_FUNCIONARIOS).
// The list (lista(), the window's grid) and the row being created, edited
// or deleted (dados()) are two queries.
class iCadastroFuncionarios : public iEntidadeCadastro<iCadastroFuncionarios>
{
public:
    virtual SqlDataSet &lista() = 0;
    virtual iCadastroFuncionarios &selecionarRegistro(int id) = 0;
    // Shows the employee's photo in the label (empty when there is none).
    virtual iCadastroFuncionarios &retornarImagem(int id, QLabel *imagem) = 0;
    virtual iCadastroFuncionarios &getID(QLineEdit *value) = 0;
    // Column setters: a refused value focuses its field, shows the error box
    // and aborts silently.
    virtual iCadastroFuncionarios &getNOME(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getDATA_NASCIMENTO(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getDATA_CADASTRO(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getCPF(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getENDERECO(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getBAIRRO(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getNUMERO(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getCOMPLEMENTO(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getCEP(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getCIDADE(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getESTADO(QComboBox *value) = 0;
    virtual iCadastroFuncionarios &getTELEFONE(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getCELULAR(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getWHATSAPP(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getEMAIL(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getUSUARIO(QLineEdit *value) = 0;
    // Keeps the salted hash of the typed password, never the password; an
    // empty field on an edit keeps the stored one.
    virtual iCadastroFuncionarios &getSENHA(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getDATA_ADMISSAO(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &getDATA_DEMISSAO(QLineEdit *value) = 0;
    // JPEG data to store as the photo (empty data removes it), or none to
    // keep the stored photo.
    virtual iCadastroFuncionarios &getFOTO(const std::optional<QByteArray> &value) = 0;
    virtual iCadastroFuncionarios &getATIVO(QComboBox *value) = 0;
    virtual iCadastroFuncionarios &getOBS(QLineEdit *value) = 0;
    // Login name free for a new employee / for the employee being edited.
    virtual iCadastroFuncionarios &validarUsuario(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &validarUsuarioEditando(QLineEdit *value) = 0;
    virtual iCadastroFuncionarios &validarSenha(const QString &senha, const QString &confirmacao) = 0;
};

class TClasseEntityCadastroFuncinarios final : public TEntidadeCadastro<iCadastroFuncionarios>
{
public:
    TClasseEntityCadastroFuncinarios();
    static std::shared_ptr<iCadastroFuncionarios> New();
    static const Colunas::Tabela &colunas();

    SqlDataSet &lista() override { return FQueryLista->TQuery(); }
    iCadastroFuncionarios &selecionarRegistro(int id) override;
    iCadastroFuncionarios &retornarImagem(int id, QLabel *imagem) override;
    iCadastroFuncionarios &getID(QLineEdit *value) override;
    iCadastroFuncionarios &getNOME(QLineEdit *value) override;
    iCadastroFuncionarios &getDATA_NASCIMENTO(QLineEdit *value) override;
    iCadastroFuncionarios &getDATA_CADASTRO(QLineEdit *value) override;
    iCadastroFuncionarios &getCPF(QLineEdit *value) override { return guardarTexto(QStringLiteral("CPF"), value); }
    iCadastroFuncionarios &getENDERECO(QLineEdit *value) override
    {
        return guardarTexto(QStringLiteral("ENDERECO"), value);
    }
    iCadastroFuncionarios &getBAIRRO(QLineEdit *value) override
    {
        return guardarTexto(QStringLiteral("BAIRRO"), value);
    }
    iCadastroFuncionarios &getNUMERO(QLineEdit *value) override;
    iCadastroFuncionarios &getCOMPLEMENTO(QLineEdit *value) override
    {
        return guardarTexto(QStringLiteral("COMPLEMENTO"), value);
    }
    iCadastroFuncionarios &getCEP(QLineEdit *value) override { return guardarTexto(QStringLiteral("CEP"), value); }
    iCadastroFuncionarios &getCIDADE(QLineEdit *value) override
    {
        return guardarTexto(QStringLiteral("CIDADE"), value);
    }
    iCadastroFuncionarios &getESTADO(QComboBox *value) override;
    iCadastroFuncionarios &getTELEFONE(QLineEdit *value) override
    {
        return definir(QStringLiteral("TELEFONE"), TEditTelefone::paraGravar(value, QStringLiteral("Telefone")));
    }
    iCadastroFuncionarios &getCELULAR(QLineEdit *value) override
    {
        return definir(QStringLiteral("CELULAR"), TEditTelefone::paraGravar(value, QStringLiteral("Celular")));
    }
    iCadastroFuncionarios &getWHATSAPP(QLineEdit *value) override
    {
        return definir(QStringLiteral("WHATSAPP"), TEditTelefone::paraGravar(value, QStringLiteral("WhatsApp")));
    }
    iCadastroFuncionarios &getEMAIL(QLineEdit *value) override { return guardarTexto(QStringLiteral("EMAIL"), value); }
    iCadastroFuncionarios &getUSUARIO(QLineEdit *value) override;
    iCadastroFuncionarios &getSENHA(QLineEdit *value) override;
    iCadastroFuncionarios &getDATA_ADMISSAO(QLineEdit *value) override;
    iCadastroFuncionarios &getDATA_DEMISSAO(QLineEdit *value) override;
    iCadastroFuncionarios &getFOTO(const std::optional<QByteArray> &value) override;
    iCadastroFuncionarios &getATIVO(QComboBox *value) override;
    iCadastroFuncionarios &getOBS(QLineEdit *value) override { return guardarTexto(QStringLiteral("OBS"), value); }
    iCadastroFuncionarios &validarUsuario(QLineEdit *value) override;
    iCadastroFuncionarios &validarUsuarioEditando(QLineEdit *value) override;
    iCadastroFuncionarios &validarSenha(const QString &senha, const QString &confirmacao) override;

    // The list's searches, opening, refresh, sort and grid.
    iCadastroFuncionarios &sqlPesquisa() override;
    iCadastroFuncionarios &sqlPesquisaData() override;
    iCadastroFuncionarios &sqlPesquisaEstatica() override;
    iCadastroFuncionarios &abrir() override;
    iCadastroFuncionarios &atualizar() override;
    iCadastroFuncionarios &editar() override;
    iCadastroFuncionarios &fecharQuery() override;
    iCadastroFuncionarios &listarGrid(GridModel *dataSource) override;
    iCadastroFuncionarios &ordenarGrid(const QString &campo) override;
    // The row being created or edited.
    // The last search, repeated on VISUALIZAR_FUNCIONARIOS, as CSV.
    iCadastroFuncionarios &exportar() override;

    int ultimoCadastro() const { return FUltimoCadastro; }

protected:
    void excluir() override;
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CADASTRO_FUNCIONARIOS_ID"); }
    void aposGravar() override;

private:
    // A column stored as its field's text, unchanged, masks' literals included.
    iCadastroFuncionarios &guardarTexto(const QString &coluna, QLineEdit *value);
    QDate lerData(QLineEdit *value, const QString &campo);
    [[noreturn]] void recusar(QWidget *campo, const QString &mensagem);

    std::shared_ptr<iQueryFireDac> FQueryLista;
    int FUltimoCadastro = 0;
};
