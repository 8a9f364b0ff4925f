#pragma once

#include "engine/batchjournal.h"
#include "engine/batchorder.h"
#include "engine/listedalongside.h"
#include "engine/renameengine.h"

#include <QHash>
#include <QList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace talvero {

// Carries out a batch of renames as one: in the order orderBatch gives, so that a file may
// take a name that another file of the batch gives up (a shift, a swap, a rotation), through
// the engine's checks for every move. A temporary name is hidden, unique in its folder, taken
// with the same no-replace call, and never outlives the batch: a cycle that cannot be closed
// puts its files back under their old names. Should another program take an old name
// meanwhile, the file stays under its temporary name, its request is refused as
// LeftAtTemporary, and the journal is never told that the batch ended, so that the record
// stays for a later run to offer.
class BatchRun final : private MadeNames
{
public:
    // The engine makes the moves; the disk is asked once per folder whether names there
    // differ only in letter case (a plan's engine works on a picture, which cannot tell).
    // A journal, where given, is told the plan before the first name changes, the identity
    // of each file (asked of the disk) before that file moves, and every move after it is
    // made.
    BatchRun(RenameEngine& engine, SystemCalls& disk, BatchJournal* journal = nullptr)
        : engine(engine), disk(disk), journal(journal)
    { }
    ~BatchRun() override;
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    using Decided = std::function<void(qsizetype request, const RenameOutcome& outcome)>;

    // Decides every request once, in the order the batch runs; false when stopped before the
    // end (checked between moves, never inside a cycle). Stop and decided may be called from
    // another thread than this one, one call at a time.
    bool run(const QList<RenameRequest>& requests, const std::function<bool()>& stop, const Decided& decided);
    // The same, noting each file's identity into its own request (where none was given) rather
    // than into a copy of the requests: a batch of every listed file is then held once.
    bool runNotingInto(QList<RenameRequest>& requests, const std::function<bool()>& stop, const Decided& decided);

    // Work the engine's owner does alongside the ordering of the moves ends here, before the
    // first move: the engine is the batch's alone from then on.
    void setBeforeFirstMove(std::function<void()> wait) { beforeFirstMove = std::move(wait); }
    // Where a second thread helps, the moves are made on it while the calling thread keeps the
    // engine's listed files in step with them (see ListedAlongside): stop, decided and the
    // journal are then called from that thread. Only for an engine whose listed files nothing
    // else touches from the start of the run.
    void keepListedAlongside() { listedAlongsideWanted = true; }

private:
    bool makeMoves(const QList<RenameRequest>& requests,
                   const QList<BatchMove>& moves,
                   const std::function<bool()>& stop,
                   const Decided& decided);
    // Notes the identities of the requests' files a share at a time: where a second thread
    // helps, it starts at once and goes on beside the moves; each move waits only for the
    // share of its own file, and the share's identities to be recorded. The plan is written
    // while the moves are ordered.
    void startRecording(QList<RenameRequest>& requests);
    bool planWritten();
    bool recordEveryIdentity();
    void recordShareOf(qsizetype request);
    // Records the share's identities, unless it was recorded before; true when it is now.
    bool recordShare(qsizetype share);
    void stopNoting();
    void noteShares();
    void noteShare(qsizetype share);
    void noteIdentities(RenameRequest* requests, qsizetype from, qsizetype to);
    QString temporaryPrefix();
    void tell(qsizetype request, BatchStep step, int temporaryNumber = 0);
    RenameOutcome renameFor(qsizetype request,
                            const RenameRequest& move,
                            RenameEngine::IdentityCheck check = RenameEngine::IdentityCheck::Checked,
                            RenameEngine::ListedNames listedNames = RenameEngine::ListedNames::Asked);
    void making(Kind kind, const QByteArray& name) override;
    QByteArray temporaryName() override;
    NameFolding folderFolding(QStringView folderPath, const QList<RenameRequest>& requests);
    RenameOutcome moveAside(qsizetype index, const RenameRequest& request, QString* temporaryPath);
    RenameOutcome closeCycle(const QList<RenameRequest>& requests,
                             qsizetype aside,
                             const QString& temporaryPath,
                             QList<std::pair<qsizetype, RenameOutcome>>* moved);

    RenameEngine& engine;
    SystemCalls& disk;
    BatchJournal* journal;
    std::function<void()> beforeFirstMove;
    bool listedAlongsideWanted = false;
    std::unique_ptr<ListedAlongside> listedAlongside;
    // By request: the batch noted the file's identity itself, before its move. One byte
    // each, as two threads may note files side by side.
    std::vector<char> notedHere;
    // The requests whose files are noted, a share at a time, each share by one thread.
    enum ShareState : quint8 { Waiting, Noting, Noted };
    RenameRequest* toNote = nullptr;
    qsizetype toNoteCount = 0;
    std::unique_ptr<std::atomic<quint8>[]> shares;
    qsizetype shareCount = 0;
    std::vector<char> shareRecorded; // by the thread that moves
    std::atomic_bool notingStopped {false};
    std::mutex notingMutex;
    // A share noted, the folders read ahead, the plan written, or the noting stopped.
    std::condition_variable notingDone;
    bool readAheadDone = false;
    bool planDone = false;
    bool planResult = false;
    std::thread planWriting;
    std::thread notingAlongside;
    // A name of the batch with a letter in each folder, to ask the disk about letter case.
    QHash<QString, QString> samples;
    bool samplesFound = false;
    quint64 temporaryStamp = 0;
    int temporaryCount = 0;
    // The requests as the run was given them, and the one whose file the engine is moving now.
    const QList<RenameRequest>* batch = nullptr;
    qsizetype moving = -1;
    // False once the plan could not be recorded: no temporary name is given out then.
    bool temporaryNamesAllowed = true;
    bool leftAtTemporary = false;
};

} // namespace talvero
