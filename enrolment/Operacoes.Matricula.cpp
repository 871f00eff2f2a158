#include "Operacoes.Matricula.h"
#include "Avisos.h"
#include "Classe.Entity.Cadastro.Materiais.Matricula.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Entity.Cadastro.Modulos.Matricula.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Registros.Vinculados.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Factory.h"
#include "Interface.Mensalidades.h"
#include "Recusa.h"
#include "Servicos.h"

namespace {

const QString kSemAluno = QStringLiteral("ERRO! Nenhum aluno foi selecionado para a matricula");
const QString kSemPacote = QStringLiteral("ERRO!, Você deve informar o pacote para para a matricula do aluno");
const QString kObsExtra = QStringLiteral("Parcela extra referentes aos materiais incluídos na matricula");
const QString kObsMatricula = QStringLiteral("Valor da matricula");

// Whether a row of the table has this id (read before the operation).
bool existe(const char *tabela, int id)
{
    return !SqlDataSet::scalar(QStringLiteral("select 1 from %1 where ID = :id").arg(QLatin1String(tabela)),
        {{QStringLiteral("id"), id}})
                .isNull();
}

void data(const Digitado<QDate> &d, const QString &vazia, const QString &invalida)
{
    if (d.vazio)
        Recusa::erro(vazia);
    if (!d.valido())
        Recusa::erro(invalida);
}

void valor(const Digitado<Money> &m, const QString &vazio, const QString &invalido)
{
    if (m.vazio && !vazio.isEmpty())
        Recusa::erro(vazio);
    if (!m.valido())
        Recusa::erro(invalido);
}

void inteiroOuZero(const Digitado<int> &n, const QString &invalido)
{
    if (!n.vazio && !n.valido())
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
        Recusa::erro(QStringLiteral("'%1' não é um valor inteiro válido").arg(p.quantidadeParcelas.texto));
    if (*p.quantidadeParcelas.valor < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade parcelado"));
    data(p.dataInicio, QStringLiteral("ERRO! Informe a data de inicio do curso"),
        QStringLiteral("ERRO! Informe uma data de início valida "));
    data(p.dataTermino, QStringLiteral("ERRO! Informe a data de previsão de término do curso"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Previsão de término"));
    if (!p.duracaoMediaCurso.valido())
        Recusa::erro(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(p.duracaoMediaCurso.texto));
    // The fee takes no empty text either.
    valor(p.valorMatricula, QString(), QStringLiteral("ERRO! Informe um valor valido para o campo Valor da matricula"));
    if (!p.vencimentoMatricula.vazio && !p.vencimentoMatricula.valido())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o campo Vencimento da matricula"));
    inteiroOuZero(p.qtdeDiasSemana, QStringLiteral("ERRO! Informe um valor valido para o campo Qtde. Dias por semana."));
    inteiroOuZero(
        p.qtdeHorasSemana, QStringLiteral("ERRO! Informe um valor valido para o campo Qtde Horas por semana "));

    if (!existe("CADASTRO_ALUNO", p.idAluno))
        Recusa::erro(kSemAluno);
    if (!existe("PACOTE", p.idPacote))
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
    const auto modulos = TClasseEntityModulosMatriculas::New();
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

void gravarMateriais(int matricula, const OperacoesMatricula::PedidoMatricula &p)
{
    if (p.materiaisRemover.isEmpty() && p.materiaisIncluir.isEmpty())
        return;
    const auto materiais = TClasseEntityMatriculaMateriais::New();
    if (!p.materiaisRemover.isEmpty())
        materiais->removerMaterial(p.materiaisRemover, matricula);
    for (const OperacoesMatricula::Material &m : p.materiaisIncluir)
        materiais->inserir()
            .getID_ALUNO(p.idAluno)
            .getNOME_ALUNO(p.nomeAluno)
            .getID_MATRICULA(matricula)
            .getID_PRODUTO(m.idProduto)
            .getPRODUTO(m.produto)
            .getVALOR_MATERIAL(m.valor)
            .getVALOR_TOTAL(m.total)
            .getQUANTIDADE(m.quantidade)
            .gravar()
            .decrementarEstoque(m.idProduto, m.quantidade);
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

void registrarEvento(const QString &texto) { TFactory::New()->logEventos()->gravarLog(texto); }

} // namespace

int OperacoesMatricula::gravar(const PedidoMatricula &pedido)
{
    conferir(pedido);
    const bool nova = pedido.idMatricula == 0;
    TClasseEntityCadastroMatricula matricula;
    if (!nova)
        matricula.getCampo(QStringLiteral("ID")).getValor(QString::number(pedido.idMatricula)).sqlPesquisaEstatica();

    // The enrolment, its modules, its materials with their stock, its
    // instalments and the log line: all kept, or none.
    Database::Transaction operacao;
    if (nova)
        matricula.inserir();
    else
        matricula.editar();
    gravarLinha(matricula, pedido);
    const int id = matricula.dados().fieldByName(QStringLiteral("ID")).asInteger();
    gravarModulos(id, pedido);
    gravarMateriais(id, pedido);
    if (gerarMensalidades(id, nova, pedido))
        Avisos::mensalidades(id);
    registrarEvento(QStringLiteral("Salvou as alterações / edições da matrícula: ") + QString::number(id)
        + QStringLiteral(" Aluno: ") + pedido.nomeAluno);
    Avisos::matricula(id);
    operacao.commit();
    return id;
}

void OperacoesMatricula::excluir(int idMatricula, const QString &nomeAluno)
{
    if (idMatricula == 0)
        return;
    // An enrolment that other rows still point to stays: deleting it would
    // leave them pointing at nothing.
    const QString vinculada =
        QStringLiteral("ATENÇÃO! Esta matrícula possui registros vinculados (módulos, turmas, materiais ou "
                       "mensalidades) e não pode ser excluída.");
    if (RegistrosVinculados::matriculaPossui(idMatricula))
        Recusa::aviso(vinculada);
    Database::Transaction operacao;
    try {
        // Under a lock: a row pointing to it written meanwhile by another
        // desk makes the delete fail rather than leave it orphaned.
        if (SqlDataSet::scalar(QStringLiteral("select 1 from MATRICULA where ID = :id with lock"),
                {{QStringLiteral("id"), idMatricula}})
                .isNull())
            throw EConcorrencia();
        if (RegistrosVinculados::matriculaPossui(idMatricula))
            Recusa::aviso(vinculada);
        SqlDataSet::execute(
            QStringLiteral("delete from MATRICULA where ID = :id"), {{QStringLiteral("id"), idMatricula}});
    } catch (const EConcorrencia &e) {
        Cadastro::relatarFalha(QString(), e);
        Abort();
    } catch (const EDatabaseError &e) {
        Cadastro::relatarFalha(QStringLiteral("Não foi possível deletar o registro selecionado. "), e);
        Abort();
    }
    registrarEvento(QStringLiteral("Excluiu a matrícula: ") + QString::number(idMatricula) + QStringLiteral(" ")
        + nomeAluno);
    Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Registro deletado com sucesso!!!")); });
    Avisos::matricula(idMatricula);
    operacao.commit();
}
