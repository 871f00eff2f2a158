// The student and enrolment window driven as a user: search, a new
// enrolment with its package, materials and charging options, the save in
// one operation, instalment values, stock checks, messaging links and the
// quick actions' refusals.
#include "../courses/Cursos.Teste.h"
#include "Sessao.h"
#include "Aplicacao.h"
#include "Clock.h"
#include "Contexto.Aluno.h"
#include "Controles.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Estoque.Insuficiente.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Pergunta.Vigiada.h"
#include "Registro.Paginas.Aluno.h"
#include "TestSupport.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include "Edit.Data.h"
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using CursosTeste::comLocalizar;
using CursosTeste::escolher;
using CursosTeste::linhas;

using TestSupport::filho;

namespace {

int contar(const QString &sql) { return linhas(sql).value(0).toInt(); }

void sair(QWidget *campo)
{
    campo->setFocus();
    QFocusEvent saida(QEvent::FocusOut);
    QApplication::sendEvent(campo, &saida);
}

void digitar(QLineEdit *campo, const QString &texto)
{
    campo->setText(texto);
    sair(campo);
}

// A page as another subsystem registers it: it sees the shared context only,
// and shows what it was told last.
PaginaAluno paginaDeTeste()
{
    return {QStringLiteral("teste_pagina"), QStringLiteral("Página de teste"),
        QStringLiteral("Alunos e Matrículas -> Página de teste"), 200, [](QWidget *pai, ContextoAluno &contexto) {
            auto *pagina = new QLabel(pai);
            pagina->setObjectName(QStringLiteral("lblPaginaDeTeste"));
            QObject::connect(&contexto, &ContextoAluno::matriculaMudou, pagina, [pagina, &contexto](int matricula) {
                pagina->setText(
                    QStringLiteral("%1 %2 %3").arg(contexto.aluno()).arg(matricula).arg(contexto.nomeAluno()));
            });
            return pagina;
        }};
}

} // namespace

class TestJanelaAlunos : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormCadastroAlunos> w;

    // Finds the student by name and opens the enrolment page.
    void localizarAluno(const QString &nome)
    {
        filho<QComboBox>(w, "ComboBox1")
            ->setCurrentIndex(filho<QComboBox>(w, "ComboBox1")->findText(QStringLiteral("Nome")));
        filho<QLineEdit>(w, "SearchBox1")->setText(nome);
        QTest::keyClick(filho<QLineEdit>(w, "SearchBox1"), Qt::Key_Return);
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuMatricula"), Qt::LeftButton);
    }

    // "Nova matricula" with the package (10 × 150,00), first due 10/03.
    void novaMatricula()
    {
        QTest::mouseClick(filho<QPushButton>(w, "sbNovoMatricula"), Qt::LeftButton);
        comLocalizar([&] { QTest::mouseClick(filho<QPushButton>(w, "sbPacote"), Qt::LeftButton); },
            escolher(QStringLiteral("CURSO DEZ")));
        filho<TEditData>(w, "edtDiaDeVencimento")->setDate(QDate(2025, 3, 10));
    }

    void adicionarMaterial(const QString &nome)
    {
        comLocalizar(
            [&] { QTest::mouseClick(filho<QPushButton>(w, "sbAdicionarmaterial"), Qt::LeftButton); }, escolher(nome));
    }

    QStringList parcelas()
    {
        return linhas(QStringLiteral("select NUMERO_PARCELA, VALOR_PARCELA, DATA_VENCIMENTO, coalesce(OBS, '') from "
                                     "MENSALIDADES order by DATA_VENCIMENTO, ID"));
    }

private slots:
    void initTestCase() { RegistroPaginasAluno::registrar(paginaDeTeste()); }
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        TestDatabase::exec(QStringLiteral(
            "insert into CADASTRO_ALUNO (ID, NOME, WHATSAPP) values (1, 'ANA SOUZA', '(11)98765-4321; rm x')"));
        TestDatabase::exec(
            QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, WHATSAPP) values (2, 'BRUNO LIMA', '')"));
        TestDatabase::exec(QStringLiteral("insert into TIPO_CADASTRO (ID, TIPO) values (1, 'NOVA MATRÍCULA')"));
        TestDatabase::exec(QStringLiteral(
            "insert into PACOTE (ID, NOME_PACOTE, VALOR_AVISTA, VALOR_PARCELADO, VALOR_COM_DESCONTO, DURACAO_MESES, "
            "VALOR_POR_PARCELA) values (1, 'CURSO DEZ', 1500, 1500, 1400, 10, 150)"));
        TestDatabase::exec(QStringLiteral("insert into MODULOS (ID, MODULO) values (1, 'INGLÊS')"));
        TestDatabase::exec(QStringLiteral("insert into MODULOS (ID, MODULO) values (2, 'WORD')"));
        TestDatabase::exec(QStringLiteral("insert into MODULOS_PACOTES (ID, ID_PACOTE, PACOTE, ID_MODULO, MODULO) "
                                          "values (1, 1, 'CURSO DEZ', 1, 'INGLÊS')"));
        TestDatabase::exec(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_VENDA) "
                                          "values (1, 'APOSTILA', 5, 45)"));
        TestDatabase::exec(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_VENDA) "
                                          "values (2, 'DICIONARIO', 2, 20)"));
        TestDatabase::exec(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_VENDA) "
                                          "values (3, 'CANETA', 0, 3)"));
        w = std::make_unique<TFormCadastroAlunos>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup()
    {
        w.reset();
        Clock::pin({});
    }

    // The search choice starts on its first item, so the first search runs;
    // the box then takes what the chosen column holds.
    void theFirstSearchRunsAndTheBoxFitsItsColumn()
    {
        ScriptedDialogs dialogs;
        auto *campo = filho<QComboBox>(w, "ComboBox1");
        auto *busca = filho<QLineEdit>(w, "SearchBox1");
        QCOMPARE(campo->currentText(), QStringLiteral("Código do aluno"));
        busca->setText(QStringLiteral("2"));
        QTest::keyClick(busca, Qt::Key_Return);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(filho<QLabel>(w, "lblAluno_Selecionado")->text(), QStringLiteral("Aluno(a): BRUNO LIMA"));
        QVERIFY(busca->validator()); // digits only for a code
        campo->setCurrentIndex(campo->findText(QStringLiteral("Nome")));
        QVERIFY(!busca->validator());
        QCOMPARE(busca->maxLength(), 100);
    }

    // A page registered from outside the subsystem: built by the window
    // after its own pages, shown by its key word with its caption, and told
    // of the student and enrolment the search selects.
    void paginaRegistradaDeFora()
    {
        auto *abas = filho<QTabWidget>(w, "PageControl1");
        auto *pagina = filho<QLabel>(w, "lblPaginaDeTeste");
        QCOMPARE(abas->indexOf(pagina), abas->count() - 1);
        QCOMPARE(abas->tabText(abas->indexOf(pagina)), QStringLiteral("Página de teste"));
        w->exibirAba(QStringLiteral("teste_pagina"));
        QCOMPARE(abas->currentWidget(), pagina);
        QCOMPARE(w->windowTitle(), QStringLiteral("Alunos e Matrículas -> Página de teste"));
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values "
                                          "(7, 2, 'BRUNO LIMA', 'ATIVA')"));
        localizarAluno(QStringLiteral("BRUNO LIMA"));
        QCOMPARE(pagina->text(), QStringLiteral("2 7 BRUNO LIMA"));
        // The contract's slot is taken by the page the documents subsystem registers.
        QVERIFY(filho<QPushButton>(w, "pnlMenuContrato")->isEnabled());
        w->exibirAba(QStringLiteral("contrato"));
        QCOMPARE(abas->currentWidget(), filho<QWidget>(w, "tsContrato"));
        QCOMPARE(w->findChildren<QWidget *>(QStringLiteral("tsContrato")).size(), 1);
    }

    // A key registered twice is refused, naming the key: the test page's
    // and one of the subsystem's own.
    void paginaRegistradaDuasVezes_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::newRow("from outside") << QStringLiteral("teste_pagina");
        QTest::newRow("the subsystem's") << QStringLiteral("inf_comportamento");
    }
    void paginaRegistradaDuasVezes()
    {
        QFETCH(QString, chave);
        PaginaAluno outra = paginaDeTeste();
        outra.chave = chave;
        try {
            RegistroPaginasAluno::registrar(outra);
            QFAIL("registered twice");
        } catch (const Exception &e) {
            QCOMPARE(
                e.message(), QStringLiteral("ERRO! A página \"%1\" da janela de alunos já foi registrada.").arg(chave));
        }
        QCOMPARE(RegistroPaginasAluno::pagina(chave)->aba,
            chave == QLatin1String("teste_pagina") ? QStringLiteral("Página de teste")
                                                   : QStringLiteral("Informações sobre comportamento"));
    }

    void abreNaPesquisaSemAluno()
    {
        QCOMPARE(filho<QTabWidget>(w, "PageControl1")->currentIndex(), 5);
        QCOMPARE(w->windowTitle(), QStringLiteral("Alunos e Matrículas -> Consultando"));
        QCOMPARE(
            filho<QLabel>(w, "lblAluno_Selecionado")->text(), QStringLiteral("Aluno (a):(Selecione uma matrícula)"));
        QVERIFY(filho<QPushButton>(w, "pnlMenuAluno")->isEnabled());
        // The opening list, with the widths of its columns' definitions.
        QCOMPARE(filho<QTableView>(w, "DBGrid_PesquiarAluno")->model()->rowCount(), 2);
        QCOMPARE(filho<QTableView>(w, "DBGrid_PesquiarAluno")->model()->headerData(2, Qt::Horizontal).toString(),
            QStringLiteral("Aluno"));
        QCOMPARE(filho<QTableView>(w, "DBGrid_PesquiarAluno")->columnWidth(2),
            Controles::larguraCaracteres(filho<QTableView>(w, "DBGrid_PesquiarAluno")->fontMetrics(), 30));
        ScriptedDialogs d;
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuMatricula"), Qt::LeftButton);
        QTest::mouseClick(filho<QPushButton>(w, "sbNovoMatricula"), Qt::LeftButton);
        QCOMPARE(d.lastText(),
            QStringLiteral("ERRO! Você deve cadastrar ou localizar um aluno antes de realizar a matricula"));
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS")), 0);
        QVERIFY(w->width() <= 1366 && w->height() <= 768);
    }

    void novaMatriculaGeraParcelasEParcelaExtra()
    {
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ana"));
        QCOMPARE(filho<QLabel>(w, "lblAluno_Selecionado")->text(), QStringLiteral("Aluno(a): ANA SOUZA"));
        novaMatricula();
        QCOMPARE(w->windowTitle(), QStringLiteral("Alunos e Matrículas -> Matrícula -> INSERINDO UM NOVA MATRÍCULA**"));
        QCOMPARE(filho<TEditMoeda>(w, "edtValorPorParcela")->text(), QStringLiteral("150"));
        QCOMPARE(filho<MemDataSet>(w, "FClientDataSetModulosMatriculas")->recordCount(), 1);
        filho<TEditMoeda>(w, "edtValorMatricula")->setText(QStringLiteral("80,00"));
        filho<QLineEdit>(w, "edtVencimentoMatricula")->setText(QStringLiteral("05/03/2025"));
        adicionarMaterial(QStringLiteral("APOSTILA"));
        QCOMPARE(filho<QLabel>(w, "lblTotalMateriais")->text(), QStringLiteral("R$ 45,00"));
        QTest::mouseClick(filho<QRadioButton>(w, "rbGerarParcelaExtra"), Qt::LeftButton);
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);

        const QStringList p = parcelas();
        QCOMPARE(p.size(), 12);
        QCOMPARE(p.first(), QStringLiteral("1|80.0000|05/03/2025|Valor da matricula"));
        QVERIFY(p.contains(
            QStringLiteral("1|45.0000|10/03/2025|Parcela extra referentes aos materiais incluídos na matricula")));
        QVERIFY(p.contains(QStringLiteral("1|150.0000|10/03/2025|")));
        QVERIFY(p.contains(QStringLiteral("10|150.0000|10/12/2025|")));
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA where ID_ALUNO = 1 and ID_PACOTE = 1")), 1);
        QCOMPARE(linhas(QStringLiteral("select ID_MODULO from MATRICULA_MODULO")), QStringList{QStringLiteral("1")});
        QCOMPARE(linhas(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")),
            QStringList{QStringLiteral("4")});
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS where OPERACAO starting 'Salvou as alterações "
                                       "/ edições da matrícula: '")),
            1);
        QVERIFY(!filho<QRadioButton>(w, "rbGerarParcelaExtra")->isChecked());

        // Editing and saving again adds nothing: no monthly, fee or extra
        // instalment, no module, material or stock change.
        QTest::mouseClick(filho<QPushButton>(w, "sbEditarMatricula"), Qt::LeftButton);
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        QCOMPARE(parcelas().size(), 12);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA_MODULO")), 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATERIAIS_ESC_ALUNO")), 1);
        QCOMPARE(linhas(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")),
            QStringList{QStringLiteral("4")});
    }

    // The delete question is up while this desk holds no write transaction;
    // "Não" keeps the enrolment, "Sim" deletes it with its log line.
    void excluirMatriculaPerguntaForaDaOperacao_data()
    {
        QTest::addColumn<bool>("resposta");
        QTest::newRow("Não") << false;
        QTest::newRow("Sim") << true;
    }
    void excluirMatriculaPerguntaForaDaOperacao()
    {
        QFETCH(bool, resposta);
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) "
                                          "values (5, 1, 'ANA SOUZA', 'ATIVA')"));
        PerguntaVigiada d;
        d.answers << resposta;
        localizarAluno(QStringLiteral("ANA"));
        QCOMPARE(filho<QLineEdit>(w, "edtMatricula")->text(), QStringLiteral("5"));
        QTest::mouseClick(filho<QPushButton>(w, "sbExcluirMatricula"), Qt::LeftButton);
        QCOMPARE(d.abertas, QList<int>{0});
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA where ID = 5")), resposta ? 0 : 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS where OPERACAO = 'Excluiu a matrícula: 5 "
                                       "ANA SOUZA'")),
            resposta ? 1 : 0);
    }

    void taxaZeroNaoGeraParcela_data()
    {
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<int>("parcelas");
        // The enrolment record takes no empty text for an amount: nothing is saved.
        QTest::newRow("vazia") << QString() << 0;
        QTest::newRow("0") << QStringLiteral("0") << 10;
        QTest::newRow("0,00") << QStringLiteral("0,00") << 10;
    }
    void taxaZeroNaoGeraParcela()
    {
        QFETCH(QString, taxa);
        QFETCH(int, parcelas);
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ANA"));
        novaMatricula();
        filho<TEditMoeda>(w, "edtValorMatricula")->setText(taxa);
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES")), parcelas);
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where OBS = 'Valor da matricula'")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA")), parcelas ? 1 : 0);
    }

    // "Dia para o vencimento" takes a date typed over the one it shows, as
    // digits or with slashes; a text that is no date is refused with the
    // page's message and no enrolment is saved (letters, which cannot be
    // typed, leave the box empty).
    void diaDoVencimentoDigitado_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("primeiro"); // the first instalment's due date; empty: refused
        QTest::newRow("digits") << "10042025"
                                << "10/04/2025";
        QTest::newRow("slashes") << "10/04/2025"
                                 << "10/04/2025";
        QTest::newRow("one-digit day and month") << "5/4/2025"
                                                 << "05/04/2025";
        QTest::newRow("letters") << "abcdefgh"
                                 << "";
        QTest::newRow("31 February") << "31/02/2025"
                                     << "";
        QTest::newRow("zeros") << "00/00/0000"
                               << "";
        QTest::newRow("1/1/1") << "1/1/1"
                               << "";
    }
    void diaDoVencimentoDigitado()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, primeiro);
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ANA"));
        novaMatricula(); // shows 10/03/2025
        auto *campo = filho<TEditData>(w, "edtDiaDeVencimento");
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier); // the date shown, selected
        QTest::keyClicks(campo, digitado);
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        if (primeiro.isEmpty()) {
            QVERIFY2(
                d.texts().contains(QStringLiteral("ERRO! Informe uma data valida para o campo Dia para o vencimento")),
                qPrintable(d.texts().join(QLatin1Char('/'))));
            QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA")), 0);
            QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES")), 0);
            return;
        }
        const QStringList p = parcelas();
        QCOMPARE(p.size(), 10);
        QCOMPARE(p.first(), QStringLiteral("1|150.0000|%1|").arg(primeiro));
    }

    void incluirValorNasParcelas()
    {
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ANA"));
        novaMatricula();
        filho<QLineEdit>(w, "edtQuantidadeParcelas")->setText(QStringLiteral("3"));
        filho<TEditMoeda>(w, "edtValorParceladoTotal")->setText(QStringLiteral("1000"));
        filho<TEditMoeda>(w, "edtValorDoPacoteComDesconto")->setText(QStringLiteral("900"));
        QTest::mouseClick(filho<QRadioButton>(w, "rbIncluirMensalidade"), Qt::LeftButton);
        QCOMPARE(filho<TEditMoeda>(w, "edtValorPorParcela")->text(), QStringLiteral("333,333333333333"));
        adicionarMaterial(QStringLiteral("APOSTILA"));
        adicionarMaterial(QStringLiteral("APOSTILA")); // one row of two
        digitar(filho<QLineEdit>(w, "edtQuantidadeMaterial"), QStringLiteral("4")); // 4 × 45 + 20 below = 200
        QCOMPARE(filho<QLabel>(w, "lblTotalMateriais")->text(), QStringLiteral("R$ 180,00"));
        adicionarMaterial(QStringLiteral("DICIONARIO"));
        QCOMPARE(filho<QLabel>(w, "lblTotalMateriais")->text(), QStringLiteral("R$ 200,00"));
        QTest::mouseClick(filho<QRadioButton>(w, "rbIncluirMensalidade"), Qt::LeftButton);
        QCOMPARE(filho<TEditMoeda>(w, "edtValorPorParcela")->text(), QStringLiteral("400"));
        filho<TEditMoeda>(w, "edtValorParceladoTotal")->setText(QStringLiteral("1000"));
        // Without materials: the unrounded third, stored to four places.
        while (!filho<MemDataSet>(w, "FClientDataSetMateriaisMatricula")->isEmpty())
            QTest::mouseClick(filho<QPushButton>(w, "sbExcluirMaterial"), Qt::LeftButton);
        QTest::mouseClick(filho<QRadioButton>(w, "rbIncluirMensalidade"), Qt::LeftButton);
        QCOMPARE(filho<TEditMoeda>(w, "edtValorPorParcela")->text(), QStringLiteral("333,333333333333"));
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        QCOMPARE(
            linhas(QStringLiteral("select VALOR_POR_PARCELA from MATRICULA")), QStringList{QStringLiteral("333.3333")});
    }

    void valorPorParcelaAoSair()
    {
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ANA"));
        QTest::mouseClick(filho<QPushButton>(w, "sbNovoMatricula"), Qt::LeftButton);
        filho<TEditMoeda>(w, "edtValorDoPacote")->setText(QStringLiteral("1200"));
        filho<TEditMoeda>(w, "edtValorParceladoTotal")->setText(QStringLiteral("0,00"));
        digitar(filho<QLineEdit>(w, "edtQuantidadeParcelas"), QStringLiteral("4"));
        QCOMPARE(filho<TEditMoeda>(w, "edtValorPorParcela")->text(), QStringLiteral("300"));
        digitar(filho<QLineEdit>(w, "edtQuantidadeParcelas"), QStringLiteral("0"));
        QCOMPARE(filho<TEditMoeda>(w, "edtValorPorParcela")->text(), QStringLiteral("300"));
        digitar(filho<QLineEdit>(w, "edtQuantidadeParcelas"), QStringLiteral("abc"));
        QCOMPARE(d.lastText(), QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade parcelado"));
        filho<QLineEdit>(w, "edtQuantidadeParcelas")->setText(QStringLiteral("4"));
        digitar(filho<TEditMoeda>(w, "edtValorParceladoTotal"), QStringLiteral("doze"));
        QCOMPARE(d.lastText(), QStringLiteral("ERRO! Informe um valor valido para o campo Valor parcelado"));
        // A start date before any package.
        d.clear();
        filho<QLineEdit>(w, "edtDuracaoMediaCurso")->clear();
        digitar(filho<QLineEdit>(w, "edtDataDeInicio"), QStringLiteral("01/04/2025"));
        QCOMPARE(d.lastText(), QStringLiteral("ATENÇÃO! Selecione um pacote antes de informar a data de início"));
        filho<QLineEdit>(w, "edtDuracaoMediaCurso")->setText(QStringLiteral("10"));
        digitar(filho<QLineEdit>(w, "edtDataDeInicio"), QStringLiteral("31/03/2025"));
        QCOMPARE(filho<QLineEdit>(w, "edtDataDeTermino")->text(), QStringLiteral("31/01/2026"));
    }

    void estoqueDeCadaMaterial()
    {
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ANA"));
        novaMatricula();
        QTest::mouseClick(filho<QPushButton>(w, "pnlMateriaisEscolares"), Qt::LeftButton);
        adicionarMaterial(QStringLiteral("CANETA"));
        QCOMPARE(d.lastText(), QStringLiteral("ERRO! O estoque deste produto parece esta zerado"));
        QCOMPARE(filho<MemDataSet>(w, "FClientDataSetMateriaisMatricula")->recordCount(), 0);
        adicionarMaterial(QStringLiteral("APOSTILA")); // stock 5
        adicionarMaterial(QStringLiteral("DICIONARIO")); // stock 2, picked last
        d.clear();
        filho<MemDataSet>(w, "FClientDataSetMateriaisMatricula")->first();
        digitar(filho<QLineEdit>(w, "edtQuantidadeMaterial"), QStringLiteral("4")); // the apostila's own stock counts
        QVERIFY(d.shown.isEmpty());
        filho<MemDataSet>(w, "FClientDataSetMateriaisMatricula")->last();
        digitar(filho<QLineEdit>(w, "edtQuantidadeMaterial"), QStringLiteral("3"));
        QCOMPARE(d.lastText(),
            QStringLiteral("Atenção! Não produtos / materiais suficiente para a quantidade selecionada. Produto: "
                           "DICIONARIO, restam 2 no estoque"));
        filho<MemDataSet>(w, "FClientDataSetMateriaisMatricula")->first();
        digitar(filho<QLineEdit>(w, "edtQuantidadeMaterial"), QStringLiteral("6"));
        QCOMPARE(d.shown.size(), 2);
        QCOMPARE(filho<QLabel>(w, "lblTotalMateriais")->text(), QStringLiteral("R$ 200,00"));
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        QCOMPARE(linhas(QStringLiteral("select ID, QUANTIDADE from MATERIAIS_ESCOLARES where ID < 3 order by ID")),
            (QStringList{QStringLiteral("1|1"), QStringLiteral("2|1")}));
    }

    // The materials list as a user builds it, one step at a time:
    // "+NAME" picks a material, "=N" types N as the current row's quantity,
    // "-" removes the current row, "S" saves and edits again, "O" is another
    // desk leaving two apostilas in the stock. "Gerar parcela extra" is
    // chosen before any material. Then the last refusal, the rows on screen,
    // the rows stored, the stock of both materials and the extra
    // instalments: a product is one row, the stock never goes below zero,
    // the extra instalment charges the materials listed at the save.
    void materiaisUmaLinhaPorProduto_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QStringList>("tela");
        QTest::addColumn<QStringList>("gravado");
        QTest::addColumn<QString>("estoques");
        QTest::addColumn<QStringList>("extras");
        const QString acima = QStringLiteral("Atenção! Não produtos / materiais suficiente para a quantidade "
                                             "selecionada. Produto: %1, restam %2 no estoque");
        const QString invalida = QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade");
        const QStringList duas{QStringLiteral("1|2|90")};
        auto linha = [](const char *nome, const char *passos, const QString &recusa, const QStringList &tela,
                         const QStringList &gravado, const char *estoques, const QStringList &extras) {
            QTest::newRow(nome) << QString::fromLatin1(passos).split(QLatin1Char(' '), Qt::SkipEmptyParts) << recusa
                                << tela << gravado << QString::fromLatin1(estoques) << extras;
        };
        linha("picked twice", "+APOSTILA +APOSTILA", QString(), duas, duas, "3 2", {QStringLiteral("90")});
        linha("picked twice, set to 4", "+APOSTILA +APOSTILA =4", QString(), {QStringLiteral("1|4|180")},
            {QStringLiteral("1|4|180")}, "1 2", {QStringLiteral("180")});
        linha("picked twice, removed once", "+APOSTILA +APOSTILA -", QString(), {}, {}, "5 2", {});
        linha("picked beyond the stock", "+DICIONARIO +DICIONARIO +DICIONARIO", acima.arg("DICIONARIO").arg(2),
            {QStringLiteral("2|2|40")}, {QStringLiteral("2|2|40")}, "5 0", {QStringLiteral("40")});
        linha("typed beyond the stock", "+APOSTILA +APOSTILA =6", acima.arg("APOSTILA").arg(5), duas, duas, "3 2",
            {QStringLiteral("90")});
        linha("quantity 0", "+APOSTILA =0", invalida, {QStringLiteral("1|1|45")}, {QStringLiteral("1|1|45")}, "4 2",
            {QStringLiteral("45")});
        linha("quantity -1", "+APOSTILA =-1", invalida, {QStringLiteral("1|1|45")}, {QStringLiteral("1|1|45")}, "4 2",
            {QStringLiteral("45")});
        linha("quantity 99999", "+APOSTILA =99999", acima.arg("APOSTILA").arg(5), {QStringLiteral("1|1|45")},
            {QStringLiteral("1|1|45")}, "4 2", {QStringLiteral("45")});
        linha("no material", "", QString(), {}, {}, "5 2", {});
        // A saved enrolment edited: its stored row takes the new units, and
        // only those leave the stock.
        linha("picked again after a save", "+APOSTILA +APOSTILA S +APOSTILA", QString(), {QStringLiteral("1|3|135")},
            {QStringLiteral("1|3|135")}, "2 2", {QStringLiteral("90")});
        linha("stored row set to 4", "+APOSTILA S =4", QString(), {QStringLiteral("1|4|180")},
            {QStringLiteral("1|4|180")}, "1 2", {QStringLiteral("45")});
        linha("stored row beyond the stock", "+APOSTILA +APOSTILA S =6", acima.arg("APOSTILA").arg(3), duas, duas,
            "3 2", {QStringLiteral("90")});
        // Another desk took the stock after the pick: the save reads the
        // stock under its lock and keeps nothing.
        linha("another desk took the stock", "+APOSTILA =3 O",
            EstoqueInsuficiente::texto(QStringLiteral("APOSTILA"), 2), {QStringLiteral("1|3|135")}, {}, "2 2", {});
    }
    void materiaisUmaLinhaPorProduto()
    {
        QFETCH(QStringList, passos);
        QFETCH(QString, recusa);
        QFETCH(QStringList, tela);
        QFETCH(QStringList, gravado);
        QFETCH(QString, estoques);
        QFETCH(QStringList, extras);
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ANA"));
        novaMatricula();
        QTest::mouseClick(filho<QPushButton>(w, "pnlMateriaisEscolares"), Qt::LeftButton);
        QTest::mouseClick(filho<QRadioButton>(w, "rbGerarParcelaExtra"), Qt::LeftButton);
        auto *lista = filho<MemDataSet>(w, "FClientDataSetMateriaisMatricula");
        for (const QString &passo : passos) {
            if (passo.startsWith(QLatin1Char('+'))) {
                adicionarMaterial(passo.mid(1));
            } else if (passo.startsWith(QLatin1Char('='))) {
                digitar(filho<QLineEdit>(w, "edtQuantidadeMaterial"), passo.mid(1));
            } else if (passo == QLatin1String("-")) {
                QTest::mouseClick(filho<QPushButton>(w, "sbExcluirMaterial"), Qt::LeftButton);
            } else if (passo == QLatin1String("S")) {
                QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
                QTest::mouseClick(filho<QPushButton>(w, "sbEditarMatricula"), Qt::LeftButton);
                lista->first();
            } else {
                OutraEstacao().executar(QStringLiteral("update MATERIAIS_ESCOLARES set QUANTIDADE = 2 where ID = 1"));
            }
        }
        QStringList naTela;
        for (lista->first(); !lista->eof(); lista->next())
            naTela << QStringLiteral("%1|%2|%3")
                          .arg(lista->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger())
                          .arg(lista->fieldByName(QStringLiteral("QUANTIDADE")).asInteger())
                          .arg(lista->fieldByName(QStringLiteral("VALOR_TOTAL")).asMoney().toDouble());
        QCOMPARE(naTela, tela);
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        QString ultimaRecusa;
        for (const ScriptedDialogs::Shown &caixa : d.shown)
            if (caixa.kind == Dialogs::Kind::Warning || caixa.kind == Dialogs::Kind::Error)
                ultimaRecusa = caixa.text;
        QCOMPARE(ultimaRecusa, recusa);
        QCOMPARE(linhas(QStringLiteral("select ID_PRODUTO, QUANTIDADE, cast(VALOR_TOTAL as integer) from "
                                       "MATERIAIS_ESC_ALUNO order by ID_PRODUTO")),
            gravado);
        QCOMPARE(linhas(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID < 3 order by ID"))
                     .join(QLatin1Char(' ')),
            estoques);
        QCOMPARE(linhas(QStringLiteral("select cast(VALOR_PARCELA as integer) from MENSALIDADES where OBS starting "
                                       "'Parcela extra' order by ID")),
            extras);
    }

    void falhaNasParcelasNaoGuardaNada()
    {
        TestDatabase::exec(QStringLiteral("drop procedure SP_GEN_MENSALIDADES_ID"));
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ANA"));
        novaMatricula();
        adicionarMaterial(QStringLiteral("APOSTILA"));
        QTest::mouseClick(filho<QRadioButton>(w, "rbGerarParcelaExtra"), Qt::LeftButton);
        const int logAntes = contar(QStringLiteral("select count(*) from LOG_EVENTOS"));
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        QVERIFY(!d.shown.isEmpty());
        QCOMPARE(d.shown.last().kind, Dialogs::Kind::Error);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA_MODULO")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATERIAIS_ESC_ALUNO")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES")), 0);
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")), 5);
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS")), logAntes);
        // Still inserting, with its lists: ready to save again.
        QVERIFY(filho<QPushButton>(w, "sbSalvarMatricula")->isEnabled());
        QCOMPARE(filho<MemDataSet>(w, "FClientDataSetMateriaisMatriculaInsert")->recordCount(), 1);
        QCOMPARE(filho<MemDataSet>(w, "FClientDataSetModulosMatriculasInsert")->recordCount(), 1);
    }

    void parcelaExtraNaoVaiParaOutraMatricula()
    {
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ANA"));
        novaMatricula();
        adicionarMaterial(QStringLiteral("APOSTILA"));
        QTest::mouseClick(filho<QRadioButton>(w, "rbGerarParcelaExtra"), Qt::LeftButton);
        // Another student is loaded before the save: the option goes.
        localizarAluno(QStringLiteral("BRUNO"));
        novaMatricula();
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where OBS starting 'Parcela extra'")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID_ALUNO = 2")), 10);
    }

    void editarSoMatriculaAtiva()
    {
        ScriptedDialogs d;
        localizarAluno(QStringLiteral("ANA"));
        novaMatricula();
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        TestDatabase::exec(QStringLiteral("update MATRICULA set SITAUCAO_MATRICULA = 'Trancada'"));
        localizarAluno(QStringLiteral("ANA"));
        QTest::mouseClick(filho<QPushButton>(w, "sbEditarMatricula"), Qt::LeftButton);
        QCOMPARE(d.lastText(), QStringLiteral("ERRO! Não é possível editar um aluno que não esteja ativo"));
        QVERIFY(filho<QLineEdit>(w, "edtPacote")->isReadOnly()
            && filho<QLineEdit>(w, "edtQuantidadeParcelas")->isReadOnly());
    }

    void whatsappSoDigitos()
    {
        RecordingShell shell;
        localizarAluno(QStringLiteral("ANA"));
        QTest::mouseClick(filho<QPushButton>(w, "btWhatsappAlunoDesktop"), Qt::LeftButton);
        QTest::mouseClick(filho<QPushButton>(w, "btWhatsappAluno"), Qt::LeftButton);
        QCOMPARE(shell.opened.size(), 2);
        QCOMPARE(shell.opened.at(0), QStringLiteral("whatsapp://send?phone=11987654321"));
        QVERIFY(shell.opened.at(1).endsWith(QStringLiteral("/send?phone=11987654321")));
        QVERIFY(shell.started.isEmpty());
        localizarAluno(QStringLiteral("BRUNO"));
        QTest::mouseClick(filho<QPushButton>(w, "btWhatsappAlunoDesktop"), Qt::LeftButton);
        QCOMPARE(shell.opened.size(), 2);
    }

    void acoesRapidasRecusadas_data()
    {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("acao");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("finalizar trancada")
            << QStringLiteral("Trancada") << 0
            << QStringLiteral("ATENÇÃO! Não é possível finalizar um aluno que não esteja com a matrícula Ativa");
        QTest::newRow("reativar ativa") << QStringLiteral(
            "ATIVA") << 1 << QStringLiteral("ATENÇÃO! Não é possível reativar uma matrícula que já esta ativa");
        QTest::newRow("cancelar cancelada") << QStringLiteral(
            "Cancelada") << 2 << QStringLiteral("ATENÇÃO! Não é possível Cancelar uma matrícula que não esteja ativa");
        QTest::newRow("trancar finalizada") << QStringLiteral(
            "Finalizada") << 3 << QStringLiteral("ATENÇÃO! Não é possível Trancar uma matrícula que não esteja ativa");
        QTest::newRow("frequencia trancada")
            << QStringLiteral("Trancada") << 4
            << QStringLiteral("ATENÇÃO! Só é possível lançar a frequência de um aluno com matrícula Ativa");
        QTest::newRow("reposicao desistente")
            << QStringLiteral("Desistente") << 5
            << QStringLiteral(
                   "ATENÇÃO! Não é possível lançar uma reposição para um aluno que não esteja com matrícula Ativa");
    }
    void acoesRapidasRecusadas()
    {
        QFETCH(QString, situacao);
        QFETCH(int, acao);
        QFETCH(QString, recusa);
        QPushButton *botoes[] = {filho<QPushButton>(w, "btAcaoRapida1"), filho<QPushButton>(w, "btAcaoRapida2"),
            filho<QPushButton>(w, "btAcaoRapida3"), filho<QPushButton>(w, "btAcaoRapida4"),
            filho<QPushButton>(w, "btAcaoRapida5"), filho<QPushButton>(w, "btAcaoRapida6")};
        // A button stays disabled until its quick-access window is built;
        // the refusal comes before the window is looked for, so it is
        // checked on the button enabled here.
        botoes[acao]->setEnabled(true);
        ScriptedDialogs d;
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values "
                                          "(7, 1, 'ANA SOUZA', '%1')")
                               .arg(situacao));
        localizarAluno(QStringLiteral("ANA"));
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuConsultar"), Qt::LeftButton);
        QTest::mouseClick(filho<QPushButton>(w, "SpeedButton21"), Qt::LeftButton);
        QTest::mouseClick(botoes[acao], Qt::LeftButton);
        QCOMPARE(d.texts(), QStringList{recusa});
    }

    // "Ficha do aluno" opens the reports' record sheet on the enrolment
    // shown (12, while 120 exists), and on none while none is shown; no
    // right is read on the way.
    void fichaDoAlunoNaMatriculaMostrada()
    {
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values "
                                          "(12, 1, 'ANA SOUZA', 'ATIVA')"));
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values "
                                          "(120, 2, 'BRUNO LIMA', 'ATIVA')"));
        TestDatabase::exec(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, TURMA) values "
                                          "(1, 1, 12, 'TURMA DA ANA')"));
        TestDatabase::exec(QStringLiteral("update ACESSO_RECURSOS set REL_FICHA_ALUNO = 'NAO'"));
        ScriptedDialogs d;
        // The sheet's name line and its classes' first cell, as shown.
        auto ficha = [&] {
            QStringList visto;
            QTimer espera;
            connect(&espera, &QTimer::timeout, this, [&] {
                QWidget *j = QApplication::activeModalWidget();
                if (!j || j == w.get() || !visto.isEmpty())
                    return;
                visto << j->objectName() << j->findChild<QLabel *>(QStringLiteral("lblNome"))->text();
                auto *turmas = j->findChild<QTableView *>(QStringLiteral("DBGridTurmas"));
                QAbstractItemModel *m = turmas->model();
                for (int c = 0; c < m->columnCount(); ++c)
                    if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Turma"))
                        visto << (m->rowCount() ? m->index(0, c).data().toString() : QString());
                j->close();
            });
            espera.start(10);
            QTest::mouseClick(filho<QPushButton>(w, "pnlMenuFichaAluno"), Qt::LeftButton);
            return visto;
        };
        QVERIFY(filho<QPushButton>(w, "pnlMenuFichaAluno")->isEnabled());
        QCOMPARE(ficha(),
            (QStringList{QStringLiteral("FormRelatorioFichaMatriculaAluno2"), QStringLiteral("Aluno(a):"), QString()}));
        localizarAluno(QStringLiteral("ANA"));
        QCOMPARE(ficha(),
            (QStringList{QStringLiteral("FormRelatorioFichaMatriculaAluno2"), QStringLiteral("Aluno(a): ANA SOUZA"),
                QStringLiteral("TURMA DA ANA")}));
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('/'))));
    }
};

BRV_TEST_MAIN_TELA(TestJanelaAlunos, 1366, 768)
#include "tst_janela_alunos.moc"
