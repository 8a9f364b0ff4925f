#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;

namespace testsupport {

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

// Clicks the given button of the next message box that opens (and only that one).
void answerNextMessageBox(QMessageBox::StandardButton button);

} // namespace testsupport
