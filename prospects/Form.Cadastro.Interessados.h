#pragma once
#include "Form.Modelo.Cadastros.h"
#include <QHash>
#include <memory>

struct EnderecoPessoa;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class TEditMoeda;
class iCadastroInteressados;

// "Cadastro de interessados": a prospect's personal data on the first inner
// page, the package, classes, quotation, marketing source and follow-up
// situation on the second; the list, its search, export and print, and a
// WhatsApp conversation with the prospect of the list's current row.
class TFormCadastroInteressados : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroInteressados(QWidget *parent = nullptr);
    ~TFormCadastroInteressados() override;

    // Page 0: who the prospect is and how to reach them.
    QLineEdit *edtCodigo, *edtNome, *edtDataNascimento, *edtDataCadastro, *edtHorarioCadastro, *edtCEP;
    QLineEdit *edtEndereco, *edtBairro, *edtComplemento, *edtNumero, *edtCidade, *edtCPF, *edtRG;
    QLineEdit *edtTelefone, *edtCelular, *edtWhatsApp, *edtEmail, *edtResponsavel;
    QComboBox *edtEstado;
    QLabel *lblCPF; // "CPF", or "CPF invalido" in red
    // Page 1: what interests them and the quotation.
    QLineEdit *edtCodPacote, *edtPacote, *edtMarketing, *edtTurmaInteresse1, *edtTurmaInteresse2;
    QLineEdit *edtQuantidadeParcelas, *edtObservacao;
    TEditMoeda *edtValorOrcamento, *edtValorComDesconto, *edtValorParcelado;
    QComboBox *edtSituacao, *edtGrauDeInteresse, *edtTurnoPreferencia, *edtFormaDePagamento;
    // The header panels and the buttons between the two inner pages.
    QPushButton *pnlInformacoes, *pnlCursos, *sbProximo, *sbVoltar;
    QStackedWidget *pcCadastro;
    QPushButton *sbBuscarCep, *sbWhatsApp, *sbPacote, *sbMarketing, *sbTurma1, *sbTurma2;
    QAction *EnviarWhatsApp1; // the grid's context menu

    void buscarCep();
    // The conversation with the list's current prospect.
    void enviarWhatsApp();
    void mostrarPaginaInterna(int pagina);
    int codigoSituacao() const { return FCodSituacao; }

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    void pesquisar() override;

private:
    EnderecoPessoa endereco() const;
    struct TSituacao
    {
        int codigo = 0;
        QString situacao;
    };

    void preencherSituacoes();
    void situacaoEscolhida(const QString &texto);
    void localizarMarketing();
    void localizarPacote();
    void localizarTurma(QLineEdit *turma);
    QString codigoENome() const;

    std::shared_ptr<iCadastroInteressados> FEntityInteressados;
    // A situation's text to its row; a text registered twice gives the
    // newest row.
    QHash<QString, TSituacao> FListaSituacao;
    int FCodPacote = 0;
    int FCodMarketing = 0;
    int FCodSituacao = 0;
};
