#include "history/recovery.h"

#include "engine/batchrun.h"
#include "engine/renameengine.h"
#include "names/nameparts.h"

#include <QHash>

#include <algorithm>
#include <memory>

namespace talvero {

namespace {

class Folder
{
public:
    Folder(SystemCalls& disk, const QString& path, const FileIdentity& identity) : disk(disk)
    {
        if (disk.openFolder(encodedName(path), &handle) != 0) {
            handle = noFolder;
            return;
        }
        FileIdentity actual;
        if (identity.known && (disk.folderIdentity(handle, &actual) != 0 || actual != identity)) {
            disk.closeFolder(handle);
            handle = noFolder;
        }
    }
    ~Folder()
    {
        if (handle != noFolder)
            disk.closeFolder(handle);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool holds(const QString& name, const FileIdentity& file)
    {
        EntryStatus status;
        return handle != noFolder && disk.entryStatus(handle, encodedName(name), &status) == 0
            && status.identity == file;
    }

    // The temporary name the file is under, if any.
    QString temporaryNameOf(const FileIdentity& file)
    {
        if (handle == noFolder)
            return QString();
        if (!listed) {
            listed = true;
            FolderEntries entries;
            if (disk.listFolder(handle, &entries) == 0) {
                for (const FolderEntry& entry : std::as_const(entries)) {
                    const QString name = QString::fromUtf8(entry.name);
                    EntryStatus status;
                    if (name.startsWith(temporaryNameStart) && disk.entryStatus(handle, entry.name, &status) == 0)
                        temporaries.insert(status.identity, name);
                }
            }
        }
        return temporaries.value(file);
    }

    int unlink(const QString& name) { return disk.unlink(handle, encodedName(name)); }

private:
    SystemCalls& disk;
    FolderHandle handle = noFolder;
    bool listed = false;
    QHash<FileIdentity, QString> temporaries;
};

} // namespace

Recovery::Recovery(const RecordedBatch& batch, SystemCalls& disk) : batch(batch), disk(disk)
{
    findAll();
}

void Recovery::findAll()
{
    places.resize(batch.requests.size());
    // One folder open at a time: the files of a folder follow each other in a plan.
    std::unique_ptr<Folder> folder;
    QString folderPath;
    FileIdentity folderIdentity;
    for (qsizetype i = 0; i < batch.requests.size(); ++i) {
        const RenameRequest& request = batch.requests.at(i);
        // A file whose identity the batch never learned cannot be told from another.
        if (!request.file.known)
            continue;
        const QString path = directoryOf(request.oldPath);
        if (!folder || path != folderPath || request.folder != folderIdentity) {
            folder.reset();
            folder = std::make_unique<Folder>(disk, path, request.folder);
            folderPath = path;
            folderIdentity = request.folder;
        }
        Found& found = places[i];
        found.atOldName = folder->holds(fileNameOf(request.oldPath), request.file);
        found.atNewName = folder->holds(fileNameOf(request.newPath), request.file);
        found.temporaryName = folder->temporaryNameOf(request.file);
    }
}

qsizetype Recovery::atNewNames() const
{
    return std::count_if(places.cbegin(), places.cend(), [](const Found& found) { return found.atNewName; });
}

RecoveryReport Recovery::carryOut(RecoveryAim aim, BatchJournal* journal)
{
    RecoveryReport report;
    const bool finish = aim == RecoveryAim::Finish;
    QList<RenameRequest> moves;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const RenameRequest& request = batch.requests.at(i);
        const Found& found = places.at(i);
        if (!found.found()) {
            ++report.notFound;
            continue;
        }
        const QString folderPath = directoryOf(request.oldPath);
        const QString targetName = fileNameOf(finish ? request.newPath : request.oldPath);
        const QString otherName = fileNameOf(finish ? request.oldPath : request.newPath);
        const bool atTarget = finish ? found.atNewName : found.atOldName;
        const bool atOther = finish ? found.atOldName : found.atNewName;
        // A file under two names keeps one: the one the aim wants, else the one of the record,
        // never the temporary one. The others go, each only while it still is the file.
        QStringList extraNames;
        if (!found.temporaryName.isEmpty() && (atTarget || atOther))
            extraNames.append(found.temporaryName);
        if (atTarget && atOther)
            extraNames.append(otherName);
        if (!extraNames.isEmpty()) {
            Folder folder(disk, folderPath, request.folder);
            for (const QString& extra : std::as_const(extraNames)) {
                if (!folder.holds(extra, request.file) || folder.unlink(extra) != 0)
                    ++report.failed;
            }
        }
        if (atTarget) {
            ++report.done;
            continue;
        }
        const QString source = atOther ? otherName : found.temporaryName;
        moves.append(RenameRequest {
            joinDirectory(folderPath, source), joinDirectory(folderPath, targetName), request.folder, request.file});
    }

    RenameEngine engine(disk);
    BatchRun(engine, disk, journal)
        .run(
            moves,
            [] { return false; },
            [&](qsizetype, const RenameOutcome& outcome) {
                switch (outcome.result) {
                case RenameResult::Renamed:
                    ++report.done;
                    break;
                case RenameResult::NameTaken:
                    ++report.nameTaken;
                    break;
                case RenameResult::SourceMissing:
                    ++report.notFound;
                    break;
                case RenameResult::Refused:
                    // Something else has taken the file's place since it was found.
                    if (outcome.refusal == Refusal::OtherFile || outcome.refusal == Refusal::NotAFile)
                        ++report.notFound;
                    else
                        ++report.failed;
                    break;
                }
            });
    return report;
}

} // namespace talvero
