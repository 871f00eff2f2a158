/*
 * Lists instalment receipts, searches them by a chosen column and prints the current one again.
 * The search combo carries the column name as item data, which drives both the length limit on the
 * search box and the query in pesquisar. FEntityReimpressao supplies the rows, while
 * FEntityMensalidades is used for the package name on the receipt.
 */
#include "Form.Reimpressao.Recibos.Mensalidades.h"
#include "Colunas.Banco.h"
#include "Registrar.Evento.h"
#include "Sessao.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Classe.Entity.Reimpressao.Recibo.Mensalidades.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Form.Mensalidades.Comum.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

TFormReimpressaoRecibosMensalidades::TFormReimpressaoRecibosMensalidades(QWidget *parent) : TFormModeloRelatorio(parent)
{
    setObjectName(QStringLiteral("FormReimpressaoRecibosMensalidades"));
    setWindowTitle(QStringLiteral("Reimpressão de recibo - Mensalidades"));
    // The search items, in order, and the column each searches.
    const std::pair<const char *, const char *> itens[] = {
        {"Parcela", "ID"}, {"Cód. Aluno", "ID_ALUNO"}, {"Nome", "NOME_ALUNO"}, {"Matrícula", "ID_MATRICULA"}};
    // The visible text is only a label; the column name travels as item data, so a label can be
    // reworded without touching the search.
    for (const auto &[item, coluna] : itens)
        cbPesquisar->addItem(QString::fromUtf8(item), QString::fromLatin1(coluna));
    cbPesquisar->setCurrentText(QStringLiteral("Nome"));
    sbImprimir->hide();
    sbexportar->setText(QStringLiteral("Imprimir recibo"));
    sbexportarExcel->hide(); // the button above prints; there is no export
    MensalidadesUi::ajustarLarguras(DBGrid1, DataSource1);

    // The default item was chosen before the signal was connected, so the limit for it has to be
    // applied by hand once.
    limitarPesquisa();
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, &TFormReimpressaoRecibosMensalidades::limitarPesquisa);
    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormReimpressaoRecibosMensalidades::pesquisar);
    conectar(sbexportar, &QPushButton::clicked, this, &TFormReimpressaoRecibosMensalidades::imprimirRecibo);

    FEntityReimpressao = TEntityReimpressaoReciboMensalidade::New();
    FEntityMensalidades = TClasseEntityMensalidadeMatriculas::New();
    F_DataSourceEmpresa = std::make_unique<MensalidadesUi::EmpresaRecibo>();
}

// Unbinds the grid before the entity that owns the rows is released, since the model is still
// there at that point.
TFormReimpressaoRecibosMensalidades::~TFormReimpressaoRecibosMensalidades() { DataSource1->setDataSet(nullptr); }

void TFormReimpressaoRecibosMensalidades::FormShow()
{
    TFormModeloRelatorio::FormShow();
    FEntityReimpressao->pesquisarTodas().listarGrid(DataSource1);
}

void TFormReimpressaoRecibosMensalidades::limitarPesquisa()
{
    const QString coluna = cbPesquisar->currentData().toString();
    // No selected item means no column, so the limit is lifted instead of looking up an empty
    // name.
    if (coluna.isEmpty())
        CaixaPesquisa::liberar(SearchBox1);
    else
        CaixaPesquisa::limitar(SearchBox1, TEntityReimpressaoReciboMensalidade::colunas()[coluna]);
}

void TFormReimpressaoRecibosMensalidades::pesquisar()
{
    // An empty search is ignored and the current list stays; the full list is loaded by FormShow.
    if (SearchBox1->text().isEmpty())
        return;
    FEntityReimpressao->getCampo(cbPesquisar->currentData().toString())
        .getValor(SearchBox1->text())
        .pesquisar()
        .listarGrid(DataSource1);
}

// Prints for the grid's current row, under the same access right as paying an instalment.
void TFormReimpressaoRecibosMensalidades::imprimirRecibo()
{
    DataSet &ds = FEntityReimpressao->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    Sessao::exigir(Direito::FIN_QUITAR_MENSALIDADE, AvisosAcesso::recursoDoSistema);
    DataSet &empresa = F_DataSourceEmpresa->carregar();
    // Built before the question is asked and copied into the callback, so the log text does not
    // depend on the dataset later. Instalment 12 of enrolment 7 gives "Quitou a parcela: 12 da
    // Matrícula: 7", followed by the student's name.
    const QString linha = QStringLiteral("Quitou a parcela: ") + ds.fieldByName(Tab::MENSALIDADES::ID).asString()
        + QStringLiteral(" da Matrícula: ") + ds.fieldByName(Tab::MENSALIDADES::ID_MATRICULA).asString()
        + QStringLiteral(" Aluno: ") + ds.fieldByName(Tab::MENSALIDADES::NOME_ALUNO).asString();
    // Only a receipt actually printed again is logged.
    MensalidadesUi::oferecerComprovante(this, ds,
        FEntityMensalidades->retornarNomePacote(ds.fieldByName(Tab::MENSALIDADES::ID_MATRICULA).asInteger()), empresa,
        QStringLiteral("Deseja reimprimir o comprovante de pagamento"), [linha] { registrarEvento(linha); });
}
