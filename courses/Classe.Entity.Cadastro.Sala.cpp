/*
 * Saves rooms through the shared register base: the setters hand the code and the name to the
 * pending row at once, while the seat count waits as text in FVagas until the save turns it into a
 * number. The name and seat setters that take a control refuse an empty field and stop the chain;
 * those that take plain text show the error and let the chain go on with nothing stored. getVagas
 * therefore has to run before gravar.
 */
#include "Classe.Entity.Cadastro.Sala.h"
#include "Recusa.h"
#include "Dialogs.h"
#include "Numero.Inteiro.h"
#include <QLineEdit>

namespace {
const QString kSemVagas = QStringLiteral("ERRO! Informe o número total de vagas ");

} // namespace

const Colunas::Tabela &TClasseEntityCadastroSala::colunas()
{
    static const Colunas::Tabela tabela(QStringLiteral("SALA"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("SALA"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Sala"),
                .largura = 100},
            {.nome = QStringLiteral("VAGAS"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Vagas")},
        },
        // the name keeps the width it has always had: its text starts in sight
        {QStringLiteral("ID")});
    return tabela;
}

TClasseEntityCadastroSala::TClasseEntityCadastroSala() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false;
}

std::shared_ptr<iCadastroSala> TClasseEntityCadastroSala::New()
{
    return std::make_shared<TClasseEntityCadastroSala>();
}

iCadastroSala &TClasseEntityCadastroSala::getID(int value) { return definir(QStringLiteral("ID"), value); }

iCadastroSala &TClasseEntityCadastroSala::getSala(const QString &value)
{
    // Told, not stopped: the call goes on without the name.
    if (value.isEmpty()) {
        Msg::error(QStringLiteral("Informe nome para a sala."));
        return *this;
    }
    return definir(QStringLiteral("SALA"), value);
}

// The control is ignored: among the setters, only the int overload stores a code.
iCadastroSala &TClasseEntityCadastroSala::getID(QLineEdit *) { return *this; }

iCadastroSala &TClasseEntityCadastroSala::getSala(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("Informe uma nome para a sala."), value);
    return definir(QStringLiteral("SALA"), Cadastro::texto(value));
}

iCadastroSala &TClasseEntityCadastroSala::getVagas(const QString &value)
{
    if (value.isEmpty()) {
        Msg::error(kSemVagas);
        // FVagas keeps what it held, so a count accepted earlier still stands for the save.
        return *this;
    }
    FVagas = value;
    return *this;
}

iCadastroSala &TClasseEntityCadastroSala::getVagas(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Recusa::erro(kSemVagas, value);
    FVagas = Cadastro::texto(value);
    return *this;
}

iCadastroSala &TClasseEntityCadastroSala::gravar()
{
    const std::optional<int> vagas = Inteiro::ler(FVagas);
    if (!vagas) {
        // Like any other failure of the save: its text, the reason, the row
        // left pending.
        Cadastro::relatarFalha(FTextoFalhaGravar, Exception(Inteiro::naoInteiro(FVagas)));
        // Ends the save before VAGAS is stored and before the base save runs; the failure has been
        // reported by then.
        Abort();
    }
    // Has to come before the base save, so that the count is among the values it finds.
    definir(QStringLiteral("VAGAS"), *vagas);
    return TEntidadeCadastro::gravar();
}
