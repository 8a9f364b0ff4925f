#pragma once

#include "engine/renameengine.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdio>

namespace talvero {

// A name or a path as a terminal may show it: as it is when it holds only printable characters
// and no blank, quote or backslash; otherwise between single quotes, with control and invisible
// characters, backslashes and quotes written as escapes (\n, \t, \\, \', \x1b, \u202e), so that
// no name moves the cursor, clears the screen or passes for another name.
QString terminalText(QStringView text);
// The same for the system's bytes, which need not be text: bytes that are not UTF-8 are written
// as \xHH escapes.
QString terminalText(const QByteArray& bytes);

// What a command prints: one line per file that changes on the standard output ("old → new"),
// one line per refusal on the standard error with its reason, and a summary line; or, with
// JSON asked for, one JSON object per file and one for the summary, each on a line of its own on
// the standard output, with English keys. Paths below the current folder are shown relative to
// it.
class CommandOutput final
{
public:
    explicit CommandOutput(bool json);

    bool isJson() const { return json; }

    void renamed(const QString& oldPath, const QString& newPath);
    void refused(const QString& oldPath, const QString& newPath, const QString& reason);
    // A path given that was not taken at all (missing, not valid text, a system file).
    void leftOut(const QByteArray& path, const QString& reason);
    // A note for the user that is not about one file: on the standard error, or as a JSON note.
    void note(const QString& text);
    void summary(qsizetype renamed, qsizetype refused, bool interrupted, bool dryRun);

    // A line of plain text on the standard output, whatever the form.
    static void print(const QString& text);
    // A line of plain text on the standard error, whatever the form.
    static void printError(const QString& text);

private:
    QString shownPath(const QString& path) const;
    void printJson(const QString& key, const QString& value, const QString& oldPath, const QString& newPath);

    const bool json;
    QString currentFolder;
};

} // namespace talvero
