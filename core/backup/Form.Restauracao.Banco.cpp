/*
 * Window that lists the backups of a folder and puts the chosen one in the database's place. The
 * list and the file dialog both lead to restaurar(arquivo), which asks first and then hands a
 * Pedido to RestauracaoBanco::restaurar on a worker thread. Meanwhile the window's own thread
 * keeps handling events, so the steps the worker posts appear in lblSituacao. The worker leaves
 * its outcome in two local strings, read only after the thread has ended. Success starts the main
 * program and closes this window; failure leaves it open for another try.
 */
#include "Form.Restauracao.Banco.h"
#include "Botoes.Rodape.h"
#include "AppPaths.h"
#include "Atualizacao.Banco.h"
#include "Clock.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Restauracao.Banco.h"
#include "Shell.h"
#include "Sinais.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

// listar() comes last because it fills lblPasta and lstCopias, which must exist by then.
TFormRestauracaoBanco::TFormRestauracaoBanco(const Database::Params &banco, const QString &pasta, QWidget *parent)
    : TFormModeloBase(parent), m_banco(banco), m_pasta(pasta)
{
    setObjectName(QStringLiteral("FormRestauracaoBanco"));
    setWindowTitle(QStringLiteral("Restauração do banco de dados"));
    auto *layout = new QVBoxLayout(corpo());
    // The server part is added only when the host is not empty. Both values go into one arg()
    // call, so a path that itself contains "%2" is not substituted again.
    auto *banner = new QLabel(QStringLiteral("Banco de dados: %1%2")
                                  .arg(QDir::toNativeSeparators(banco.database),
                                      banco.host.isEmpty() ? QString() : QStringLiteral(" (servidor %1)").arg(banco.host)),
        corpo());
    banner->setObjectName(QStringLiteral("lblBanco"));
    layout->addWidget(banner);
    lblPasta = new QLabel(corpo());
    lblPasta->setObjectName(QStringLiteral("lblPasta"));
    layout->addWidget(lblPasta);
    lstCopias = new QTreeWidget(corpo());
    lstCopias->setObjectName(QStringLiteral("lstCopias"));
    lstCopias->setAccessibleName(QStringLiteral("Cópias de segurança"));
    lstCopias->setRootIsDecorated(false);
    lstCopias->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Data"), QStringLiteral("Hora"),
        QStringLiteral("Tamanho")});
    lstCopias->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstCopias->setMinimumSize(620, 260);
    layout->addWidget(lstCopias);
    lblSituacao = new QLabel(corpo());
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    lblSituacao->setWordWrap(true);
    layout->addWidget(lblSituacao);

    const BotoesRodape botao(Panel2, layoutBotoes());
    btnOutroArquivo = botao(QStringLiteral("Outro arquivo..."), "btnOutroArquivo");
    btnRestaurar = botao(QStringLiteral("Restaurar"), "btnRestaurar");
    btnFechar = botao(QStringLiteral("Fechar"), "btnFechar");
    conectar(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    conectar(btnRestaurar, &QPushButton::clicked, this, [this] {
        const QString arquivo = selecionado();
        if (arquivo.isEmpty()) {
            Msg::warning(QStringLiteral("ATENÇÃO! Escolha na lista a cópia de segurança que deseja restaurar."));
            return;
        }
        restaurar(arquivo);
    });
    conectar(btnOutroArquivo, &QPushButton::clicked, this, [this] {
        // A file from the dialog need not be in the configured folder, and a cancelled dialog
        // gives an empty name, which starts nothing.
        const QString arquivo = Dialogs::instance().openFileName(
            QStringLiteral("Escolha a cópia de segurança"), QStringLiteral("Cópias de segurança (*.fbk *.FBK)"));
        if (!arquivo.isEmpty())
            restaurar(arquivo);
    });
    // Going through click() gives a double click the same checks as the button, and does nothing
    // while the button is disabled.
    conectar(lstCopias, &QTreeWidget::itemDoubleClicked, this, [this] { btnRestaurar->click(); });
    listar();
}

void TFormRestauracaoBanco::listar()
{
    // Cleared before the early return below, so that no old rows remain when there is no folder.
    lstCopias->clear();
    lblPasta->setText(m_pasta.isEmpty() ? QStringLiteral("Nenhuma pasta de backup configurada.")
                                        : QStringLiteral("Cópias de segurança em %1 (a mais nova primeiro):")
                                              .arg(QDir::toNativeSeparators(m_pasta)));
    if (m_pasta.isEmpty())
        return;
    for (const RestauracaoBanco::Copia &c : RestauracaoBanco::copias(m_pasta)) {
        auto *item = new QTreeWidgetItem(lstCopias,
            {QFileInfo(c.arquivo).fileName(), c.momento.toString(QStringLiteral("dd/MM/yyyy")),
                c.momento.toString(QStringLiteral("HH:mm:ss")), RestauracaoBanco::tamanhoLegivel(c.tamanho)});
        // The row shows only the file name; the full path travels in the item's data, where
        // selecionado() reads it.
        item->setData(0, Qt::UserRole, c.arquivo);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // copias() sorts newest first, so the newest backup starts out selected.
    if (lstCopias->topLevelItemCount() > 0)
        lstCopias->setCurrentItem(lstCopias->topLevelItem(0));
    for (int i = 1; i < 4; ++i)
        lstCopias->resizeColumnToContents(i);
}

// Gives the full path of the current row, or an empty string when there is none; the button's
// handler relies on that to ask for a choice.
QString TFormRestauracaoBanco::selecionado() const
{
    const QTreeWidgetItem *item = lstCopias->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

bool TFormRestauracaoBanco::restaurar(const QString &arquivo)
{
    if (!Msg::ask(QStringLiteral("Deseja realmente restaurar a cópia %1?\n\nO banco de dados atual será guardado com "
                                 "a data de hoje no nome, na mesma pasta, e a cópia tomará o seu lugar.")
                      .arg(QFileInfo(arquivo).fileName())))
        return false;
    // The worker uses pedido, guardado and erro by reference. They are locals of this method, so
    // it must not return before the thread has ended.
    RestauracaoBanco::Pedido pedido;
    pedido.banco = m_banco;
    pedido.arquivo = arquivo;
    pedido.versaoPrograma = AtualizacaoBanco::versaoDoPrograma();
    pedido.momento = Clock::now();
    // The restore runs off the window's thread; the window shows its steps.
    QString guardado;
    QString erro;
    // edicaoPendente() returns this flag, so it has to cover the whole time the worker runs.
    m_restaurando = true;
    for (QWidget *w : {static_cast<QWidget *>(btnOutroArquivo), static_cast<QWidget *>(btnRestaurar),
             static_cast<QWidget *>(btnFechar), static_cast<QWidget *>(lstCopias)})
        w->setEnabled(false);
    // The steps are shown by a lambda queued on the application's thread, since widgets may be
    // touched only there. The QPointer turns null if the label is destroyed before a queued step
    // runs.
    QPointer<QLabel> situacao = lblSituacao;
    QThread *trabalho = QThread::create([&] {
        // An exception must not leave the thread's function, which would end the program, so it is
        // turned into text. An empty erro afterwards means success.
        try {
            guardado = RestauracaoBanco::restaurar(pedido, [situacao](const QString &passo) {
                QMetaObject::invokeMethod(
                    qApp, [situacao, passo] { if (situacao) situacao->setText(passo); }, Qt::QueuedConnection);
            });
        } catch (const Exception &e) {
            erro = e.message();
        } catch (const std::exception &e) {
            erro = QStringLiteral("ERRO! %1").arg(QString::fromLocal8Bit(e.what()));
        }
    });
    bool terminou = false;
    // The queued connection runs the lambda in the window's thread, inside the loop below. That
    // keeps terminou free of sharing between threads, and the event itself wakes the loop.
    QObject::connect(trabalho, &QThread::finished, this, [&terminou] { terminou = true; }, Qt::QueuedConnection);
    trabalho->start();
    while (!terminou)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // finished is emitted just before the thread really ends. wait() closes that gap, so deleting
    // the object and reading guardado and erro are in order.
    trabalho->wait();
    delete trabalho;
    m_restaurando = false;
    for (QWidget *w : {static_cast<QWidget *>(btnOutroArquivo), static_cast<QWidget *>(btnRestaurar),
             static_cast<QWidget *>(btnFechar), static_cast<QWidget *>(lstCopias)})
        w->setEnabled(true);
    if (!erro.isEmpty()) {
        lblSituacao->setText(QStringLiteral("A restauração não foi feita."));
        Msg::error(Msg::abreviar(erro));
        return false;
    }
    lblSituacao->setText(QStringLiteral("Banco de dados restaurado."));
    Msg::info(QStringLiteral("Banco de dados restaurado com sucesso! O banco de dados anterior foi guardado em %1.")
                  .arg(QDir::toNativeSeparators(guardado)));
    // Reached only once the restored file bears the database's name, so the program started here
    // opens the restored data.
    Shell::instance().startProgram(AppPaths::resource(QStringLiteral("brenvaldor")));
    close();
    return true;
}
