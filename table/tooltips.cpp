#include "table/tooltips.h"

#include "names/forbiddencharacters.h"
#include "names/nameparts.h"
#include "names/shownname.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextDocument>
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

// Whether a name is wider than the widest line a tooltip gives it (a rich text tooltip is at most
// 80 'x' wide), so that it has to wrap inside itself wherever it can.
bool widerThanToolTip(const QString& name)
{
    const QFontMetricsF metrics(QToolTip::font());
    return metrics.horizontalAdvance(name) > 80 * metrics.horizontalAdvance(QLatin1Char('x'));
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
    for (qsizetype start = 0; start < path.size();) {
        qsizetype end = path.indexOf(folderSeparator, start == 0 ? 1 : start);
        end = end < 0 ? path.size() : end + 1;
        if (widerThanToolTip(path.mid(start, end - start)))
            std::fill(wide.begin() + start, wide.begin() + end, true);
        else
            std::replace(kept.begin() + start, kept.begin() + end, QChar(QLatin1Char(' ')), QChar(QChar::Nbsp));
        start = end;
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, kept);
    QString wrapped;
    wrapped.reserve(kept.size() + kept.size() / 4);
    for (qsizetype position = 0; position < kept.size(); ++position) {
        if (position > 0) {
            breaks.setPosition(position);
            const bool mayBreak = breaks.boundaryReasons().testFlag(QTextBoundaryFinder::BreakOpportunity);
            const bool afterSeparator = position > 1 && kept.at(position - 1) == folderSeparator;
            if (afterSeparator && !mayBreak)
                wrapped += zeroWidthSpace;
            else if (!afterSeparator && mayBreak && !wide.at(position))
                wrapped += wordJoiner;
        }
        wrapped += kept.at(position);
    }
    return wrapped;
}

// The new path of a rename; an empty new name says so, instead of showing a bare folder.
QString richNewPath(const QString& newPath)
{
    if (!fileNameView(newPath).isEmpty())
        return richText(newPath);
    return richText(newPath) + QLatin1Char(' ') + ListTexts::tr("(an empty name)");
}

// Why a row's file is neither renamed nor deleted when something else holds its name now.
QString replacedFileReason()
{
    return ListTexts::tr("Another file or folder has taken the listed file's place");
}

QString refusalReason(const RenameOutcome& outcome)
{
    switch (outcome.refusal) {
    case Refusal::InvalidName:
        return ListTexts::tr(
            "A file name cannot be empty, and cannot hold a folder separator or a character the system forbids");
    case Refusal::DeviceName:
        return ListTexts::tr("Windows keeps this name for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9), "
                             "whatever extension follows it");
    case Refusal::EndsInDotOrBlank:
        return ListTexts::tr("Windows does not take a file name that ends in a dot or a blank");
    case Refusal::CaseClash:
        return ListTexts::tr(
            "The drive does not tell capital and small letters apart, and another entry has this name");
    case Refusal::ListedElsewhere:
        return ListTexts::tr("Another row of the list holds this name");
    case Refusal::NotAFile:
    case Refusal::OtherFile:
        return replacedFileReason();
    case Refusal::SystemError:
        return systemReason(outcome.systemError);
    case Refusal::Undecided:
        return ListTexts::tr("The regular expression gave up on this name: matching it took too many steps, so it "
                             "counts as not matched and the name stays as it is");
    case Refusal::Unrecorded:
        return ListTexts::tr("The rename needs hidden temporary names, and Talvero could not write down its plan "
                             "first, so nothing was renamed");
    case Refusal::LeftAtTemporary:
        return ListTexts::tr("Another program took the file's old name while the file was under a hidden temporary "
                             "name in its folder: the file stays there, and the next start of Talvero offers to "
                             "finish or take back the rename");
    case Refusal::None:
        break;
    }
    return QString();
}

} // namespace

QString literalToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString pathToolTip(const QString& path)
{
    return literalToolTip(shownName(path));
}

QString richText(const QString& path)
{
    const QString shown = shownName(path);
    const QString escaped = wrappedAtSeparators(shown).toHtmlEscaped();
    if (!needsKeptBlanks(shown))
        return escaped;
    return QStringLiteral("<span style='white-space:pre-wrap'>") + escaped + QStringLiteral("</span>");
}

QString invalidPatternReason(const PatternError& error)
{
    return ListTexts::tr("The regular expression \"%1\" is not valid: %2 (at position %3). Nothing is renamed.")
        .arg(error.pattern, error.message, QString::number(error.offset));
}

QString systemReason(int systemError)
{
    switch (systemError) {
    case EACCES:
        return ListTexts::tr("You are not allowed to change this folder");
    case EPERM:
        return ListTexts::tr("The system does not allow this change (the file may be locked or protected)");
    case EROFS:
        return ListTexts::tr("The drive is read-only");
    case ENOSPC:
#ifdef EDQUOT // a quota; Windows tells it as a full disk
    case EDQUOT:
#endif
        return ListTexts::tr("There is no space left on the drive");
    case ENAMETOOLONG:
        return ListTexts::tr("The name is too long for the file system");
    case EBUSY:
    case ETXTBSY:
        return ListTexts::tr("The file is in use");
    case EEXIST:
        return ListTexts::tr(
            "An entry that a listing of the folder does not show (a hidden file, for one) has this name");
    case EINVAL:
        return ListTexts::tr("The file system does not accept this name");
    default:
        return qt_error_string(systemError);
    }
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
        return literalToolTip(ListTexts::tr("File: ") + shownName(request.oldPath) + ListTexts::tr(" doesn't exists!"));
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
