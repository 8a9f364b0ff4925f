/*
 * Turns rename outcomes, refusals, pattern and field-text errors, and errno values into translated
 * sentences. outcomeReason hands refusals to refusalReason. refusalReason in turn uses
 * systemReason for error numbers, replacedFileReason for a file's lost place, and the field's
 * title for metadata refusals. Each function returns an empty string where it has nothing to add.
 */
#include "engine/reasons.h"

#include "metadata/field.h"
#include "metadata/metadatareader.h"

#include <QCoreApplication>

#include <cerrno>

namespace talvero {

namespace {

// The list's texts, translated in its context.
struct ListTexts
{
    // The macro gives the struct a static tr() whose translation context is "Tabela". Every text
    // in this file is therefore looked up in that one context.
    Q_DECLARE_TR_FUNCTIONS(Tabela)
};

QString fieldTitleOf(const RenameOutcome& outcome)
{
    // An index outside the field list gives an empty title instead of calling fieldTitle with it.
    if (outcome.field < 0 || outcome.field >= metadata::fieldCount)
        return QString();
    return metadata::fieldTitle(metadata::Field(outcome.field));
}

} // namespace

// Why a row's file is neither renamed nor deleted when something else holds its name now.
QString replacedFileReason()
{
    return ListTexts::tr("Another file or folder has taken the listed file's place");
}

QString outcomeReason(const RenameOutcome& outcome)
{
    // Of the results, only NameTaken, SourceMissing and Refused have a reason.
    switch (outcome.result) {
    case RenameResult::NameTaken:
        return ListTexts::tr("File already exists");
    case RenameResult::SourceMissing:
        return ListTexts::tr("The file is not there any more");
    case RenameResult::Refused:
        return refusalReason(outcome);
    // A success has no reason, and neither does a result value not listed here.
    case RenameResult::Renamed:
        break;
    }
    return QString();
}

QString refusalReason(const RenameOutcome& outcome)
{
    // Refusal::None, and any value not listed, falls through to an empty string.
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
    // A folder in the file's place and a different file in its place get the same sentence.
    case Refusal::NotAFile:
    case Refusal::OtherFile:
        return replacedFileReason();
    case Refusal::SystemError:
        // Gives the reason for the outcome's own error number.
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
    case Refusal::FieldNotHeld:
        // Whether the build can read file contents at all picks between two sentences. A file that
        // merely lacks the field gets the second one.
        if (!metadata::readsWhatFilesHold())
            return ListTexts::tr("This build of Talvero does not read the %1 of files: it was made without the "
                                 "libraries that read photos, songs and videos")
                .arg(fieldTitleOf(outcome));
        return ListTexts::tr("This file holds no %1").arg(fieldTitleOf(outcome));
    case Refusal::FieldUnreadable:
        return ListTexts::tr(
                   "Talvero could not read the %1 of this file: it is damaged, or not the kind of file its name says")
            .arg(fieldTitleOf(outcome));
    case Refusal::FieldNoAccess:
        // One arg call fills both %1 and %2, so the text of the system reason is never scanned for
        // placeholders again.
        return ListTexts::tr("Talvero could not open this file to read its %1: %2")
            .arg(fieldTitleOf(outcome), systemReason(outcome.systemError));
    case Refusal::None:
        break;
    }
    return QString();
}

QString invalidPatternReason(const PatternError& error)
{
    // Passing all three values in one arg call fills %1 to %3 in a single pass. A "%2" typed
    // inside the pattern therefore stays as typed.
    return ListTexts::tr("The regular expression \"%1\" is not valid: %2 (at position %3). Nothing is renamed.")
        .arg(error.pattern, error.message, QString::number(error.offset));
}

QString invalidFieldTextReason(const metadata::TemplateError& error, int step)
{
    // The offset is turned into text once for every branch.
    const QString offset = QString::number(error.offset);
    switch (error.problem) {
    case metadata::TemplateError::Unclosed:
        // The step counts from 0, and a negative step means the text is not part of a recipe. For
        // example, step 0 shows as "Step 1"; step -1 picks the sentence without a step.
        if (step >= 0)
            return ListTexts::tr("Step %1 of the recipe: the text \"%2\" opens a field with \"{\" at position %3 and "
                                 "does not close it with \"}\" (\"{{\" stands for a brace). Nothing is renamed.")
                .arg(QString::number(step + 1), error.text, offset);
        return ListTexts::tr("The text \"%1\" opens a field with \"{\" at position %2 and does not close it with "
                             "\"}\" (\"{{\" stands for a brace). Nothing is renamed.")
            .arg(error.text, offset);
    case metadata::TemplateError::UnknownField:
        if (step >= 0)
            return ListTexts::tr("Step %1 of the recipe: the text \"%2\" names a field \"%3\" at position %4, and no "
                                 "field has that name. Nothing is renamed.")
                .arg(QString::number(step + 1), error.text, error.token, offset);
        return ListTexts::tr("The text \"%1\" names a field \"%2\" at position %3, and no field has that name. "
                             "Nothing is renamed.")
            .arg(error.text, error.token, offset);
    case metadata::TemplateError::LoneClosingBrace:
        if (step >= 0)
            return ListTexts::tr("Step %1 of the recipe: the text \"%2\" has a \"}\" at position %3 that closes no "
                                 "field (\"}}\" stands for a brace). Nothing is renamed.")
                .arg(QString::number(step + 1), error.text, offset);
        return ListTexts::tr("The text \"%1\" has a \"}\" at position %2 that closes no field (\"}}\" stands "
                             "for a brace). Nothing is renamed.")
            .arg(error.text, offset);
    case metadata::TemplateError::FormatUnsuited:
        // Here %2 is the field's token, inside the braces, and %3 is the whole text.
        if (step >= 0)
            return ListTexts::tr("Step %1 of the recipe: the field \"{%2}\" of the text \"%3\" has a format its kind "
                                 "does not take: a date takes a date format (yyyy-MM-dd), a number or a text a count "
                                 "of characters ({track:2}), and the fields of one chain must be of one kind. Nothing "
                                 "is renamed.")
                .arg(QString::number(step + 1), error.token, error.text);
        return ListTexts::tr("The field \"{%1}\" of the text \"%2\" has a format its kind does not take: a date "
                             "takes a date format (yyyy-MM-dd), a number or a text a count of characters ({track:2}), "
                             "and the fields of one chain must be of one kind. Nothing is renamed.")
            .arg(error.token, error.text);
    }
    // Reached only for a problem value none of the cases name.
    return QString();
}

QString unusableOperationReason(const Operation& operation)
{
    // A field-text error is reported before a pattern error, and both use the same errorStep. With
    // neither error, the reason is empty.
    if (operation.fieldError)
        return invalidFieldTextReason(*operation.fieldError, operation.errorStep);
    if (!operation.error)
        return QString();
    // A negative step means a single expression, with no step in the sentence.
    if (operation.errorStep < 0)
        return invalidPatternReason(*operation.error);
    // The first arg replaces %1 with the step number shown from 1. The three-string arg then fills
    // %2 to %4, the lowest placeholders left.
    return ListTexts::tr(
               "Step %1 of the recipe: the regular expression \"%2\" is not valid: %3 (at position %4). Nothing is "
               "renamed.")
        .arg(operation.errorStep + 1)
        .arg(operation.error->pattern, operation.error->message, QString::number(operation.error->offset));
}

QString systemReason(int systemError)
{
    // Well-known error numbers get sentences of the program's own. Where EDQUOT is defined, a
    // quota counts as a full drive.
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
    // A listing did not show the name, yet the system reports that something already holds it.
    case EEXIST:
        return ListTexts::tr(
            "An entry that a listing of the folder does not show (a hidden file, for one) has this name");
    case EINVAL:
        return ListTexts::tr("The file system does not accept this name");
    default:
        // Any other number falls back to the system's own message for it.
        return qt_error_string(systemError);
    }
}

} // namespace talvero
