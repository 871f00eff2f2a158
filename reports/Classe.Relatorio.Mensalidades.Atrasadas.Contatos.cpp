/*
 * Lists unpaid fees with the contact data of student and guardian, and condenses them into one
 * line per enrolment for contacting. The constructor fixes whether fees due today or those due
 * earlier are meant and lays out the contact list in memory. One of the three searches then
 * selects the fees, listarGrid shows them in a grid, and listaDeContatos reads them back from that
 * grid to fill the list that exportar writes. The condensing compares neighbouring rows only, so
 * it depends on the order by enrolment that each search appends.
 */
#include "Classe.Relatorio.Mensalidades.Atrasadas.Contatos.h"
#include "Clock.h"
#include "Errors.h"
#include "GridModel.h"

namespace {
const QString kNao = QStringLiteral("Nao");
// One contact line per enrolment: the enrolment's fees come together.
const QString kOrdem = QStringLiteral(" ORDER BY ID_MATRICULA, ID");
} // namespace

const Colunas::Vista &TClasseEntityContatosMensalidadesAtrasada::tabela()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    static const Colunas::Tabela descricao(QStringLiteral("REL_MENSALIDADES_CONTATO001"),
        {c("ID", I), c("ID_ALUNO", I), c("ID_MATRICULA", I), c("NOME_ALUNO", T, 150), c("QUANTIDADE_PARCELAS", I),
            c("DATA_VENCIMENTO", FieldType::Date), c("SITUACAO", T, 20), c("TELEFONE_ALUNO", T, 20),
            c("CELULAR_ALUNO", T, 20), c("WHATSAPP_ALUNO", T, 20), c("EMAIL_ALUNO", T, 150), c("RESPONSAVEL", T, 100),
            c("TELEFONE_RESPONSAVEL", T, 20), c("CELULAR_RESPONSAVEL", T, 20), c("WHATSAPP_RESPONSAVEL", T, 20),
            c("EMAIL_RESPONSAVEL", T, 150)});
    static const Colunas::Vista t = Colunas::Vista::completa(QStringLiteral("relatorioContatosAtrasadas"), descricao);
    return t;
}

// The operator chosen here serves mensalidadesAtrasadas and sqlPesquisa for the object's whole
// life: Hoje gives "=", anything else "<", so a fee due today is not counted as overdue.
TClasseEntityContatosMensalidadesAtrasada::TClasseEntityContatosMensalidadesAtrasada(Vencimento vencimento)
    // Nothing is read until the window asks for its fees: the view read
    // whole, in stored order, would walk every instalment with a
    // guardian look-up for each row before the window shows.
    : TEntityRelatorio(tabela(), {.mensagensB = true}, false),
      FComparacao(vencimento == Vencimento::Hoje ? QStringLiteral("=") : QStringLiteral("<")),
      FClientDataSet(std::make_unique<MemDataSet>())
{
    const bool hoje = vencimento == Vencimento::Hoje;
    // Keeps a field's definition and its label together, so that the two loops below work from one
    // list.
    struct Campo
    {
        const char *nome;
        FieldType tipo;
        int tamanho;
        QString rotulo;
    };
    const FieldType T = FieldType::String, I = FieldType::Integer;
    const QList<Campo> campos{
        {"matricula", I, 0, QStringLiteral("Matrícula")},
        {"nome", T, 75, QStringLiteral("Nome")},
        {"qtde_par_atrasadas", I, 0, QStringLiteral("Qtde. Parcelas atrasadas")},
        {"Tel_aluno", T, 20, QStringLiteral("Telefone do aluno")},
        {"cel_aluno", T, 20, QStringLiteral("Celular do aluno")},
        {"whats_aluno", T, 20, hoje ? QStringLiteral("WhatsApp do aluno") : QStringLiteral("WhatsApp do Aluno")},
        {"email_aluno", T, 255, QStringLiteral("E-mail do aluno")},
        {"responsavel", T, 75, QStringLiteral("Responsável")},
        {"tel_responsavel", T, 20, QStringLiteral("Telefone do responsável")},
        {"cel_responsavel", T, 20, QStringLiteral("Celular do responsável")},
        {"whats_responsavel", T, 20, QStringLiteral("WhatsApp do responsável")},
        {"email_responsavel", T, 255,
            hoje ? QStringLiteral("E-mail do responsável") : QStringLiteral("E-mail responsável")},
    };
    // The fields are all added before the dataset is created. The labels are then set by position,
    // which works because field i was added from entry i.
    for (const Campo &f : campos)
        FClientDataSet->addField(QString::fromLatin1(f.nome), f.tipo, f.tamanho);
    FClientDataSet->createDataSet();
    for (qsizetype i = 0; i < campos.size(); ++i)
        FClientDataSet->field(int(i)).setDisplayLabel(campos.at(i).rotulo);
}

TClasseEntityContatosMensalidadesAtrasada::~TClasseEntityContatosMensalidadesAtrasada() = default;

std::shared_ptr<iListaContatosMensalidadesAtrasadas> TClasseEntityContatosMensalidadesAtrasada::New(
    Vencimento vencimento)
{
    return std::make_shared<TClasseEntityContatosMensalidadesAtrasada>(vencimento);
}

// Reads today's date at each call, so a window left open past midnight gets the new day when it
// selects again.
iListaContatosMensalidadesAtrasadas &TClasseEntityContatosMensalidadesAtrasada::mensalidadesAtrasadas()
{
    selecionar(QStringLiteral("SELECT * FROM ") + FTabela + QStringLiteral(" WHERE DATA_VENCIMENTO ") + FComparacao
            + QStringLiteral(":D AND SITUACAO =:S") + kOrdem,
        {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), kNao}});
    dados().first();
    return *this;
}

iListaContatosMensalidadesAtrasadas &TClasseEntityContatosMensalidadesAtrasada::sqlPesquisa()
{
    if (FCampo.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
    QVariantHash params{{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), kNao}};
    // The condition's own value travels in params too, so this call has to come before params is
    // handed to selecionar.
    const QString condicao = TclasseQuery::condicaoPrefixo(FTabela, FCampo, FValor, params);
    selecionar(QStringLiteral("SELECT * FROM ") + FTabela + QStringLiteral(" WHERE ") + condicao
            + QStringLiteral(" and DATA_VENCIMENTO ") + FComparacao + QStringLiteral(":D AND SITUACAO =:S") + kOrdem,
        params);
    return *this;
}

// FComparacao plays no part here: both kinds of list get every unpaid fee due from the first day
// to the last, including fees not due yet.
iListaContatosMensalidadesAtrasadas &TClasseEntityContatosMensalidadesAtrasada::sqlPesquisaData()
{
    selecionar(QStringLiteral("SELECT * FROM ") + FTabela
            + QStringLiteral(" WHERE DATA_VENCIMENTO BETWEEN :D1 AND :D2 AND SITUACAO =:S") + kOrdem,
        {{QStringLiteral("D1"), FDataInicial}, {QStringLiteral("D2"), FDataFinal}, {QStringLiteral("S"), kNao}});
    return *this;
}

// The grid must not be null here, unlike in listaDeContatos. It is given the query's own dataset,
// not a copy.
iListaContatosMensalidadesAtrasadas &TClasseEntityContatosMensalidadesAtrasada::listarGrid(GridModel *value)
{
    value->setDataSet(&dados());
    return *this;
}

// Works on whatever dataset the grid holds. The list is emptied first, so a null grid or a closed
// dataset leaves it empty instead of showing old contacts. Enrolments 7, 7, 9 give two lines, with
// counts 2 and 1; in the order 7, 9, 7 they would give three.
iListaContatosMensalidadesAtrasadas &TClasseEntityContatosMensalidadesAtrasada::listaDeContatos(GridModel *fonte)
{
    MemDataSet &lista = *FClientDataSet;
    lista.emptyDataSet();
    DataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds || !ds->active())
        return *this;
    // The rows come ordered by enrolment: one line per enrolment, counting
    // the fees listed for it.
    const QList<QPair<const char *, const char *>> textos{{"nome", "NOME_ALUNO"}, {"Tel_aluno", "TELEFONE_ALUNO"},
        {"cel_aluno", "CELULAR_ALUNO"}, {"whats_aluno", "WHATSAPP_ALUNO"}, {"email_aluno", "EMAIL_ALUNO"},
        {"responsavel", "RESPONSAVEL"}, {"tel_responsavel", "TELEFONE_RESPONSAVEL"},
        {"cel_responsavel", "CELULAR_RESPONSAVEL"}, {"whats_responsavel", "WHATSAPP_RESPONSAVEL"},
        {"email_responsavel", "EMAIL_RESPONSAVEL"}};
    // Looked up once; the same field object gives the value of the current row as the loop moves
    // on.
    Field &matricula = ds->fieldByName(QStringLiteral("ID_MATRICULA"));
    int ultima = 0;
    int quantidade = 0;
    // Tells whether a line has been appended but not posted. The starting 0 in ultima cannot tell
    // this, as it could equal a real number.
    bool aberta = false;
    // The count is known only once the enrolment's rows have ended, so it is written just before
    // the line is posted. With no open line this does nothing, which covers the first row and an
    // empty dataset.
    auto fechar = [&] {
        if (!aberta)
            return;
        lista.fieldByName(QStringLiteral("qtde_par_atrasadas")).setAsInteger(quantidade);
        lista.post();
        aberta = false;
    };
    for (ds->first(); !ds->eof(); ds->next()) {
        const int atual = matricula.asInteger();
        // A further fee of the same enrolment only raises the count; its contact texts are not
        // read.
        if (aberta && atual == ultima) {
            ++quantidade;
            continue;
        }
        // Posts the previous enrolment's line before ultima and quantidade are overwritten for the
        // new one.
        fechar();
        ultima = atual;
        quantidade = 1;
        lista.append();
        lista.fieldByName(QStringLiteral("matricula")).setAsInteger(atual);
        for (const auto &[campo, coluna] : textos) {
            // A text longer than the list's field is cut to it.
            Field &destino = lista.fieldByName(QString::fromLatin1(campo));
            // NOME_ALUNO may have 150 characters and "nome" holds 75, so the second half of a
            // full-length name is dropped.
            destino.setAsString(ds->fieldByName(QString::fromLatin1(coluna)).asString().left(destino.size()));
        }
        aberta = true;
    }
    // The last enrolment has no following row to close it, so its line is posted here.
    fechar();
    lista.first();
    return *this;
}

iListaContatosMensalidadesAtrasadas &TClasseEntityContatosMensalidadesAtrasada::exportar()
{
    // Writes the condensed list, not the fees in the grid; until listaDeContatos has run it has no
    // rows.
    Cadastro::exportar(*FClientDataSet);
    return *this;
}
