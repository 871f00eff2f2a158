/*
 * Keeps the employee records: it searches and lists them, validates and stores the form's values,
 * checks logins and passwords, and exports a search. Two queries work side by side, FQueryLista
 * for the grid and the record query behind dados() for the row being changed, so a search does not
 * disturb an edit. Setters take a widget, check it and pass the value to definir; a bad value ends
 * in recusar, which never returns, so the rest of the chain does not run. FUltimoCadastro carries
 * the ID of the row last edited, saved or deleted to atualizar, which searches the list for it.
 */
#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Colunas.Banco.h"
#include "Colunas.Montar.h"
#include "Recusa.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "GridModel.h"
#include "Painel.Foto.h"
#include "Factory.h"
#include "UClasse.Cript.password.h"
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString kUsuarioEmUso = QStringLiteral(
    "ERRO! Já existe um funcionário(a) cadastrado(a) com este usuário. Por favor escolha outro nome de usuário");

QString texto(QLineEdit *value) { return Cadastro::texto(value); }
} // namespace

// Static, so the constructor can hand the table to the base class before this object's own members
// exist. The table is built on the first call and lives until the program ends, which keeps the
// returned reference valid.
const Colunas::Tabela &TClasseEntityCadastroFuncinarios::colunas()
{
    using Colunas::coluna;
    const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date;
    // The list, and the export of the view, show these labels; the
    // password is never shown.
    static const Colunas::Tabela tabela(QStringLiteral("CADASTRO_FUNCIONARIOS"),
        {
            coluna("ID", I, "Código"),
            coluna("NOME", T, "Nome", 100, 40).emMaiusculas(),
            coluna("CPF", T, "CPF", 20),
            coluna("ENDERECO", T, "Endereço", 100, 40),
            coluna("BAIRRO", T, "Bairro", 60, 30),
            coluna("NUMERO", I, "Número"),
            coluna("COMPLEMENTO", T, "Complemento", 60, 30),
            coluna("CEP", T, "CEP", 10),
            coluna("CIDADE", T, "Cidade", 60, 30),
            coluna("ESTADO", T, "Estado", 20),
            coluna("TELEFONE", T, "Telefone", 20),
            coluna("CELULAR", T, "Celular", 20),
            coluna("WHATSAPP", T, "WhatsApp", 20),
            coluna("EMAIL", T, "E-mail", 100, 40),
            coluna("USUARIO", T, "Usuário", 50),
            coluna("ATIVO", T, "Ativo", 10),
            coluna("OBS", T, "Observação", 1000, 40),
            {.nome = QStringLiteral("SENHA"), .tipo = T, .tamanho = 200, .visivel = false},
            coluna("DATA_NASCIMENTO", D, "Data de nascimento"),
            coluna("DATA_CADASTRO", D, "Data de cadastro"),
            coluna("DATA_ADMISSAO", D, "Data de admissão"),
            coluna("DATA_DEMISSAO", D, "Data de demissão"),
            coluna("FOTO", FieldType::Blob, "Foto"),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("TELEFONE"), QStringLiteral("CELULAR"),
            QStringLiteral("WHATSAPP"), QStringLiteral("EMAIL")});
    return tabela;
}

// The opening query gives the grid its columns without loading rows, relying on no employee having
// ID 0. It leaves out SENHA, FOTO, DATA_ADMISSAO and DATA_DEMISSAO.
TClasseEntityCadastroFuncinarios::TClasseEntityCadastroFuncinarios()
    : TEntidadeCadastro(colunas()), FQueryLista(TclasseQuery::New())
{
    FSucessoInformativo = true;
    // An empty list with the list's columns until the first search.
    FQueryLista->executeSQL(QStringLiteral(
        "select ID, NOME, DATA_NASCIMENTO, DATA_CADASTRO, CPF, ENDERECO, BAIRRO, NUMERO, COMPLEMENTO, CEP, CIDADE, "
        "ESTADO, TELEFONE, CELULAR, WHATSAPP, EMAIL, USUARIO, ATIVO, OBS from CADASTRO_FUNCIONARIOS where id =0"));
}

std::shared_ptr<iCadastroFuncionarios> TClasseEntityCadastroFuncinarios::New()
{
    return std::make_shared<TClasseEntityCadastroFuncinarios>();
}

// Focus moves first because Recusa::erro does not come back. Callers rely on that and go on
// without an else or a return after calling this. A null campo is accepted for refusals that
// belong to no single field.
void TClasseEntityCadastroFuncinarios::recusar(QWidget *campo, const QString &mensagem)
{
    if (campo)
        campo->setFocus();
    Recusa::erro(mensagem);
}

// ------------------------------------------------------------ selection

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::selecionarRegistro(int id)
{
    // Replaces whatever the record query held. An ID that does not exist leaves it empty, the case
    // editar and excluir test for before reading the ID.
    FQuery->executeSQL(
        QStringLiteral("select * from CADASTRO_FUNCIONARIOS where ID = :id"), {{QStringLiteral("id"), id}});
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::retornarImagem(int id, QLabel *imagem)
{
    // Read on its own: an employee being inserted or edited in the record
    // query is not disturbed by looking at another one's photo.
    QImage foto;
    // A NULL photo becomes an empty byte array, which cannot be decoded, so foto stays null and
    // mostrarEm receives a null image.
    foto.loadFromData(SqlDataSet::scalar(QStringLiteral("select FOTO from CADASTRO_FUNCIONARIOS where ID = :id"),
        {{QStringLiteral("id"),
            id}}).toByteArray());
    TPainelFoto::mostrarEm(imagem, foto);
    return *this;
}

// ------------------------------------------------------------ the list

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::sqlPesquisa()
{
    // Field and value are kept in this object and handed to the list query at each search, so
    // exportar can later repeat the same search from them.
    FQueryLista->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::sqlPesquisaData()
{
    // The date search sends the period along with the field and value; both limits must be set on
    // the entity beforehand.
    FQueryLista->getCampo(FCampo).getValor(FValor).getDataInicial(FDataInicial).getDataFinal(FDataFinal);
    FQueryLista->sqlPesquisarData(FTabela);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::sqlPesquisaEstatica()
{
    FQueryLista->getCampo(FCampo).getValor(FValor).sqlPesquisaEstatica(FTabela);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::abrir()
{
    FQueryLista->openQuery(FTabela);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::atualizar()
{
    // Narrows the list to the last touched record: with FUltimoCadastro at 37 it searches field ID
    // for "37". FCampo and FValor are not changed, so exportar still follows the user's own
    // search.
    FQueryLista->getCampo(QStringLiteral("ID")).getValor(QString::number(FUltimoCadastro)).sqlPesquisaEstatica(FTabela);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::editar()
{
    SqlDataSet &ds = dados();
    // With no open row this does nothing and reports nothing. Otherwise the ID is noted before
    // editing starts, so atualizar can find the record again.
    if (ds.active() && !ds.isEmpty()) {
        FUltimoCadastro = ds.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger();
        ds.edit();
    }
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::fecharQuery()
{
    // Closes the list only; a row open in the record query is not affected.
    lista().close();
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::listarGrid(GridModel *dataSource)
{
    // Labels are applied even when no model is given. The model receives the address of a dataset
    // held by this entity, so the entity must stay alive while the grid uses it.
    rotularGrid(lista());
    if (dataSource)
        dataSource->setDataSet(&lista());
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::ordenarGrid(const QString &campo)
{
    Cadastro::ordenar(lista(), campo);
    return *this;
}

// ------------------------------------------------------------ setters

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getID(QLineEdit *value)
{
    // Empty or non-numeric text gives ID 0 without a refusal, unlike getNUMERO.
    return definir(QStringLiteral("ID"), texto(value).toInt());
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getNOME(QLineEdit *value)
{
    if (texto(value).isEmpty())
        recusar(value, QStringLiteral("ERRO! Informe o nome para o funcionário"));
    return definir(QStringLiteral("NOME"), texto(value));
}

// Shared by the four date setters; campo only names the field in the message. Emptiness is tested
// before parsing, since a blank date would otherwise be refused as an invalid one.
QDate TClasseEntityCadastroFuncinarios::lerData(QLineEdit *value, const QString &campo)
{
    // A date mask with nothing typed means no date: the column is not written.
    if (Cadastro::vazio(value))
        return ZeroDate::value();
    const QDate data = Datas::deTexto(texto(value));
    if (!data.isValid())
        recusar(value, QStringLiteral("ERRO! Informe uma data valida para o campo ") + campo);
    return data;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getDATA_NASCIMENTO(QLineEdit *value)
{
    return definir(QStringLiteral("DATA_NASCIMENTO"), lerData(value, QStringLiteral("Data de nascimento")));
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getDATA_CADASTRO(QLineEdit *value)
{
    return definir(QStringLiteral("DATA_CADASTRO"), lerData(value, QStringLiteral("Data de cadastro")));
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getDATA_ADMISSAO(QLineEdit *value)
{
    return definir(QStringLiteral("DATA_ADMISSAO"), lerData(value, QStringLiteral("Data de admissão")));
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getDATA_DEMISSAO(QLineEdit *value)
{
    return definir(QStringLiteral("DATA_DEMISSAO"), lerData(value, QStringLiteral("Data de demissão")));
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getNUMERO(QLineEdit *value)
{
    // An empty number is stored as 0, not as NULL.
    if (texto(value).isEmpty())
        return definir(QStringLiteral("NUMERO"), 0);
    bool ok = false;
    // The flag tells a real 0 from a failed conversion. "12A" fails, and so does "3000000000",
    // which is above the int limit of 2147483647.
    const int numero = texto(value).toInt(&ok);
    if (!ok)
        recusar(value, QStringLiteral("ERRO! Informe um valor valido para o campo Numero"));
    return definir(QStringLiteral("NUMERO"), numero);
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::guardarTexto(const QString &coluna, QLineEdit *value)
{
    // A masked field as it shows, blanks included: an empty phone is kept
    // as "(  )    -    ", not as its bare literals.
    if (value && !value->inputMask().isEmpty())
        return definir(coluna, value->displayText());
    // Unmasked fields take this path, and so does a null one, because the mask test above checks
    // the pointer first.
    return definir(coluna, texto(value));
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getESTADO(QComboBox *value)
{
    return definir(QStringLiteral("ESTADO"), value ? value->currentText() : QString());
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getUSUARIO(QLineEdit *value)
{
    // Only presence is checked here. Whether the name is already taken is the work of
    // validarUsuario and validarUsuarioEditando, which have to be called separately.
    if (texto(value).isEmpty())
        recusar(value, QStringLiteral("ERRO! Você precisa informar um nome de usuário para o funcionário"));
    return definir(QStringLiteral("USUARIO"), texto(value));
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getSENHA(QLineEdit *value)
{
    const QString senha = texto(value);
    if (senha.isEmpty()) {
        // The dataset's state decides what a blank password means, so the insert or edit must
        // already have begun when this setter runs.
        if (dados().state() == DataSet::State::Insert)
            recusar(value, QStringLiteral("ERRO! Você precisa informar uma senha para este usuário"));
        return descartar(QStringLiteral("SENHA")); // an edit keeps the stored password
    }
    // Only the result of gerarSenha reaches the column; the typed text is not passed to definir.
    return definir(QStringLiteral("SENHA"), TFactory::New()->cript()->gerarSenha(senha));
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getFOTO(const std::optional<QByteArray> &value)
{
    // None keeps the stored photo; empty data removes it.
    if (!value)
        return descartar(QStringLiteral("FOTO"));
    // An empty QVariant is written as NULL, so a removed photo does not remain as a zero-length
    // blob.
    return definir(QStringLiteral("FOTO"), value->isEmpty() ? QVariant() : QVariant(*value));
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getATIVO(QComboBox *value)
{
    const QString ativo = value ? value->currentText() : QString();
    // A missing combo box and one with nothing selected are refused alike; recusar accepts the
    // null pointer.
    if (ativo.isEmpty())
        recusar(value, QStringLiteral("ERRO! Informe se o usuário esta Ativo ou Inativo no sistema"));
    return definir(QStringLiteral("ATIVO"), ativo);
}

// ------------------------------------------------------------ checks

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::validarUsuario(QLineEdit *value)
{
    if (texto(value).isEmpty())
        recusar(value, QStringLiteral("Informe um nome para o usuário"));
    // A query of its own leaves both the list and the record being inserted as they are. Any match
    // is a refusal, since a new employee has no earlier name to compare with.
    auto busca = TclasseQuery::New();
    busca->getCampo(QStringLiteral("USUARIO")).getValor(texto(value)).sqlPesquisaEstatica(FTabela);
    if (!busca->TQuery().isEmpty())
        recusar(value, kUsuarioEmUso);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::validarUsuarioEditando(QLineEdit *value)
{
    if (texto(value).isEmpty()) {
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o nome de usuário do funcionário"));
    }
    auto busca = TclasseQuery::New();
    busca->getCampo(QStringLiteral("USUARIO")).getValor(texto(value)).sqlPesquisaEstatica(FTabela);
    SqlDataSet &encontrados = busca->TQuery();
    if (encontrados.isEmpty())
        return *this;
    // The current name comes from dados(), so the check needs that row to still hold the stored
    // name, not the new one. With no open row the name is empty, and a match is then treated as
    // someone else's.
    const Field *atual = dados().active() ? dados().findField(QStringLiteral("USUARIO")) : nullptr;
    const QString usuarioAtual = atual && !dados().isEmpty() ? atual->asString() : QString();
    // A match may be the employee's own row. Editing "ana" and keeping "ana" finds that row and
    // passes; typing "bia" when she exists compares "ana" with "bia" and is refused. Only the
    // first match is compared, and case counts.
    encontrados.first();
    if (usuarioAtual != encontrados.fieldByName(Tab::CADASTRO_FUNCIONARIOS::USUARIO).asString())
        recusar(value, kUsuarioEmUso);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::validarSenha(const QString &senha, const QString &confirmacao)
{
    // The comparison is exact, case included. Two empty texts pass, which lets an edit without a
    // new password go on to getSENHA.
    if (senha != confirmacao)
        recusar(nullptr, QStringLiteral("ERRO! As senha digitadas não são iguais"));
    return *this;
}

// ------------------------------------------------------------ writing

void TClasseEntityCadastroFuncinarios::aposGravar() { FUltimoCadastro = FUltimoIdGravado; }

void TClasseEntityCadastroFuncinarios::excluir()
{
    SqlDataSet &ds = dados();
    // The ID has to be read before the base class deletes the row, as it cannot be taken from
    // there afterwards.
    if (ds.active() && !ds.isEmpty())
        FUltimoCadastro = ds.fieldByName(Tab::CADASTRO_FUNCIONARIOS::ID).asInteger();
    TEntidadeCadastro::excluir();
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::exportar()
{
    // Without both a field and a value there is no search to repeat, so nothing is exported and no
    // message appears.
    if (FCampo.isEmpty() || FValor.isEmpty())
        return *this;
    auto visao = TclasseQuery::New();
    // The list's search, over the view: the text typed, as typed.
    QVariantHash params;
    // condicaoPrefixo returns the condition and fills params. It stands as its own statement
    // because C++ does not fix the order in which arguments are evaluated, and params must be
    // complete before executeSQL receives it.
    const QString condicao =
        TclasseQuery::condicaoPrefixo(QStringLiteral("VISUALIZAR_FUNCIONARIOS"), FCampo, FValor, params);
    visao->executeSQL(QStringLiteral("SELECT * FROM VISUALIZAR_FUNCIONARIOS WHERE ") + condicao, params);
    // Labels have to be set before the export, so that the dataset handed over already carries
    // them.
    colunas().rotular(visao->TQuery());
    Cadastro::exportar(visao->TQuery());
    return *this;
}
