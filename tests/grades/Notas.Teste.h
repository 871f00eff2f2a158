#pragma once
// What the grade tests share: a school with students in every enrolment
// state, one enrolment with three modules, a teacher and the periods, and
// answering a modal window a click opens.
#include "../courses/Cursos.Teste.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace NotasTeste {

using CursosTeste::linhas;

// ANA (10, active, three modules), BRUNO (20, locked), CARLA (30,
// cancelled), DANIEL (40, finished), ELISA (50, active, no module).
inline void escola()
{
    const char *alunos[] = {
        "(1, 'ANA SOUZA', '12.345.678-9', 'SSP', '2001-05-04', '529.982.247-25')",
        "(2, 'BRUNO LIMA', '', '', NULL, '')",
        "(3, 'CARLA DIAS', '', '', NULL, '')",
        "(4, 'DANIEL ROCHA', '', '', NULL, '')",
        "(5, 'ELISA MOTA', '', '', NULL, '')",
    };
    for (const char *a : alunos)
        TestDatabase::exec(
            QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, RG, ORGAO_EXPEDIDOR, DATA_NASCIMENTO, CPF) values ")
            + QString::fromUtf8(a));
    const char *matriculas[] = {
        "(10, 1, 'ANA SOUZA', 'ATIVA', 3, 'INGLÊS KIDS')",
        "(20, 2, 'BRUNO LIMA', 'Trancada', 3, 'INGLÊS KIDS')",
        "(30, 3, 'CARLA DIAS', 'Cancelada', 3, 'INGLÊS KIDS')",
        "(40, 4, 'DANIEL ROCHA', 'Finalizada', 3, 'INGLÊS KIDS')",
        "(50, 5, 'ELISA MOTA', 'ATIVA', 4, 'EXCEL AVANÇADO')",
    };
    for (const char *m : matriculas)
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA, "
                                          "ID_PACOTE, PACOTE) values ")
            + QString::fromUtf8(m));
    TestDatabase::exec(QStringLiteral("update MATRICULA set DATA_MATRICULA = '2025-02-03' where ID = 10"));
    // Stored out of their key order: the picker lists them by key.
    const char *modulos[] = {"(103, 1, 'ANA SOUZA', 10, 7, 'GRAMÁTICA')", "(101, 1, 'ANA SOUZA', 10, 5, 'CONVERSAÇÃO')",
        "(102, 1, 'ANA SOUZA', 10, 6, 'ESCRITA')"};
    for (const char *m : modulos)
        TestDatabase::exec(QStringLiteral("insert into MATRICULA_MODULO (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                          "ID_MODULO, MODULO) values ")
            + QString::fromUtf8(m));
    TestDatabase::exec(QStringLiteral("insert into CADASTRO_PROFESSORES (ID, NOME) values (1, 'HELENA DUARTE')"));
    TestDatabase::exec(QStringLiteral(
        "insert into CONFIG_NOTAS (ID, MEDIA_APROVACAO, SOMAR, DIVIDIR_POR, OBS) values (1, 7, 'Nao', 3, '')"));
    TestDatabase::exec(QStringLiteral("insert into BIMESTRE (ID, BIMESTRE) values (1, '1º BIMESTRE')"));
    TestDatabase::exec(QStringLiteral("insert into BIMESTRE (ID, BIMESTRE) values (2, '2º BIMESTRE')"));
}

// Runs `abrir` and, when it opens a modal window of type T, `acao` on it;
// true when such a window opened (one the action left open is closed).
template <class T> bool comModal(const std::function<void()> &abrir, const std::function<void(T &)> &acao)
{
    bool abriu = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto *j = qobject_cast<T *>(QApplication::activeModalWidget())) {
            vigia.stop();
            abriu = true;
            acao(*j);
            if (j->isVisible())
                j->reject();
        }
    });
    QWidget *ativa = QApplication::activeWindow();
    vigia.start(10);
    abrir();
    vigia.stop();
    if (ativa && !QApplication::activeWindow()) {
        ativa->activateWindow();
        (void)QTest::qWaitForWindowActive(ativa);
    }
    return abriu;
}

// Picks an item of a combo box's list as a user does (its popup).
inline void escolherItem(QComboBox *combo, const QString &texto)
{
    combo->setFocus();
    combo->showPopup();
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->view()->setCurrentIndex(combo->model()->index(i, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
}

// The event-log sentences, oldest first.
inline QStringList eventos() { return linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }

} // namespace NotasTeste
