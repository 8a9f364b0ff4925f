/*
 * Makes names and paths harmless to print, and writes a command's results as text or as JSON
 * lines. terminalText decides per string whether quotes are needed and, when they are, escapes
 * each character through shownCharacter. The byte variant tries UTF-8 first; on failure it walks
 * the bytes with characterLength, so whole characters survive and stray bytes become \xHH.
 * CommandOutput fixes its form and the current folder at construction, so every later path is made
 * relative to the folder the command started in.
 */
#include "cli/commandoutput.h"

#include "cli/commandtexts.h"
#include "cli/terminaltext.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>

namespace talvero {

namespace {

// Characters a terminal does not show as themselves: control characters, and the invisible
// ones that reorder or hide text.
bool isHidden(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph || category == QChar::Other_NotAssigned
        || category == QChar::Other_Surrogate;
}

// A character as it is shown between quotes.
QString shownCharacter(char32_t character)
{
    // Of the two quote marks only the single quote is escaped: the text is wrapped in single
    // quotes, so a double quote inside them reads as itself.
    switch (character) {
    case '\n':
        return QStringLiteral("\\n");
    case '\t':
        return QStringLiteral("\\t");
    case '\r':
        return QStringLiteral("\\r");
    case '\\':
        return QStringLiteral("\\\\");
    case '\'':
        return QStringLiteral("\\'");
    default:
        break;
    }
    if (!isHidden(character))
        return QString::fromUcs4(&character, 1);
    if (character < 0x80)
        return QStringLiteral("\\x%1").arg(uint(character), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(character), 4, 16, QLatin1Char('0'));
}

bool needsQuotes(char32_t character)
{
    // Blanks, quotes and backslashes are visible, but they would split the name or read as shell
    // syntax, so they call for quotes even though most of them are not escaped.
    return isHidden(character) || QChar::isSpace(character) || character == '\'' || character == '"'
        || character == '\\';
}

// How many bytes the UTF-8 character at the place takes; 0 where no whole character starts there.
qsizetype characterLength(const QByteArray& bytes, qsizetype at)
{
    const uchar first = uchar(bytes.at(at));
    // The lead byte gives the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 0xF0 and
    // above four; a continuation byte 10xxxxxx gives 0. For example, 0xC3 promises two bytes.
    const qsizetype length = first < 0x80 ? 1 : first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    // A fresh decoder per character checks what the lead byte alone cannot: bad continuation bytes
    // and other malformed sequences set hasError.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString character = decode(QByteArrayView(bytes).sliced(at, length));
    return decode.hasError() || character.isEmpty() ? 0 : length;
}

} // namespace

QString terminalText(QStringView text)
{
    const QList<uint> characters = text.toUcs4();
    // An empty name is quoted too, so it prints as '' instead of vanishing.
    const bool quoted = text.isEmpty()
        || std::any_of(characters.cbegin(), characters.cend(), [](uint character) { return needsQuotes(character); });
    if (!quoted)
        return text.toString();
    QString shown = QStringLiteral("'");
    for (const uint character : characters)
        shown += shownCharacter(character);
    return shown + QLatin1Char('\'');
}

QString terminalText(const QByteArray& bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    // Valid UTF-8 takes the text path, so it is quoted only when one of its characters needs it.
    if (!decode.hasError())
        return terminalText(QStringView(text));
    // Each byte that does not belong to a whole UTF-8 character is written as an escape.
    QString shown = QStringLiteral("'");
    // Example: the bytes 61 FF 62 are not UTF-8. 'a' has length 1; FF promises four bytes, which
    // runs past the end, so it is shown as \xff; then comes 'b', giving 'a\xffb'. This form is
    // always quoted.
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = characterLength(bytes, at);
        if (length == 0) {
            shown += QStringLiteral("\\x%1").arg(uint(uchar(bytes.at(at))), 2, 16, QLatin1Char('0'));
            ++at;
            continue;
        }
        for (const uint character : QString::fromUtf8(bytes.constData() + at, length).toUcs4())
            shown += shownCharacter(character);
        at += length;
    }
    return shown + QLatin1Char('\'');
}

CommandOutput::CommandOutput(bool json) : json(json), currentFolder(QDir::currentPath()) { }

QString CommandOutput::shownPath(const QString& path) const
{
    // The slash is added so that /home/a does not cut /home/ab/x down to b/x; a folder that
    // already ends in one, such as /, is used as it is. A path equal to the folder itself is not
    // shortened.
    const QString folder = currentFolder.endsWith(QLatin1Char('/')) ? currentFolder : currentFolder + QLatin1Char('/');
    if (path.startsWith(folder))
        return path.mid(folder.size());
    return path;
}

void CommandOutput::renamed(const QString& oldPath, const QString& newPath)
{
    if (json) {
        printJson(QStringLiteral("status"), QStringLiteral("renamed"), oldPath, newPath);
        return;
    }
    print(terminalText(shownPath(oldPath)) + QStringLiteral(" → ") + terminalText(shownPath(newPath)));
}

void CommandOutput::refused(const QString& oldPath, const QString& newPath, const QString& reason)
{
    if (json) {
        // In JSON the paths stay as given, neither shortened nor quoted, because JSON escapes them
        // itself. The refusal then goes to the standard output with the other lines, not to the
        // standard error.
        QJsonObject line {{QStringLiteral("old"), oldPath},
                          {QStringLiteral("new"), newPath},
                          {QStringLiteral("status"), QStringLiteral("refused")},
                          {QStringLiteral("reason"), reason}};
        print(QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)));
        return;
    }
    printError(CommandTexts::tr("%1 → %2 refused: %3")
                   .arg(terminalText(shownPath(oldPath)), terminalText(shownPath(newPath)), reason));
}

void CommandOutput::leftOut(const QByteArray& path, const QString& reason)
{
    if (json) {
        // The path is bytes that need not be UTF-8, so the JSON field holds its terminalText form,
        // quotes and \xHH escapes included, not the raw path.
        QJsonObject line {{QStringLiteral("old"), terminalText(path)},
                          {QStringLiteral("status"), QStringLiteral("left out")},
                          {QStringLiteral("reason"), reason}};
        print(QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)));
        return;
    }
    printError(CommandTexts::tr("%1 left out: %2").arg(terminalText(path), reason));
}

void CommandOutput::note(const QString& text)
{
    if (json) {
        print(QString::fromUtf8(
            QJsonDocument(QJsonObject {{QStringLiteral("note"), text}}).toJson(QJsonDocument::Compact)));
        return;
    }
    printError(text);
}

void CommandOutput::summary(qsizetype renamed, qsizetype refused, bool interrupted, bool dryRun)
{
    if (json) {
        QJsonObject counts {{QStringLiteral("renamed"), renamed},
                            {QStringLiteral("refused"), refused},
                            {QStringLiteral("interrupted"), interrupted},
                            {QStringLiteral("dryRun"), dryRun}};
        print(QString::fromUtf8(
            QJsonDocument(QJsonObject {{QStringLiteral("summary"), counts}}).toJson(QJsonDocument::Compact)));
        return;
    }
    const QLocale locale;
    QString text = dryRun ? CommandTexts::tr("Would rename %1 files; %2 refused.")
                          : CommandTexts::tr("Renamed %1 files; %2 refused.");
    // The counts follow the default locale, for example 1234 as 1,234 in English.
    text = text.arg(locale.toString(renamed), locale.toString(refused));
    if (interrupted)
        text += QLatin1Char(' ') + CommandTexts::tr("Interrupted: the other files were left as they are.");
    print(text);
}

void CommandOutput::printJson(const QString& key, const QString& value, const QString& oldPath, const QString& newPath)
{
    const QJsonObject line {{QStringLiteral("old"), oldPath}, {QStringLiteral("new"), newPath}, {key, value}};
    print(QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)));
}

void CommandOutput::print(const QString& text)
{
    writeTerminalText(stdout, text + QLatin1Char('\n'));
}

void CommandOutput::printError(const QString& text)
{
    // The standard output is flushed first so that, on a shared terminal, an error line appears
    // after the lines printed before it.
    std::fflush(stdout);
    writeTerminalText(stderr, text + QLatin1Char('\n'));
}

} // namespace talvero
