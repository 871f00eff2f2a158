/*
 * Defines three student reports as records for the common report frame, and adds to the main one a
 * search on an empty box and a filter dialog. Two of the records need no form class and are handed
 * out by reference. In the main report every route works on one query object: a list, the search
 * box or the dialog selects in it, and the frame then lists the rows. The dialog is lent that
 * object and changes the selection without touching the grid.
 */
#include "Form.Relatorio.Alunos.h"
#include "Classe.FDTable.h"
#include "Classe.Relatorio.Alunos.h"
#include "Controles.h"
#include "Dialogo.Filtro.Periodo.h"
#include "Edit.Data.h"
#include "Factory.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace {
using T = ControleFiltro::Tipo;

// A list's text searched in its column (upper-cased, as a prefix); an
// empty text keeps the rows.
bool pesquisarLista(TFormRelatorioQuadro &j, const char *lista, const char *coluna)
{
    // False tells the frame that nothing was selected, and the query object is left untouched.
    // True follows a new selection that has to be listed.
    const QString texto = j.valor(lista);
    if (texto.isEmpty())
        return false;
    j.consulta().opPesquisar(QString::fromLatin1(coluna), texto);
    return true;
}

// Each list here is its own `gatilho`: choosing an item selects at once, without a button. The
// names given to pesquisarLista must match the `nome` of the list, as they are plain text to the
// compiler.
const RegistroRelatorio kAlunos{
    .nome = "FormRelatorioAlunos",
    .titulo = "Relatório de alunos",
    .consulta = [] { return TClasseEntityRelAlunos::New(); },
    .pesquisa = {{"Códgo", "ID"}, {"Nome", "NOME"}, {"CPF", "CPF"}},
    .escolhido = 1, // every search choice starts on an item
    .modelo = "alunos",
    .conjunto = "frxDB_Alunos",
    .chaves = {"ID", "NOME", "TELEFONE", "CELULAR", "WHATSAPP", "EMAIL"},
    .filtros =
        {
            {.grupo = "Seleção por marketing",
                .controles = {{.tipo = T::Lista,
                    .nome = "cbMarketing",
                    .texto = "Marketing",
                    .itensDe = "MARKETING.MARKETING",
                    .caracteres = 16}},
                .gatilho = "cbMarketing",
                .selecionar = [](TFormRelatorioQuadro &j) { return pesquisarLista(j, "cbMarketing", "MARKETING"); }},
            {.grupo = "Optante NFE?",
                .controles =
                    {{.tipo = T::Lista, .nome = "cbOptanteNfe", .texto = "Optante NFE?", .itens = {"sim", "nao"}}},
                .gatilho = "cbOptanteNfe",
                .selecionar = [](TFormRelatorioQuadro &j) { return pesquisarLista(j, "cbOptanteNfe", "OPTANTE_NFE"); }},
        },
    .ordenar = false,
};

const RegistroRelatorio kSemMatriculas{
    .nome = "FormRelatorioAlunosSemMatriculas",
    .titulo = "Relatório Alunos Sem Matrículas",
    .consulta = [] { return TClasseEntityAlunosSemMatriculas::New(); },
    .pesquisa = {{"Código", "ID"}, {"Nome", "NOME"}, {"CPF", "CPF"}},
    .escolhido = 1,
    .modelo = "alunos_sem_matriculas",
    .conjunto = "frxDB_AlunosSemMatriculas",
    .chaves = {"ID", "NOME", "CPF", "TELEFONE", "CELULAR", "WHATSAPP"},
    .filtros = {{.controles = {{.tipo = T::Botao, .nome = "sbTodos", .texto = "Todos os alunos sem matrículas"}},
        .gatilho = "sbTodos",
        .selecionar =
            [](TFormRelatorioQuadro &j) {
                // Searching ID for "%" matches any code, which is how the button brings back all
                // the rows after a narrower search.
                j.consultaComo<iRelatorioAlunosSemMatriculas>()
                    .getCampo(QStringLiteral("ID"))
                    .getValor(QStringLiteral("%"))
                    .sqlPesquisar();
                return true;
            }}},
};

// This record has no `filtros`, so it brings no selection code of its own and relies on the
// frame's search.
const RegistroRelatorio kResponsaveis{
    .nome = "FormRelatorioResponsaveis",
    .titulo = "Relatório Responsáveis",
    .consulta = [] { return TEntityRelatorioResponsaveis::New(); },
    .pesquisa = {{"Cód. Responsável ", "ID"}, {"Responsável ", "NOME"}, {"CPF Responsável", "CPF"},
        {"Cód. aluno", "ID_ALUNO"}, {"Nome do aluno", "NOME_ALUNO"}},
    .escolhido = 1,
    .modelo = "relatorio_responsaveis",
    .conjunto = "frxDB_RelResponaveis",
    .chaves = {"ID", "NOME", "NOME_ALUNO", "TELEFONE", "CELULAR", "WHATSAPP", "EMAIL"},
    .primeiraLinhaAoOrdenar = true,
};
} // namespace

// These references last as long as the program. They must not be used while another file's static
// objects are being initialised, since the order between files is not fixed and the record may not
// be built yet.
const RegistroRelatorio &RelatoriosAlunos::semMatriculas() { return kSemMatriculas; }
const RegistroRelatorio &RelatoriosAlunos::responsaveis() { return kResponsaveis; }
const RegistroRelatorio &TFormRelatorioAlunos::definicao() { return kAlunos; }

TFormRelatorioAlunos::TFormRelatorioAlunos(QWidget *parent) : TFormRelatorioQuadro(kAlunos, parent)
{
    auto *sbFiltrar = Controles::botao(Panel2, QStringLiteral("sbFiltrar"), QStringLiteral("Fltrar"));
    // Added after the frame's constructor has run, which has by then created the footer and the
    // search box used below.
    adicionarRodape(sbFiltrar);
    // The frame searches a typed text; an empty box here lists every
    // student whose column holds a value.
    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormRelatorioAlunos::pesquisarTudo);
    conectar(sbFiltrar, &QPushButton::clicked, this, &TFormRelatorioAlunos::filtrar);
}

void TFormRelatorioAlunos::pesquisarTudo()
{
    // Enter reaches both this handler and the frame's. Leaving typed text to the frame avoids a
    // second search for the same key press.
    if (!SearchBox1->text().isEmpty())
        return;
    // The wildcard goes to the column chosen in the frame, so the result depends on that choice:
    // under CPF, students with no CPF stored are not matched by "%".
    consulta().opPesquisar(colunaPesquisa(), QStringLiteral("%"));
    listar();
}

void TFormRelatorioAlunos::filtrar()
{
    TFormRelatorioAlunosFiltrar dialogo(this);
    dialogo.relatorioAlunos(consultaComo<iRelatorioAlunos>());
    // exec() returns when the dialog closes, so the dialog can live on the stack and hold the
    // query object by pointer. The result is not looked at: after a cancel, listar() shows the
    // selection as it stood.
    dialogo.exec();
    listar();
}

TFormRelatorioAlunosFiltrar::TFormRelatorioAlunosFiltrar(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormRelatorioAlunosFiltrar"));
    setWindowTitle(QStringLiteral("Filtrar alunos"));
    auto *layout = new QFormLayout(corpo());
    // The pair comes as start, then end, and tie() must name the members in that order.
    std::tie(edtDataInicial, edtDataFinal) = DialogoFiltroPeriodo::datas(corpo());
    cbMarketing = DialogoFiltroPeriodo::lista(corpo(), QStringLiteral("cbMarketing"));
    cbMarketing->setMinimumContentsLength(20);
    layout->addRow(QStringLiteral("Data de cadastro"), edtDataInicial);
    layout->addRow(QStringLiteral("Data de cadastro"), edtDataFinal);
    layout->addRow(QStringLiteral("Marketing"), cbMarketing);
    sbFiltrar = Controles::botao(Panel2, QStringLiteral("sbFiltrar"), QStringLiteral("Filtrar"));
    layoutBotoes()->addStretch();
    layoutBotoes()->addWidget(sbFiltrar);
    conectar(sbFiltrar, &QPushButton::clicked, this, &TFormRelatorioAlunosFiltrar::filtrar);
}

void TFormRelatorioAlunosFiltrar::FormShow()
{
    TFormModeloBase::FormShow();
    TFactory::New()
        ->Table()
        ->getTabela(QStringLiteral("MARKETING"))
        .getCampo(QStringLiteral("MARKETING"))
        .getComponenteParaPopular(cbMarketing);
    // Filling the box can leave its first item current, so it is cleared afterwards. An untouched
    // box then passes an empty text and not the first marketing entry.
    cbMarketing->setCurrentIndex(-1);
    DialogoFiltroPeriodo::proximoMes(edtDataInicial, edtDataFinal);
}

void TFormRelatorioAlunosFiltrar::filtrar()
{
    // Both dates go through dataValida before the query object is called, so the selection is made
    // from checked values and not from raw text.
    const QDate inicio = edtDataInicial->dataValida(QStringLiteral("Data de cadastro"));
    const QDate fim = edtDataFinal->dataValida(QStringLiteral("Data de cadastro"));
    // Without a query object the dialog only closes. accept() comes last, once the selection has
    // been made.
    if (FRelAlunos)
        FRelAlunos->filtrar(cbMarketing->currentText(), inicio, fim);
    accept();
}
