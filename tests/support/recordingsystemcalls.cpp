/*
 * Wraps the platform's own system calls for tests: each call is counted by name, may be held back
 * by delay, and may be answered with an error by the fault function instead of reaching the real
 * call. Folders opened through it are tracked so closeEveryFolder() can close those still open.
 * pretendFileSystem() fills two tables keyed by folder identity, which fileSystemName() and
 * longestName() consult before asking the system. Counts and open folders share one mutex because
 * calls arrive from more than one thread.
 */
#include "tests/support/recordingsystemcalls.h"

#include <QFile>

#include <thread>

namespace testsupport {

namespace {

talvero::SystemCalls& real()
{
    return talvero::nativeSystemCalls();
}

} // namespace

int RecordingSystemCalls::count(const QString& call) const
{
    // A call never made gives 0, since QHash::value() returns a default int for a missing key.
    const QMutexLocker lock(&mutex);
    return counts.value(call);
}

int RecordingSystemCalls::total() const
{
    const QMutexLocker lock(&mutex);
    // Sums every call's count under the lock: two openFolder and three listFolder calls give 5.
    int sum = 0;
    for (int value : counts)
        sum += value;
    return sum;
}

int RecordingSystemCalls::injected(const char* call, const QByteArray& name)
{
    const QString callName = QString::fromLatin1(call);
    {
        const QMutexLocker lock(&mutex);
        // The count rises before the delay and the fault, so a call answered with an error still
        // counts.
        ++counts[callName];
    }
    // The sleep runs outside the lock so one delayed thread does not hold up another's counting.
    if (delay.count() > 0)
        std::this_thread::sleep_for(delay);
    // A nonzero result from fault is returned by the wrapper unchanged and the real call is
    // skipped; with no fault set, every call reaches the system.
    return fault ? fault(callName, name) : 0;
}

int RecordingSystemCalls::openFolder(const QByteArray& path, talvero::FolderHandle* folder)
{
    // An injected error returns before the real open, so no handle is recorded.
    if (const int error = injected("openFolder", path))
        return error;
    const int error = real().openFolder(path, folder);
    // Only a handle the system actually opened is tracked.
    if (error == 0) {
        const QMutexLocker lock(&mutex);
        openFolders.insert(*folder);
    }
    return error;
}

void RecordingSystemCalls::closeFolder(talvero::FolderHandle folder)
{
    {
        // The handle leaves the set before the real close; a handle not in the set is still
        // closed.
        const QMutexLocker lock(&mutex);
        openFolders.remove(folder);
    }
    real().closeFolder(folder);
}

void RecordingSystemCalls::closeEveryFolder()
{
    QSet<talvero::FolderHandle> left;
    {
        const QMutexLocker lock(&mutex);
        // Swapping empties the set under the lock and closes outside it, so the real closes never
        // hold the mutex and a second call finds nothing left.
        left.swap(openFolders);
    }
    for (const talvero::FolderHandle folder : std::as_const(left))
        real().closeFolder(folder);
}

int RecordingSystemCalls::folderIdentity(talvero::FolderHandle folder, talvero::FileIdentity* identity)
{
    // Calls with no name argument hand the fault an empty name.
    if (const int error = injected("folderIdentity"))
        return error;
    return real().folderIdentity(folder, identity);
}

int RecordingSystemCalls::entryStatus(talvero::FolderHandle folder,
                                      const QByteArray& name,
                                      talvero::EntryStatus* status)
{
    if (const int error = injected("entryStatus", name))
        return error;
    return real().entryStatus(folder, name, status);
}

int RecordingSystemCalls::pathStatus(const QByteArray& path, talvero::EntryStatus* status)
{
    if (const int error = injected("pathStatus", path))
        return error;
    return real().pathStatus(path, status);
}

int RecordingSystemCalls::listFolder(talvero::FolderHandle folder, talvero::FolderEntries* entries)
{
    if (const int error = injected("listFolder"))
        return error;
    return real().listFolder(folder, entries);
}

int RecordingSystemCalls::renameNoReplace(talvero::FolderHandle folder, const QByteArray& from, const QByteArray& to)
{
    if (const int error = injected("renameNoReplace", from))
        return error;
    return real().renameNoReplace(folder, from, to);
}

int RecordingSystemCalls::link(talvero::FolderHandle folder, const QByteArray& from, const QByteArray& to)
{
    if (const int error = injected("link", from))
        return error;
    return real().link(folder, from, to);
}

int RecordingSystemCalls::unlink(talvero::FolderHandle folder, const QByteArray& name)
{
    if (const int error = injected("unlink", name))
        return error;
    return real().unlink(folder, name);
}

int RecordingSystemCalls::createExclusive(talvero::FolderHandle folder,
                                          const QByteArray& name,
                                          talvero::FileIdentity* made)
{
    if (const int error = injected("createExclusive", name))
        return error;
    return real().createExclusive(folder, name, made);
}

int RecordingSystemCalls::renameReplacing(talvero::FolderHandle folder, const QByteArray& from, const QByteArray& to)
{
    if (const int error = injected("renameReplacing", from))
        return error;
    return real().renameReplacing(folder, from, to);
}

int RecordingSystemCalls::resolvePath(const QByteArray& path, QByteArray* resolved)
{
    if (const int error = injected("resolvePath", path))
        return error;
    return real().resolvePath(path, resolved);
}

int RecordingSystemCalls::currentFolder(QByteArray* path)
{
    if (const int error = injected("currentFolder"))
        return error;
    return real().currentFolder(path);
}

int RecordingSystemCalls::fileSystemName(talvero::FolderHandle folder, QByteArray* name)
{
    if (const int error = injected("fileSystemName"))
        return error;
    // The override is checked only after the fault, so an injected error still wins; the identity
    // is read with the real call, which is neither counted nor shown to the fault.
    talvero::FileIdentity identity;
    // If the identity cannot be read or has no entry, the real file-system name is returned.
    if (!fileSystemNames.isEmpty() && real().folderIdentity(folder, &identity) == 0
        && fileSystemNames.contains(identity)) {
        *name = fileSystemNames.value(identity);
        return 0;
    }
    return real().fileSystemName(folder, name);
}

int RecordingSystemCalls::longestName(talvero::FolderHandle folder, qint64* length)
{
    if (const int error = injected("longestName"))
        return error;
    // Same lookup as fileSystemName(), against longestNames.
    talvero::FileIdentity identity;
    if (!longestNames.isEmpty() && real().folderIdentity(folder, &identity) == 0 && longestNames.contains(identity)) {
        *length = longestNames.value(identity);
        return 0;
    }
    return real().longestName(folder, length);
}

bool RecordingSystemCalls::pretendFileSystem(const QString& folder, const QByteArray& type, qint64 longestName)
{
    // Uses the real calls only, so preparing the pretence adds nothing to the counts and meets no
    // injected error.
    talvero::SystemCalls& system = real();
    talvero::FolderHandle handle = talvero::noFolder;
    if (system.openFolder(QFile::encodeName(folder), &handle) != 0)
        return false;
    talvero::FileIdentity identity;
    const bool known = system.folderIdentity(handle, &identity) == 0;
    // The handle is closed before the tables change, whether or not its identity was read.
    system.closeFolder(handle);
    if (known) {
        fileSystemNames.insert(identity, type);
        // A longestName of 0 leaves longestNames untouched, so the real limit is still told for
        // that folder.
        if (longestName != 0)
            longestNames.insert(identity, longestName);
    }
    return known;
}

} // namespace testsupport
