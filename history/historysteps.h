#pragma once

#include "history/recordstore.h"
#include "history/replay.h"

#include <QList>
#include <QString>

// A history kept as plain steps, the oldest first, with the number of them done: the window
// keeps its own in an undo stack, and a run without a window works on the one it took over
// from the store by these rules, so that both histories grow and shrink alike.
namespace talvero {

// "Insert of 120 files", "Edit of one file", in the language of the installed catalogues.
QString stepDescription(OperationKind kind, qsizetype fileCount);

// A new step after the steps done: the steps to redo give way to it, and the oldest steps to
// the history's limit.
void pushStep(SavedHistory& history, const SavedStep& step);

// Replaces the step at the index by the parts, in order, and sets the history's index. When
// that makes more steps than the history keeps, the others give way: the parts stay.
void splitSavedStep(SavedHistory& history, int step, const QList<SavedStep>& parts, int index);

// An undo or a redo of the step moved the files flagged, by replay request: the step moves to
// the other side of the history only as far as its files did. All of them: the index moves;
// none: nothing changes; some: the step becomes two, the part still on its side and the part
// that crossed, each with a record of its own in the store.
void noteReplay(SavedHistory& history, int step, Replay replay, const QList<bool>& moved, RecordStore& store);

} // namespace talvero
