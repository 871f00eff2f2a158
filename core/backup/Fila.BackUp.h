#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

// Backups of the connected database, run one at a time, in the order asked,
// on one worker thread of the program (never the main thread), each through
// a services attachment of its own. Backups asked for by hand and by the
// schedule share the worker, so two never overlap and two asked for in the
// same second never share a file.

// What one backup needs; read on the main thread when it is asked for.
struct PedidoBackUp
{
    QString host; // the connected database's host; empty: the embedded engine
    QString banco; // the connected database's file
    QString usuario; // the backup account
    QString senha;
    QString pasta; // the folder that receives the file
    QDateTime momento; // when it was asked for: names the file
};

// One backup as the worker runs it; who asked for it reads it from any thread.
class TarefaBackUp
{
public:
    enum class Estado { Aguardando, Executando, Concluida, Falhou, Descartada };
    TarefaBackUp();

    Estado estado() const;
    // Done, well or not (a backup dropped at the program's end never ends).
    bool terminou() const;
    // "Ocorreu um erro ao tentar realizar o BackUp" followed by the service's
    // message, or what stopped it before the service was called.
    QString erro() const;
    QString arquivo() const;
    // The service's last line of output (its progress).
    QString ultimaLinha() const;

private:
    friend class TrabalhadorBackUp;
    struct Dados;
    std::shared_ptr<Dados> d;
};

namespace FilaBackUp {

// The file a backup made at that moment writes in that folder:
// "BackUp_" + ddMMyy + HHmmss + ".fbk", with "_1", "_2", ... before ".fbk"
// when that name is taken.
QString nomeArquivo(const QString &pasta, const QDateTime &momento);

// The folder backups go to when none is asked for: the backup settings'
// (config.db), else the installation's "backup".
QString pastaConfigurada();

// Whether a backup through that host writes its file on this machine (the
// embedded engine, or a server on this machine): only then can this program
// create the folder and see the files already in it.
bool arquivoNestaMaquina(const QString &host);

// Queues a backup and returns at once. aoTerminar runs on the worker thread
// once the backup has ended, well or not; it must touch no window.
std::shared_ptr<const TarefaBackUp> enfileirar(
    const PedidoBackUp &pedido, std::function<void(const TarefaBackUp &)> aoTerminar = {});

// Returns once every backup queued so far has ended.
void aguardar();

// The program's end: the backups still waiting are dropped, the one running
// is let finish (a backup file is never left half written by us), and the
// worker stops. A later request starts it again.
void encerrar();

} // namespace FilaBackUp
