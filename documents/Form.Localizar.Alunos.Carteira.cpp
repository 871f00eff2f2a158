/*
 * Searches students by one chosen column and adds a card for the selected one to a list owned by
 * the caller. Showing the window loads the school's data and the card settings, a search fills the
 * grid, and selecting checks the enrolment before the card is added. FEntity holds the search
 * result and the settings between those steps, so the add reads them from there and not from the
 * grid. The dialog is accepted only once the card has been added.
 */
#include "Form.Localizar.Alunos.Carteira.h"
#include "Botoes.Rodape.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Classe.Impressao.Carteira.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "Dialogs.h"
#include "Edit.Data.h"
#include "Errors.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
using namespace Qt::StringLiterals;
// Parallel to the items of cbPesquisa, in the same order: index 2, "Nome do aluno", is NOME.
// Changing one list without the other makes the search use the wrong column.
const char *const kColunas[] = {"ID", "MATRICULA", "NOME", "CPF"};
} // namespace

// Keeps a reference to the caller's list, which must outlive this window.
TFormLocalizarAlunosCarteira::TFormLocalizarAlunosCarteira(MemDataSet &cartoes, QWidget *parent)
    : TFormModeloBase(parent),
      FCartoes(cartoes),
      dsCarteiras(std::make_unique<GridModel>(nullptr)),
      dsEmpresa(std::make_unique<GridModel>(nullptr)),
      dsConfiguracoes(std::make_unique<GridModel>(nullptr))
{
    setObjectName(u"FormLocalizarAlunosCarteira"_s);
    setWindowTitle(u"Localizar aluno"_s);
    // Borderless: moved by its title panel.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Panel1->show();
    resize(900, 520);

    auto *layout = new QVBoxLayout(corpo());
    auto *linha = new QHBoxLayout;
    auto *lblPesquisa = new QLabel(u"Qual informação deseja buscar?"_s, corpo());
    cbPesquisa = new QComboBox(corpo());
    cbPesquisa->setObjectName(u"cbPesquisa"_s);
    cbPesquisa->addItems({u"Código do aluno"_s, u"Matrícula"_s, u"Nome do aluno"_s, u"CPF"_s});
    cbPesquisa->setCurrentIndex(2);
    lblPesquisa->setBuddy(cbPesquisa);
    edtPesquisa = new QLineEdit(corpo());
    edtPesquisa->setObjectName(u"edtPesquisa"_s);
    edtPesquisa->setPlaceholderText(u"Pesquisar"_s);
    btnPesquisar = new QPushButton(u"Pesquisar"_s, corpo());
    btnPesquisar->setObjectName(u"btnPesquisar"_s);
    // Keeps Enter in the search box from also pressing this button, which would run the search
    // twice.
    btnPesquisar->setAutoDefault(false);
    linha->addWidget(lblPesquisa);
    linha->addWidget(cbPesquisa);
    linha->addWidget(edtPesquisa, 1);
    linha->addWidget(btnPesquisar);
    layout->addLayout(linha);

    DBGrid1 = criarGrade(corpo(), u"DBGrid1"_s);
    layout->addWidget(DBGrid1, 1);

    GroupBox2 = new QGroupBox(u"Insira uma data de validade"_s, corpo());
    GroupBox2->setObjectName(u"GroupBox2"_s);
    auto *grupo = new QHBoxLayout(GroupBox2);
    edtDataValidade = new TEditData(GroupBox2);
    edtDataValidade->setObjectName(u"edtDataValidade"_s);
    edtDataValidade->setMaximumWidth(120);
    grupo->addWidget(edtDataValidade);
    grupo->addStretch();
    layout->addWidget(GroupBox2);

    const BotoesRodape botao(Panel2, layoutBotoes());
    layoutBotoes()->addStretch();
    btnSelecionar = botao(u"Selecionar"_s, u"btnSelecionar"_s);
    btnVoltar = botao(u"Voltar"_s, u"btnVoltar"_s);
    btnCancelar = botao(u"Cancelar"_s, u"btnCancelar"_s);

    // Applies the limits of the chosen column to the search box; if the column is not found, the
    // box stays as it is.
    auto limitar = [this] {
        if (const Colunas::Coluna *c =
                TEntityImpressaoCarteira::colunas().procurar(colunaDaEscolha(cbPesquisa->currentIndex())))
            CaixaPesquisa::limitar(edtPesquisa, *c);
    };
    // Needed once by hand, because the initial index was set before the signal was connected.
    limitar();
    conectar(cbPesquisa, &QComboBox::currentIndexChanged, this, [this, limitar] {
        limitar();
        edtPesquisa->setFocus();
    });
    conectar(edtPesquisa, &QLineEdit::returnPressed, this, &TFormLocalizarAlunosCarteira::pesquisar);
    conectar(btnPesquisar, &QPushButton::clicked, this, &TFormLocalizarAlunosCarteira::pesquisar);
    conectar(btnSelecionar, &QPushButton::clicked, this, &TFormLocalizarAlunosCarteira::selecionar);
    // Voltar and Cancelar do the same: both close the window without adding a card.
    conectar(btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
    conectar(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    FEntity = TEntityImpressaoCarteira::New();
    FEmpresa = TClasseEntityCadastroEmpresa::New();
}

TFormLocalizarAlunosCarteira::~TFormLocalizarAlunosCarteira() = default;

// Maps a combo index to its column name: 1 gives MATRICULA, while -1 (no choice) or 4 gives an
// empty text instead of reading outside the array.
QString TFormLocalizarAlunosCarteira::colunaDaEscolha(int indice)
{
    return indice >= 0 && indice < int(std::size(kColunas)) ? QLatin1String(kColunas[indice]) : QString();
}

void TFormLocalizarAlunosCarteira::FormShow()
{
    TFormModeloBase::FormShow();
    // The school's data and the card settings as they are now: a card
    // carries what they were when it was picked.
    FEmpresa->listarGrid(dsEmpresa.get());
    FEntity->RetornarConfiguracoesCarteira(dsConfiguracoes.get());
    edtPesquisa->setFocus();
}

void TFormLocalizarAlunosCarteira::pesquisar()
{
    // Blank text starts no search and leaves the earlier result in the grid.
    const QString texto = edtPesquisa->text().trimmed();
    if (texto.isEmpty())
        return;
    FEntity->LocalizarAluno(colunaDaEscolha(cbPesquisa->currentIndex()), texto, dsCarteiras.get());
    // The grid has no model until the first search has run.
    DBGrid1->setModel(dsCarteiras.get());
    Controles::larguras(DBGrid1, dsCarteiras.get());
}

void TFormLocalizarAlunosCarteira::selecionar()
{
    SqlDataSet &alunos = FEntity->alunos();
    // The order of the tests matters: the field is read only when the query is open and has a row.
    // No search yet, no match and a status other than exactly ATIVA all give the same warning.
    if (!alunos.active() || alunos.isEmpty()
        || alunos.fieldByName(Tab::VIS_ALUNOS_MATRICULAS::SITUACAO).asString() != u"ATIVA"_s) {
        Msg::warning(u"ATENÇÃO! Não é possível gerar carteiras para alunos que não estejam ativos"_s);
        Abort();
    }
    // An exception for a bad date leaves here before accept(), so the window stays open and the
    // date can be corrected.
    adicionarAlunoCarteira();
    accept();
}

void TFormLocalizarAlunosCarteira::adicionarAlunoCarteira()
{
    // The validity is read before the card is begun: a text that is no date
    // adds nothing.
    QDate validade;
    // An input mask leaves its slashes in the text even when nothing was typed, so they are
    // removed before testing for emptiness. "  /  /    " becomes empty and the card gets an
    // invalid QDate, meaning no validity; "31/12/2030" becomes "31122030" and is read as a date.
    const QString digitos = edtDataValidade->text().remove(QLatin1Char('/')).trimmed();
    if (!digitos.isEmpty()) {
        validade = edtDataValidade->date();
        if (!validade.isValid())
            throw Exception(u"'%1' não é uma data válida"_s.arg(edtDataValidade->text()));
    }
    SqlDataSet &aluno = FEntity->alunos();
    // The photo is fetched separately, by the enrolment number of the current row in the search
    // result.
    const QByteArray foto = FEntity->foto(aluno.fieldByName(Tab::VIS_ALUNOS_MATRICULAS::MATRICULA).asInteger());
    CartoesAlunos::adicionar(FCartoes, aluno, foto, FEmpresa->dados(), FEntity->configuracoes(), validade);
}
