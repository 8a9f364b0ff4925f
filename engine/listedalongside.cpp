#include "engine/listedalongside.h"

#include "names/nameparts.h"

#include <algorithm>

namespace talvero {

namespace {

// Renames told before the thread making the moves waits for this one: far more than it
// falls behind while the moves go on, and few enough to be held by any batch.
constexpr qsizetype ringSize = 8192;
// This thread is woken once so many renames wait, rather than for every one.
constexpr qsizetype wakeEvery = 256;

// The hashes of the batch's new names, each once, with whether two requests share it and
// whether a listed file has it: open addressing over two flat arrays. Hashes are folded to
// 32 bits, which a million names share by chance only a hundred times or so.
class NewNames
{
public:
    explicit NewNames(qsizetype count)
    {
        while ((size_t(1) << bits) < size_t(count) * 2)
            ++bits;
        hashes.assign(size_t(1) << bits, 0);
        marks.assign(size_t(1) << bits, 0);
    }

    static quint32 folded(size_t hash) { return quint32(quint64(hash) ^ (quint64(hash) >> 32)); }

    void add(quint32 hash)
    {
        const size_t at = placeOf(hash);
        if (marks[at] != 0) {
            marks[at] |= shared;
            return;
        }
        hashes[at] = hash;
        marks[at] = once;
    }
    void markListed(quint32 hash)
    {
        const size_t at = placeOf(hash);
        if (marks[at] != 0)
            marks[at] |= listed;
    }
    bool isFree(quint32 hash) const { return marks[placeOf(hash)] == once; }

private:
    static constexpr char once = 1;
    static constexpr char shared = 2;
    static constexpr char listed = 4;

    // Where the hash is, or the empty place where it would go.
    size_t placeOf(quint32 hash) const
    {
        const size_t mask = hashes.size() - 1;
        for (size_t at = size_t((hash * 0x9e3779b9u) >> (32 - bits));; at = (at + 1) & mask) {
            if (marks[at] == 0 || hashes[at] == hash)
                return at;
        }
    }

    int bits = 10;
    PassingVector<quint32> hashes;
    PassingVector<char> marks;
};

} // namespace

ListedAlongside::ListedAlongside(RenameEngine& engine, const QList<RenameRequest>& requests)
    : engine(engine), requests(requests.constData()), count(requests.size()), told(size_t(ringSize))
{
    lookingAt = std::thread([this] { findFreeNames(); });
}

ListedAlongside::~ListedAlongside()
{
    if (lookingAt.joinable())
        lookingAt.join();
}

void ListedAlongside::findFreeNames()
{
    // The listed names are written on this thread: they become the batch's own copy here,
    // while the moves are ordered, where they are shared with the list.
    ListedEntries& listedNames = *engine.listedEntries();
    listedNames.detach();
    // By the hashes of the names alone, each looked at once in a table small enough to stay
    // near the processor: a name whose hash another new name or a listed file shares only
    // costs its move the engine's own check.
    NewNames newNames(count);
    PassingVector<quint32> hashes(static_cast<size_t>(count));
    PassingVector<char> found(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const RenameRequest& request = requests[i];
        hashes[size_t(i)] = NewNames::folded(EntryKey::hashOf(request.folder, request.newPath));
        newNames.add(hashes[size_t(i)]);
        // A temporary name of the batch is listed for as long as a file holds it.
        found[size_t(i)] = !fileNameView(request.newPath).startsWith(temporaryNameStart);
    }
    for (const EntryKey& listed : std::as_const(listedNames))
        newNames.markListed(NewNames::folded(listed.hash()));
    for (size_t i = 0; i < found.size(); ++i)
        found[i] = found[i] && newNames.isFree(hashes[i]);
    const std::lock_guard lock(mutex);
    free = std::move(found);
    lookedAt.store(true, std::memory_order_release);
    changed.notify_all();
}

void ListedAlongside::keepUp()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return keptCount < toldCount || !moving; });
        if (keptCount == toldCount)
            break;
        const qsizetype from = keptCount;
        const qsizetype to = toldCount;
        lock.unlock();
        // The ring's places up to toldCount are not written again before keptCount passes them.
        for (qsizetype at = from; at < to; ++at)
            engine.keepInStep(requests[told[size_t(at % ringSize)]]);
        lock.lock();
        keptCount.store(to, std::memory_order_release);
        changed.notify_all();
    }
    lock.unlock();
    lookingAt.join();
}

bool ListedAlongside::isFree(qsizetype request)
{
    if (!lookedAt.load(std::memory_order_acquire)) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return lookedAt.load(); });
    }
    return free[size_t(request)];
}

void ListedAlongside::renamed(qsizetype request)
{
    // Only this thread moves toldCount on, and keptCount never passes it.
    const qsizetype at = toldCount.load(std::memory_order_relaxed);
    if (at - keptCount.load(std::memory_order_acquire) == ringSize) {
        std::unique_lock lock(mutex);
        changed.notify_all();
        changed.wait(lock, [this, at] { return at - keptCount < ringSize; });
    }
    told[size_t(at % ringSize)] = request;
    toldCount.store(at + 1, std::memory_order_release);
    // Told under the lock, so that the wake-up cannot fall between the keeping thread's look
    // at the counts and its wait.
    if ((at + 1) % wakeEvery == 0) {
        const std::lock_guard lock(mutex);
        changed.notify_all();
    }
}

void ListedAlongside::catchUp()
{
    std::unique_lock lock(mutex);
    if (keptCount != toldCount)
        changed.notify_all();
    // Until every request was looked at, this thread still reads the listed files too.
    changed.wait(lock, [this] { return lookedAt && keptCount == toldCount; });
}

void ListedAlongside::movesEnded()
{
    const std::lock_guard lock(mutex);
    moving = false;
    changed.notify_all();
}

} // namespace talvero
