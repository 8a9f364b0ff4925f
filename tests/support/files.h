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

// Whether two of the names are one name in a folder of this system: on Windows, whose folders
// ignore letter case, names that differ only in case. A test that needs both has nothing to
// test there.
bool namesFoldTogether(const QStringList& names);

// What a file manager drops: each entry a path relative to root, or a web address ("https:…")
// as it is.
QList<QUrl> urlsFor(const QString& root, const QStringList& entries);

// A path as the failure tooltips write it, for names that fit a tooltip's line: spaces as no-break
// spaces, a word joiner (U+2060) wherever a line could otherwise break inside a name or right
// after the first separator, and a zero-width space (U+200B) after every other separator where
// a line could not break.
QString pathMarkup(const QString& path);

// Whether the text holds a run of more than 100 characters without a blank: a name no line of a
// tooltip can hold, which the tooltips break anywhere, so that pathMarkup does not describe it.
bool holdsOverlongName(const QString& text);

// The tooltips of a row whose rename failed because the new name was taken, or because the
// system refused it, as the list shows them.
QString nameTakenToolTip(const QString& oldPath, const QString& newPath);
// The mark of a rename whose file is gone.
QString missingFileToolTip(const QString& oldPath);
// The mark of a refused rename; a reason, where given, follows on a line of its own.
QString refusedToolTip(const QString& oldPath, const QString& newPath, const QString& reason = QString());

// The same marks as a reader sees them: rich text rendered to plain text.
QString nameTakenText(const QString& oldPath, const QString& newPath);
QString refusedText(const QString& oldPath, const QString& newPath, const QString& reason);

// The reasons a refused rename shows, as the program words them in English.
namespace reasons {
inline const QString hiddenNameTaken
    = QStringLiteral("An entry that a listing of the folder does not show (a hidden file, for one) has this name");
inline const QString nameTooLong = QStringLiteral("The name is too long for the file system");
inline const QString impossibleName = QStringLiteral(
    "A file name cannot be empty, and cannot hold a folder separator or a character the system forbids");
inline const QString listedElsewhere = QStringLiteral("Another row of the list holds this name");
inline const QString fileReplaced = QStringLiteral("Another file or folder has taken the listed file's place");
inline const QString undecided
    = QStringLiteral("The regular expression gave up on this name: matching it took too many steps, so it counts as "
                     "not matched and the name stays as it is");
inline const QString caseClash
    = QStringLiteral("The drive does not tell capital and small letters apart, and another entry has this name");
inline const QString deviceName = QStringLiteral(
    "Windows keeps this name for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9), whatever extension "
    "follows it");
inline const QString endsInDotOrBlank
    = QStringLiteral("Windows does not take a file name that ends in a dot or a blank");
} // namespace reasons

// Every file below root, hidden ones included, links not followed, by its path relative to
// root in raw bytes (as the system's calls take names), with its content: unlike snapshot(),
// two names that read the same as text but differ on the disk stay two.
QMap<QByteArray, QByteArray> rawSnapshot(const QByteArray& root);

// Removes everything below root by raw names, links not followed. QDir cannot: it reads a
// name that is not valid text as another name.
void removeRawContents(const QByteArray& root);

// Files and folders under names of raw bytes (as the system's calls take names), which on Linux
// need not be valid text.
bool createRawFolder(const QByteArray& path);
bool createRawFile(const QByteArray& path, const QByteArray& content);

// A second name of the existing file (a hard link).
bool createHardLink(const QString& existing, const QString& secondName);

#ifdef Q_OS_UNIX

// Entries that are neither files nor folders: a named pipe and a socket. The socket's path
// must be short (under 108 bytes). Both return false when the entry could not be made.
bool createPipe(const QString& path);
bool createSocket(const QString& path);
#endif

} // namespace testsupport
