/*
 * Collects a count, an amount, a base due date and a note for a new run of instalments and hands
 * them, with the enrolment's data, to OperacoesMensalidades::adicionar(). dadosAluno() only stores
 * values and FormShow() copies them to the label and the amount field, so dadosAluno() has to run
 * before the window is shown. sbGerarClick() joins the typed values to the stored ones, has the
 * series added, refreshes the caller's list and closes.
 */
#include "Form.Adicionar.Mensalidade.h"
#include "Datas.h"
#include "Form.Mensalidades.Comum.h"
#include "Operacoes.Mensalidades.h"
#include "Colunas.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Factory.h"
#include "Form.Caixa.Comum.h"
#include "Interface.Mensalidades.h"
#include "Sinais.h"
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TFormAdicionarMensalidades::TFormAdicionarMensalidades(
    std::shared_ptr<iCadastroMatriculaParcelas> entidade, QWidget *parent)
    : TFormModeloBase(parent), FEntity(std::move(entidade))
{
    setObjectName(QStringLiteral("FormAdicionarMensalidades"));
    setWindowTitle(QStringLiteral("Adicionar mensalidades"));
    resize(560, 300);

    auto *form = new QFormLayout(corpo());
    lblAlunoSelecionado = new QLabel(QStringLiteral("Aluno:"), corpo());
    lblAlunoSelecionado->setObjectName(QStringLiteral("lblAlunoSelecionado"));
    form->addRow(lblAlunoSelecionado);
    edtQuantidade = CaixaUi::campo(corpo(), QStringLiteral("edtQuantidade"), false);
    // Typing is held to at most four digits, with no sign. Empty text passes the pattern as well,
    // so sbGerarClick() still has to check the conversion.
    edtQuantidade->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edtQuantidade));
    edtQuantidade->setText(QStringLiteral("1"));
    edtValor = CaixaUi::campoMoeda(corpo(), QStringLiteral("edtValor"), false);
    edtVencimento = CaixaUi::campo(corpo(), QStringLiteral("edtVencimento"), false, QStringLiteral("00/00/0000"));
    edtObs = CaixaUi::campo(corpo(), QStringLiteral("edtObs"), false);
    edtObs->setMaxLength(100);
    form->addRow(QStringLiteral("Quantidade de parcelas"), edtQuantidade);
    form->addRow(QStringLiteral("Valor por parcela"), edtValor);
    form->addRow(QStringLiteral("Data base de vencimento"), edtVencimento);
    form->addRow(QStringLiteral("Observação"), edtObs);

    const BotoesDialogo rodape = CaixaUi::botoes(this, Panel2, layoutBotoes());
    std::tie(sbGerar, sbCancelar) = rodape.par(QStringLiteral("Gerar"), "sbGerar", BotoesDialogo::Lado::Direita);
    conectar(sbGerar, &QPushButton::clicked, this, &TFormAdicionarMensalidades::sbGerarClick);
}

TFormAdicionarMensalidades::~TFormAdicionarMensalidades() = default;

void TFormAdicionarMensalidades::dadosAluno(
    int codigo, int matricula, int quantidadeParcelas, const QString &nome, Money valorParcela)
{
    FcodigoAluno = codigo;
    FMatricula = matricula;
    FQuantidadeParcela = quantidadeParcelas;
    FNome = nome;
    FValorParcela = valorParcela;
}

void TFormAdicionarMensalidades::FormShow()
{
    TFormModeloBase::FormShow();
    lblAlunoSelecionado->setText(QStringLiteral("Código: ") + QString::number(FcodigoAluno)
        + QStringLiteral(" | Matricula: ") + QString::number(FMatricula) + QStringLiteral(" | ") + FNome);
    // Only a starting value: sbGerarClick() reads edtValor again, so an amount typed over this one
    // is what gets added.
    edtValor->setValor(FValorParcela);
}

void TFormAdicionarMensalidades::sbGerarClick()
{
    bool ok = false;
    const int quantidade = edtQuantidade->text().toInt(&ok);
    // Empty text is the case that gets here from the keyboard, as toInt() sets ok to false for it.
    // The throw comes before the series is built, so nothing is added and close() is not reached.
    if (!ok)
        throw Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(edtQuantidade->text()));
    OperacaoMensalidade::Serie serie;
    serie.idAluno = FcodigoAluno;
    serie.nomeAluno = FNome;
    serie.idMatricula = FMatricula;
    serie.quantidade = quantidade;
    // The count the enrolment already has travels beside the new one: with 12 stored and 3 typed,
    // the operation gets existentes 12 and quantidade 3.
    serie.existentes = FQuantidadeParcela;
    serie.valor = edtValor->valor();
    serie.vencimento = Datas::deTexto(edtVencimento->text());
    serie.obs = edtObs->text();
    OperacoesMensalidades::adicionar(serie);
    // The list this window was opened from shows the new series.
    if (FEntity && FEntity->dados().active()) {
        // Reached only once adicionar() has returned: an exception there skips both the refresh
        // and close().
        FEntity->cancelar();
        FEntity->atualizar();
    }
    close();
}
