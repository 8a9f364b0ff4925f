#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace talvero {

// talvero rename: renames the files named by a recipe file or by one operation given in
// options, as one batch of the same engine, record and history as the window's; with
// --dry-run, prints what the window's preview would show and touches nothing. The arguments
// are the program's name and what follows the command.
int renameCommand(const QList<QByteArray>& arguments, const QString& recordsFolder);

} // namespace talvero
