#pragma once

#include "engine/madenames.h"
#include "engine/renameengine.h"

#include <QList>
#include <QString>

namespace talvero {

// Where a file of a batch is now, as the batch tells its record.
enum class BatchStep : quint8 {
    AtTemporary, // moved aside to break a cycle, under the temporary name numbered
    AtNewName,
    BackAtOldName, // a cycle that could not be closed put it back
    MakingSecondName, // about to get a second name, through which a drive without a no-replace rename renames
    MakingPlaceholder, // an empty file is about to hold a name for it
};

// Which of a file's names a step is about.
enum class NameRole : quint8 {
    Old,
    New,
    Temporary, // the batch's temporary name numbered
};

// What a batch tells the record kept of it while it runs, so that a batch cut short (the
// program killed, the machine switched off) can still be finished or taken back: the whole
// plan before the first name changes, the identity of each file it noted itself before that
// file moves, then each move as it is made, and each name the batch makes of its own accord
// before it is made.
class BatchJournal
{
public:
    virtual ~BatchJournal() = default;

    // Every request of the batch, each with the identity of its file where it was given; the
    // hidden temporary names of the batch start with the prefix. Durable asks for the plan to
    // be on the disk itself before it returns, as a file under a temporary name would
    // otherwise be lost to the user if the machine went off. False when the plan could not be
    // written: a batch that needs temporary names then moves nothing.
    virtual bool planned(const QList<RenameRequest>& requests, const QString& temporaryPrefix, bool durable) = 0;
    // The identity (and size) of a request's file the batch noted after its plan was written.
    // Told, and written through, before the file moves: a file the record has no identity for
    // is one the batch never moved.
    virtual void identified(qsizetype request, const FileIdentity& file, qint64 size) = 0;
    // What was told so far reaches the system before this returns, and the disk itself when
    // durable. False when it could not be written.
    virtual bool writtenThrough(bool durable) = 0;
    virtual void moved(qsizetype request, BatchStep step, int temporaryNumber = 0) = 0;
    // Told before the name is made, and written through at once: only names the record knows the
    // batch made are ever removed after a crash.
    virtual void making(qsizetype request, MadeNames::Kind kind, NameRole role, int temporaryNumber = 0) = 0;
    // The batch is over: every request was decided, or it was stopped between two of them.
    // Never told while a file of the batch is left under a temporary name: the record then stays
    // unfinished, for a later run to offer.
    virtual void ended(bool stopped) = 0;
};

} // namespace talvero
