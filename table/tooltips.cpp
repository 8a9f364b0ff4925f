#include "table/tooltips.h"

#include "names/forbiddencharacters.h"
#include "names/nameparts.h"
#include "names/shownname.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <algorithm>
#include <cerrno>

namespace talvero {

namespace {

const QString lineBreaks = QStringLiteral("<br><br>");

// The list's texts, translated in its context.
struct ListTexts
{
    Q_DECLARE_TR_FUNCTIONS(Tabela)
};

// Rich text folds runs of blanks and drops blanks at the end of a line.
bool needsKeptBlanks(const QString& text)
{
    if (text.contains(QLatin1String("  ")) || text.endsWith(QLatin1Char(' ')) || text.startsWith(QLatin1Char(' ')))
        return true;
    for (const QChar character : text) {
        if (character.isSpace() && character != QLatin1Char(' '))
            return true;
    }
    return false;
}

const QChar folderSeparator = QLatin1Char('/');
// Invisible characters that steer where a tooltip's lines wrap: a break is allowed after the one
// and refused at the other.
const QChar zeroWidthSpace(0x200B);
const QChar wordJoiner(0x2060);

// Whether a text is wider than the widest line a tooltip gives it: a rich text tooltip is at most
// 80 characters of average width wide, and never wider than 80 'x'.
bool widerThanToolTip(const QString& text)
{
    const QFontMetricsF metrics(QToolTip::font());
    const qreal widest = 80 * std::min(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('x')));
    return metrics.horizontalAdvance(text) > widest;
}

// Where a line may break anywhere inside the text from first to last, between two characters
// as a reader sees them: inside each run between two break opportunities that is too wide for
// a line on its own (a long name without blanks), so that no line of a tooltip runs off the screen.
QList<bool> breaksInsideOverlongRuns(const QString& text, qsizetype first, qsizetype last)
{
    QList<bool> anywhere(text.size(), false);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    lines.setPosition(first);
    qsizetype runStart = first;
    while (runStart < last) {
        qsizetype runEnd = lines.toNextBoundary();
        if (runEnd < 0 || runEnd > last)
            runEnd = last;
        if (widerThanToolTip(text.mid(runStart, runEnd - runStart))) {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
            characters.setPosition(runStart);
            for (qsizetype at = characters.toNextBoundary(); at > 0 && at < runEnd; at = characters.toNextBoundary())
                anywhere[at] = true;
        }
        runStart = runEnd;
    }
    return anywhere;
}

// The path with a line allowed to end after each folder separator and nowhere else: spaces
// become no-break spaces, which rich text neither folds nor breaks at and which its plain text
// gives back as spaces; a word joiner stands where a line could break inside a name (after a
// hyphen, between two ideographs, ...), and a zero-width space after a separator a line could
// not break at (before a digit or a dot). The first separator stays with the first name. A
// name wider than any tooltip keeps its spaces and may wrap inside itself.
QString wrappedAtSeparators(const QString& path)
{
    QString kept = path;
    QList<bool> wide(path.size(), false);
    QList<std::pair<qsizetype, qsizetype>> wideNames;
    for (qsizetype start = 0; start < path.size();) {
        qsizetype end = path.indexOf(folderSeparator, start == 0 ? 1 : start);
        end = end < 0 ? path.size() : end + 1;
        if (widerThanToolTip(path.mid(start, end - start))) {
            std::fill(wide.begin() + start, wide.begin() + end, true);
            wideNames.append({start, end});
        } else {
            std::replace(kept.begin() + start, kept.begin() + end, QChar(QLatin1Char(' ')), QChar(QChar::Nbsp));
        }
        start = end;
    }
    // Inside a wide name, a run too wide for a line breaks anywhere.
    QList<bool> anywhere(kept.size(), false);
    for (const auto& [start, end] : std::as_const(wideNames)) {
        const QList<bool> inName = breaksInsideOverlongRuns(kept, start, end);
        std::copy(inName.cbegin() + start, inName.cbegin() + end, anywhere.begin() + start);
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, kept);
    QString wrapped;
    wrapped.reserve(kept.size() + kept.size() / 4);
    for (qsizetype position = 0; position < kept.size(); ++position) {
        if (position > 0) {
            breaks.setPosition(position);
            const bool mayBreak = breaks.boundaryReasons().testFlag(QTextBoundaryFinder::BreakOpportunity);
            const bool afterSeparator = position > 1 && kept.at(position - 1) == folderSeparator;
            if ((afterSeparator || anywhere.at(position)) && !mayBreak)
                wrapped += zeroWidthSpace;
            else if (!afterSeparator && mayBreak && !wide.at(position))
                wrapped += wordJoiner;
        }
        wrapped += kept.at(position);
    }
    return wrapped;
}

// Text for rich text that wraps where plain text would, and anywhere inside a run too wide for
// a line.
QString wrappedAnywhereTooWide(const QString& text)
{
    const QList<bool> anywhere = breaksInsideOverlongRuns(text, 0, text.size());
    if (!anywhere.contains(true))
        return text;
    QString wrapped;
    wrapped.reserve(text.size() + text.size() / 4);
    for (qsizetype position = 0; position < text.size(); ++position) {
        if (anywhere.at(position))
            wrapped += zeroWidthSpace;
        wrapped += text.at(position);
    }
    return wrapped;
}

// Rich text as a tooltip: a paragraph, which Qt reads as rich text whatever it starts with.
QString richToolTip(const QString& richText)
{
    return QStringLiteral("<p>") + richText + QStringLiteral("</p>");
}

// The new path of a rename; an empty new name says so, instead of showing a bare folder.
QString richNewPath(const QString& newPath)
{
    if (!fileNameView(newPath).isEmpty())
        return richText(newPath);
    return richText(newPath) + QLatin1Char(' ') + ListTexts::tr("(an empty name)");
}

} // namespace

QString literalToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text) && !widerThanToolTip(text))
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>") + wrappedAnywhereTooWide(text).toHtmlEscaped()
        + QStringLiteral("</p>");
}

QString pathToolTip(const QString& path)
{
    const QString shown = shownName(path);
    if (!Qt::mightBeRichText(shown) && !widerThanToolTip(shown))
        return shown;
    return richToolTip(richText(path));
}

QString richText(const QString& path)
{
    const QString shown = shownName(path);
    const QString escaped = wrappedAtSeparators(shown).toHtmlEscaped();
    if (!needsKeptBlanks(shown))
        return escaped;
    return QStringLiteral("<span style='white-space:pre-wrap'>") + escaped + QStringLiteral("</span>");
}

QString accessibleText(const QString& toolTip)
{
    QString text = Qt::mightBeRichText(toolTip) ? QTextDocumentFragment::fromHtml(toolTip).toPlainText() : toolTip;
    return text.remove(zeroWidthSpace).remove(wordJoiner).replace(QChar::Nbsp, QLatin1Char(' '));
}

QString renameFailureToolTip(const RenameRequest& request, const RenameOutcome& outcome)
{
    // Names from the disk go into rich text, so they are escaped and never read as markup.
    const QString oldShown = richText(request.oldPath);
    const QString newShown = richNewPath(request.newPath);
    switch (outcome.result) {
    case RenameResult::NameTaken:
        return ListTexts::tr("File already exists") + lineBreaks + ListTexts::tr("New File Name: ") + newShown
            + lineBreaks + ListTexts::tr("Old File Name: ") + oldShown;
    case RenameResult::SourceMissing:
        return richToolTip(ListTexts::tr("File: ").toHtmlEscaped() + oldShown
                           + ListTexts::tr(" doesn't exists!").toHtmlEscaped());
    case RenameResult::Refused: {
        QString tip = ListTexts::tr("Can't rename a file") + lineBreaks + ListTexts::tr("New File Name: ") + newShown
            + lineBreaks + ListTexts::tr("Old File Name: ") + oldShown;
        const QString reason = refusalReason(outcome);
        if (!reason.isEmpty())
            tip += lineBreaks + reason.toHtmlEscaped();
        return tip;
    }
    case RenameResult::Renamed:
        break;
    }
    return QString();
}

QString forbiddenNameToolTip(const QString& oldPath, const QString& newPath)
{
    return ListTexts::tr("File name can't contains special characters like: ") + forbiddenCharactersAsReferences()
        + lineBreaks + ListTexts::tr("New File Name: ") + richNewPath(newPath) + lineBreaks
        + ListTexts::tr("Old File Name: ") + richText(oldPath);
}

QString deletionFailureToolTip(const QString& path, const DeleteOutcome& outcome)
{
    QString reason;
    switch (outcome.result) {
    case DeleteResult::Missing:
        reason = ListTexts::tr("The file is not there any more");
        break;
    case DeleteResult::FolderReplaced:
        reason = ListTexts::tr("The folder at this path is not the one the file was listed in");
        break;
    case DeleteResult::FileReplaced:
        reason = replacedFileReason();
        break;
    case DeleteResult::Refused:
        reason = systemReason(outcome.systemError);
        break;
    case DeleteResult::Deleted:
        return pathToolTip(path);
    }
    return richText(path) + lineBreaks + reason.toHtmlEscaped();
}

QString leftOutMessage(const LeftOut& leftOut)
{
    QStringList lines {ListTexts::tr("Some files were not put on the list:")};
    const auto add = [&lines](int count, const char* text) {
        if (count > 0)
            lines.append(ListTexts::tr(text).arg(count));
    };
    add(leftOut.undecodableNames,
        QT_TRANSLATE_NOOP("Tabela", "Names that are not valid text in the system's encoding: %1"));
    add(leftOut.tooLongPaths, QT_TRANSLATE_NOOP("Tabela", "Paths longer than the system allows: %1"));
    add(leftOut.unreadableFolders, QT_TRANSLATE_NOOP("Tabela", "Folders that could not be read: %1"));
    add(leftOut.systemFolders,
        QT_TRANSLATE_NOOP("Tabela", "Folders of the system's own file systems (such as /proc), not entered: %1"));
    add(leftOut.systemFiles,
        QT_TRANSLATE_NOOP("Tabela", "Files of the system's own file systems (such as /proc), left out: %1"));
    return lines.join(QLatin1Char('\n'));
}

} // namespace talvero
