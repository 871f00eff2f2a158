/*
 * Edits the receipt printer's settings on four stacked pages, chosen by coloured labels that act
 * as tabs. The constructor builds the pages and the configuration object FConf; FormShow copies
 * its values into the controls and salvar writes them back, ending with one call that stores them.
 * The QR-code and logo pages are built and filled although their tabs are hidden, since salvar
 * writes their values too: mostrar remembers each text as read, and textoOculto returns it
 * unchanged. The log viewer and the port search work on the controls, not on the saved settings.
 */
#include "Form.Configurar.Impressao.Cupom.h"
#include "AppPaths.h"
#include "Classe.Conf.Impressao.Cupom.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Impressora.Cupom.h"
#include "Sinais.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The log window shows at most the end of a file this long.
constexpr qint64 kLogMaximo = 1024 * 1024;

// Background of the chosen tab label; kPrata is that of the others. selecionarPagina repaints all
// four with one or the other.
const QColor kSelecionado(48, 174, 235);
const QColor kPrata(192, 192, 192);

// One range for all the numeric settings: Qt clamps a value set outside 0 to 9999, which mostrar
// has to allow for.
QSpinBox *spin(QWidget *pai, const char *nome)
{
    auto *s = new QSpinBox(pai);
    s->setObjectName(QLatin1String(nome));
    s->setRange(0, 9999);
    return s;
}

// A label dressed as a tab. The filled background is what makes the palette colour set by
// selecionarPagina visible. QLabel has no clicked signal, so the form watches it through an event
// filter.
QLabel *seletor(QWidget *pai, const char *nome, const QString &legenda)
{
    auto *l = new QLabel(legenda, pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setMinimumHeight(30);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A stored text in a spin edit: a whole number shows as itself, anything
// else as 0.
void mostrar(QSpinBox *s, const QString &texto)
{
    // " 48 " shows as 48 and "abc" as 0. "20000" is a whole number, but the box clamps it to 9999.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    s->setValue(ok ? n : 0);
    // The text as read and the value it led to are kept on the box itself, for textoOculto to
    // compare later.
    s->setProperty("textoLido", texto);
    // Read back from the box instead of using n, because the box may have clamped it: for "20000"
    // the value kept is 9999. Keeping 20000 would make an untouched box look changed.
    s->setProperty("valorMostrado", s->value());
}

// A spin edit of a page the user cannot reach: its stored text goes back
// as it was read.
QString textoOculto(const QSpinBox *s)
{
    // An untouched box gives its original text: "abc", shown as 0, goes back as "abc". Only a
    // value that differs from the one first shown is turned into a number. The box must have been
    // through mostrar before.
    return s->value() == s->property("valorMostrado").toInt() ? s->property("textoLido").toString()
                                                              : QString::number(s->value());
}

// For boxes the user can reach, what is shown is what is saved: a text displayed as 0 is written
// as "0".
QString texto(const QSpinBox *s) { return QString::number(s->value()); }

} // namespace

TFormConfigurarImpressaoCupom::TFormConfigurarImpressaoCupom(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormConfigurarImpressaoCupom"));
    setWindowTitle(QStringLiteral("Configurações de impressão do cupom"));
    resize(680, 480);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(12, 12, 12, 12);
    auto *seletores = new QHBoxLayout;
    seletores->setSpacing(4);
    pnlConfiguracoesGerais = seletor(corpo(), "pnlConfiguracoesGerais", QStringLiteral("Configurações gerais"));
    pnlCodigoBarras = seletor(corpo(), "pnlCodigoBarras", QStringLiteral("Código de barras"));
    pnlQRCode = seletor(corpo(), "pnlQRCode", QStringLiteral("QRCode"));
    pnlConfiguracoesLogo = seletor(corpo(), "pnlConfiguracoesLogo", QStringLiteral("Configurações Logo"));
    // The order of the labels is the order of the tabs. All four get the event filter, the hidden
    // two as well, though a hidden label receives no clicks.
    for (QLabel *s : {pnlConfiguracoesGerais, pnlCodigoBarras, pnlQRCode, pnlConfiguracoesLogo}) {
        seletores->addWidget(s);
        s->installEventFilter(this);
    }
    // Not offered: their pages are never reached.
    pnlQRCode->hide();
    pnlConfiguracoesLogo->hide();
    layout->addLayout(seletores);

    PageControl1 = new QStackedWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    // Creates a page and adds it to the stack. The stack shows the first one added until
    // selecionarPagina picks another, and pages are chosen by pointer, so their order does not
    // matter to the tabs.
    auto pagina = [this](const char *nome) {
        auto *p = new QWidget(PageControl1);
        p->setObjectName(QLatin1String(nome));
        PageControl1->addWidget(p);
        return p;
    };

    // General page.
    tsConfiguracoesGerais = pagina("tsConfiguracoesGerais");
    auto *geral = new QFormLayout(tsConfiguracoesGerais);
    cbModelo = new QComboBox(tsConfiguracoesGerais);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    // The setting is stored as a position in this list, not as a name, so the order given by
    // nomesModelos is part of what a saved configuration means. The code page list below works the
    // same way.
    cbModelo->addItems(TImpressoraCupom::nomesModelos());
    geral->addRow(QStringLiteral("Modelo"), cbModelo);

    auto *linhaPorta = new QHBoxLayout;
    cbPorta = new QComboBox(tsConfiguracoesGerais);
    cbPorta->setObjectName(QStringLiteral("cbPorta"));
    cbPorta->setEditable(true);
    // A port typed by hand is used as it stands, but pressing Enter does not add it to the list.
    cbPorta->setInsertPolicy(QComboBox::NoInsert);
    cbPorta->setMinimumWidth(300);
    btnPesquisarPortas = new QPushButton(QStringLiteral("Pesquisar"), tsConfiguracoesGerais);
    btnPesquisarPortas->setObjectName(QStringLiteral("btnPesquisarPortas"));
    linhaPorta->addWidget(cbPorta, 1);
    linhaPorta->addWidget(btnPesquisarPortas);
    geral->addRow(QStringLiteral("Porta"), linhaPorta);

    auto *numeros = new QHBoxLayout;
    seColunas = spin(tsConfiguracoesGerais, "seColunas");
    seEspacos = spin(tsConfiguracoesGerais, "seEspacos");
    seBuffer = spin(tsConfiguracoesGerais, "seBuffer");
    seLinhasPular = spin(tsConfiguracoesGerais, "seLinhasPular");
    // Each caption is paired with its box so that the four small columns, label above number, come
    // from one loop.
    for (const auto &[legenda, s] : {std::pair{QStringLiteral("Colunas"), seColunas},
             std::pair{QStringLiteral("Espaços"), seEspacos}, std::pair{QStringLiteral("Buffer"), seBuffer},
             std::pair{QStringLiteral("Linhas à pular"), seLinhasPular}}) {
        auto *coluna = new QVBoxLayout;
        coluna->addWidget(new QLabel(legenda, tsConfiguracoesGerais));
        coluna->addWidget(s);
        numeros->addLayout(coluna);
    }
    // Added without a label, the row spans both columns of the form.
    geral->addRow(numeros);

    auto *marcas = new QHBoxLayout;
    chkCortarPapel = new QCheckBox(QStringLiteral("Cortar papel"), tsConfiguracoesGerais);
    chkCortarPapel->setObjectName(QStringLiteral("chkCortarPapel"));
    chkControlarPorta = new QCheckBox(QStringLiteral("Controlar porta"), tsConfiguracoesGerais);
    chkControlarPorta->setObjectName(QStringLiteral("chkControlarPorta"));
    marcas->addWidget(chkCortarPapel);
    marcas->addWidget(chkControlarPorta);
    marcas->addStretch();
    geral->addRow(marcas);

    auto *linhaLog = new QHBoxLayout;
    edtArqLog = new QLineEdit(tsConfiguracoesGerais);
    edtArqLog->setObjectName(QStringLiteral("edtArqLog"));
    btnArqLog = new QPushButton(QStringLiteral("Ver log"), tsConfiguracoesGerais);
    btnArqLog->setObjectName(QStringLiteral("btnArqLog"));
    linhaLog->addWidget(edtArqLog, 1);
    linhaLog->addWidget(btnArqLog);
    geral->addRow(QStringLiteral("Arquivo de  log"), linhaLog);

    cbPaginaCodigo = new QComboBox(tsConfiguracoesGerais);
    cbPaginaCodigo->setObjectName(QStringLiteral("cbPaginaCodigo"));
    cbPaginaCodigo->addItems(TImpressoraCupom::nomesPaginasDeCodigo());
    geral->addRow(QStringLiteral("Página código"), cbPaginaCodigo);
    // What the printer is sent, so the setting can be matched to the model.
    lblAjuda = new QLabel(QStringLiteral(
        "As impressoras ESC/POS recebem os comandos ESC/POS da Epson. Com a página pcNone ou pcUTF8, os acentos "
        "seguem pela página 850 (ESC t 2), que esses modelos aceitam; as outras páginas seguem como escolhidas. "
        "Colunas: caracteres por linha na fonte normal (32 na bobina de 58 mm, 48 na de 80 mm); a fonte condensada "
        "cabe um terço a mais e a expandida, metade. As linhas mais largas são quebradas entre as palavras."),
        tsConfiguracoesGerais);
    lblAjuda->setObjectName(QStringLiteral("lblAjuda"));
    lblAjuda->setWordWrap(true);
    geral->addRow(lblAjuda);

    // Barcode page.
    tsCodigoBarras = pagina("tsCodigoBarras");
    auto *barras = new QFormLayout(tsCodigoBarras);
    seBarrasLargura = spin(tsCodigoBarras, "seBarrasLargura");
    seBarrasAltura = spin(tsCodigoBarras, "seBarrasAltura");
    chkExibirNumeros = new QCheckBox(QStringLiteral("Exibir números"), tsCodigoBarras);
    chkExibirNumeros->setObjectName(QStringLiteral("chkExibirNumeros"));
    barras->addRow(QStringLiteral("Largura"), seBarrasLargura);
    barras->addRow(QStringLiteral("Altura"), seBarrasAltura);
    barras->addRow(chkExibirNumeros);

    // QR-code page.
    tsQRCode = pagina("tsQRCode");
    auto *qr = new QFormLayout(tsQRCode);
    // The values of this page are carried by these boxes between FormShow and salvar, so they must
    // exist even though the page is not offered. The same holds for the logo page.
    seQRCodeTipo = spin(tsQRCode, "seQRCodeTipo");
    seQRCodeLarguraModulo = spin(tsQRCode, "seQRCodeLarguraModulo");
    seQRCodeErrorLevel = spin(tsQRCode, "seQRCodeErrorLevel");
    qr->addRow(QStringLiteral("Tipo"), seQRCodeTipo);
    qr->addRow(QStringLiteral("Largura do modulo"), seQRCodeLarguraModulo);
    qr->addRow(QStringLiteral("Error level"), seQRCodeErrorLevel);

    // Logo page.
    tsConfiguracoesLogo = pagina("tsConfiguracoesLogo");
    auto *logo = new QHBoxLayout(tsConfiguracoesLogo);
    auto *valoresLogo = new QFormLayout;
    seLogoKC1 = spin(tsConfiguracoesLogo, "seLogoKC1");
    seLogoKC2 = spin(tsConfiguracoesLogo, "seLogoKC2");
    seLogoFatorX = spin(tsConfiguracoesLogo, "seLogoFatorX");
    seLogoFatorY = spin(tsConfiguracoesLogo, "seLogoFatorY");
    edtLogo = new QLineEdit(tsConfiguracoesLogo);
    edtLogo->setObjectName(QStringLiteral("edtLogo"));
    valoresLogo->addRow(QStringLiteral("KC1"), seLogoKC1);
    valoresLogo->addRow(QStringLiteral("KC2"), seLogoKC2);
    valoresLogo->addRow(QStringLiteral("FatorX"), seLogoFatorX);
    valoresLogo->addRow(QStringLiteral("FatorY"), seLogoFatorY);
    valoresLogo->addRow(QStringLiteral("Logo"), edtLogo);
    auto *original = new QGroupBox(QStringLiteral("Imagem original"), tsConfiguracoesLogo);
    auto *caixa = new QVBoxLayout(original);
    imgLogo = new QLabel(original);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // The picture is stretched to the fixed 200 by 120 area whatever its own size, without keeping
    // its proportions.
    imgLogo->setScaledContents(true);
    imgLogo->setFixedSize(200, 120);
    caixa->addWidget(imgLogo);
    logo->addLayout(valoresLogo, 1);
    logo->addWidget(original);

    layoutBotoes()->addStretch();
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), Panel2);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    layoutBotoes()->addWidget(btnSalvar);

    conectar(btnPesquisarPortas, &QPushButton::clicked, this, &TFormConfigurarImpressaoCupom::pesquisarPortas);
    conectar(btnArqLog, &QPushButton::clicked, this, &TFormConfigurarImpressaoCupom::mostrarLog);
    conectar(btnSalvar, &QPushButton::clicked, this, &TFormConfigurarImpressaoCupom::salvar);

    // Fills the port list once, before any setting is read; the stored port is put in the edit box
    // by FormShow.
    pesquisarPortas();
    // FormShow and salvar use FConf without testing it, so it has to exist from here on for as
    // long as the form does.
    FConf = std::make_unique<TClasseConfImpressaoCupom>();
}

TFormConfigurarImpressaoCupom::~TFormConfigurarImpressaoCupom() = default;

void TFormConfigurarImpressaoCupom::pesquisarPortas()
{
    // Clearing the combo also empties its edit text, and the first item added to an empty list
    // becomes the current one. The typed port is therefore saved here and put back as the last
    // step.
    const QString digitada = cbPorta->currentText();
    cbPorta->clear();
    cbPorta->addItems(TImpressoraCupom::portasEncontradas());
    // Fixed entries listed after the ports found, showing the ways a port can be written: a device
    // path, a RAW: queue, a plain file and a TCP: host with its port number.
    cbPorta->addItems({QStringLiteral("/dev/usb/lp0"), QStringLiteral("RAW:Termica"), QStringLiteral("ecf.txt"),
        QStringLiteral("TCP:192.168.0.31:9100")});
    cbPorta->setEditText(digitada);
}

// Loads the settings into the controls each time the form is shown, starting on the general page.
// Edits left unsaved in the controls are replaced by what FConf holds.
void TFormConfigurarImpressaoCupom::FormShow()
{
    TFormModeloBase::FormShow();
    selecionarPagina(pnlConfiguracoesGerais);

    const TClasseConfImpressaoCupom &c = *FConf;
    // A stored position outside the list selects nothing instead of a wrong entry: with five
    // items, 4 picks the last one, while 5 or a negative number gives -1.
    auto posicao = [](QComboBox *lista, int valor) {
        lista->setCurrentIndex(valor >= 0 && valor < lista->count() ? valor : -1);
    };
    posicao(cbModelo, c.Modelo());
    // Set as text, so a port that is missing from the list still shows exactly as stored.
    cbPorta->setEditText(c.Porta());
    mostrar(seColunas, c.Colunas());
    mostrar(seEspacos, c.EspacoEntreLinhas());
    mostrar(seBuffer, c.LinhasBuffer());
    mostrar(seLinhasPular, c.LinhasPular());
    chkCortarPapel->setChecked(c.CortarPapel());
    chkControlarPorta->setChecked(c.ControlePorta());
    edtArqLog->setText(c.ArqLog());
    posicao(cbPaginaCodigo, c.PaginaDeCodigo());
    mostrar(seBarrasLargura, c.Barras_Largura());
    mostrar(seBarrasAltura, c.Barras_Altura());
    // Only the exact text "sim" ticks the box; salvar writes "sim" or "nao", and anything else
    // reads as not ticked.
    chkExibirNumeros->setChecked(c.Barras_HRI() == QLatin1String("sim"));
    mostrar(seQRCodeTipo, c.QRCode_Tipo());
    mostrar(seQRCodeLarguraModulo, c.QRCode_LarguraModulo());
    mostrar(seQRCodeErrorLevel, c.QRCode_ErrorLevel());
    mostrar(seLogoKC1, c.Logo_KC1());
    mostrar(seLogoKC2, c.Logo_KC2());
    mostrar(seLogoFatorX, c.Logo_FatorX());
    mostrar(seLogoFatorY, c.Logo_FatorY());
    edtLogo->setText(c.logo());

    // Last, once every value shows: a picture that cannot be read is
    // reported; no stored picture is no error (its page cannot be reached).
    imgLogo->clear();
    // The picture was cleared just above, so showing the form again after the logo was removed
    // does not leave the old one behind.
    if (c.logo().isEmpty())
        return;
    QPixmap imagem;
    if (!imagem.load(c.logo()))
        throw Exception(QStringLiteral("ERRO! Não foi possível carregar a imagem do logo \"%1\".").arg(c.logo()));
    imgLogo->setPixmap(imagem);
}

bool TFormConfigurarImpressaoCupom::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release, like a button, without looking at which mouse button it was. Returning
    // true ends the event there; everything else goes on to the base form.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QLabel *s : {pnlConfiguracoesGerais, pnlCodigoBarras, pnlQRCode, pnlConfiguracoesLogo}) {
            if (watched == s) {
                selecionarPagina(s);
                return true;
            }
        }
    }
    return TFormModeloBase::eventFilter(watched, event);
}

// The single place that changes page, used by FormShow and by the clicks, so the highlighted label
// and the visible page stay in step.
void TFormConfigurarImpressaoCupom::selecionarPagina(QLabel *seletor)
{
    // Ties each label to its page; a new page needs a line here as well as in the label loops of
    // the constructor and eventFilter.
    const std::pair<QLabel *, QWidget *> paginas[] = {{pnlConfiguracoesGerais, tsConfiguracoesGerais},
        {pnlCodigoBarras, tsCodigoBarras}, {pnlQRCode, tsQRCode}, {pnlConfiguracoesLogo, tsConfiguracoesLogo}};
    for (const auto &[painel, pagina] : paginas) {
        QPalette p = painel->palette();
        // Every label is repainted on each call, which takes the highlight off the previous one
        // without having to remember it. The parameter hides the helper function of the same name
        // inside this method.
        p.setColor(QPalette::Window, painel == seletor ? kSelecionado : kPrata);
        painel->setPalette(p);
        if (painel == seletor)
            PageControl1->setCurrentWidget(pagina);
    }
}

QString TFormConfigurarImpressaoCupom::arquivoLog() const
{
    const QString nome = edtArqLog->text().trimmed();
    // A name with no slash, such as "cupom.log", is placed by AppPaths::file; one with a slash,
    // such as "/tmp/cupom.log", is used as typed. A relative path like "logs/cupom.log" therefore
    // depends on the program's working directory.
    return nome.contains(QLatin1Char('/')) ? nome : AppPaths::file(nome);
}

// The log is read here and shown as text: no program is ever started on it.
void TFormConfigurarImpressaoCupom::mostrarLog()
{
    // Checked on the box before arquivoLog is called, since an empty name has no slash and would
    // be resolved by AppPaths::file into a path that is not a log. The text read is the one on
    // screen, saved or not.
    if (edtArqLog->text().trimmed().isEmpty()) {
        Msg::warning(QStringLiteral("ATENÇÃO! Informe o arquivo de log da impressora."));
        return;
    }
    const QString caminho = arquivoLog();
    const QFileInfo info(caminho);
    // A log that does not exist yet is an ordinary state before the first print, so it gets a
    // warning; a path that exists but cannot be read raises an error below.
    if (!info.exists()) {
        Msg::warning(QStringLiteral("ATENÇÃO! O arquivo de log \"%1\" não existe. Ele é criado na primeira impressão.")
                         .arg(caminho));
        return;
    }
    QFile arquivo(caminho);
    // A directory passes the existence test above, so isFile is needed to refuse it before the
    // open is tried.
    if (!info.isFile() || !arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("ERRO! Não foi possível ler o arquivo de log \"%1\".").arg(caminho));
    // For a file of 3145728 bytes the reading starts at 2097152, leaving the last 1048576, where
    // the newest lines of an appended log are. A shorter file is read from its start.
    if (arquivo.size() > kLogMaximo)
        arquivo.seek(arquivo.size() - kLogMaximo);
    // The limit is given again in the read, so a log that grows after its size was taken still
    // cannot exceed it. If the cut falls inside a multi-byte character, the first one shows as a
    // replacement mark.
    const QString conteudo = QString::fromUtf8(arquivo.read(kLogMaximo));

    // The dialog lives on the stack: exec holds this method until it is closed, and its children
    // are destroyed with it on return.
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("FormArquivoLog"));
    janela.setWindowTitle(QStringLiteral("Arquivo de log: %1").arg(caminho));
    janela.resize(760, 460);
    auto *layout = new QVBoxLayout(&janela);
    auto *memo = new QPlainTextEdit(&janela);
    memo->setObjectName(QStringLiteral("memoLog"));
    memo->setReadOnly(true);
    // Together with the fixed-width font, unwrapped lines keep the columns of a receipt aligned;
    // long ones are reached by scrolling.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo->setPlainText(conteudo);
    auto *botoes = new QDialogButtonBox(&janela);
    // The reject role makes this button emit the box's rejected signal, connected below to close
    // the dialog.
    QPushButton *fechar = botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);
    layout->addWidget(memo, 1);
    layout->addWidget(botoes);
    janela.exec();
}

// Copies every control into FConf and then stores them together. The configuration's methods read
// when called without an argument and write when given one, so each line here has its counterpart
// in FormShow.
void TFormConfigurarImpressaoCupom::salvar()
{
    TClasseConfImpressaoCupom &c = *FConf;
    c.Modelo(cbModelo->currentIndex());
    c.Porta(cbPorta->currentText());
    c.Colunas(texto(seColunas));
    c.EspacoEntreLinhas(texto(seEspacos));
    c.LinhasBuffer(texto(seBuffer));
    c.LinhasPular(texto(seLinhasPular));
    c.ControlePorta(chkControlarPorta->isChecked());
    c.CortarPapel(chkCortarPapel->isChecked());
    c.ArqLog(edtArqLog->text());
    c.PaginaDeCodigo(cbPaginaCodigo->currentIndex());
    c.Barras_Largura(texto(seBarrasLargura));
    c.Barras_Altura(texto(seBarrasAltura));
    c.Barras_HRI(chkExibirNumeros->isChecked() ? QStringLiteral("sim") : QStringLiteral("nao"));
    // From here to the logo factors the pages are out of the user's reach, so textoOculto is used:
    // texto would replace a stored text that is not a plain number by the figure shown for it.
    c.QRCode_Tipo(textoOculto(seQRCodeTipo));
    c.QRCode_LarguraModulo(textoOculto(seQRCodeLarguraModulo));
    c.QRCode_ErrorLevel(textoOculto(seQRCodeErrorLevel));
    c.Logo_KC1(textoOculto(seLogoKC1));
    c.Logo_KC2(textoOculto(seLogoKC2));
    c.Logo_FatorX(textoOculto(seLogoFatorX));
    c.Logo_FatorY(textoOculto(seLogoFatorY));
    c.logo(edtLogo->text());
    // Comes last, after every setter, so that the stored settings include all the values above.
    c.salvarAlteracoes();
}
