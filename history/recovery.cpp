#include "history/recovery.h"

#include "engine/batchrun.h"
#include "engine/renameengine.h"
#include "names/nameparts.h"

#include <QHash>
#include <QQueue>
#include <QSet>

#include <algorithm>
#include <memory>

namespace talvero {

namespace {

// How many folders a search for a folder that has moved looks at, at most.
constexpr int folderSearchLimit = 10000;

// Drives that number their files anew each time they are mounted: there a file, or a folder,
// is not found again by its identity once the drive was mounted again.
bool numbersLastOnlyWhileMounted(QByteArrayView fileSystem)
{
    static const QByteArrayView types[] = {"vfat", "msdos", "exfat", "fuseblk", "fuse.fusefat", "fuse.exfat"};
    return std::find(std::begin(types), std::end(types), fileSystem) != std::end(types);
}

// An open folder of the batch.
class Folder
{
public:
    Folder(SystemCalls& disk, const QString& path) : disk(disk), folderPath(path)
    {
        if (disk.openFolder(encodedName(path), &handle) != 0)
            handle = noFolder;
        else if (disk.folderIdentity(handle, &current) != 0)
            current = FileIdentity();
    }
    ~Folder()
    {
        if (handle != noFolder)
            disk.closeFolder(handle);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool isOpen() const { return handle != noFolder; }
    const QString& path() const { return folderPath; }
    const FileIdentity& identity() const { return current; }
    QByteArray fileSystem() const
    {
        QByteArray name;
        if (isOpen())
            disk.fileSystemName(handle, &name);
        return name;
    }

    bool status(const QString& name, EntryStatus* status) const
    {
        return isOpen() && disk.entryStatus(handle, encodedName(name), status) == 0;
    }

    // The entries whose names begin with one of the prefixes and end in a number.
    QStringList temporaryNames(const QStringList& prefixes) const
    {
        QStringList names;
        FolderEntries entries;
        if (!isOpen() || disk.listFolder(handle, &entries) != 0)
            return names;
        for (const FolderEntry& entry : std::as_const(entries)) {
            const QString name = QString::fromUtf8(entry.name);
            for (const QString& prefix : prefixes) {
                if (prefix.isEmpty() || !name.startsWith(prefix) || name.size() == prefix.size())
                    continue;
                const QStringView number = QStringView(name).mid(prefix.size());
                if (std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); })) {
                    names.append(name);
                    break;
                }
            }
        }
        return names;
    }

    int unlink(const QString& name) { return disk.unlink(handle, encodedName(name)); }

private:
    SystemCalls& disk;
    QString folderPath;
    FolderHandle handle = noFolder;
    FileIdentity current;
};

// The folder recorded, where it is now: at its path while that is still the folder; otherwise
// found by its identity below the nearest folder of the path that is still there, as a folder
// renamed or a drive mounted under another name leaves it. Empty where it was not found.
QString folderNow(SystemCalls& disk, const QString& path, const FileIdentity& identity)
{
    {
        const Folder atPath(disk, path);
        if (atPath.isOpen() && (!identity.known || atPath.identity() == identity))
            return path;
    }
    if (!identity.known)
        return QString();
    QString ancestor = directoryOf(path);
    while (!ancestor.isEmpty() && !Folder(disk, ancestor).isOpen()) {
        const QString parent = directoryOf(ancestor);
        ancestor = parent == ancestor ? QString() : parent;
    }
    // The whole disk is no place to look.
    if (ancestor.isEmpty() || directoryOf(ancestor) == ancestor)
        return QString();
    QQueue<QString> toLook;
    toLook.enqueue(ancestor);
    int looked = 0;
    while (!toLook.isEmpty() && looked < folderSearchLimit) {
        const QString folderPath = toLook.dequeue();
        FolderHandle handle = noFolder;
        if (disk.openFolder(encodedName(folderPath), &handle) != 0)
            continue;
        ++looked;
        FileIdentity found;
        if (disk.folderIdentity(handle, &found) == 0 && found == identity) {
            disk.closeFolder(handle);
            return folderPath;
        }
        FolderEntries entries;
        if (disk.listFolder(handle, &entries) == 0) {
            for (const FolderEntry& entry : std::as_const(entries)) {
                if (entry.kind == EntryKind::Folder)
                    toLook.enqueue(joinDirectory(folderPath, QString::fromUtf8(entry.name)));
            }
        }
        disk.closeFolder(handle);
    }
    return QString();
}

// A name the batch made for a file, as its record tells it.
struct MadeName
{
    MadeNames::Kind kind;
    QString name;
};

QString madeName(const RecordedBatch& batch, const RecordedMove& move)
{
    const RenameRequest& request = batch.requests.at(move.request);
    switch (move.role) {
    case NameRole::Old:
        return fileNameOf(request.oldPath);
    case NameRole::New:
        return fileNameOf(request.newPath);
    case NameRole::Temporary:
        return batch.temporaryPrefix + QString::number(move.temporaryNumber);
    }
    return QString();
}

bool isMaking(BatchStep step)
{
    return step == BatchStep::MakingSecondName || step == BatchStep::MakingPlaceholder;
}

MadeNames::Kind madeKind(BatchStep step)
{
    return step == BatchStep::MakingSecondName ? MadeNames::Kind::SecondName : MadeNames::Kind::Placeholder;
}

} // namespace

Recovery::Recovery(const RecordedBatch& batch, SystemCalls& disk, const QList<RecordedBatch>& settlements)
    : batch(batch), disk(disk)
{
    findAll(settlements);
}

void Recovery::findAll(const QList<RecordedBatch>& settlements)
{
    const qsizetype count = batch.requests.size();
    places.resize(count);

    // What the batch, and every recovery of it, made and named, by request of the batch.
    QList<QList<MadeName>> made(count);
    QList<int> lastTemporaryNumber(count, 0);
    QList<BatchStep> lastStep(count, BatchStep::BackAtOldName);
    QList<bool> stepTold(count, false);
    for (const RecordedMove& move : batch.moves) {
        if (isMaking(move.step)) {
            made[move.request].append(MadeName {madeKind(move.step), madeName(batch, move)});
            continue;
        }
        lastStep[move.request] = move.step;
        stepTold[move.request] = true;
        if (move.step == BatchStep::AtTemporary)
            lastTemporaryNumber[move.request] = move.temporaryNumber;
    }
    QStringList prefixes {batch.temporaryPrefix};
    QHash<std::pair<FileIdentity, FileIdentity>, qsizetype> byFile;
    for (qsizetype i = 0; i < count; ++i) {
        if (batch.requests.at(i).file.known)
            byFile.insert({batch.requests.at(i).folder, batch.requests.at(i).file}, i);
    }
    // The names of the plan are names of the user's files, never temporary ones. (A recovery's
    // plan holds the batch's temporary names among its old names.)
    QHash<QString, QSet<QString>> planNames;
    for (const RenameRequest& request : batch.requests) {
        QSet<QString>& names = planNames[directoryOf(request.oldPath)];
        names.insert(fileNameOf(request.oldPath));
        names.insert(fileNameOf(request.newPath));
    }
    for (const RecordedBatch& settlement : settlements) {
        prefixes.append(settlement.temporaryPrefix);
        for (const RecordedMove& move : settlement.moves) {
            if (!isMaking(move.step))
                continue;
            const RenameRequest& request = settlement.requests.at(move.request);
            const auto mine = byFile.constFind({request.folder, request.file});
            if (mine != byFile.cend())
                made[*mine].append(MadeName {madeKind(move.step), madeName(settlement, move)});
        }
    }

    // One folder open at a time: the files of a folder follow each other in a plan.
    std::unique_ptr<Folder> folder;
    bool bySize = false;
    QString recordedPath;
    FileIdentity recordedIdentity;
    bool folderLooked = false;
    // The temporary names of the folder: by the identity of the file under each, or by name
    // where files are known by their sizes.
    QHash<FileIdentity, QString> temporaries;
    QStringList temporaryNames;
    QSet<QString> temporariesTaken;
    for (qsizetype i = 0; i < count; ++i) {
        const RenameRequest& request = batch.requests.at(i);
        const QString path = directoryOf(request.oldPath);
        if (!folderLooked || path != recordedPath || request.folder != recordedIdentity) {
            folderLooked = true;
            recordedPath = path;
            recordedIdentity = request.folder;
            QString now = folderNow(disk, path, request.folder);
            // A drive mounted again numbers its folders anew too: the folder at the path is taken
            // for the one recorded there.
            if (now.isEmpty() && numbersLastOnlyWhileMounted(Folder(disk, path).fileSystem()))
                now = path;
            folder = std::make_unique<Folder>(disk, now.isEmpty() ? QString() : now);
            // There a file the identity does not find is known by its name and size.
            bySize = folder->isOpen() && numbersLastOnlyWhileMounted(folder->fileSystem());
            temporaries.clear();
            temporaryNames.clear();
            temporariesTaken.clear();
            if (folder->isOpen()) {
                const QSet<QString> userNames = planNames.value(path);
                for (const QString& name : folder->temporaryNames(prefixes)) {
                    if (userNames.contains(name))
                        continue;
                    EntryStatus status;
                    if (!folder->status(name, &status) || status.kind != EntryKind::File || status.isLink)
                        continue;
                    temporaries.insert(status.identity, name);
                    if (bySize)
                        temporaryNames.append(name);
                }
            }
        }
        if (!folder->isOpen())
            continue;
        // The batch records a file's identity before the file moves: one it has none for, and
        // no step of, it never reached, and its file is the one under its old name.
        if (!request.file.known && !stepTold.at(i) && made.at(i).isEmpty()) {
            EntryStatus status;
            if (folder->status(fileNameOf(request.oldPath), &status) && status.kind == EntryKind::File
                && !status.isLink) {
                Found& found = places[i];
                found.folderPath = folder->path();
                found.folder = folder->identity();
                found.place = Place::OldName;
                found.file = status.identity;
            }
            continue;
        }
        const bool sizeKnown = bySize && request.size >= 0;
        if (!request.file.known && !sizeKnown)
            continue;

        Found& found = places[i];
        found.folderPath = folder->path();
        found.folder = folder->identity();
        // Whether the name holds the file; its identity now where it does. By its identity, and
        // only where that finds it nowhere, by its size.
        bool bySizeNow = false;
        const auto holds = [&](const QString& name, FileIdentity* now = nullptr) {
            EntryStatus status;
            if (name.isEmpty() || !folder->status(name, &status) || status.kind != EntryKind::File || status.isLink)
                return false;
            const bool same = bySizeNow ? status.size == request.size : status.identity == request.file;
            if (same && now)
                *now = status.identity;
            return same;
        };
        const QString oldName = fileNameOf(request.oldPath);
        const QString newName = fileNameOf(request.newPath);
        FileIdentity atOldAs;
        FileIdentity atNewAs;
        QString temporary = temporaries.value(request.file);
        FileIdentity temporaryAs = request.file;
        bool atOld = request.file.known && holds(oldName, &atOldAs);
        bool atNew = request.file.known && holds(newName, &atNewAs);
        if (!atOld && !atNew && temporary.isEmpty() && sizeKnown) {
            bySizeNow = true;
            atOld = holds(oldName, &atOldAs);
            atNew = holds(newName, &atNewAs);
        }
        if (bySizeNow) {
            // The number the record gave it, else the one temporary name of its size.
            const QString recorded = lastTemporaryNumber.at(i) > 0
                ? batch.temporaryPrefix + QString::number(lastTemporaryNumber.at(i))
                : QString();
            if (temporaryNames.contains(recorded) && holds(recorded, &temporaryAs)) {
                temporary = recorded;
            } else {
                QStringList sameSize;
                for (const QString& name : std::as_const(temporaryNames)) {
                    if (!temporariesTaken.contains(name) && holds(name))
                        sameSize.append(name);
                }
                if (sameSize.size() == 1 && holds(sameSize.constFirst(), &temporaryAs))
                    temporary = sameSize.constFirst();
            }
        }
        if (!temporary.isEmpty())
            temporariesTaken.insert(temporary);

        QSet<QString> secondNames;
        for (const MadeName& name : std::as_const(made.at(i))) {
            if (name.kind == MadeNames::Kind::SecondName)
                secondNames.insert(name.name);
            else
                found.placeholders.append(name.name);
        }
        if (atOld && atNew) {
            if (atOldAs != atNewAs) {
                // Two files of one size, as a shift leaves them: the record's last word decides,
                // else the new name, which the old name's file is waiting for.
                const bool movedOn = stepTold.at(i) ? lastStep.at(i) == BatchStep::AtNewName : true;
                (movedOn ? atOld : atNew) = false;
            } else if (secondNames.contains(newName)) {
                found.extraNames.append(newName);
                atNew = false;
            } else if (secondNames.contains(oldName)) {
                found.extraNames.append(oldName);
                atOld = false;
            } else {
                // The new name is a name of the user's own for the same file, which the batch
                // never made: it is not where the batch put the file.
                atNew = false;
            }
        }
        if (!temporary.isEmpty() && (atOld || atNew)) {
            // The batch's own name of a file it was renaming through a hard link.
            if (temporaryAs == (atOld ? atOldAs : atNewAs))
                found.extraNames.append(temporary);
            temporary.clear();
        }
        if (atOld) {
            found.place = Place::OldName;
            found.file = atOldAs;
        } else if (atNew) {
            found.place = Place::NewName;
            found.file = atNewAs;
        } else if (!temporary.isEmpty()) {
            found.place = Place::Temporary;
            found.temporaryName = temporary;
            found.file = temporaryAs;
        }
        // A placeholder that the file itself now holds is where the file is.
        const QString placeName = nameAt(i, found);
        found.placeholders.removeAll(placeName);
        found.placeholders.removeDuplicates();
    }
}

QString Recovery::nameAt(qsizetype request, const Found& found) const
{
    switch (found.place) {
    case Place::OldName:
        return fileNameOf(batch.requests.at(request).oldPath);
    case Place::NewName:
        return fileNameOf(batch.requests.at(request).newPath);
    case Place::Temporary:
        return found.temporaryName;
    case Place::Nowhere:
        break;
    }
    return QString();
}

qsizetype Recovery::atNewNames() const
{
    return std::count_if(
        places.cbegin(), places.cend(), [](const Found& found) { return found.place == Place::NewName; });
}

qsizetype Recovery::notFound() const
{
    return std::count_if(
        places.cbegin(), places.cend(), [](const Found& found) { return found.place == Place::Nowhere; });
}

RecoveryReport
Recovery::carryOut(RecoveryAim aim, BatchJournal* journal, const std::function<bool()>& stop, const Progress& progress)
{
    RecoveryReport report;
    const bool finish = aim == RecoveryAim::Finish;
    const qsizetype total = places.size();
    qsizetype handled = 0;
    const auto handledOne = [&] {
        ++handled;
        if (progress)
            progress(handled, total);
    };
    QList<RenameRequest> moves;
    QList<qsizetype> movedRequest;
    QList<bool> atNewName(total, false);
    QList<FileIdentity> fileNow(total);
    for (qsizetype i = 0; i < total; ++i) {
        const RenameRequest& request = batch.requests.at(i);
        const Found& found = places.at(i);
        if (found.place == Place::Nowhere) {
            ++report.notFound;
            handledOne();
            continue;
        }
        fileNow[i] = found.file;
        const QString placeName = nameAt(i, found);
        if (!found.extraNames.isEmpty() || !found.placeholders.isEmpty()) {
            Folder folder(disk, found.folderPath);
            EntryStatus place;
            const bool placeHolds = folder.identity() == found.folder && folder.status(placeName, &place)
                && place.identity == found.file && !place.isLink;
            // A second name goes only while the file's place holds the file too, so that it is
            // never the file's last name. One that stays is a name only the record knows.
            bool extraLeft = false;
            for (const QString& extra : found.extraNames) {
                EntryStatus status;
                const bool removable = placeHolds && extra != placeName && folder.status(extra, &status)
                    && !status.isLink && status.identity == found.file && status.links != 1;
                if (!removable || folder.unlink(extra) != 0)
                    extraLeft = true;
            }
            if (extraLeft)
                ++report.leftHidden;
            // A placeholder goes only while it is the empty file the batch made, not the file.
            for (const QString& placeholder : found.placeholders) {
                EntryStatus status;
                if (folder.identity() == found.folder && folder.status(placeholder, &status) && !status.isLink
                    && status.kind == EntryKind::File && status.size == 0 && status.identity != found.file)
                    folder.unlink(placeholder);
            }
        }
        const Place target = finish ? Place::NewName : Place::OldName;
        if (found.place == target) {
            ++report.done;
            atNewName[i] = finish;
            handledOne();
            continue;
        }
        const QString targetName = fileNameOf(finish ? request.newPath : request.oldPath);
        moves.append(RenameRequest {joinDirectory(found.folderPath, placeName),
                                    joinDirectory(found.folderPath, targetName),
                                    found.folder,
                                    found.file,
                                    request.size});
        movedRequest.append(i);
    }

    QList<bool> moveDecided(moves.size(), false);
    RenameEngine engine(disk);
    const bool completed = BatchRun(engine, disk, journal)
                               .run(
                                   moves,
                                   [&stop] { return stop && stop(); },
                                   [&](qsizetype index, const RenameOutcome& outcome) {
                                       moveDecided[index] = true;
                                       handledOne();
                                       const qsizetype request = movedRequest.at(index);
                                       if (outcome.renamed()) {
                                           ++report.done;
                                           atNewName[request] = finish;
                                           return;
                                       }
                                       // Something else has taken the file's place since it
                                       // was found.
                                       const bool gone = outcome.result == RenameResult::SourceMissing
                                           || outcome.refusal == Refusal::OtherFile
                                           || outcome.refusal == Refusal::NotAFile;
                                       if (gone)
                                           ++report.notFound;
                                       else if (outcome.result == RenameResult::NameTaken)
                                           ++report.nameTaken;
                                       else if (outcome.refusal != Refusal::LeftAtTemporary)
                                           ++report.failed;
                                       const bool hidden = places.at(request).place == Place::Temporary
                                           || outcome.refusal == Refusal::LeftAtTemporary;
                                       if (hidden && !gone)
                                           ++report.leftHidden;
                                   });
    report.stopped = !completed;
    for (qsizetype index = 0; index < moves.size(); ++index) {
        if (!moveDecided.at(index) && places.at(movedRequest.at(index)).place == Place::Temporary)
            ++report.leftHidden;
    }
    if (finish) {
        QList<RenameRequest> renamed;
        for (qsizetype i = 0; i < total; ++i) {
            if (!atNewName.at(i))
                continue;
            const RenameRequest& request = batch.requests.at(i);
            const Found& found = places.at(i);
            renamed.append(RenameRequest {joinDirectory(found.folderPath, fileNameOf(request.oldPath)),
                                          joinDirectory(found.folderPath, fileNameOf(request.newPath)),
                                          found.folder,
                                          fileNow.at(i)});
        }
        report.atNewNames = RenameRecord::of(renamed);
    }
    return report;
}

bool holdsTemporaryNames(const PlanStart& start, SystemCalls& disk)
{
    if (start.temporaryPrefix.isEmpty())
        return false;
    for (const QString& path : start.folders) {
        if (!Folder(disk, path).temporaryNames({start.temporaryPrefix}).isEmpty())
            return true;
    }
    return false;
}

} // namespace talvero
