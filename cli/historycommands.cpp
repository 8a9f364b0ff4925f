/*
 * Carries out undo, redo and history on the history stored under the records folder, read through
 * StoredRun. Undo and redo share replayCommand, which differs only in direction and in which step
 * it picks. Both accept --json alone, stop while a rename cut short waits to be settled, and
 * report each file through CommandOutput as the replay moves it. The history's index counts the
 * steps done: those below it are done, and those from it on are undone.
 */
#include "cli/historycommands.h"

#include "cli/commandoutput.h"
#include "cli/commandtexts.h"
#include "cli/exitcode.h"
#include "cli/interruption.h"
#include "cli/storedrun.h"
#include "engine/reasons.h"
#include "history/historysteps.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace talvero {

namespace {

// The options every history command takes: --json alone.
std::optional<bool> parseJson(const QList<QByteArray>& arguments, const QString& command)
{
    // The list starts with the program's name, which QCommandLineParser skips, so only the options
    // and any stray paths are parsed.
    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOption(json);
    QStringList decoded;
    for (const QByteArray& argument : arguments)
        decoded.append(QFile::decodeName(argument));
    if (!parser.parse(decoded)) {
        CommandOutput::printError(QStringLiteral("talvero %1: %2").arg(command, parser.errorText()));
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        CommandOutput::printError(QStringLiteral("talvero %1: %2")
                                      .arg(command,
                                           CommandTexts::tr("takes no files: it works on the newest step of the "
                                                            "history")));
        return std::nullopt;
    }
    // nullopt means bad usage, already reported on the standard error; otherwise the value says
    // whether JSON was asked for.
    return parser.isSet(json);
}

int replayCommand(const QList<QByteArray>& arguments, const QString& recordsFolder, Replay replay)
{
    const bool back = replay == Replay::TakeBack;
    const QString command = back ? QStringLiteral("undo") : QStringLiteral("redo");
    const std::optional<bool> json = parseJson(arguments, command);
    if (!json)
        return int(ExitCode::BadUsage);
    CommandOutput output(*json);
    // The Interruption is made before the replay, so SIGINT or SIGTERM during the replay only sets
    // the flag. Its destructor restores the earlier handlers when the command returns.
    const Interruption interruption;
    StoredRun run(recordsFolder, output);
    // This is checked before anything moves, so exit code 4 means no file was touched.
    if (run.hasUnfinishedBatch())
        return int(ExitCode::UnfinishedBatch);
    const SavedHistory& history = run.history();
    // Example with three steps: index 0 leaves nothing to undo and index 3 nothing to redo; with
    // index 2, undo takes step 1 and redo takes step 2.
    if (back ? history.index == 0 : history.index >= history.steps.size()) {
        output.note(back ? CommandTexts::tr("There is nothing to undo.")
                         : CommandTexts::tr("There is nothing to redo."));
        // A summary line is printed even here, so a JSON reader always gets one.
        output.summary(0, 0, false, false);
        return int(ExitCode::Done);
    }
    const int step = back ? history.index - 1 : history.index;
    output.note((back ? CommandTexts::tr("Undo %1") : CommandTexts::tr("Redo %1"))
                    .arg(stepDescription(history.steps.at(step).kind, history.steps.at(step).files.size())));
    qsizetype refused = 0;
    const StoredRun::Batch batch
        = run.replay(step, replay, [&](const RenameRequest& request, const RenameOutcome& outcome) {
              if (outcome.renamed()) {
                  output.renamed(request.oldPath, request.newPath);
                  return;
              }
              ++refused;
              output.refused(request.oldPath, request.newPath, outcomeReason(outcome));
          });
    output.summary(batch.movedCount, refused, !batch.completed, false);
    // An interrupted replay gives exit code 3 even when some files were also refused.
    if (!batch.completed)
        return int(ExitCode::Interrupted);
    return int(refused > 0 ? ExitCode::SomeRefused : ExitCode::Done);
}

} // namespace

int undoCommand(const QList<QByteArray>& arguments, const QString& recordsFolder)
{
    return replayCommand(arguments, recordsFolder, Replay::TakeBack);
}

int redoCommand(const QList<QByteArray>& arguments, const QString& recordsFolder)
{
    return replayCommand(arguments, recordsFolder, Replay::Repeat);
}

int historyCommand(const QList<QByteArray>& arguments, const QString& recordsFolder)
{
    const std::optional<bool> json = parseJson(arguments, QStringLiteral("history"));
    if (!json)
        return int(ExitCode::BadUsage);
    CommandOutput output(*json);
    StoredRun run(recordsFolder, output);
    const SavedHistory& history = run.history();
    // The newest first, as the next Undo would take them; the steps undone above them.
    if (*json) {
        QJsonArray steps;
        for (qsizetype i = history.steps.size() - 1; i >= 0; --i) {
            const SavedStep& step = history.steps.at(i);
            steps.append(QJsonObject {{QStringLiteral("description"), stepDescription(step.kind, step.files.size())},
                                      {QStringLiteral("files"), step.files.size()},
                                      {QStringLiteral("done"), i < history.index}});
        }
        CommandOutput::print(QString::fromUtf8(
            QJsonDocument(QJsonObject {{QStringLiteral("history"), steps}}).toJson(QJsonDocument::Compact)));
        return int(ExitCode::Done);
    }
    if (history.steps.isEmpty()) {
        CommandOutput::print(CommandTexts::tr("The history is empty."));
        return int(ExitCode::Done);
    }
    for (qsizetype i = history.steps.size() - 1; i >= 0; --i) {
        const SavedStep& step = history.steps.at(i);
        const QString description = stepDescription(step.kind, step.files.size());
        QString line = i < history.index ? CommandTexts::tr("done    %1") : CommandTexts::tr("undone  %1");
        line = line.arg(description);
        // With three steps and index 2 the lines read: step 2 undone (the next redo), step 1 done
        // (the next undo), step 0 done.
        if (i == history.index - 1)
            line += QLatin1String("  ") + CommandTexts::tr("(the next undo)");
        if (i == history.index)
            line += QLatin1String("  ") + CommandTexts::tr("(the next redo)");
        CommandOutput::print(line);
    }
    return int(ExitCode::Done);
}

} // namespace talvero
