/*
 * Keeps the program-wide choice of system calls a test may replace, and the default
 * listOtherThanFiles.
 */
#include "engine/systemcalls.h"

#include <atomic>

namespace talvero {

namespace {

std::atomic<SystemCalls*> replacement {nullptr};

} // namespace

int SystemCalls::listOtherThanFiles(FolderHandle folder, QSet<QByteArray>* names)
{
    FolderEntries listed;
    const int error = listFolder(folder, &listed);
    for (const FolderEntry& entry : std::as_const(listed)) {
        if (entry.kind != EntryKind::File)
            names->insert(entry.name);
    }
    return error;
}

SystemCalls& systemCalls()
{
    // Acquire pairs with the release in useSystemCalls, so calls a test put in place are seen
    // fully made.
    SystemCalls* calls = replacement.load(std::memory_order_acquire);
    return calls ? *calls : nativeSystemCalls();
}

void useSystemCalls(SystemCalls* calls)
{
    replacement.store(calls, std::memory_order_release);
}

} // namespace talvero
