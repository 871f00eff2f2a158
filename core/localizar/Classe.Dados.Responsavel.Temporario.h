#pragma once
#include <QDate>
#include <QImage>
#include <QString>
#include <QTime>

class QLabel;

// The last guardian the student window handled, so that it can be given to
// another student without typing it again. The student window creates the
// one holder when it is created and frees it when it closes; the lookup
// window writes a chosen guardian into it. It reads and writes no table.
//
// The properties are plain members, read and written as they are. Day zero
// (30/12/1899) means no date.
class TClasseDadosResponsavelTemporario
{
public:
    TClasseDadosResponsavelTemporario();
    ~TClasseDadosResponsavelTemporario();
    TClasseDadosResponsavelTemporario(const TClasseDadosResponsavelTemporario &) = delete;
    TClasseDadosResponsavelTemporario &operator=(const TClasseDadosResponsavelTemporario &) = delete;

    // The holder of the open student window; nullptr while there is none.
    static TClasseDadosResponsavelTemporario *atual();

    // Copies the picture the control shows into the holder's own picture,
    // which outlives the control.
    void getFoto(const QLabel *imagem);
    // Shows the holder's picture in the control.
    void returnFoto(QLabel *imagem) const;

    QString NOME; // empty: the holder holds no guardian
    QDate DATA_NASCIMENTO{1899, 12, 30};
    QDate DATA_CADASTRO{1899, 12, 30};
    QTime HORA_CADASTRO{0, 0};
    QString CPF;
    QString RG;
    QString ORGAO_EXPEDIDOR;
    QString ENDERECO;
    QString BAIRRO;
    int NUMERO = 0;
    QString COMPLEMENTO;
    QString CEP;
    QString CIDADE;
    QString ESTATO; // the state, spelt as the guardian column
    QString TELEFONE;
    QString CELULAR;
    QString WHATSAPP;
    QString EMAIL;
    QString OBS;
    QString NACIONALIDADE;
    QString profissao;
    QString estado_civil;

private:
    QImage FImage;
};
