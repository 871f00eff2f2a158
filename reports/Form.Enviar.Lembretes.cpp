/*
 * Walks through the guardians who have a WhatsApp number one at a time, showing each composed
 * message and, on a click, recording the reminder before opening the conversation. The constructor
 * splits the recipients into m_comWhatsApp, the queue, and a local list that only fills the grid.
 * m_enviados is both the count of sent reminders and the index of the guardian on screen, so
 * mostrarProximo and sbAbrirConversaClick work on the same entry.
 */
#include "Form.Enviar.Lembretes.h"
#include "Botoes.Rodape.h"
#include "Controles.h"
#include "Mensagem.WhatsApp.h"
#include "Sinais.h"
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using LembretesMensalidades::Destinatario;

TFormEnviarLembretes::TFormEnviarLembretes(
    const QList<Destinatario> &destinatarios, const QString &modelo, QWidget *parent)
    : TFormModeloBase(parent), m_modelo(modelo)
{
    setObjectName(QStringLiteral("FormEnviarLembretes"));
    setWindowTitle(QStringLiteral("Enviar lembretes"));
    QList<Destinatario> semWhatsApp;
    // The conditional yields one of the two lists itself, not a copy, so the append lands in it;
    // order is kept within each. Five recipients, two without a number, give total() 3 and two
    // grid rows.
    for (const Destinatario &d : destinatarios)
        (d.temWhatsApp() ? m_comWhatsApp : semWhatsApp) << d;

    auto *layout = new QVBoxLayout(corpo());
    lblProgresso = new QLabel(corpo());
    lblProgresso->setObjectName(QStringLiteral("lblProgresso"));
    lblDestinatario = new QLabel(corpo());
    lblDestinatario->setObjectName(QStringLiteral("lblDestinatario"));
    auto *rotuloMensagem = new QLabel(QStringLiteral("Mensagem"), corpo());
    edtMensagem = new QPlainTextEdit(corpo());
    edtMensagem->setObjectName(QStringLiteral("edtMensagem"));
    edtMensagem->setReadOnly(true);
    edtMensagem->setMinimumSize(560, 180);
    rotuloMensagem->setBuddy(edtMensagem);
    auto *rotuloSem = new QLabel(QStringLiteral("Sem WhatsApp: ligar"), corpo());
    grdSemWhatsApp = new QTableWidget(int(semWhatsApp.size()), 3, corpo());
    grdSemWhatsApp->setObjectName(QStringLiteral("grdSemWhatsApp"));
    grdSemWhatsApp->setHorizontalHeaderLabels(
        {QStringLiteral("Responsável"), QStringLiteral("Telefones"), QStringLiteral("Parcelas")});
    grdSemWhatsApp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSemWhatsApp->verticalHeader()->hide();
    grdSemWhatsApp->horizontalHeader()->setStretchLastSection(true);
    grdSemWhatsApp->setMaximumHeight(160);
    rotuloSem->setBuddy(grdSemWhatsApp);
    for (int i = 0; i < semWhatsApp.size(); ++i) {
        const Destinatario &d = semWhatsApp.at(i);
        QStringList parcelas;
        for (const MensagemLembrete::Parcela &p : d.parcelas)
            parcelas << QStringLiteral("%1 (%2)").arg(p.id).arg(p.aluno);
        grdSemWhatsApp->setItem(i, 0, new QTableWidgetItem(d.nome));
        grdSemWhatsApp->setItem(i, 1, new QTableWidgetItem(d.telefones.isEmpty() ? QStringLiteral("sem telefone") : d.telefones));
        grdSemWhatsApp->setItem(i, 2, new QTableWidgetItem(parcelas.join(QStringLiteral(", "))));
    }
    // Measured from the cells, so it has to follow the loop that fills them.
    grdSemWhatsApp->resizeColumnsToContents();
    layout->addWidget(lblProgresso);
    layout->addWidget(lblDestinatario);
    layout->addWidget(rotuloMensagem);
    layout->addWidget(edtMensagem);
    layout->addWidget(rotuloSem);
    layout->addWidget(grdSemWhatsApp);

    const BotoesRodape botao(Panel2, layoutBotoes());
    layoutBotoes()->addStretch();
    sbAbrirConversa = botao(QStringLiteral("Abrir conversa"), "sbAbrirConversa");
    sbParar = botao(QStringLiteral("Parar"), "sbParar");
    conectar(sbAbrirConversa, &QPushButton::clicked, this, &TFormEnviarLembretes::sbAbrirConversaClick);
    conectar(sbParar, &QPushButton::clicked, this, [this] { close(); });
    // Stays last: it writes to the labels, the message box and both footer buttons, which are null
    // until created above.
    mostrarProximo();
}

void TFormEnviarLembretes::mostrarProximo()
{
    lblProgresso->setText(QStringLiteral("%1 de %2").arg(m_enviados).arg(m_comWhatsApp.size()));
    // An empty queue ends here on the first call, 0 >= 0, showing "0 de 0" and the button as
    // "Fechar".
    if (m_enviados >= m_comWhatsApp.size()) {
        lblDestinatario->setText(m_comWhatsApp.isEmpty() ? QStringLiteral("Nenhum responsável com WhatsApp")
                                                         : QStringLiteral("Todos os lembretes foram enviados"));
        edtMensagem->clear();
        sbAbrirConversa->setEnabled(false);
        sbParar->setText(QStringLiteral("Fechar"));
        return;
    }
    // With 3 of 12 sent the label reads "3 de 12" and at(3) is the fourth guardian, the next to
    // send.
    const Destinatario &d = m_comWhatsApp.at(m_enviados);
    lblDestinatario->setText(QStringLiteral("Próximo: %1 (%2)").arg(d.nome, d.whatsapp));
    edtMensagem->setPlainText(MensagemLembrete::compor(m_modelo, d.nome, d.parcelas));
}

void TFormEnviarLembretes::sbAbrirConversaClick()
{
    // at() needs an index inside the list, and after the last reminder m_enviados equals its size.
    if (m_enviados >= m_comWhatsApp.size())
        return;
    const Destinatario &d = m_comWhatsApp.at(m_enviados);
    // Taken from the read-only box, so the conversation gets the text that was on screen.
    const QString texto = edtMensagem->toPlainText();
    // Recorded first: a reminder the database refused opens no conversation.
    LembretesMensalidades::registrar(
        {.idResponsavel = d.idResponsavel, .responsavel = d.nome, .contato = d.whatsapp, .parcelas = d.ids()});
    MensagemWhatsApp::abrirConversa(d.whatsapp, texto);
    // Moves on only once both calls have returned; if registrar throws, the count stands and the
    // same guardian is offered again.
    ++m_enviados;
    mostrarProximo();
}
