/*
 * Builds the labelled edits and combos of a page about a person and moves text between them and a
 * dataset row. Formulario places each control on the grid and records it with its column in
 * `campos`; preencher and limpar later walk such a list, so a control made without a column is
 * outside their reach. Locking goes another way: it searches the page's child widgets for the
 * property set when a control is made. The other functions convert dates, times and photos, or act
 * on the boxes they are handed.
 */
#include "Pagina.Aluno.Campos.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "ConsultaCep.h"
#include "Controles.h"
#include "DataSet.h"
#include "Datas.h"
#include "Factory.h"
#include "Form.Modelo.Base.h"
#include "UClasse.Validar.Documento.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char *const kCampo = "campoDaPagina"; // an edit of the page, read-only with it
} // namespace

namespace CamposPessoa {

Formulario::Formulario(QWidget *pai, QGridLayout *grade, const Colunas::Tabela *tabela)
    : m_pai(pai), m_grade(grade), m_tabela(tabela)
{ }

// m_posicao counts cells from the top left, six to a row, and points at the next free one.
// `largura` has to stay within 1 to 6, since a wider control fits no row.
QLabel *Formulario::colocar(const QString &rotulo, QWidget *controle, int largura)
{
    // A control that would cross the right edge starts the next row: at position 4 with width 3, 4
    // + 3 is over 6, so the position becomes 6, row 1 column 0.
    if (m_posicao % 6 + largura > 6)
        m_posicao += 6 - m_posicao % 6;
    auto *caixa = new QVBoxLayout;
    auto *r = new QLabel(rotulo, m_pai);
    caixa->addWidget(r);
    caixa->addWidget(controle);
    m_grade->addLayout(caixa, m_posicao / 6, m_posicao % 6, 1, largura);
    m_posicao += largura;
    return r;
}

QLineEdit *Formulario::texto(QLineEdit *&e, const char *nome, const char *rotulo, const char *coluna,
    const char *mascara, int largura, QLabel **legenda)
{
    e = mascara ? Controles::mascarado(m_pai, QString::fromLatin1(mascara)) : new QLineEdit(m_pai);
    e->setObjectName(QString::fromLatin1(nome));
    // Only an unmasked edit takes its limit from the table. The column is looked up first, so one
    // the table doesn't describe simply gets no limit.
    if (!mascara && m_tabela && coluna && m_tabela->procurar(QString::fromLatin1(coluna)))
        Colunas::limitar(e, (*m_tabela)[QString::fromLatin1(coluna)]);
    e->setProperty(kCampo, true);
    QLabel *r = colocar(QString::fromUtf8(rotulo), e, largura);
    if (legenda)
        *legenda = r;
    // Without a column the edit still gets its label and its lock, but the page has to fill and
    // empty it itself.
    if (coluna)
        campos.append({e, QString::fromLatin1(coluna)});
    return e;
}

QComboBox *Formulario::escolha(
    QComboBox *&c, const char *nome, const char *rotulo, const char *coluna, const QStringList &itens, int largura)
{
    c = new QComboBox(m_pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    // Adding items to an empty combo selects the first one; -1 takes that back, so nothing looks
    // chosen before the user or a row chooses it.
    c->setCurrentIndex(-1);
    c->setProperty(kCampo, true);
    colocar(QString::fromUtf8(rotulo), c, largura);
    if (coluna)
        campos.append({c, QString::fromLatin1(coluna)});
    return c;
}

QPushButton *botao(QWidget *pai, QHBoxLayout *linha, const char *nome, const char *texto, const char *dica)
{
    QPushButton *b = Controles::botao(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    if (dica)
        b->setToolTip(QString::fromUtf8(dica));
    linha->addWidget(b);
    return b;
}

const QStringList &estadosCivis()
{
    static const QStringList itens{QStringLiteral("SOLTEIRO(A)"), QStringLiteral("CASADO(A)"),
        QStringLiteral("UNIÃO ESTÁVEL"), QStringLiteral("VIÚVO(A)"), QStringLiteral("OUTROS")};
    return itens;
}

// findText wants the exact text, case included, and gives -1 otherwise, which leaves the combo
// with no choice: "SOLTEIRO" does not select "SOLTEIRO(A)".
void escolher(QComboBox *c, const QString &texto) { c->setCurrentIndex(c->findText(texto)); }

QString textoData(const QDate &d) { return ZeroDate::isNoDate(d) ? QString() : Datas::paraTexto(d); }

QDate dataDe(const QLineEdit *e)
{
    const QDate d = Datas::deTexto(e->text());
    return d.isValid() ? d : ZeroDate::value();
}

// Text that doesn't fit the format gives an invalid QTime, with no replacement value as in dataDe,
// so the caller has to check isValid().
QTime horaDe(const QLineEdit *e) { return QTime::fromString(e->text().trimmed(), QStringLiteral("HH:mm:ss")); }

// Columns are told apart by name: the DATA_ prefix means a date, HORA_CADASTRO a time, and the
// rest is shown as plain text. A date column named otherwise would miss the day-zero rule.
void preencher(const Campos &campos, DataSet &ds)
{
    // With a closed or empty dataset no field is read: `t` stays empty for each control, which
    // empties the form.
    const bool vazio = !ds.active() || ds.isEmpty();
    bool semCadastro = false;
    QLineEdit *hora = nullptr;
    for (const auto &[controle, coluna] : campos) {
        QString t;
        if (!vazio) {
            const Field &f = ds.fieldByName(coluna);
            if (coluna.startsWith(QLatin1String("DATA_"))) {
                t = textoData(f.asDate());
                if (coluna == QLatin1String("DATA_CADASTRO"))
                    semCadastro = t.isEmpty();
            } else if (coluna == QLatin1String("HORA_CADASTRO")) {
                t = f.isNull() ? QString() : f.asTime().toString(QStringLiteral("HH:mm:ss"));
            } else {
                t = f.asString();
            }
        }
        if (auto *e = qobject_cast<QLineEdit *>(controle)) {
            e->setText(t);
            if (coluna == QLatin1String("HORA_CADASTRO"))
                hora = e;
        } else if (auto *c = qobject_cast<QComboBox *>(controle)) {
            escolher(c, t);
        }
    }
    // Done after the loop because the time's edit may stand before or after the date's in the
    // list.
    if (semCadastro && hora)
        hora->clear();
}

void limpar(const Campos &campos)
{
    for (const auto &[controle, coluna] : campos) {
        if (auto *e = qobject_cast<QLineEdit *>(controle))
            e->clear();
        else if (auto *c = qobject_cast<QComboBox *>(controle))
            c->setCurrentIndex(-1);
    }
}

// The search goes through nested widgets too. A control without the property reads as false and
// keeps its state, so edits that are for display only are not unlocked here. A combo has no
// read-only mode, hence the enabling.
void travar(QWidget *pagina, bool somenteLeitura)
{
    for (QLineEdit *e : pagina->findChildren<QLineEdit *>())
        if (e->property(kCampo).toBool())
            e->setReadOnly(somenteLeitura);
    for (QComboBox *c : pagina->findChildren<QComboBox *>())
        if (c->property(kCampo).toBool())
            c->setEnabled(!somenteLeitura);
}

// Bytes that are no readable picture, or none at all, give a null image, so callers can test
// isNull().
QImage imagemDe(const QByteArray &bytes)
{
    QImage i;
    i.loadFromData(bytes);
    return i;
}

QImage fotoDaLinha(DataSet &ds)
{
    if (!ds.active() || ds.isEmpty())
        return {};
    const Field *f = ds.findField(QStringLiteral("FOTO"));
    return f && !f->isNull() ? imagemDe(f->asBytes()) : QImage();
}

// The holder exchanges photos through a QLabel, so a label that is never shown carries the image
// in, and another carries it out in doResponsavel. Both go through QPixmap and therefore belong on
// the GUI thread.
void guardarNoResponsavel(TClasseDadosResponsavelTemporario &h, const QImage &foto)
{
    QLabel imagem;
    imagem.setPixmap(QPixmap::fromImage(foto));
    h.getFoto(&imagem);
}

QImage doResponsavel(const TClasseDadosResponsavelTemporario &h)
{
    QLabel imagem;
    h.returnFoto(&imagem);
    return imagem.pixmap().toImage();
}

void pintar(QPushButton *b, int cor)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, TFormModeloBase::corWindows(cor));
    b->setPalette(p);
}

// `legenda` is the label's normal text: the refusal overwrites it, so a later valid number needs
// it to put the label back. An empty box is not judged, and the label is not touched.
void verificarCpf(QLineEdit *campo, QLabel *rotulo, const QString &legenda)
{
    if (campo->text().trimmed().isEmpty())
        return;
    if (TFactory::New()->validarDocumento()->getDocumento(campo->text())) {
        rotulo->setText(legenda);
        rotulo->setStyleSheet(QStringLiteral("color: black;"));
    } else {
        rotulo->setText(QStringLiteral("CPF invalido"));
        rotulo->setStyleSheet(QStringLiteral("color: red;"));
    }
}

void buscarCep(QPushButton *novo, const QList<QWidget *> &campos)
{
    if (novo->isEnabled())
        return;
    // The casts are unchecked: `campos` must hold six widgets in the order the header gives, with
    // a combo at index 4 and line edits elsewhere. The search text is read once, before the loop,
    // so rewriting the CEP box below doesn't change the search; when nothing is found the boxes
    // keep their text.
    auto *cep = static_cast<QLineEdit *>(campos[0]);
    // Every address found is written in turn: the last one stays.
    for (const EnderecoCep &e : ConsultaCep().buscarEnderecos(cep->text())) {
        cep->setText(e.cep);
        static_cast<QLineEdit *>(campos[1])->setText(e.logradouro);
        static_cast<QLineEdit *>(campos[2])->setText(e.complemento);
        static_cast<QLineEdit *>(campos[3])->setText(e.municipio);
        escolher(static_cast<QComboBox *>(campos[4]), e.uf);
        static_cast<QLineEdit *>(campos[5])->setText(e.bairro);
    }
}

} // namespace CamposPessoa
