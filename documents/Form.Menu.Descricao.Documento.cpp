// The two small windows that ask a document model's description.
#include "Classe.Entity.Modelos.Documentos.h"
#include "Colunas.h"
#include "Controles.h"
#include "Dialogs.h"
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

namespace {

// A borderless box: the title, "Voltar" at the top right, the label and the
// upper-case edit, "Confirmar" and "Cancelar".
template <class Janela> void montar(Janela *j, const QString &titulo)
{
    j->setWindowTitle(titulo);
    j->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    j->setModal(true);
    auto *layout = new QVBoxLayout(j);
    auto *topo = new QHBoxLayout;
    j->lblTitulo = new QLabel(j);
    j->lblTitulo->setObjectName(u"lblTitulo"_s);
    QFont f = j->lblTitulo->font();
    f.setBold(true);
    j->lblTitulo->setFont(f);
    topo->addWidget(j->lblTitulo, 1);
    auto botao = [j](const QString &texto, const QString &nome) {
        auto *b = new QPushButton(texto, j);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        return b;
    };
    j->btnVoltar = botao(u"Voltar"_s, u"btnVoltar"_s);
    topo->addWidget(j->btnVoltar);
    layout->addLayout(topo);
    auto *rotulo = new QLabel(u"Descrição do documento"_s, j);
    layout->addWidget(rotulo);
    j->edtDescricao = new QLineEdit(j);
    j->edtDescricao->setObjectName(u"edtDescricao"_s);
    rotulo->setBuddy(j->edtDescricao);
    Colunas::limitar(j->edtDescricao, TClasseEntityModeloDocumento::colunas()[u"DESCRICAO"_s]);
    j->edtDescricao->setMinimumWidth(380);
    layout->addWidget(j->edtDescricao);
    auto *baixo = new QHBoxLayout;
    baixo->addStretch();
    j->btnConfirmar = botao(u"Confirmar"_s, u"btnConfirmar"_s);
    j->btnCancelar = botao(u"Cancelar"_s, u"btnCancelar"_s);
    baixo->addWidget(j->btnConfirmar);
    baixo->addWidget(j->btnCancelar);
    layout->addLayout(baixo);
}

} // namespace

TFormMenuNovoDocumento::TFormMenuNovoDocumento(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"FormMenuNovoDocumento"_s);
    montar(this, u"Novo documento"_s);
    conectar(btnConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    // Enter in the edit confirms
    conectar(edtDescricao, &QLineEdit::returnPressed, this, [this] { confirmar(); });
    for (QPushButton *b : {btnVoltar, btnCancelar})
        conectar(b, &QPushButton::clicked, this, [this] {
            FDescricao.clear();
            reject();
        });
}

void TFormMenuNovoDocumento::showEvent(QShowEvent *event)
{
    lblTitulo->setText(windowTitle());
    QDialog::showEvent(event);
    Controles::nomear(this);
    Tela::encaixar(this, sizeHint());
    edtDescricao->setFocus();
}

void TFormMenuNovoDocumento::confirmar()
{
    if (edtDescricao->text().trimmed().isEmpty()) {
        edtDescricao->setFocus();
        Msg::warning(u"ERRO! Informe a descrição do documento"_s);
        return;
    }
    FDescricao = edtDescricao->text();
    accept();
}

TFormEditarDescricaoDocumento::TFormEditarDescricaoDocumento(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"FormEditarDescricaoDocumento"_s);
    montar(this, u"Editar Descrição do Documento"_s);
    conectar(btnConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    for (QPushButton *b : {btnVoltar, btnCancelar})
        conectar(b, &QPushButton::clicked, this, [this] { reject(); });
}

void TFormEditarDescricaoDocumento::Descricao(const QString &descricao)
{
    edtDescricao->setText(descricao);
    FDescricao = descricao;
}

void TFormEditarDescricaoDocumento::showEvent(QShowEvent *event)
{
    lblTitulo->setText(windowTitle());
    QDialog::showEvent(event);
    Controles::nomear(this);
    Tela::encaixar(this, sizeHint());
    edtDescricao->setFocus();
}

void TFormEditarDescricaoDocumento::confirmar()
{
    if (edtDescricao->text().trimmed().isEmpty()) {
        edtDescricao->setFocus();
        Msg::warning(u"ERRO! Informe uma Descrição para o documento!"_s);
        return;
    }
    FDescricao = edtDescricao->text();
    accept();
}
