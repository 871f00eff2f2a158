/*
 * Describes the attitudinal table and writes its columns from the window's controls. descricao()
 * holds what sets this table apart, colunas() turns it into the column table through
 * Aspectos::tabela, and the constructor hands that to the base class. The setters, despite their
 * get prefix, take a value, define it under a column name and return the entity, so calls can be
 * chained. The column names in the setters must match those in the description.
 */
#include "Classe.Aspectos.Atitudinal.h"

using I = iAspectosAtitudinal;
using T = TClasseEntityAspectosAtitudinal;

const Aspectos::Descricao &T::descricao()
{
    const QStringList respostas{QStringLiteral("Sim"), QStringLiteral("Nao"), QStringLiteral("As vezes")};
    // The fields left out keep their defaults: `tamanhoAnotacoes` stays 0, so ANOTACOES becomes a
    // Memo column, and the bimester gets width 0. Only the last question sets a width, 40; the
    // other six stay at 0.
    static const Aspectos::Descricao d{
        .tabela = QStringLiteral("ASPECTOS_ATITUDINAL"),
        .colunaNome = QStringLiteral("NOME"),
        .rotuloNome = QStringLiteral("Nome"),
        .rotuloCurso = QStringLiteral("Curso"),
        .respostas = {{QStringLiteral("ALUNO_DISCIPLINADO"), QStringLiteral("Aluno disciplinado"),
                          QStringLiteral("Disciplinado"), respostas},
            {QStringLiteral("ALUNO_PONTUAL"), QStringLiteral("Aluno pontual"), QStringLiteral("Pontual"), respostas},
            {QStringLiteral("ALUNO_ASSIDUO"), QStringLiteral("Aluno assíduo"), QStringLiteral("Assíduo"), respostas},
            {QStringLiteral("ALUNO_RESPONSAVEL"), QStringLiteral("Aluno responsável"), QStringLiteral("Responsável"),
                respostas},
            {QStringLiteral("ALUNO_ORGANIZADO"), QStringLiteral("Aluno organizado"), QStringLiteral("Organizado"),
                respostas},
            {QStringLiteral("ALUNO_ATENCIOSO"), QStringLiteral("Aluno atencioso"), QStringLiteral("Atencioso"),
                respostas},
            {QStringLiteral("BOM_RELACIONAMENTO"), QStringLiteral("Bom relacionamento"),
                QStringLiteral("Bom relacionamento"), respostas, 40}},
        .funcionarioVisivel = true,
        .pacoteAntesDoBimestre = true,
        .dataAntesDasAnotacoes = false,
    };
    return d;
}

const Colunas::Tabela &T::colunas()
{
    // Built once, on the first call, and shared by all entities of this class. The call to
    // descricao() makes sure the description exists before the table is made from it.
    static const Colunas::Tabela tabela = Aspectos::tabela(descricao());
    return tabela;
}

// colunas() is static, so it can be called here before the object's own members exist.
T::TClasseEntityAspectosAtitudinal() : TEntidadeAspectos(colunas(), QStringLiteral("SP_GEN_ASPECTOS_ATITUDINAL_ID")) { }

std::shared_ptr<I> T::New() { return std::make_shared<T>(); }

I &T::getID(int value)
{
    FID = value;
    return *this;
}

// Student code and enrolment pass a final true to exigirInteiro, which the intellectual assessment
// leaves out. Keep that difference when moving code between the two.
I &T::getID_ALUNO(QLineEdit *value)
{
    return exigirInteiro(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Informe o código do aluno"), true);
}

I &T::getMATRICULA(QLineEdit *value)
{
    return exigirInteiro(
        QStringLiteral("MATRICULA"), value, QStringLiteral("ERRO! Informe a matrícula do aluno"), true);
}

I &T::getNOME(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("NOME"), value, QStringLiteral("ERRO! Informe o nome do aluno"));
}

// The id comes as a plain number, so there is no control to hand over with the message, unlike in
// getCURSO.
I &T::getID_CURSO(int value)
{
    return exigirCodigo(QStringLiteral("ID_CURSO"), value, QStringLiteral("ERRO! Informe o código do Cursos/Modulo"));
}

I &T::getCURSO(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("CURSO"), value, QStringLiteral("ERRO! Informe o curso / modulo"));
}

I &T::getID_PACOTE(int value)
{
    return exigirCodigo(QStringLiteral("ID_PACOTE"), value, QStringLiteral("ERRO! Informe o código do pacote"));
}

I &T::getPACOTE(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("PACOTE"), value, QStringLiteral("ERRO! Informe o pacote do aluno"));
}

// The combo's text is written as shown, and a null combo gives an empty text; no answer is
// demanded here.
I &T::getBIMESTRE(QComboBox *value) { return resposta(QStringLiteral("BIMESTRE"), value); }

I &T::getALUNO_DISCIPLINADO(QComboBox *value) { return resposta(QStringLiteral("ALUNO_DISCIPLINADO"), value); }

I &T::getALUNO_PONTUAL(QComboBox *value) { return resposta(QStringLiteral("ALUNO_PONTUAL"), value); }

I &T::getALUNO_ASSIDUO(QComboBox *value) { return resposta(QStringLiteral("ALUNO_ASSIDUO"), value); }

I &T::getALUNO_RESPONSAVEL(QComboBox *value) { return resposta(QStringLiteral("ALUNO_RESPONSAVEL"), value); }

I &T::getALUNO_ORGANIZADO(QComboBox *value) { return resposta(QStringLiteral("ALUNO_ORGANIZADO"), value); }

I &T::getALUNO_ATENCIOSO(QComboBox *value) { return resposta(QStringLiteral("ALUNO_ATENCIOSO"), value); }

I &T::getBOM_RELACIONAMENTO(QComboBox *value) { return resposta(QStringLiteral("BOM_RELACIONAMENTO"), value); }

I &T::getANOTACOES(QPlainTextEdit *value) { return anotacoes(value); }

I &T::getDATA(QLineEdit *value) { return data(value); }

// The text is trimmed and must read as HH:mm:ss: "08:30:00" passes, while "08:30" is refused for
// want of seconds.
I &T::getHORA(QLineEdit *value) { return hora(value, QStringLiteral("ERRO! Informe um horário valido")); }

// The box is ignored and nothing is defined; the method only keeps the chain going.
I &T::getID_FUNCIONARIO(QLineEdit *) { return *this; }

I &T::getFUNCIONARIO(QLineEdit *) { return *this; }

I &T::getOBS(QLineEdit *value) { return texto(QStringLiteral("OBS"), Cadastro::texto(value)); }
