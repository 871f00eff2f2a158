#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "GridModel.h"
#include "Factory.h"
#include "UClasse.Cript.password.h"
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace {
const QString kTabela = QStringLiteral("CADASTRO_FUNCIONARIOS");
const QString kUsuarioEmUso = QStringLiteral(
    "ERRO! Já existe um funcionário(a) cadastrado(a) com este usuário. Por favor escolha outro nome de usuário");

// Captions and widths (in characters) of the list and of the export.
struct Rotulo
{
    const char *coluna;
    const char *legenda;
    int largura;
};
const Rotulo kRotulos[] = {
    {"ID", "Código", 0},          {"NOME", "Nome", 40},         {"DATA_NASCIMENTO", "Data de nascimento", 0},
    {"DATA_CADASTRO", "Data de cadastro", 0}, {"CPF", "CPF", 0}, {"ENDERECO", "Endereço", 40},
    {"BAIRRO", "Bairro", 30},     {"NUMERO", "Número", 0},      {"COMPLEMENTO", "Complemento", 30},
    {"CEP", "CEP", 0},            {"CIDADE", "Cidade", 30},     {"ESTADO", "Estado", 0},
    {"TELEFONE", "Telefone", 0},  {"CELULAR", "Celular", 0},    {"WHATSAPP", "WhatsApp", 0},
    {"EMAIL", "E-mail", 40},      {"USUARIO", "Usuário", 0},    {"ATIVO", "Ativo", 0},
    {"OBS", "Observação", 40},
};

void rotular(DataSet &ds)
{
    for (const Rotulo &r : kRotulos) {
        if (Field *f = ds.findField(QLatin1String(r.coluna))) {
            f->setDisplayLabel(QString::fromUtf8(r.legenda));
            if (r.largura > 0)
                f->setDisplayWidth(r.largura);
        }
    }
    if (Field *senha = ds.findField(QStringLiteral("SENHA")))
        senha->setVisible(false);
}

QString texto(QLineEdit *value) { return Cadastro::texto(value); }
} // namespace

TClasseEntityCadastroFuncinarios::TClasseEntityCadastroFuncinarios()
    : TEntidadeCadastro(kTabela), FQueryLista(TclasseQuery::New())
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

void TClasseEntityCadastroFuncinarios::recusar(QWidget *campo, const QString &mensagem)
{
    if (campo)
        campo->setFocus();
    Msg::error(mensagem);
    Abort();
}

// ------------------------------------------------------------ selection

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::selecionarRegistro(int id)
{
    FQuery->executeSQL(QStringLiteral("select * from CADASTRO_FUNCIONARIOS where ID = :id"), {{QStringLiteral("id"), id}});
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::retornarImagem(int id, QLabel *imagem)
{
    FQuery->getCampo(QStringLiteral("ID")).getValor(QString::number(id)).sqlPesquisaEstatica(kTabela);
    SqlDataSet &ds = dados();
    QImage foto;
    if (!ds.isEmpty())
        foto.loadFromData(ds.fieldByName(QStringLiteral("FOTO")).asBytes());
    if (imagem) {
        if (foto.isNull())
            imagem->clear();
        else
            imagem->setPixmap(QPixmap::fromImage(foto));
    }
    return *this;
}

// ------------------------------------------------------------ the list

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::sqlPesquisa()
{
    FQueryLista->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::sqlPesquisaData()
{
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
    FQueryLista->getCampo(QStringLiteral("ID")).getValor(QString::number(FUltimoCadastro)).sqlPesquisaEstatica(FTabela);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::editar()
{
    SqlDataSet &ds = dados();
    if (ds.active() && !ds.isEmpty()) {
        FUltimoCadastro = ds.fieldByName(QStringLiteral("ID")).asInteger();
        ds.edit();
    }
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::fecharQuery()
{
    lista().close();
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::listarGrid(GridModel *dataSource)
{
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

void TClasseEntityCadastroFuncinarios::rotularGrid(DataSet &ds) { rotular(ds); }

// ------------------------------------------------------------ setters

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getID(QLineEdit *value)
{
    FID = texto(value).toInt();
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getNOME(QLineEdit *value)
{
    if (texto(value).isEmpty())
        recusar(value, QStringLiteral("ERRO! Informe o nome para o funcionário"));
    FNOME = texto(value);
    return *this;
}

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
    FDATA_NASCIMENTO = lerData(value, QStringLiteral("Data de nascimento"));
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getDATA_CADASTRO(QLineEdit *value)
{
    FDATA_CADASTRO = lerData(value, QStringLiteral("Data de cadastro"));
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getDATA_ADMISSAO(QLineEdit *value)
{
    FDATA_ADMISSAO = lerData(value, QStringLiteral("Data de admissão"));
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getDATA_DEMISSAO(QLineEdit *value)
{
    FDATA_DEMISSAO = lerData(value, QStringLiteral("Data de demissão"));
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getNUMERO(QLineEdit *value)
{
    if (texto(value).isEmpty()) {
        FNUMERO = 0;
        return *this;
    }
    bool ok = false;
    const int numero = texto(value).toInt(&ok);
    if (!ok)
        recusar(value, QStringLiteral("ERRO! Informe um valor valido para o campo Numero"));
    FNUMERO = numero;
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getCPF(QLineEdit *value) { FCPF = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getENDERECO(QLineEdit *value) { FENDERECO = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getBAIRRO(QLineEdit *value) { FBAIRRO = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getCOMPLEMENTO(QLineEdit *value) { FCOMPLEMENTO = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getCEP(QLineEdit *value) { FCEP = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getCIDADE(QLineEdit *value) { FCIDADE = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getTELEFONE(QLineEdit *value) { FTELEFONE = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getCELULAR(QLineEdit *value) { FCELULAR = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getWHATSAPP(QLineEdit *value) { FWHATSAPP = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getEMAIL(QLineEdit *value) { FEMAIL = texto(value); return *this; }
iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getOBS(QLineEdit *value) { FOBS = texto(value); return *this; }

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getESTADO(QComboBox *value)
{
    FESTADO = value ? value->currentText() : QString();
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getUSUARIO(QLineEdit *value)
{
    if (texto(value).isEmpty())
        recusar(value, QStringLiteral("ERRO! Você precisa informar um nome de usuário para o funcionário"));
    FUSUARIO = texto(value);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getSENHA(QLineEdit *value)
{
    const QString senha = texto(value);
    if (senha.isEmpty()) {
        if (dados().state() == DataSet::State::Insert)
            recusar(value, QStringLiteral("ERRO! Você precisa informar uma senha para este usuário"));
        FSENHA.clear(); // an edit keeps the stored password
        return *this;
    }
    FSENHA = TFactory::New()->cript()->gerarSenha(senha);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getFOTO(const std::optional<QByteArray> &value)
{
    F_FOTO = value;
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::getATIVO(QComboBox *value)
{
    const QString ativo = value ? value->currentText() : QString();
    if (ativo.isEmpty())
        recusar(value, QStringLiteral("ERRO! Informe se o usuário esta Ativo ou Inativo no sistema"));
    FATIVO = ativo;
    return *this;
}

// ------------------------------------------------------------ checks

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::validarUsuario(QLineEdit *value)
{
    if (texto(value).isEmpty())
        recusar(value, QStringLiteral("Informe um nome para o usuário"));
    auto busca = TclasseQuery::New();
    busca->getCampo(QStringLiteral("USUARIO")).getValor(texto(value)).sqlPesquisaEstatica(kTabela);
    if (!busca->TQuery().isEmpty())
        recusar(value, kUsuarioEmUso);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::validarUsuarioEditando(QLineEdit *value)
{
    if (texto(value).isEmpty()) {
        Msg::warning(QStringLiteral("ATENÇÃO! Informe o nome de usuário do funcionário"));
        Abort();
    }
    auto busca = TclasseQuery::New();
    busca->getCampo(QStringLiteral("USUARIO")).getValor(texto(value)).sqlPesquisaEstatica(kTabela);
    SqlDataSet &encontrados = busca->TQuery();
    if (encontrados.isEmpty())
        return *this;
    const Field *atual = dados().active() ? dados().findField(QStringLiteral("USUARIO")) : nullptr;
    const QString usuarioAtual = atual && !dados().isEmpty() ? atual->asString() : QString();
    encontrados.first();
    if (usuarioAtual != encontrados.fieldByName(QStringLiteral("USUARIO")).asString())
        recusar(value, kUsuarioEmUso);
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::validarSenha(const QString &senha, const QString &confirmacao)
{
    if (senha != confirmacao)
        recusar(nullptr, QStringLiteral("ERRO! As senha digitadas não são iguais"));
    return *this;
}

// ------------------------------------------------------------ writing

void TClasseEntityCadastroFuncinarios::escreverCampos(DataSet &ds)
{
    auto texto = [&ds](const char *coluna, const QString &valor) { ds.fieldByName(QLatin1String(coluna)).setAsString(valor); };
    texto("NOME", FNOME);
    texto("CPF", FCPF);
    texto("ENDERECO", FENDERECO);
    texto("BAIRRO", FBAIRRO);
    ds.fieldByName(QStringLiteral("NUMERO")).setAsInteger(FNUMERO);
    texto("COMPLEMENTO", FCOMPLEMENTO);
    texto("CEP", FCEP);
    texto("CIDADE", FCIDADE);
    texto("ESTADO", FESTADO);
    texto("TELEFONE", FTELEFONE);
    texto("CELULAR", FCELULAR);
    texto("WHATSAPP", FWHATSAPP);
    texto("EMAIL", FEMAIL);
    texto("USUARIO", FUSUARIO);
    texto("ATIVO", FATIVO);
    texto("OBS", FOBS);
    if (!FSENHA.isEmpty())
        texto("SENHA", FSENHA);
    Cadastro::escreverData(ds, QStringLiteral("DATA_NASCIMENTO"), FDATA_NASCIMENTO);
    Cadastro::escreverData(ds, QStringLiteral("DATA_CADASTRO"), FDATA_CADASTRO);
    Cadastro::escreverData(ds, QStringLiteral("DATA_ADMISSAO"), FDATA_ADMISSAO);
    Cadastro::escreverData(ds, QStringLiteral("DATA_DEMISSAO"), FDATA_DEMISSAO);
    if (F_FOTO)
        ds.fieldByName(QStringLiteral("FOTO")).setAsBytes(F_FOTO->isEmpty() ? QByteArray() : *F_FOTO);
}

void TClasseEntityCadastroFuncinarios::aposGravar() { FUltimoCadastro = FUltimoIdGravado; }

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::deletar()
{
    SqlDataSet &ds = dados();
    if (!ds.active() || ds.isEmpty())
        return *this;
    if (!Dialogs::instance().question(QStringLiteral("Pergunta do sistema!"),
                                      QStringLiteral("Deseja realmente excluir este registro?")))
        return *this;
    FUltimoCadastro = ds.fieldByName(QStringLiteral("ID")).asInteger();
    try {
        Database::Transaction operacao;
        ds.deleteRecord();
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Registro excluido com sucesso")); });
        operacao.commit();
        FExcluiu = true;
    } catch (const Exception &e) {
        Msg::error(QStringLiteral("ERRO! Não foi possível deletar o registro selecionado. ") + e.message());
        Abort();
    }
    return *this;
}

iCadastroFuncionarios &TClasseEntityCadastroFuncinarios::exportar()
{
    if (FCampo.isEmpty() || FValor.isEmpty())
        return *this;
    auto visao = TclasseQuery::New();
    visao->executeSQL(QStringLiteral("SELECT * FROM VISUALIZAR_FUNCIONARIOS WHERE ") + TclasseQuery::identificador(FCampo)
                          + QStringLiteral(" LIKE :V"),
                      {{QStringLiteral("V"), FValor + QLatin1Char('%')}});
    rotular(visao->TQuery());
    Cadastro::exportarCsv(visao->TQuery());
    return *this;
}
