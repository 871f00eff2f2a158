#include "Planilha.h"
#include "Errors.h"
#include "Shell.h"
#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <xlsxwriter.h>

namespace {

QString textoDe(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

bool numero(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

QString Planilha::abrir(const Conteudo &conteudo)
{
    // A name of its own in the temporary folder, kept after this program
    // ends: the desktop's program reads it after we return.
    QTemporaryFile reserva(QDir::temp().filePath(QStringLiteral("lista_de_presenca_XXXXXX.xlsx")));
    reserva.setAutoRemove(false);
    if (!reserva.open())
        throw Exception(
            QStringLiteral("ERRO! Não foi possível criar a planilha na pasta temporária: ") + reserva.errorString());
    const QString caminho = reserva.fileName();
    reserva.close();

    const QByteArray arquivo = QFile::encodeName(caminho);
    lxw_workbook *livro = workbook_new(arquivo.constData());
    if (!livro)
        throw Exception(QStringLiteral("ERRO! Não foi possível criar a planilha ") + caminho);
    const QByteArray titulo = conteudo.titulo.toUtf8();
    lxw_doc_properties propriedades{};
    propriedades.title = const_cast<char *>(titulo.constData());
    workbook_set_properties(livro, &propriedades);
    lxw_worksheet *folha = workbook_add_worksheet(livro, nullptr);

    // Widths fitted to the longest text of each column, as the spreadsheet's
    // own fitting would leave them.
    QList<int> larguras;
    auto medir = [&larguras](int coluna, const QString &texto) {
        while (larguras.size() <= coluna)
            larguras << 0;
        larguras[coluna] = std::max(larguras[coluna], static_cast<int>(texto.size()));
    };
    for (int c = 0; c < conteudo.cabecalho.size(); ++c) {
        worksheet_write_string(
            folha, 0, static_cast<lxw_col_t>(c), conteudo.cabecalho[c].toUtf8().constData(), nullptr);
        medir(c, conteudo.cabecalho[c]);
    }
    for (int l = 0; l < conteudo.linhas.size(); ++l) {
        const QVariantList &linha = conteudo.linhas[l];
        const auto row = static_cast<lxw_row_t>(l + 1);
        for (int c = 0; c < linha.size(); ++c) {
            const QVariant &v = linha[c];
            const auto col = static_cast<lxw_col_t>(c);
            if (v.isNull())
                continue;
            if (numero(v))
                worksheet_write_number(folha, row, col, v.toDouble(), nullptr);
            else
                worksheet_write_string(folha, row, col, v.toString().toUtf8().constData(), nullptr);
            medir(c, textoDe(v));
        }
    }
    for (int c = 0; c < larguras.size(); ++c)
        worksheet_set_column(folha, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), larguras[c] + 2.0, nullptr);

    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR) {
        QFile::remove(caminho);
        throw Exception(QStringLiteral("ERRO! Não foi possível gravar a planilha ") + caminho + QStringLiteral(": ")
            + QString::fromUtf8(lxw_strerror(erro)));
    }
    if (!Shell::instance().open(caminho))
        throw Exception(QStringLiteral("ERRO! Não foi possível abrir a planilha ") + caminho
            + QStringLiteral(". Verifique se há um programa de planilhas instalado."));
    return caminho;
}
