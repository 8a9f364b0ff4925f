#pragma once

#include "engine/batchjournal.h"
#include "engine/systemcalls.h"
#include "history/batchrecord.h"

#include <QList>

namespace talvero {

enum class RecoveryAim {
    Finish, // every file of the plan to its new name
    TakeBack, // every file the batch moved back to its old name
};

// How a recovery went, file by file of the plan.
struct RecoveryReport
{
    qsizetype done = 0; // where the aim wanted it, already or now
    qsizetype notFound = 0; // neither under a name of the record nor under a temporary one
    qsizetype nameTaken = 0; // another file or folder holds the name it was to get
    qsizetype failed = 0; // the system refused

    qsizetype left() const { return notFound + nameTaken + failed; }
};

// Finds the files of a batch that was cut short, by their identities, in their folders: under
// their old names, their new names, a temporary name, or (where the drive renames through a
// hard link) under two of them at once. A file that is not the one recorded is never touched.
class Recovery final
{
public:
    Recovery(const RecordedBatch& batch, SystemCalls& disk);

    qsizetype fileCount() const { return places.size(); }
    qsizetype atNewNames() const;

    // Moves every file it finds where the aim wants it, as a batch of its own (told to the
    // journal, where given), and never over a name taken meanwhile.
    RecoveryReport carryOut(RecoveryAim aim, BatchJournal* journal = nullptr);

private:
    // The names the file has now: a drive without a rename that never replaces renames
    // through a hard link, and a batch cut short there leaves the file under two of them.
    struct Found
    {
        bool atOldName = false;
        bool atNewName = false;
        QString temporaryName;

        bool found() const { return atOldName || atNewName || !temporaryName.isEmpty(); }
    };

    void findAll();

    const RecordedBatch& batch;
    SystemCalls& disk;
    QList<Found> places;
};

} // namespace talvero
