/*
 * Builds two search groups over the report's own query object and runs the selection from inside
 * the dialog. Both buttons lead to pesquisar, which receives the controls of its group, checks and
 * reads the dates, translates the status and calls selecionarParcelas on FEntity. The rows stay in
 * FEntity, where the caller finds them, so the entity must outlive the dialog.
 */
#include "Form.Filtrar.Parcelas.Vendas.h"
#include "Classe.Relatorio.Parcelas.Vendas.h"
#include "Controles.h"
#include "Dialogo.Filtro.Periodo.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QComboBox *situacao(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems({QStringLiteral("A receber"), QStringLiteral("Pagas"), QStringLiteral("Cancelada")});
    // Adding items to an empty box selects the first one, so the choice is cleared after them;
    // until the user picks, currentText() is empty.
    c->setCurrentIndex(-1);
    return c;
}

QLineEdit *caixaData(QWidget *pai, const char *nome)
{
    QLineEdit *e = DialogoFiltroPeriodo::caixaData(pai, QString::fromLatin1(nome));
    e->setMaximumWidth(100);
    return e;
}

// The stored status an item stands for; none chosen matches no row.
QString valorSituacao(const QString &item) { return item == QLatin1String("Pagas") ? QStringLiteral("Pago") : item; }
} // namespace

TFormFiltrarParcelasVendas::TFormFiltrarParcelasVendas(iRelatorioParcelasVendas &entity, QWidget *parent)
    : TFormFiltroRelatorio(QStringLiteral("FormFiltrarParcelasVendas"), QStringLiteral("Filtrar pesquisa"),
        QStringLiteral("sbFechar"), QStringLiteral("X"), parent),
      FEntity(entity)
{
    // The base class made this button and connected it to reject(); only the pointer and a tooltip
    // are added here.
    sbFechar = botaoTitulo();
    sbFechar->setToolTip(QStringLiteral("Fechar"));
    tamanhoAoAbrir(QSize(840, 378));

    // grupo() returns the box, which is the parent of the controls, and its form layout, which
    // takes the rows.
    auto [g1, f1] = grupo();
    edtDataInicial1 = caixaData(g1, "edtDataInicial1");
    edtDataFinal1 = caixaData(g1, "edtDataFinal1");
    cbSituacao1 = situacao(g1, "cbSituacao1");
    sbPesquisar1 = Controles::botao(g1, QStringLiteral("sbPesquisar1"), QStringLiteral("Pesquisar"));
    f1->addRow(QStringLiteral("Data inicial"), edtDataInicial1);
    f1->addRow(QStringLiteral("Data final"), edtDataFinal1);
    f1->addRow(QStringLiteral("Situação"), cbSituacao1);
    f1->addRow(sbPesquisar1);

    auto [g2, f2] = grupo();
    edtDataInicial2 = caixaData(g2, "edtDataInicial2");
    edtDataFinal2 = caixaData(g2, "edtDataFinal2");
    cbSituacao2 = situacao(g2, "cbSituacao2");
    edtNomeCliente = new QLineEdit(g2);
    edtNomeCliente->setObjectName(QStringLiteral("edtNomeCliente"));
    edtNomeCliente->setMaxLength(150);
    sbPesquisar2 = Controles::botao(g2, QStringLiteral("sbPesquisar2"), QStringLiteral("Pesquisar"));
    f2->addRow(QStringLiteral("Data inicial"), edtDataInicial2);
    f2->addRow(QStringLiteral("Data final"), edtDataFinal2);
    f2->addRow(QStringLiteral("Situação"), cbSituacao2);
    f2->addRow(QStringLiteral("Nome do cliente"), edtNomeCliente);
    f2->addRow(sbPesquisar2);

    btnFechar = Controles::botao(this, QStringLiteral("btnFechar"), QStringLiteral("Fechar"));
    corpo()->addWidget(btnFechar, 0, Qt::AlignRight);

    // Closing restores nothing: FEntity keeps whatever the last search of this dialog left in it.
    conectar(btnFechar, &QPushButton::clicked, this, [this] { reject(); });
    // The null customer tells pesquisar that this group has no name box.
    conectar(sbPesquisar1, &QPushButton::clicked, this,
        [this] { pesquisar(edtDataInicial1, edtDataFinal1, cbSituacao1, nullptr); });
    conectar(sbPesquisar2, &QPushButton::clicked, this,
        [this] { pesquisar(edtDataInicial2, edtDataFinal2, cbSituacao2, edtNomeCliente); });
}

void TFormFiltrarParcelasVendas::pesquisar(QLineEdit *inicio, QLineEdit *fim, QComboBox *situacao, QLineEdit *cliente)
{
    // Both boxes are checked before either is read, so a check that throws leaves the previous
    // selection in place.
    FEntity.validarData(inicio).validarData(fim);
    const QDate de = ConsultaRelatorio::lerData(inicio->text());
    const QDate ate = ConsultaRelatorio::lerData(fim->text());
    // "Pagas" goes to the query as "Pago"; "A receber" and "Cancelada" go unchanged.
    const QString valor = valorSituacao(situacao->currentText());
    // The pointer decides, not the text: the second group uses the overload with a name even when
    // its box is blank. The name is sent in capitals, "silva" as "SILVA".
    if (cliente)
        FEntity.selecionarParcelas(de, ate, valor, cliente->text().toUpper());
    else
        FEntity.selecionarParcelas(de, ate, valor);
    // Nothing found: the dialog stays, the grid behind it empty.
    if (!FEntity.dados().isEmpty())
        accept();
}
