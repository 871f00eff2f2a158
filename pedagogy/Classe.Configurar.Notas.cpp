/*
 * Keeps the grade settings: it defines their table, checks what the window's controls hold and
 * reads back the pass mark. The setters write columns and return the entity for chaining. Their
 * order matters in one place, since getSOMAR records whether marks are added and getDIVIDIR_POR
 * uses that to judge the divisor.
 */
#include "Classe.Configurar.Notas.h"
#include "Colunas.Banco.h"
#include "Numero.Notas.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

const Colunas::Tabela &TClasseEntityConfigurarNotas::colunas()
{
    static const Colunas::Tabela tabela(QStringLiteral("CONFIG_NOTAS"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("MEDIA_APROVACAO"),
                .tipo = FieldType::Float,
                .rotulo = QStringLiteral("Média de aprovação")},
            {.nome = QStringLiteral("SOMAR"),
                .tipo = FieldType::String,
                .tamanho = 10,
                .rotulo = QStringLiteral("Somar notas"),
                .campo = QStringLiteral("Somar as notas")},
            {.nome = QStringLiteral("DIVIDIR_POR"), .tipo = FieldType::Float, .rotulo = QStringLiteral("Dividir por")},
            {.nome = QStringLiteral("OBS"),
                .tipo = FieldType::String,
                .tamanho = 200,
                .rotulo = QStringLiteral("Observação"),
                .largura = 50},
        },
        {QStringLiteral("ID"), QStringLiteral("MEDIA_APROVACAO"), QStringLiteral("SOMAR"),
            QStringLiteral("DIVIDIR_POR")});
    return tabela;
}

TClasseEntityConfigurarNotas::TClasseEntityConfigurarNotas() : TEntidadeCadastro(colunas()) { FExporta = false; }

std::shared_ptr<iConfigNotas> TClasseEntityConfigurarNotas::New()
{
    return std::make_shared<TClasseEntityConfigurarNotas>();
}

// The base clears its values and this clears the remembered choice. Without it, a "Sim" from an
// earlier save could let a zero divisor through in the next one.
void TClasseEntityConfigurarNotas::recomecarValores()
{
    TEntidadeCadastro::recomecarValores();
    m_somar = false;
}

// The number passed in is ignored and no column is defined.
iConfigNotas &TClasseEntityConfigurarNotas::getID(int) { return *this; }

// The text must be readable by NumeroNotas::ler; the number it yields is stored, not the text.
iConfigNotas &TClasseEntityConfigurarNotas::getMEDIA_APROVACAO(QLineEdit *value)
{
    double media = 0;
    if (!NumeroNotas::ler(Cadastro::texto(value), &media))
        Recusa::erro(QStringLiteral("ERRO! Informe uma Média de aprovação valida"), value);
    return definir(QStringLiteral("MEDIA_APROVACAO"), media);
}

iConfigNotas &TClasseEntityConfigurarNotas::getSOMAR(QComboBox *value)
{
    const QString texto = value ? value->currentText() : QString();
    // An exact match, case included: "SIM" would count as not adding. An empty or null combo gives
    // false here and is stored as "Nao" below.
    m_somar = texto == QLatin1String("Sim");
    return definir(QStringLiteral("SOMAR"), texto.isEmpty() ? QStringLiteral("Nao") : texto);
}

// With "Sim" chosen, a divisor of 0 is accepted; with "Nao", 0 is refused and 4 is written. Called
// before getSOMAR, it judges as for "Nao".
iConfigNotas &TClasseEntityConfigurarNotas::getDIVIDIR_POR(QLineEdit *value)
{
    double divisor = 0;
    // The averages divide the sum of the marks by it unless they add them.
    if (!NumeroNotas::ler(Cadastro::texto(value), &divisor) || (!m_somar && divisor <= 0))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor de divisão valido"), value);
    return definir(QStringLiteral("DIVIDIR_POR"), divisor);
}

iConfigNotas &TClasseEntityConfigurarNotas::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

double TClasseEntityConfigurarNotas::RetornarNotaAprovacao()
{
    // The state is checked before the field is read, as a closed or empty list has no current row.
    // A result of 0 can therefore mean no settings or a stored mark of 0.
    SqlDataSet &ds = dados();
    if (!ds.active() || ds.isEmpty())
        return 0;
    return ds.fieldByName(Tab::CONFIG_NOTAS::MEDIA_APROVACAO).asFloat();
}
