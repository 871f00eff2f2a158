#pragma once
// What the courses tests share: the rows of a table as text, picking a row
// of a register's grid by what it shows, and answering the lookup window
// that a click opens.
#include "DataSet.h"
#include "Form.Localizar.h"
#include "Form.Modelo.Cadastros.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace CursosTeste {

using TestDatabase::linhas;

// Clicks the grid row whose column (by its title) shows the text.
inline bool selecionar(TFormModeloBaseCadastros &janela, const QString &titulo, const QString &texto)
{
    GridModel *grade = janela.DataSource1;
    int coluna = -1;
    for (int c = 0; c < grade->columnCount(); ++c)
        if (grade->headerData(c, Qt::Horizontal).toString() == titulo)
            coluna = c;
    for (int r = 0; coluna >= 0 && r < grade->rowCount(); ++r) {
        if (grade->index(r, coluna).data().toString() == texto) {
            janela.DBGrid2->scrollTo(grade->index(r, coluna));
            QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {},
                QPoint(janela.DBGrid2->columnViewportPosition(coluna) + 5, janela.DBGrid2->rowViewportPosition(r) + 5));
            return true;
        }
    }
    return false;
}

// Runs `abrir` (a click, a key) and, if it opens the lookup window, `acao`
// on it while it shows. Returns the lookup's caption, empty when none opened
// (and marked when the action left it open: it is then closed).
inline QString comLocalizar(
    const std::function<void()> &abrir, const std::function<void(TFormLocalizarRegistro &)> &acao)
{
    QString titulo;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto *j = qobject_cast<TFormLocalizarRegistro *>(QApplication::activeModalWidget())) {
            vigia.stop();
            titulo = j->lblCaption->text();
            acao(*j);
            if (j->isVisible()) {
                titulo += QStringLiteral(" (left open)");
                j->reject();
            }
        }
    });
    QWidget *ativa = QApplication::activeWindow();
    vigia.start(10);
    abrir();
    vigia.stop();
    // A desktop gives the window its focus back when the lookup closes; the
    // offscreen platform leaves that to the window system, so it is done
    // here (the window's keys need it).
    if (ativa && !QApplication::activeWindow()) {
        ativa->activateWindow();
        (void)QTest::qWaitForWindowActive(ativa);
    }
    return titulo;
}

// Searches the lookup by its second field (the name) and picks the first row found.
inline std::function<void(TFormLocalizarRegistro &)> escolher(const QString &texto)
{
    return [texto](TFormLocalizarRegistro &j) {
        j.cbPesquisar->setCurrentIndex(1);
        j.SearchBox2->setText(texto);
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QTest::mouseClick(j.SpeedButton2, Qt::LeftButton);
    };
}

// Closes the lookup without a choice.
inline void cancelar(TFormLocalizarRegistro &j) { QTest::mouseClick(j.SpeedButton3, Qt::LeftButton); }

} // namespace CursosTeste
