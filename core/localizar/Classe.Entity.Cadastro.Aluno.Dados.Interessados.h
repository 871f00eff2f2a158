#pragma once
#include "Money.h"
#include <QDate>
#include <QString>
#include <QTime>

// A prospect handed over to the student window: the lookup window copies the
// chosen prospect here, and the student window starts a new student from it.
// The student window creates the one holder when it is created and frees it
// when it closes. The prospect's own ID is not carried.
//
// The properties are plain members, read and written as they are. Day zero
// (30/12/1899) means no date.
class TClasseDadosInteressados
{
public:
    TClasseDadosInteressados();
    ~TClasseDadosInteressados();
    TClasseDadosInteressados(const TClasseDadosInteressados &) = delete;
    TClasseDadosInteressados &operator=(const TClasseDadosInteressados &) = delete;

    // The holder of the open student window; nullptr while there is none.
    static TClasseDadosInteressados *atual();

    QString NOME;
    QDate DATA_NASCIMENTO{1899, 12, 30};
    QString ENDERECO;
    QString BAIRRO;
    QString COMPLEMENTO;
    int NUMERO = 0;
    QString CEP;
    QString CIDADE;
    QString ESTADO;
    QString CPF;
    QString RG;
    int ID_PACOTE = 0;
    QString PACOTE;
    int ID_MARKETING = 0;
    QString MARKETING;
    int ID_SITUACAO = 0;
    QString SITUACAO;
    QString TELEFONE;
    QString CELULAR;
    QString WHATSAPP;
    QString EMAIL;
    QDate DATA_CADASTRO{1899, 12, 30};
    QTime HORA_CADASTRO{0, 0};
    QString GRAU_INTERESSE;
    QString TURNO_PREFERENCIAL;
    QString TURMAR_INTERESSE1;
    QString TURMAR_INTERESSE2;
    QString TURMAR_INTERESSE3;
    QString MEIO_PAGAMENTO;
    Money VALOR_DO_ORCAMENTO;
    Money VALOR_DO_ORCAMENTO_DESCONTO;
    int QUANTIDADE_PARCELAS = 0;
    Money VALOR_PARCELADO;
    QString RESPONSAVEL;
    int ID_FUNCIONARIO = 0;
    QString NOME_FUNCIONARIO;
    QString OBS;
};
