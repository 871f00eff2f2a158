/*
 * Edits one module at a time, its durations and prices, and logs what the user does with it. The
 * base form calls the overridden hooks: preencherCampos brings the current row into the edits,
 * gravarRegistro passes the edits to the entity. Apart from that, leaving the total's edit makes
 * calcularParcela work out the instalment.
 */
#include "Form.Cadastro.Modulos.h"
#include "Classe.Entity.Cadastro.Modulos.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "GridModel.h"
#include "Registrar.Evento.h"
#include "Leitura.Linha.h"
#include "Sinais.h"
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

TFormCadastroModulos::TFormCadastroModulos(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroModulos"));
    setWindowTitle(QStringLiteral("Disciplinas ou modulos"));
    const Colunas::Tabela &tabela = TClasseEntityCadastroModuloas::colunas();
    edtCodigo = adicionarCodigo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    edtModulo =
        adicionarCampo(QStringLiteral("Modulo"), QStringLiteral("edtModulo"), tabela[QStringLiteral("MODULO")], true);
    edtDuracaoMeses =
        adicionarCampo(QStringLiteral("Duração média em meses (Somente números)"), QStringLiteral("edtDuracaoMeses"));
    edtDuracaoHoras =
        adicionarCampo(QStringLiteral("Duração média em horas (Somente números)"), QStringLiteral("edtDuracaoHoras"));
    edtValorAVista = adicionarMoeda(QStringLiteral("Valor do modulo a vista"), QStringLiteral("edtValorAVista"));
    edtValorComDesconto =
        adicionarMoeda(QStringLiteral("Valor do modulo com desconto"), QStringLiteral("edtValorComDesconto"));
    edtValorParcelado =
        adicionarMoeda(QStringLiteral("Valor do modulo parcelado (Total)"), QStringLiteral("edtValorParcelado"));
    edtObservacoes = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacoes"), tabela[QStringLiteral("OBS")], true);
    edtValorPorParcela = adicionarMoeda(QStringLiteral("Valor por parcela"), QStringLiteral("edtValorPorParcela"));
    // Lets eventFilter see the focus leave the total, the moment at which the instalment is
    // proposed.
    edtValorParcelado->installEventFilter(this);

    definirPrimeiroCampo(edtModulo);
    listarTudoSemPesquisa();
    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Modulo"), QStringLiteral("MODULO")}});
    // Item 1 is the module's name, so searches go by name unless the user changes it. The items
    // must have been supplied by definirPesquisa first.
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("modulos"), QStringLiteral("frxDB_Modulos"));

    FEntityModulos = TClasseEntityCadastroModuloas::New();
    vincularEntidade(FEntityModulos.get());
}

TFormCadastroModulos::~TFormCadastroModulos() = default;

void TFormCadastroModulos::preencherCampos()
{
    DataSet &ds = FEntityModulos->dados();
    // One test serves all columns: without a usable row campo returns null, and each edit then
    // falls back to an empty text or a zero amount.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto campo = [&ds, linha](const char *coluna) -> Field * {
        return linha ? &ds.fieldByName(QLatin1String(coluna)) : nullptr;
    };
    // A new row's empty durations stay empty (no months: no instalment proposed).
    auto numero = [&campo](const char *coluna) {
        Field *f = campo(coluna);
        return f && !f->isNull() ? TClasseEntityCadastroModuloas::textoNumero(f->asFloat()) : QString();
    };
    auto dinheiro = [&campo](const char *coluna) {
        Field *f = campo(coluna);
        return f ? f->asMoney() : Money();
    };
    edtCodigo->setText(campo("ID") ? campo("ID")->asString() : QString());
    edtModulo->setText(campo("MODULO") ? campo("MODULO")->asString() : QString());
    edtDuracaoMeses->setText(numero("DURACAO_MEDIA_MESES"));
    edtDuracaoHoras->setText(numero("DURACAO_MEDIA_HORAS"));
    edtValorAVista->setValor(dinheiro("VALOR_MODULO_AVISTA"));
    edtValorComDesconto->setValor(dinheiro("VALOR_MODULO_DESCONTO"));
    edtValorParcelado->setValor(dinheiro("VALOR_PARCELADO"));
    edtValorPorParcela->setValor(dinheiro("VALOR_POR_PARCELA"));
    edtObservacoes->setText(campo("OBS") ? campo("OBS")->asString() : QString());
}

QString TFormCadastroModulos::codigoENome() const { return edtCodigo->text() + QLatin1Char(' ') + edtModulo->text(); }

// Divides the total by the months and overwrites whatever the instalment held, a typed amount
// included. A total of 100 over 3 months gives 33.3333.
void TFormCadastroModulos::calcularParcela()
{
    if (edtDuracaoMeses->text().isEmpty())
        return;
    const Money total = edtValorParcelado->valor();
    double meses = 0;
    // A text that is no number stops here with an error, before the instalment is touched.
    if (!TClasseEntityCadastroModuloas::lerNumero(edtDuracaoMeses->text(), &meses))
        throw Exception(QStringLiteral("'%1' não é um número válido").arg(edtDuracaoMeses->text()));
    // Money's quotient keeps four places, halves to even.
    edtValorPorParcela->setValor(total / Money::fromDouble(meses));
}

// The base class goes first here and in sbEditarClick: if it throws, the focus stays and no event
// is logged.
void TFormCadastroModulos::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtModulo->setFocus();
    registrarEvento(QStringLiteral("Preparando para inserir um Modulo / Curso"));
}

void TFormCadastroModulos::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtModulo->setFocus();
    // The edits still hold the row as loaded, so the log names the module as it was before the
    // change.
    registrarEvento(QStringLiteral("Preparando para editar os dados do Modulo / Curso: ") + codigoENome());
}

void TFormCadastroModulos::gravarRegistro()
{
    // Despite their names the get calls carry values into the entity; the chain must end in
    // gravar, which does the saving.
    FEntityModulos->getMODULO(edtModulo)
        .getDURACAO_MEDIA_MESES(edtDuracaoMeses)
        .getDURACAO_MEDIA_HORAS(edtDuracaoHoras)
        .getVALOR_MODULO_AVISTA(edtValorAVista)
        .getVALOR_MODULO_DESCONTO(edtValorComDesconto)
        .getVALOR_PARCELADO(edtValorParcelado)
        .getVALOR_POR_PARCELA(edtValorPorParcela)
        .getOBS(edtObservacoes)
        .gravar();
    // The saved row shows now, with its code: the line names it.
    registrarEvento(QStringLiteral("Salvou / Editou os dados do Modulo / Curso: ") + codigoENome());
}

void TFormCadastroModulos::sbExcluirClick()
{
    // Taken before the delete, after which the edits may show another row. The callback refers to
    // this local variable, so it may run only while this method does.
    const QString modulo = codigoENome();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu o Modulo / Curso: ") + modulo); });
}

bool TFormCadastroModulos::eventFilter(QObject *watched, QEvent *event)
{
    // The handler runs first and the event then continues to the base class, so the edit still
    // learns that it lost the focus.
    if (watched == edtValorParcelado && event->type() == QEvent::FocusOut)
        Sinais::executar(this, [this] { calcularParcela(); });
    return TFormModeloBaseCadastros::eventFilter(watched, event);
}
