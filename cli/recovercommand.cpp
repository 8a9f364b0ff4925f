/*
 * Settles renames that the record store still holds as unfinished. It accepts exactly one of
 * --list, --finish and --take-back, takes over the saved history, claims the unfinished batches
 * and reports each record that could not be read. With --list it describes each batch and changes
 * nothing. Otherwise it runs a Recovery for each batch in turn, with a record of its own while it
 * works, deletes the records it has settled and, after a finish, saves the updated history. An
 * interruption lets the current batch end and skips the rest, and the exit code tells interrupted,
 * partly refused or done.
 */
#include "cli/recovercommand.h"

#include "cli/commandoutput.h"
#include "cli/commandtexts.h"
#include "cli/exitcode.h"
#include "cli/interruption.h"
#include "history/historysteps.h"
#include "history/recovery.h"
#include "history/unfinishedbatches.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace talvero {

namespace {

// Formats a count with the user's locale, so 1234 reads as 1,234 in an English locale.
QString count(qsizetype number)
{
    return QLocale().toString(number);
}

// Only the names of the steps' records and the current index reach saveHistory; the steps' file
// lists are not passed.
void keepHistory(RecordStore& store, const SavedHistory& history)
{
    QStringList names;
    for (const SavedStep& step : history.steps)
        names.append(step.record);
    store.saveHistory(names, history.index);
}

} // namespace

int recoverCommand(const QList<QByteArray>& arguments, const QString& recordsFolder)
{
    QCommandLineParser parser;
    const QCommandLineOption list(QStringLiteral("list"));
    const QCommandLineOption finish(QStringLiteral("finish"));
    const QCommandLineOption takeBack(QStringLiteral("take-back"));
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOptions({list, finish, takeBack, json});
    QStringList decoded;
    for (const QByteArray& argument : arguments)
        decoded.append(QFile::decodeName(argument));
    const bool understood = parser.parse(decoded);
    // Counts the chosen actions, which must total exactly one: "--list --finish" gives 2 and no
    // action gives 0, and both are refused.
    const int asked = int(parser.isSet(list)) + int(parser.isSet(finish)) + int(parser.isSet(takeBack));
    // A parse error prints the parser's own text. A wrong action count or any stray positional
    // argument prints the action hint instead.
    if (!understood || asked != 1 || !parser.positionalArguments().isEmpty()) {
        CommandOutput::printError(
            QStringLiteral("talvero recover: ")
            + (understood ? CommandTexts::tr("give one of --list, --finish and --take-back") : parser.errorText()));
        return int(ExitCode::BadUsage);
    }
    // Made only once the arguments are accepted; usage errors above go through the static
    // printError whatever --json says.
    CommandOutput output(parser.isSet(json));
    // Lives until the command returns, so a request to stop made during any batch is seen by the
    // stop check passed to carryOut.
    const Interruption interruption;
    RecordStore store(recordsFolder);
    // Read before the batches are claimed, so that a finished batch can be pushed onto it or noted
    // in it below, and then saved.
    SavedHistory history = store.takeOverHistory();
    UnfinishedBatches unfinished = claimUnfinishedBatches(store, systemCalls());
    // Records that cannot be read come back in setAside rather than as batches, and each is
    // reported with the path where it was kept.
    for (const UnreadableRecord& record : std::as_const(unfinished.setAside)) {
        QString text = CommandTexts::tr("The record of an interrupted rename cannot be read, so nothing was changed. "
                                        "It was kept as %1.")
                           .arg(QDir::toNativeSeparators(record.setAsidePath));
        // The folders and temporary prefix are added only when the unreadable record still gave
        // its starting folders.
        if (!record.start.folders.isEmpty()) {
            text += QLatin1Char(' ')
                + CommandTexts::tr("Its files are in %1; a hidden file there whose name begins with %2 is one it "
                                   "had moved aside.")
                      .arg(record.start.folders.join(QStringLiteral(", ")), record.start.temporaryPrefix);
        }
        output.note(text);
    }
    // Checked after the set-aside notes, so a store holding only unreadable records still ends
    // with Done.
    if (unfinished.batches.empty()) {
        output.note(CommandTexts::tr("No rename waits to be finished or taken back."));
        return int(ExitCode::Done);
    }

    // anyLeft gathers, over all batches, whether files remain unsettled or hidden. interrupted
    // stops the loop after the batch in which it was set.
    bool anyLeft = false;
    bool interrupted = false;
    for (UnfinishedBatch& batch : unfinished.batches) {
        // Built for every batch, even when listing, because the listed counts come from it.
        Recovery recovery(batch.batch, systemCalls(), batch.settlements);
        const bool undoing = batch.batch.purpose == RecordPurpose::Undo;
        // Listing prints one line or one JSON object per batch and never reaches carryOut, so
        // interrupted stays false and every batch is listed.
        if (parser.isSet(list)) {
            if (output.isJson()) {
                CommandOutput::print(
                    QString::fromUtf8(QJsonDocument(QJsonObject {{QStringLiteral("record"), batch.record},
                                                                 {QStringLiteral("undo"), undoing},
                                                                 {QStringLiteral("files"), recovery.fileCount()},
                                                                 {QStringLiteral("atNewNames"), recovery.atNewNames()},
                                                                 {QStringLiteral("notFound"), recovery.notFound()}})
                                          .toJson(QJsonDocument::Compact)));
                continue;
            }
            QString text = undoing ? CommandTexts::tr("%1: an undo of %2 files was cut short; %3 of them have their "
                                                      "old names back.")
                                   : CommandTexts::tr("%1: a rename of %2 files was cut short; %3 of them have their "
                                                      "new names.");
            text = text.arg(batch.record, count(recovery.fileCount()), count(recovery.atNewNames()));
            if (recovery.notFound() > 0)
                text += QLatin1Char(' ')
                    + CommandTexts::tr("%1 of them are not where the rename left them.")
                          .arg(count(recovery.notFound()));
            CommandOutput::print(text);
            continue;
        }
        // Only carry-out mode gets here. Once a batch has stopped, the batches after it are left
        // untouched for a later run.
        if (interrupted)
            break;
        const RecoveryAim aim = parser.isSet(finish) ? RecoveryAim::Finish : RecoveryAim::TakeBack;
        // The recovery's own record has purpose Recovery and carries the batch's record name. It
        // is deleted afterwards if written, unless it is left unfinished, in which case it stays
        // in the store.
        const std::unique_ptr<BatchRecordFile> own
            = store.beginBatch(RecordPurpose::Recovery, batch.batch.kind, batch.record);
        const RecoveryReport report = recovery.carryOut(aim, own.get(), [] { return Interruption::requested(); });
        if (own->isWritten() && !own->isLeftUnfinished())
            store.remove(RecordStore::nameOf(own->path()));
        interrupted = report.stopped;
        // When the report no longer needs a record, the batch's record and every settlement record
        // claimed with it are deleted. Otherwise they stay, and the message below says so.
        if (!report.keepsRecord()) {
            store.remove(batch.record);
            for (const QString& settlement : std::as_const(batch.settlementRecords))
                store.remove(settlement);
        }
        // Finished, a rename is the history's newest step, and an undo or a redo moves its place.
        if (aim == RecoveryAim::Finish && !report.stopped) {
            // A new step whose finish left files at their new names is pushed with a freshly
            // written step record listing just those files. In every other case the step is noted
            // as finished only when nothing is left. Either way, the history is saved.
            if (batch.batch.purpose == RecordPurpose::NewStep && !report.atNewNames.isEmpty())
                pushStep(history,
                         SavedStep {store.writeStep(batch.batch.kind, report.atNewNames),
                                    batch.batch.kind,
                                    report.atNewNames});
            else if (report.left() == 0)
                noteReplayFinished(history, batch.batch.replayedStep, batch.batch.purpose);
            keepHistory(store, history);
        }
        // Tells which names the files now have. Finishing a rename or taking back an undo gives
        // new names; taking back a rename or finishing an undo gives old ones. For example, Finish
        // with purpose Undo gives true != true, which is false, so old names. A Redo counts as not
        // undoing.
        const bool newNames = (aim == RecoveryAim::Finish) != undoing;
        QString text = newNames ? CommandTexts::tr("%1 of %2 files have their new names.")
                                : CommandTexts::tr("%1 of %2 files have their old names.");
        // done counts files settled toward the aim, out of the batch's whole fileCount. Each
        // problem count below is appended only when it is above zero.
        text = text.arg(count(report.done), count(recovery.fileCount()));
        if (report.notFound > 0)
            text += QLatin1Char(' ')
                + CommandTexts::tr("Not found where the rename left them: %1.").arg(count(report.notFound));
        if (report.nameTaken > 0)
            text += QLatin1Char(' ')
                + CommandTexts::tr("The name is held by another file or folder: %1.").arg(count(report.nameTaken));
        if (report.failed > 0)
            text += QLatin1Char(' ') + CommandTexts::tr("The system refused: %1.").arg(count(report.failed));
        if (report.leftHidden > 0)
            text += QLatin1Char(' ')
                + CommandTexts::tr("Left under a hidden temporary name: %1.").arg(count(report.leftHidden));
        if (report.keepsRecord())
            text += QLatin1Char(' ') + CommandTexts::tr("The record is kept, to settle the rest later.");
        // JSON mode prints the raw counts and the kept flag instead of the built sentence.
        if (output.isJson()) {
            CommandOutput::print(
                QString::fromUtf8(QJsonDocument(QJsonObject {{QStringLiteral("record"), batch.record},
                                                             {QStringLiteral("done"), report.done},
                                                             {QStringLiteral("notFound"), report.notFound},
                                                             {QStringLiteral("nameTaken"), report.nameTaken},
                                                             {QStringLiteral("failed"), report.failed},
                                                             {QStringLiteral("leftHidden"), report.leftHidden},
                                                             {QStringLiteral("stopped"), report.stopped},
                                                             {QStringLiteral("recordKept"), report.keepsRecord()}})
                                      .toJson(QJsonDocument::Compact)));
        } else {
            CommandOutput::print(text);
        }
        // Files still unsettled or left under hidden names make the exit code SomeRefused, unless
        // an interruption has already decided it.
        anyLeft = anyLeft || report.left() > 0 || report.leftHidden > 0;
    }
    // Interrupted outranks both SomeRefused and Done.
    if (interrupted)
        return int(ExitCode::Interrupted);
    return int(anyLeft ? ExitCode::SomeRefused : ExitCode::Done);
}

} // namespace talvero
