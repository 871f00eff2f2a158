/*
 * Creates the search box, grid and rich-text panel under the parent passed in, so that the windows
 * using them look and behave alike. The grid model stays with the caller, which fills it and then
 * calls ajustar().
 */
#include "Lista.Modelos.Documento.h"
#include "Classe.Entity.Modelos.Documentos.h"
#include "Colunas.h"
#include "Controles.h"
#include "Form.Modelo.Base.h"
#include "Form.Tags.Contrato.h"
#include "GridModel.h"
#include "Painel.Texto.Rico.h"
#include <QLineEdit>
#include <QTableView>
#include <QTextEdit>

using namespace Qt::StringLiterals;

QLineEdit *ListaModelosDocumento::pesquisa(QWidget *pai, const QString &dica)
{
    auto *edit = new QLineEdit(pai);
    edit->setObjectName(u"edtPesquisa"_s);
    edit->setPlaceholderText(dica);
    edit->setAccessibleName(dica);
    Colunas::limitar(edit, TClasseEntityModeloDocumento::colunas()[u"DESCRICAO"_s]);
    return edit;
}

QTableView *ListaModelosDocumento::grade(QWidget *pai, GridModel *modelo)
{
    QTableView *grade = TFormModeloBase::criarGrade(pai, u"DBGrid1"_s);
    GridModel::bindSelection(grade, modelo);
    return grade;
}

void ListaModelosDocumento::ajustar(QTableView *grade, GridModel *modelo)
{
    Controles::larguras(grade, modelo);
    Controles::chaves(grade, {u"DESCRICAO"_s});
}

TPainelTextoRico *ListaModelosDocumento::painel(QWidget *pai, QWidget *janela)
{
    auto *painel = new TPainelTextoRico(pai);
    painel->editor()->setAccessibleName(u"Documento"_s);
    // The lambda keeps the bare pointer `janela`, which must therefore live as long as the panel.
    // The tags window is built anew at each request.
    painel->aoPedirTags([janela] {
        TFormTagsDoContrato tags(janela);
        tags.exec();
    });
    return painel;
}
