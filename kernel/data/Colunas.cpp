#include "Colunas.h"
#include "DataSet.h"
#include "Errors.h"
#include <QLineEdit>

namespace Colunas {

bool Coluna::texto() const { return tipo == FieldType::String || tipo == FieldType::Memo; }

Tabela::Tabela(QString nome, QList<Coluna> colunas) : m_nome(std::move(nome)), m_colunas(std::move(colunas))
{
    for (int i = 0; i < m_colunas.size(); ++i)
        m_indice.insert(m_colunas.at(i).nome, i);
}

const Coluna *Tabela::procurar(const QString &coluna) const
{
    const auto it = m_indice.constFind(coluna.toUpper());
    return it == m_indice.constEnd() ? nullptr : &m_colunas.at(*it);
}

const Coluna &Tabela::operator[](const QString &coluna) const
{
    const Coluna *c = procurar(coluna);
    if (!c)
        throw Exception(QStringLiteral("ERRO! A tabela %1 não tem a coluna %2.").arg(m_nome, coluna));
    return *c;
}

void Tabela::rotular(DataSet &ds) const
{
    for (const Coluna &c : m_colunas) {
        Field *f = ds.findField(c.nome);
        if (!f)
            continue;
        if (!c.rotulo.isEmpty())
            f->setDisplayLabel(c.rotulo);
        if (c.largura > 0)
            f->setDisplayWidth(c.largura);
        if (!c.formato.isEmpty())
            f->setDisplayFormat(c.formato);
        f->setVisible(c.visivel);
    }
}

void Tabela::escrever(DataSet &ds, const QString &coluna, const QVariant &valor) const
{
    Colunas::escrever(ds, (*this)[coluna], valor);
}

void Tabela::limpar(DataSet &ds, const QString &coluna) const { ds.fieldByName((*this)[coluna].nome).clear(); }

namespace {
    QDate comoData(const QVariant &v)
    {
        return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    }
    QTime comoHora(const QVariant &v)
    {
        return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
    }
} // namespace

void escrever(DataSet &ds, const Coluna &coluna, const QVariant &valor)
{
    Field &f = ds.fieldByName(coluna.nome);
    switch (coluna.tipo) {
    case FieldType::Date: {
        const QDate d = comoData(valor);
        if (!ZeroDate::isNoDate(d))
            f.setAsDate(d);
        return;
    }
    case FieldType::DateTime: {
        const QDateTime dt =
            valor.metaType().id() == QMetaType::QDate ? valor.toDate().startOfDay() : valor.toDateTime();
        if (dt.isValid() && !ZeroDate::isNoDate(dt.date()))
            f.setAsDateTime(dt);
        return;
    }
    case FieldType::Time: {
        const QTime t = comoHora(valor);
        if (t.isValid())
            f.setAsTime(t);
        return;
    }
    default:
        break;
    }
    if (valor.isNull()) {
        f.clear();
        return;
    }
    switch (coluna.tipo) {
    case FieldType::String:
    case FieldType::Memo:
        conferirTamanho(coluna, valor.toString());
        f.setAsString(valor.toString());
        return;
    case FieldType::Blob:
        f.setAsBytes(valor.toByteArray());
        return;
    default:
        f.setValue(valor); // the field converts to its own type
    }
}

int caracteres(const QString &texto) { return int(texto.toUcs4().size()); }

void conferirTamanho(const Coluna &coluna, const QString &texto)
{
    if (coluna.tamanho > 0 && caracteres(texto) > coluna.tamanho)
        throw Exception(QStringLiteral("ERRO! O campo %1 aceita no máximo %2 caracteres.")
                            .arg(coluna.legenda())
                            .arg(coluna.tamanho));
}

void limitar(QLineEdit *edit, const Coluna &coluna)
{
    // QLineEdit counts UTF-16 units: never more characters than the column
    // holds, at the price of fewer for characters outside the BMP.
    if (edit && coluna.texto() && coluna.tamanho > 0)
        edit->setMaxLength(coluna.tamanho);
}

namespace {
    QList<const Tabela *> &registro()
    {
        static QList<const Tabela *> tabelas;
        return tabelas;
    }
} // namespace

void registrar(const Tabela &tabela)
{
    if (!registro().contains(&tabela))
        registro().append(&tabela);
}

QList<const Tabela *> registradas() { return registro(); }

} // namespace Colunas
