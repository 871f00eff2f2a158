#pragma once
#include "Form.Modelo.Base.h"
#include <QHash>
#include <QList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TContextoAlunoMatricula;

// "Alunos e Matrículas": the students and their enrolments. A dark side
// menu switches pages (their tab headers hidden); the search page lists
// students with their enrolments and a chosen row loads that student and
// enrolment everywhere. Pages not part of this program yet keep their menu
// entries disabled.
class TFormCadastroAlunos : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormCadastroAlunos(QWidget *parent = nullptr);
    ~TFormCadastroAlunos() override;

    // The student and enrolment to show when the window opens.
    void GetMatricula(int codigoAluno, int matricula, const QString &nomeAluno);

    // Shows the page of a key word ("consultar", "matricula", ...): paints
    // its menu entry, sets the caption. Unknown words, and pages not built,
    // leave everything as it is.
    void exibirAba(const QString &aba);
    // Read-only on or off for the edits placed on one page.
    void bloquearCampos(int pagina, bool somenteLeitura);
    // "ativar" or "desativar" the enrolment's list buttons and menu items.
    void habilitarItensMatricula(const QString &acao);

    int codigoAluno() const;
    int matricula() const;

private:
    friend class CamposJanelaAlunos;

    // Side menu.
    QWidget *pnlMenuGlobal;
    QPushButton *pnlMenuConsultar, *pnlMenuAluno, *pnlMenuResponsavel, *pnlMenuMatricula, *pnlMenuMensalidade,
        *pnlMenuFichaAluno, *pnlMenuInfAdicionais, *pnlMenuInfComportamento, *Panel32, *pnlMenuContrato, *PnlTurmasDias;
    QLabel *lblAluno_Selecionado, *lblMatriculaSelecionada;
    QTabWidget *PageControl1;

    // Student page (tsAlunos).
    QLineEdit *edtCodigo, *edtNome, *edtDataNascimento, *edtDataCadastro, *edtHorarioCadastro, *edtCPF, *edtRG,
        *edtOrgaoExpedidor, *edtNacionalidade, *edtProfissao, *edtCEP, *edtEndereco, *edtBairro, *edtComplemento,
        *edtNumero, *edtCidade, *edtTelefone, *edtCelular, *edtWhatsapp, *edtEmail, *edtNomeDaMae, *edtRgMae,
        *edtCPFMae, *edtNomeDoPai, *edtRgPai, *edtCPFPai, *edtAlergias, *edtFobias, *edtObservacao;
    QComboBox *edtEstadoCivil, *edtEstado, *edtMarketing, *edtOptNFE;
    QLabel *Label8, *Label76, *Label78, *lblOperacao;
    QPushButton *sbNovoAluno, *sbSalvarAluno, *sbEditarAluno, *sbCancelarAluno, *sbExcluirAluno, *sbBuscarInteressados,
        *SpeedButton5, *SpeedButton54;
    class TPainelFoto *pnlFotoAluno; // Image3, dxCameraControl3 and the four image buttons of the side menu
    std::shared_ptr<class iCadastroAluno> FEntityAlunos;
    QList<std::pair<QString, int>> FListaMarketing; // marketing name and its id
    int FCodigoMarketing = 0;
    QString operacaoAluno;

    // Guardian page (tsResponsavel) and additional information (ts_InformacoesAdicionais).
    QLineEdit *edtResponsavelCodigo, *edtResponsavelNome, *edtResponsavelDataNascimento, *edtResponsavelDataDeCadastro,
        *edtResponsavelHorarioDeCadastro, *edtResponsavelCPF, *edtResponsavelRG, *edtResponsavelOrgaoExpedidor,
        *edtResponsavelNacionalidade, *edtProfissaoResponsavel, *edtResponsavelCEP, *edtResponsavelEndereco,
        *edtResponsavelBairro, *edtResponsavelComplemento, *edtResponsavelNumero, *edtResponsavelCidade,
        *edtResponsavelTelefone, *edtResponsavelCelular, *edtResponsavelWhatApp, *edtResponsavelEmail,
        *edtResponsavelObservacao, *edtParentesco;
    QComboBox *edtEstadoCivilResponsavel, *edtResponsavelEstado;
    QLabel *Label29, *Label81, *Label116;
    QPushButton *sbNovoResponsavel, *sbSalvarResponsavel, *sbEditarResponsavel, *sbCancelarResponsavel,
        *sbExcluirResponsavel, *SpeedButton11, *SpeedButton16, *SpeedButton2, *SpeedButton53;
    class TPainelFoto *pnlFotoResponsavel; // Image2 with dxCameraControl2, SpeedButton9, 6, 8 and 10
    std::shared_ptr<class iCadastroResponsavel> FEntityResponsavel;
    // The four sub-pages: financial and pedagogical guardian, contact,
    // medical restrictions (their controls are found by their names).
    QTabWidget *PageControlInformcacoes;
    QList<std::shared_ptr<struct GrupoInformacao>> FGruposInformacao;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montarMenu();
    void montarPaginas();

    // Shows the context's student and enrolment on every page again.
    void carregarSelecao(bool listas);
    // What the window's own pages show of the selected student and enrolment.
    void mostrarSelecao();

    // Student page.
    void montarAluno(QWidget *pagina);
    void sbNovoAlunoClick();
    void sbEditarAlunoClick();
    void sbCancelarAlunoClick();
    void sbExcluirAlunoClick();
    void sbSalvarAlunoClick();
    void sbBuscarInteressadosClick();
    void ds_AlunosDataChange();
    void edtMarketingChange();
    void responsavelProprio(const QByteArray &foto);
    void carregarAluno();
    void verificarCpf(QLineEdit *campo, QLabel *rotulo, const QString &legenda);
    void travarPagina(QWidget *pagina, bool somenteLeitura);
    void whatsapp(const QString &numero);
    bool alunoEmEdicao() const;

    // Guardian page and additional information.
    void montarResponsavel(QWidget *pagina);
    void montarInformacoes(QWidget *pagina);
    void sbNovoResponsavelClick();
    void sbSalvarResponsavelClick();
    void sbEditarResponsavelClick();
    void sbCancelarResponsavelClick();
    void sbExcluirResponsavelClick();
    void reutilizarResponsavel(bool buscar);
    void ds_ResponsavelDataChange();
    void limparResponsavel();
    void exibirInformacao(int indice);
    void novoInformacao(GrupoInformacao &g);
    void editarInformacao(GrupoInformacao &g);
    void cancelarInformacao(GrupoInformacao &g);
    void excluirInformacao(GrupoInformacao &g);
    void salvarInformacao(GrupoInformacao &g);
    void reutilizarDadosResponsavel(GrupoInformacao &g);
    void imprimirInformacao(GrupoInformacao &g);
    void mostrarInformacao(GrupoInformacao &g);
    void carregarInformacoes();
    void buscarCep(QPushButton *novo, const QList<QWidget *> &campos);
    QString grupoInformacoes() const;

    void registrarEvento(const QString &texto);
    void aoSair(QWidget *controle, std::function<void()> acao);

    TContextoAlunoMatricula *FContexto; // the shown student and what the pages share
    QHash<QString, QWidget *> FPaginas; // every page by its key word
    QHash<QString, QString> FLegendas; // the caption of every page built, by key word
    QList<std::pair<QWidget *, std::function<void()>>> FSaidas;

    bool FAbrirComAluno = false;
};
