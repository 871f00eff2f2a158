/*
 * Builds a student sheet's pages from a list of descriptions and prints them one by one or
 * together. A page's number is its key throughout: the same index finds its description, panel,
 * grid, model, print button and tab, so the lists must grow together and in one order. The page
 * models start without rows; the owning window gives them data sets through fonte(), and the
 * prints bind whatever those models hold at that moment. Before its queries go, the window must
 * call soltar(), while the school's rows are let go by the destructor.
 */
#include "Paginas.Ficha.Aluno.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Controles.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const char *const kFicha = "ficha_cadastro_aluno";
}

QColor TPaginasFicha::corSelecionada() { return QColor(35, 108, 199); }
QColor TPaginasFicha::corNormal() { return QColor(89, 89, 89); }

// Copying the list copies only the pointers inside each PaginaFicha, so their texts must outlive
// this widget, as string literals do.
TPaginasFicha::TPaginasFicha(const QList<PaginaFicha> &paginas, QWidget *pai)
    : QWidget(pai), m_paginas(paginas), m_empresa(TClasseEntityCadastroEmpresa::New())
{
    m_fonteEmpresa = new GridModel(nullptr, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *linha = new QHBoxLayout;
    layout->addLayout(linha);
    m_paginasControle = new QTabWidget(this);
    m_paginasControle->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(m_paginasControle, 1);
    for (int i = 0; i < paginas.size(); ++i) {
        const PaginaFicha &p = paginas.at(i);
        auto *painel = Controles::botao(this, QString::fromLatin1(p.painel), QString::fromUtf8(p.legenda));
        painel->setFlat(true);
        painel->setMinimumHeight(30);
        linha->addWidget(painel);
        m_paineis << painel;
        // The index is captured by value and stays right because no page is added, removed or
        // moved after the constructor.
        conectar(painel, &QPushButton::clicked, this, [this, i] { selecionar(i); });

        auto *folha = new QWidget(m_paginasControle);
        auto *l = new QVBoxLayout(folha);
        QTableView *grade = TFormModeloBase::criarGrade(folha, QString::fromLatin1(p.grade));
        // The grid owns its model, so both go together.
        auto *modelo = new GridModel(nullptr, grade);
        grade->setModel(modelo);
        GridModel::bindSelection(grade, modelo);
        Controles::larguras(grade, modelo);
        l->addWidget(grade, 1);
        auto *imprimir = Controles::botao(folha, QString::fromLatin1(p.botao), QStringLiteral("Imprimir"));
        auto *rodape = new QHBoxLayout;
        rodape->addStretch();
        rodape->addWidget(imprimir);
        l->addLayout(rodape);
        // One tab is added per turn, so the tab's index equals i and selecionar can use one number
        // for both panel and page.
        m_paginasControle->addTab(folha, QString::fromUtf8(p.legenda));
        m_grades << grade;
        m_fontes << modelo;
        m_imprimir << imprimir;
        conectar(grade, &QAbstractItemView::clicked, this, [this, i] { emit celulaClicada(i); });
        conectar(imprimir, &QPushButton::clicked, this, [this, i] { imprimirPagina(i); });
    }
    // With the tab bar hidden, the panels are the user's way to change page, and the painted panel
    // cannot drift from the page shown.
    m_paginasControle->tabBar()->hide();
    // Comes after the loop because it repaints the panels and needs the first page to exist.
    selecionar(0);
}

// The school's rows go with the entity, before the model that shows them.
TPaginasFicha::~TPaginasFicha() { m_fonteEmpresa->setDataSet(nullptr); }

void TPaginasFicha::listarEmpresa() { m_empresa->listarGrid(m_fonteEmpresa); }

// Repaints the whole row rather than tracking the former choice, so exactly one panel is marked
// for a valid number. The mark is also kept as the property "selecionado", readable without
// parsing the style.
void TPaginasFicha::selecionar(int pagina)
{
    for (int i = 0; i < m_paineis.size(); ++i) {
        const QColor cor = i == pagina ? corSelecionada() : corNormal();
        // Rounded 3-pixel corners, as the sheet's panels always had.
        m_paineis.at(i)->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: white; border-radius: 3px; padding: 4px; }")
                .arg(cor.name()));
        m_paineis.at(i)->setProperty("selecionado", i == pagina);
    }
    m_paginasControle->setCurrentIndex(pagina);
}

int TPaginasFicha::atual() const { return m_paginasControle->currentIndex(); }

// Compares the text of the dataset names, not their pointers, and gives -1 when the window has no
// such page.
int TPaginasFicha::pagina(const char *conjunto) const
{
    for (int i = 0; i < m_paginas.size(); ++i)
        if (qstrcmp(m_paginas.at(i).conjunto, conjunto) == 0)
            return i;
    return -1;
}

void TPaginasFicha::imprimirPagina(int pagina)
{
    const PaginaFicha &p = m_paginas.at(pagina);
    Relatorio r(QString::fromLatin1(p.modelo));
    r.vincular(QString::fromLatin1(p.conjunto), m_fontes.at(pagina)->dataSet());
    // The modules' print names the student it belongs to.
    if (qstrcmp(p.conjunto, "frxDB_Modulos") == 0) {
        // The parameter hides the method of the same name, hence this->. A window without a
        // students' page prints the modules without that binding.
        const int aluno = this->pagina("frxDB_Alunos");
        if (aluno >= 0)
            r.vincular(QStringLiteral("frxDB_Alunos"), m_fontes.at(aluno)->dataSet());
    }
    r.visualizar(window());
}

void TPaginasFicha::imprimirFicha()
{
    Relatorio r(QString::fromLatin1(kFicha));
    // Binds the pages under their dataset names, so the order in which a window lists them does
    // not matter to the template.
    for (int i = 0; i < m_paginas.size(); ++i)
        r.vincular(QString::fromLatin1(m_paginas.at(i).conjunto), m_fontes.at(i)->dataSet());
    r.vincular(QStringLiteral("frxDB_Empresa"), m_fonteEmpresa->dataSet());
    r.visualizar(window());
}

// Touches the pages' models only; the school's model keeps its rows, which belong to m_empresa.
void TPaginasFicha::soltar()
{
    for (GridModel *fonte : std::as_const(m_fontes))
        fonte->setDataSet(nullptr);
}
