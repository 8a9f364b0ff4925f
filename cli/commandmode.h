#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Talvero without a window: "talvero rename", "undo", "redo", "history" and "recover" run the
// engine, the record and the history the window runs, from a script or over SSH, on the
// application object there is and without a display.
namespace talvero {

// Whether the argument, the first after the program's name, names a command. Only there: a file
// named "rename" is still listed by "talvero -- rename" or "talvero ./rename".
bool isCommand(const QByteArray& argument);

// Runs the command (arguments: the program's name, the command, then its options and paths) and
// returns the program's exit code; see ExitCode.
int runCommand(const QList<QByteArray>& arguments, const QString& recordsFolder);

} // namespace talvero
