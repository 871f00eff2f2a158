/*
 * Describes the columns of the promotions register and checks the window's boxes before their
 * values are handed to definir. Name and person responsible must not be blank, the three dates
 * share one strict helper, and the notes are free. As elsewhere, the code after a refusal counts
 * on Recusa::erro not returning.
 */
#include "Classe.Entity.Cadastro.Promocao.Divulgacao.h"
#include "Datas.h"
#include "FieldType.h"
#include "Recusa.h"
#include <QLineEdit>

// Built on the first call and shared from then on, so the reference stays valid.
const Colunas::Tabela &TClasseEntityCadatroPromocaoDivulgacao::colunas()
{
    // The named fields must keep the order in which Coluna declares them, or the list does not
    // compile. The names in the closing list also occur among the columns and must be renamed
    // together with them.
    static const Colunas::Tabela tabela(QStringLiteral("DIVULGACAO_PROMOCAO"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("PROMOCAO_DIVULGACAO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Divulgação / Promoção"),
                .largura = 40,
                .campo = QStringLiteral("Divulgação ou Promoção"),
                .maiusculas = true},
            {.nome = QStringLiteral("RESPONSAVEL"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Responsável"),
                .largura = 30,
                .maiusculas = true},
            {.nome = QStringLiteral("OBS"),
                .tipo = FieldType::String,
                .tamanho = 500,
                .rotulo = QStringLiteral("Observação"),
                .largura = 40},
            {.nome = QStringLiteral("DATA_CADASTRO"),
                .tipo = FieldType::Date,
                .rotulo = QStringLiteral("Data de Cadastro")},
            {.nome = QStringLiteral("DATA_INICIO"),
                .tipo = FieldType::Date,
                .rotulo = QStringLiteral("Data de inicio")},
            {.nome = QStringLiteral("DATA_TERMINO"),
                .tipo = FieldType::Date,
                .rotulo = QStringLiteral("Data de termino")},
        },
        {QStringLiteral("ID"), QStringLiteral("PROMOCAO_DIVULGACAO"), QStringLiteral("DATA_INICIO"),
            QStringLiteral("DATA_TERMINO")});
    return tabela;
}

TClasseEntityCadatroPromocaoDivulgacao::TClasseEntityCadatroPromocaoDivulgacao() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iCadastroPromocaoDivulgacao> TClasseEntityCadatroPromocaoDivulgacao::New()
{
    return std::make_shared<TClasseEntityCadatroPromocaoDivulgacao>();
}

iCadastroPromocaoDivulgacao &TClasseEntityCadatroPromocaoDivulgacao::getPROMOCAO_DIVULGACAO(QLineEdit *value)
{
    // Tests a trimmed copy: "   " is refused, while outer blanks around a real name are passed on.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um nome para a Divulgação / Promoção"), value);
    return definir(QStringLiteral("PROMOCAO_DIVULGACAO"), Cadastro::texto(value));
}

iCadastroPromocaoDivulgacao &TClasseEntityCadatroPromocaoDivulgacao::getRESPONSAVEL(QLineEdit *value)
{
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um nome para o Responsável"), value);
    return definir(QStringLiteral("RESPONSAVEL"), Cadastro::texto(value));
}

// Reads a required date for the given column. The caller supplies the message, which serves for
// all the reasons of refusal alike.
iCadastroPromocaoDivulgacao &TClasseEntityCadatroPromocaoDivulgacao::data(
    const char *coluna, const QString &recusa, QLineEdit *controle)
{
    const QDate d = Datas::deTexto(Cadastro::texto(controle));
    // Day zero, 30/12/1899, is a valid QDate, so it needs a test of its own; without it "no date"
    // would be stored as a real day.
    if (Cadastro::vazio(controle) || !d.isValid() || d == ZeroDate::value())
        Recusa::erro(recusa, controle);
    return definir(QString::fromLatin1(coluna), d);
}

iCadastroPromocaoDivulgacao &TClasseEntityCadatroPromocaoDivulgacao::getDATA_CADASTRO(QLineEdit *value)
{
    // An empty box is refused here and not filled with today's date.
    return data("DATA_CADASTRO", QStringLiteral("ERRO! Informe uma data de cadastro valida"), value);
}

iCadastroPromocaoDivulgacao &TClasseEntityCadatroPromocaoDivulgacao::getDATA_INICIO(QLineEdit *value)
{
    return data("DATA_INICIO", QStringLiteral("ERRO! Informe uma data de inicio valida"), value);
}

iCadastroPromocaoDivulgacao &TClasseEntityCadatroPromocaoDivulgacao::getDATA_TERMINO(QLineEdit *value)
{
    return data("DATA_TERMINO", QStringLiteral("ERRO! Informe uma data de termino valida"), value);
}

iCadastroPromocaoDivulgacao &TClasseEntityCadatroPromocaoDivulgacao::getOBS(QLineEdit *value)
{
    // No check: empty notes are passed on as they are.
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}
