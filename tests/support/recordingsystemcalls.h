#pragma once

#include "engine/systemcalls.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>

namespace testsupport {

// The system's own calls, counted by name, with the answer of any call replaceable: a test
// makes the system refuse the way a drive it does not have would.
class RecordingSystemCalls final : public talvero::SystemCalls
{
public:
    // Given the call's name and its first name argument (empty where it has none), returns
    // the error to answer with instead of calling the system, or 0 to call it.
    using Fault = std::function<int(const QString& call, const QByteArray& name)>;

    Fault fault;
    // The file-system type to tell for a folder, by its identity, instead of the real one.
    QHash<talvero::FileIdentity, QByteArray> fileSystemNames;
    // The longest name to tell for a folder, by its identity, instead of the real one.
    QHash<talvero::FileIdentity, qint64> longestNames;
    // Tells the folder's type as the given one from now on: a plain folder passes for a
    // mounted proc, say; and its longest name as given, unless that is 0. Returns whether
    // the folder could be read.
    bool pretendFileSystem(const QString& folder, const QByteArray& type, qint64 longestName = 0);
    // How long every call takes at least: long work, to be cancelled halfway.
    std::chrono::microseconds delay {0};
    // Whether the program may call from two threads at once, as it does the system's own calls.
    bool manyThreads = false;

    int count(const QString& call) const;
    int total() const;
    // Closes the folders the program left open, as the system does for a program that is killed:
    // a test that stops the program with an exception calls it where a real program would be gone.
    void closeEveryFolder();

    int openFolder(const QByteArray& path, talvero::FolderHandle* folder) override;
    void closeFolder(talvero::FolderHandle folder) override;
    int folderIdentity(talvero::FolderHandle folder, talvero::FileIdentity* identity) override;
    int entryStatus(talvero::FolderHandle folder, const QByteArray& name, talvero::EntryStatus* status) override;
    int pathStatus(const QByteArray& path, talvero::EntryStatus* status) override;
    int listFolder(talvero::FolderHandle folder, talvero::FolderEntries* entries) override;
    int renameNoReplace(talvero::FolderHandle folder, const QByteArray& from, const QByteArray& to) override;
    int link(talvero::FolderHandle folder, const QByteArray& from, const QByteArray& to) override;
    int unlink(talvero::FolderHandle folder, const QByteArray& name) override;
    int createExclusive(talvero::FolderHandle folder,
                        const QByteArray& name,
                        talvero::FileIdentity* made = nullptr) override;
    int renameReplacing(talvero::FolderHandle folder, const QByteArray& from, const QByteArray& to) override;
    int resolvePath(const QByteArray& path, QByteArray* resolved) override;
    int currentFolder(QByteArray* path) override;
    int fileSystemName(talvero::FolderHandle folder, QByteArray* name) override;
    int longestName(talvero::FolderHandle folder, qint64* length) override;
    bool servesManyThreads() const override { return manyThreads; }

private:
    int injected(const char* call, const QByteArray& name = QByteArray());

    // Calls come from the list's worker thread as well as from the GUI thread.
    mutable QMutex mutex;
    QHash<QString, int> counts;
    QSet<talvero::FolderHandle> openFolders;
};

// Puts the calls in place of the system's for the whole program while it lives.
class InstalledSystemCalls final
{
public:
    explicit InstalledSystemCalls(talvero::SystemCalls& calls) { talvero::useSystemCalls(&calls); }
    ~InstalledSystemCalls() { talvero::useSystemCalls(nullptr); }
    InstalledSystemCalls(const InstalledSystemCalls&) = delete;
    InstalledSystemCalls& operator=(const InstalledSystemCalls&) = delete;
};

} // namespace testsupport
