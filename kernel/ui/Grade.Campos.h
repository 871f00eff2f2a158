#pragma once
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

// A register's page in two columns of labelled controls, so that a long row
// fits a small screen (the person registers, the agenda's registers).
class GradeCampos
{
public:
    GradeCampos() : m_corpo(new QWidget), m_grade(new QGridLayout(m_corpo)) { m_grade->setContentsMargins(0, 0, 0, 0); }
    QWidget *corpo() const { return m_corpo; }
    QGridLayout *grade() const { return m_grade; }
    // The control under its label at (linha, coluna), `largura` columns wide;
    // a label given is used as it is (one whose text changes).
    QLabel *colocar(
        const QString &texto, QWidget *controle, int linha, int coluna, int largura = 1, QLabel *rotulo = nullptr)
    {
        if (!rotulo)
            rotulo = new QLabel(texto);
        rotulo->setBuddy(controle);
        m_grade->addWidget(rotulo, linha, coluna * 2);
        m_grade->addWidget(controle, linha, coluna * 2 + 1, 1, largura * 2 - 1);
        return rotulo;
    }
    // A control with a button at its right.
    static QWidget *comBotao(QWidget *campo, QWidget *botao)
    {
        auto *linha = new QWidget;
        auto *l = new QHBoxLayout(linha);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(campo, 1);
        l->addWidget(botao);
        return linha;
    }

private:
    QWidget *m_corpo;
    QGridLayout *m_grade;
};
