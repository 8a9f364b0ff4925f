#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

class QTableWidget;

namespace testsupport {

// Creates each file (folders as needed) under root; a file's content is its relative path,
// so that a test can tell afterwards which original file a name now holds.
void createFiles(const QString& root, const QStringList& relativePaths);

QByteArray readFile(const QString& path);

// Every file below root, hidden ones included, by relative path, with its content.
QMap<QString, QByteArray> snapshot(const QString& root);

// The shown text of every row, top to bottom.
QStringList rowTexts(const QTableWidget& table);

// Selects exactly these rows, as a user's clicks with Ctrl would.
void selectRows(QTableWidget& table, const QList<int>& rows);

// Clicks the given button of the next message box that opens (and only that one).
void answerNextMessageBox(QMessageBox::StandardButton button);

// Answers the next message box that opens while it lives, like answerNextMessageBox, and notes
// what the box showed and whether an override cursor was in force while it was on screen.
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
