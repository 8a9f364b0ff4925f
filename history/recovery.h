#pragma once

#include "engine/batchjournal.h"
#include "engine/systemcalls.h"
#include "history/batchrecord.h"
#include "history/renamerecord.h"

#include <QList>

#include <functional>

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
    qsizetype leftHidden = 0; // still under a temporary name of the batch, which only its record names
    bool stopped = false; // cancelled between two moves
    // On finishing: the files of the plan that have their new names now, in the plan's order,
    // for the history to hold as the step the batch would have made.
    RenameRecord atNewNames;

    qsizetype left() const { return notFound + nameTaken + failed; }
    // Whether the record must stay for a later run: a file not found may be on a drive that is
    // not attached now, and a file under a temporary name is known only to the record.
    bool keepsRecord() const { return stopped || notFound > 0 || leftHidden > 0; }
};

// Finds the files of a batch that was cut short, by their identities, in their folders: under
// their old names, their new names, or a temporary name of the batch (its recorded prefix and a
// number), and where the drive renames through a hard link, under two of them at once. A name
// the batch did not make is never removed, nor a file's last name; a file that is not the one
// recorded is never touched. A folder that is no longer at its path is looked for by its
// identity below the nearest folder of the path still there. On a drive that numbers its files
// anew at each mount (FAT, exFAT), a file is known by its name and its recorded size instead.
class Recovery final
{
public:
    // Settlements are the records of earlier recoveries of the batch that were cut short in
    // their turn: the files may be where they left them, under their temporary names too.
    Recovery(const RecordedBatch& batch, SystemCalls& disk, const QList<RecordedBatch>& settlements = {});

    qsizetype fileCount() const { return places.size(); }
    qsizetype atNewNames() const;
    qsizetype notFound() const;

    using Progress = std::function<void(qsizetype handled, qsizetype total)>;

    // Moves every file it finds where the aim wants it, as a batch of its own (told to the
    // journal, where given), and never over a name taken meanwhile; first removes the names the
    // batch made that are not needed (the second name of a file it was renaming through a hard
    // link, an empty placeholder). Stops between two moves once stop says so.
    RecoveryReport carryOut(RecoveryAim aim,
                            BatchJournal* journal = nullptr,
                            const std::function<bool()>& stop = {},
                            const Progress& progress = {});

private:
    enum class Place {
        Nowhere,
        OldName,
        NewName,
        Temporary,
    };

    struct Found
    {
        Place place = Place::Nowhere;
        QString folderPath; // where the folder is now
        FileIdentity folder; // the folder now
        FileIdentity file; // the file now
        QString temporaryName;
        // Names the batch made that the file has beside its place, and empty placeholders the
        // batch made for it: both go before the file moves.
        QStringList extraNames;
        QStringList placeholders;
    };

    void findAll(const QList<RecordedBatch>& settlements);
    QString nameAt(qsizetype request, const Found& found) const;

    const RecordedBatch& batch;
    SystemCalls& disk;
    QList<Found> places;
};

// Whether a folder that the start of a plan names holds a name with the plan's temporary prefix:
// a batch whose record was cut in its plan may then have moved a file after all.
bool holdsTemporaryNames(const PlanStart& start, SystemCalls& disk);

} // namespace talvero
