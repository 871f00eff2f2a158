/*
 * Builds the controls of a person's register, places them on a grid and fills them from two
 * sources, a table row and the postal-code lookup. A window makes its boxes with campo, telefone
 * and criarEndereco, gathers the pointers in Controles for colocar, and gives the address ones to
 * EnderecoPessoa. Both mostrar overloads write through those pointers and leave the state to
 * escolherEstado. The two structs own nothing, so the widgets must still exist at each use. Checks
 * on leaving a box run from an event filter attached to that box.
 */
#include "Bloco.Pessoa.h"
#include "Classe.Entity.Cadastro.h"
#include "Colunas.h"
#include "ConsultaCep.h"
#include "Factory.h"
#include "Grade.Campos.h"
#include "Leitura.Linha.h"
#include "Painel.Foto.h"
#include "Servico.Foto.h"
#include "Sinais.h"
#include "UClasse.UF.h"
#include "UClasse.Validar.Documento.h"
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QList<QWidget *> BlocoPessoa::Controles::ordem() const
{
    return {nome, nascimento, cadastro, cpf, cep, endereco, bairro, complemento, numero, cidade, estado, telefone,
        celular, whatsApp, email};
}

BlocoPessoa::Controles BlocoPessoa::contato(const EnderecoPessoa &endereco, QLineEdit *numero, QLineEdit *telefone,
    QLineEdit *celular, QLineEdit *whatsApp, QLineEdit *email)
{
    // The members not named here (code, name, dates, CPF and its label, linhaCep) stay null, so
    // the result suits entregarEndereco but not entregar, which reads the person's boxes.
    return {.cep = endereco.cep,
        .endereco = endereco.endereco,
        .bairro = endereco.bairro,
        .complemento = endereco.complemento,
        .numero = numero,
        .cidade = endereco.cidade,
        .estado = endereco.estado,
        .telefone = telefone,
        .celular = celular,
        .whatsApp = whatsApp,
        .email = email};
}

QLabel *BlocoPessoa::colocar(GradeCampos &g, const Controles &c)
{
    g.colocar(QStringLiteral("Código"), c.codigo, 0, 0);
    g.colocar(QStringLiteral("Nome"), c.nome, 1, 0, 2);
    g.colocar(QStringLiteral("Data de nascimento"), c.nascimento, 2, 0);
    g.colocar(QStringLiteral("Data de cadastro"), c.cadastro, 2, 1);
    // The caption is empty because the caller's own label is handed in; conferirDocumento can then
    // rewrite that label with its verdict.
    g.colocar(QString(), c.cpf, 3, 0, 1, c.rotuloCpf);
    QLabel *rotuloCep = g.colocar(QStringLiteral("CEP"), c.linhaCep, 3, 1);
    g.colocar(QStringLiteral("Endereço"), c.endereco, 4, 0, 2);
    g.colocar(QStringLiteral("Bairro"), c.bairro, 5, 0);
    g.colocar(QStringLiteral("Complemento"), c.complemento, 5, 1);
    g.colocar(QStringLiteral("Número"), c.numero, 6, 0);
    g.colocar(QStringLiteral("Cidade"), c.cidade, 6, 1);
    g.colocar(QStringLiteral("Estado"), c.estado, 7, 0);
    g.colocar(QStringLiteral("Telefone"), c.telefone, 7, 1);
    g.colocar(QStringLiteral("Celular"), c.celular, 8, 0);
    g.colocar(QStringLiteral("WhatsApp"), c.whatsApp, 8, 1);
    g.colocar(QStringLiteral("E-mail"), c.email, 9, 0, 2);
    return rotuloCep;
}

QLineEdit *BlocoPessoa::campo(const Colunas::Tabela &tabela, const char *nome, const char *coluna, bool maiusculo)
{
    // Made without a parent: the caller must put the box in a layout or under a widget, or delete
    // it.
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nome));
    if (coluna)
        Colunas::limitar(e, tabela[QString::fromLatin1(coluna)]);
    if (maiusculo)
        Colunas::emMaiusculas(e);
    return e;
}

TEditTelefone *BlocoPessoa::telefone(const char *nome, TEditTelefone::Tipo tipo)
{
    auto *t = new TEditTelefone(tipo);
    t->setObjectName(QString::fromLatin1(nome));
    return t;
}

QPushButton *BlocoPessoa::botaoCep(const char *nome)
{
    auto *b = new QPushButton(QStringLiteral("Buscar CEP"));
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
    // Without a focus policy a click does not take the focus either, so pressing the button raises
    // no FocusOut in the box being typed in.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void BlocoPessoa::criarEndereco(const Colunas::Tabela &tabela, bool cepMaiusculo, QLineEdit *&cep, QLineEdit *&endereco,
    QLineEdit *&bairro, QLineEdit *&complemento, QLineEdit *&cidade, QComboBox *&estado)
{
    cep = campo(tabela, "edtCEP", "CEP", cepMaiusculo);
    endereco = campo(tabela, "edtEndereco", "ENDERECO", true);
    bairro = campo(tabela, "edtBairro", "BAIRRO", true);
    complemento = campo(tabela, "edtComplemento", "COMPLEMENTO", true);
    cidade = campo(tabela, "edtCidade", "CIDADE", true);
    // The list starts empty; abrirComFoto is one place that fills it.
    estado = new QComboBox;
    estado->setObjectName(QStringLiteral("edtEstado"));
}

QList<QPair<QString, QString>> BlocoPessoa::pesquisaPorDocumento()
{
    return {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Nome"), QStringLiteral("NOME")},
        {QStringLiteral("CPF"), QStringLiteral("CPF")}};
}

void BlocoPessoa::conferirDocumento(QLabel *rotulo, const QString &documento, const QString &numero)
{
    const bool valido = TFactory::New()->validarDocumento()->getDocumento(numero);
    rotulo->setText(valido ? documento : documento + QStringLiteral(" invalido"));
    // The colour is set in both cases, so a corrected number takes the red off again.
    rotulo->setStyleSheet(valido ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
}

namespace {
// Watches one box for the focus leaving it.
class AoSair : public QObject
{
public:
    // The box is the parent, so the filter is deleted along with it. The window is held as a plain
    // pointer and must live as long as the box can lose the focus.
    AoSair(QObject *janela, QLineEdit *caixa, std::function<void()> conferir)
        : QObject(caixa), m_janela(janela), m_conferir(std::move(conferir))
    {
        caixa->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt also sends FocusOut when the window is deactivated or a popup opens, so the check may
        // run several times over the same text and must bear repeating.
        if (event->type() == QEvent::FocusOut)
            Sinais::executar(m_janela, m_conferir);
        // The event is passed on, so the box still does its own work on losing the focus.
        return QObject::eventFilter(watched, event);
    }

private:
    QObject *m_janela;
    std::function<void()> m_conferir;
};
} // namespace

void BlocoPessoa::aoSair(QObject *janela, QLineEdit *caixa, std::function<void()> conferir)
{
    new AoSair(janela, caixa, std::move(conferir));
}

void BlocoPessoa::conferirAoSair(QObject *janela, QLineEdit *caixa, QLabel *rotulo, const QString &documento)
{
    // The text is read when the box is left, not when the filter is installed. The label is
    // captured as a pointer and must still exist then.
    aoSair(janela, caixa, [caixa, rotulo, documento] { conferirDocumento(rotulo, documento, caixa->text()); });
}

void BlocoPessoa::ordemTab(const QList<QWidget *> &ordem)
{
    // Links neighbours from first to last, as Qt needs for a chain: A, B, C gives A to B, then B
    // to C. A list of none or one links nothing.
    for (int i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem.at(i - 1), ordem.at(i));
}

void BlocoPessoa::mostrarTelefones(
    const LeituraLinha &linha, QLineEdit *telefone, QLineEdit *celular, QLineEdit *whatsApp)
{
    telefone->setText(linha.texto(QStringLiteral("TELEFONE")));
    celular->setText(linha.texto(QStringLiteral("CELULAR")));
    whatsApp->setText(linha.texto(QStringLiteral("WHATSAPP")));
}

void EnderecoPessoa::escolherEstado(const QString &uf) const
{
    if (estadoPorTexto)
        estado->setCurrentText(uf);
    else
        estado->setCurrentIndex(estado->findText(uf));
}

void EnderecoPessoa::mostrar(const EnderecoCep &e) const
{
    cep->setText(e.cep);
    endereco->setText(QStringLiteral("Rua ") + e.logradouro);
    complemento->setText(e.complemento);
    cidade->setText(e.municipio);
    escolherEstado(e.uf);
    bairro->setText(e.bairro);
}

void EnderecoPessoa::buscar() const
{
    // The CEP is read once, before the first address is written, so mostrar overwriting that box
    // does not change the search.
    for (const EnderecoCep &e : ConsultaCep().buscarEnderecos(cep->text()))
        mostrar(e);
}

void EnderecoPessoa::buscarEditando(const QWidget *novo) const
{
    if (!novo->isEnabled())
        buscar();
}

void EnderecoPessoa::mostrar(const LeituraLinha &linha, const QString &colunaEstado) const
{
    cep->setText(linha.texto(QStringLiteral("CEP")));
    endereco->setText(linha.texto(QStringLiteral("ENDERECO")));
    bairro->setText(linha.texto(QStringLiteral("BAIRRO")));
    complemento->setText(linha.texto(QStringLiteral("COMPLEMENTO")));
    cidade->setText(linha.texto(QStringLiteral("CIDADE")));
    escolherEstado(linha.texto(colunaEstado));
}

void BlocoPessoa::abrirComFoto(iOperacoesCadastro &entidade, GridModel *grade, QComboBox *estado, TPainelFoto *foto)
{
    entidade.opPesquisar(QStringLiteral("id"), QStringLiteral("%"));
    entidade.opListarGrid(grade);
    // A state picked by index must already be in the list, so this comes before the window shows
    // its current row.
    TFactory::New()->retornarUF()->preencherCombox(estado);
    foto->servico().enviarCameraParaTras();
}
