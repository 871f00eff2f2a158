#include "Planilha.h"
#include "Errors.h"
#include "Shell.h"
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTime>
#include <algorithm>
#include <xlsxwriter.h>

namespace {

// Excel's limit for the text of one cell.
constexpr int kMaximoCelula = 32767;
// Columns wider than this many characters wrap what they hold in the
// spreadsheet's own view rather than running off the screen.
constexpr int kLarguraMaxima = 60;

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

lxw_datetime dataHora(const QDate &d, const QTime &t)
{
    lxw_datetime r{};
    if (d.isValid()) {
        r.year = d.year();
        r.month = d.month();
        r.day = d.day();
    }
    if (t.isValid()) {
        r.hour = t.hour();
        r.min = t.minute();
        r.sec = t.second() + t.msec() / 1000.0;
    }
    return r;
}

// What the cell shows, for the column's width.
QString mostrado(Planilha::Tipo tipo, const QVariant &v)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    switch (tipo) {
    case Planilha::Tipo::Dinheiro:
        return QStringLiteral("R$ ") + brasil.toString(v.toDouble(), 'f', 2);
    case Planilha::Tipo::Valor:
        return brasil.toString(v.toDouble(), 'f', 2);
    case Planilha::Tipo::Data:
        return QStringLiteral("00/00/0000");
    case Planilha::Tipo::DataHora:
        return QStringLiteral("00/00/0000 00:00:00");
    case Planilha::Tipo::Hora:
        return QStringLiteral("00:00:00");
    default:
        return v.toString();
    }
}

} // namespace

QString Planilha::nomeFolha(const QString &titulo)
{
    static const QRegularExpression proibidos(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString nome = QString(titulo).replace(proibidos, QStringLiteral(" ")).simplified();
    while (nome.startsWith(QLatin1Char('\'')))
        nome.remove(0, 1);
    nome = nome.left(31).trimmed();
    while (nome.endsWith(QLatin1Char('\'')))
        nome.chop(1);
    return nome.isEmpty() ? QStringLiteral("Planilha") : nome;
}

void Planilha::gravar(const QString &caminho, const Conteudo &conteudo)
{
    const QByteArray arquivo = QFile::encodeName(caminho);
    lxw_workbook *livro = workbook_new(arquivo.constData());
    if (!livro)
        throw Exception(QStringLiteral("ERRO! Não foi possível criar a planilha ") + caminho);
    const QByteArray titulo = conteudo.titulo.toUtf8();
    lxw_doc_properties propriedades{};
    propriedades.title = const_cast<char *>(titulo.constData());
    workbook_set_properties(livro, &propriedades);
    const QByteArray nome = nomeFolha(conteudo.folha.isEmpty() ? conteudo.titulo : conteudo.folha).toUtf8();
    lxw_worksheet *folha = workbook_add_worksheet(livro, nome.constData());

    lxw_format *negrito = workbook_add_format(livro);
    format_set_bold(negrito);
    auto formato = [livro](const char *numero) {
        lxw_format *f = workbook_add_format(livro);
        format_set_num_format(f, numero);
        return f;
    };
    lxw_format *texto = formato("@");
    lxw_format *dinheiro = formato(kFormatoDinheiro);
    lxw_format *valor = formato(kFormatoValor);
    lxw_format *data = formato("dd/mm/yyyy");
    lxw_format *dataHoraF = formato("dd/mm/yyyy hh:mm:ss");
    lxw_format *hora = formato("hh:mm:ss");

    // Widths fitted to the longest text of each column, as the spreadsheet's
    // own fitting would leave them.
    QList<int> larguras;
    auto medir = [&larguras](int coluna, const QString &t) {
        while (larguras.size() <= coluna)
            larguras << 0;
        larguras[coluna] = std::max(larguras[coluna], static_cast<int>(t.size()));
    };
    auto tipo = [&conteudo](int coluna) {
        return coluna < conteudo.tipos.size() ? conteudo.tipos.at(coluna) : Tipo::Automatico;
    };
    for (int c = 0; c < conteudo.cabecalho.size(); ++c) {
        worksheet_write_string(
            folha, 0, static_cast<lxw_col_t>(c), conteudo.cabecalho[c].toUtf8().constData(), negrito);
        medir(c, conteudo.cabecalho[c]);
    }
    if (!conteudo.cabecalho.isEmpty())
        worksheet_freeze_panes(folha, 1, 0);
    for (int l = 0; l < conteudo.linhas.size(); ++l) {
        const QVariantList &linha = conteudo.linhas[l];
        const auto row = static_cast<lxw_row_t>(l + 1);
        for (int c = 0; c < linha.size(); ++c) {
            const QVariant &v = linha[c];
            const auto col = static_cast<lxw_col_t>(c);
            if (v.isNull())
                continue;
            const Tipo t = tipo(c);
            switch (t) {
            case Tipo::Numero:
                worksheet_write_number(folha, row, col, v.toDouble(), nullptr);
                break;
            case Tipo::Dinheiro:
            case Tipo::Valor:
                worksheet_write_number(folha, row, col, v.toDouble(), t == Tipo::Dinheiro ? dinheiro : valor);
                break;
            case Tipo::Data: {
                lxw_datetime d = dataHora(v.toDate(), QTime());
                worksheet_write_datetime(folha, row, col, &d, data);
                break;
            }
            case Tipo::DataHora: {
                const QDateTime dt = v.toDateTime();
                lxw_datetime d = dataHora(dt.date(), dt.time());
                worksheet_write_datetime(folha, row, col, &d, dataHoraF);
                break;
            }
            case Tipo::Hora: {
                lxw_datetime d = dataHora(QDate(), v.toTime());
                worksheet_write_datetime(folha, row, col, &d, hora);
                break;
            }
            case Tipo::Texto:
                worksheet_write_string(
                    folha, row, col, v.toString().left(kMaximoCelula).toUtf8().constData(), texto);
                break;
            case Tipo::Automatico:
                if (numero(v))
                    worksheet_write_number(folha, row, col, v.toDouble(), nullptr);
                else
                    worksheet_write_string(folha, row, col, v.toString().left(kMaximoCelula).toUtf8().constData(),
                        nullptr);
                break;
            }
            medir(c, mostrado(t, v));
        }
    }
    for (int c = 0; c < larguras.size(); ++c) {
        const int largura = std::min(larguras[c], kLarguraMaxima);
        worksheet_set_column(folha, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), largura + 2.0,
            tipo(c) == Tipo::Texto ? texto : nullptr);
    }

    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR) {
        QFile::remove(caminho);
        throw Exception(QStringLiteral("ERRO! Não foi possível gravar a planilha ") + caminho + QStringLiteral(": ")
            + QString::fromUtf8(lxw_strerror(erro)));
    }
}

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
    gravar(caminho, conteudo);
    if (!Shell::instance().open(caminho))
        throw Exception(QStringLiteral("ERRO! Não foi possível abrir a planilha ") + caminho
            + QStringLiteral(". Verifique se há um programa de planilhas instalado."));
    return caminho;
}
