#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class GridModel;
class QWidget;
class SqlDataSet;
struct PedidoBackUp;

// The backup settings of this machine (config.db in the program's folder:
// the daily times and the folder that receives the files)
// and the backups of the connected database. Each object keeps a connection
// of its own to the file and its three queries open while it lives.
class TClasseConfigBackUp
{
public:
    // Opens the file and its tables; throws EDatabaseError when the file or
    // a table is missing (the installation makes them, never the program).
    TClasseConfigBackUp();
    ~TClasseConfigBackUp();
    TClasseConfigBackUp(const TClasseConfigBackUp &) = delete;
    TClasseConfigBackUp &operator=(const TClasseConfigBackUp &) = delete;

    // Reads the schedule again and shows it in the data source (ID hidden,
    // HORARIO titled "Horário").
    void retornarHorariosDeBackUp(GridModel *dataSource);
    // The schedule rows' HORARIO texts, as last read.
    QStringList horarios();
    // The schedule, to be edited through the window's data source.
    SqlDataSet &queryHorarios();

    // Queues a backup and returns at once; a failure goes to the error log
    // only (no window is touched).
    void RealizarBackUpAutomatico();
    // A backup asked for by hand: a progress dialog until it ends, then
    // "Backup realizado com sucesso!", or the error raised to the caller.
    void RealizarBackUp(QWidget *parent = nullptr);

    QString retornarLocalBackUp();
    // Stores the folder as typed (empty or not) and says so.
    void incluirLocalDosBackUps(const QString &local);
    // The connected database, as its engine names it.
    QString retornarLocalBancoDeDados() const;
    void RealizarRestauracao();

    // The window edits the schedule through its data source; these do nothing.
    void incluirHorario() { }
    void editarHorario() { }
    void deletarHorario() { }

    // A backup of the connected database now: its host and file, the
    // installation's database account, the folder stored here.
    PedidoBackUp pedido();

private:
    QString FConexao;
    std::unique_ptr<SqlDataSet> FQueryLocalBD;
    std::unique_ptr<SqlDataSet> FQueryHorariosBackUP;
    std::unique_ptr<SqlDataSet> FQueryLocalBackUP;
};
