#pragma once

#include "table/tabela.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

class QTableWidget;
class QTableWidgetItem;

namespace testsupport {

// A temporary folder whose files are put on a fresh list, one row each, in the given order.
// Names are relative to the folder; a file's content is its name (see createFiles).
class ListedFolder
{
public:
    explicit ListedFolder(const QStringList& names);

    QString path(const QString& name) const;

    // Files, and folders written as "name/", that are on the disk but not on the list.
    void createUnlisted(const QStringList& names);
    // Takes listed files away from the disk without telling the list.
    void removeBehindTheListsBack(const QStringList& names);

    const QStringList listed;
    QStringList unlisted;
    QStringList gone;
    QTemporaryDir dir;
    Tabela table;
};

// Creates each file (folders as needed) under root; a file's content is its relative path,
// so that a test can tell afterwards which original file a name now holds.
void createFiles(const QString& root, const QStringList& relativePaths);

QByteArray readFile(const QString& path);

// Every file below root, hidden ones included, by relative path, with its content.
QMap<QString, QByteArray> snapshot(const QString& root);

// Every file below root as "relative path <- content", sorted, so that a comparison shows
// at a glance which original file (see createFiles) now holds which name.
QStringList folderContents(const QString& root);

// The shown text of every row, top to bottom.
QStringList rowTexts(const QTableWidget& table);

// Whether the row's name item carries the warning icon that marks a failed file operation.
bool hasWarningIcon(const QTableWidgetItem& item);

// The text a tooltip shows: rich text rendered to plain text, plain text as it is.
QString shownText(const QString& toolTip);

// Selects exactly these rows, as a user's clicks with Ctrl would.
void selectRows(QTableWidget& table, const QList<int>& rows);

// Entries that are neither files nor folders: a named pipe and a socket. The socket's path
// must be short (under 108 bytes). Both return false when the entry could not be made.
bool createPipe(const QString& path);
bool createSocket(const QString& path);

// Answers the next message box that opens while it lives, and notes what the box showed and whether an override cursor
// was in force while it was on screen.
class MessageBoxAnswer final
{
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button);
    MessageBoxAnswer(const MessageBoxAnswer&) = delete;
    MessageBoxAnswer& operator=(const MessageBoxAnswer&) = delete;

    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool cursorOverridden = false;

private:
    QTimer poll;
};

} // namespace testsupport
