/*
 * Describes the intellectual assessment's table and writes its columns from controls or plain
 * numbers. The description becomes the column table on first use, and the constructor passes that
 * to the base and sets defaults for the course and package ids. Several columns have two setters,
 * one reading a box and one taking a number, and both write the same column, so a caller needs
 * just one of them. Setters return the entity for chaining.
 */
#include "Classe.Aspectos.Intelectual.h"

using I = iApesctoIntelectual;
using T = TClasseEntityAspectosIntelectual;

const Aspectos::Descricao &T::descricao()
{
    // Five of the seven questions share this list; the first and the one on the teacher spell out
    // their own third answer.
    const QStringList vezes{QStringLiteral("SIM"), QStringLiteral("NAO"), QStringLiteral("AS VEZES")};
    // Both order flags keep their defaults, so the bimester comes before the package and the date
    // and time before the notes. The employee's name column stays hidden, also by default.
    static const Aspectos::Descricao d{
        .tabela = QStringLiteral("ASPECTO_INTELECTUAL"),
        .colunaNome = QStringLiteral("NOME_ALUNO"),
        .rotuloNome = QStringLiteral("Nome do aluno"),
        .rotuloCurso = QStringLiteral("Curso / Modulo"),
        .larguraBimestre = 20,
        .respostas = {{QStringLiteral("ASSIM_CONT_FACILIDADE"), QStringLiteral("Facilidades contéudo"),
                          QStringLiteral("Assimila os conteúdos com facilidade "),
                          {QStringLiteral("SIM"), QStringLiteral("NAO"), QStringLiteral("EM PARTE")}},
            {QStringLiteral("INTERESSE_ATIVIADES"), QStringLiteral("Interrese nas atividades"),
                QStringLiteral("Mostra interesse nas atividades"), vezes},
            {QStringLiteral("PARTICIPA_AULAS"), QStringLiteral("Participa das aulas"),
                QStringLiteral("Participa das aulas"), vezes},
            {QStringLiteral("REALIZA_ATIVIDADES_SALA"), QStringLiteral("Realiza atividades sala de aula"),
                QStringLiteral("Executa as atividades da sala de aula"), vezes},
            {QStringLiteral("DESRESPEITO_C_PROFESSOR"), QStringLiteral("Desrespeito com o professor(a)"),
                QStringLiteral("Respeito com professor(a)"),
                {QStringLiteral("SIM"), QStringLiteral("NAO"), QStringLiteral("DIFICULDADE")}},
            {QStringLiteral("INTERPRETA_INFORMACOES"), QStringLiteral("Interpreta as informações"),
                QStringLiteral("Interpreta as informações"), vezes},
            {QStringLiteral("DESRESPEITO_C_COLEGAS"), QStringLiteral("Desrespeito com colegas"),
                QStringLiteral("Respeito com colegas de sala"), vezes}},
        .tamanhoAnotacoes = 2500,
        .larguraAnotacoes = 30,
    };
    return d;
}

const Colunas::Tabela &T::colunas()
{
    // Made once from the description and then shared, so later entities reuse the same table.
    static const Colunas::Tabela tabela = Aspectos::tabela(descricao());
    return tabela;
}

// The base receives the table and the procedure name first; the defaults can be set only once it
// is built.
T::TClasseEntityAspectosIntelectual() : TEntidadeAspectos(colunas(), QStringLiteral("SP_GEN_ASPECTO_INTELECTUAL_ID"))
{
    // Without a module or a package the row keeps 0 and empty texts.
    definirPadrao(QStringLiteral("ID_CURSO"), 0);
    definirPadrao(QStringLiteral("ID_PACOTE"), 0);
}

std::shared_ptr<I> T::New() { return std::make_shared<T>(); }

I &T::getID(int value)
{
    FID = value;
    return *this;
}

I &T::getID_ALUNO(QLineEdit *value)
{
    return exigirInteiro(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Informe o código do aluno"));
}

// For callers that already hold the id: it goes through exigirCodigo with the same message as the
// box version, but with no control to hand over.
I &T::getID_ALUNO(int value)
{
    return exigirCodigo(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Informe o código do aluno"));
}

I &T::getMATRICULA(QLineEdit *value)
{
    // An empty or blank box gets its own message. Text such as "12a" is not blank, so it goes on
    // to the number check, whose message speaks of an invalid enrolment instead.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe a matrícula do aluno"), value);
    return exigirInteiro(
        QStringLiteral("MATRICULA"), value, QStringLiteral("ERRO! Informe uma matrícula valida para o aluno"));
}

I &T::getMATRICULA(int value)
{
    return exigirCodigo(QStringLiteral("MATRICULA"), value, QStringLiteral("ERRO! Informe a matrícula do aluno"));
}

I &T::getNOME_ALUNO(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("NOME_ALUNO"), value, QStringLiteral("ERRO! Informe o nome do aluno"));
}

// Demands a number from the box, unlike the int version below; use that one when the module may be
// missing.
I &T::getID_CURSO(QLineEdit *value)
{
    return exigirInteiro(QStringLiteral("ID_CURSO"), value, QStringLiteral("ERRO! Informe o código do curso / modulo"));
}

// Written without a check, so 0 can stand for no module.
I &T::getID_CURSO(int value) { return definir(QStringLiteral("ID_CURSO"), value); }

// The name is optional, as the id may be 0: an empty box is written as it is, where the
// attitudinal entity demands a text.
I &T::getCURSO(QLineEdit *value) { return texto(QStringLiteral("CURSO"), Cadastro::texto(value)); }

I &T::getBIMESTRE(QComboBox *value) { return resposta(QStringLiteral("BIMESTRE"), value); }

I &T::getID_PACOTE(QLineEdit *value)
{
    return exigirInteiro(QStringLiteral("ID_PACOTE"), value, QStringLiteral("ERRO! Informe o código do pacote"));
}

// As with the course, 0 is let through and means no package.
I &T::getID_PACOTE(int value) { return definir(QStringLiteral("ID_PACOTE"), value); }

I &T::getPACOTE(QLineEdit *value) { return texto(QStringLiteral("PACOTE"), Cadastro::texto(value)); }

// This and the other answer setters store the combo's visible text; a null combo gives an empty
// one.
I &T::getASSIM_CONT_FACILIDADE(QComboBox *value) { return resposta(QStringLiteral("ASSIM_CONT_FACILIDADE"), value); }

I &T::getINTERESSE_ATIVIADES(QComboBox *value) { return resposta(QStringLiteral("INTERESSE_ATIVIADES"), value); }

I &T::getPARTICIPA_AULAS(QComboBox *value) { return resposta(QStringLiteral("PARTICIPA_AULAS"), value); }

I &T::getREALIZA_ATIVIDADES_SALA(QComboBox *value)
{
    return resposta(QStringLiteral("REALIZA_ATIVIDADES_SALA"), value);
}

I &T::getDESRESPEITO_C_PROFESSOR(QComboBox *value)
{
    return resposta(QStringLiteral("DESRESPEITO_C_PROFESSOR"), value);
}

I &T::getINTERPRETA_INFORMACOES(QComboBox *value) { return resposta(QStringLiteral("INTERPRETA_INFORMACOES"), value); }

I &T::getDESRESPEITO_C_COLEGAS(QComboBox *value) { return resposta(QStringLiteral("DESRESPEITO_C_COLEGAS"), value); }

// The date is required: dataExigida receives both the box and the message.
I &T::getDATA(QLineEdit *value) { return data(value); }

// Surrounding blanks are dropped before the HH:mm:ss check, so " 07:45:00 " is accepted and
// "07:45" is not.
I &T::getHORA(QLineEdit *value) { return hora(value, QStringLiteral("ERRO! Informe um Horário valido")); }

// The argument is unnamed because it is not read; no column is defined by this call.
I &T::getID_FUNCIONARIO(QLineEdit *) { return *this; }

I &T::getFUNCIONARIO(QLineEdit *) { return *this; }

I &T::getANOTACOES(QPlainTextEdit *value) { return anotacoes(value); }

// For windows with a single-line box. It writes the same column as the multi-line version above,
// so if both are called they compete for one value.
I &T::getANOTACOES(QLineEdit *value) { return texto(QStringLiteral("ANOTACOES"), Cadastro::texto(value)); }

I &T::getOBS(QLineEdit *value) { return texto(QStringLiteral("OBS"), Cadastro::texto(value)); }
