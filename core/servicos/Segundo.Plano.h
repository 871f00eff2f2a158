#pragma once
#include <QString>
#include <functional>

// The program's one background worker for database writes that the user
// need not wait for (the copies of a renamed day, time slot or room in the
// enrolments' class rows). It is a thread of its own with a database
// connection of its own (the program's connection settings), opened for the
// writes waiting and closed when none is left. It takes the writes one at a
// time, strictly in the order they were handed over, each in a transaction
// of its own: all of a write is kept or none of it. It touches no window: a
// write that fails is rolled back and its error goes to the error log only.
// A write that meets another desk's change in its way is tried again a few
// times first (it sets values, so running it again does no harm).
namespace SegundoPlano {

// Hands a write over and returns at once; the worker starts on first use.
// `origem` and `operacao` name the write in the error log.
void enfileirar(const QString &origem, const QString &operacao, std::function<void()> escrita);
// Hands over a read whose answer a window shows once it is ready (a
// report's totals): run in turn like a write, but nothing waits for it at
// the program's end, where a read not started is dropped and one running is
// cancelled through the engine.
void lerAoFundo(const QString &origem, const QString &operacao, std::function<void()> leitura);
// Waits until every write handed over so far has ended.
void aguardar();
// Lets the writes still waiting finish, drops the reads not started and
// cancels the one running, then ends the worker and its connection. The
// program calls it once its windows are gone and before the error log, the
// connections and the application object go; a write handed over later
// starts the worker again.
void encerrar();

} // namespace SegundoPlano
