/*
 * Reads form boxes as plain values, refuses a second row for a student, and builds a column table
 * whose captions and widths depend on the caller. The functions keep no state between calls; the
 * readers return what they find, while umPorAluno reports a duplicate through Recusa::erro.
 */
#include "Responsaveis.Comum.h"
#include "Numero.Inteiro.h"
#include "Classe.Entity.Cadastro.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

int Responsaveis::inteiro(QLineEdit *controle) { return Inteiro::ler(Cadastro::texto(controle)); }

QString Responsaveis::comoMostrado(QLineEdit *controle) { return controle ? controle->displayText() : QString(); }

QString Responsaveis::escolha(QComboBox *controle) { return controle ? controle->currentText() : QString(); }

void Responsaveis::umPorAluno(const QString &tabela, int idAluno, const QString &mensagem)
{
    auto consulta = TclasseQuery::New();
    // The student's own saved row matches as well, so this check belongs before an insert, not an
    // update.
    consulta->getCampo(QStringLiteral("ID_ALUNO")).getValor(QString::number(idAluno)).sqlPesquisaEstatica(tabela);
    if (!consulta->TQuery().isEmpty())
        Recusa::erro(mensagem);
}

Colunas::Tabela Responsaveis::tabelaDaMatricula(const QString &nome, const Rotulos &rotulos)
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    auto c = [](const char *coluna, FieldType tipo, int tamanho, const char *rotulo) {
        return Colunas::Coluna{
            .nome = QString::fromLatin1(coluna), .tipo = tipo, .tamanho = tamanho, .rotulo = QString::fromUtf8(rotulo)};
    };
    // Built anew on each call because some captions come from the caller; the integer columns
    // carry size 0.
    QList<Colunas::Coluna> colunas{
        c("ID", I, 0, "Código"),
        c("ID_ALUNO", I, 0, rotulos.idAluno),
        c("MATRICULA", I, 0, rotulos.matricula),
        c("NOME", T, 100, "Nome"),
        c("CPF", T, 20, "CPF"),
        c("RG", T, 20, "RG"),
        c("ORGAO_EXPEDIDOR", T, 20, rotulos.orgao),
        c("PARENTESCO", T, 50, "Parentesco"),
        c("ENDERECO", T, 150, "Endereço"),
        c("BAIRRO", T, 100, "Bairro"),
        c("NUMERO", I, 0, "Número"),
        c("COMPLEMENTO", T, 100, "Complemento"),
        c("CEP", T, 10, "CEP"),
        c("CIDADE", T, 100, "Cidade"),
        c("UF", T, 30, "UF"),
        c("EMAIL", T, 150, "E-mail"),
        c("TELEFONE", T, 20, "Telefone"),
        c("CELULAR", T, 20, "Celular"),
        c("WHATSAPP", T, 20, "WhatsApp"),
        c("OBS", T, 500, "Observação"),
    };
    // Widths are matched by column name: a pair of NOME and 40 changes that column alone. A name
    // found in no column is ignored, and of two pairs for one column the later wins.
    for (Colunas::Coluna &coluna : colunas)
        for (const auto &[nomeColuna, largura] : rotulos.larguras)
            if (coluna.nome == QLatin1String(nomeColuna))
                coluna.largura = largura;
    return Colunas::Tabela(nome, colunas);
}
