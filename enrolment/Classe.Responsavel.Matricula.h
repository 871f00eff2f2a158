#pragma once
// The financial and the pedagogical guardian share their columns, setters
// and operations; they differ in their table, captions and texts.
#include "Classe.Entity.Cadastro.h"
#include "Edit.Telefone.h"
#include "Responsaveis.Comum.h"

class QComboBox;

template <class I> class iResponsavelMatricula : public iEntidadeCadastro<I>
{
public:
    virtual I &getID(QLineEdit *value) = 0; // does nothing
    virtual I &getID_ALUNO(QLineEdit *value) = 0;
    virtual I &getMATRICULA(QLineEdit *value) = 0;
    virtual I &getNOME(QLineEdit *value) = 0;
    virtual I &getCPF(QLineEdit *value) = 0;
    virtual I &getRG(QLineEdit *value) = 0;
    virtual I &getORGAO_EXPEDIDOR(QLineEdit *value) = 0;
    virtual I &getPARENTESCO(QLineEdit *value) = 0;
    virtual I &getENDERECO(QLineEdit *value) = 0;
    virtual I &getBAIRRO(QLineEdit *value) = 0;
    virtual I &getNUMERO(QLineEdit *value) = 0;
    virtual I &getCOMPLEMENTO(QLineEdit *value) = 0;
    virtual I &getCEP(QLineEdit *value) = 0;
    virtual I &getCIDADE(QLineEdit *value) = 0;
    virtual I &getUF(QComboBox *value) = 0;
    virtual I &getEMAIL(QLineEdit *value) = 0;
    // Phone boxes keep their literals as shown.
    virtual I &getTELEFONE(QLineEdit *value) = 0;
    virtual I &getCELULAR(QLineEdit *value) = 0;
    virtual I &getWHATSAPP(QLineEdit *value) = 0;
    virtual I &getOBS(QLineEdit *value) = 0;
    // One row per student, whatever enrolment it was saved under: a second
    // one is refused with an error box and the caller's operation ends.
    virtual I &verificarResponsavel(int idAluno) = 0;
    // Whether the last deletar removed the row (the window logs only then).
    virtual bool excluiu() const = 0;
};

// The setters that store the box's text unchecked and the operations both
// share; each guardian states its own checks.
template <class I> class TResponsavelMatricula : public TEntidadeCadastro<I>
{
public:
    I &getID(QLineEdit *) override { return *this; }
    I &getCPF(QLineEdit *value) override { return texto("CPF", value); }
    I &getRG(QLineEdit *value) override { return texto("RG", value); }
    I &getORGAO_EXPEDIDOR(QLineEdit *value) override { return texto("ORGAO_EXPEDIDOR", value); }
    I &getENDERECO(QLineEdit *value) override { return texto("ENDERECO", value); }
    I &getBAIRRO(QLineEdit *value) override { return texto("BAIRRO", value); }
    I &getCOMPLEMENTO(QLineEdit *value) override { return texto("COMPLEMENTO", value); }
    I &getCEP(QLineEdit *value) override { return texto("CEP", value); }
    I &getCIDADE(QLineEdit *value) override { return texto("CIDADE", value); }
    I &getUF(QComboBox *value) override;
    I &getEMAIL(QLineEdit *value) override { return texto("EMAIL", value); }
    I &getTELEFONE(QLineEdit *value) override { return telefone("TELEFONE", "Telefone", value); }
    I &getCELULAR(QLineEdit *value) override { return telefone("CELULAR", "Celular", value); }
    I &getWHATSAPP(QLineEdit *value) override { return telefone("WHATSAPP", "WhatsApp", value); }
    I &getOBS(QLineEdit *value) override { return texto("OBS", value); }
    I &verificarResponsavel(int idAluno) override;
    I &deletar() override
    {
        this->FExcluiu = false;
        return TEntidadeCadastro<I>::deletar();
    }
    bool excluiu() const override { return this->FExcluiu; }

protected:
    TResponsavelMatricula(const Colunas::Tabela &colunas, QString procedimento, QString jaCadastrado)
        : TEntidadeCadastro<I>(colunas), FProcedimento(std::move(procedimento)), FJaCadastrado(std::move(jaCadastrado))
    { }
    QString procedimentoId() const override { return FProcedimento; }
    I &texto(const char *coluna, QLineEdit *value)
    {
        return this->definir(QString::fromLatin1(coluna), Cadastro::texto(value));
    }
    I &telefone(const char *coluna, const char *campo, QLineEdit *value);

private:
    QString FProcedimento;
    QString FJaCadastrado;
};

template <class I> I &TResponsavelMatricula<I>::getUF(QComboBox *value)
{
    return this->definir(QStringLiteral("UF"), Responsaveis::escolha(value));
}

template <class I> I &TResponsavelMatricula<I>::telefone(const char *coluna, const char *campo, QLineEdit *value)
{
    return this->definir(QString::fromLatin1(coluna), TEditTelefone::paraGravar(value, QString::fromLatin1(campo)));
}

template <class I> I &TResponsavelMatricula<I>::verificarResponsavel(int idAluno)
{
    Responsaveis::umPorAluno(this->FTabela, idAluno, FJaCadastrado);
    return *this;
}
