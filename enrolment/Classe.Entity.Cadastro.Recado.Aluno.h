#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Interface.Cadastro.Recado.Aluno.h"
#include <QTime>

class QComboBox;
class QPlainTextEdit;

// Messages left for a student (table RECADOS_ALUNOS), brought up on their
// reminder day until someone marks them seen.
class TClasseEntityCadastroRecadoAluno final : public TEntidadeCadastro<iCadastroRecadoAluno>
{
public:
    TClasseEntityCadastroRecadoAluno();
    static std::shared_ptr<iCadastroRecadoAluno> New();
    static const Colunas::Tabela &colunas();
    // A time of day as typed in a "00:00:00" box; invalid for anything else.
    static QTime lerHora(const QString &texto);

    I &getID(int value) override;
    I &getID_ALUNO(QLineEdit *value) override;
    I &getNOME_ALUNO(QLineEdit *value) override;
    I &getID_MATRICULA(QLineEdit *value) override;
    I &getID_ALUNO(int value) override;
    I &getNOME_ALUNO(const QString &value) override;
    I &getID_MATRICULA(int value) override;
    I &getRECADO(QPlainTextEdit *value) override;
    I &getQUEM_DEIXOU_RECADO(QLineEdit *value) override;
    I &getDATA(QLineEdit *value) override;
    I &getHORA(QLineEdit *value) override;
    I &getDATA_AVISO(QLineEdit *value) override;
    I &getHORA_AVISO(QLineEdit *value) override;
    I &getDATA_AVISO(const QDate &value) override;
    I &getHORA_AVISO(const QTime &value) override;
    I &getVISTO(QComboBox *value) override;
    I &getOBS(QLineEdit *value) override;
    I &selecionarRecadosDataAtual() override;
    I &selecionarRecadosVistos(const QString &value) override;
    bool excluiu() const override { return FExcluiu; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_RECADOS_ALUNOS_ID"); }

private:
    int FID = 0; // kept, never read
};
