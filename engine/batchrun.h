#pragma once

#include "engine/batchorder.h"
#include "engine/renameengine.h"

#include <QHash>
#include <QList>

#include <functional>
#include <utility>

namespace talvero {

// Carries out a batch of renames as one: in the order orderBatch gives, so that a file may
// take a name that another file of the batch gives up (a shift, a swap, a rotation), through
// the engine's checks for every move. A temporary name is hidden, unique in its folder, taken
// with the same no-replace call, and never outlives the batch: a cycle that cannot be closed
// puts its files back under their old names.
class BatchRun final
{
public:
    // The engine makes the moves; the disk is asked once per folder whether names there
    // differ only in letter case (a plan's engine works on a picture, which cannot tell).
    BatchRun(RenameEngine& engine, SystemCalls& disk) : engine(engine), disk(disk) { }

    using Decided = std::function<void(qsizetype request, const RenameOutcome& outcome)>;

    // Decides every request once, in the order the batch runs; false when stopped before the
    // end (checked between moves, never inside a cycle).
    bool run(const QList<RenameRequest>& requests, const std::function<bool()>& stop, const Decided& decided);

private:
    bool folderIgnoresCase(QStringView folderPath, const QList<RenameRequest>& requests);
    RenameOutcome moveAside(const RenameRequest& request, QString* temporaryPath);
    RenameOutcome closeCycle(const QList<RenameRequest>& requests,
                             qsizetype aside,
                             const QString& temporaryPath,
                             QList<std::pair<qsizetype, RenameOutcome>>* moved);

    RenameEngine& engine;
    SystemCalls& disk;
    // A name of the batch with a letter in each folder, to ask the disk about letter case.
    QHash<QString, QString> samples;
    bool samplesFound = false;
    quint64 temporaryStamp = 0;
    int temporaryCount = 0;
};

} // namespace talvero
