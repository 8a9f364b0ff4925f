/*
 * Builds the texts of the history's steps, and keeps a saved history's steps and index in line as
 * steps are pushed, cut into parts or replayed. pushStep and splitSavedStep both hold the list to
 * historyLimit. noteReplay moves the index when a replay moved every file of its step. Otherwise
 * it writes each part of the cut step to the store and hands the parts to splitSavedStep.
 */
#include "history/historysteps.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace talvero {

namespace {

// The texts of the history's steps, in the context the window has always given them.
struct StepTexts
{
    Q_DECLARE_TR_FUNCTIONS(RenameStep)
};

} // namespace

QString stepDescription(OperationKind kind, qsizetype fileCount)
{
    QString operation;
    switch (kind) {
    case OperationKind::Insert:
        operation = StepTexts::tr("Insert");
        break;
    case OperationKind::Replace:
        operation = StepTexts::tr("Replace");
        break;
    case OperationKind::Delete:
        operation = StepTexts::tr("Delete");
        break;
    case OperationKind::Case:
        operation = StepTexts::tr("Case");
        break;
    case OperationKind::Serialization:
        operation = StepTexts::tr("Serialization");
        break;
    case OperationKind::Edit:
        operation = StepTexts::tr("Edit");
        break;
    case OperationKind::Recipe:
        operation = StepTexts::tr("Recipe");
        break;
    }
    // One file gets its own wording; any other count, zero included, is written in the locale's
    // digits.
    return fileCount == 1 ? StepTexts::tr("%1 of one file").arg(operation)
                          : StepTexts::tr("%1 of %2 files").arg(operation, QLocale().toString(fileCount));
}

void pushStep(SavedHistory& history, const SavedStep& step)
{
    // Steps past the index are dropped before the new one goes on; once over the limit the oldest
    // go first, and the index ends just past the new step.
    history.steps.resize(history.index);
    history.steps.append(step);
    if (history.steps.size() > historyLimit)
        history.steps.remove(0, history.steps.size() - historyLimit);
    history.index = int(history.steps.size());
}

void splitSavedStep(SavedHistory& history, int step, const QList<SavedStep>& parts, int index)
{
    QList<SavedStep> steps = history.steps.mid(0, step);
    steps.append(parts);
    steps.append(history.steps.mid(step + 1));
    int firstPart = step;
    while (steps.size() > historyLimit) {
        // stepToDrop picks which step goes; each drop before the index or the parts shifts them
        // down by one.
        const int drop = stepToDrop(int(steps.size()), index, firstPart, firstPart + int(parts.size()) - 1);
        // With no step it may drop, the list stays over the limit.
        if (drop < 0)
            break;
        steps.removeAt(drop);
        if (drop < index)
            --index;
        if (drop < firstPart)
            --firstPart;
    }
    history.steps = steps;
    history.index = std::clamp(index, 0, int(steps.size()));
}

void noteReplay(SavedHistory& history, int step, Replay replay, const QList<bool>& moved, RecordStore& store)
{
    const SavedStep replayed = history.steps.at(step);
    const qsizetype movedCount = std::count(moved.cbegin(), moved.cend(), true);
    if (movedCount == 0)
        return;
    // Every file moved: the whole step was taken back or done again, so the index moves by one.
    if (movedCount == replayed.files.size()) {
        history.index += replay == Replay::TakeBack ? -1 : 1;
        return;
    }
    const SplitRecord split = splitAfterCancel(replayed.files, replay, moved);
    QList<SavedStep> parts;
    if (!split.done.isEmpty())
        parts.append(SavedStep {store.writeStep(replayed.kind, split.done), replayed.kind, split.done});
    if (!split.undone.isEmpty())
        parts.append(SavedStep {store.writeStep(replayed.kind, split.undone), replayed.kind, split.undone});
    // The index lands after the done part: step 3 cut into a done and an undone part leaves the
    // index at 4, and at 3 when nothing was done.
    splitSavedStep(history, step, parts, step + (split.done.isEmpty() ? 0 : 1));
}

} // namespace talvero
