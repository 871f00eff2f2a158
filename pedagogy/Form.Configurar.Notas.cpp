/*
 * Edits the grade settings, a table meant to hold a single row: pass mark, whether marks are
 * added, divisor and a note. The base form runs the insert, edit, save and delete cycle, and the
 * overrides here keep the buttons in step with whether the row exists. That question is put to the
 * database at each check. An insert is tested twice, when it starts and again just before it is
 * written.
 */
#include "Form.Configurar.Notas.h"
#include "Classe.Configurar.Notas.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Leitura.Linha.h"
#include "Numero.Notas.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
const QString kDuasConfiguracoes = QStringLiteral("ERRO! Você não pode inserir duas configurações de notas no sistema");
}

TFormConfigurarNotas::TFormConfigurarNotas(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormConfigurarNotas"));
    setWindowTitle(QStringLiteral("Configurar notas"));
    const Colunas::Tabela &tabela = TClasseEntityConfigurarNotas::colunas();
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtMedia = adicionarCampo(QStringLiteral("Média de aprovação"), QStringLiteral("edtMedia"), true);
    edtSomarNotas = new QComboBox;
    edtSomarNotas->setObjectName(QStringLiteral("edtSomarNotas"));
    edtSomarNotas->setEditable(true);
    edtSomarNotas->addItems({QStringLiteral("Sim"), QStringLiteral("Nao")});
    // Adding items to an empty combo selects the first one; -1 undoes that, so "Sim" is not taken
    // as an answer nobody gave.
    edtSomarNotas->setCurrentIndex(-1);
    Colunas::limitar(edtSomarNotas->lineEdit(), tabela[QStringLiteral("SOMAR")]);
    adicionarControle(QStringLiteral("Somar as notas"), edtSomarNotas);
    edtDividirPor = adicionarCampo(QStringLiteral("Dividir por"), QStringLiteral("edtDividirPor"), true);
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")], true);
    definirPrimeiroCampo(edtMedia);
    definirPesquisa({}); // the grid alone: one row to look at
    ocultarExportar();
    ocultarImprimir();
    // Added marks have no divisor.
    conectar(edtSomarNotas, &QComboBox::textActivated, this, [this](const QString &texto) {
        // setCurrentText does not emit textActivated, so preencherCampos can load a row without
        // its stored divisor being overwritten. Choosing "Nao" leaves the divisor box as it is.
        if (texto == QLatin1String("Sim"))
            edtDividirPor->setText(QStringLiteral("0"));
    });
    FEntityConfig = TClasseEntityConfigurarNotas::New();
    vincularEntidade(FEntityConfig.get());
}

TFormConfigurarNotas::~TFormConfigurarNotas() = default;

bool TFormConfigurarNotas::existeConfiguracao() const
{
    // Asked of the table, not of the list: another desk may have saved one.
    return !Database::scalar(QStringLiteral("select first 1 ID from CONFIG_NOTAS")).isNull();
}

void TFormConfigurarNotas::botoesPelaTabela()
{
    // With no row, Novo is on and the other two are off; with one row it is the reverse. Novo and
    // Editar are thus not offered together.
    const bool vazia = !existeConfiguracao();
    sbNovo->setEnabled(vazia);
    sbEditar->setEnabled(!vazia);
    sbExcluir->setEnabled(!vazia);
}

void TFormConfigurarNotas::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntityConfig->listarGrid(DataSource1);
    // Comes after the base's opening and the listing, so the table has the last word on the three
    // buttons.
    botoesPelaTabela();
}

bool TFormConfigurarNotas::eventFilter(QObject *watched, QEvent *event)
{
    const bool resultado = TFormModeloBaseCadastros::eventFilter(watched, event);
    // A click in the grid applies the same rule as the opening.
    if (watched == DBGrid2->viewport() && event->type() == QEvent::MouseButtonRelease && !sbSalvar->isEnabled())
        botoesPelaTabela();
    // The base's answer is passed on unchanged: the button rule is an extra step and does not
    // consume the click.
    return resultado;
}

void TFormConfigurarNotas::preencherCampos()
{
    DataSet &ds = FEntityConfig->dados();
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    // No row gives an empty box rather than a zero, so a missing setting can be told from a stored
    // 0.
    auto numero = [&](const QString &coluna) {
        return linha ? NumeroNotas::texto(ds.fieldByName(coluna).asFloat()) : QString();
    };
    edtCodigo->setText(linha ? QString::number(ds.fieldByName(Tab::CONFIG_NOTAS::ID).asInteger()) : QString());
    edtMedia->setText(numero(Tab::CONFIG_NOTAS::MEDIA_APROVACAO));
    edtDividirPor->setText(numero(Tab::CONFIG_NOTAS::DIVIDIR_POR));
    edtSomarNotas->setCurrentText(linha ? ds.fieldByName(Tab::CONFIG_NOTAS::SOMAR).asString() : QString());
    edtObservacao->setText(linha ? ds.fieldByName(Tab::CONFIG_NOTAS::OBS).asString() : QString());
}

void TFormConfigurarNotas::sbNovoClick()
{
    // The school has one settings row: it is edited, never doubled.
    if (existeConfiguracao()) {
        Recusa::erro(kDuasConfiguracoes);
    }
    TFormModeloBaseCadastros::sbNovoClick();
    edtMedia->setFocus();
}

void TFormConfigurarNotas::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtMedia->setFocus();
}

void TFormConfigurarNotas::gravarRegistro()
{
    FEntityConfig->getMEDIA_APROVACAO(edtMedia)
        .getSOMAR(edtSomarNotas)
        .getDIVIDIR_POR(edtDividirPor)
        .getOBS(edtObservacao);
    // Another desk may have saved its row since this one pressed Novo.
    if (FEntityConfig->dados().state() == DataSet::State::Insert && existeConfiguracao())
        Recusa::erro(kDuasConfiguracoes);
    // The setters above only prepare the row; the duplicate test sits between them and this write,
    // and applies to inserts alone, since an edit finds its own row in the table.
    FEntityConfig->gravar();
}

void TFormConfigurarNotas::sbSalvarClick()
{
    TFormModeloBaseCadastros::sbSalvarClick();
    // After a save the table has its row, so Novo is turned off whatever state the base's save
    // left it in.
    sbNovo->setEnabled(false);
}

void TFormConfigurarNotas::sbExcluirClick()
{
    TFormModeloBaseCadastros::sbExcluirClick();
    // Novo again only once the row is gone.
    botoesPelaTabela();
}
