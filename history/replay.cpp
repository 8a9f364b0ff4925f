#include "history/replay.h"

#include "names/nameparts.h"

namespace talvero {

QList<RenameRequest> replayRequests(const RenameRecord& record, Replay replay)
{
    const bool back = replay == Replay::TakeBack;
    QList<RenameRequest> requests;
    requests.reserve(record.size());
    for (qsizetype i = 0; i < record.size(); ++i) {
        const RenamedFile file = record.at(back ? record.size() - 1 - i : i);
        requests.append(RenameRequest {joinDirectory(file.folderPath, back ? file.newName : file.oldName),
                                       joinDirectory(file.folderPath, back ? file.oldName : file.newName),
                                       file.folder,
                                       file.file});
    }
    return requests;
}

RenameRequest inFolder(const RenameRequest& request, const QString& folderPath)
{
    return RenameRequest {joinDirectory(folderPath, fileNameOf(request.oldPath)),
                          joinDirectory(folderPath, fileNameOf(request.newPath)),
                          request.folder,
                          request.file};
}

SplitRecord splitAfterCancel(const RenameRecord& record, Replay replay, qsizetype handled)
{
    // Taken back from the end, repeated from the start: either way the files still renamed
    // come first.
    const qsizetype stillRenamed = replay == Replay::TakeBack ? record.size() - handled : handled;
    return SplitRecord {record.mid(0, stillRenamed), record.mid(stillRenamed)};
}

int stepToDrop(int count, int index, int firstProtected, int lastProtected)
{
    const auto isProtected = [&](int step) { return step >= firstProtected && step <= lastProtected; };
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
