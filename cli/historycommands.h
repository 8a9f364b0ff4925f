#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace talvero {

// talvero undo and talvero redo: take back, or repeat, the newest step of the history the window
// shares, as the window's Undo and Redo do. talvero history: lists the history's steps.
int undoCommand(const QList<QByteArray>& arguments, const QString& recordsFolder);
int redoCommand(const QList<QByteArray>& arguments, const QString& recordsFolder);
int historyCommand(const QList<QByteArray>& arguments, const QString& recordsFolder);

} // namespace talvero
