#pragma once

#include "engine/lettercase.h"
#include "engine/renameengine.h"

#include <QList>

#include <functional>

namespace talvero {

// One system-level step of a batch: a file of the batch moves to its new name, or, to break
// a cycle, first to a temporary name of its folder and later from there to its new name.
struct BatchMove
{
    enum Kind : quint8 {
        Direct,
        ToTemporary,
        FromTemporary,
    };

    qsizetype request; // in the requests given
    Kind kind = Direct;
    // A cycle's moves, from its ToTemporary to its FromTemporary, are one unit: a cancel waits
    // for the unit at hand to end, so that no file stays under a temporary name.
    bool insideCycle = false;
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::BatchMove, Q_PRIMITIVE_TYPE);

namespace talvero {

// How the drive of the folder, given by its path, compares names that differ in letter case.
using FolderFolding = std::function<NameFolding(QStringView folderPath)>;

// The order in which a batch of renames finds every new name free that the batch itself frees:
// a file whose new name another file of the batch holds now waits until that file has moved
// (the end of a chain goes first), and a cycle (a swap, a rotation, a change of letter case
// on a drive that ignores it) moves one of its files out of the way to a temporary name first.
//
// Two requests for one new name: the upper one is tried first, and the lower one (with every
// file that waits for it) only after every other move, so that it gets the name only where the
// upper one could not take it, as if the rows were handled from the top down.
QList<BatchMove> orderBatch(const QList<RenameRequest>& requests, const FolderFolding& foldingOf);

} // namespace talvero
