/*
 * Sets up the window that lists student contacts by class. The frame does the column search from
 * the record; the one filter button opens a dialog, reads the class code chosen there and runs the
 * query on it. The window class adds nothing but its record.
 */
#include "Form.Relatorio.Contatos.Matriculas.h"
#include "Classe.Relatorio.Contatos.Matriculas.h"
#include "Form.Filtrar.Pesquisa.Contatos.Alunos.h"

namespace {
using T = ControleFiltro::Tipo;

const RegistroRelatorio kContatos{
    .nome = "FormRelatorioListaContatosMatriculas",
    .titulo = "Lista de contatos por turma",
    .consulta = [] { return TEntityRelatorioContatoMatricula::New(); },
    .pesquisa = {{"Codigo do aluno", "ID"}, {"Matricula", "MATRICULAS"}, {"Nome", "NOME"}, {"Dia", "DIA"},
        {"Horario", "HORARIO"}, {"Sala", "SALA"}, {"Turma", "TURMA"}},
    .escolhido = 1,
    .modelo = "relatorio_contatos_alunos_turma",
    .conjunto = "frxDB_RelContatosAlunosTurma",
    .chaves = {"MATRICULAS", "NOME", "TELEFONE_ALUNO", "CELULAR_ALUNO", "WHATSAPP_ALUNO", "EMAIL_ALUNO", "TURMA"},
    .filtros = {{.grupo = "Turma",
        .controles = {{.tipo = T::Botao, .nome = "sbFiltrar", .texto = "Filtrar pesquisa"}},
        .gatilho = "sbFiltrar",
        .selecionar =
            [](TFormRelatorioQuadro &j) {
                // The dialog lives on the stack and exec() blocks until it closes, so the code is
                // read from it while it still exists.
                TFormFiltrarContatosAlunos dialogo(&j);
                dialogo.exec();
                const int turma = dialogo.retonarCodigoTurma();
                // Code 0 stands for no class chosen: the handler leaves before touching the query.
                if (turma == 0)
                    return false;
                // Column and value must be set before the last call runs the search. Class 12, for
                // instance, is passed as ID_TURMA with the text "12".
                j.consultaComo<iRelatorioContatosAlunos>()
                    .getCampo(QStringLiteral("ID_TURMA"))
                    .getValor(QString::number(turma))
                    .sqlPesquisaEstatica();
                return true;
            }}},
};
} // namespace

const RegistroRelatorio &TFormRelatorioListaContatosMatriculas::definicao() { return kContatos; }

TFormRelatorioListaContatosMatriculas::TFormRelatorioListaContatosMatriculas(QWidget *parent)
    : TFormRelatorioQuadro(kContatos, parent)
{ }
