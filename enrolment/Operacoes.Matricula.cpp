#include "Operacoes.Matricula.h"
#include "Edit.Telefone.h"
#include "Avisos.h"
#include "Classe.Atualizar.Dados.Aluno.h"
#include "Classe.Entity.Cadastro.Aluno.h"
#include "Classe.Entity.Cadastro.Materiais.Matricula.h"
#include "Classe.Entity.Cadastro.Turmas.Matriculas.h"
#include "Classe.Entity.Finalizar.Matricula.h"
#include "Classe.Entity.Verificar.Disponibilidade.Turma.h"
#include "Classe.Entity.Reativar.Matricula.h"
#include "Classe.Matricula.Trancar.h"
#include "Classe.Matriculas.Cancelar.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Entity.Cadastro.Modulos.Matricula.h"
#include "Classe.Registros.Vinculados.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Errors.h"
#include "Dialogs.h"
#include "Estoque.Insuficiente.h"
#include "Firebird.h"
#include "Interface.Mensalidades.h"
#include "Limites.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Servicos.h"
#include "Numero.Inteiro.h"
#include <QElapsedTimer>
#include <algorithm>

namespace {

const QString kSemAluno = QStringLiteral("ERRO! Nenhum aluno foi selecionado para a matricula");
const QString kSemPacote = QStringLiteral("ERRO!, Você deve informar o pacote para para a matricula do aluno");
const QString kObsExtra = QStringLiteral("Parcela extra referentes aos materiais incluídos na matricula");
const QString kObsMatricula = QStringLiteral("Valor da matricula");

void data(const Digitado<QDate> &d, const QString &vazia, const QString &invalida)
{
    if (d.vazio)
        Recusa::erro(vazia);
    if (!d.valido())
        Recusa::erro(invalida);
}

// An amount of the enrolment: refused when empty (where `vazio` is given),
// when it is none, and when it is below zero (no amount of an enrolment is),
// the last two with the field's text.
void valor(const Digitado<Money> &m, const QString &vazio, const QString &invalido)
{
    if (m.vazio && !vazio.isEmpty())
        Recusa::erro(vazio);
    if (!m.valido() || *m.valor < Money())
        Recusa::erro(invalido);
}

void inteiroOuZero(const Digitado<int> &n, const QString &invalido)
{
    if (!n.vazio && !n.valido())
        Recusa::erro(invalido);
    if (n.valido() && *n.valor < 0)
        Recusa::erro(invalido);
}

// Every value the enrolment page gives, in the order the page's fields are
// read, each refused with its field's text; then the rows it names.
void conferir(const OperacoesMatricula::PedidoMatricula &p)
{
    if (p.idAluno == 0 || p.nomeAluno.isEmpty())
        Recusa::erro(kSemAluno);
    if (p.idPacote == 0 || p.pacote.isEmpty())
        Recusa::erro(kSemPacote);
    data(p.dataMatricula, QStringLiteral("ERRO! Informe a data de matrícula do aluno"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Data de matricula"));
    valor(p.valorTotalPacote, QStringLiteral("ERRO! Informe o valor total do pacote"),
        QStringLiteral("ERRO! Informe um valor valido para o total do pacote"));
    valor(p.valorTotalPacoteDesconto, QStringLiteral("ERRO! Informe um valor para o total do pacote com desconto"),
        QStringLiteral("ERRO! Informe um valor valido para o total do pacote com desconto"));
    valor(p.valorTotalParcelado, QStringLiteral("Erro! Você deve informar o valor da parcela"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Valor da parcela"));
    valor(p.valorPorParcela, QStringLiteral("ERRO! Informe um valor para o campo Valor da parcela com desconto"),
        QStringLiteral("ERRO! Infome uma valor valido para o campo Valor da parcela com desconto"));
    if (!p.quantidadeParcelas.valido())
        Recusa::erro(Inteiro::naoInteiro(p.quantidadeParcelas.texto));
    // At least one instalment: a count of zero or below would store the
    // enrolment with no series at all.
    if (*p.quantidadeParcelas.valor < 1)
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade parcelado"));
    // No longer series than anywhere else in the system.
    if (*p.quantidadeParcelas.valor > Limites::kMaximoParcelas)
        Recusa::erro(Limites::acimaDoMaximo(
            QStringLiteral("Qtde. Parcelas"), Limites::kMaximoParcelas, QStringLiteral("parcelas")));
    data(p.dataInicio, QStringLiteral("ERRO! Informe a data de inicio do curso"),
        QStringLiteral("ERRO! Informe uma data de início valida "));
    data(p.dataTermino, QStringLiteral("ERRO! Informe a data de previsão de término do curso"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Previsão de término"));
    if (!p.duracaoMediaCurso.valido())
        Recusa::erro(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(p.duracaoMediaCurso.texto));
    // The fee takes no empty text either.
    valor(p.valorMatricula, QString(), QStringLiteral("ERRO! Informe um valor valido para o campo Valor da matricula"));
    const bool nova = p.idMatricula == 0;
    // Due dates are checked where they date instalments: the new series,
    // the fee, the materials' extra instalment.
    if (!p.vencimentoMatricula.vazio && !p.vencimentoMatricula.valido())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o campo Vencimento da matricula"));
    if (nova && p.vencimentoMatricula.valido() && !Datas::plausivel(*p.vencimentoMatricula.valor))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o campo Vencimento da matricula"));
    if ((nova || p.parcelaExtra > Money()) && !Datas::plausivel(p.vencimentoAPartir))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o campo Dia para o vencimento"));
    inteiroOuZero(
        p.qtdeDiasSemana, QStringLiteral("ERRO! Informe um valor valido para o campo Qtde. Dias por semana."));
    inteiroOuZero(
        p.qtdeHorasSemana, QStringLiteral("ERRO! Informe um valor valido para o campo Qtde Horas por semana "));
    for (const OperacoesMatricula::Material &m : p.materiaisIncluir)
        if (m.quantidade < 1)
            Recusa::erro(OperacoesMatricula::quantidadeInvalida());
        else if (m.quantidade > Limites::kMaximoQuantidade)
            Recusa::erro(Limites::acimaDoMaximo(
                QStringLiteral("Quantidade"), Limites::kMaximoQuantidade, QStringLiteral("unidades")));

    // The student and the package looked up in one round trip.
    const QVector<QVariant> achados =
        Database::row(QStringLiteral("select (select 1 from CADASTRO_ALUNO where ID = :aluno), "
                                     "(select 1 from PACOTE where ID = :pacote) from RDB$DATABASE"),
            {{QStringLiteral("aluno"), p.idAluno}, {QStringLiteral("pacote"), p.idPacote}});
    if (achados.value(0).isNull())
        Recusa::erro(kSemAluno);
    if (achados.value(1).isNull())
        Recusa::erro(kSemPacote);
    if (p.idMatricula == 0)
        return;
    const QVariant situacao = SqlDataSet::scalar(
        QStringLiteral("select SITAUCAO_MATRICULA from MATRICULA where ID = :id and ID_ALUNO = :aluno"),
        {{QStringLiteral("id"), p.idMatricula}, {QStringLiteral("aluno"), p.idAluno}});
    if (situacao.isNull())
        Recusa::erro(QStringLiteral("ERRO! Matrícula não encontrada para este aluno."));
    if (situacao.toString() != SituacaoMatricula::ativa())
        Recusa::aviso(QStringLiteral("ERRO! Não é possível editar um aluno que não esteja ativo"));
}

void gravarLinha(TClasseEntityCadastroMatricula &e, const OperacoesMatricula::PedidoMatricula &p)
{
    auto v = [&e](const char *coluna, const QVariant &valor) { e.definirValor(QString::fromLatin1(coluna), valor); };
    auto moeda = [](const Digitado<Money> &m) { return QVariant::fromValue(*m.valor); };
    v("ID_ALUNO", p.idAluno);
    v("NOME_ALUNO", p.nomeAluno);
    v("TIPO_MATRICULA", p.tipoMatricula);
    v("ID_PACOTE", p.idPacote);
    v("PACOTE", p.pacote);
    v("DATA_MATRICULA", *p.dataMatricula.valor);
    v("VALOR_TOTAL_PACOTE", moeda(p.valorTotalPacote));
    v("VALOR_TOTAL_PACOTE_DESCONTO", moeda(p.valorTotalPacoteDesconto));
    v("VALOR_TOTAL_PARCELADO", moeda(p.valorTotalParcelado));
    v("VALOR_POR_PARCELA", moeda(p.valorPorParcela));
    v("QUANTIDADE_PARCELAS", *p.quantidadeParcelas.valor);
    v("DATA_INICIO_CURSO", *p.dataInicio.valor);
    v("DATA_TERMINO_CURSO", *p.dataTermino.valor);
    v("VENCIMENTO_A_PARTIR", p.vencimentoAPartir);
    v("DURACAO_MEDIA_CURSO", *p.duracaoMediaCurso.valor);
    v("SITAUCAO_MATRICULA", p.situacao.isEmpty() ? SituacaoMatricula::ativa() : p.situacao);
    v("ID_CONSULTOR", p.idConsultor);
    v("CONSULTOR", p.consultor);
    v("OBS", p.obs);
    v("VALOR_MATRICULA", moeda(p.valorMatricula));
    v("DATA_VENCIMENTO_MATRICULA", p.vencimentoMatricula.ou(Clock::today()));
    v("QTDE_DIAS_SEMANA", p.qtdeDiasSemana.ou(0));
    v("QTDE_HORAS_SEMANA", p.qtdeHorasSemana.ou(0));
    v("CARNE_ENTREGUE", p.carneEntregue.isEmpty() ? QStringLiteral("NAO") : p.carneEntregue);
    e.getNUMERO_CONTRATO();
    e.gravar();
}

void gravarModulos(int matricula, const OperacoesMatricula::PedidoMatricula &p)
{
    if (p.modulosRemover.isEmpty() && p.modulosIncluir.isEmpty())
        return;
    // Made to write rows: no list is read.
    const auto modulos = std::make_shared<TClasseEntityModulosMatriculas>(Cadastro::SemLista{});
    if (!p.modulosRemover.isEmpty())
        modulos->removerModulo(p.modulosRemover, matricula);
    for (const OperacoesMatricula::Modulo &m : p.modulosIncluir)
        modulos->inserir()
            .getID_ALUNO(p.idAluno)
            .getNOME_ALUNO(p.nomeAluno)
            .getID_MATRICULA(matricula)
            .getID_MODULO(m.idModulo)
            .getMODULO(m.modulo)
            .gravar();
}

// The material rows as the page shows them, one per product (two rows of
// one product are one row of their summed quantity and total).
QList<OperacoesMatricula::Material> umaLinhaPorProduto(const QList<OperacoesMatricula::Material> &materiais)
{
    QList<OperacoesMatricula::Material> linhas;
    for (const OperacoesMatricula::Material &m : materiais) {
        auto igual = std::find_if(
            linhas.begin(), linhas.end(), [&m](const auto &l) { return l.idProduto == m.idProduto; });
        if (igual == linhas.end()) {
            linhas.append(m);
            continue;
        }
        igual->quantidade += m.quantidade;
        igual->total += m.total;
    }
    return linhas;
}

// Runs `ler`, which locks a row until the operation ends. A desk that
// waited for another's change and met it committed runs it again, as long
// as Fb::kEsperaBloqueio seconds allow; past them, or on any other desk's
// lock in the way, the save is refused with the other-workstation message.
template <class Ler> auto comBloqueio(Ler ler) -> decltype(ler())
{
    QElapsedTimer espera;
    espera.start();
    for (;;) {
        try {
            return ler();
        } catch (const EDatabaseError &e) {
            const bool outraMudou = e.hasCode(Fb::Codigo::update_conflict) && !e.hasCode(Fb::Codigo::lock_timeout);
            if (outraMudou && espera.elapsed() < Fb::kEsperaBloqueio * 1000)
                continue;
            if (Fb::conflito(e))
                Recusa::aviso(EConcorrencia().message());
            throw;
        }
    }
}

// The stock of a material, its row locked until the operation ends and
// `unidades` taken off it in the same statement (no read, then a write of
// the row): a second desk taking the same material waits, then finds what
// this one left. A desk that waited for another's change and met it
// committed runs it again, as long as Fb::kEsperaBloqueio seconds allow
// (many desks enrolling with the same material queue on its row); past
// them, or on any other desk's lock in the way, the save is refused with
// the other-workstation message. Returns the stock as it stood before and
// the material's name as stored; a refusal then rolls the units back with
// the operation.
std::pair<int, QString> travarRetirando(int produto, int unidades)
{
    const QVariantHash params{{QStringLiteral("id"), produto}, {QStringLiteral("q"), unidades}};
    auto lido = comBloqueio([&params]() -> std::pair<int, QString> {
        const QVector<QVariant> linha = Database::row(
            QStringLiteral("update MATERIAIS_ESCOLARES set QUANTIDADE = coalesce(QUANTIDADE, 0) - :q where ID = :id "
                           "returning coalesce(old.QUANTIDADE, 0), old.PRODUTO"),
            params);
        return {linha.value(0).toInt(), linha.value(1).toString()};
    });
    Database::wrote();
    return lido;
}

// The enrolment's materials become what the page shows: a product the page
// lists replaces the enrolment's stored rows of it, a product taken out
// loses them. Only the units added to what the enrolment already had leave
// the stock (taken when their row is locked), and never more than the stock
// holds.
void gravarMateriais(int matricula, const OperacoesMatricula::PedidoMatricula &p)
{
    const QList<OperacoesMatricula::Material> incluir = umaLinhaPorProduto(p.materiaisIncluir);
    QList<int> remover = p.materiaisRemover;
    for (const OperacoesMatricula::Material &m : incluir)
        if (!remover.contains(m.idProduto))
            remover.append(m.idProduto);
    if (remover.isEmpty())
        return;
    // An enrolment written by this operation holds no material row yet: its
    // id is new, so there is nothing to read back or to replace.
    const bool nova = p.idMatricula == 0;
    QHash<int, int> gravadas; // units the enrolment holds, by product
    if (!nova) {
        SqlDataSet atuais;
        atuais.setSQL(QStringLiteral("select ID_PRODUTO, sum(QUANTIDADE) from MATERIAIS_ESC_ALUNO "
                                     "where ID_MATRICULA = :m group by ID_PRODUTO"));
        atuais.setParam(QStringLiteral("m"), matricula);
        atuais.open();
        for (atuais.first(); !atuais.eof(); atuais.next())
            gravadas.insert(atuais.field(0).asInteger(), atuais.field(1).asInteger());
        atuais.close();
    }
    // The rows first, the stock last: a material's stock row is what desks
    // enrolling at once share, held from its lock to the commit, so nothing
    // else of the enrolment runs while it is held. A refusal below rolls the
    // rows back with the operation.
    const auto materiais = std::make_shared<TClasseEntityMatriculaMateriais>(Cadastro::SemLista{});
    if (!nova)
        materiais->removerMaterial(remover, matricula);
    for (const OperacoesMatricula::Material &m : incluir) {
        materiais->inserir()
            .getID_ALUNO(p.idAluno)
            .getNOME_ALUNO(p.nomeAluno)
            .getID_MATRICULA(matricula)
            .getID_PRODUTO(m.idProduto)
            .getPRODUTO(m.produto)
            .getVALOR_MATERIAL(m.valor)
            .getVALOR_TOTAL(m.total)
            .getQUANTIDADE(m.quantidade)
            .gravar();
    }
    // Locked in the order of their ids: two enrolments taking the same
    // materials never wait for each other crosswise.
    QList<OperacoesMatricula::Material> porId = incluir;
    std::sort(porId.begin(), porId.end(), [](const auto &a, const auto &b) { return a.idProduto < b.idProduto; });
    for (const OperacoesMatricula::Material &m : porId) {
        const int novas = m.quantidade - gravadas.value(m.idProduto);
        if (novas <= 0)
            continue;
        const auto [estoque, nome] = travarRetirando(m.idProduto, novas);
        if (novas > estoque)
            Recusa::aviso(EstoqueInsuficiente::texto(nome, estoque));
    }
}

// A new enrolment's monthly series and fee; the materials' extra
// instalment whenever one is asked. True when any was written.
bool gerarMensalidades(int matricula, bool nova, const OperacoesMatricula::PedidoMatricula &p)
{
    const bool taxa = nova && *p.valorMatricula.valor > Money();
    const bool extra = p.parcelaExtra > Money();
    if (!nova && !extra)
        return false;
    const QString vencimento = Datas::paraTexto(p.vencimentoAPartir);
    const auto parcelas = Servicos::criar<iCadastroMatriculaParcelas>();
    iCadastroMatriculaParcelas &e = *parcelas;
    e.getID_ALUNO(p.idAluno).getID_MATRICULA(matricula).getNOME_ALUNO(p.nomeAluno);
    if (nova)
        e.getQUANTIDADE_PARCELAS(*p.quantidadeParcelas.valor)
            .getVALOR_PARCELA(*p.valorPorParcela.valor)
            .getDATA_VENCIMENTO(vencimento)
            .getOBS(QString())
            .gerarParcelas();
    if (extra)
        e.getQUANTIDADE_PARCELAS(1)
            .getVALOR_PARCELA(p.parcelaExtra)
            .getDATA_VENCIMENTO(vencimento)
            .getOBS(kObsExtra)
            .gerarParcelas();
    if (taxa)
        e.getQUANTIDADE_PARCELAS(1)
            .getVALOR_PARCELA(*p.valorMatricula.valor)
            .getDATA_VENCIMENTO(Datas::paraTexto(p.vencimentoMatricula.ou(Clock::today())))
            .getOBS(kObsMatricula)
            .gerarParcelas();
    return nova || extra;
}

// The row read again inside the operation, locked by the edit, against the
// row the window read: another desk's change in between refuses the save as
// every register does (pictures are not compared).
void exigirInalterado(const DataSet &atual, const QVariantHash &lido)
{
    for (auto it = lido.cbegin(); it != lido.cend(); ++it) {
        const Field *f = atual.findField(it.key());
        if (!f || it.value().typeId() == QMetaType::QByteArray)
            continue;
        if (f->value() != it.value()) {
            Cadastro::relatarFalha(QString(), EConcorrencia());
            Abort();
        }
    }
}

} // namespace

QString OperacoesMatricula::estoqueInsuficiente(const QString &produto, int estoque)
{
    return QStringLiteral("Atenção! Não produtos / materiais suficiente para a quantidade selecionada. "
                          "Produto: %1, restam %2 no estoque")
        .arg(produto)
        .arg(qMax(estoque, 0));
}

QString OperacoesMatricula::quantidadeInvalida()
{
    return QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade");
}

int OperacoesMatricula::gravar(const PedidoMatricula &pedido)
{
    conferir(pedido);
    const bool nova = pedido.idMatricula == 0;
    // No list: a new row opens an empty one, an edit looks its row up by key.
    TClasseEntityCadastroMatricula matricula{Cadastro::SemLista{}};
    if (!nova)
        matricula.getCampo(QStringLiteral("ID")).getValor(QString::number(pedido.idMatricula)).sqlPesquisaEstatica();

    // The enrolment, its modules, its materials with their stock, its
    // instalments and the log line: all kept, or none.
    Database::Transaction operacao;
    if (nova) {
        matricula.inserir();
    } else {
        matricula.editar();
        exigirInalterado(matricula.dados(), pedido.lido);
    }
    gravarLinha(matricula, pedido);
    const int id = matricula.dados().fieldByName(Tab::MATRICULA::ID).asInteger();
    gravarModulos(id, pedido);
    if (gerarMensalidades(id, nova, pedido))
        Avisos::mensalidades(id);
    // The log line before the materials: their stock rows are what desks
    // enrolling at once share, each held from its lock to the commit, and
    // the line's id and insert need not run while one is held.
    registrarEvento(QStringLiteral("Salvou as alterações / edições da matrícula: ") + QString::number(id)
        + QStringLiteral(" Aluno: ") + pedido.nomeAluno);
    gravarMateriais(id, pedido);
    Avisos::matricula(id);
    operacao.commit();
    return id;
}

void OperacoesMatricula::excluir(int idMatricula, const QString &nomeAluno)
{
    if (idMatricula == 0)
        return;
    // An enrolment that other rows still point to stays: deleting it would
    // leave them pointing at nothing. The refusal names what was found.
    const QString vinculada = RegistrosVinculados::recusaExclusaoMatricula(idMatricula);
    if (!vinculada.isEmpty())
        Recusa::aviso(vinculada);
    Database::Transaction operacao;
    try {
        // The row under a lock (another desk deleting it waits, then finds it
        // gone); the links read again in this operation see what other
        // desks committed since the window asked.
        if (SqlDataSet::scalar(QStringLiteral("select 1 from MATRICULA where ID = :id with lock"),
                {{QStringLiteral("id"), idMatricula}})
                .isNull())
            throw EConcorrencia();
        const QString vinculadaAgora = RegistrosVinculados::recusaExclusaoMatricula(idMatricula);
        if (!vinculadaAgora.isEmpty())
            Recusa::aviso(vinculadaAgora);
        SqlDataSet::execute(
            QStringLiteral("delete from MATRICULA where ID = :id"), {{QStringLiteral("id"), idMatricula}});
    } catch (const EConcorrencia &e) {
        Cadastro::relatarFalha(QString(), e);
        Abort();
    } catch (const EDatabaseError &e) {
        Cadastro::relatarFalha(QStringLiteral("Não foi possível deletar o registro selecionado. "), e);
        Abort();
    }
    registrarEvento(
        QStringLiteral("Excluiu a matrícula: ") + QString::number(idMatricula) + QStringLiteral(" ") + nomeAluno);
    Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Registro deletado com sucesso!!!")); });
    Avisos::matricula(idMatricula);
    operacao.commit();
}

namespace {

using OperacoesMatricula::Mudanca;

// What sets one change apart: its refusals' texts, its table's columns, the
// status it gives, what it does to classes and instalments, its log line.
struct Regras
{
    QString semAluno;
    QString semMatricula;
    QString data;
    QString hora;
    QString semMotivo; // empty: the change takes no reason
    const char *colunaNome;
    const char *colunaData;
    const char *colunaHora;
    QString historico; // empty: the classes stay
    QString falhaSituacao;
    QString falhaParcelas;
    QString evento;
};

const Regras &regras(Mudanca mudanca)
{
    const QString falha = QStringLiteral("ERRO! Não foi possível salvar as informações. ");
    const QString falhaBanco = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    static const Regras cancelar{QStringLiteral("ERRO! Informe o código do aluno"),
        QStringLiteral("ERRO! Informe uma matricula valida para o aluno"),
        QStringLiteral("ERRO! Informe um data para o cancelamento valida"),
        QStringLiteral("ERRO! Informe um horário para o cancelamento valido"),
        QStringLiteral("ERRO! Informe o motivo do cancelamento da matrícula"), "NOME_ALUNO", "DATA_TRANCADO",
        "HORA_TRANCADO", QStringLiteral("Cancelada"), falhaBanco, falha,
        QStringLiteral("Cancelou a Matrícula do aluno: ")};
    static const Regras trancar{QStringLiteral("ERRO! Informe o código do aluno"),
        QStringLiteral("ERRO! Informe a matricula do aluno"),
        QStringLiteral("ERRO! Informe uma data valida para o campo data"),
        QStringLiteral("ERRO! Informe um horário valido para o campo Hora"),
        QStringLiteral("ERRO! Informe o motivo do aluno esta trancando a matrícula"), "NOME_ALUNO", "DATA_TRANCADO",
        "HORA_TRANCADO", QStringLiteral("Trancada"), falha, falha, QStringLiteral("Trancou a Matrícula: ")};
    static const Regras finalizar{QStringLiteral("ERRO! Informe o código do aluno"),
        QStringLiteral("ERRO! Informe um valor para o campo de matrícula do aluno"),
        QStringLiteral("ERRO! Informe uma data de finalização valida"),
        QStringLiteral("ERRO! Informe um horário valido"), QString(), "NOME_ALUNO", "DATA_FINALIZACA",
        "HORA_FINALIZACAO", QStringLiteral("Finalizada"), falhaBanco, QString(),
        QStringLiteral("Marcando como finalizada a Matrícula: ")};
    static const Regras reativar{QStringLiteral("ERRO! Informe o código do aluno"),
        QStringLiteral("ERRO! Informe a matrícula do aluno"), QStringLiteral("ERRO! Informe uma data valida"),
        QStringLiteral("ERRO! Informe um horário valido"), QString(), "NOME", "DATA", "HORA", QString(), falha,
        QStringLiteral("ERRO! Não foi possível atualizar as informações das mensalidades. "),
        QStringLiteral("Reativando a matrícula: ")};
    switch (mudanca) {
    case Mudanca::Cancelar:
        return cancelar;
    case Mudanca::Trancar:
        return trancar;
    case Mudanca::Finalizar:
        return finalizar;
    case Mudanca::Reativar:
        break;
    }
    return reativar;
}

// The change's row written through its entity: the entity reads the
// enrolment under a lock and refuses one of another student or in the wrong
// state.
template <class E> int gravarLinha(int aluno, int matricula, const QList<std::pair<QString, QVariant>> &colunas)
{
    E entidade;
    entidade.inserir();
    entidade.definirLinha(aluno, matricula, colunas).gravar();
    return entidade.dados().fieldByName(Tab::MATRICULA::ID).asInteger();
}

} // namespace

int OperacoesMatricula::mudar(const PedidoMudanca &p)
{
    const Regras &r = regras(p.mudanca);
    if (p.idAluno == 0)
        Recusa::erro(r.semAluno);
    if (p.idMatricula == 0)
        Recusa::erro(r.semMatricula);
    if (p.nomeAluno.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do aluno"));
    if (!p.data.valido())
        Recusa::erro(r.data);
    if (!p.hora.valido())
        Recusa::erro(r.hora);
    if (!r.semMotivo.isEmpty() && (p.idMotivo == 0 || p.motivo.isEmpty()))
        Recusa::erro(r.semMotivo);
    if (p.mudanca == Mudanca::Cancelar && p.status.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o status da matricula"));

    // Read again under a lock inside the operation, where the state is checked.
    const QVariant dono = SqlDataSet::scalar(
        QStringLiteral("select ID_ALUNO from MATRICULA where ID = :id"), {{QStringLiteral("id"), p.idMatricula}});
    if (dono.isNull() || dono.toInt() != p.idAluno)
        Recusa::erro(QStringLiteral("ERRO! Matrícula não encontrada para este aluno."));

    QList<std::pair<QString, QVariant>> colunas{{QString::fromLatin1(r.colunaNome), p.nomeAluno},
        {QString::fromLatin1(r.colunaData), *p.data.valor}, {QString::fromLatin1(r.colunaHora), *p.hora.valor},
        {QStringLiteral("OBS"), p.obs}};
    if (!r.semMotivo.isEmpty())
        colunas << std::pair{QStringLiteral("ID_MOTIVO"), QVariant(p.idMotivo)}
                << std::pair{QStringLiteral("MOTIVO"), QVariant(p.motivo)};
    if (p.mudanca == Mudanca::Cancelar)
        colunas << std::pair{QStringLiteral("STATUS"), QVariant(p.status)};
    if (p.mudanca == Mudanca::Trancar)
        colunas << std::pair{QStringLiteral("PERIODO_PARA_RETORNO"), QVariant(p.periodoRetorno)};

    const int m = p.idMatricula;
    // The row, the enrolment, its classes, its instalments and the log line
    // are kept together or not at all.
    Database::Transaction operacao;
    QString situacao;
    int linha = 0;
    switch (p.mudanca) {
    case Mudanca::Cancelar:
        linha = gravarLinha<TClasseEntityMatriculaCancelar>(p.idAluno, m, colunas);
        situacao = p.status;
        break;
    case Mudanca::Trancar:
        linha = gravarLinha<TClasseEntityTrancarMatricula>(p.idAluno, m, colunas);
        situacao = SituacaoMatricula::trancada();
        break;
    case Mudanca::Finalizar:
        linha = gravarLinha<TClasseEntityFinalizarMatricula>(p.idAluno, m, colunas);
        situacao = SituacaoMatricula::finalizada();
        break;
    case Mudanca::Reativar:
        linha = gravarLinha<TClasseEntityReativarMatricula>(p.idAluno, m, colunas);
        situacao = SituacaoMatricula::ativa();
        break;
    }
    CicloMatricula::gravarSituacao(m, situacao, r.falhaSituacao);
    if (!r.historico.isEmpty()) {
        CicloMatricula::salvarHistorico(p.idAluno, m, r.historico);
        CicloMatricula::removerTurmas(m);
    }
    if (p.mudanca == Mudanca::Cancelar || p.mudanca == Mudanca::Trancar) {
        CicloMatricula::trocarParcelas(m, SituacaoParcela::aberta(), SituacaoParcela::cancelada(), r.falhaParcelas);
        Avisos::mensalidades(m);
    }
    if (p.mudanca == Mudanca::Reativar) {
        CicloMatricula::trocarParcelas(m, SituacaoParcela::cancelada(), SituacaoParcela::aberta(), r.falhaParcelas);
        Avisos::mensalidades(m);
        CicloMatricula::lembrarDiasDeAula();
    }
    registrarEvento(r.evento + QString::number(m) + QLatin1Char(' ') + p.nomeAluno);
    Avisos::matricula(m);
    operacao.commit();
    return linha;
}

OperacoesMatricula::AlunoGravado OperacoesMatricula::gravarAluno(const PedidoAluno &p)
{
    // A name of blanks is no name; a birth after today no birth; a house
    // number below zero no number.
    if (p.nome.trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Você precisa informar o nome do aluno"));
    if (!p.dataNascimento.valido() || *p.dataNascimento.valor > Clock::today())
        Recusa::erro(QStringLiteral("ERRO! Informe um data de nascimento valida"));
    if (!p.dataCadastro.valido())
        Recusa::erro(QStringLiteral("ERRO! Informe um data de cadastro valida"));
    if (!p.horaCadastro.vazio && !p.horaCadastro.valido())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário de cadastro valido"));
    if (!p.numero.valido() || *p.numero.valor < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe uma valor para o Número valido"));
    // Each phone as a landline or a mobile in its form, or its box's blank.
    QHash<QString, QString> textos = p.textos;
    for (const auto &[coluna, campo] :
        {std::pair{"TELEFONE", "Telefone Fixo"}, std::pair{"CELULAR", "Celular"}, std::pair{"WHATSAPP", "WhatsApp"}}) {
        const QString chave = QString::fromLatin1(coluna);
        if (textos.contains(chave))
            textos[chave] = TEditTelefone::paraGravar(textos.value(chave), QString::fromLatin1(campo));
    }

    const bool novo = p.idAluno == 0;
    TClasseEntityCadastroAluno aluno;
    if (!novo) {
        aluno.getCampo(QStringLiteral("ID")).getValor(QString::number(p.idAluno)).sqlPesquisaEstatica();
        // Gone since the window read it: another desk deleted it.
        if (aluno.dados().isEmpty()) {
            Cadastro::relatarFalha(QString(), EConcorrencia());
            Abort();
        }
    }

    // The row, on an edit the copies of the name, and the log line: all
    // kept or none.
    Database::Transaction operacao;
    if (novo) {
        aluno.inserir();
    } else {
        aluno.editar();
        exigirInalterado(aluno.dados(), p.lido);
    }
    aluno.getFOTO(p.foto);
    aluno.definirValor(QStringLiteral("NOME"), p.nome)
        .definirDatas(*p.dataNascimento.valor, *p.dataCadastro.valor, p.horaCadastro.ou(Clock::time()))
        .definirValor(QStringLiteral("NUMERO"), *p.numero.valor)
        .definirValor(QStringLiteral("ID_MARKETING"), p.idMarketing);
    for (auto t = textos.cbegin(); t != textos.cend(); ++t)
        aluno.definirValor(t.key(), t.value());
    if (p.textos.value(QStringLiteral("OPTANTE_NFE")).isEmpty())
        aluno.definirValor(QStringLiteral("OPTANTE_NFE"), QStringLiteral("NAO"));
    aluno.gravar();
    const DataSet &ds = aluno.dados();
    AlunoGravado gravado{
        ds.fieldByName(Tab::MATRICULA::ID).asInteger(), ds.fieldByName(Tab::CADASTRO_ALUNO::NOME).asString()};
    if (!novo) {
        TEntityAtualizarDadosAluno::New()
            ->codigo(gravado.id)
            .nome(gravado.nome)
            .atualizarResponsavel()
            .atualizarMatriculas()
            .atualizarContrato()
            .atualizarMensalidades()
            .atualizarMateriaisEscolares()
            .atualizarTurmasAlunos()
            .atualizarModulosMatriculas();
        Avisos::mensalidades(0);
    }
    registrarEvento(QStringLiteral("Salvou as alterações / edições nos dados do aluno: ") + gravado.nome
        + QStringLiteral(" Código: ") + QString::number(gravado.id));
    Avisos::aluno(gravado.id);
    operacao.commit();
    return gravado;
}

namespace {

// The class row stays locked until the attach ends: a second desk taking
// the same class waits, then counts this desk's row. A desk that waited
// for another's attach and met it committed asks again, within
// Fb::kEsperaBloqueio seconds; past them the other-workstation message.
void travarTurma(int turma)
{
    const QVariantHash id{{QStringLiteral("id"), turma}};
    comBloqueio([&id] { SqlDataSet::scalar(QStringLiteral("select ID from TURMAS where ID = :id with lock"), id); });
}

} // namespace

void OperacoesMatricula::adicionarTurma(const PedidoTurma &p)
{
    if (p.idMatricula == 0)
        Recusa::aviso(QStringLiteral("ERRO! Selecione uma matrícula antes de inserir as turmas"));
    const auto disponibilidade = TEntityVerificarDisponibilidadeTurma::New();
    const auto turmas = TClasseEntityTurmasMatricula::New();

    Database::Transaction operacao;
    travarTurma(p.idTurma);
    if (!disponibilidade->getValor(QString::number(p.idTurma)).disponiveParaMatricula())
        Recusa::aviso(QStringLiteral("ERRO! Esta turma já esta cheia, Por favor escolha outra turma"));
    // The enrolment's classes as stored, this operation's view of them.
    SqlDataSet atuais;
    atuais.setSQL(QStringLiteral("select ID_TURMA, ID_DIA, ID_HORARIO from MATRICULAS_TURMAS where ID_MATRICULA = :m"));
    atuais.setParam(QStringLiteral("m"), p.idMatricula);
    atuais.open();
    for (atuais.first(); !atuais.eof(); atuais.next()) {
        if (atuais.field(0).asInteger() == p.idTurma)
            Recusa::aviso(QStringLiteral("ERRO! A turma selecionada já foi selecionada para o aluno"));
        if (atuais.field(1).asInteger() == p.idDia && atuais.field(2).asInteger() == p.idHorario)
            Recusa::aviso(
                QStringLiteral("ERRO! Não é possível adicionar o aluno em várias turmas no mesmo dia e horário!"));
    }
    atuais.close();
    turmas->inserir()
        .getID_ALUNO(p.idAluno)
        .getNOME_ALUNO(p.nomeAluno)
        .getID_MATRICULA(p.idMatricula)
        .getID_SALA(p.idSala)
        .getSALA(p.sala)
        .getID_TURMA(p.idTurma)
        .getTURMA(p.turma)
        .getID_DIA(p.idDia)
        .getDIAS(p.dias)
        .getID_HORARIO(p.idHorario)
        .getHORARIOS(p.horarios)
        .gravar();
    Avisos::matricula(p.idMatricula);
    operacao.commit();
}
