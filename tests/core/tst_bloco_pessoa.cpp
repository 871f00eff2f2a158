// The person block every person register shares, over each window that
// has it: the postal-code lookup into the address (and the window's rule
// for a state that is not in its list), and the CPF or CNPJ verdict beside
// its box; and the pending photo of the windows that keep one.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Form.Cadastro.Consultores.h"
#include "Form.Cadastro.Contatos.h"
#include "Form.Cadastro.Empresa.h"
#include "Form.Cadastro.Funcionarios.h"
#include "Form.Cadastro.Interessados.h"
#include "Form.Cadastro.Professores.h"
#include "InstallationSettings.h"
#include "Painel.Foto.h"
#include "Servidor.Cep.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// One window's person block, as a user reaches it.
struct Bloco
{
    // Owns the window. The other pointers are widgets belonging to it, so they are valid only
    // while the Bloco lives, and a Bloco can be moved but not copied.
    std::unique_ptr<TFormModeloBaseCadastros> janela;
    QLineEdit *cep, *endereco, *bairro, *complemento, *cidade;
    QComboBox *estado;
    QPushButton *buscarCep;
    QLineEdit *documento = nullptr; // CPF or CNPJ; none on the contacts
    QLabel *rotuloDocumento = nullptr;
};

// Takes ownership of the window and picks the boxes by their member names, which the registers
// share. The lookup button is passed in because its name differs between windows; the document
// fields keep their null defaults until the caller sets them.
template <class J> Bloco bloco(J *j, QPushButton *buscarCep)
{
    return {std::unique_ptr<TFormModeloBaseCadastros>(j), j->edtCEP, j->edtEndereco, j->edtBairro, j->edtComplemento,
        j->edtCidade, j->edtEstado, buscarCep};
}

using Criar = std::function<Bloco()>;

// The data rows below choose a window by its position here, 0 for employees to 5 for the company,
// so a new one goes at the end. These are functions because the table is built before the
// application exists, when no widget may be created, and because each test needs a new window.
const Criar Janelas[] = {
    [] {
        auto *j = new TFormCadastroFuncionarios;
        Bloco b = bloco(j, j->SpeedButton3);
        b.documento = j->edtCPF;
        b.rotuloDocumento = j->lblCPF;
        return b;
    },
    [] {
        auto *j = new TFormCadastroProfessores;
        Bloco b = bloco(j, j->sbBuscarCep);
        b.documento = j->edtCPF;
        b.rotuloDocumento = j->Label5;
        return b;
    },
    [] {
        auto *j = new TFormCadastroConsultores;
        Bloco b = bloco(j, j->sbPesquisarCEP);
        b.documento = j->edtCPF;
        b.rotuloDocumento = j->lblCPF;
        return b;
    },
    [] {
        auto *j = new TFormCadastroInteressados;
        Bloco b = bloco(j, j->sbBuscarCep);
        b.documento = j->edtCPF;
        b.rotuloDocumento = j->lblCPF;
        return b;
    },
    [] {
        // Both document pointers stay null here, which is why documentVerdict has no row for the
        // contacts.
        auto *j = new TFormCadastroContatos;
        return bloco(j, j->sbPesquisarCEP);
    },
    [] {
        auto *j = new TFormCadastroEmpresa;
        Bloco b = bloco(j, j->btnBuscarCep);
        b.documento = j->edtCNPJ;
        b.rotuloDocumento = j->Label4;
        return b;
    },
};

// An answer with two addresses that differ in every field, the second one's state given by the
// caller. The first has a complement and the second none, so a lookup that merged the two would
// leave "lado ímpar" behind.
QByteArray endereco(const char *uf)
{
    return QStringLiteral(
        R"([{"cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "lado ímpar", "bairro": "Sé",
             "localidade": "São Paulo", "uf": "SP"},
            {"cep": "01001-001", "logradouro": "Avenida Paulista", "complemento": "", "bairro": "Bela Vista",
             "localidade": "Campinas", "uf": "%1"}])")
        .arg(QString::fromLatin1(uf))
        .toUtf8();
}

// A box is judged when it loses the focus, so it has to receive it first. This works only in a
// window that is already shown, hence the wait for exposure in the caller.
void sair(QLineEdit *caixa, QWidget *outra)
{
    caixa->setFocus();
    outra->setFocus();
}

} // namespace

class TestBlocoPessoa : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row as well, so each starts with a new database, the same user and
    // the same time, and can count rows from zero.
    void init()
    {
        m_banco = TestDatabase::fresh();
        Sessao::entrar(7, QStringLiteral("MARIA"));
        Clock::pin(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
    }
    void cleanup() { Clock::pin(QDateTime()); }

    void addressFromThePostalCode_data()
    {
        QTest::addColumn<int>("janela");
        // What the state box shows when the service names a state that is
        // not in its list: a list empties, an editable box takes the text,
        // the company's box keeps the state it had.
        QTest::addColumn<QString>("estadoForaDaLista");
        // The employees' state box is the editable one, so an unknown "XX" stays in it as text.
        QTest::newRow("funcionarios") << 0 << QStringLiteral("XX");
        QTest::newRow("professores") << 1 << QString();
        QTest::newRow("consultores") << 2 << QString();
        QTest::newRow("interessados") << 3 << QString();
        QTest::newRow("contatos") << 4 << QString();
        // RJ is what the first lookup of the same test puts in the box; the second, with XX,
        // leaves it alone.
        QTest::newRow("empresa") << 5 << QStringLiteral("RJ");
    }
    void addressFromThePostalCode()
    {
        QFETCH(int, janela);
        QFETCH(QString, estadoForaDaLista);
        TestProgramDir programa(m_banco);
        ServidorCep servidor;
        InstallationSettings::Values v;
        v.postalCodeServiceUrl = servidor.url();
        // Written before the window is made, so the lookup goes to the local server of this test
        // and not to a public service.
        InstallationSettings::write(programa.file(QStringLiteral("Config/instalacao.conf")), v);
        ScriptedDialogs dialogs;
        Bloco b = Janelas[janela]();
        b.janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.janela.get()));

        // Browsing: no lookup.
        b.cep->setText(QStringLiteral("01001000"));
        b.buscarCep->click();
        // The server records each request it gets, so an empty list shows that nothing was sent,
        // not merely that the boxes stayed as they were.
        QVERIFY(servidor.pedidos.isEmpty());

        // F2 takes the window out of browsing. The CEP is then set again, so the lookup does not
        // depend on what that change does to the boxes.
        QTest::keyClick(b.janela.get(), Qt::Key_F2);
        b.cep->setText(QStringLiteral("01001000"));
        servidor.corpo = endereco("RJ");
        b.buscarCep->click();
        // One click sends one request, with the eight digits in the path, although the answer
        // holds two addresses.
        QCOMPARE(servidor.pedidos, QStringList{QStringLiteral("GET /ws/01001000/json/ HTTP/1.1")});
        // The last address the service gives stays.
        QCOMPARE(b.cep->text(), QStringLiteral("01001-001"));
        // "Rua " is put before whatever street the service names, even one that already begins
        // with its own kind: "Avenida Paulista" becomes "Rua Avenida Paulista".
        QCOMPARE(b.endereco->text(), QStringLiteral("Rua Avenida Paulista"));
        QCOMPARE(b.complemento->text(), QString());
        QCOMPARE(b.bairro->text(), QStringLiteral("Bela Vista"));
        QCOMPARE(b.cidade->text(), QStringLiteral("Campinas"));
        QCOMPARE(b.estado->currentText(), QStringLiteral("RJ"));

        // The same answer with another state, so a difference after this click comes from the
        // state alone.
        servidor.corpo = endereco("XX");
        b.buscarCep->click();
        QCOMPARE(servidor.pedidos.size(), 2);
        QCOMPARE(b.estado->currentText(), estadoForaDaLista);
        // A state missing from the list is dealt with silently, without a message to the user.
        QVERIFY(dialogs.texts().isEmpty());
    }

    // The address boxes and the lookup button the registers make alike: the
    // street, district, complement and city type in upper case and stop at
    // their column's size, the CEP in upper case where the window asks, the
    // button is never reached with the tab key.
    void addressBoxesAsTyped_data()
    {
        QTest::addColumn<int>("janela");
        QTest::addColumn<QString>("cepDigitado");
        // The employees, interested people and contacts turn the CEP to upper case; the teachers
        // and consultants keep it as typed. The letters are there to show this, since digits have
        // no case.
        QTest::newRow("funcionarios") << 0 << QStringLiteral("AB-1");
        QTest::newRow("professores") << 1 << QStringLiteral("ab-1");
        QTest::newRow("consultores") << 2 << QStringLiteral("ab-1");
        QTest::newRow("interessados") << 3 << QStringLiteral("AB-1");
        QTest::newRow("contatos") << 4 << QStringLiteral("AB-1");
    }
    void addressBoxesAsTyped()
    {
        QFETCH(int, janela);
        QFETCH(QString, cepDigitado);
        Bloco b = Janelas[janela]();
        // Real key presses, because setText would go past the limits that apply to typing. They
        // are sent straight to the box, so the window need not be shown.
        QTest::keyClicks(b.cep, QStringLiteral("ab-1"));
        QCOMPARE(b.cep->text(), cepDigitado);
        for (QLineEdit *caixa : {b.endereco, b.bairro, b.complemento, b.cidade}) {
            // Five characters too many, in lower case: a box limited to 60 gets 65 times "a" and
            // must hold 60 times "A".
            const QString longo(caixa->maxLength() + 5, QLatin1Char('a'));
            // A QLineEdit without a limit of its own accepts 32767 characters. Staying under 1000
            // shows that one was set, and keeps the typing below short.
            QVERIFY2(caixa->maxLength() < 1000, qPrintable(caixa->objectName()));
            QTest::keyClicks(caixa, longo);
            QCOMPARE(caixa->text(), QString(caixa->maxLength(), QLatin1Char('A')));
        }
        QCOMPARE(b.buscarCep->text(), QStringLiteral("Buscar CEP"));
        QCOMPARE(b.buscarCep->toolTip(), QStringLiteral("Buscar o endereço pelo CEP"));
        QCOMPARE(b.buscarCep->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b.estado->objectName(), QStringLiteral("edtEstado"));
    }

    // The registers that find a person by a document offer code, name and
    // CPF in that order, the name chosen.
    void searchByDocument_data()
    {
        QTest::addColumn<int>("janela");
        QTest::addColumn<QStringList>("itens");
        const QStringList pessoa{QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF")};
        // The employees also sign in, so their list has the user name as a fourth item after the
        // shared three.
        QTest::newRow("funcionarios") << 0 << (QStringList(pessoa) << QStringLiteral("Usuário"));
        QTest::newRow("professores") << 1 << pessoa;
        QTest::newRow("consultores") << 2 << pessoa;
    }
    void searchByDocument()
    {
        QFETCH(int, janela);
        QFETCH(QStringList, itens);
        Bloco b = Janelas[janela]();
        QStringList vistos;
        for (int i = 0; i < b.janela->cbPesquisar->count(); ++i)
            vistos << b.janela->cbPesquisar->itemText(i);
        // Comparing whole lists checks the order too, not just that the items are present.
        QCOMPARE(vistos, itens);
        QCOMPARE(b.janela->cbPesquisar->currentText(), QStringLiteral("Nome"));
    }

    void documentVerdict_data()
    {
        QTest::addColumn<int>("janela");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("valido");
        QTest::addColumn<QString>("invalido");
        // The check digits are right: the weighted sum of the first nine digits is 295, remainder
        // 9 by 11, giving 2; with that 2 included it is 347, remainder 6, giving 5.
        const QString cpf = QStringLiteral("529.982.247-25");
        // Eleven equal digits pass the check-digit sum, since both digits work out to 1, so this
        // number is refused only if repeated digits are ruled out separately.
        QTest::newRow("funcionarios") << 0 << QStringLiteral("CPF") << cpf << QStringLiteral("111.111.111-11");
        // Too short to be a CPF, so the length has to be judged before any digit is computed.
        QTest::newRow("professores") << 1 << QStringLiteral("CPF") << cpf << QStringLiteral("12345");
        QTest::newRow("consultores") << 2 << QStringLiteral("CPF") << cpf << QStringLiteral("111.111.111-11");
        // Differs from the valid number in the last check digit alone, which a test of the first
        // one would let through. The CNPJ below is spoiled in the same way.
        QTest::newRow("interessados") << 3 << QStringLiteral("CPF") << cpf << QStringLiteral("529.982.247-26");
        QTest::newRow("empresa") << 5 << QStringLiteral("CNPJ") << QStringLiteral("11.222.333/0001-81")
                                 << QStringLiteral("11.222.333/0001-82");
    }
    void documentVerdict()
    {
        QFETCH(int, janela);
        QFETCH(QString, documento);
        QFETCH(QString, valido);
        QFETCH(QString, invalido);
        ScriptedDialogs dialogs;
        Bloco b = Janelas[janela]();
        b.janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.janela.get()));
        QTest::keyClick(b.janela.get(), Qt::Key_F2);
        // Before anything is typed the label holds just the document's name; an empty box is not
        // called invalid.
        QCOMPARE(b.rotuloDocumento->text(), documento);

        // Leaving the box gives the verdict, each time anew.
        for (int vez = 0; vez < 2; ++vez) {
            // Two rounds take the label from plain to red, back to black and to red again, so a
            // verdict that stuck, or added its word a second time, would be caught.
            b.documento->setText(invalido);
            sair(b.documento, b.cidade);
            // Retried because the change of focus may be handled after the call returns.
            QTRY_COMPARE(b.rotuloDocumento->text(), documento + QStringLiteral(" invalido"));
            QVERIFY(b.rotuloDocumento->styleSheet().contains(QLatin1String("red")));
            b.documento->setText(valido);
            sair(b.documento, b.cidade);
            QTRY_COMPARE(b.rotuloDocumento->text(), documento);
            QVERIFY(b.rotuloDocumento->styleSheet().contains(QLatin1String("black")));
        }
        QVERIFY(dialogs.texts().isEmpty());
    }

    void pendingPhotoIsDroppedOnCancelAndNew_data()
    {
        QTest::addColumn<int>("janela");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("funcionarios") << 0 << QStringLiteral("CADASTRO_FUNCIONARIOS");
        QTest::newRow("professores") << 1 << QStringLiteral("CADASTRO_PROFESSORES");
    }
    // A photo loaded and then Cancelar, or loaded while browsing and then
    // Novo, is never saved with the next person; Novo starts with no picture.
    void pendingPhotoIsDroppedOnCancelAndNew()
    {
        QFETCH(int, janela);
        QFETCH(QString, tabela);
        QTemporaryDir dir;
        QImage verde(30, 40, QImage::Format_RGB32);
        verde.fill(Qt::green);
        const QString png = dir.filePath(QStringLiteral("verde.png"));
        QVERIFY(verde.save(png));
        ScriptedDialogs dialogs;
        Bloco b = Janelas[janela]();
        auto *foto = b.janela->findChild<TPainelFoto *>();
        QVERIFY(foto);
        b.janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.janela.get()));
        // Loads the picture through the panel's own button. The path is queued first, because the
        // file question is answered during the click. A failed check in this lambda is recorded
        // but leaves only the lambda.
        auto carregar = [&] {
            dialogs.files << png;
            foto->sbBuscarFoto->click();
            QVERIFY(!foto->Image1->pixmap().isNull());
        };
        // Adds and saves a person without choosing a photo. The picture must be gone right after
        // Novo, before anything is saved, and the camera must not be in front.
        auto gravarNovo = [&](const QString &nome) {
            b.janela->sbNovo->click();
            QVERIFY(foto->Image1->pixmap().isNull());
            QVERIFY(!foto->cameraNaFrente());
            b.janela->findChild<QLineEdit *>(QStringLiteral("edtNome"))->setText(nome);
            // The cast gives null for the teachers, who have no such fields. An employee is also
            // given a user, a matching pair of passwords and an active state.
            if (auto *f = qobject_cast<TFormCadastroFuncionarios *>(b.janela.get())) {
                f->edtUsuario->setText(nome);
                f->edtSenha->setText(QStringLiteral("segredo1"));
                f->edtConfirmarSenha->setText(QStringLiteral("segredo1"));
                f->edtAtivo->setCurrentText(QStringLiteral("SIM"));
            }
            b.janela->sbSalvar->click();
        };

        // First way to leave a photo pending: load it while adding and cancel. ANA, added next,
        // must not get it.
        b.janela->sbNovo->click();
        carregar();
        b.janela->sbCancelar->click();
        gravarNovo(QStringLiteral("ANA"));
        carregar(); // browsing, ANA shown
        // Second way: the photo was loaded while ANA was only being shown, and Novo has to drop it
        // before BIA is saved.
        gravarNovo(QStringLiteral("BIA"));
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt(), 2);
        // count(FOTO) skips nulls, so 0 beside the count of 2 above means that both people were
        // stored and neither has a photo.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(FOTO) from %1").arg(tabela)).toInt(), 0);
        // Two success messages show that both saves went through, so the missing photos are not
        // due to a failed one.
        QCOMPARE(dialogs.texts().count(QStringLiteral("Operação realizada com sucesso!!!")), 2);
    }

private:
    // What init got from TestDatabase::fresh for the current row; the postal-code test hands it to
    // its program folder.
    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestBlocoPessoa, 1366, 768)
#include "tst_bloco_pessoa.moc"
