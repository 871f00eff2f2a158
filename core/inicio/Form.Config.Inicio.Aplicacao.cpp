#include "Form.Config.Inicio.Aplicacao.h"
#include "Errors.h"
#include "Sinais.h"
#include "UClasse.Fenwarel.Client.RW.h"
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A small sketch of the main window in each mode.
QPixmap previa(bool telaCheia)
{
    QPixmap p(200, 120);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRect janela = telaCheia ? QRect(4, 4, 192, 112) : QRect(24, 18, 152, 88);
    g.fillRect(janela, QColor(74, 74, 74));
    g.fillRect(janela.adjusted(0, 0, 0, -janela.height() + 12), QColor(31, 58, 95));
    if (!telaCheia)
        g.fillRect(QRect(janela.left(), janela.top() - 8, janela.width(), 8), QColor(200, 200, 200));
    g.fillRect(janela.adjusted(8, 20, -8, -8), QColor(230, 230, 230));
    return p;
}

QFrame *painel(QWidget *pai, const char *nome, const QString &rotulo, QLabel *&imagem, bool telaCheia)
{
    auto *f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    f->setCursor(Qt::PointingHandCursor);
    f->setMinimumSize(300, 200);
    auto *l = new QVBoxLayout(f);
    auto *texto = new QLabel(rotulo, f);
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    QFont fonte = texto->font();
    fonte.setPointSize(11);
    fonte.setBold(true);
    texto->setFont(fonte);
    imagem = new QLabel(f);
    imagem->setObjectName(telaCheia ? QStringLiteral("imgFull") : QStringLiteral("imgNormal"));
    imagem->setAlignment(Qt::AlignCenter);
    imagem->setPixmap(previa(telaCheia));
    l->addWidget(texto);
    l->addWidget(imagem, 1);
    return f;
}
} // namespace

TFormConfLayoutAplicacao::TFormConfLayoutAplicacao(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormConfLayoutAplicacao"));
    setWindowTitle(QStringLiteral("Configurar layout aplicação"));

    auto *layout = new QHBoxLayout(corpo());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    pnlSelectFull = painel(corpo(), "pnlSelectFull", QStringLiteral("Full Screen (Ocupa toda a tela)"), imgFull, true);
    pnlSelectNormal = painel(corpo(), "pnlSelectNormal", QStringLiteral("Modo normal"), imgNormal, false);
    layout->addWidget(pnlSelectFull);
    layout->addWidget(pnlSelectNormal);
    for (QObject *o : {static_cast<QObject *>(pnlSelectFull), static_cast<QObject *>(imgFull),
             static_cast<QObject *>(pnlSelectNormal), static_cast<QObject *>(imgNormal)})
        o->installEventFilter(this);

    layoutBotoes()->addStretch();
    sbSalvar = new QPushButton(QStringLiteral("Salvar"), Panel2);
    sbSalvar->setObjectName(QStringLiteral("sbSalvar"));
    layoutBotoes()->addWidget(sbSalvar);
    conectar(sbSalvar, &QPushButton::clicked, this, &TFormConfLayoutAplicacao::sbSalvarClick);

    FConfigLayout = TConectionClientRW::New();
}

TFormConfLayoutAplicacao::~TFormConfLayoutAplicacao() = default;

void TFormConfLayoutAplicacao::FormShow()
{
    TFormModeloBase::FormShow();
    const QString modo = FConfigLayout->ModeForm();
    if (modo == QLatin1String("Full") || modo == QLatin1String("Normal"))
        selecionar(modo);
}

bool TFormConfLayoutAplicacao::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == pnlSelectFull || watched == imgFull) {
            selecionar(QStringLiteral("Full"));
            return true;
        }
        if (watched == pnlSelectNormal || watched == imgNormal) {
            selecionar(QStringLiteral("Normal"));
            return true;
        }
    }
    return TFormModeloBase::eventFilter(watched, event);
}

void TFormConfLayoutAplicacao::selecionar(const QString &modo)
{
    const bool full = modo == QLatin1String("Full");
    const QColor teal = corWindows(8421376);
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (auto [painel, escolhido] : {std::pair{pnlSelectFull, full}, std::pair{pnlSelectNormal, !full}}) {
        QPalette p = painel->palette();
        p.setColor(QPalette::Window, escolhido ? teal : face);
        painel->setPalette(p);
    }
    FSelecao = modo;
}

std::function<void(const QString &)> TFormConfLayoutAplicacao::aoSalvar;

void TFormConfLayoutAplicacao::sbSalvarClick()
{
    if (FSelecao.isEmpty())
        throw Exception(QStringLiteral("ERRO! Selecione o layout desejado!"));
    FConfigLayout->configModeForm(FSelecao);
    const QString modo = FConfigLayout->ModeForm();
    if (aoSalvar)
        aoSalvar(modo);
    close();
}
