// The student window's pages about the person: the student, the guardian,
// and the additional information of an enrolment (financial and pedagogical
// guardian, one more contact, medical restrictions).
#include "Classe.Atualizar.Dados.Aluno.h"
#include "Classe.Ciclo.Matricula.h"
#include "Operacoes.Matricula.h"
#include "Classe.Cadastro.Responsavel.Financeiro.h"
#include "Classe.Cadastro.Responsavel.Pedagogico.h"
#include "Classe.Contato.Adicional.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "Classe.Entity.Cadastro.Aluno.Dados.Interessados.h"
#include "Classe.Entity.Cadastro.Aluno.h"
#include "Classe.Entity.Cadastro.Responsavel.h"
#include "Classe.Restricoes.Medicas.h"
#include "AppPaths.h"
#include "Clock.h"
#include "ConsultaCep.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Contexto.Aluno.Matricula.h"
#include "Pagina.Aluno.h"
#include "Form.Localizar.h"
#include "Painel.Foto.h"
#include "Recusa.h"
#include "Relatorio.h"
#include "Servico.Foto.h"
#include "Shell.h"
#include "Sinais.h"
#include "UClasse.UF.h"
#include "UClasse.Validar.Documento.h"
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// One sub-page of the additional information: its controls with their
// columns, its buttons, its entity and the texts of its operations.
struct GrupoInformacao
{
    // Position of the group, the same in kTextos, in the tab widget and in FGruposInformacao: 0
    // financial guardian, 1 pedagogical guardian, 2 additional contact, 3 medical restrictions.
    // salvarInformacao tests for 3 to word its log line.
    int indice = 0;
    QWidget *pagina = nullptr;
    QPushButton *painel = nullptr;
    // Filled from Formulario once the page's controls exist. preencher and limpar walk this list,
    // campo and escolhaDe search it by column, and its first entry takes the focus, so it must not
    // be empty.
    QList<std::pair<QWidget *, QString>> campos;
    // reutilizar and cep stay null in groups 2 and 3, which have no such buttons;
    // montarInformacoes tests both before it connects them.
    QPushButton *novo = nullptr, *salvar = nullptr, *editar = nullptr, *excluir = nullptr, *cancelar = nullptr,
                *imprimir = nullptr, *csv = nullptr, *reutilizar = nullptr, *cep = nullptr;
    // The entity seen through the operations that the groups share. What needs its own type, such
    // as the setters, goes through the functions below, which hold the same object.
    std::shared_ptr<iOperacoesCadastro> entidade;
    std::function<void(int aluno)> verificar; // the one-row check
    // Reads the group's rows of one enrolment. "0" is passed when no enrolment is to be shown.
    std::function<void(const QString &matricula)> carregar;
    std::function<void()> gravar; // the setters and gravar
    std::function<void(const QString &)> controle; // the button-control word
    // MATRICULA in the first three groups and ID_MATRICULA in the medical restrictions. The
    // deletion reads the enrolment's number from it for the log line.
    QString colunaMatricula;
    QString modelo, dadosRelatorio;
    QString recusa, legendaNovo, logNovo, legendaEditar, legendaSalvar, legendaCancelar, legendaExcluir;
    QString logSalvar, logExcluir;
    // The name that the save and delete lines carry: the name field, or
    // the student's for the medical restrictions.
    QLineEdit *nome = nullptr;
};

namespace {

const QString kTituloAluno = QStringLiteral("Alunos e Matrículas -> Alunos");
const QString kTituloResponsavel = QStringLiteral("Alunos e Matrículas -> Responsável");
const QString kInserindoResponsavel =
    QStringLiteral("Alunos e Matrículas -> Responsável -> INSERINDO UM NOVO RESPONSÁVEL**");
const char *const kTag = "tag";
// Marks the controls that travarPagina locks and unlocks. The two code boxes are set back to false
// and so stay read-only.
const char *const kCampo = "campoDaPagina";

using Campos = QList<std::pair<QWidget *, QString>>;

// Lays out labelled controls in rows of six columns.
class Formulario
{
public:
    // The table is kept as a pointer, so it has to outlive this object; the callers pass the
    // reference that colunas() returns. With a null table no length limits are set.
    Formulario(QWidget *pai, QGridLayout *grade, int tag, const Colunas::Tabela *tabela)
        : m_pai(pai), m_grade(grade), m_tag(tag), m_tabela(tabela)
    { }

    // Puts the control under its label in the next free cells and returns the label, which callers
    // keep when its text or colour has to change later, as for the CPF boxes.
    QLabel *colocar(const QString &rotulo, QWidget *controle, int largura = 1)
    {
        // A control that would run past the sixth column starts a new row. At position 4 with
        // width 3, 4 + 3 is more than 6, so the position moves up by 2 to 6: row 1, column 0. The
        // following control then starts at position 9, which is row 1, column 3.
        if (m_posicao % 6 + largura > 6)
            m_posicao += 6 - m_posicao % 6;
        auto *caixa = new QVBoxLayout;
        auto *r = new QLabel(rotulo, m_pai);
        caixa->addWidget(r);
        caixa->addWidget(controle);
        m_grade->addLayout(caixa, m_posicao / 6, m_posicao % 6, 1, largura);
        m_posicao += largura;
        return r;
    }
    // Creates the box, stores it through the reference in the caller's pointer, and marks it as a
    // page field. A mask and a length limit exclude each other: with a mask no limit is set, and
    // without one the limit applies only if the table knows the column. A box without a column is
    // laid out but does not enter `campos`.
    QLineEdit *texto(QLineEdit *&e, const char *nome, const char *rotulo, const char *coluna,
        const char *mascara = nullptr, int largura = 1, QLabel **legenda = nullptr)
    {
        e = new QLineEdit(m_pai);
        e->setObjectName(QString::fromLatin1(nome));
        if (mascara)
            e->setInputMask(QString::fromLatin1(mascara));
        else if (m_tabela && coluna && m_tabela->procurar(QString::fromLatin1(coluna)))
            Colunas::limitar(e, (*m_tabela)[QString::fromLatin1(coluna)]);
        e->setProperty(kCampo, true);
        e->setProperty(kTag, m_tag);
        QLabel *r = colocar(QString::fromUtf8(rotulo), e, largura);
        if (legenda)
            *legenda = r;
        if (coluna)
            campos.append({e, QString::fromLatin1(coluna)});
        return e;
    }
    QComboBox *escolha(QComboBox *&c, const char *nome, const char *rotulo, const char *coluna,
        const QStringList &itens = {}, int largura = 1)
    {
        c = new QComboBox(m_pai);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        // Adding items to an empty combo box selects the first of them, so the choice is taken
        // back: nothing is chosen until a row or the user says so.
        c->setCurrentIndex(-1);
        c->setProperty(kCampo, true);
        c->setProperty(kTag, m_tag);
        colocar(QString::fromUtf8(rotulo), c, largura);
        if (coluna)
            campos.append({c, QString::fromLatin1(coluna)});
        return c;
    }

    // montarInformacoes copies this list into the group. The student and guardian pages use
    // CamposJanelaAlunos instead, which also holds the code, date and time boxes that were built
    // without a column.
    Campos campos;

private:
    QWidget *m_pai;
    QGridLayout *m_grade;
    int m_tag;
    const Colunas::Tabela *m_tabela;
    // Cells used so far, counting those left blank at the end of a row.
    int m_posicao = 0;
};

// Creates the button and adds it at the end of the row. The name is read as Latin-1, while the
// text and the tip are UTF-8 because of their accents. A null tip sets none.
QPushButton *botao(QWidget *pai, QHBoxLayout *linha, const char *nome, const char *texto, const char *dica = nullptr)
{
    QPushButton *b = Controles::botao(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    if (dica)
        b->setToolTip(QString::fromUtf8(dica));
    linha->addWidget(b);
    return b;
}

const QStringList &estadosCivis()
{
    static const QStringList itens{QStringLiteral("SOLTEIRO(A)"), QStringLiteral("CASADO(A)"),
        QStringLiteral("UNIÃO ESTÁVEL"), QStringLiteral("VIÚVO(A)"), QStringLiteral("OUTROS")};
    return itens;
}

// A text that is not in the list gives -1, which leaves the box without a choice instead of
// keeping the one shown before.
void escolher(QComboBox *c, const QString &texto) { c->setCurrentIndex(c->findText(texto)); }

QString textoData(const QDate &d) { return ZeroDate::isNoDate(d) ? QString() : Datas::paraTexto(d); }

// The way back from textoData: text that cannot be read as a date becomes the zero date, which
// textoData shows as an empty box again.
QDate dataDe(const QLineEdit *e)
{
    const QDate d = Datas::deTexto(e->text());
    return d.isValid() ? d : ZeroDate::value();
}

// Text that is not a full HH:mm:ss gives an invalid QTime, and an invalid QTime turns into an
// empty string when it is shown again.
QTime horaDe(const QLineEdit *e) { return QTime::fromString(e->text().trimmed(), QStringLiteral("HH:mm:ss")); }

// Fills the controls from the dataset's current row (empties them without
// one). Dates of day zero show empty; a registration date of day zero
// empties its time too.
void preencher(const Campos &campos, DataSet &ds)
{
    // Taken once for the whole row. When true no field is read, and the empty text that remains
    // clears the boxes and leaves the combo boxes without a choice.
    const bool vazio = !ds.active() || ds.isEmpty();
    bool semCadastro = false;
    QLineEdit *hora = nullptr;
    for (const auto &[controle, coluna] : campos) {
        QString t;
        if (!vazio) {
            const Field &f = ds.fieldByName(coluna);
            // The column's name decides the form: names that start with DATA_ are shown as dates,
            // HORA_CADASTRO as a time, and the others as the field's own text.
            if (coluna.startsWith(QLatin1String("DATA_"))) {
                t = textoData(f.asDate());
                if (coluna == QLatin1String("DATA_CADASTRO"))
                    semCadastro = t.isEmpty();
            } else if (coluna == QLatin1String("HORA_CADASTRO")) {
                t = f.isNull() ? QString() : f.asTime().toString(QStringLiteral("HH:mm:ss"));
            } else {
                t = f.asString();
            }
        }
        if (auto *e = qobject_cast<QLineEdit *>(controle)) {
            e->setText(t);
            if (coluna == QLatin1String("HORA_CADASTRO"))
                hora = e;
        } else if (auto *c = qobject_cast<QComboBox *>(controle)) {
            escolher(c, t);
        }
    }
    // Done after the loop because the time may stand before or after its date in the list. Cleared
    // on the spot, it could be written again by a later turn.
    if (semCadastro && hora)
        hora->clear();
}

// Empties the controls and leaves the dataset alone. Callers pair it with an insert, during which
// the row's changes are not copied back into the controls.
void limpar(const Campos &campos)
{
    for (const auto &[controle, coluna] : campos) {
        if (auto *e = qobject_cast<QLineEdit *>(controle))
            e->clear();
        else if (auto *c = qobject_cast<QComboBox *>(controle))
            c->setCurrentIndex(-1);
    }
}

// Empty bytes, or bytes that are no readable picture, give a null image; callers test for that or
// pass it on as no photo.
QImage imagemDe(const QByteArray &bytes)
{
    QImage i;
    i.loadFromData(bytes);
    return i;
}

// The photo column of the current row, when the list carries it.
QImage fotoDaLinha(DataSet &ds)
{
    if (!ds.active() || ds.isEmpty())
        return {};
    // The column may be absent from the list, and then findField gives null. An absent column and
    // a null value both end in a null image.
    const Field *f = ds.findField(QStringLiteral("FOTO"));
    return f && !f->isNull() ? imagemDe(f->asBytes()) : QImage();
}

// The holder takes its photo from a QLabel, so a label that is never shown carries the picture
// over.
void guardarNoResponsavel(TClasseDadosResponsavelTemporario &h, const QImage &foto)
{
    QLabel imagem;
    imagem.setPixmap(QPixmap::fromImage(foto));
    h.getFoto(&imagem);
}

// The same detour in the other direction. A label that was given no picture yields a null image.
QImage doResponsavel(const TClasseDadosResponsavelTemporario &h)
{
    QLabel imagem;
    h.returnFoto(&imagem);
    return imagem.pixmap().toImage();
}

// The button's palette colour shows because montarInformacoes makes the panels flat and lets them
// fill their own background.
void pintar(QPushButton *b, int cor)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, TFormModeloBase::corWindows(cor));
    b->setPalette(p);
}

} // namespace

// ------------------------------------------------------------------ student page

// The edits of the student and guardian pages with their columns.
class CamposJanelaAlunos
{
public:
    static Campos aluno(TFormCadastroAlunos &w);
    static Campos responsavel(TFormCadastroAlunos &w);
};

// Builds the student page and leaves it locked with no student. The entity comes first because the
// connections use its dataset, and the boxes come before the final ds_AlunosDataChange, which
// writes to them. The button control gets its five buttons before it is told "cancelar".
void TFormCadastroAlunos::montarAluno(QWidget *pagina)
{
    FEntityAlunos = TClasseEntityCadastroAluno::New();
    auto *l = new QVBoxLayout(pagina);
    auto *botoes = new QHBoxLayout;
    sbNovoAluno = botao(pagina, botoes, "sbNovoAluno", "Novo", "F2");
    sbSalvarAluno = botao(pagina, botoes, "sbSalvarAluno", "Salvar", "F3");
    sbEditarAluno = botao(pagina, botoes, "sbEditarAluno", "Editar", "F4");
    sbExcluirAluno = botao(pagina, botoes, "sbExcluirAluno", "Excluir", "F5");
    sbCancelarAluno = botao(pagina, botoes, "sbCancelarAluno", "Cancelar", "F6");
    sbBuscarInteressados = botao(
        pagina, botoes, "sbBuscarInteressados", "Buscar dos interessados", "Importar um cadastro dos interessados");
    botoes->addStretch();
    lblOperacao = new QLabel(pagina);
    lblOperacao->setObjectName(QStringLiteral("lblOperacao"));
    botoes->addWidget(lblOperacao);
    l->addLayout(botoes);

    auto *grade = new QGridLayout;
    Formulario f(pagina, grade, 1, &TClasseEntityCadastroAluno::colunas());
    f.texto(edtCodigo, "edtCodigo", "Código", nullptr);
    // texto marks each box it creates as a page field, so the mark is taken back here. Otherwise
    // travarPagina would open the student's code for typing.
    edtCodigo->setProperty(kCampo, false);
    edtCodigo->setReadOnly(true);
    f.texto(edtNome, "edtNome", "Nome *", "NOME", nullptr, 3);
    // The date and time boxes pass no column, so no length limit is looked up; the mask bounds
    // them, and CamposJanelaAlunos pairs them with their columns. In the mask a 0 is a digit that
    // may be left out, and the space after the semicolon is what shows in its place.
    f.texto(edtDataNascimento, "edtDataNascimento", "Data nascimento *", nullptr, "00/00/0000; ");
    f.texto(edtDataCadastro, "edtDataCadastro", "Data de cadastro", nullptr, "00/00/0000; ");
    f.texto(edtHorarioCadastro, "edtHorarioCadastro", "Horário de cadastro", nullptr, "00:00:00; ");
    // The label is kept in Label8 because verificarCpf rewrites its text and colour; Label76 and
    // Label78 do the same for the parents' CPF boxes.
    f.texto(edtCPF, "edtCPF", "CPF", "CPF", nullptr, 1, &Label8);
    f.texto(edtRG, "edtRG", "RG", "RG");
    f.texto(edtOrgaoExpedidor, "edtOrgaoExpedidor", "Órgão expedidor", "ORGAO_EXPEDIDOR");
    f.texto(edtNacionalidade, "edtNacionalidade", "Nacionalidade", "NACIONALIDADE");
    f.escolha(edtEstadoCivil, "edtEstadoCivil", "Estado civil", "ESTADO_CIVIL", estadosCivis());
    f.texto(edtProfissao, "edtProfissao", "Profissão", "PROFISSAO");
    // Holds just the search button. The CEP box takes one cell and this small widget the next,
    // under an empty label that keeps the button level with the boxes.
    auto *cep = new QWidget(pagina);
    auto *lc = new QHBoxLayout(cep);
    lc->setContentsMargins(0, 0, 0, 0);
    f.texto(edtCEP, "edtCEP", "CEP", "CEP");
    SpeedButton5 = Controles::botao(cep, QStringLiteral("SpeedButton5"), QStringLiteral("..."));
    SpeedButton5->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
    lc->addWidget(SpeedButton5);
    f.colocar(QString(), cep);
    f.texto(edtEndereco, "edtEndereco", "Endereço", "ENDERECO", nullptr, 2);
    f.texto(edtBairro, "edtBairro", "Bairro", "BAIRRO");
    f.texto(edtComplemento, "edtComplemento", "Complemento", "COMPLEMENTO");
    f.texto(edtNumero, "edtNumero", "Número", "NUMERO");
    f.texto(edtCidade, "edtCidade", "Cidade", "CIDADE");
    f.escolha(edtEstado, "edtEstado", "Estado", "ESTADO");
    f.texto(edtTelefone, "edtTelefone", "Telefone Fixo", "TELEFONE", "(00)00000-0000; ");
    f.texto(edtCelular, "edtCelular", "Celular", "CELULAR", "(00)00000-0000; ");
    auto *zap = new QWidget(pagina);
    auto *lz = new QHBoxLayout(zap);
    lz->setContentsMargins(0, 0, 0, 0);
    f.texto(edtWhatsapp, "edtWhatsapp", "WhatsApp", "WHATSAPP", "(00)00000-0000; ");
    SpeedButton54 =
        Controles::botao(zap, QStringLiteral("SpeedButton54"), QStringLiteral("Entrar em contato no whastapp"));
    lz->addWidget(SpeedButton54);
    f.colocar(QString(), zap);
    f.texto(edtEmail, "edtEmail", "E-mail", "EMAIL", nullptr, 2);
    f.escolha(edtMarketing, "edtMarketing", "Marketing", "MARKETING");
    f.texto(edtNomeDaMae, "edtNomeDaMae", "Nome da mãe", "NOME_MAE", nullptr, 2);
    f.texto(edtRgMae, "edtRgMae", "RG da mãe", "RG_MAE");
    f.texto(edtCPFMae, "edtCPFMae", "CPF da mãe", "CPF_MAE", nullptr, 1, &Label76);
    f.texto(edtNomeDoPai, "edtNomeDoPai", "Nome do pai", "NOME_PAI", nullptr, 2);
    f.texto(edtRgPai, "edtRgPai", "RG do pai", "RG_PAI");
    f.texto(edtCPFPai, "edtCPFPai", "CPF do pai", "CPF_PAI", nullptr, 1, &Label78);
    f.texto(edtAlergias, "edtAlergias", "Alergias", "ALERGIAS", nullptr, 2);
    f.texto(edtFobias, "edtFobias", "Fobias", "FOBIAS", nullptr, 2);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label76->setObjectName(QStringLiteral("Label76"));
    Label78->setObjectName(QStringLiteral("Label78"));
    f.escolha(edtOptNFE, "edtOptNFE", "Optante NFE", "OPTANTE_NFE", {QStringLiteral("SIM"), QStringLiteral("NAO")});
    f.texto(edtObservacao, "edtObservacao", "Observação", "OBS", nullptr, 6);
    l->addLayout(grade);
    l->addStretch();
    TFactory::New()->retornarUF()->preencherCombox(edtEstado);
    // escolha had already cleared the choice, but filling the list afterwards selects its first
    // item, so it is cleared again.
    edtEstado->setCurrentIndex(-1);

    // The marketing sources, by name.
    SqlDataSet marketing;
    marketing.setSQL(QStringLiteral("select ID, MARKETING from MARKETING order by MARKETING"));
    marketing.open();
    for (marketing.first(); !marketing.eof(); marketing.next()) {
        // The combo box holds the names alone. This list keeps the ID beside the name, and
        // edtMarketingChange looks it up there for the save.
        FListaMarketing.append({marketing.field(1).asString(), marketing.field(0).asInteger()});
        edtMarketing->addItem(marketing.field(1).asString());
    }
    marketing.close();
    edtMarketing->setCurrentIndex(-1);

    // The photo sits at the top of the side menu.
    TPainelFoto::Nomes nomes;
    nomes.painel = QStringLiteral("pnlFotoAluno");
    nomes.imagem = QStringLiteral("Image3");
    nomes.camera = QStringLiteral("dxCameraControl3");
    nomes.ativar = QStringLiteral("btImgLigarCamera");
    nomes.capturar = QStringLiteral("btImgCapturarFoto");
    nomes.buscar = QStringLiteral("btImgLocalizarImagem");
    nomes.limpar = QStringLiteral("btImgLimparImagem");
    pnlFotoAluno = new TPainelFoto(nomes, pnlMenuGlobal);
    // The cast is unchecked: it holds as long as the side menu's layout is a QVBoxLayout. Position
    // 0 puts the photo above what the menu already contains.
    static_cast<QVBoxLayout *>(pnlMenuGlobal->layout())->insertWidget(0, pnlFotoAluno, 0, Qt::AlignHCenter);
    // Starting the camera and loading or clearing a picture change the
    // student's photo: only while the student is inserted or edited.
    for (QPushButton *b : {pnlFotoAluno->sbAtivarCamera, pnlFotoAluno->sbBuscarFoto, pnlFotoAluno->sbLimparImagem})
        QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    // Gives no result back: its callers go straight on to the camera or the file. They rely on the
    // refusal leaving the whole click handler when no insert or edit is open.
    auto exigirEdicao = [this] {
        if (alunoEmEdicao())
            return;
        Recusa::aviso(QStringLiteral("ATENÇÃO! Você deve selecionar e clicar no botão \"Editar\" na aba do aluno para "
                                     "que possa alterar a foto do aluno"));
    };
    conectar(pnlFotoAluno->sbAtivarCamera, &QPushButton::clicked, this, [this, exigirEdicao] {
        exigirEdicao();
        pnlFotoAluno->servico().iniciarCamera();
    });
    conectar(pnlFotoAluno->sbBuscarFoto, &QPushButton::clicked, this, [this, exigirEdicao] {
        exigirEdicao();
        pnlFotoAluno->servico().buscarArquivo();
    });
    // Outside an insert or edit this click is passed over without a message, unlike the two above.
    conectar(pnlFotoAluno->sbLimparImagem, &QPushButton::clicked, this, [this] {
        if (alunoEmEdicao())
            pnlFotoAluno->servico().limpar();
    });

    FContexto->botoes().btAlunoNovo(sbNovoAluno);
    FContexto->botoes().btAlunoSalvar(sbSalvarAluno);
    FContexto->botoes().btAlunoEditar(sbEditarAluno);
    FContexto->botoes().btAlunoExluir(sbExcluirAluno);
    FContexto->botoes().btAlunoCancelar(sbCancelarAluno);

    conectar(sbNovoAluno, &QPushButton::clicked, this, [this] { sbNovoAlunoClick(); });
    conectar(sbEditarAluno, &QPushButton::clicked, this, [this] { sbEditarAlunoClick(); });
    conectar(sbCancelarAluno, &QPushButton::clicked, this, [this] { sbCancelarAlunoClick(); });
    conectar(sbExcluirAluno, &QPushButton::clicked, this, [this] { sbExcluirAlunoClick(); });
    conectar(sbSalvarAluno, &QPushButton::clicked, this, [this] { sbSalvarAlunoClick(); });
    conectar(sbBuscarInteressados, &QPushButton::clicked, this, [this] { sbBuscarInteressadosClick(); });
    // Connected after the list is filled and its choice cleared, so that building the page does
    // not set FCodigoMarketing.
    conectar(edtMarketing, &QComboBox::currentTextChanged, this, [this] { edtMarketingChange(); });
    // buscarCep reads this list by position: CEP, street, complement, city, state, district. The
    // button sbNovoAluno tells it whether the page is open for typing.
    conectar(SpeedButton5, &QPushButton::clicked, this, [this] {
        buscarCep(sbNovoAluno, {edtCEP, edtEndereco, edtComplemento, edtCidade, edtEstado, edtBairro});
    });
    conectar(
        SpeedButton54, &QPushButton::clicked, this, [this] { TPaginaAluno::whatsappAluno(FContexto->aluno(), true); });
    // The search page asks and the student page acts. click() does nothing on a disabled button,
    // so a request made while "Novo" or "Editar" is not allowed only brings the page to the front.
    conectar(FContexto, &TContextoAlunoMatricula::alunoNovoPedido, this, [this] {
        exibirAba(QStringLiteral("aluno"));
        sbNovoAluno->click();
    });
    conectar(FContexto, &TContextoAlunoMatricula::edicaoAlunoPedida, this, [this] {
        exibirAba(QStringLiteral("aluno"));
        sbEditarAluno->click();
    });
    // On leaving the box the CPF is checked, with the result shown on the label. During an insert
    // the entity is also asked about an existing record with that CPF; sbSalvarAlunoClick asks the
    // same again before a new student is stored.
    aoSair(edtCPF, [this] {
        verificarCpf(edtCPF, Label8, QStringLiteral("CPF"));
        if (FEntityAlunos->dados().state() == DataSet::State::Insert)
            FEntityAlunos->verificarRegistroExistente(edtCPF);
    });
    aoSair(edtCPFMae, [this] { verificarCpf(edtCPFMae, Label76, QStringLiteral("CPF da mãe")); });
    aoSair(edtCPFPai, [this] { verificarCpf(edtCPFPai, Label78, QStringLiteral("CPF do pai")); });
    conectar(&FEntityAlunos->dados(), &DataSet::currentChanged, this, [this] { ds_AlunosDataChange(); });

    // No student until one is chosen.
    FEntityAlunos->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("0")).sqlPesquisaEstatica();
    // The word sets the five buttons; "Editar" is then switched off by hand, because there is no
    // student to edit yet. carregarAluno later sets it by whether a row was found.
    FContexto->botoes().controleBotoesAlunos(QStringLiteral("cancelar"));
    sbEditarAluno->setEnabled(false);
    travarPagina(pagina, true);
    ds_AlunosDataChange();
}

// Pairs the student page's controls with their columns for preencher and limpar. It is built from
// the window's pointers at each call, so the page must exist by then. Beyond the columns named in
// montarAluno it holds the code, both dates and the time.
Campos CamposJanelaAlunos::aluno(TFormCadastroAlunos &w)
{
    return {{w.edtCodigo, QStringLiteral("ID")}, {w.edtNome, QStringLiteral("NOME")},
        {w.edtDataNascimento, QStringLiteral("DATA_NASCIMENTO")}, {w.edtDataCadastro, QStringLiteral("DATA_CADASTRO")},
        {w.edtHorarioCadastro, QStringLiteral("HORA_CADASTRO")}, {w.edtCPF, QStringLiteral("CPF")},
        {w.edtRG, QStringLiteral("RG")}, {w.edtOrgaoExpedidor, QStringLiteral("ORGAO_EXPEDIDOR")},
        {w.edtNacionalidade, QStringLiteral("NACIONALIDADE")}, {w.edtEstadoCivil, QStringLiteral("ESTADO_CIVIL")},
        {w.edtProfissao, QStringLiteral("PROFISSAO")}, {w.edtCEP, QStringLiteral("CEP")},
        {w.edtEndereco, QStringLiteral("ENDERECO")}, {w.edtBairro, QStringLiteral("BAIRRO")},
        {w.edtComplemento, QStringLiteral("COMPLEMENTO")}, {w.edtNumero, QStringLiteral("NUMERO")},
        {w.edtCidade, QStringLiteral("CIDADE")}, {w.edtEstado, QStringLiteral("ESTADO")},
        {w.edtTelefone, QStringLiteral("TELEFONE")}, {w.edtCelular, QStringLiteral("CELULAR")},
        {w.edtWhatsapp, QStringLiteral("WHATSAPP")}, {w.edtEmail, QStringLiteral("EMAIL")},
        {w.edtMarketing, QStringLiteral("MARKETING")}, {w.edtNomeDaMae, QStringLiteral("NOME_MAE")},
        {w.edtRgMae, QStringLiteral("RG_MAE")}, {w.edtCPFMae, QStringLiteral("CPF_MAE")},
        {w.edtNomeDoPai, QStringLiteral("NOME_PAI")}, {w.edtRgPai, QStringLiteral("RG_PAI")},
        {w.edtCPFPai, QStringLiteral("CPF_PAI")}, {w.edtAlergias, QStringLiteral("ALERGIAS")},
        {w.edtFobias, QStringLiteral("FOBIAS")}, {w.edtObservacao, QStringLiteral("OBS")},
        {w.edtOptNFE, QStringLiteral("OPTANTE_NFE")}};
}

// The guardian page's pairs, used in the same way. The state is in a column spelt ESTATO here, as
// in montarResponsavel, in the entity's setter and in reutilizarDadosResponsavel; the student's
// table has ESTADO. The two spellings must not be swapped.
Campos CamposJanelaAlunos::responsavel(TFormCadastroAlunos &w)
{
    return {{w.edtResponsavelCodigo, QStringLiteral("ID")}, {w.edtResponsavelNome, QStringLiteral("NOME")},
        {w.edtResponsavelDataNascimento, QStringLiteral("DATA_NASCIMENTO")},
        {w.edtResponsavelDataDeCadastro, QStringLiteral("DATA_CADASTRO")},
        {w.edtResponsavelHorarioDeCadastro, QStringLiteral("HORA_CADASTRO")},
        {w.edtResponsavelCPF, QStringLiteral("CPF")}, {w.edtResponsavelRG, QStringLiteral("RG")},
        {w.edtResponsavelOrgaoExpedidor, QStringLiteral("ORGAO_EXPEDIDOR")},
        {w.edtResponsavelNacionalidade, QStringLiteral("NACIONALIDADE")},
        {w.edtEstadoCivilResponsavel, QStringLiteral("ESTADO_CIVIL")},
        {w.edtProfissaoResponsavel, QStringLiteral("PROFISSAO")}, {w.edtResponsavelCEP, QStringLiteral("CEP")},
        {w.edtResponsavelEndereco, QStringLiteral("ENDERECO")}, {w.edtResponsavelBairro, QStringLiteral("BAIRRO")},
        {w.edtResponsavelComplemento, QStringLiteral("COMPLEMENTO")},
        {w.edtResponsavelNumero, QStringLiteral("NUMERO")}, {w.edtResponsavelCidade, QStringLiteral("CIDADE")},
        {w.edtResponsavelEstado, QStringLiteral("ESTATO")}, {w.edtResponsavelTelefone, QStringLiteral("TELEFONE")},
        {w.edtResponsavelCelular, QStringLiteral("CELULAR")}, {w.edtResponsavelWhatApp, QStringLiteral("WHATSAPP")},
        {w.edtResponsavelEmail, QStringLiteral("EMAIL")}, {w.edtResponsavelObservacao, QStringLiteral("OBS")},
        {w.edtParentesco, QStringLiteral("PARENTESCO")}};
}

// Insert and edit both count. The photo buttons and the save ask this before they act, and
// carregarAluno asks it to know whether something must be cancelled.
bool TFormCadastroAlunos::alunoEmEdicao() const
{
    const DataSet::State s = FEntityAlunos->dados().state();
    return s == DataSet::State::Insert || s == DataSet::State::Edit;
}

// Searches the page for line edits and combo boxes at any depth and touches those marked
// campoDaPagina. A combo box has no read-only mode, so it is disabled instead; a locked line edit
// still lets its text be selected and copied.
void TFormCadastroAlunos::travarPagina(QWidget *pagina, bool somenteLeitura)
{
    for (QLineEdit *e : pagina->findChildren<QLineEdit *>())
        if (e->property(kCampo).toBool())
            e->setReadOnly(somenteLeitura);
    for (QComboBox *c : pagina->findChildren<QComboBox *>())
        if (c->property(kCampo).toBool())
            c->setEnabled(!somenteLeitura);
}

// Reports through the label alone: the text in the box stays, and the caller gets no result. An
// empty box is not checked, since a CPF may be left out here.
void TFormCadastroAlunos::verificarCpf(QLineEdit *campo, QLabel *rotulo, const QString &legenda)
{
    if (campo->text().trimmed().isEmpty())
        return;
    if (TFactory::New()->validarDocumento()->getDocumento(campo->text())) {
        rotulo->setText(legenda);
        rotulo->setStyleSheet(QStringLiteral("color: black;"));
    } else {
        rotulo->setText(QStringLiteral("CPF invalido"));
        rotulo->setStyleSheet(QStringLiteral("color: red;"));
    }
}

// Keeps FCodigoMarketing in step with the chosen name. It runs for choices made by the user and
// for those set by the code, such as preencher or the import from the prospects. An empty text
// means no choice and changes nothing.
void TFormCadastroAlunos::edtMarketingChange()
{
    const QString nome = edtMarketing->currentText();
    if (nome.isEmpty())
        return;
    // The search does not stop at the first match, so with two sources of the same name the ID of
    // the later one is kept.
    for (const auto &[marketing, id] : FListaMarketing)
        if (marketing == nome)
            FCodigoMarketing = id;
}

// Shows the stored row, and only while the dataset is in Browse: during an insert or edit it
// returns at once, so that a signal cannot overwrite what is being typed. Callers that want the
// stored values back therefore cancel first and call this afterwards.
void TFormCadastroAlunos::ds_AlunosDataChange()
{
    DataSet &ds = FEntityAlunos->dados();
    if (ds.active() && ds.state() != DataSet::State::Browse)
        return;
    preencher(CamposJanelaAlunos::aluno(*this), ds);
    // Set after preencher, because choosing the marketing name there runs edtMarketingChange. The
    // row's own ID_MARKETING thus has the last word, also when its name is not in the list.
    // Without a row the code is 0.
    FCodigoMarketing = ds.active() && !ds.isEmpty() ? ds.fieldByName(QStringLiteral("ID_MARKETING")).asInteger() : 0;
    // The stock picture is used when the row has no photo, when the list was read without that
    // column, or when the stored bytes cannot be read as an image.
    QImage foto(AppPaths::file(QStringLiteral("person.png")));
    const QImage gravada = fotoDaLinha(ds);
    if (!gravada.isNull())
        foto = gravada;
    TPainelFoto::mostrarEm(pnlFotoAluno->Image1, foto);
}

// Brings the page to the student the context names. An open insert or edit is cancelled first, or
// ds_AlunosDataChange would return without filling the boxes. A picture not yet saved is discarded
// too, so that it does not pass to the student now loaded.
void TFormCadastroAlunos::carregarAluno()
{
    if (alunoEmEdicao())
        FEntityAlunos->cancelar();
    pnlFotoAluno->servico().enviarCameraParaTras();
    pnlFotoAluno->servico().descartar();
    FEntityAlunos->getCampo(QStringLiteral("ID")).getValor(QString::number(FContexto->aluno())).sqlPesquisaEstatica();
    ds_AlunosDataChange();
    FContexto->botoes().controleBotoesAlunos(QStringLiteral("cancelar"));
    const bool tem = !FEntityAlunos->dados().isEmpty();
    // Comes after the word "cancelar", which sets the buttons without looking at the rows; these
    // two then depend on whether the student was found.
    sbEditarAluno->setEnabled(tem);
    sbExcluirAluno->setEnabled(tem);
    travarPagina(FPaginas.value(QStringLiteral("aluno")), true);
}

// Prepares the page for a new student. The boxes are emptied and unlocked while the old row is
// still the current one, and the dataset goes into Insert near the end.
void TFormCadastroAlunos::sbNovoAlunoClick()
{
    limpar(CamposJanelaAlunos::aluno(*this));
    // Searches the four groups for enrolment "0", so that the guardians, the contact and the
    // restrictions of the student shown before leave the window.
    for (const auto &g : FGruposInformacao)
        g->carregar(QStringLiteral("0"));
    travarPagina(FPaginas.value(QStringLiteral("aluno")), false);
    pnlFotoAluno->servico().enviarCameraParaTras();
    pnlFotoAluno->servico().descartar();
    pnlFotoAluno->limparImagem();
    edtNumero->setText(QStringLiteral("0"));
    edtNome->setFocus();
    // The enrolment page shows nobody's enrolment while a student is new.
    emit FContexto->limpezaMatriculaPedida();
    FContexto->botoes().controleBotoesAlunos(QStringLiteral("novo"));
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Alunos -> INSERINDO UM NOVO ALUNO**"));
    // From here on ds_AlunosDataChange keeps off the boxes, so the number 0 set above and today's
    // date and time below stay as written.
    FEntityAlunos->inserir();
    edtDataCadastro->setText(Datas::paraTexto(Clock::today()));
    edtHorarioCadastro->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(QStringLiteral("Iniciou o cadastro de um novo aluno"));
}

// Does nothing without a loaded student. The boxes already show the stored values, because
// ds_AlunosDataChange filled them in Browse; once editar has run it leaves them to the user.
void TFormCadastroAlunos::sbEditarAlunoClick()
{
    if (FEntityAlunos->dados().isEmpty())
        return;
    pnlFotoAluno->servico().enviarCameraParaTras();
    pnlFotoAluno->servico().descartar();
    travarPagina(FPaginas.value(QStringLiteral("aluno")), false);
    edtNome->setFocus();
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Alunos -> EDITANDO O ALUNO SELECIONADO**"));
    FEntityAlunos->editar();
    FContexto->botoes().controleBotoesAlunos(QStringLiteral("editar"));
    registrarEvento(QStringLiteral("Iniciou o processo para editar o cadastro do aluno: ")
        + FEntityAlunos->dados().fieldByName(QStringLiteral("ID")).asString() + QStringLiteral(" Nome: ")
        + edtNome->text());
}

// cancelar has to come before ds_AlunosDataChange, which does nothing while an insert or edit is
// open. In this order the stored values and photo replace what was typed.
void TFormCadastroAlunos::sbCancelarAlunoClick()
{
    pnlFotoAluno->servico().enviarCameraParaTras();
    pnlFotoAluno->servico().descartar();
    FEntityAlunos->cancelar();
    FContexto->botoes().controleBotoesAlunos(QStringLiteral("cancelar"));
    setWindowTitle(kTituloAluno);
    travarPagina(FPaginas.value(QStringLiteral("aluno")), true);
    ds_AlunosDataChange();
}

void TFormCadastroAlunos::sbExcluirAlunoClick()
{
    DataSet &ds = FEntityAlunos->dados();
    if (ds.isEmpty())
        return;
    // The ID and the name are kept before the deletion, because the row and the boxes may show
    // something else when the log line is written.
    const QString id = ds.fieldByName(QStringLiteral("ID")).asString();
    const QString nome = edtNome->text();
    pnlFotoAluno->servico().enviarCameraParaTras();
    // Asked before the operation: no lock waits on the answer.
    if (!FEntityAlunos->opConfirmarExclusao())
        return;
    bool excluiu = false;
    {
        // The row and its log line, only when the row is gone.
        Database::Transaction operacao;
        excluiu = FEntityAlunos->opExcluir();
        if (excluiu)
            registrarEvento(QStringLiteral("Excluir o aluno: ") + id + QStringLiteral(" ") + nome);
        // Reached with and without a deletion. If the deletion or its log line throws, the commit
        // is skipped and neither of the two is kept without the other.
        operacao.commit();
    }
    if (!excluiu)
        return;
    pnlFotoAluno->servico().descartar();
    // Runs after the transaction has ended, when the page can show what is left: no row gives
    // empty boxes and the stock picture.
    ds_AlunosDataChange();
    FContexto->botoes().controleBotoesAlunos(QStringLiteral("excluir"));
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Alunos -> REGISTRO SELECIONANDO EXCLUIDO**"));
    travarPagina(FPaginas.value(QStringLiteral("aluno")), true);
}

// Collects the page into one request, leaves the storing to gravarAluno, and then shows the
// student as stored. For a new student it goes on to clear the old enrolment from the window and
// asks about the guardian.
void TFormCadastroAlunos::sbSalvarAlunoClick()
{
    if (!alunoEmEdicao())
        return;
    // Kept at the start because the dataset's Insert state ends with the cancel further down,
    // while the steps for a new student come after it.
    const bool novo = FEntityAlunos->dados().state() == DataSet::State::Insert;
    QString modo;
    if (novo) {
        FEntityAlunos->verificarRegistroExistente(edtCPF);
        modo = QStringLiteral("insert");
    }
    const std::optional<QByteArray> foto = pnlFotoAluno->servico().paraGravar();
    OperacoesMatricula::PedidoAluno p;
    // An ID of 0 marks a new student. For an edit the ID comes from the row, and the values that
    // were read with it go along in `lido`.
    p.idAluno = novo ? 0 : FEntityAlunos->dados().fieldByName(QStringLiteral("ID")).asInteger();
    if (!novo)
        p.lido = FEntityAlunos->dados().valoresLidos();
    p.nome = edtNome->text();
    p.dataNascimento = CicloMatricula::dataDigitada(edtDataNascimento);
    p.dataCadastro = CicloMatricula::dataDigitada(edtDataCadastro);
    // An empty time is left unset instead of being converted; a box with something in it goes
    // through horaDigitada.
    if (!Cadastro::vazio(edtHorarioCadastro))
        p.horaCadastro = CicloMatricula::horaDigitada(edtHorarioCadastro);
    bool numeroOk = false;
    const int numero = edtNumero->text().trimmed().toInt(&numeroOk);
    // Text that is no whole number is not refused here but passed on with its mark: "12" travels
    // as the number 12, while "12A" becomes an invalid value that still carries "12A".
    p.numero = numeroOk ? Digitado<int>(numero) : Digitado<int>::invalido(edtNumero->text());
    p.idMarketing = FCodigoMarketing;
    // The texts travel under their column names, so a box missing from these lists would not reach
    // gravarAluno. The phones and the combo boxes follow separately, because their text is read in
    // another way.
    const QList<std::pair<QLineEdit *, const char *>> textos{{edtCPF, "CPF"}, {edtRG, "RG"},
        {edtOrgaoExpedidor, "ORGAO_EXPEDIDOR"}, {edtEndereco, "ENDERECO"}, {edtBairro, "BAIRRO"},
        {edtComplemento, "COMPLEMENTO"}, {edtCEP, "CEP"}, {edtCidade, "CIDADE"}, {edtEmail, "EMAIL"},
        {edtNomeDaMae, "NOME_MAE"}, {edtNomeDoPai, "NOME_PAI"}, {edtObservacao, "OBS"},
        {edtNacionalidade, "NACIONALIDADE"}, {edtProfissao, "PROFISSAO"}, {edtAlergias, "ALERGIAS"},
        {edtFobias, "FOBIAS"}, {edtRgMae, "RG_MAE"}, {edtCPFMae, "CPF_MAE"}, {edtRgPai, "RG_PAI"},
        {edtCPFPai, "CPF_PAI"}};
    for (const auto &[e, coluna] : textos)
        p.textos.insert(QString::fromLatin1(coluna), e->text());
    // Phone boxes as they show, their mask's literals and blanks included.
    for (const auto &[e, coluna] :
        {std::pair{edtTelefone, "TELEFONE"}, std::pair{edtCelular, "CELULAR"}, std::pair{edtWhatsapp, "WHATSAPP"}})
        p.textos.insert(QString::fromLatin1(coluna), e->displayText());
    for (const auto &[c, coluna] : {std::pair{edtEstado, "ESTADO"}, std::pair{edtMarketing, "MARKETING"},
             std::pair{edtEstadoCivil, "ESTADO_CIVIL"}, std::pair{edtOptNFE, "OPTANTE_NFE"}})
        p.textos.insert(QString::fromLatin1(coluna), c->currentText());
    p.foto = foto;
    // If this throws, nothing below has run: the dataset is still in Insert or Edit, the boxes
    // keep what was typed, and the save can be tried again.
    const OperacoesMatricula::AlunoGravado gravado = OperacoesMatricula::gravarAluno(p);
    const int id = gravado.id;
    const QString nome = gravado.nome;
    // The page shows the student as stored.
    FEntityAlunos->cancelar();
    // The row was stored through the request, not through this dataset, whose own insert or edit
    // is therefore cancelled. Searching by the returned ID brings in the stored row, also for a
    // student whose ID was not known before.
    FEntityAlunos->getCampo(QStringLiteral("ID")).getValor(QString::number(id)).sqlPesquisaEstatica();
    lblCaption->setText(windowTitle() + QStringLiteral(" -> Alunos"));
    // definir and not selecionar, so no page is told to load again. The enrolment keeps its number
    // here; for a new student it is set to 0 further down.
    FContexto->definir(id, FContexto->matricula(), nome);
    lblAluno_Selecionado->setText(QStringLiteral("Aluno(a): ") + nome);
    // "insert" after a new student and empty after an edit.
    operacaoAluno = modo;
    FContexto->botoes().controleBotoesAlunos(QStringLiteral("salvar"));
    pnlFotoAluno->servico().enviarCameraParaTras();
    pnlFotoAluno->servico().descartar();
    travarPagina(FPaginas.value(QStringLiteral("aluno")), true);
    ds_AlunosDataChange();
    if (!novo)
        return;
    // A new student has no enrolment yet: the enrolment, instalment, class,
    // note and guardian pages must not keep the one shown before, or what is
    // typed next would land on another student's enrolment.
    FContexto->definir(FContexto->aluno(), 0, FContexto->nomeAluno());
    carregarSelecao(false);
    FContexto->botoes().controleBotoesAlunos(QStringLiteral("salvar"));
    // Points the guardian dataset at the new student before a guardian can be inserted into it.
    FEntityResponsavel->getCampo(QStringLiteral("ID_ALUNO")).getValor(QString::number(id)).sqlPesquisaEstatica();
    if (Msg::ask(QStringLiteral("Deseja marcar este aluno como seu próprio responsável?"),
            QStringLiteral("Pergunta do sistema!"))) {
        // No photo is passed as empty bytes, which responsavelProprio turns back into "no photo"
        // for the entity.
        responsavelProprio(foto.value_or(QByteArray()));
        travarPagina(FPaginas.value(QStringLiteral("responsavel")), true);
        exibirAba(QStringLiteral("matricula"));
        setWindowTitle(QStringLiteral("Alunos e Matrículas -> Matrícula"));
    } else {
        // On a "no" the guardian page comes to the front with its boxes and picture emptied. No
        // insert is opened here; that is left to the buttons for a new or a reused guardian.
        exibirAba(QStringLiteral("responsavel"));
        limparResponsavel();
    }
}

// Stores the student as their own guardian, reading the student page's boxes, and then puts the
// same data into the shared holder, from which reutilizarResponsavel can give them to another
// student.
void TFormCadastroAlunos::responsavelProprio(const QByteArray &foto)
{
    try {
        // The insert is opened inside the transaction, and the commit is reached only if the whole
        // chain down to gravar has succeeded.
        Database::Transaction operacao;
        FEntityResponsavel->inserir()
            .getNOME(edtNome)
            .getID_ALUNO(FContexto->aluno())
            .getNOME_ALUNO(FContexto->nomeAluno())
            .getDATA_NASCIMENTO(edtDataNascimento)
            .getDATA_CADASTRO(edtDataCadastro)
            .getHORA_CADASTRO(edtHorarioCadastro)
            .getCPF(edtCPF)
            .getRG(edtRG)
            .getORGAO_EXPEDIDOR(edtOrgaoExpedidor)
            .getENDERECO(edtEndereco)
            .getBAIRRO(edtBairro)
            .getNUMERO(edtNumero)
            .getCOMPLEMENTO(edtComplemento)
            .getCEP(edtCEP)
            .getCIDADE(edtCidade)
            .getESTATO(edtEstado)
            .getTELEFONE(edtTelefone)
            .getCELULAR(edtCelular)
            .getWHATSAPP(edtWhatsapp)
            .getEMAIL(edtEmail)
            .getOBS(edtObservacao)
            .getNACIONALIDADE(edtNacionalidade)
            .getFOTO(foto.isEmpty() ? std::nullopt : std::optional<QByteArray>(foto))
            .getPROFISSAO(edtProfissao)
            .getESTADO_CIVIL(edtEstadoCivil)
            .gravar();
        operacao.commit();
    } catch (...) {
        // Nothing was kept: no guardian row waits half typed.
        FEntityResponsavel->cancelar();
        // Thrown on after the clean-up, so that sbSalvarAlunoClick does not go on to the enrolment
        // page as if the guardian had been stored.
        throw;
    }
    ds_ResponsavelDataChange();
    TClasseDadosResponsavelTemporario &h = FContexto->responsavel();
    h.NOME = edtNome->text();
    // The holder keeps dates and times as values, not as text. A box that is empty or unreadable
    // becomes the zero date, which reutilizarResponsavel shows as empty.
    h.DATA_NASCIMENTO = dataDe(edtDataNascimento);
    h.DATA_CADASTRO = dataDe(edtDataCadastro);
    h.HORA_CADASTRO = horaDe(edtHorarioCadastro);
    h.CPF = edtCPF->text();
    h.RG = edtRG->text();
    h.ORGAO_EXPEDIDOR = edtOrgaoExpedidor->text();
    h.ENDERECO = edtEndereco->text();
    h.BAIRRO = edtBairro->text();
    // Text that is no whole number gives 0 here, the same number that a new guardian starts with.
    h.NUMERO = edtNumero->text().trimmed().toInt();
    h.COMPLEMENTO = edtComplemento->text();
    h.CEP = edtCEP->text();
    h.CIDADE = edtCidade->text();
    h.ESTATO = edtEstado->currentText();
    // displayText keeps the mask's brackets, dash and blanks, the form in which the student's
    // phones were stored too.
    h.TELEFONE = edtTelefone->displayText();
    h.CELULAR = edtCelular->displayText();
    h.WHATSAPP = edtWhatsapp->displayText();
    h.EMAIL = edtEmail->text();
    h.OBS = edtObservacao->text();
    h.NACIONALIDADE = edtNacionalidade->text();
    h.profissao = edtProfissao->text();
    guardarNoResponsavel(h, imagemDe(foto));
    FContexto->botoes().controleBotoesResponsavel(QStringLiteral("salvar"));
}

// Starts a new student from a prospect picked in the lookup window. The row is not stored here:
// the boxes are filled and the user still has to save.
void TFormCadastroAlunos::sbBuscarInteressadosClick()
{
    {
        // The lookup window exists only within this block. It leaves its choice in the context's
        // prospect holder, which is read after the window is gone.
        TFormLocalizarRegistro localizar(this);
        localizar.prepararTabelaInteressados(QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF"),
            QStringLiteral("INTERESSADOS"), nullptr);
        localizar.exec();
    }
    // A student being typed is not replaced: the import gives up.
    if (!sbNovoAluno->isEnabled()) {
        sbCancelarAlunoClick();
        return;
    }
    // Must come before the texts below, since it empties the boxes, unlocks the page and opens the
    // insert.
    sbNovoAlunoClick();
    const TClasseDadosInteressados &p = FContexto->interessados();
    edtNome->setText(p.NOME);
    edtDataNascimento->setText(textoData(p.DATA_NASCIMENTO));
    edtCPF->setText(p.CPF);
    edtRG->setText(p.RG);
    edtCEP->setText(p.CEP);
    edtEndereco->setText(p.ENDERECO);
    edtBairro->setText(p.BAIRRO);
    edtComplemento->setText(p.COMPLEMENTO);
    edtNumero->setText(QString::number(p.NUMERO));
    edtCidade->setText(p.CIDADE);
    escolher(edtEstado, p.ESTADO);
    edtTelefone->setText(p.TELEFONE);
    edtCelular->setText(p.CELULAR);
    edtWhatsapp->setText(p.WHATSAPP);
    edtEmail->setText(p.EMAIL);
    // Choosing the source by name runs edtMarketingChange, which sets the ID for the save. A name
    // that is not in the list leaves the box without a choice.
    escolher(edtMarketing, p.MARKETING);
    edtDataCadastro->setText(Datas::paraTexto(Clock::today()));
    edtHorarioCadastro->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    lblOperacao->setText(QStringLiteral("Operação -> Aba cadastro de alunos -> Inserindo"));
}

void TFormCadastroAlunos::whatsapp(const QString &numero)
{
    // Digits only: whatever else the box holds never reaches the link.
    const QString digitos = QString(numero).remove(QRegularExpression(QStringLiteral("\\D")));
    // A masked phone box that was left blank still holds brackets and a dash. With those removed
    // nothing is left, and no chat is opened. A text such as (11)90000-0000 is reduced to
    // 11900000000.
    if (digitos.isEmpty())
        return;
    Shell::instance().open(QUrl(QStringLiteral("whatsapp://send?phone=") + digitos).toString());
}

// Fills an address from its CEP. `campos` must hold the CEP, street, complement, city, state and
// district in this order: the casts are unchecked, so position 4 has to be the combo box and the
// others line edits.
void TFormCadastroAlunos::buscarCep(QPushButton *novo, const QList<QWidget *> &campos)
{
    // Only while the group inserts or edits (its "Novo" is then disabled).
    if (novo->isEnabled())
        return;
    auto *cep = static_cast<QLineEdit *>(campos[0]);
    // Every address found is written in turn: the last one stays.
    for (const EnderecoCep &e : ConsultaCep().buscarEnderecos(cep->text())) {
        // The number to search for was taken before the first write, so replacing the box's text
        // here does not change the search. If no address comes back, the boxes stay as they were.
        cep->setText(e.cep);
        static_cast<QLineEdit *>(campos[1])->setText(e.logradouro);
        static_cast<QLineEdit *>(campos[2])->setText(e.complemento);
        static_cast<QLineEdit *>(campos[3])->setText(e.municipio);
        escolher(static_cast<QComboBox *>(campos[4]), e.uf);
        static_cast<QLineEdit *>(campos[5])->setText(e.bairro);
    }
}

// ------------------------------------------------------------------ guardian page

void TFormCadastroAlunos::montarResponsavel(QWidget *pagina)
{
    // The guardian page is built in the same order as the student's: entity, buttons, boxes, photo
    // and connections, then a search that finds nobody, and the lock. The later steps rely on the
    // earlier ones, since ds_ResponsavelDataChange writes to both the boxes and the photo.
    FEntityResponsavel = TClasseEntityCadastroResponsavel::New();
    auto *l = new QVBoxLayout(pagina);
    auto *botoes = new QHBoxLayout;
    sbNovoResponsavel = botao(pagina, botoes, "sbNovoResponsavel", "Novo", "F2");
    sbSalvarResponsavel = botao(pagina, botoes, "sbSalvarResponsavel", "Salvar", "F3");
    sbEditarResponsavel = botao(pagina, botoes, "sbEditarResponsavel", "Editar", "F4");
    sbExcluirResponsavel = botao(pagina, botoes, "sbExcluirResponsavel", "Excluir", "F5");
    sbCancelarResponsavel = botao(pagina, botoes, "sbCancelarResponsavel", "Cancelar", "F6");
    SpeedButton11 = botao(pagina, botoes, "SpeedButton11", "Reutilizar responsável",
        "Reutilizar os dados do último responsável cadastrado");
    SpeedButton16 = botao(
        pagina, botoes, "SpeedButton16", "Buscar responsável", "Reutilizar os dados do último responsável cadastrado");
    botoes->addStretch();
    l->addLayout(botoes);

    auto *corpo = new QHBoxLayout;
    auto *grade = new QGridLayout;
    Formulario f(pagina, grade, 2, &TClasseEntityCadastroResponsavel::colunas());
    f.texto(edtResponsavelCodigo, "edtResponsavelCodigo", "Código", nullptr);
    // As for the student's code, the mark set by texto is taken back, so that unlocking the page
    // leaves this box read-only.
    edtResponsavelCodigo->setProperty(kCampo, false);
    edtResponsavelCodigo->setReadOnly(true);
    f.texto(edtResponsavelNome, "edtResponsavelNome", "Nome *", "NOME", nullptr, 3);
    f.texto(edtParentesco, "edtParentesco", "Parentesco *", "PARENTESCO", nullptr, 2);
    f.texto(edtResponsavelDataNascimento, "edtResponsavelDataNascimento", "Data nascimento *", nullptr, "00/00/0000; ");
    f.texto(edtResponsavelDataDeCadastro, "edtResponsavelDataDeCadastro", "Data de cadastro", nullptr, "00/00/0000; ");
    f.texto(edtResponsavelHorarioDeCadastro, "edtResponsavelHorarioDeCadastro", "Horario de cadastro", nullptr,
        "00:00:00; ");
    f.texto(edtResponsavelCPF, "edtResponsavelCPF", "CPF", "CPF", nullptr, 1, &Label29);
    Label29->setObjectName(QStringLiteral("Label29"));
    f.texto(edtResponsavelRG, "edtResponsavelRG", "RG", "RG");
    f.texto(edtResponsavelOrgaoExpedidor, "edtResponsavelOrgaoExpedidor", "Órgão expedidor", "ORGAO_EXPEDIDOR");
    f.texto(edtResponsavelNacionalidade, "edtResponsavelNacionalidade", "Nacionalidade", "NACIONALIDADE");
    f.escolha(edtEstadoCivilResponsavel, "edtEstadoCivilResponsavel", "Estado civil", "ESTADO_CIVIL", estadosCivis());
    f.texto(edtProfissaoResponsavel, "edtProfissaoResponsavel", "Profissão", "PROFISSAO");
    auto *cep = new QWidget(pagina);
    auto *lc = new QHBoxLayout(cep);
    lc->setContentsMargins(0, 0, 0, 0);
    f.texto(edtResponsavelCEP, "edtResponsavelCEP", "CEP", "CEP");
    SpeedButton2 = Controles::botao(cep, QStringLiteral("SpeedButton2"), QStringLiteral("..."));
    SpeedButton2->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
    lc->addWidget(SpeedButton2);
    f.colocar(QString(), cep);
    f.texto(edtResponsavelEndereco, "edtResponsavelEndereco", "Endereço", "ENDERECO", nullptr, 2);
    f.texto(edtResponsavelBairro, "edtResponsavelBairro", "Bairro", "BAIRRO");
    f.texto(edtResponsavelComplemento, "edtResponsavelComplemento", "Complemento", "COMPLEMENTO");
    f.texto(edtResponsavelNumero, "edtResponsavelNumero", "Número", "NUMERO");
    f.texto(edtResponsavelCidade, "edtResponsavelCidade", "Cidade", "CIDADE");
    f.escolha(edtResponsavelEstado, "edtResponsavelEstado", "Estado", "ESTATO");
    f.texto(edtResponsavelTelefone, "edtResponsavelTelefone", "Telefone", "TELEFONE", "(00)0000-0000; ");
    f.texto(edtResponsavelCelular, "edtResponsavelCelular", "Celular", "CELULAR", "(00)00000-0000; ");
    auto *zap = new QWidget(pagina);
    auto *lz = new QHBoxLayout(zap);
    lz->setContentsMargins(0, 0, 0, 0);
    f.texto(edtResponsavelWhatApp, "edtResponsavelWhatApp", "WhatsApp", "WHATSAPP", "(00)00000-0000; ");
    SpeedButton53 =
        Controles::botao(zap, QStringLiteral("SpeedButton53"), QStringLiteral("Entrar em contato no whastapp"));
    lz->addWidget(SpeedButton53);
    f.colocar(QString(), zap);
    f.texto(edtResponsavelEmail, "edtResponsavelEmail", "E-mail", "EMAIL", nullptr, 2);
    f.texto(edtResponsavelObservacao, "edtResponsavelObservacao", "Observação", "OBS", nullptr, 6);
    TFactory::New()->retornarUF()->preencherCombox(edtResponsavelEstado);
    edtResponsavelEstado->setCurrentIndex(-1);
    corpo->addLayout(grade, 1);
    TPainelFoto::Nomes nomes;
    nomes.painel = QStringLiteral("pnlFotoResponsavel");
    nomes.imagem = QStringLiteral("Image2");
    nomes.camera = QStringLiteral("dxCameraControl2");
    nomes.ativar = QStringLiteral("SpeedButton9");
    nomes.capturar = QStringLiteral("SpeedButton6");
    nomes.buscar = QStringLiteral("SpeedButton8");
    nomes.limpar = QStringLiteral("SpeedButton10");
    pnlFotoResponsavel = new TPainelFoto(nomes, pagina);
    corpo->addWidget(pnlFotoResponsavel, 0, Qt::AlignTop);
    l->addLayout(corpo);
    l->addStretch();

    FContexto->botoes().btResponsavelNovo(sbNovoResponsavel);
    FContexto->botoes().btResponsavelSalvar(sbSalvarResponsavel);
    FContexto->botoes().btResponsavelEditar(sbEditarResponsavel);
    FContexto->botoes().btResponsavelExluir(sbExcluirResponsavel);
    FContexto->botoes().btResponsavelCancelar(sbCancelarResponsavel);

    conectar(sbNovoResponsavel, &QPushButton::clicked, this, [this] { sbNovoResponsavelClick(); });
    conectar(sbSalvarResponsavel, &QPushButton::clicked, this, [this] { sbSalvarResponsavelClick(); });
    conectar(sbEditarResponsavel, &QPushButton::clicked, this, [this] { sbEditarResponsavelClick(); });
    conectar(sbCancelarResponsavel, &QPushButton::clicked, this, [this] { sbCancelarResponsavelClick(); });
    conectar(sbExcluirResponsavel, &QPushButton::clicked, this, [this] { sbExcluirResponsavelClick(); });
    // Both buttons end in the same method: SpeedButton11 takes the guardian already in the holder,
    // while SpeedButton16 first lets the user look one up.
    conectar(SpeedButton11, &QPushButton::clicked, this, [this] { reutilizarResponsavel(false); });
    conectar(SpeedButton16, &QPushButton::clicked, this, [this] { reutilizarResponsavel(true); });
    conectar(SpeedButton2, &QPushButton::clicked, this, [this] {
        buscarCep(sbNovoResponsavel,
            {edtResponsavelCEP, edtResponsavelEndereco, edtResponsavelComplemento, edtResponsavelCidade,
                edtResponsavelEstado, edtResponsavelBairro});
    });
    // Takes the number from the dataset's row and not from the box. The same function thus serves
    // the page's own button and the request from the search page, where the guardian's boxes are
    // not in view. Without a guardian it does nothing.
    auto numeroResponsavel = [this] {
        DataSet &ds = FEntityResponsavel->dados();
        if (ds.active() && !ds.isEmpty())
            whatsapp(ds.fieldByName(QStringLiteral("WHATSAPP")).asString());
    };
    conectar(SpeedButton53, &QPushButton::clicked, this, numeroResponsavel);
    conectar(FContexto, &TContextoAlunoMatricula::mensagemResponsavelPedida, this, numeroResponsavel);
    aoSair(edtResponsavelCPF, [this] { verificarCpf(edtResponsavelCPF, Label29, QStringLiteral("CPF")); });
    conectar(&FEntityResponsavel->dados(), &DataSet::currentChanged, this, [this] { ds_ResponsavelDataChange(); });

    // Opens the dataset for student 0, so that it can be asked for its state and rows before a
    // student is chosen.
    FEntityResponsavel->getCampo(QStringLiteral("ID_ALUNO")).getValor(QStringLiteral("0")).sqlPesquisaEstatica();
    FContexto->botoes().controleBotoesResponsavel(QStringLiteral("cancelar"));
    sbEditarResponsavel->setEnabled(false);
    travarPagina(pagina, true);
    ds_ResponsavelDataChange();
}

// Leaves the boxes alone during an insert or edit, as ds_AlunosDataChange does on the student
// page. Without a photo the picture is set from a null image; no stock picture takes its place.
void TFormCadastroAlunos::ds_ResponsavelDataChange()
{
    DataSet &ds = FEntityResponsavel->dados();
    if (ds.active() && ds.state() != DataSet::State::Browse)
        return;
    preencher(CamposJanelaAlunos::responsavel(*this), ds);
    TPainelFoto::mostrarEm(pnlFotoResponsavel->Image1, fotoDaLinha(ds));
}

// Empties what is shown and leaves the dataset alone, so it may run before an insert is opened or
// without one.
void TFormCadastroAlunos::limparResponsavel()
{
    limpar(CamposJanelaAlunos::responsavel(*this));
    pnlFotoResponsavel->limparImagem();
}

// A guardian belongs to a student, so nothing happens while none is chosen. The check for a
// guardian already stored comes before the boxes are emptied; if it ends the click, the guardian
// on show stays in view.
void TFormCadastroAlunos::sbNovoResponsavelClick()
{
    if (FContexto->aluno() == 0)
        return;
    FEntityResponsavel->verificarResponsavel(FContexto->aluno());
    limparResponsavel();
    pnlFotoResponsavel->servico().descartar();
    edtResponsavelNome->setFocus();
    // Once the insert is open, ds_ResponsavelDataChange no longer writes to the boxes, and the
    // date, time and number set below remain.
    FEntityResponsavel->inserir();
    edtResponsavelDataDeCadastro->setText(Datas::paraTexto(Clock::today()));
    edtResponsavelHorarioDeCadastro->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    edtResponsavelNumero->setText(QStringLiteral("0"));
    FContexto->botoes().controleBotoesResponsavel(QStringLiteral("novo"));
    setWindowTitle(kInserindoResponsavel);
    registrarEvento(QStringLiteral("Iniciou o processor para inseir um novo responsável"));
    travarPagina(FPaginas.value(QStringLiteral("responsavel")), false);
}

// Without a stored guardian there is nothing to edit. The boxes already hold the row, so the log
// line can take the code and name from them.
void TFormCadastroAlunos::sbEditarResponsavelClick()
{
    if (FEntityResponsavel->dados().isEmpty())
        return;
    pnlFotoResponsavel->servico().descartar();
    edtResponsavelNome->setFocus();
    FEntityResponsavel->editar();
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Responsável -> EDITANDO O RESPONSÁVEL SELECIONADO**"));
    FContexto->botoes().controleBotoesResponsavel(QStringLiteral("editar"));
    travarPagina(FPaginas.value(QStringLiteral("responsavel")), false);
    registrarEvento(QStringLiteral("Iniciou o processo para editar os dados do responsável: ")
        + edtResponsavelCodigo->text() + QStringLiteral(" ") + edtResponsavelNome->text());
}

// The dataset is cancelled before ds_ResponsavelDataChange is called, because that method skips
// the refill while an insert or edit is open.
void TFormCadastroAlunos::sbCancelarResponsavelClick()
{
    pnlFotoResponsavel->servico().enviarCameraParaTras();
    pnlFotoResponsavel->servico().descartar();
    FEntityResponsavel->cancelar();
    setWindowTitle(kTituloResponsavel);
    FContexto->botoes().controleBotoesResponsavel(QStringLiteral("cancelar"));
    travarPagina(FPaginas.value(QStringLiteral("responsavel")), true);
    ds_ResponsavelDataChange();
}

void TFormCadastroAlunos::sbExcluirResponsavelClick()
{
    DataSet &ds = FEntityResponsavel->dados();
    if (ds.isEmpty())
        return;
    // Kept now for the log line, which is written when the row is already gone.
    const QString id = ds.fieldByName(QStringLiteral("ID")).asString();
    const QString nome = edtResponsavelNome->text();
    if (!FEntityResponsavel->opConfirmarExclusao())
        return;
    bool excluiu = false;
    {
        // Opened after the question has been answered, so that no transaction waits for the user.
        // It joins the deletion and its log line: both are kept or neither.
        Database::Transaction operacao;
        excluiu = FEntityResponsavel->opExcluir();
        if (excluiu)
            registrarEvento(QStringLiteral("Excluiu o responsavel: ") + id + QStringLiteral(" ") + nome);
        operacao.commit();
    }
    if (!excluiu)
        return;
    ds_ResponsavelDataChange();
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Responsável -> REGISTRO SELECIONADO EXCLUIDO**"));
    FContexto->botoes().controleBotoesResponsavel(QStringLiteral("excluir"));
    travarPagina(FPaginas.value(QStringLiteral("responsavel")), true);
}

// Stores through the entity's own open insert or edit, unlike the student page, which sends a
// request and reads the row again. A click while neither is open does nothing. Afterwards the
// guardian is copied into the shared holder and the window moves on to the enrolment.
void TFormCadastroAlunos::sbSalvarResponsavelClick()
{
    DataSet &ds = FEntityResponsavel->dados();
    if (ds.state() != DataSet::State::Insert && ds.state() != DataSet::State::Edit)
        return;
    const std::optional<QByteArray> foto = pnlFotoResponsavel->servico().paraGravar();
    {
        // The guardian and the log line are kept together. If the chain or the log throws, the
        // commit is not reached, and the lock, the buttons and the holder below are left as they
        // were.
        Database::Transaction operacao;
        FEntityResponsavel->getNOME(edtResponsavelNome)
            .getID_ALUNO(FContexto->aluno())
            .getNOME_ALUNO(FContexto->nomeAluno())
            .getDATA_NASCIMENTO(edtResponsavelDataNascimento)
            .getDATA_CADASTRO(edtResponsavelDataDeCadastro)
            .getHORA_CADASTRO(edtResponsavelHorarioDeCadastro)
            .getCPF(edtResponsavelCPF)
            .getRG(edtResponsavelRG)
            .getORGAO_EXPEDIDOR(edtResponsavelOrgaoExpedidor)
            .getENDERECO(edtResponsavelEndereco)
            .getBAIRRO(edtResponsavelBairro)
            .getNUMERO(edtResponsavelNumero)
            .getCOMPLEMENTO(edtResponsavelComplemento)
            .getCEP(edtResponsavelCEP)
            .getCIDADE(edtResponsavelCidade)
            .getESTATO(edtResponsavelEstado)
            .getTELEFONE(edtResponsavelTelefone)
            .getCELULAR(edtResponsavelCelular)
            .getWHATSAPP(edtResponsavelWhatApp)
            .getEMAIL(edtResponsavelEmail)
            .getNACIONALIDADE(edtResponsavelNacionalidade)
            .getFOTO(foto)
            .getOBS(edtResponsavelObservacao)
            .getESTADO_CIVIL(edtEstadoCivilResponsavel)
            .getPROFISSAO(edtProfissaoResponsavel)
            .getPARENTESCO(edtParentesco)
            .gravar();
        // Written after gravar, with the ID taken from the row and the name from the box.
        registrarEvento(QStringLiteral("Salvou as alterações / edições nos dados do responsável: ")
            + ds.fieldByName(QStringLiteral("ID")).asString() + QStringLiteral(" ") + edtResponsavelNome->text());
        operacao.commit();
    }
    setWindowTitle(kTituloResponsavel);
    FContexto->botoes().controleBotoesResponsavel(QStringLiteral("salvar"));
    travarPagina(FPaginas.value(QStringLiteral("responsavel")), true);
    // The guardian just saved can be given to the next student.
    TClasseDadosResponsavelTemporario &h = FContexto->responsavel();
    h.NOME = edtResponsavelNome->text();
    // The same conversions as in responsavelProprio: an unreadable date becomes the zero date, and
    // a number that cannot be read becomes 0.
    h.DATA_NASCIMENTO = dataDe(edtResponsavelDataNascimento);
    h.DATA_CADASTRO = dataDe(edtResponsavelDataDeCadastro);
    h.HORA_CADASTRO = horaDe(edtResponsavelHorarioDeCadastro);
    h.CPF = edtResponsavelCPF->text();
    h.RG = edtResponsavelRG->text();
    h.ORGAO_EXPEDIDOR = edtResponsavelOrgaoExpedidor->text();
    h.ENDERECO = edtResponsavelEndereco->text();
    h.BAIRRO = edtResponsavelBairro->text();
    h.NUMERO = edtResponsavelNumero->text().trimmed().toInt();
    h.COMPLEMENTO = edtResponsavelComplemento->text();
    h.CEP = edtResponsavelCEP->text();
    h.CIDADE = edtResponsavelCidade->text();
    h.ESTATO = edtResponsavelEstado->currentText();
    h.TELEFONE = edtResponsavelTelefone->displayText();
    h.CELULAR = edtResponsavelCelular->displayText();
    h.WHATSAPP = edtResponsavelWhatApp->displayText();
    h.EMAIL = edtResponsavelEmail->text();
    h.OBS = edtResponsavelObservacao->text();
    // The picture is taken from the row just saved and not from `foto`, which may hold nothing.
    guardarNoResponsavel(h, fotoDaLinha(ds));
    pnlFotoResponsavel->servico().enviarCameraParaTras();
    pnlFotoResponsavel->servico().descartar();
    ds_ResponsavelDataChange();
    exibirAba(QStringLiteral("matricula"));
}

// Opens a new guardian row for the shown student and fills the boxes from the holder; saving is
// left to the user. With `buscar` the lookup window runs first, to fill the holder with the
// guardian picked there.
void TFormCadastroAlunos::reutilizarResponsavel(bool buscar)
{
    if (FContexto->aluno() == 0)
        return;
    if (buscar) {
        TFormLocalizarRegistro localizar(this);
        localizar.prepararTabela(
            QStringLiteral("CPF"), QStringLiteral("Nome do responsável"), QStringLiteral("responsavel_aluno"));
        localizar.exec();
    }
    const TClasseDadosResponsavelTemporario &h = FContexto->responsavel();
    // An empty name stands for an empty holder. After a lookup that means no guardian was picked,
    // so the method ends quietly; without a lookup the user asked for a guardian that is not there
    // and gets the error.
    if (h.NOME.isEmpty()) {
        if (buscar)
            return;
        Recusa::erro(QStringLiteral("ERRO! Nenhum responsável foi encontrado"));
    }
    FEntityResponsavel->verificarResponsavel(FContexto->aluno());
    // Opened before the boxes are written: from now on ds_ResponsavelDataChange leaves them alone,
    // so the holder's values are not overwritten by the row's.
    FEntityResponsavel->inserir();
    pnlFotoResponsavel->servico().descartar();
    edtResponsavelNome->setText(h.NOME);
    edtResponsavelCPF->setText(h.CPF);
    edtResponsavelRG->setText(h.RG);
    edtResponsavelOrgaoExpedidor->setText(h.ORGAO_EXPEDIDOR);
    edtResponsavelCEP->setText(h.CEP);
    edtResponsavelEndereco->setText(h.ENDERECO);
    edtResponsavelBairro->setText(h.BAIRRO);
    edtResponsavelNumero->setText(QString::number(h.NUMERO));
    edtResponsavelComplemento->setText(h.COMPLEMENTO);
    edtResponsavelCidade->setText(h.CIDADE);
    escolher(edtResponsavelEstado, h.ESTATO);
    edtResponsavelTelefone->setText(h.TELEFONE);
    edtResponsavelCelular->setText(h.CELULAR);
    edtResponsavelWhatApp->setText(h.WHATSAPP);
    edtResponsavelEmail->setText(h.EMAIL);
    edtResponsavelObservacao->setText(h.OBS);
    pnlFotoResponsavel->limparImagem();
    // Hands the holder's picture to the photo service, from which sbSalvarResponsavelClick takes
    // the picture when it saves. The picture shown before is cleared first.
    pnlFotoResponsavel->servico().usar(doResponsavel(h));
    edtResponsavelDataNascimento->setText(textoData(h.DATA_NASCIMENTO));
    // Without a registration date its time means nothing, so both boxes are emptied, as preencher
    // does for a stored row.
    if (ZeroDate::isNoDate(h.DATA_CADASTRO)) {
        edtResponsavelDataDeCadastro->clear();
        edtResponsavelHorarioDeCadastro->clear();
    } else {
        edtResponsavelDataDeCadastro->setText(Datas::paraTexto(h.DATA_CADASTRO));
        edtResponsavelHorarioDeCadastro->setText(h.HORA_CADASTRO.toString(QStringLiteral("HH:mm:ss")));
    }
    // A guardian found by the lookup counts as registered today, so the date and time just written
    // are replaced. The one reused directly from the holder keeps its own.
    if (buscar) {
        edtResponsavelDataDeCadastro->setText(Datas::paraTexto(Clock::today()));
        edtResponsavelHorarioDeCadastro->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    }
    FContexto->botoes().controleBotoesResponsavel(QStringLiteral("novo"));
    setWindowTitle(kInserindoResponsavel);
    travarPagina(FPaginas.value(QStringLiteral("responsavel")), false);
}

// ------------------------------------------------------------------ additional information

namespace {

// What the four sub-pages say: captions, refusals and log lines.
struct TextosGrupo
{
    const char *nome; // the sub-page's panel
    // These texts are UTF-8 and are turned into QString by montarInformacoes, one group at a time.
    const char *recusa;
    const char *legendaNovo;
    const char *logNovo;
    const char *legendaEditar;
    const char *legendaSalvar;
    const char *legendaCancelar;
    const char *legendaExcluir;
    const char *logSalvar;
    const char *logExcluir;
};

// Entry i belongs to group i. The tables of panel names, prefixes, reports and print buttons in
// montarInformacoes follow the same order, so a change of order must be made in all of them and in
// the switch there.
const TextosGrupo kTextos[] = {
    {"Responsável Financeiro", "ERRO! Você não pode inserir um responsável financeiro sem antes Matricular o aluno(a)",
        "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO -> INSERINDO UM NOVO RESPONSÁVEL FINANCEIRO**",
        "Iniciou o processor para inseir um novo responsável financeiro",
        "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO -> EDITANDO RESPONSÁVEL FINANCEIRO**",
        "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO FINANCEIRO", "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO",
        "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO -> RESPONSÁVEL FINANCEIRO DELETADO**",
        "Salvou as alterações / edições nos dados do responsável financeiro: ", "Deletou o responsavel fiananceiro : "},
    {"Responsável Pedagógico", "ERRO! Você não pode inserir um responsável pedagógico sem antes Matricular o aluno(a)",
        "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO -> INSERINDO UM NOVO RESPONSÁVEL PEDAGÓGICO**",
        "Iniciou o processor para inseir um novo responsável pedagógico",
        "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO -> EDITANDO RESPONSÁVEL PEDAGÓGICO**",
        "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO", "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO",
        "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO -> REGISTRO EXCLUIDO**",
        "Salvou as alterações / edições nos dados do responsável pedagógicos: ", "Deletou o responsavel pedagógico : "},
    {"Contato Adicional", "ERRO! Você não pode inserir um contato adicional sem antes Matricular o aluno(a)",
        "Alunos e Matrículas -> CONTATO ADICIONAL -> INSERINDO UM NOVO CONTATO ADICIONAL**",
        "Iniciou o processor para inseir um novo contato adicional",
        "Alunos e Matrículas -> CONTATO ADICIONAL -> EDITANDO O CONTADO ADICIONAL**",
        "Alunos e Matrículas -> CONTATO ADICIONAL", "Alunos e Matrículas -> CONTATO ADICIONAL",
        "Alunos e Matrículas -> CONTATO ADICIONAL -> REGISTRO EXCLUIDO**",
        "Salvou as alterações / edições nos dados do contato adicional: ", "Deletou o Contato Adicional : "},
    {"Informações Medicas", "ERRO! Você não pode inserir uma restrição médica sem antes Matricular o aluno(a)",
        "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS -> INSERINDO NOVAS RESTRIÇÕES MÉDICAS**",
        "Iniciou o processor para inseir um nova restrição médica",
        "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS -> EDITANDO OS DADOS DAS RESTRIÇÕES MÉDICAS**",
        "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS", "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS",
        "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS -> REGISTRO EXCLUIDO**",
        "Salvou as alterações / edições nos dados das restrições médicas: Matrícula: ",
        "Deletou as restrições médicas : "},
};

// Finds a group's box by its column. The result is null if the group has no such column or if its
// control is not a line edit. The callers use it untested, so they may ask only for columns that
// the group was built with.
QLineEdit *campo(const GrupoInformacao &g, const QString &coluna)
{
    for (const auto &[controle, c] : g.campos)
        if (c == coluna)
            return qobject_cast<QLineEdit *>(controle);
    return nullptr;
}

// The counterpart for combo boxes. In these groups UF is the only one, and it exists in groups 0
// and 1.
QComboBox *escolhaDe(const GrupoInformacao &g, const QString &coluna)
{
    for (const auto &[controle, c] : g.campos)
        if (c == coluna)
            return qobject_cast<QComboBox *>(controle);
    return nullptr;
}

QLineEdit *L(const GrupoInformacao &g, const char *coluna) { return campo(g, QString::fromLatin1(coluna)); }

// The financial and the pedagogical guardian save the same way.
template <class E>
void gravarResponsavelMatricula(E &e, const GrupoInformacao &g, QLineEdit *aluno, QLineEdit *matricula)
{
    // A template works here because both entities offer setters with the same names. The student
    // and the enrolment come in as boxes of their own, because they are not among the group's
    // controls.
    e.getID_ALUNO(aluno)
        .getMATRICULA(matricula)
        .getNOME(L(g, "NOME"))
        .getCPF(L(g, "CPF"))
        .getRG(L(g, "RG"))
        .getORGAO_EXPEDIDOR(L(g, "ORGAO_EXPEDIDOR"))
        .getPARENTESCO(L(g, "PARENTESCO"))
        .getTELEFONE(L(g, "TELEFONE"))
        .getCELULAR(L(g, "CELULAR"))
        .getWHATSAPP(L(g, "WHATSAPP"))
        .getEMAIL(L(g, "EMAIL"))
        .getCEP(L(g, "CEP"))
        .getENDERECO(L(g, "ENDERECO"))
        .getBAIRRO(L(g, "BAIRRO"))
        .getNUMERO(L(g, "NUMERO"))
        .getCOMPLEMENTO(L(g, "COMPLEMENTO"))
        .getCIDADE(L(g, "CIDADE"))
        .getUF(escolhaDe(g, QStringLiteral("UF")))
        .getOBS(L(g, "OBS"))
        .gravar();
}

// One search for the four entities, which differ in type and in the name of the enrolment's
// column.
template <class E> void pesquisarPor(E &e, const QString &coluna, const QString &valor)
{
    e.getCampo(coluna).getValor(valor).sqlPesquisaEstatica();
}

} // namespace

// Builds the four sub-pages in one loop. The index i picks the names, texts and entity; what
// differs in behaviour is put into the group's functions in the switch. The buttons then call
// shared methods such as novoInformacao with their group, so a change to one of those methods
// affects all four pages.
void TFormCadastroAlunos::montarInformacoes(QWidget *pagina)
{
    auto *l = new QVBoxLayout(pagina);
    auto *seletor = new QHBoxLayout;
    l->addLayout(seletor);
    PageControlInformcacoes = new QTabWidget(pagina);
    PageControlInformcacoes->setObjectName(QStringLiteral("PageControlInformcacoes"));
    // The panels above choose the sub-page, so the tabs themselves are hidden.
    PageControlInformcacoes->tabBar()->hide();
    l->addWidget(PageControlInformcacoes, 1);

    const char *paineis[] = {
        "pnlInfAdicionalFiananceiro", "pnlInfAdicionalPedagogico", "pnlInfAdicionalContato", "pnlInfAdicionalMedicas"};
    const char *prefixos[] = {"RespFinanceiro", "RespPedagogico", "ContatoAdicional", "RestricoesMedicas"};
    const char *modelos[][2] = {{"responsavel_financeiro", "frxDB_RespFinanceiro"},
        {"responsavel_pedagogico", "frxDB_RespPedagogico"}, {"contato_adicional", "frxDB_ContatoAdicional"},
        {"restricoes_medicas", "frxDB_RestricoesMedicas"}};
    const char *impressoes[][2] = {{"SpeedButton42", "SpeedButton41"}, {"SpeedButton43", "SpeedButton44"},
        {"SpeedButton45", "SpeedButton46"}, {"SpeedButton47", "SpeedButton48"}};

    // The group and its functions hold copies of these shared pointers, so the entities live on
    // after this method has returned.
    auto financeiro = TEntityResponsavelFinanceiro::New();
    auto pedagogico = TEntityRespPedagogico::New();
    auto contato = TEntityContatoAdicional::New();
    auto restricoes = TEntityRestricoesMedicas::New();
    const Colunas::Tabela *tabelas[] = {&TEntityResponsavelFinanceiro::colunas(), &TEntityRespPedagogico::colunas(),
        &TEntityContatoAdicional::colunas(), &TEntityRestricoesMedicas::colunas()};

    for (int i = 0; i < 4; ++i) {
        auto g = std::make_shared<GrupoInformacao>();
        const TextosGrupo &t = kTextos[i];
        g->indice = i;
        g->recusa = QString::fromUtf8(t.recusa);
        g->legendaNovo = QString::fromUtf8(t.legendaNovo);
        g->logNovo = QString::fromUtf8(t.logNovo);
        g->legendaEditar = QString::fromUtf8(t.legendaEditar);
        g->legendaSalvar = QString::fromUtf8(t.legendaSalvar);
        g->legendaCancelar = QString::fromUtf8(t.legendaCancelar);
        g->legendaExcluir = QString::fromUtf8(t.legendaExcluir);
        g->logSalvar = QString::fromUtf8(t.logSalvar);
        g->logExcluir = QString::fromUtf8(t.logExcluir);
        g->modelo = QString::fromLatin1(modelos[i][0]);
        g->dadosRelatorio = QString::fromLatin1(modelos[i][1]);

        g->painel = Controles::botao(pagina, QString::fromLatin1(paineis[i]), QString::fromUtf8(t.nome));
        g->painel->setAutoFillBackground(true);
        g->painel->setFlat(true);
        seletor->addWidget(g->painel);

        g->pagina = new QWidget(PageControlInformcacoes);
        g->pagina->setObjectName(QStringLiteral("tsInformacao%1").arg(i));
        PageControlInformcacoes->addTab(g->pagina, QString::fromUtf8(t.nome));
        auto *lp = new QVBoxLayout(g->pagina);
        auto *botoes = new QHBoxLayout;
        const QString p = QString::fromLatin1(prefixos[i]);
        // The temporary Latin-1 bytes live until the call to botao is over, and botao turns them
        // into a QString before that.
        auto bt = [&](const QString &nome, const char *texto, const char *dica) {
            return botao(g->pagina, botoes, nome.toLatin1().constData(), texto, dica);
        };
        // Only the first group's buttons name keys in their tips, in step with grupoInformacoes,
        // which gives a key group for index 0 alone.
        g->novo = bt(QStringLiteral("sbNovo") + p, "Novo", i == 0 ? "F2" : nullptr);
        g->salvar = bt(QStringLiteral("sbSalvar") + p, "Salvar", i == 0 ? "F3" : nullptr);
        g->editar = bt(QStringLiteral("sbEditar") + p, "Editar", i == 0 ? "F4" : nullptr);
        g->excluir = bt(QStringLiteral("sbExcluir") + p, "Excluir", i == 0 ? "F5" : nullptr);
        g->cancelar = bt(QStringLiteral("sbCancelar") + p, "Cancelar", i == 0 ? "F6" : nullptr);
        if (i < 2)
            g->reutilizar = bt(QString::fromLatin1(i == 0 ? "SpeedButton39" : "SpeedButton40"),
                "Reutilizar os dados do responsável?", nullptr);
        g->imprimir = bt(QString::fromLatin1(impressoes[i][0]), "Imprimir", "Imprimir os dados");
        g->csv = bt(QString::fromLatin1(impressoes[i][1]), "CSV", "Exportar Para CSV");
        botoes->addStretch();
        lp->addLayout(botoes);

        auto *grade = new QGridLayout;
        Formulario f(g->pagina, grade, 3, tabelas[i]);
        // Passing targets for texto and escolha, overwritten control after control. The group's
        // controls have no members of their own in the window and are found later by column.
        QLineEdit *e = nullptr;
        QComboBox *c = nullptr;
        // Joins the parts of an object's name: for group 0 and "Nome" this gives
        // edtRespFinanceiroNome. The returned bytes are a temporary that lasts until the end of
        // the call in which constData is used.
        auto nome = [&](const char *sufixo) { return (QStringLiteral("edt") + p + QLatin1String(sufixo)).toLatin1(); };
        if (i < 2) {
            f.texto(e, nome("Nome").constData(), "Nome", "NOME", nullptr, 3);
            // The two guardian groups have a label pointer each, because verificarCpf has to
            // recolour the label of the page whose CPF was typed.
            f.texto(e, nome("CPF").constData(), "CPF", "CPF", nullptr, 1, i == 0 ? &Label81 : &Label116);
            (i == 0 ? Label81 : Label116)->setObjectName(QString::fromLatin1(i == 0 ? "Label81" : "Label116"));
            f.texto(e, nome("RG").constData(), "RG", "RG");
            f.texto(e, nome("OrgaoExpedidor").constData(), "Órgão expedidor", "ORGAO_EXPEDIDOR");
            f.texto(e, nome("Parentesco").constData(), "Parentesco", "PARENTESCO");
            f.texto(e, nome("Telefone").constData(), "Telefone", "TELEFONE", "(00)0000-0000; ");
            f.texto(e, nome("Celular").constData(), "Celular", "CELULAR", "(00)00000-0000; ");
            f.texto(e, nome("WhatsApp").constData(), "WhatsApp", "WHATSAPP", "(00)00000-0000; ");
            f.texto(e, nome(i == 0 ? "EMail" : "Email").constData(), "E-mail", "EMAIL", nullptr, 2);
            auto *cep = new QWidget(g->pagina);
            auto *lc = new QHBoxLayout(cep);
            lc->setContentsMargins(0, 0, 0, 0);
            f.texto(e, nome("CEP").constData(), "CEP", "CEP");
            g->cep = Controles::botao(
                cep, QString::fromLatin1(i == 0 ? "SpeedButton37" : "SpeedButton38"), QStringLiteral("..."));
            g->cep->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
            lc->addWidget(g->cep);
            f.colocar(QString(), cep);
            f.texto(e, nome("Endereco").constData(), "Endereço", "ENDERECO", nullptr, 2);
            f.texto(e, nome("Bairro").constData(), "Bairro", "BAIRRO");
            f.texto(e, nome("Numero").constData(), "Número", "NUMERO");
            f.texto(e, nome("Complemento").constData(), "Complemento", "COMPLEMENTO");
            f.texto(e, nome("Cidade").constData(), "Cidade", "CIDADE");
            f.escolha(c, nome("UF").constData(), "UF", "UF");
            TFactory::New()->retornarUF()->preencherCombox(c);
            c->setCurrentIndex(-1);
            f.texto(e, nome(i == 0 ? "OBS" : "Observacao").constData(), "Observação", "OBS", nullptr, 6);
        } else if (i == 2) {
            f.texto(e, nome("Nome").constData(), "Nome", "NOME", nullptr, 3);
            f.texto(e, nome("Parentesco").constData(), "Parentesco", "PARENTESCO");
            f.texto(e, nome("Email").constData(), "E-mail", "EMAIL", nullptr, 2);
            f.texto(e, nome("Telefone").constData(), "Telefone", "TELEFONE", "(00)0000-0000; ");
            f.texto(e, nome("Celular").constData(), "Celular", "CELULAR", "(00)00000-0000; ");
            f.texto(e, nome("WhatsApp").constData(), "WhatsApp", "WHATSAPP", "(00)00000-0000; ");
            f.texto(e, nome("Observacao").constData(), "Observação", "OBS", nullptr, 6);
        } else {
            // With a width of 6 each of these boxes fills a row of its own.
            f.texto(e, nome("Alimentar").constData(), "Alimentar", "ALIMENTAR", nullptr, 6);
            f.texto(e, nome("Fisica").constData(), "Física", "FISICA", nullptr, 6);
            f.texto(e, nome("Mental").constData(), "Mental", "MENTAL", nullptr, 6);
            f.texto(e, nome("Outros").constData(), "Outros", "OUTROS", nullptr, 6);
        }
        // Copied once the page's controls have been added; a control added to the form after this
        // would be missing from the group.
        g->campos = f.campos;
        g->nome = i < 3 ? L(*g, "NOME") : edtNome;
        lp->addLayout(grade);
        lp->addStretch();

        // The functions kept inside the group use this plain pointer. If they held the shared
        // pointer, the group would own itself and never be freed. FGruposInformacao keeps the
        // owner.
        GrupoInformacao *gi = g.get();
        // Ties the group to its entity's own type and to its own methods of the button control.
        // The cases must fill the same members, because the shared methods call verificar,
        // carregar, gravar and controle without testing them.
        switch (i) {
        case 0:
            g->entidade = financeiro;
            g->colunaMatricula = QStringLiteral("MATRICULA");
            g->verificar = [financeiro](int aluno) { financeiro->verificarResponsavel(aluno); };
            g->carregar = [financeiro](const QString &m) { pesquisarPor(*financeiro, QStringLiteral("MATRICULA"), m); };
            // Runs when the user saves, not now: the student's code and the enrolment are read
            // from their boxes at that moment, so the row goes under what the window then shows.
            g->gravar = [this, financeiro, gi] {
                gravarResponsavelMatricula(*financeiro, *gi, edtCodigo, FContexto->campoMatricula());
            };
            g->controle = [this](const QString &a) { FContexto->botoes().controleBotoesRespFinanceiro(a); };
            FContexto->botoes().btRespFinanceiroNovo(g->novo);
            FContexto->botoes().btRespFinanceiroSalvar(g->salvar);
            FContexto->botoes().btRespFinanceiroEditar(g->editar);
            FContexto->botoes().btRespFinanceiroExcluir(g->excluir);
            FContexto->botoes().btRespFinanceiroCancelar(g->cancelar);
            break;
        case 1:
            g->entidade = pedagogico;
            g->colunaMatricula = QStringLiteral("MATRICULA");
            g->verificar = [pedagogico](int aluno) { pedagogico->verificarResponsavel(aluno); };
            g->carregar = [pedagogico](const QString &m) { pesquisarPor(*pedagogico, QStringLiteral("MATRICULA"), m); };
            g->gravar = [this, pedagogico, gi] {
                gravarResponsavelMatricula(*pedagogico, *gi, edtCodigo, FContexto->campoMatricula());
            };
            g->controle = [this](const QString &a) { FContexto->botoes().controleBotoesRespPedagogico(a); };
            FContexto->botoes().btRespPedagogicoNovo(g->novo);
            FContexto->botoes().btRespPedagogicoSalvar(g->salvar);
            FContexto->botoes().btRespPedagogicoEditar(g->editar);
            FContexto->botoes().btRespPedagogicoExcluir(g->excluir);
            FContexto->botoes().btRespPedagogicoCancelar(g->cancelar);
            break;
        case 2:
            g->entidade = contato;
            g->colunaMatricula = QStringLiteral("MATRICULA");
            g->verificar = [contato](int aluno) { contato->verificarContato(aluno); };
            g->carregar = [contato](const QString &m) { pesquisarPor(*contato, QStringLiteral("MATRICULA"), m); };
            g->gravar = [this, contato, gi] {
                contato->getID_ALUNO(edtCodigo)
                    .getMATRICULA(FContexto->campoMatricula())
                    .getNOME(L(*gi, "NOME"))
                    .getPARENTESCO(L(*gi, "PARENTESCO"))
                    .getEMAIL(L(*gi, "EMAIL"))
                    .getTELEFONE(L(*gi, "TELEFONE"))
                    .getCELULAR(L(*gi, "CELULAR"))
                    .getWHATSAPP(L(*gi, "WHATSAPP"))
                    .getOBS(L(*gi, "OBS"))
                    .gravar();
            };
            g->controle = [this](const QString &a) { FContexto->botoes().controleBotoesContatoAdicionais(a); };
            FContexto->botoes().btContatoAdicionalNovo(g->novo);
            FContexto->botoes().btContatoAdicionalSalvar(g->salvar);
            FContexto->botoes().btContatoAdicionalEditar(g->editar);
            FContexto->botoes().btContatoAdicionalExcluir(g->excluir);
            FContexto->botoes().btContatoAdicionalCancelar(g->cancelar);
            break;
        default:
            g->entidade = restricoes;
            g->colunaMatricula = QStringLiteral("ID_MATRICULA");
            g->verificar = [restricoes](int aluno) { restricoes->verificarRestricoes(aluno); };
            g->carregar = [restricoes](
                              const QString &m) { pesquisarPor(*restricoes, QStringLiteral("ID_MATRICULA"), m); };
            g->gravar = [this, restricoes, gi] {
                // This entity names the enrolment ID_MATRICULA and has no name, so its chain
                // shares little with the others beyond the student's code and the closing gravar.
                restricoes->getID_ALUNO(edtCodigo)
                    .getID_MATRICULA(FContexto->campoMatricula())
                    .getALIMENTAR(L(*gi, "ALIMENTAR"))
                    .getFISICA(L(*gi, "FISICA"))
                    .getMENTAL(L(*gi, "MENTAL"))
                    .getOUTROS(L(*gi, "OUTROS"))
                    .gravar();
            };
            g->controle = [this](const QString &a) { FContexto->botoes().controleBotoesRestricoesMedicas(a); };
            FContexto->botoes().btRestricoesMedicasNovo(g->novo);
            FContexto->botoes().btRestricoesMedicasSalvar(g->salvar);
            FContexto->botoes().btRestricoesMedicasEditar(g->editar);
            FContexto->botoes().btRestricoesMedicasExcluir(g->excluir);
            FContexto->botoes().bbtRestricoesMedicasCancelar(g->cancelar);
            break;
        }

        // i is captured by value, because the loop is long over when the panel is clicked.
        conectar(g->painel, &QPushButton::clicked, this, [this, i] { exibirInformacao(i); });
        conectar(g->novo, &QPushButton::clicked, this, [this, gi] { novoInformacao(*gi); });
        conectar(g->salvar, &QPushButton::clicked, this, [this, gi] { salvarInformacao(*gi); });
        conectar(g->editar, &QPushButton::clicked, this, [this, gi] { editarInformacao(*gi); });
        conectar(g->cancelar, &QPushButton::clicked, this, [this, gi] { cancelarInformacao(*gi); });
        conectar(g->excluir, &QPushButton::clicked, this, [this, gi] { excluirInformacao(*gi); });
        conectar(g->imprimir, &QPushButton::clicked, this, [this, gi] { imprimirInformacao(*gi); });
        conectar(g->csv, &QPushButton::clicked, this, [gi] { gi->entidade->opExportar(); });
        if (g->reutilizar)
            conectar(g->reutilizar, &QPushButton::clicked, this, [this, gi] { reutilizarDadosResponsavel(*gi); });
        // True for the two guardian groups, which are also the ones with a CPF box, so the CPF
        // check is connected here too. The label is picked now and captured, as i tells the two
        // apart.
        if (g->cep) {
            conectar(g->cep, &QPushButton::clicked, this, [this, gi] {
                buscarCep(gi->novo,
                    {L(*gi, "CEP"), L(*gi, "ENDERECO"), L(*gi, "COMPLEMENTO"), L(*gi, "CIDADE"),
                        escolhaDe(*gi, QStringLiteral("UF")), L(*gi, "BAIRRO")});
            });
            QLabel *rotulo = i == 0 ? Label81 : Label116;
            aoSair(L(*g, "CPF"), [this, gi, rotulo] { verificarCpf(L(*gi, "CPF"), rotulo, QStringLiteral("CPF")); });
        }
        // By now the group has its controls, so mostrarInformacao can fill them if the load below
        // signals a new row.
        conectar(&g->entidade->dados(), &DataSet::currentChanged, this, [this, gi] { mostrarInformacao(*gi); });

        // Opens the dataset with the search for "0", so that its state and rows can be asked.
        // "Editar" is switched off after the word "cancelar", as on the other pages, because there
        // is no row yet.
        g->carregar(QStringLiteral("0"));
        g->controle(QStringLiteral("cancelar"));
        g->editar->setEnabled(false);
        travarPagina(g->pagina, true);
        // Keeps the group alive for as long as the window holds the list; the click handlers above
        // have only a plain pointer to it.
        FGruposInformacao.append(g);
    }
    exibirInformacao(0);
}

QString TFormCadastroAlunos::grupoInformacoes() const
{
    // Of the additional information, only the financial guardian has keys.
    return PageControlInformcacoes->currentIndex() == 0 ? QStringLiteral("resp_financeiro") : QString();
}

// Brings one sub-page to the front and repaints the four panels, so that the chosen one has a
// different colour from the rest.
void TFormCadastroAlunos::exibirInformacao(int indice)
{
    PageControlInformcacoes->setCurrentIndex(indice);
    for (const auto &g : FGruposInformacao)
        pintar(g->painel, g->indice == indice ? 0xEBAE30 : 0x9B9B9B);
}

// Loads what belongs to the selection: the guardian by the student's ID, the four groups by the
// enrolment's number. Whatever was being typed is cancelled first, since the boxes are refilled
// only in Browse and a row begun for the earlier selection must not be saved under the new one.
void TFormCadastroAlunos::carregarInformacoes()
{
    if (FEntityResponsavel->dados().state() != DataSet::State::Browse)
        FEntityResponsavel->cancelar();
    pnlFotoResponsavel->servico().enviarCameraParaTras();
    pnlFotoResponsavel->servico().descartar();
    FEntityResponsavel->getCampo(QStringLiteral("ID_ALUNO"))
        .getValor(QString::number(FContexto->aluno()))
        .sqlPesquisaEstatica();
    ds_ResponsavelDataChange();
    FContexto->botoes().controleBotoesResponsavel(QStringLiteral("cancelar"));
    // Set after the word "cancelar", so that "Editar" and "Excluir" are offered only if the
    // student has a guardian. The groups below follow the same rule with their own rows.
    const bool temResponsavel = !FEntityResponsavel->dados().isEmpty();
    sbEditarResponsavel->setEnabled(temResponsavel);
    sbExcluirResponsavel->setEnabled(temResponsavel);
    travarPagina(FPaginas.value(QStringLiteral("responsavel")), true);
    for (const auto &g : FGruposInformacao) {
        if (g->entidade->dados().state() != DataSet::State::Browse)
            g->entidade->opCancelar();
        // A student without an enrolment has the number 0, and the search then runs for "0", as
        // when the page was built.
        g->carregar(QString::number(FContexto->matricula()));
        mostrarInformacao(*g);
        g->controle(QStringLiteral("cancelar"));
        const bool tem = !g->entidade->dados().isEmpty();
        g->editar->setEnabled(tem);
        g->excluir->setEnabled(tem);
        travarPagina(g->pagina, true);
    }
}

// The groups' version of ds_ResponsavelDataChange: it returns during an insert or edit, so the
// change signal cannot overwrite typed text.
void TFormCadastroAlunos::mostrarInformacao(GrupoInformacao &g)
{
    DataSet &ds = g.entidade->dados();
    if (ds.active() && ds.state() != DataSet::State::Browse)
        return;
    preencher(g.campos, ds);
}

// Opens a new row in any of the four groups. The checks come first: a missing enrolment and a row
// already stored are dealt with before the dataset or the boxes are touched.
void TFormCadastroAlunos::novoInformacao(GrupoInformacao &g)
{
    const QString matricula = FContexto->campoMatricula()->text().trimmed();
    // An empty box and "0" both mean no enrolment. No return follows the refusal, so the lines
    // below rely on it ending the click.
    if (matricula.isEmpty() || matricula == QLatin1String("0")) {
        Recusa::erro(g.recusa);
    }
    g.verificar(FContexto->aluno());
    g.campos.first().first->setFocus();
    g.entidade->opInserir();
    // Emptied after the insert is open, when mostrarInformacao no longer copies the row into the
    // boxes. The old row's text therefore cannot come back.
    limpar(g.campos);
    g.controle(QStringLiteral("novo"));
    setWindowTitle(g.legendaNovo);
    registrarEvento(g.logNovo);
    travarPagina(g.pagina, false);
}

// An empty group has nothing to edit. Otherwise the boxes already show the row, and they are
// unlocked once the dataset has gone into Edit.
void TFormCadastroAlunos::editarInformacao(GrupoInformacao &g)
{
    if (g.entidade->dados().isEmpty())
        return;
    g.campos.first().first->setFocus();
    g.entidade->opEditar();
    setWindowTitle(g.legendaEditar);
    g.controle(QStringLiteral("editar"));
    travarPagina(g.pagina, false);
}

// The refill comes last: mostrarInformacao works only after opCancelar has ended the insert or
// edit.
void TFormCadastroAlunos::cancelarInformacao(GrupoInformacao &g)
{
    g.entidade->opCancelar();
    setWindowTitle(g.legendaCancelar);
    g.controle(QStringLiteral("cancelar"));
    travarPagina(g.pagina, true);
    mostrarInformacao(g);
}

void TFormCadastroAlunos::excluirInformacao(GrupoInformacao &g)
{
    DataSet &ds = g.entidade->dados();
    if (ds.isEmpty())
        return;
    // The ID, the name and the enrolment are read while the row still exists; the log line needs
    // them after the deletion. The name comes from g.nome, which for the medical restrictions is
    // the student's box.
    const QString id = ds.fieldByName(QStringLiteral("ID")).asString();
    const QString nome = g.nome->text();
    const QString matricula = ds.fieldByName(g.colunaMatricula).asString();
    if (!g.entidade->opConfirmarExclusao())
        return;
    bool excluiu = false;
    {
        // The row and its log line, only when the row is gone.
        Database::Transaction operacao;
        excluiu = g.entidade->opExcluir();
        if (excluiu)
            registrarEvento(
                g.logExcluir + id + QStringLiteral(" ") + nome + QStringLiteral(" Matrícula: ") + matricula);
        operacao.commit();
    }
    if (!excluiu)
        return;
    // With the row gone this empties the group's boxes, or shows another row if the search had
    // found more than one.
    mostrarInformacao(g);
    setWindowTitle(g.legendaExcluir);
    g.controle(QStringLiteral("excluir"));
    travarPagina(g.pagina, true);
}

// Stores the open insert or edit of any group, and ignores the click if there is none. The row is
// written by the group's own gravar, in one transaction with its log line, so an exception in
// either keeps both out.
void TFormCadastroAlunos::salvarInformacao(GrupoInformacao &g)
{
    DataSet &ds = g.entidade->dados();
    if (ds.state() != DataSet::State::Insert && ds.state() != DataSet::State::Edit)
        return;
    {
        Database::Transaction operacao;
        g.gravar();
        // The medical restrictions name the enrolment and the student.
        const QString linha = g.indice == 3
            ? g.logSalvar + FContexto->campoMatricula()->text() + QStringLiteral(" Nome: ") + edtNome->text()
            : g.logSalvar + ds.fieldByName(QStringLiteral("ID")).asString() + QStringLiteral(" ") + g.nome->text();
        // For enrolment 15 and a student ANA, the line of the medical restrictions ends in
        // "Matrícula: 15 Nome: ANA". The other groups end with the row's ID and the name in the
        // group's own box.
        registrarEvento(linha);
        operacao.commit();
    }
    setWindowTitle(g.legendaSalvar);
    g.controle(QStringLiteral("salvar"));
    travarPagina(g.pagina, true);
    mostrarInformacao(g);
}

// Starts a new financial or pedagogical guardian from the student's guardian. The refusals and the
// one-row check come before opInserir, so no insert is left open when one of them ends the click.
void TFormCadastroAlunos::reutilizarDadosResponsavel(GrupoInformacao &g)
{
    const QString matricula = FContexto->campoMatricula()->text().trimmed();
    if (matricula.isEmpty() || matricula == QLatin1String("0")) {
        Recusa::erro(g.recusa);
    }
    // The source is the guardian's dataset, not the boxes on the guardian page. It has to be open
    // with a row in it, since fields are read from it below.
    DataSet &r = FEntityResponsavel->dados();
    if (!r.active() || r.isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Não há nenhum responsável listado"));
    }
    g.verificar(FContexto->aluno());
    g.entidade->opInserir();
    limpar(g.campos);
    // These columns carry the same name in the guardian's table and in the group. The boxes are
    // used without a test, which works because the button exists only in groups 0 and 1, and both
    // were built with all of these columns.
    for (const char *coluna : {"NOME", "CPF", "RG", "ORGAO_EXPEDIDOR", "PARENTESCO", "TELEFONE", "CELULAR", "WHATSAPP",
             "EMAIL", "CEP", "ENDERECO", "BAIRRO", "NUMERO", "COMPLEMENTO", "CIDADE", "OBS"})
        L(g, coluna)->setText(r.fieldByName(QString::fromLatin1(coluna)).asString());
    // The state is copied apart from the rest: its column is ESTATO in the source and UF in the
    // group, and its control is a combo box. A state that is not in the list leaves it without a
    // choice.
    escolher(escolhaDe(g, QStringLiteral("UF")), r.fieldByName(QStringLiteral("ESTATO")).asString());
    // The copied data are not stored yet: the page is left as after "Novo", open for changes, and
    // the row is written when the user saves.
    g.controle(QStringLiteral("novo"));
    setWindowTitle(g.legendaNovo);
    registrarEvento(g.logNovo);
    travarPagina(g.pagina, false);
}

void TFormCadastroAlunos::imprimirInformacao(GrupoInformacao &g)
{
    Relatorio relatorio(g.modelo);
    // Binds the group's dataset under the name given for this report, and has to come before the
    // report is shown. The report works on the same dataset as the page, with no search of its own
    // here.
    relatorio.vincular(g.dadosRelatorio, &g.entidade->dados());
    relatorio.visualizar(this);
}
