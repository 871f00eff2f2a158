/*
 * Shows the timetable of one room on one day in a grid and prints it. FormShow fills the two lists
 * and clears their choice; SpeedButton1Click checks that both are set, empties the grid and has
 * the entity rebuild it. The number of columns afterwards decides whether a message about an empty
 * timetable appears. Row 0 and column 0 are ordinary cells that serve as headers, painted by a
 * delegate while bCorColunas is true. Printing takes the grid as it stands and draws it on the
 * default printer.
 */
#include "Form.Grade.Horarios.h"
#include "Recusa.h"
#include "Classe.Entity.Grade.Horario.h"
#include "Classe.FDTable.h"
#include "Controles.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Sinais.h"
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The header row and the seat column in silver and bold.
class PinturaCabecalho : public QStyledItemDelegate
{
public:
    // Keeps a pointer to the flag instead of its value, so each paint follows later changes. The
    // flag must exist for as long as the delegate paints.
    explicit PinturaCabecalho(const bool *ativa, QObject *pai) : QStyledItemDelegate(pai), m_ativa(ativa) { }
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // Row and column are those of the model, so a header cell keeps its look even when its
        // section is shown at another place. These cells skip the standard painting, and with it
        // the selection colour.
        if (*m_ativa && (indice.row() == 0 || indice.column() == 0)) {
            pintor->fillRect(opcao.rect, QColor(192, 192, 192));
            QFont fonte(QStringLiteral("Segoe UI"));
            fonte.setPointSize(9);
            fonte.setBold(true);
            pintor->setFont(fonte);
            pintor->setPen(Qt::black);
            pintor->drawText(opcao.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, indice.data().toString());
            return;
        }
        QStyledItemDelegate::paint(pintor, opcao, indice);
    }

private:
    const bool *m_ativa;
};
const QString kEscolha = QStringLiteral(
    "Selecione a sala e o dia de aula e clique em \"Pesquisar\" para ver a grade de horários.");
} // namespace

TFormGradeHorarios::TFormGradeHorarios(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormGradeHorarios"));
    setWindowTitle(QStringLiteral("Grade de horários"));
    resize(1000, 600);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QHBoxLayout;
    cbSalas = new QComboBox(corpo());
    cbSalas->setObjectName(QStringLiteral("cbSalas"));
    cbDias = new QComboBox(corpo());
    cbDias->setObjectName(QStringLiteral("cbDias"));
    SpeedButton1 = Controles::botao(corpo(), QStringLiteral("SpeedButton1"), QStringLiteral("Pesquisar"));
    topo->addWidget(new QLabel(QStringLiteral("Selecione a sala"), corpo()));
    topo->addWidget(cbSalas, 1);
    topo->addWidget(new QLabel(QStringLiteral("Selecione o dia"), corpo()));
    topo->addWidget(cbDias, 1);
    topo->addWidget(SpeedButton1);
    layout->addLayout(topo);
    lblOrientacao = new QLabel(kEscolha, corpo());
    lblOrientacao->setObjectName(QStringLiteral("lblOrientacao"));
    lblOrientacao->setWordWrap(true);
    layout->addWidget(lblOrientacao);
    StringGrid1 = new QTableWidget(corpo());
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->setSectionsMovable(true);
    StringGrid1->verticalHeader()->setSectionsMovable(true);
    StringGrid1->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    StringGrid1->setShowGrid(true);
    // setItemDelegate doesn't take ownership; the grid deletes the delegate because it is also its
    // parent.
    StringGrid1->setItemDelegate(new PinturaCabecalho(&bCorColunas, StringGrid1));
    StringGrid1->setRowCount(2);
    StringGrid1->setColumnCount(1);
    layout->addWidget(StringGrid1, 1);
    PopupMenu1 = new QMenu(StringGrid1);
    Imprimir1 = PopupMenu1->addAction(QStringLiteral("Imprimir"));
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area this position is relative to the viewport, so the viewport has to convert
    // it to screen coordinates.
    conectar(StringGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });
    conectar(Imprimir1, &QAction::triggered, this,
        [this] { imprimirGrade(StringGrid1, QStringLiteral("Grade de horários")); });
    conectar(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    // Lets eventFilter see double clicks on the panel.
    Panel1->installEventFilter(this);

    FEntityGrade = TEntityGradeHorarios::New();
}

TFormGradeHorarios::~TFormGradeHorarios() = default;

void TFormGradeHorarios::FormShow()
{
    TFormModeloBase::FormShow();
    bCorColunas = true;
    TClasseFDTable::New()
        ->getTabela(QStringLiteral("SALA"))
        .getCampo(QStringLiteral("SALA"))
        .getComponenteParaPopular(cbSalas);
    TClasseFDTable::New()
        ->getTabela(QStringLiteral("DIAS"))
        .getCampo(QStringLiteral("DIAS"))
        .getComponenteParaPopular(cbDias);
    // Filling a list may leave an item selected. With -1 the text is empty, so SpeedButton1Click
    // asks for a room and a day until the user picks them.
    cbSalas->setCurrentIndex(-1);
    cbDias->setCurrentIndex(-1);
    lblOrientacao->setText(kEscolha);
    lblOrientacao->show();
    lblCaption->setText(windowTitle());
}

void TFormGradeHorarios::SpeedButton1Click()
{
    if (cbSalas->currentText().isEmpty()) {
        // The focus moves before the message, so it is already on the list to correct if aviso
        // leaves by an exception.
        cbSalas->setFocus();
        Recusa::aviso(QStringLiteral("ERRO! selecione uma sala"));
    }
    if (cbDias->currentText().isEmpty()) {
        cbDias->setFocus();
        Recusa::aviso(QStringLiteral("ERRO! selecione um dia"));
    }
    // Nothing survives from one build to the next.
    StringGrid1->clearContents();
    // clearContents empties the cells but keeps the size, so the columns of a wider timetable
    // would otherwise remain.
    StringGrid1->setRowCount(2);
    StringGrid1->setColumnCount(1);
    FEntityGrade->limparGrid(StringGrid1);
    FEntityGrade->selecionarSala(cbSalas->currentText(), StringGrid1);
    FEntityGrade->selecionarDias(cbDias->currentText(), StringGrid1);
    // Column 0 holds the seats: a grid of one column has no class.
    const bool vazia = StringGrid1->columnCount() <= 1;
    // Both names go in with one arg call, which replaces the markers in a single pass: a room name
    // that contains "%2" stays as typed.
    lblOrientacao->setText(vazia ? QStringLiteral("Nenhuma turma na sala %1 no dia %2.")
                                       .arg(cbSalas->currentText(), cbDias->currentText())
                                 : QString());
    lblOrientacao->setVisible(vazia);
}

// Prints straight to the default printer, with no dialog. Both failures, no printer and a painter
// that can't start, are thrown with the title in the message.
void TFormGradeHorarios::imprimirGrade(QTableWidget *grid, const QString &titulo)
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull())
        throw Exception(
            QStringLiteral("ERRO! Nenhuma impressora padrão está configurada para imprimir \"%1\".").arg(titulo));
    QPrinter impressora(padrao, QPrinter::HighResolution);
    // Has to come before the painter starts. The printer may settle on a resolution near 600
    // instead, which is why desenharGrade is given the value read back from it.
    impressora.setResolution(600);
    impressora.setDocName(titulo);
    // Declared after the printer so that it is destroyed first, even when drawing throws.
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw Exception(QStringLiteral("ERRO! Não foi possível imprimir \"%1\".").arg(titulo));
    TEntityGradeHorarios::desenharGrade(pintor, grid, titulo, impressora.resolution());
    pintor.end();
}

bool TFormGradeHorarios::eventFilter(QObject *watched, QEvent *event)
{
    // The exclusive or flips the maximized bit alone: a normal window becomes maximized, the next
    // double click restores it, and the other state bits stay. The event still goes on to the base
    // filter.
    if (watched == Panel1 && event->type() == QEvent::MouseButtonDblClick)
        setWindowState(windowState() ^ Qt::WindowMaximized);
    return TFormModeloBase::eventFilter(watched, event);
}
