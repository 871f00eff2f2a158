/*
 * Adds a row of reminder controls to an overdue-fee window and runs what they do on that window's
 * own listing. No row is copied here: the methods go back to the window's data set, so what they
 * see is its present rows and current record. A sending takes the chosen ids, drops those reminded
 * today if the desk says so, groups the rest by who answers for them, and hands the groups to the
 * sending dialog. If something was sent, the listing is read again and the choice restored. The
 * code after a Recusa::aviso counts on that call not returning.
 */
#include "Lembretes.Quadro.h"
#include "Classe.Relatorio.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Direitos.h"
#include "Form.Enviar.Lembretes.h"
#include "Form.Relatorio.Quadro.h"
#include "GridModel.h"
#include "Lembretes.Mensalidades.h"
#include "Recusa.h"
#include "Sessao.h"
#include "Sinais.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

// The window is both the QObject parent and the reference kept in m_janela, so it deletes this
// object and the reference needs no check for null.
TLembretesQuadro::TLembretesQuadro(TFormRelatorioQuadro &janela) : QObject(&janela), m_janela(janela)
{
    // A row of their own above the window's footer: beside the totals and
    // the export buttons they left the totals cut on a window 1 057 wide.
    auto *painel = new QWidget(&janela);
    painel->setObjectName(QStringLiteral("pnlLembretes"));
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(6, 2, 6, 2);
    sbEnviarLembretes = Controles::botao(painel, QStringLiteral("sbEnviarLembretes"), QStringLiteral("Enviar lembretes"));
    sbCopiarPix = Controles::botao(painel, QStringLiteral("sbCopiarPix"), QStringLiteral("Copiar código PIX"));
    cbTodasParcelas = new QCheckBox(QStringLiteral("Todas as parcelas listadas"), painel);
    cbTodasParcelas->setObjectName(QStringLiteral("cbTodasParcelas"));
    lblUltimoLembrete = new QLabel(painel);
    lblUltimoLembrete->setObjectName(QStringLiteral("lblUltimoLembrete"));
    linha->addWidget(lblUltimoLembrete);
    linha->addStretch();
    linha->addWidget(cbTodasParcelas);
    linha->addWidget(sbEnviarLembretes);
    linha->addWidget(sbCopiarPix);
    // Inserting at Panel2's own position pushes Panel2 down one place, which puts the row right
    // above it. With a layout that is not a box layout the cast gives null, and the panel stays a
    // child of the window without a place in its layout.
    if (auto *corpo = qobject_cast<QBoxLayout *>(janela.layout()))
        corpo->insertWidget(corpo->indexOf(janela.Panel2), painel);
    // Several rows are chosen for one sending.
    janela.DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    conectar(sbEnviarLembretes, &QPushButton::clicked, this, &TLembretesQuadro::enviar);
    conectar(sbCopiarPix, &QPushButton::clicked, this, &TLembretesQuadro::copiarPix);
    conectar(janela.DataSource1, &GridModel::currentRowChanged, this, [this](int) { atualizarUltimoLembrete(); });
    // After a reset the same row number can stand for another record, so the label cannot wait for
    // a change of row.
    conectar(janela.DataSource1, &QAbstractItemModel::modelReset, this, [this] { atualizarUltimoLembrete(); });
}

// The rows come from the ticked box, else from the selection, else from the current cell, and are
// turned into ids only at the end. A closed or empty listing gives an empty list, which enviar
// refuses.
QList<int> TLembretesQuadro::parcelasEscolhidas() const
{
    SqlDataSet &ds = m_janela.consulta().dados();
    if (!ds.active() || ds.isEmpty())
        return {};
    const int coluna = ds.fieldByName(QStringLiteral("ID")).index();
    QList<int> linhas;
    if (cbTodasParcelas->isChecked()) {
        // Every row of the listing, also those the grid has not read yet.
        while (ds.hasEarlierRows())
            ds.fetchEarlier(500);
        // Row numbers are taken only once both ends are read: the earlier rows in blocks of 500
        // until none is left, then the later ones. From there 0 to fetchedCount() - 1 covers the
        // whole listing.
        ds.fetchAll();
        for (int r = 0; r < ds.fetchedCount(); ++r)
            linhas << r;
    } else {
        QItemSelectionModel *selecao = m_janela.DBGrid1->selectionModel();
        for (const QModelIndex &i : selecao->selectedRows())
            linhas << i.row();
        // With no whole row selected, the row of the current cell counts as the choice.
        if (linhas.isEmpty() && m_janela.DBGrid1->currentIndex().isValid())
            linhas << m_janela.DBGrid1->currentIndex().row();
        // Qt gives the selected rows in no promised order. Rows 7, 2 and 5 become 2, 5 and 7, and
        // that order later decides the order of the recipients.
        std::sort(linhas.begin(), linhas.end());
    }
    QList<int> ids;
    for (const int r : linhas)
        if (r < ds.fetchedCount())
            ids << ds.rowValue(r, coluna).toInt();
    return ids;
}

// Shows "nenhum" alike for a closed or empty listing, for one without the ULTIMO_LEMBRETE column
// and for an instalment never reminded.
void TLembretesQuadro::atualizarUltimoLembrete()
{
    SqlDataSet &ds = m_janela.consulta().dados();
    const Field *ultimo = ds.active() && !ds.isEmpty() ? ds.findField(QStringLiteral("ULTIMO_LEMBRETE")) : nullptr;
    lblUltimoLembrete->setText(!ultimo || ultimo->isNull()
            ? QStringLiteral("Último lembrete: nenhum")
            : QStringLiteral("Último lembrete: ") + ultimo->asDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

void TLembretesQuadro::mostrarEnviados(const QList<int> &escolhidas)
{
    // The listing read again where it stood, so the rows just reminded show
    // their new date; the rows chosen stay chosen.
    SqlDataSet &ds = m_janela.consulta().dados();
    if (!ds.active())
        return;
    ds.refresh();
    const Field *id = ds.findField(QStringLiteral("ID"));
    QItemSelectionModel *selecao = m_janela.DBGrid1->selectionModel();
    // With the box ticked the selection plays no part in the choice, so there is none to restore.
    if (!id || !selecao || cbTodasParcelas->isChecked())
        return;
    QItemSelection linhas;
    // Rows are found again by id, since a refresh can move them: id 812 may stand in row 4 before
    // and in row 3 after. Only rows already fetched are looked at.
    for (int r = 0; r < ds.fetchedCount(); ++r)
        if (escolhidas.contains(ds.rowValue(r, id->index()).toInt()))
            linhas.select(m_janela.DBGrid1->model()->index(r, 0), m_janela.DBGrid1->model()->index(r, 0));
    // The ranges name column 0 alone; the Rows flag widens them to whole rows, which
    // selectedRows() needs to report them next time.
    selecao->select(linhas, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TLembretesQuadro::enviar()
{
    Sessao::exigir(Direito::FIN_ENVIAR_LEMBRETES, AvisosAcesso::recursoDoSistema);
    const QList<int> escolhidas = parcelasEscolhidas();
    // Two lists on purpose: ids may shrink below, while escolhidas keeps the full choice for
    // mostrarEnviados to select again.
    QList<int> ids = escolhidas;
    if (ids.isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Selecione as parcelas para as quais deseja enviar lembretes"),
            m_janela.DBGrid1);
    // The same instalment once a day, unless the desk asks again.
    const QSet<int> hoje = LembretesMensalidades::lembradasHoje(ids);
    if (!hoje.isEmpty()
        && !Msg::ask(QStringLiteral("%1 parcela(s) já receberam lembrete hoje. Deseja enviar o lembrete novamente para "
                                    "elas?")
                         .arg(hoje.size()))) {
        // With five chosen and two of them reminded today, a yes sends for all five and a no
        // leaves three.
        ids.removeIf([&hoje](int id) { return hoje.contains(id); });
        if (ids.isEmpty())
            Recusa::aviso(QStringLiteral("ATENÇÃO! Todas as parcelas selecionadas já receberam lembrete hoje"));
    }
    const QList<LembretesMensalidades::Destinatario> destinatarios = LembretesMensalidades::destinatarios(ids);
    if (destinatarios.isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Nenhuma das parcelas selecionadas está em aberto"));
    TFormEnviarLembretes janela(destinatarios, LembretesMensalidades::modelo(), &m_janela);
    janela.exec();
    // exec() returns when the dialog closes, and the dialog still lives on the stack, so its count
    // can be read here. With nothing sent the listing is left as it is.
    if (janela.enviados() > 0)
        mostrarEnviados(escolhidas);
    atualizarUltimoLembrete();
}

// Works on the current record, whatever rows are selected and whether or not the box is ticked.
void TLembretesQuadro::copiarPix()
{
    SqlDataSet &ds = m_janela.consulta().dados();
    const int id = ds.active() && !ds.isEmpty() ? ds.fieldByName(QStringLiteral("ID")).asInteger() : 0;
    if (id <= 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Selecione a parcela"), m_janela.DBGrid1);
    // The same call that prepares a sending, here for one id, so the code and amount follow the
    // same rule as a reminder's.
    const QList<LembretesMensalidades::Destinatario> d = LembretesMensalidades::destinatarios({id});
    if (d.isEmpty() || d.first().parcelas.isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Esta parcela não está em aberto"));
    const MensagemLembrete::Parcela &p = d.first().parcelas.first();
    if (p.pix.isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe a chave PIX na configuração de mensalidades para gerar o código"));
    QApplication::clipboard()->setText(p.pix);
    Msg::info(QStringLiteral("Código PIX da parcela %1 copiado para a área de transferência, com o valor de hoje: %2")
                  .arg(p.id)
                  .arg(p.valorHoje.toBrl()));
}
