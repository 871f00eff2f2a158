#include "Form.Tags.Contrato.h"
#include "Dialogs.h"
#include "Form.Editor.Contrato.h"
#include "Painel.Texto.Rico.h"
#include "Sinais.h"
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

const QStringList &TFormTagsDoContrato::linhas()
{
    static const QStringList l = {
        QStringLiteral("<NUMERO_CONTRATO> -> Número de série do contrato do aluno"),
        QStringLiteral("<NOME_ALUNO> -> Nome completo do aluno"),
        QStringLiteral("<COD_ALUNO> -> Código de cadastro do aluno"),
        QStringLiteral("<MATRICULA> -> Número da matrícula do aluno"),
        QStringLiteral("<DATA_NASCIMENTO> -> Data de nascimento do aluno"),
        QStringLiteral("<DATA_CADASTRO> -> Data de cadastro do aluno"),
        QStringLiteral("<DATA_MATRICULA> -> Data da matrícula do aluno"),
        QStringLiteral("<CPF> -> CPF do aluno"),
        QStringLiteral("<RG> -> RG do aluno"),
        QStringLiteral("<ORGAO_EXPEDIDOR> -> Órgão expedidor do RG do aluno"),
        QStringLiteral("<NACIONALIDADE_ALUNO> -> Nacionalidade do aluno"),
        QStringLiteral("<ENDERECO> -> Endereço (rua) do aluno"),
        QStringLiteral("<BAIRRO> -> Bairro do aluno"),
        QStringLiteral("<NUMERO> -> Número da casa do aluno"),
        QStringLiteral("<COMPLEMENTO> -> Complemento do endereço do aluno"),
        QStringLiteral("<CEP> -> CEP do aluno"),
        QStringLiteral("<CIDADE> -> Cidade do aluno"),
        QStringLiteral("<ESTADO> -> Estado do aluno"),
        QStringLiteral("<TELEFONE> -> Telefone fixo do aluno"),
        QStringLiteral("<CELULAR> -> Celular do aluno"),
        QStringLiteral("<WHATSAPP> -> WhatsApp do aluno"),
        QStringLiteral("<EMAIL> -> E-mail do aluno"),
        QStringLiteral("<TIPO_MARKETING> -> Como o aluno conheceu a escola"),
        QStringLiteral("<NOME_MAE> - Nome da mãe do aluno"),
        QStringLiteral("<NOME_PAI> -> Nome do pai do aluno"),
        QStringLiteral("<NOME_RESPONSAVEL> -> Nome completo do responsável pelo aluno"),
        QStringLiteral("<DATA_NASCIMENTO_RESPONSAVEL> -> Data de nascimento do responsável"),
        QStringLiteral("<DATA_CADASTRO_RESPONSAVEL> -> Data de cadastro do responsável"),
        QStringLiteral("<CPF_RESPONSAVEL> -> CPF do responsável"),
        QStringLiteral("<RG_RESPONSAVEL> -> RG do responsável"),
        QStringLiteral("<ORGAO_EXPEDIDOR_RESPONSAVEL> -> Órgão expedidor do RG do responsável"),
        QStringLiteral("<NACIONALIDADE_RESPONSAVEL> -> Nacionalidade do responsável"),
        QStringLiteral("<ENDERECO_RESPONSAVEL> -> Endereço (rua) do responsável"),
        QStringLiteral("<BAIRRO_RESPONSAVEL> -> Bairro do responsável"),
        QStringLiteral("<NUMERO_RESPONSAVEL> -> Número da casa do responsável"),
        QStringLiteral("<COMPLEMENTO_RESPONSAVEL> -> Complemento do endereço do responsável"),
        QStringLiteral("<CEP_RESPONSAVEL> -> CEP do responsável"),
        QStringLiteral("<CIDADE_RESPONSAVEL> -> Cidade do responsável"),
        QStringLiteral("<ESTADO_RESPONSAVEL> -> Estado do responsável"),
        QStringLiteral("<TELEFONE_RESPONSAVEL> -> Telefone fixo do responsável"),
        QStringLiteral("<CELULAR_RESPONSAVEL> -> Celular do responsável"),
        QStringLiteral("<WHATSAPP_RESPONSAVEL> -> WhatsApp do responsável"),
        QStringLiteral("<EMAIL_RESPONSAVEL> -> E-mail do responsável"),
        QStringLiteral("<PACOTE_ESCOLHIDO> -> Pacote escolhido pelo aluno"),
        QStringLiteral("<VALOR_TOTAL_PACOTE> -> Valor total do pacote em R$"),
        QStringLiteral("<VALOR_TOTAL_PACOTE_EXTENSO> -> Valor total do pacote por extenso"),
        QStringLiteral("<VALOR_PACOTE_DESCONTO> -> Valor total do pacote com desconto em R$"),
        QStringLiteral("<VALOR_PACOTE_DESCONTO_EXTENSO> -> Valor total do pacote com desconto por extenso"),
        QStringLiteral("<VALOR_PARCELA> -> Valor da parcela em R$"),
        QStringLiteral("<VALOR_PARCELA_EXTENSO> -> Valor da parcela por extenso"),
        QStringLiteral("<VALOR_PARCELA_DESCONTO> -> Valor da parcela com desconto em R$"),
        QStringLiteral("<VALOR_PARCELA_DESCONTO_EXTENSO> -> Valor da parcela com desconto por extenso"),
        QStringLiteral("<QUANTIDADE_PARCELAS> -> Quantidade de parcelas"),
        QStringLiteral("<QUANTIDADE_PARCELAS_EXTENSO> -> Quantidade de parcelas por extenso"),
        QStringLiteral("<DATA_INICIO> -> Data de início do curso"),
        QStringLiteral("<DATA_INICIO_EXTENSO> -> Data de início do curso por extenso"),
        QStringLiteral("<DATA_TERMINO> -> Data prevista para o término do curso"),
        QStringLiteral("<DATA_TERMINO_EXTENSO> -> Data prevista para o término do curso por extenso"),
        QStringLiteral("<VENCIMENTO_A_PARTIR> -> Data de vencimento da primeira parcela"),
        QStringLiteral("<VENCIMENTO_A_PARTIR_EXTENSO> -> Data de vencimento da primeira parcela por extenso"),
        QStringLiteral("<DURACAO_MEDIA_CURSO> -> Duração média do curso"),
        QStringLiteral("<DURACAO_MEDIA_CURSO_EXTENSO> -> Duração média do curso por extenso"),
        QStringLiteral("<SITUACAO_MATRICULA> -> Situação da matrícula"),
        QStringLiteral("<ID_CONSULTOR> -> Código do consultor responsável pela matrícula"),
        QStringLiteral("<CONSULTOR> -> Nome do consultor responsável pela matrícula"),
        QStringLiteral("<ID_FUNCIONARIO> -> Código do funcionário que realizou a matrícula"),
        QStringLiteral("<NOME_FUNCIONARIO> -> Nome do funcionário que realizou a matrícula"),
        QStringLiteral("<DIAS_AULAS> -> Dias das aulas"),
        QStringLiteral("<HORARIOS_AULAS> -> Horários das aulas"),
        QStringLiteral("<SALA> -> Sala das aulas"),
        QStringLiteral("<VALOR_MATRICULA> -> Valor da matrícula em R$"),
        QStringLiteral("<VALOR_MATRICULA_EXTENSO> -> Valor da matrícula por extenso"),
        QStringLiteral("<VENCIMENTO_MATRICULA> -> Data de vencimento da matrícula"),
        QStringLiteral("<VENCIMENTO_MATRICULA_EXTENSO> -> Data de vencimento da matrícula por extenso"),
        QStringLiteral("<MODULOS> -> Módulos ou cursos da matrícula"),
        QStringLiteral("<DIA_HORARIO> -> Dias e horários das aulas numa só frase"),
        QStringLiteral("<DIA_HORARIO_TURMA> -> Dias, horários e turmas numa só frase"),
        QStringLiteral("<DIA_HORARIO_TURMA_SALA> -> Dias, horários, turmas e salas numa só frase"),
        QStringLiteral("<DIA_VENCIMENTO> -> Dia de vencimento das parcelas"),
        QStringLiteral("<QTDEDIASAULAS> -> Quantidade de dias em que o aluno frequenta a escola"),
        QStringLiteral("<QTDEHORASAULAS> -> Quantidade de horas que o aluno passa em aula"),
        QStringLiteral("<NOME_FANTASIA> -> Nome fantasia da empresa"),
        QStringLiteral("<RAZAO_SOCIAL> -> Razão social da empresa"),
        QStringLiteral("<CNPJ> -> CNPJ da empresa"),
        QStringLiteral("<INSCRICAO_ESTADUAL> -> Inscrição estadual da empresa"),
        QStringLiteral("<DATA_ABERTURA> -> Data de abertura da empresa"),
        QStringLiteral("<SOCIOS> -> Sócios da empresa"),
        QStringLiteral("<ENDERECO_EMPRESA> -> Endereço (rua) da empresa"),
        QStringLiteral("<BAIRRO_EMPRESA> -> Bairro da empresa"),
        QStringLiteral("<NUMERO_EMPRESA> -> Número do endereço da empresa"),
        QStringLiteral("<COMPLEMENTO_EMPRESA> -> Complemento do endereço da empresa"),
        QStringLiteral("<CEP_EMPRESA> -> CEP da empresa"),
        QStringLiteral("<CIDADE_EMPRESA> -> Cidade da empresa"),
        QStringLiteral("<ESTADO_EMPRESA> -> Estado da empresa"),
        QStringLiteral("<TELEFONE_EMPRESA> -> Telefone fixo da empresa"),
        QStringLiteral("<CELULAR_EMPRESA> -> Celular da empresa"),
        QStringLiteral("<WHATSAPP_EMPRESA> -> WhatsApp da empresa"),
        QStringLiteral("<EMAIL_EMPRESA> -> E-mail da empresa"),
        QStringLiteral("<DATA_CONTRATO> -> Data de geração do contrato"),
        QStringLiteral("<MATERIAIS>  -> Inclui os materias escolares no contrato"),
        QStringLiteral("<VALOR_MATERIAIS> -> Valor dos materiais escolares"),
        QStringLiteral("<QUANTIDADE_MATERIAIS> -> Quantidade de materiais escolares"),
        QString(),
        QStringLiteral("<PROFISSAO> -> Profissão do aluno"),
        QStringLiteral("<ESTADO_CIVIL> -> Estado civil do aluno"),
        QStringLiteral("<ALERGIAS> -> Alergias do aluno"),
        QStringLiteral("<FOBIAS> -> Fobias do aluno"),
        QString(),
        QStringLiteral("<PROFISSAO_ALUNO> -> Profissão do aluno"),
        QStringLiteral("<ESTADO_CIVIL> -> Estado civil do aluno"),
        QStringLiteral("<ALERGIAS> -> Alergias do aluno"),
        QStringLiteral("<FOBIAS> -> Fobias do aluno"),
        QStringLiteral("<RG_MAE> -> RG da mãe do aluno"),
        QStringLiteral("<CPF_MAE> -> CPF da mãe do aluno"),
        QStringLiteral("<RG_PAI> -> RG do pai do aluno"),
        QStringLiteral("<CPF_PAI> -> CPF do pai do aluno"),
        QString(),
        QStringLiteral("<NOME_RESP_FINANCEIRO> -> Nome do responsável financeiro"),
        QStringLiteral("<CPF_RESP_FINANCEIRO> -> CPF do responsável financeiro"),
        QStringLiteral("<RG_RESP_FINANCEIRO> -> RG do responsável financeiro"),
        QStringLiteral("<ORGAO_EXPEDIDOR_RESP_FINANCEIRO> -> Órgão expedidor do RG do responsável financeiro"),
        QStringLiteral("<PARENTESCO_RESP_FINANCEIRO> -> Parentesco do responsável financeiro com o aluno"),
        QStringLiteral("<ENDERECO_RESP_FINANCEIRO> -> Endereço (rua) do responsável financeiro"),
        QStringLiteral("<BAIRRO_RESP_FINANCEIRO> -> Bairro do responsável financeiro"),
        QStringLiteral("<NUMERO_RESP_FINANCEIRO> -> Número da casa do responsável financeiro"),
        QStringLiteral("<COMPLEMENTO_RESP_FINANCEIRO> -> Complemento do endereço do responsável financeiro"),
        QStringLiteral("<CEP_RESP_FINANCEIRO> -> CEP do responsável financeiro"),
        QStringLiteral("<CIDADE_RESP_FINANCEIRO> -> Cidade do responsável financeiro"),
        QStringLiteral("<UF_RESP_FINANCEIRO> -> Estado (UF) do responsável financeiro"),
        QStringLiteral("<EMAIL_RESP_FINANCEIRO> -> E-mail do responsável financeiro"),
        QStringLiteral("<TELEFONE_RESP_FINANCEIRO> -> Telefone fixo do responsável financeiro"),
        QStringLiteral("<CELULAR_RESP_FINANCEIRO> -> Celular do responsável financeiro"),
        QStringLiteral("<WHATSAPP_RESP_FINANCEIRO> -> WhatsApp do responsável financeiro"),
        QString(),
        QStringLiteral("<NOME_RESP_PEDAGOGICO> -> Nome do responsável pedagógico"),
        QStringLiteral("<CPF_RESP_PEDAGOGICO> -> CPF do responsável pedagógico"),
        QStringLiteral("<RG_RESP_PEDAGOGICO> -> RG do responsável pedagógico"),
        QStringLiteral("<ORGAO_EXPEDIDOR_RESP_PEDAGOGICO> -> Órgão expedidor do RG do responsável pedagógico"),
        QStringLiteral("<PARENTESCO_RESP_PEDAGOGICO> -> Parentesco do responsável pedagógico com o aluno"),
        QStringLiteral("<ENDERECO_RESP_PEDAGOGICO> -> Endereço (rua) do responsável pedagógico"),
        QStringLiteral("<BAIRRO_RESP_PEDAGOGICO> -> Bairro do responsável pedagógico"),
        QStringLiteral("<NUMERO_RESP_PEDAGOGICO> -> Número da casa do responsável pedagógico"),
        QStringLiteral("<COMPLEMENTO_RESP_PEDAGOGICO> -> Complemento do endereço do responsável pedagógico"),
        QStringLiteral("<CEP_RESP_PEDAGOGICO> -> CEP do responsável pedagógico"),
        QStringLiteral("<CIDADE_RESP_PEDAGOGICO> -> Cidade do responsável pedagógico"),
        QStringLiteral("<UF_RESP_PEDAGOGICO> -> Estado (UF) do responsável pedagógico"),
        QStringLiteral("<EMAIL_RESP_PEDAGOGICO> -> E-mail do responsável pedagógico"),
        QStringLiteral("<TELEFONE_RESP_PEDAGOGICO> -> Telefone fixo do responsável pedagógico"),
        QStringLiteral("<CELULAR_RESP_PEDAGOGICO> -> Celular do responsável pedagógico"),
        QStringLiteral("<WHATSAPP_RESP_PEDAGOGICO> -> WhatsApp do responsável pedagógico"),
        QString(),
        QStringLiteral("<NOME_CONTATO_ADICIONAL> -> Nome do contato adicional"),
        QStringLiteral("<PARENTESCO_CONTATO_ADICIONAL> -> Parentesco do contato adicional com o aluno"),
        QStringLiteral("<EMAIL_CONTATO_ADICIONAL> -> E-mail do contato adicional"),
        QStringLiteral("<TELEFONE_CONTATO_ADICIONAL> -> Telefone fixo do contato adicional"),
        QStringLiteral("<CELULAR_CONTATO_ADICIONAL> -> Celular do contato adicional"),
        QStringLiteral("<WHATSAPP_CONTATO_ADICIONAL> -> WhatsApp do contato adicional"),
        QString(),
        QStringLiteral("<ALIMENTAR_RESTRICOES_MEDICAS> -> Restrições médicas alimentares do aluno"),
        QStringLiteral("<FISICA_RESTRICOES_MEDICAS> -> Restrições médicas físicas do aluno"),
        QStringLiteral("<MENTAL_RESTRICOES_MEDICAS> -> Restrições médicas mentais do aluno"),
        QStringLiteral("<OUTROS_RESTRICOES_MEDICAS> -> Outras restrições médicas do aluno"),
        QString(),
        QStringLiteral("<PROFISSAO_RESPONSAVEL> -> Profissão do responsável"),
        QStringLiteral("<ESTADO_CIVIL_RESPONSAVEL> -> Estado civil do responsável"),
    };
    return l;
}

TFormTagsDoContrato::TFormTagsDoContrato(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormTagsDoContrato"));
    setWindowTitle(QStringLiteral("Tags do contrato"));
    resize(842, 543);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    RichEdit1 = new QTextEdit(corpo());
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAccessibleName(QStringLiteral("Tags do contrato"));
    RichEdit1->setAcceptRichText(true);
    RichEdit1->setTabChangesFocus(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fonte(QStringLiteral("Segoe UI Semibold"), 12);
    fonte.setWeight(QFont::DemiBold);
    RichEdit1->document()->setDefaultFont(fonte);
    RichEdit1->setPlainText(linhas().join(QLatin1Char('\n')));
    // the paragraphs 25 apart, the caret at the start of the list
    QTextCursor c(RichEdit1->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat espaco;
    espaco.setLineHeight(25, QTextBlockFormat::FixedHeight);
    c.mergeBlockFormat(espaco);
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    RichEdit1->document()->clearUndoRedoStacks();
    layout->addWidget(RichEdit1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *copiar = PopupMenu1->addAction(QStringLiteral("Copiar"));
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    conectar(RichEdit1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(p)); });
    conectar(copiar, &QAction::triggered, this, [this] { RichEdit1->copy(); });

    auto botao = [this](const QString &texto, const char *nome) {
        auto *b = new QPushButton(texto, Panel2);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        layoutBotoes()->addWidget(b);
        return b;
    };
    btnImprimir = botao(QStringLiteral("Imprimir"), "btnImprimir");
    btnSalvar = botao(QStringLiteral("Salvar"), "btnSalvar");
    layoutBotoes()->addStretch();
    edtPesquisar = new QLineEdit(Panel2);
    edtPesquisar->setObjectName(QStringLiteral("edtPesquisar"));
    edtPesquisar->setPlaceholderText(QStringLiteral("<Digite a tag que deseja localizar>"));
    edtPesquisar->setMinimumWidth(300);
    layoutBotoes()->addWidget(edtPesquisar);
    btnPesquisar = botao(QStringLiteral("Localizar"), "btnPesquisar");

    conectar(btnImprimir, &QPushButton::clicked, this, [this] { TextoRico::imprimirComMargens(RichEdit1); });
    conectar(btnSalvar, &QPushButton::clicked, this, [this] { salvar(); });
    conectar(btnPesquisar, &QPushButton::clicked, this, [this] { pesquisar(); });
    conectar(edtPesquisar, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
}

void TFormTagsDoContrato::pesquisar()
{
    // always from the start, so the first occurrence; none found: nothing
    // stays selected
    if (!TextoRico::localizar(RichEdit1, edtPesquisar->text(), 0)) {
        QTextCursor c = RichEdit1->textCursor();
        c.clearSelection();
        RichEdit1->setTextCursor(c);
        return;
    }
    RichEdit1->setFocus();
}

void TFormTagsDoContrato::salvar()
{
    QString caminho =
        Dialogs::instance().saveFileName(QStringLiteral("Salvar"), TFormEditorContrato::kFiltro, QString());
    if (caminho.isEmpty())
        return;
    // rich text whichever filter was chosen; a name without an extension
    // takes ".rtf"
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".rtf");
    TextoRico::salvarArquivo(RichEdit1, caminho);
}
