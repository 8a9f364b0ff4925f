/*
 * Turns a RenameRecord into requests for the engine, either back to the old names or to the new
 * ones again, and moves such requests to another folder path or a listed path. splitAfterCancel
 * divides a record by which replay requests a cancelled replay reached, and stepToDrop picks which
 * history step to give up.
 */
#include "history/replay.h"

#include "names/nameparts.h"

namespace talvero {

QList<RenameRequest> replayRequests(const RenameRecord& record, Replay replay)
{
    const bool back = replay == Replay::TakeBack;
    QList<RenameRequest> requests;
    requests.reserve(record.size());
    // When taking back, request i replays file size - 1 - i: with three files, request 0 is file
    // 2.
    for (qsizetype i = 0; i < record.size(); ++i)
        requests.append(replayRequest(record, back ? record.size() - 1 - i : i, replay));
    return requests;
}

RenameRequest replayRequest(const RenameRecord& record, qsizetype file, Replay replay)
{
    const bool back = replay == Replay::TakeBack;
    const RenamedFile renamed = record.at(file);
    // Taking back swaps the names: the request starts from the new name and ends at the old one.
    return RenameRequest {joinDirectory(renamed.folderPath, back ? renamed.newName : renamed.oldName),
                          joinDirectory(renamed.folderPath, back ? renamed.oldName : renamed.newName),
                          renamed.folder,
                          renamed.file};
}

RenameRequest inFolder(const RenameRequest& request, const QString& folderPath)
{
    return RenameRequest {joinDirectory(folderPath, fileNameOf(request.oldPath)),
                          joinDirectory(folderPath, fileNameOf(request.newPath)),
                          request.folder,
                          request.file};
}

RenameRequest listedAt(const RenameRequest& request, const QString& listedPath)
{
    // The listed path becomes the old path as it stands, and the new name is set in the folder
    // part of that path.
    const qsizetype nameStart = fileNameStart(listedPath);
    const QStringView newName = fileNameView(request.newPath);
    QString newPath;
    newPath.reserve(nameStart + newName.size());
    newPath.append(QStringView(listedPath).left(nameStart)).append(newName);
    return RenameRequest {listedPath, std::move(newPath), request.folder, request.file};
}

SplitRecord splitAfterCancel(const RenameRecord& record, Replay replay, const QList<bool>& handled)
{
    const bool back = replay == Replay::TakeBack;
    QList<qsizetype> stillRenamed;
    QList<qsizetype> notRenamed;
    for (qsizetype i = 0; i < record.size(); ++i) {
        // Handled is indexed by request, which runs in reverse when taking back; an index past its
        // end reads as false. A repeat reached leaves the file renamed, and a take back reached
        // leaves it not renamed.
        const bool reached = handled.value(back ? record.size() - 1 - i : i);
        (reached != back ? stillRenamed : notRenamed).append(i);
    }
    return SplitRecord {record.only(stillRenamed), record.only(notRenamed)};
}

int stepToDrop(int count, int index, int firstProtected, int lastProtected)
{
    const auto isProtected = [&](int step) { return step >= firstProtected && step <= lastProtected; };
    // Example: five steps, index 2, step 4 protected: step 4 is skipped and 3 is dropped; only
    // when every step from index on is protected are the older ones tried, oldest first.
    for (int step = count - 1; step >= index; --step) {
        if (!isProtected(step))
            return step;
    }
    for (int step = 0; step < index; ++step) {
        if (!isProtected(step))
            return step;
    }
    return -1;
}

} // namespace talvero
