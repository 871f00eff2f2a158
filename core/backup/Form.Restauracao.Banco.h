#pragma once
#include "Database.h"
#include "Form.Modelo.Base.h"
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

// The restore program's window: the backups of the configured folder, newest
// first, another .fbk chosen by a file dialog, and the restore of the chosen
// one in the database's place, after which Brenvaldor starts again.
class TFormRestauracaoBanco : public TFormModeloBase
{
    Q_OBJECT
public:
    // banco: the database as the connection row and the installation name
    // it; pasta: the backup folder of the backup settings.
    TFormRestauracaoBanco(const Database::Params &banco, const QString &pasta, QWidget *parent = nullptr);

    QLabel *lblPasta;
    QTreeWidget *lstCopias;
    QPushButton *btnOutroArquivo;
    QPushButton *btnRestaurar;
    QPushButton *btnFechar;
    QLabel *lblSituacao;

    // Lists the folder again.
    void listar();
    // Restores the chosen file (after the question); true when it took the
    // database's place.
    bool restaurar(const QString &arquivo);

protected:
    bool edicaoPendente() const override { return m_restaurando; }

private:
    QString selecionado() const;

    Database::Params m_banco;
    QString m_pasta;
    bool m_restaurando = false;
};
