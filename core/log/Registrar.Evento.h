#pragma once

class QString;

// Writes the event-log line of a user action: the sentence, the signed-in
// employee and the moment, through the factory's event log (a new writer
// for each line). Inside the action's transaction the line joins it, so the
// action and its line are kept together or not at all; a failed write shows
// its error and ends the calling handler silently.
void registrarEvento(const QString &texto);
