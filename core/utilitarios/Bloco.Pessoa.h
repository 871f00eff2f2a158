#pragma once
#include "Edit.Telefone.h"
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class GradeCampos;
class GridModel;
class LeituraLinha;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;
class TPainelFoto;
class iOperacoesCadastro;
struct EnderecoCep;
struct EnderecoPessoa;
namespace Colunas {
class Tabela;
}

// What the person registers share (staff, teachers, consultants, prospects,
// contacts; the company for its address and phones): the boxes made from
// the table's columns, the document's verdict beside its box, and the
// address the postal-code lookup and the current row write. Each window
// keeps its own named controls and lays them out itself.
namespace BlocoPessoa {
// The person's own boxes, in the order the registers show them.
struct Controles
{
    QLineEdit *codigo, *nome, *nascimento, *cadastro, *cpf;
    QLabel *rotuloCpf; // "CPF", or its verdict
    QLineEdit *cep;
    QWidget *linhaCep; // the CEP box with its lookup button
    QLineEdit *endereco, *bairro, *complemento, *numero, *cidade;
    QComboBox *estado;
    QLineEdit *telefone, *celular, *whatsApp, *email;
    // The tab order through them (the code is never tabbed to).
    QList<QWidget *> ordem() const;
};
// The address, number, phones and e-mail alone, for a window that lays its
// person out otherwise (the company, prospects) and hands them over below.
Controles contato(const EnderecoPessoa &endereco, QLineEdit *numero, QLineEdit *telefone, QLineEdit *celular,
    QLineEdit *whatsApp, QLineEdit *email);
// Lays them out in rows 0 to 9 of the two columns: code; name; birth and
// registration dates; CPF and CEP; street; district and complement; number
// and city; state and phone; mobile and WhatsApp; e-mail. Returns the CEP's
// label.
QLabel *colocar(GradeCampos &g, const Controles &c);

// An edit named `nome`, limited to the column's size (`coluna` null: no
// limit), typing in upper case when `maiusculo`.
QLineEdit *campo(const Colunas::Tabela &tabela, const char *nome, const char *coluna, bool maiusculo);
// campo over one table, for a window that makes many.
struct Campos
{
    const Colunas::Tabela &tabela;
    QLineEdit *operator()(const char *nome, const char *coluna, bool maiusculo) const
    {
        return campo(tabela, nome, coluna, maiusculo);
    }
};
TEditTelefone *telefone(const char *nome, TEditTelefone::Tipo tipo);
// The button beside the CEP box that looks the address up: "Buscar CEP",
// never reached with the tab key.
QPushButton *botaoCep(const char *nome);
// The street, district, complement and city boxes (edtEndereco, edtBairro,
// edtComplemento, edtCidade), limited to their columns and in upper case,
// the CEP box (edtCEP, in upper case when `cepMaiusculo`) and the state's
// list (edtEstado), written into the window's own members. The number is
// the window's: its rule for case differs.
void criarEndereco(const Colunas::Tabela &tabela, bool cepMaiusculo, QLineEdit *&cep, QLineEdit *&endereco,
    QLineEdit *&bairro, QLineEdit *&complemento, QLineEdit *&cidade, QComboBox *&estado);
// The search a person register offers: by code, name and CPF.
QList<QPair<QString, QString>> pesquisaPorDocumento();
// The label of a CPF or CNPJ box once the box is left: the document's name
// in black, or "<documento> invalido" in red. Only a verdict: a save goes on.
void conferirDocumento(QLabel *rotulo, const QString &documento, const QString &numero);
// Runs `conferir` each time the box loses the focus; what it raises is
// reported as `janela`'s own handlers report it.
void aoSair(QObject *janela, QLineEdit *caixa, std::function<void()> conferir);
// The document's verdict (conferirDocumento) beside its box each time the box
// is left.
void conferirAoSair(QObject *janela, QLineEdit *caixa, QLabel *rotulo, const QString &documento);
// The tab key goes through the controls in this order.
void ordemTab(const QList<QWidget *> &ordem);
// The phones' boxes from the row's TELEFONE, CELULAR and WHATSAPP.
void mostrarTelefones(const LeituraLinha &linha, QLineEdit *telefone, QLineEdit *celular, QLineEdit *whatsApp);
// What a register of people with a photo does when first shown (staff,
// teachers): every row listed in the grid, the states added to the state's
// list, the camera sent behind the photo. The window then shows the
// current row in its boxes.
void abrirComFoto(iOperacoesCadastro &entidade, GridModel *grade, QComboBox *estado, TPainelFoto *foto);

// The order a register checks the address in: from the street (staff,
// consultants, the company: street, district, number, complement, CEP), or
// from the CEP (teachers, prospects: CEP, street, district, complement,
// number). The order decides which refusal a user reads first.
enum class OrdemEndereco { RuaPrimeiro, CepPrimeiro };

// Hands the entity the address, then city, state, phone, mobile, WhatsApp
// and e-mail. Returns what the last setter returns, for the window's own
// to follow.
template <class Entidade>
auto &entregarEndereco(Entidade &e, const Controles &c, OrdemEndereco ordem = OrdemEndereco::RuaPrimeiro)
{
    if (ordem == OrdemEndereco::CepPrimeiro)
        return e.getCEP(c.cep)
            .getENDERECO(c.endereco)
            .getBAIRRO(c.bairro)
            .getCOMPLEMENTO(c.complemento)
            .getNUMERO(c.numero)
            .getCIDADE(c.cidade)
            .getESTADO(c.estado)
            .getTELEFONE(c.telefone)
            .getCELULAR(c.celular)
            .getWHATSAPP(c.whatsApp)
            .getEMAIL(c.email);
    return e.getENDERECO(c.endereco)
        .getBAIRRO(c.bairro)
        .getNUMERO(c.numero)
        .getCOMPLEMENTO(c.complemento)
        .getCEP(c.cep)
        .getCIDADE(c.cidade)
        .getESTADO(c.estado)
        .getTELEFONE(c.telefone)
        .getCELULAR(c.celular)
        .getWHATSAPP(c.whatsApp)
        .getEMAIL(c.email);
}
// The name, the two dates and the CPF, then the address as above.
template <class Entidade>
auto &entregar(Entidade &e, const Controles &c, OrdemEndereco ordem = OrdemEndereco::RuaPrimeiro)
{
    return entregarEndereco(
        e.getNOME(c.nome).getDATA_NASCIMENTO(c.nascimento).getDATA_CADASTRO(c.cadastro).getCPF(c.cpf), c, ordem);
}
} // namespace BlocoPessoa

// A register's address boxes.
struct EnderecoPessoa
{
    QLineEdit *cep;
    QLineEdit *endereco;
    QLineEdit *bairro;
    QLineEdit *complemento;
    QLineEdit *cidade;
    QComboBox *estado;
    // The state is written as text (an editable box, or a list that keeps
    // its choice when the text is none of its states) rather than picked
    // from the list (a text not in it leaves the box empty).
    bool estadoPorTexto = false;

    void escolherEstado(const QString &uf) const;
    // One address of the lookup: the CEP as the service writes it, "Rua "
    // and the street, the complement, city, state and district.
    void mostrar(const EnderecoCep &e) const;
    // Every address the service gives for the CEP typed, each written in
    // turn: the last one stays. A CEP it does not know, or a service out of
    // reach, changes nothing.
    void buscar() const;
    // As buscar, only while a row is being inserted or edited: the
    // register's Novo button (`novo`) is off then. Browsing, nothing changes.
    void buscarEditando(const QWidget *novo) const;
    // The row's CEP, ENDERECO, BAIRRO, COMPLEMENTO, CIDADE and state (its
    // column named `colunaEstado`). The number is the window's own.
    void mostrar(const LeituraLinha &linha, const QString &colunaEstado = QStringLiteral("ESTADO")) const;
};
