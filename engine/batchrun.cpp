#include "engine/batchrun.h"

#include "engine/folderofpaths.h"
#include "engine/lettercase.h"
#include "names/nameparts.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>

namespace talvero {

namespace {

// The temporary name was taken meanwhile, by a hidden entry no listing shows.
bool temporaryTaken(const RenameOutcome& outcome)
{
    return outcome.result == RenameResult::NameTaken
        || (outcome.refusal == Refusal::SystemError && outcome.systemError == EEXIST);
}

} // namespace

NameFolding BatchRun::folderFolding(QStringView folderPath, const QList<RenameRequest>& requests)
{
    // A name of the batch in that folder with a letter serves as the sample; the samples of all
    // folders are found in one pass, as a batch may span thousands of folders.
    if (!samplesFound) {
        samplesFound = true;
        QStringView lastFolder;
        for (const RenameRequest& request : requests) {
            // The files of one folder usually follow each other.
            const QStringView folder = directoryView(request.oldPath);
            if (folder == lastFolder)
                continue;
            const QStringView name = fileNameView(request.oldPath);
            if (otherCase(name).isEmpty())
                continue;
            lastFolder = folder;
            samples.insert(folder.toString(), name.toString());
        }
    }
    const auto sample = samples.constFind(folderPath.toString());
    if (sample == samples.cend())
        return NameFolding::None;
    FolderHandle folder = noFolder;
    if (disk.openFolder(encodedName(folderPath), &folder) != 0)
        return NameFolding::None;
    const NameFolding folding = nameFoldingIn(disk, folder, *sample);
    disk.closeFolder(folder);
    return folding;
}

namespace {

// Files noted at a time by one thread, and whose identities reach the record in one write.
constexpr qsizetype shareSize = 1024;

} // namespace

BatchRun::~BatchRun()
{
    stopNoting();
}

void BatchRun::startRecording(QList<RenameRequest>& requests)
{
    notedHere.assign(size_t(requests.size()), false);
    toNote = requests.data();
    toNoteCount = requests.size();
    shareCount = (toNoteCount + shareSize - 1) / shareSize;
    shares = std::make_unique<std::atomic<quint8>[]>(size_t(shareCount));
    for (qsizetype share = 0; share < shareCount; ++share)
        shares[share] = Waiting;
    shareRecorded.assign(size_t(shareCount), false);
    notingStopped = false;
    readAheadDone = false;
    planDone = false;
    // The system's own calls may be made from two threads: while this one orders the moves,
    // the plan is written beside it, and the second core reads ahead what the first moves would
    // read of the folders, then notes files ahead of the moves. A stand-in for the system gets
    // its calls one at a time, in order.
    if (worthASecondThread(disk, toNoteCount)) {
        planWriting = std::thread([this, prefix = temporaryPrefix()] {
            const bool written = journal->planned(*batch, prefix, false);
            const std::lock_guard<std::mutex> lock(notingMutex);
            planResult = written;
            planDone = true;
            notingDone.notify_all();
        });
        notingAlongside = std::thread([this] {
            engine.readAhead(toNote, toNoteCount);
            {
                std::unique_lock<std::mutex> lock(notingMutex);
                readAheadDone = true;
                notingDone.notify_all();
                // The plan holds only the identities the batch was given.
                notingDone.wait(lock, [this] { return planDone || notingStopped; });
            }
            noteShares();
        });
    }
}

bool BatchRun::planWritten()
{
    if (!planWriting.joinable())
        return journal->planned(*batch, temporaryPrefix(), false);
    planWriting.join();
    // The engine is the moves' alone from here on.
    std::unique_lock<std::mutex> lock(notingMutex);
    notingDone.wait(lock, [this] { return readAheadDone; });
    return planResult;
}

bool BatchRun::recordEveryIdentity()
{
    noteShares();
    for (qsizetype share = 0; share < shareCount; ++share)
        recordShare(share);
    return journal->writtenThrough(true);
}

void BatchRun::recordShareOf(qsizetype request)
{
    if (recordShare(request / shareSize))
        journal->writtenThrough(false);
}

bool BatchRun::recordShare(qsizetype share)
{
    if (shareRecorded[size_t(share)])
        return false;
    shareRecorded[size_t(share)] = true;
    noteShare(share);
    {
        std::unique_lock<std::mutex> lock(notingMutex);
        notingDone.wait(lock, [&] { return shares[share] == Noted; });
    }
    const qsizetype end = std::min((share + 1) * shareSize, toNoteCount);
    for (qsizetype index = share * shareSize; index < end; ++index) {
        if (notedHere[size_t(index)])
            journal->identified(index, toNote[index].file, toNote[index].size);
    }
    return true;
}

void BatchRun::stopNoting()
{
    {
        const std::lock_guard<std::mutex> lock(notingMutex);
        notingStopped = true;
    }
    notingDone.notify_all();
    if (planWriting.joinable())
        planWriting.join();
    if (notingAlongside.joinable())
        notingAlongside.join();
}

void BatchRun::noteShares()
{
    for (qsizetype share = 0; share < shareCount && !notingStopped; ++share)
        noteShare(share);
}

void BatchRun::noteShare(qsizetype share)
{
    quint8 waiting = Waiting;
    if (!shares[share].compare_exchange_strong(waiting, Noting))
        return;
    noteIdentities(toNote, share * shareSize, std::min((share + 1) * shareSize, toNoteCount));
    {
        const std::lock_guard<std::mutex> lock(notingMutex);
        shares[share] = Noted;
    }
    notingDone.notify_all();
}

void BatchRun::noteIdentities(RenameRequest* requests, qsizetype from, qsizetype to)
{
    FolderOfPaths folders(disk);
    for (qsizetype index = from; index < to; ++index) {
        RenameRequest& request = requests[index];
        if (request.file.known)
            continue;
        const FolderHandle folder = folders.of(request.oldPath);
        EntryStatus status;
        if (folder != noFolder && disk.entryStatus(folder, encodedName(fileNameView(request.oldPath)), &status) == 0
            && status.kind == EntryKind::File) {
            request.file = status.identity;
            request.size = status.size;
            notedHere[size_t(index)] = true;
        }
    }
}

RenameOutcome BatchRun::renameFor(qsizetype request,
                                  const RenameRequest& move,
                                  RenameEngine::IdentityCheck check,
                                  RenameEngine::ListedNames listedNames)
{
    moving = request;
    const RenameOutcome outcome = engine.rename(move, check, listedNames);
    moving = -1;
    return outcome;
}

void BatchRun::making(Kind kind, const QByteArray& name)
{
    if (!journal || moving < 0)
        return;
    const RenameRequest& request = batch->at(moving);
    const QByteArray prefix = encodedName(temporaryPrefix());
    if (name == encodedName(fileNameView(request.newPath))) {
        journal->making(moving, kind, NameRole::New);
    } else if (name == encodedName(fileNameView(request.oldPath))) {
        journal->making(moving, kind, NameRole::Old);
    } else if (name.startsWith(prefix)) {
        bool isNumber = false;
        const int number = name.mid(prefix.size()).toInt(&isNumber);
        if (isNumber)
            journal->making(moving, kind, NameRole::Temporary, number);
    }
}

QByteArray BatchRun::temporaryName()
{
    if (!temporaryNamesAllowed)
        return QByteArray();
    return encodedName(temporaryPrefix() + QString::number(++temporaryCount));
}

QString BatchRun::temporaryPrefix()
{
    if (temporaryStamp == 0)
        temporaryStamp = QRandomGenerator::system()->generate64() | 1;
    return temporaryNameStart + QStringLiteral("%1-").arg(temporaryStamp, 16, 16, QLatin1Char('0'));
}

void BatchRun::tell(qsizetype request, BatchStep step, int temporaryNumber)
{
    if (journal)
        journal->moved(request, step, temporaryNumber);
}

RenameOutcome BatchRun::moveAside(qsizetype index, const RenameRequest& request, QString* temporaryPath)
{
    const QString folder = directoryOf(request.oldPath);
    const QString prefix = temporaryPrefix();
    RenameOutcome outcome;
    for (int attempt = 0; attempt < 16; ++attempt) {
        *temporaryPath = joinDirectory(folder, prefix + QString::number(++temporaryCount));
        RenameRequest aside = request;
        aside.newPath = *temporaryPath;
        outcome = renameFor(index, aside);
        if (outcome.renamed())
            tell(index, BatchStep::AtTemporary, temporaryCount);
        if (!temporaryTaken(outcome))
            return outcome;
    }
    return outcome;
}

bool BatchRun::run(const QList<RenameRequest>& requests, const std::function<bool()>& stop, const Decided& decided)
{
    QList<RenameRequest> noted = requests;
    return runNotingInto(noted, stop, decided);
}

bool BatchRun::runNotingInto(QList<RenameRequest>& requests, const std::function<bool()>& stop, const Decided& decided)
{
    batch = &requests;
    engine.tellMadeNames(this);
    // With a journal, every move asks for the very file the record holds. Ordering the moves
    // reads only the requests' paths: the plan may be written, and identities noted, meanwhile.
    if (journal)
        startRecording(requests);
    if (listedAlongsideWanted && engine.listedEntries() && worthASecondThread(disk, requests.size()))
        listedAlongside = std::make_unique<ListedAlongside>(engine, std::as_const(requests));
    const QList<BatchMove> moves = orderBatch(
        std::as_const(requests), [&](QStringView folderPath) { return folderFolding(folderPath, requests); });
    if (beforeFirstMove)
        beforeFirstMove();
    if (journal) {
        const bool usesTemporaryNames = std::any_of(
            moves.cbegin(), moves.cend(), [](const BatchMove& move) { return move.kind == BatchMove::ToTemporary; });
        // A file under a temporary name that no record names would be lost to the user if the
        // program went off: a batch that needs one moves nothing before its whole record is on
        // the disk. Any other batch records each file just before it moves.
        const bool recorded = planWritten() && (!usesTemporaryNames || recordEveryIdentity());
        if (!recorded) {
            temporaryNamesAllowed = false;
            if (usesTemporaryNames) {
                stopNoting();
                listedAlongside.reset();
                engine.tellMadeNames(nullptr);
                for (qsizetype i = 0; i < requests.size(); ++i)
                    decided(i, RenameOutcome {RenameResult::Refused, Refusal::Unrecorded});
                return true;
            }
        }
    }
    bool ended = false;
    if (!listedAlongside) {
        ended = makeMoves(requests, moves, stop, decided);
    } else {
        // The moves are made on a thread of their own, while this one keeps the listed names in
        // step: memory this thread gave the listed names is where they grow again, rather than
        // in another thread's part of the heap.
        std::thread mover([&] {
            ended = makeMoves(requests, moves, stop, decided);
            listedAlongside->movesEnded();
        });
        listedAlongside->keepUp();
        mover.join();
    }
    // Files a stopped batch never reached are not noted.
    stopNoting();
    engine.tellMadeNames(nullptr);
    return ended;
}

bool BatchRun::makeMoves(const QList<RenameRequest>& requests,
                         const QList<BatchMove>& moves,
                         const std::function<bool()>& stop,
                         const Decided& decided)
{
    // A cycle is told only once it is closed, or put back as it was.
    QList<std::pair<qsizetype, RenameOutcome>> cycle;
    QString temporaryPath;
    bool aside = false;
    for (const BatchMove& move : moves) {
        if ((!move.insideCycle || move.kind == BatchMove::ToTemporary) && stop()) {
            if (journal && !leftAtTemporary)
                journal->ended(true);
            return false;
        }
        const RenameRequest& request = requests.at(move.request);
        if (journal && move.kind != BatchMove::FromTemporary)
            recordShareOf(move.request);
        switch (move.kind) {
        case BatchMove::Direct: {
            // The batch noted the file's identity itself before its move, when none was given.
            const bool noted = !notedHere.empty() && notedHere.at(size_t(move.request));
            const bool free = listedAlongside && !move.insideCycle && listedAlongside->isFree(move.request);
            if (listedAlongside && !free)
                listedAlongside->catchUp();
            const RenameOutcome outcome
                = renameFor(move.request,
                            request,
                            noted ? RenameEngine::IdentityCheck::NotedJustBefore : RenameEngine::IdentityCheck::Checked,
                            free ? RenameEngine::ListedNames::KnownFree : RenameEngine::ListedNames::Asked);
            if (outcome.renamed()) {
                if (free)
                    listedAlongside->renamed(move.request);
                tell(move.request, BatchStep::AtNewName);
            }
            if (move.insideCycle)
                cycle.append({move.request, outcome});
            else
                decided(move.request, outcome);
            break;
        }
        case BatchMove::ToTemporary: {
            // A cycle's moves go through the engine's own check of the listed names.
            if (listedAlongside)
                listedAlongside->catchUp();
            cycle.clear();
            const RenameOutcome outcome = moveAside(move.request, request, &temporaryPath);
            aside = outcome.renamed();
            if (!aside)
                cycle.append({move.request, outcome});
            break;
        }
        case BatchMove::FromTemporary:
            if (aside)
                cycle.append({move.request, closeCycle(requests, move.request, temporaryPath, &cycle)});
            for (const auto& [index, outcome] : std::as_const(cycle))
                decided(index, outcome);
            cycle.clear();
            break;
        }
    }
    if (journal && !leftAtTemporary)
        journal->ended(false);
    return true;
}

RenameOutcome BatchRun::closeCycle(const QList<RenameRequest>& requests,
                                   qsizetype aside,
                                   const QString& temporaryPath,
                                   QList<std::pair<qsizetype, RenameOutcome>>* moved)
{
    const RenameRequest& request = requests.at(aside);
    RenameRequest onward = request;
    onward.oldPath = temporaryPath;
    const RenameOutcome outcome = renameFor(aside, onward);
    if (outcome.renamed()) {
        tell(aside, BatchStep::AtNewName);
        return outcome;
    }
    // The cycle cannot be closed: its files go back to their old names, the last one first, so
    // that each finds its old name free again. Their new names stay held by the files that could
    // not move.
    for (auto done = moved->rbegin(); done != moved->rend(); ++done) {
        if (!done->second.renamed())
            continue;
        const RenameRequest& forward = requests.at(done->first);
        RenameRequest back = forward;
        back.oldPath = forward.newPath;
        back.newPath = forward.oldPath;
        if (renameFor(done->first, back).renamed()) {
            done->second = RenameOutcome {RenameResult::NameTaken};
            tell(done->first, BatchStep::BackAtOldName);
        }
    }
    RenameRequest back = request;
    back.oldPath = temporaryPath;
    back.newPath = request.oldPath;
    const RenameOutcome restored = renameFor(aside, back);
    if (restored.renamed()) {
        tell(aside, BatchStep::BackAtOldName);
        return outcome;
    }
    // Another program took the old name meanwhile: the file stays where it is, which only the
    // record names, and the record stays unfinished for a later run to offer.
    if (restored.result == RenameResult::SourceMissing)
        return restored;
    leftAtTemporary = true;
    return RenameOutcome {RenameResult::Refused, Refusal::LeftAtTemporary};
}

} // namespace talvero
