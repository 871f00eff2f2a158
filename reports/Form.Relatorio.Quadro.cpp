/*
 * Builds a complete report window from a record and runs it. The constructor creates the query
 * class, search box, filters, footer labels and connections; FormShow then fills default values,
 * lists the rows and starts the totals. Searches and filters follow one path: change the selection
 * in m_consulta, call listar to put its rows on DataSource1, then refresh the totals. m_contagem
 * numbers the counts so that a late answer cannot overwrite a newer one. The window keeps
 * references into the record, so the record must outlive it.
 */
#include "Form.Relatorio.Quadro.h"
#include "Edit.Data.h"
#include "Colunas.h"
#include "Classe.FDTable.h"
#include "Classe.Relatorio.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Factory.h"
#include "GridModel.h"
#include "Pesquisa.Relatorio.h"
#include "Recusa.h"
#include "Segundo.Plano.h"
#include "UClasse.CapturarErro.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <optional>

namespace {

// What is typed into a list is kept in upper case.
class Maiusculas : public QValidator
{
public:
    using QValidator::QValidator;
    // The text is changed in place through the reference, and Acceptable is returned whatever it
    // holds, so no key is refused. The cursor position is left alone because the change is meant
    // to keep the length.
    State validate(QString &texto, int &) const override
    {
        texto = Colunas::maiusculas(texto);
        return Acceptable;
    }
};

// Draws a row's text in the colour the record's rule gives it, on a
// selected row too (where the grid would draw black on grey).
class DelegadoCor final : public QStyledItemDelegate
{
public:
    DelegadoCor(const TFormRelatorioQuadro *janela, QObject *parent) : QStyledItemDelegate(parent), m_janela(janela) { }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills the option, palette included, from the model. It has to come first
        // or it could overwrite the colours set below.
        QStyledItemDelegate::initStyleOption(option, index);
        // The view's row number is used directly as the row of the data set; corDaLinha checks its
        // range.
        const QColor cor = m_janela->corDaLinha(index.row());
        if (!cor.isValid())
            return;
        option->palette.setColor(QPalette::Text, cor);
        option->palette.setColor(QPalette::HighlightedText, cor);
    }

private:
    const TFormRelatorioQuadro *m_janela;
};

// The parent owns the label, and the object name lets it be found with findChild.
QLabel *rotulo(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}
} // namespace

TFormRelatorioQuadro::TFormRelatorioQuadro(const RegistroRelatorio &registro, QWidget *parent)
    : TFormModeloRelatorio(parent), m_registro(registro), m_consulta(registro.consulta())
{
    setObjectName(QString::fromLatin1(registro.nome));
    setWindowTitle(QString::fromUtf8(registro.titulo));
    resize(registro.tamanho);
    // Filled before cbPesquisar is connected, so filling does not trigger limitarPesquisa; the
    // explicit call after it sets the first limits.
    PesquisaRelatorio::preencher(cbPesquisar, registro.pesquisa, registro.escolhido);
    limitarPesquisa();
    if (registro.pesquisa.isEmpty()) {
        cbPesquisar->hide();
        SearchBox1->hide();
    }

    // Filters are built in two passes. Footer widgets line up in the order they are added, so the
    // totals go in between the passes and end up left of the footer filters.
    for (const FiltroRelatorio &f : registro.filtros)
        if (f.noTopo())
            montarFiltro(f);
    // Has to run after the top filters are built, because it looks for their group boxes. The
    // panel goes only when it would show neither a search nor a filter.
    if (registro.pesquisa.isEmpty() && Panel3->findChildren<QGroupBox *>().isEmpty())
        Panel3->hide();
    // The record's names are C strings; testing the first character tells whether one was given.
    // An empty one means no label, and lblTotalRegistros stays null.
    if (*registro.contagem) {
        Label1 = rotulo(Panel2, QStringLiteral("Label1"), QString::fromUtf8(registro.rotuloContagem));
        lblTotalRegistros = rotulo(Panel2, QString::fromLatin1(registro.contagem), QStringLiteral("0"));
        adicionarRodape(Label1);
        adicionarRodape(lblTotalRegistros);
    }
    // lblTotal exists exactly when the record names a column to sum, a rule the totals methods
    // below rely on.
    if (*registro.soma) {
        Label2 = rotulo(Panel2, QStringLiteral("Label2"), QString::fromUtf8(registro.rotuloSoma));
        lblTotal = rotulo(Panel2, QStringLiteral("lblTotal"), QStringLiteral("R$ 0,00"));
        adicionarRodape(Label2);
        adicionarRodape(lblTotal);
    }
    for (const FiltroRelatorio &f : registro.filtros)
        if (!f.noTopo())
            montarFiltro(f);

    if (registro.cor)
        DBGrid1->setItemDelegate(new DelegadoCor(this, DBGrid1));
    if (registro.abrirAluno)
        abrirMatriculaDoAluno();
    DBGrid1->horizontalHeader()->setSectionsClickable(registro.ordenar);

    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormRelatorioQuadro::SearchBox1InvokeSearch);
    conectar(cbPesquisar, &QComboBox::currentTextChanged, this, &TFormRelatorioQuadro::limitarPesquisa);
    conectar(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormRelatorioQuadro::DBGrid1TitleClick);
    conectar(sbexportar, &QPushButton::clicked, this, &TFormRelatorioQuadro::sbexportarClick);
    conectar(sbImprimir, &QPushButton::clicked, this, &TFormRelatorioQuadro::sbImprimirClick);
    Controles::larguras(DBGrid1, DataSource1);
    if (!registro.chaves.isEmpty())
        Controles::chaves(DBGrid1, registro.chaves);
}

// The body of a destructor runs before the members are released, so the grid lets go of the rows
// while m_consulta still holds them.
TFormRelatorioQuadro::~TFormRelatorioQuadro() { DataSource1->setDataSet(nullptr); }

CriarJanela quadro(const RegistroRelatorio &registro)
{
    // The route keeps only a reference to the record and ignores its parameters. Each call makes a
    // new window without a parent, and the caller gets the pointer.
    return [&registro](const QVariantHash &) -> QDialog * { return new TFormRelatorioQuadro(registro); };
}

void TFormRelatorioQuadro::montarFiltro(const FiltroRelatorio &filtro)
{
    QWidget *pai = Panel2;
    QHBoxLayout *grupo = nullptr;
    if (filtro.noTopo()) {
        auto *caixa = new QGroupBox(QString::fromUtf8(filtro.grupo), Panel3);
        grupo = new QHBoxLayout(caixa);
        // Top filters get a group box of their own in Panel3; the others go straight into the
        // footer, where grupo stays null.
        static_cast<QHBoxLayout *>(Panel3->layout())->addWidget(caixa);
        pai = caixa;
    }
    for (const ControleFiltro &c : filtro.controles) {
        QWidget *w = criarControle(c, pai);
        if (grupo)
            grupo->addWidget(w);
        else
            adicionarRodape(w);
        // Only the control named by gatilho runs the filter; the others are just read when it
        // does. In a period filter the button is wired and the date boxes are not.
        if (qstrcmp(c.nome, filtro.gatilho) != 0)
            continue;
        // Connected after criarControle has set the initial item, so building the window runs no
        // filter. The lambda holds a reference into the record's list of filters.
        auto executarFiltro = [this, &filtro] { executar(filtro); };
        if (auto *b = qobject_cast<QPushButton *>(w))
            conectar(b, &QPushButton::clicked, this, executarFiltro);
        else if (auto *l = qobject_cast<QComboBox *>(w))
            conectar(l, &QComboBox::currentTextChanged, this, executarFiltro);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            conectar(e, &QLineEdit::returnPressed, this, executarFiltro);
    }
}

QWidget *TFormRelatorioQuadro::criarControle(const ControleFiltro &c, QWidget *pai)
{
    const QString nome = QString::fromLatin1(c.nome);
    const QString texto = QString::fromUtf8(c.texto);
    switch (c.tipo) {
    case ControleFiltro::Tipo::Data: {
        auto *caixa = new QLineEdit(pai);
        caixa->setObjectName(nome);
        // The box is prepared for dates by TEditData; executar later recognises a date box by its
        // input mask.
        TEditData::preparar(caixa);
        caixa->setMaximumWidth(100);
        caixa->setToolTip(texto);
        return caixa;
    }
    case ControleFiltro::Tipo::Lista: {
        auto *lista = new QComboBox(pai);
        lista->setObjectName(nome);
        lista->setEditable(true);
        // A typed text can be used as a value but is not added to the items when Enter is pressed.
        lista->setInsertPolicy(QComboBox::NoInsert);
        lista->setToolTip(texto);
        if (c.caracteres > 0)
            lista->setMinimumContentsLength(c.caracteres);
        lista->addItems(c.itens);
        if (*c.itensDe) {
            // itensDe must have the form table.column: "A.B" gives table "A" and column "B".
            // Without the dot there is no second part for fonte.at(1).
            const QStringList fonte = QString::fromLatin1(c.itensDe).split(QLatin1Char('.'));
            TFactory::New()->Table()->getTabela(fonte.at(0)).getCampo(fonte.at(1)).getComponenteParaPopular(lista);
            // What is typed takes no more than the column the items come from.
            if (const Colunas::Tabela *t = Colunas::descricao(fonte.at(0)))
                if (const Colunas::Coluna *coluna = t->procurar(fonte.at(1)))
                    lista->lineEdit()->setMaxLength(Colunas::caracteresPesquisa(*coluna));
        }
        // Has to follow the filling, because adding items to an empty combo makes the first one
        // current. An index of -1 leaves nothing chosen.
        lista->setCurrentIndex(c.escolhido);
        if (c.maiusculas) {
            lista->setCompleter(nullptr); // "s" stays "S", not the first item it starts
            lista->lineEdit()->setValidator(new Maiusculas(lista));
        }
        return lista;
    }
    case ControleFiltro::Tipo::Texto: {
        auto *caixa = new QLineEdit(pai);
        caixa->setObjectName(nome);
        caixa->setToolTip(texto);
        if (c.caracteres > 0) {
            caixa->setMaxLength(c.caracteres);
            // The width is that of the allowed characters plus four, measured in zeros: a limit of
            // 10 gives room for 14.
            caixa->setMaximumWidth(caixa->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (c.caracteres + 4));
        }
        if (*c.aceita)
            caixa->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(c.aceita)), caixa));
        return caixa;
    }
    case ControleFiltro::Tipo::Botao:
        break;
    }
    // Buttons are made after the switch, so the function still returns a widget on every path.
    QWidget *botao = Controles::botao(pai, nome, texto);
    if (c.cor.isValid()) {
        QPalette paleta = botao->palette();
        paleta.setColor(QPalette::ButtonText, c.cor);
        botao->setPalette(paleta);
    }
    return botao;
}

QString TFormRelatorioQuadro::valor(const char *nome) const
{
    // The lookup is by type and name, list first. A name that belongs to neither a list nor a text
    // box, such as a button's, gives an empty string.
    if (auto *lista = controle<QComboBox>(nome))
        return lista->currentText();
    if (auto *caixa = controle<QLineEdit>(nome))
        return caixa->text();
    return QString();
}

void TFormRelatorioQuadro::executar(const FiltroRelatorio &filtro)
{
    // The question is asked only when the filter has one. A "no" returns before anything changes,
    // so rows, mark and totals stay.
    if (*filtro.pergunta
        && !Dialogs::instance().question(QStringLiteral("Pergunta do sistema!"), QString::fromUtf8(filtro.pergunta)))
        return;
    bool selecionou = true;
    // A filter works either through its own selector or through its SQL text with named
    // parameters, and the selector wins when there is one.
    if (filtro.selecionar) {
        selecionou = filtro.selecionar(*this);
    } else {
        QVariantHash parametros;
        for (const auto &[parametro, nome] : filtro.parametros) {
            auto *caixa = controle<QLineEdit>(nome.toLatin1().constData());
            // A box with an input mask is read as a date and bound as a QDate; other controls are
            // bound as plain text.
            if (caixa && !caixa->inputMask().isEmpty()) {
                const QDate dia = ConsultaRelatorio::lerData(caixa->text());
                if (!dia.isValid())
                    Recusa::erro(QStringLiteral("Digite uma data valida."), caixa);
                parametros.insert(parametro, dia);
            } else {
                parametros.insert(parametro, valor(nome.toLatin1().constData()));
            }
        }
        m_consulta->opSelecionar(filtro.sql, parametros);
    }
    // A selector that returns false leaves the list and mark untouched. The mark is set after
    // listar, so an exception there keeps the previous mark. The totals are refreshed in both
    // cases.
    if (selecionou) {
        listar();
        m_selecao = QString::fromLatin1(filtro.marca);
    }
    atualizarTotal();
}

void TFormRelatorioQuadro::abrirMatriculaDoAluno()
{
    PopupMenu1 = new QMenu(DBGrid1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Dadosdoaluno1 = PopupMenu1->addAction(QStringLiteral("Dados do aluno"));
    Dadosdoaluno1->setObjectName(QStringLiteral("Dadosdoaluno1"));
    // Offered once the student window is part of the program.
    Dadosdoaluno1->setEnabled(TFactory::New()->Routes()->cadastroMatriculasConstruida());
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    conectar(DBGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->exec(DBGrid1->viewport()->mapToGlobal(p)); });
    conectar(Dadosdoaluno1, &QAction::triggered, this, &TFormRelatorioQuadro::Dadosdoaluno1Click);
    // Double-clicking a row takes the same way as the menu entry, so both end in the same checks.
    conectar(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFormRelatorioQuadro::Dadosdoaluno1Click);
}

// m_rodape is the next free place: the first widget goes to 0, the second to 1, and the buttons
// already in the layout move right. Call order is therefore the order from left to right.
void TFormRelatorioQuadro::adicionarRodape(QWidget *widget) { layoutBotoes()->insertWidget(m_rodape++, widget); }

// Runs the record's selector without listing; the rows appear when FormShow calls listar.
void TFormRelatorioQuadro::preselecionar()
{
    if (m_registro.preselecao)
        m_registro.preselecao(*this);
}

void TFormRelatorioQuadro::FormShow()
{
    TFormModeloRelatorio::FormShow();
    for (const FiltroRelatorio &f : m_registro.filtros)
        for (const ControleFiltro &c : f.controles) {
            // Defaults are worked out on showing, not when the record is built, so a default of
            // today's date is current. Setting a new text in a list that is also a trigger runs
            // its filter.
            if (!c.aoMostrar)
                continue;
            if (auto *lista = controle<QComboBox>(c.nome))
                lista->setCurrentText(c.aoMostrar());
            else if (auto *caixa = controle<QLineEdit>(c.nome))
                caixa->setText(c.aoMostrar());
        }
    listar();
    // The footer counts the rows shown from the first screen on: over a
    // large selection on the background worker, otherwise at once.
    if (m_registro.totaisAoMostrar)
        atualizarTotalAoFundo();
    else
        atualizarTotal();
}

// Searches, filters and the first showing all come through here, so an override changes each of
// them.
void TFormRelatorioQuadro::listar() { m_consulta->opListarGrid(DataSource1); }

void TFormRelatorioQuadro::atualizarTotal()
{
    // Makes any count still on its way out of date, even though this one is worked out at once.
    ++m_contagem;
    if (*m_registro.soma) {
        // Row count and sum come from the same call, so the two figures belong to the same rows.
        const auto [linhas, soma] =
            ConsultaRelatorio::totais(m_consulta->dados(), QString::fromLatin1(m_registro.soma));
        mostrarTotais(linhas, soma);
    } else if (lblTotalRegistros) {
        lblTotalRegistros->setText(QString::number(m_consulta->totalRegistros()));
    }
}

void TFormRelatorioQuadro::atualizarTotalAoFundo()
{
    SqlDataSet &ds = m_consulta->dados();
    // With no column to sum, or no open data set, there is nothing to defer and lblTotal may not
    // exist, so the direct count takes over.
    if (!*m_registro.soma || !ds.active()) {
        atualizarTotal();
        return;
    }
    // Remembers which count this is. If this is number 3 and a search then asks for number 4,
    // answer 3 finds m_contagem at 4 and is dropped.
    const int contagem = ++m_contagem;
    if (lblTotalRegistros)
        lblTotalRegistros->setText(QStringLiteral("..."));
    lblTotal->setText(QStringLiteral("..."));
    const QString coluna = QString::fromLatin1(m_registro.soma);
    // In both deferred ways the SQL and parameters are copied into the lambda, because a search or
    // filter may change the data set before the lambda runs.
    if (ConsultaRelatorio::doResumoResponde(ds.sql(), ds.params(), coluna)) {
        // The fee summaries answer it in a few indexed rows: read on this
        // thread as soon as the first screen is up, with no worker, no
        // attachment of its own and no queue between (the worker may be
        // folding, checking or counting another window's rows). The reading
        // is exact at that moment; a later count wins, and a window closed
        // meanwhile is not called.
        QMetaObject::invokeMethod(
            this,
            [this, contagem, sql = ds.sql(), parametros = ds.params(), coluna] {
                // Checked before reading, so a count that has been overtaken costs no query.
                if (m_contagem != contagem)
                    return;
                try {
                    const auto [linhas, soma] = ConsultaRelatorio::totais(sql, parametros, coluna);
                    mostrarTotais(linhas, soma);
                } catch (const std::exception &e) {
                    // As from the worker: the error log has the cause, and no
                    // figure is better than a wrong one.
                    TException::instance().RegistrarErro(
                        QStringLiteral("TFormRelatorioQuadro"), QStringLiteral("Totais: ") + windowTitle(), e);
                    if (lblTotalRegistros)
                        lblTotalRegistros->clear();
                    lblTotal->clear();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    // The answer comes back through the application object, which outlives
    // every window; the weak pointer tells whether this window still waits.
    QPointer<TFormRelatorioQuadro> janela(this);
    // The work given to the background uses only copied values and touches no widget; everything
    // visible is done in devolver's queued call.
    SegundoPlano::lerAoFundo(QStringLiteral("TFormRelatorioQuadro"), QStringLiteral("Totais: ") + windowTitle(),
        [janela, contagem, sql = ds.sql(), parametros = ds.params(), coluna] {
            // Carries the result to the application object's thread. An empty optional stands for
            // a failed reading.
            const auto devolver = [janela, contagem](std::optional<std::pair<qint64, Money>> r) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [janela, contagem, r] {
                        // The pointer is tested on the thread where windows are destroyed, so the
                        // window cannot vanish between this test and its use.
                        if (!janela || janela->m_contagem != contagem)
                            return;
                        if (r) {
                            janela->mostrarTotais(r->first, r->second);
                        } else {
                            // The error log has the cause; no figure is better
                            // than a wrong one.
                            if (janela->lblTotalRegistros)
                                janela->lblTotalRegistros->clear();
                            janela->lblTotal->clear();
                        }
                    },
                    Qt::QueuedConnection);
            };
            try {
                devolver(ConsultaRelatorio::totais(sql, parametros, coluna));
            } catch (...) {
                // The window is answered first, so its labels do not stay at "...". Rethrowing
                // then passes the failure on to lerAoFundo.
                devolver(std::nullopt);
                throw;
            }
        });
}

void TFormRelatorioQuadro::mostrarTotais(qint64 linhas, const Money &soma)
{
    // The count label is optional, while lblTotal is used directly because the callers get here
    // only for records with a sum.
    if (lblTotalRegistros)
        lblTotalRegistros->setText(QString::number(linhas));
    lblTotal->setText(linhas == 0 ? QStringLiteral("R$ 0,00") : soma.toBrl());
}

QColor TFormRelatorioQuadro::corDaLinha(int linha) const
{
    DataSet *ds = DataSource1->dataSet();
    // Only rows already fetched can be read: with 50 fetched, rows 0 to 49 get a colour and row 50
    // an invalid one, which the delegate ignores.
    if (!m_registro.cor || !ds || linha < 0 || linha >= ds->fetchedCount())
        return {};
    return m_registro.cor(*ds, linha);
}

QString TFormRelatorioQuadro::colunaPesquisa() const
{
    return PesquisaRelatorio::coluna(cbPesquisar, m_registro.pesquisa);
}

// Runs again whenever the combo's text changes, since the limits of the search box depend on the
// chosen column.
void TFormRelatorioQuadro::limitarPesquisa()
{
    PesquisaRelatorio::limitar(
        cbPesquisar, SearchBox1, m_registro.pesquisa, m_consulta ? &m_consulta->colunas() : nullptr);
}

void TFormRelatorioQuadro::SearchBox1InvokeSearch()
{
    m_campoPesquisado = colunaPesquisa();
    // An empty box searches only if the record sets pesquisaVaziaRecusada. Otherwise the rows and
    // mark stay, though m_campoPesquisado has already changed and the totals are still refreshed.
    if (!SearchBox1->text().isEmpty() || m_registro.pesquisaVaziaRecusada) {
        m_consulta->opPesquisar(m_campoPesquisado, SearchBox1->text());
        listar();
        m_selecao = QString::fromLatin1(m_registro.marcaPesquisa);
    }
    atualizarTotal();
}

void TFormRelatorioQuadro::DBGrid1TitleClick(int coluna)
{
    DataSet *ds = DataSource1->dataSet();
    // The grid's column is translated to the data set's field, and a negative result ends the
    // click without sorting.
    const int campo = DataSource1->fieldIndex(coluna);
    if (!m_registro.ordenar || !ds || campo < 0)
        return;
    // The rows come back sorted from the database, on the first row; a
    // window that keeps its place looks for its row among as many as it
    // had read.
    const int id = ds->findField(QStringLiteral("ID")) ? ds->fieldByName(QStringLiteral("ID")).index() : -1;
    // recNo counts from 1 and rowValue from 0, so record 5 is read as row 4. The ID is taken
    // before the sort because the row's position is lost afterwards.
    const QVariant atual = id >= 0 && ds->recNo() > 0 ? ds->rowValue(ds->recNo() - 1, id) : QVariant();
    // Also read before the sort; it limits how far the search below goes.
    const int lidas = ds->fetchedCount();
    m_consulta->opOrdenarGrid(ds->field(campo).fieldName());
    // Without an ID column or a current row there is nothing to look for, so the first row is
    // chosen as well.
    if (m_registro.primeiraLinhaAoOrdenar || !atual.isValid()) {
        ds->first();
        return;
    }
    // Stops at the number of rows read before the sort. A row now further down is not searched
    // for, and the position stays where the sort left it. A match at r = 11 becomes record 12.
    for (int r = 0; r < lidas && r < ds->fetchedCount(); ++r)
        if (ds->rowValue(r, id) == atual) {
            ds->setRecNo(r + 1);
            return;
        }
}

void TFormRelatorioQuadro::sbexportarClick() { m_consulta->opExportar(); }

void TFormRelatorioQuadro::sbImprimirClick()
{
    Relatorio relatorio(QString::fromLatin1(m_registro.modelo));
    // The report is bound to the query's own data set under the name its template uses, so no
    // second selection is run.
    relatorio.vincular(QString::fromLatin1(m_registro.conjunto), &m_consulta->dados());
    relatorio.visualizar(this);
}

void TFormRelatorioQuadro::Dadosdoaluno1Click()
{
    // Checked again here because a double click arrives even when the menu entry is disabled.
    if (!TFactory::New()->Routes()->cadastroMatriculasConstruida())
        return; // the student window is not part of the program yet
    SqlDataSet &ds = m_consulta->dados();
    // Without an open data set holding rows there is no current record to read the fields from.
    if (!ds.active() || ds.isEmpty())
        return;
    // A record that sets abrirAluno needs a query with the columns ID_ALUNO, ID and NOME_ALUNO;
    // they are read from the current row.
    TFactory::New()->Routes()->cadastroMatriculas(ds.fieldByName(QStringLiteral("ID_ALUNO")).asInteger(),
        ds.fieldByName(QStringLiteral("ID")).asInteger(), ds.fieldByName(QStringLiteral("NOME_ALUNO")).asString());
}
