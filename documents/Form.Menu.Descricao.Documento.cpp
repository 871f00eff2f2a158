// The two small windows that ask a document model's description.
#include "Classe.Entity.Modelos.Documentos.h"
#include "Colunas.h"
#include "Controles.h"
#include "Dialogs.h"
#include "Form.Descricao.Documento.h"
#include "Form.Menu.Editar.Descricao.Documento.h"
#include "Form.Menu.Novo.Documento.h"
#include "Sinais.h"
#include "Tela.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Only lays out what the two description windows share and connects no button: each derived
// constructor wires btnConfirmar, btnVoltar and btnCancelar itself, since the refusal text and the
// effect of leaving differ.
TFormDescricaoDocumento::TFormDescricaoDocumento(const QString &nome, const QString &titulo, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    // Without a frame the window has no title bar of its own, so the bold lblTitulo stands in for
    // it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(u"lblTitulo"_s);
    QFont f = lblTitulo->font();
    f.setBold(true);
    lblTitulo->setFont(f);
    topo->addWidget(lblTitulo, 1);
    auto botao = [this](const QString &texto, const QString &objeto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(objeto);
        // A QDialog clicks an auto-default button when Enter is pressed in an edit. With that off,
        // Enter acts only where a derived window connects returnPressed, and cannot confirm twice.
        b->setAutoDefault(false);
        return b;
    };
    btnVoltar = botao(u"Voltar"_s, u"btnVoltar"_s);
    topo->addWidget(btnVoltar);
    layout->addLayout(topo);
    auto *rotulo = new QLabel(u"Descrição do documento"_s, this);
    layout->addWidget(rotulo);
    edtDescricao = new QLineEdit(this);
    edtDescricao->setObjectName(u"edtDescricao"_s);
    rotulo->setBuddy(edtDescricao);
    Colunas::limitar(edtDescricao, TClasseEntityModeloDocumento::colunas()[u"DESCRICAO"_s]);
    edtDescricao->setMinimumWidth(380);
    layout->addWidget(edtDescricao);
    auto *baixo = new QHBoxLayout;
    baixo->addStretch();
    btnConfirmar = botao(u"Confirmar"_s, u"btnConfirmar"_s);
    btnCancelar = botao(u"Cancelar"_s, u"btnCancelar"_s);
    baixo->addWidget(btnConfirmar);
    baixo->addWidget(btnCancelar);
    layout->addLayout(baixo);
}

void TFormDescricaoDocumento::showEvent(QShowEvent *event)
{
    // Read at show time, before sizeHint() is taken below, so that the title's width counts in the
    // window's size.
    lblTitulo->setText(windowTitle());
    QDialog::showEvent(event);
    Controles::nomear(this);
    Tela::encaixar(this, sizeHint());
    edtDescricao->setFocus();
}

void TFormDescricaoDocumento::confirmar(const QString &recusa)
{
    // Trimming serves the test only: "   " is refused, while " Contrato " is stored with its
    // spaces.
    if (edtDescricao->text().trimmed().isEmpty()) {
        edtDescricao->setFocus();
        Msg::warning(recusa);
        return;
    }
    // FDescricao is set before accept() so that it is ready when the caller's exec() returns.
    FDescricao = edtDescricao->text();
    accept();
}

TFormMenuNovoDocumento::TFormMenuNovoDocumento(QWidget *parent)
    : TFormDescricaoDocumento(u"FormMenuNovoDocumento"_s, u"Novo documento"_s, parent)
{
    const auto confirmarNovo = [this] { confirmar(u"ERRO! Informe a descrição do documento"_s); };
    conectar(btnConfirmar, &QPushButton::clicked, this, confirmarNovo);
    // Enter in the edit confirms
    conectar(edtDescricao, &QLineEdit::returnPressed, this, confirmarNovo);
    for (QPushButton *b : {btnVoltar, btnCancelar})
        conectar(b, &QPushButton::clicked, this, [this] {
            // The caller looks at the description and not at the dialogue's result, so leaving has
            // to empty it.
            FDescricao.clear();
            reject();
        });
}

TFormEditarDescricaoDocumento::TFormEditarDescricaoDocumento(QWidget *parent)
    : TFormDescricaoDocumento(u"FormEditarDescricaoDocumento"_s, u"Editar Descrição do Documento"_s, parent)
{
    conectar(btnConfirmar, &QPushButton::clicked, this,
        [this] { confirmar(u"ERRO! Informe uma Descrição para o documento!"_s); });
    for (QPushButton *b : {btnVoltar, btnCancelar})
        conectar(b, &QPushButton::clicked, this, [this] { reject(); });
}

void TFormEditarDescricaoDocumento::Descricao(const QString &descricao)
{
    edtDescricao->setText(descricao);
    // Kept as the answer from the start: leaving calls reject() without touching FDescricao, so
    // the caller gets back the text it passed in.
    FDescricao = descricao;
}
