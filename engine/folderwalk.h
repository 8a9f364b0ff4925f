#pragma once

#include "engine/systemcalls.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace talvero {

// A file found for the list: its path, the folder it is in and the file itself, both by
// device and inode as they were when it was found.
struct FoundFile
{
    QString path;
    FileIdentity folder;
    FileIdentity file;
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::FoundFile, Q_RELOCATABLE_TYPE);

namespace talvero {

// What was left off the list, and why. Nothing is ever left out without being counted.
struct LeftOut
{
    int undecodableNames = 0; // not valid in the system's encoding: no text names them exactly
    int tooLongPaths = 0;
    int unreadableFolders = 0;
    // The system's own file systems, such as /proc: folders there are not entered, and a file
    // there chosen by name is not taken either.
    int systemFolders = 0;
    int systemFiles = 0;

    bool any() const { return undecodableNames || tooLongPaths || unreadableFolders || systemFolders || systemFiles; }
};

// Finds the files that paths the user chose stand for, the way a drop lists them: a file
// stands for itself; a folder for every file below it, at any depth, but for hidden entries
// (and what is inside hidden folders), links to folders, and entries that are neither files
// nor folders. A path reaches the list only if it names exactly the entry the user chose: a
// name the system's encoding cannot turn into text is left out and counted, never mapped
// onto another entry that happens to read the same.
class FolderWalk final
{
public:
    explicit FolderWalk(SystemCalls& calls) : calls(calls) { }

    // Stops the walk at the next entry once set.
    void setCancelFlag(const std::atomic_bool* flag) { cancel = flag; }
    // Files a folder's listing itself shows as regular files are found from the listing alone,
    // their identity left unknown for the caller to note once they are shown (IdentityNoting):
    // asking the disk about every file is most of a large folder's walk.
    void setFileIdentitiesLater() { identitiesLater = true; }
    // Told the number of files found so far, every so many entries.
    void setProgress(std::function<void(qsizetype found)> progress) { reportProgress = std::move(progress); }
    // Handed the files found, a batch at a time as they are found, instead of keeping them
    // in files: another thread can show them while the walk goes on.
    void setDelivery(std::function<void(QList<FoundFile>&& found)> delivery) { deliver = std::move(delivery); }
    // Told each path left out as it is counted, with the count it goes to (one of LeftOut's), for
    // a caller that names them.
    using LeftOutNote = std::function<void(const QByteArray& path, int LeftOut::*reason)>;
    void setLeftOutNote(LeftOutNote note) { noteLeftOut = std::move(note); }

    // Paths in the system's encoding, as a drop or the command line gives them; relative ones
    // are taken from the current folder. Returns false when cancelled.
    bool walk(const QList<QByteArray>& chosenPaths);

    // Files chosen one by one (in the Open Files dialog): each is listed as given, whether
    // or not it is there now, but for a path that stands for an entry whose name is not
    // valid text (the dialog shows such a name with a replacement character).
    void addChosenFiles(const QStringList& chosenPaths);

    QList<FoundFile> files;
    LeftOut leftOut;

private:
    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
    bool needsAsking(const FolderEntry& entry) const { return !(identitiesLater && entry.plainFile); }
    QByteArray absolute(const QByteArray& path);
    void
    addFile(const QByteArray& folderPath, const FileIdentity& folder, const QByteArray& name, const FileIdentity& file);
    bool walkFolder(const QByteArray& path);
    void leaveOut(const QByteArray& path, int LeftOut::*reason);
    bool isSystemFileSystem(FolderHandle folder);
    bool standsForAnUndecodableName(const QString& path);
    void noteProgress();
    void deliverFound();

    SystemCalls& calls;
    const std::atomic_bool* cancel = nullptr;
    bool identitiesLater = false;
    std::function<void(qsizetype)> reportProgress;
    std::function<void(QList<FoundFile>&&)> deliver;
    LeftOutNote noteLeftOut;
    qsizetype entriesSeen = 0;
    qsizetype filesFound = 0;
    QByteArray currentFolderPath;
    QByteArray lastFolderPath;
    QString lastFolderText;
};

// Whether the bytes are text in the system's encoding that reads back to the same bytes.
bool decodesExactly(const QByteArray& name);

// The path's folder part with "." and empty parts dropped and ".." resolved on the disk (a
// link followed by ".." does not lead where the text says), then its last part.
QByteArray cleanPath(const QByteArray& absolutePath, SystemCalls& calls);

// The longest path the system takes, in bytes.
inline constexpr qsizetype longestPath = 4095;

} // namespace talvero
