// The row's code box of the register windows: the database gives the code,
// so the box is shown but never typed in, stays so while the other boxes are
// edited, is reached by a click only (Tab passes it by) and is said by its
// label's text.
#include "Aplicacao.h"
#include "Registro.Telas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Route, the box's object name, what a screen reader says for it.
struct CaixaCodigo
{
    const char *rota;
    const char *caixa;
    const char *falado;
};
const CaixaCodigo kCaixas[] = {
    {"CadastroFuncionarios", "edtCodigo", "Código"},
    {"cadastro_Pacote", "edtCodigo", "Código"},
    {"cadastro_Professores", "edtCodigo", "Código"},
    {"horasTrabalhadasProfessor", "edtCodigo", "Código"},
    {"modulos", "edtCodigo", "Código"},
    {"cadastroMateriaisEscolares", "edtCodigo", "Código"},
    {"entrada_produtos", "edtCodigoEntrada", "Código da entrada"},
    {"produtos", "edtCodigo", "Código"},
    {"saida_Produtos", "edtCodigoSaida", "Código da saída"},
    {"pedidoCompra", "edtCodigoPedido", "Código do pedido"},
    {"CadastroConsultores", "edtCodigo", "Código"},
    {"cadastroInteressados", "edtCodigo", "Código"},
    {"contatos", "edtCodigo", "Código"},
    {"divulgacao_Promocao", "edtCodigo", "Código"},
};

QString chave(const QString &rota, const QString &caixa) { return rota + QLatin1Char('/') + caixa; }

// "read-only, click only, spoken name" of a box, as a user meets it.
QString comoSeVe(QLineEdit *e)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(e);
    return QStringLiteral("%1 %2 %3")
        .arg(e->isReadOnly() ? QStringLiteral("read-only") : QStringLiteral("typed in"),
            e->focusPolicy() == Qt::ClickFocus ? QStringLiteral("click only") : QStringLiteral("other focus"),
            a ? a->text(QAccessible::Name) : QString());
}
} // namespace

class TestCaixasCodigo : public QObject
{
    Q_OBJECT
private slots:
    // Every window's click-only boxes are the code boxes of the table, each
    // read-only and named by its label, before and after Novo has opened the
    // other boxes for typing.
    void codeBoxesAreShownReachedByAClickAndNeverTypedIn()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        ScriptedDialogs dialogs;
        QHash<QString, QString> esperado;
        for (const CaixaCodigo &c : kCaixas)
            esperado.insert(chave(QString::fromLatin1(c.rota), QString::fromLatin1(c.caixa)),
                QStringLiteral("read-only click only ") + QString::fromUtf8(c.falado));

        QHash<QString, QString> vistos, aposNovo;
        TestSupport::cadaJanela([&](const Tela &t, QDialog &janela) {
            QList<QLineEdit *> caixas;
            for (QLineEdit *e : janela.findChildren<QLineEdit *>())
                if (e->focusPolicy() == Qt::ClickFocus) {
                    caixas << e;
                    vistos.insert(chave(t.rota, e->objectName()), comoSeVe(e));
                }
            auto *novo = janela.findChild<QPushButton *>(QStringLiteral("sbNovo"));
            if (caixas.isEmpty() || !novo || !novo->isEnabled())
                return;
            novo->click();
            for (QLineEdit *e : caixas)
                aposNovo.insert(chave(t.rota, e->objectName()), comoSeVe(e));
            if (auto *cancelar = janela.findChild<QPushButton *>(QStringLiteral("sbCancelar"));
                cancelar && cancelar->isEnabled())
                cancelar->click();
        });
        QCOMPARE(vistos, esperado);
        QCOMPARE(aposNovo, esperado);
    }
};

BRV_TEST_MAIN(TestCaixasCodigo)
#include "tst_caixas_codigo.moc"
