/*
 * Gives day-entry dialogs their common parts: a month combo, save and cancel buttons, a caption
 * that tells the editing state, and date text helpers. A derived dialog calls criarMes() before
 * mesEscolhido(), and its save handler can end in gravarComLog().
 */
#include "Form.Dia.Agenda.h"
#include "Botoes.Dialogo.h"
#include "Database.h"
#include "Datas.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TFormDiaAgenda::TFormDiaAgenda(const QString &titulo, const QString &registro, const QString &objeto, QWidget *parent)
    : TFormModeloBase(parent), m_titulo(titulo), m_registro(registro)
{
    setObjectName(objeto);
    setWindowTitle(titulo);
}

QComboBox *TFormDiaAgenda::criarMes(QWidget *pai)
{
    edtMes = new QComboBox(pai);
    edtMes->setObjectName(QStringLiteral("edtMes"));
    edtMes->addItems(Datas::meses());
    return edtMes;
}

void TFormDiaAgenda::criarBotoes(std::function<void()> salvar, std::function<void()> cancelar)
{
    const BotoesDialogo botao(this, Panel2, layoutBotoes(), BotoesDialogo::Enter::PressionaFocado);
    // An empty cancelar selects Fecha and connects nothing here; a given one is connected below,
    // and is tested before being moved.
    std::tie(sbSalvar, sbCancelar) = botao.par(QStringLiteral("Salvar"), "sbSalvar", BotoesDialogo::Lado::Direita,
        cancelar ? BotoesDialogo::Cancelar::DoDialogo : BotoesDialogo::Cancelar::Fecha);
    conectar(sbSalvar, &QPushButton::clicked, this, std::move(salvar));
    if (cancelar)
        conectar(sbCancelar, &QPushButton::clicked, this, std::move(cancelar));
}

QString TFormDiaAgenda::mostrarModo(DataSet::State estado)
{
    // Stays empty in any other state, leaving the plain title.
    QString modo;
    if (estado == DataSet::State::Insert)
        modo = QStringLiteral(" (Inserindo um novo %1)").arg(m_registro);
    else if (estado == DataSet::State::Edit)
        modo = QStringLiteral(" (Editando o %1 selecionado)").arg(m_registro);
    lblCaption->setText(m_titulo + modo);
    return m_titulo + modo;
}

// The combo counts from 0, so index 2, the third month, gives "03".
QString TFormDiaAgenda::mesEscolhido() const { return doisDigitos(QString::number(edtMes->currentIndex() + 1)); }

QString TFormDiaAgenda::doisDigitos(const QString &texto)
{
    // "7" becomes "07"; "12" and an empty text are unchanged.
    return texto.size() == 1 ? QLatin1Char('0') + texto : texto;
}

QString TFormDiaAgenda::descricao(const QString &nome, const QString &dia, const QString &mes, const QString &ano)
{
    // Joins the parts as given, without padding: "Prova", "05", "03", "2024" give "Prova
    // 05/03/2024".
    return nome + QLatin1Char(' ') + dia + QLatin1Char('/') + mes + QLatin1Char('/') + ano;
}

void TFormDiaAgenda::gravarComLog(const std::function<void()> &gravar, const QString &linhaLog)
{
    {
        // The row and its event-log line: all of it is kept or none.
        Database::Transaction operacao;
        gravar();
        registrarEvento(linhaLog);
        operacao.commit();
    }
    // Reached only after the commit; an exception from saving or logging leaves the window open.
    close();
}
