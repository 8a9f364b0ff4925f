#pragma once

#include "engine/renameengine.h"
#include "history/renamerecord.h"

#include <QList>
#include <QString>

// Taking a finished rename back, or making it again, as plain requests for the engine; and
// the history's bounds.
namespace talvero {

// How many finished renames the history keeps.
inline constexpr int historyLimit = 50;

enum class Replay {
    TakeBack, // every file back to its old name, the last one first
    Repeat, // every file to its new name again, the first one first
};

// The renames that replay a record, in the order to make them: back from the last file, since
// within a rename a later file may have taken a name an earlier one freed. Each asks, in the
// folder as it was then, for the very file the rename moved, under the name it was left with.
QList<RenameRequest> replayRequests(const RenameRecord& record, Replay replay);
// The one of them that replays the record's file at the index.
RenameRequest replayRequest(const RenameRecord& record, qsizetype file, Replay replay);

// The same rename of a file whose folder is now at another path.
RenameRequest inFolder(const RenameRequest& request, const QString& folderPath);
// The same rename of the file a list holds at the path: the path is shared, not copied.
RenameRequest listedAt(const RenameRequest& request, const QString& listedPath);

// A replay cancelled after some files leaves a record in two parts, in the record's order:
// the files the rename still holds (to take back) and the files it does not (to repeat).
// Either may be empty. Handled tells, by replay request, which ones the replay reached: a batch
// runs in its own order, so they need not be the first ones.
struct SplitRecord
{
    RenameRecord done;
    RenameRecord undone;
};
SplitRecord splitAfterCancel(const RenameRecord& record, Replay replay, const QList<bool>& handled);

// A history of count steps, the first index of them done, holds one step too many: the one
// to drop. That is the step farthest on the redo side, the least likely to be wanted; with
// nothing to redo, the oldest step done. Never one of the protected steps (the parts of a step
// just split, which hold files the user has just seen renamed); -1 when every step is one.
int stepToDrop(int count, int index, int firstProtected, int lastProtected);

} // namespace talvero
