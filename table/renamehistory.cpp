/*
 * Undo steps of renames, and the rebuilding of the undo stack when one step splits into parts.
 * splitStep copies every step into a SavedHistory, lets splitSavedStep replace the one step there,
 * then clears the stack and pushes the saved steps back with the saved position.
 * splitCancelledStep divides a cancelled step into the files done and those left, and builds those
 * parts first.
 */
#include "table/renamehistory.h"

#include "history/historysteps.h"

#include <QLocale>
#include <QUndoStack>

// The base is made before the members, so files.size() is read before files is moved into the
// member.
RenameStep::RenameStep(talvero::OperationKind kind, talvero::RenameRecord files)
    : QUndoCommand(describe(kind, files.size())), kind(kind), files(std::move(files))
{ }

QString RenameStep::describe(talvero::OperationKind kind, qsizetype count)
{
    return talvero::stepDescription(kind, count);
}

void splitStep(QUndoStack& history, int step, const QList<StepRecord>& parts, int index)
{
    talvero::SavedHistory steps;
    for (int i = 0; i < history.count(); ++i) {
        // Every command on the stack is taken to be a RenameStep.
        const auto* command = static_cast<const RenameStep*>(history.command(i));
        steps.steps.append(talvero::SavedStep {command->record, command->kind, command->files});
    }
    QList<talvero::SavedStep> savedParts;
    for (const StepRecord& part : parts)
        savedParts.append(talvero::SavedStep {part.record, part.kind, part.files});
    // The split works on the saved copy, whose index is what the rebuilt stack is set to.
    talvero::splitSavedStep(steps, step, savedParts, index);
    // The steps do nothing themselves, so the history can be built anew.
    history.clear();
    for (const talvero::SavedStep& saved : std::as_const(steps.steps)) {
        auto* command = new RenameStep(saved.kind, saved.files);
        command->record = saved.record;
        history.push(command);
    }
    // A history of more steps than the undo stack keeps loses its oldest ones there.
    history.setIndex(steps.index - (int(steps.steps.size()) - history.count()));
}

void splitCancelledStep(
    QUndoStack& history, int step, talvero::Replay replay, const QList<bool>& handled, talvero::RecordStore* records)
{
    const auto* command = static_cast<const RenameStep*>(history.command(step));
    const talvero::OperationKind kind = command->kind;
    const talvero::SplitRecord split = talvero::splitAfterCancel(command->files, replay, handled);
    const auto recordOf
        = [&](const talvero::RenameRecord& files) { return records ? records->writeStep(kind, files) : QString(); };
    QList<StepRecord> parts;
    // An empty part is left out; the index is the step plus one when a done part comes first, e.g.
    // step 4 with both parts gives 5.
    if (!split.done.isEmpty())
        parts.append({kind, split.done, recordOf(split.done)});
    if (!split.undone.isEmpty())
        parts.append({kind, split.undone, recordOf(split.undone)});
    splitStep(history, step, parts, step + (split.done.isEmpty() ? 0 : 1));
}
