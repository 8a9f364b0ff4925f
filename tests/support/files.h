#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

// Helpers for tests that work on real files in a temporary folder, and the texts the list shows
// about them. They need no widgets.
namespace testsupport {

// Creates each file (folders as needed) under root; a file's content is its relative path,
// so that a test can tell afterwards which original file a name now holds.
void createFiles(const QString& root, const QStringList& relativePaths);

// The given names joined to root, in order.
QStringList absolutePaths(const QString& root, const QStringList& relativePaths);

QByteArray readFile(const QString& path);

// Every file below root, hidden ones included, by relative path, with its content.
QMap<QString, QByteArray> snapshot(const QString& root);

// Every file below root as "relative path <- content", sorted, so that a comparison shows
// at a glance which original file (see createFiles) now holds which name.
QStringList folderContents(const QString& root);

QStringList sorted(QStringList list);

// What a file manager drops: each entry a path relative to root, or a web address ("https:…")
// as it is.
QList<QUrl> urlsFor(const QString& root, const QStringList& entries);

// The tooltips of a row whose rename failed because the new name was taken, or because the
// system refused it, as the list shows them.
QString nameTakenToolTip(const QString& oldPath, const QString& newPath);
QString refusedToolTip(const QString& oldPath, const QString& newPath);

#ifdef Q_OS_UNIX
// Entries that are neither files nor folders: a named pipe and a socket. The socket's path
// must be short (under 108 bytes). Both return false when the entry could not be made.
bool createPipe(const QString& path);
bool createSocket(const QString& path);
#endif

} // namespace testsupport
