#include "engine/batchorder.h"

#include "names/nameparts.h"

#include <QHash>
#include <QSet>

namespace talvero {

namespace {

// A name with its hash kept beside it: a table of many names compares the hashes of the
// entries its search passes, which is far cheaper than comparing their texts.
struct NameKey
{
    QStringView name;
    size_t hash;

    // The folder's hash is worked out once for all of its names.
    NameKey(QStringView path, qsizetype nameStart, size_t folderHash)
        : name(path), hash(qHash(path.mid(nameStart)) ^ folderHash)
    { }
    friend bool operator==(const NameKey& a, const NameKey& b) { return a.hash == b.hash && a.name == b.name; }
};

size_t qHash(const NameKey& key, size_t seed = 0)
{
    return key.hash ^ seed;
}

// Names by which the batch knows who holds what: the folder's path and the name, the name
// folded as the folder's drive folds it, so that "A.txt" there holds "a.txt" too. A key
// is a view into the request's own path wherever it can be, so that a batch of 100,000 files
// copies no path to order them.
class NameKeys
{
public:
    explicit NameKeys(const FolderFolding& foldingOf) : foldingOf(foldingOf) { }

    NameKey of(const QString& path)
    {
        const QStringView view(path);
        const qsizetype nameStart = fileNameStart(view);
        enterFolderOf(view, nameStart);
        if (lastFolding == NameFolding::None)
            return NameKey(view, nameStart, lastFolderHash);
        // Kept for as long as the keys: the text of a QString stays where it is when the
        // list of them grows.
        folded.append(view.left(nameStart).toString() + foldedName(view.mid(nameStart), lastFolding));
        return NameKey(folded.constLast(), nameStart, lastFolderHash);
    }

private:
    void enterFolderOf(QStringView path, qsizetype nameStart)
    {
        // The files of one folder usually follow each other.
        const QStringView folderPart = path.left(nameStart);
        if (!lastFolder.isNull() && folderPart == lastFolder)
            return;
        lastFolder = folderPart;
        lastFolderHash = qHash(folderPart);
        const QStringView folder = directoryView(path);
        const QString key = folder.toString();
        const auto known = answers.constFind(key);
        lastFolding = known != answers.cend() ? *known : *answers.insert(key, foldingOf(folder));
    }

    const FolderFolding& foldingOf;
    QHash<QString, NameFolding> answers;
    QStringView lastFolder;
    size_t lastFolderHash = 0;
    NameFolding lastFolding = NameFolding::None;
    QList<QString> folded;
};

constexpr qsizetype nobody = -1;

enum class Visit : quint8 {
    NotYet,
    OnPath,
    Ordered,
};

} // namespace

QList<BatchMove> orderBatch(const QList<RenameRequest>& requests, const FolderFolding& foldingOf)
{
    const qsizetype count = requests.size();
    NameKeys keys(foldingOf);

    QHash<NameKey, qsizetype> holderOf;
    holderOf.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        holderOf.insert(keys.of(requests.at(i).oldPath), i);

    // Whom each file waits for: the file of the batch that holds its new name now.
    QList<qsizetype> waitsFor(count, nobody);
    // A lower request for a name an upper one asked for comes last, and so does every file that
    // waits for it.
    QList<bool> late(count, false);
    QList<qsizetype> lateOnes;
    {
        QSet<NameKey> claimed;
        claimed.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            const NameKey target = keys.of(requests.at(i).newPath);
            waitsFor[i] = holderOf.value(target, nobody);
            const qsizetype claims = claimed.size();
            claimed.insert(target);
            if (claimed.size() == claims) {
                late[i] = true;
                lateOnes.append(i);
            }
        }
    }
    if (!lateOnes.isEmpty()) {
        QMultiHash<qsizetype, qsizetype> waitedForBy;
        for (qsizetype i = 0; i < count; ++i) {
            if (waitsFor.at(i) != nobody)
                waitedForBy.insert(waitsFor.at(i), i);
        }
        for (qsizetype next = 0; next < lateOnes.size(); ++next) {
            for (auto waiting = waitedForBy.constFind(lateOnes.at(next));
                 waiting != waitedForBy.cend() && waiting.key() == lateOnes.at(next);
                 ++waiting) {
                if (!late.at(*waiting)) {
                    late[*waiting] = true;
                    lateOnes.append(*waiting);
                }
            }
        }
    }

    QList<BatchMove> moves;
    moves.reserve(count);
    QList<Visit> visit(count, Visit::NotYet);
    QList<qsizetype> path;
    QList<qsizetype> placeOnPath(count, nobody);
    for (const bool latePhase : {false, true}) {
        for (qsizetype start = 0; start < count; ++start) {
            if (visit.at(start) != Visit::NotYet || late.at(start) != latePhase)
                continue;
            // Follow the files that hold each other's new names to the end of the chain, or
            // round to a file already on the way: a cycle.
            path.clear();
            qsizetype cycleStart = nobody;
            for (qsizetype file = start;;) {
                visit[file] = Visit::OnPath;
                placeOnPath[file] = path.size();
                path.append(file);
                const qsizetype holder = waitsFor.at(file);
                if (holder == nobody || visit.at(holder) == Visit::Ordered || late.at(holder) != latePhase)
                    break;
                if (visit.at(holder) == Visit::OnPath) {
                    cycleStart = placeOnPath.at(holder);
                    break;
                }
                file = holder;
            }
            qsizetype last = path.size() - 1;
            if (cycleStart != nobody) {
                // The first file of the cycle steps aside; the others then find their new names
                // free one after the other, from the one that wanted its name.
                const qsizetype aside = path.at(cycleStart);
                moves.append(BatchMove {aside, BatchMove::ToTemporary, true});
                for (; last > cycleStart; --last)
                    moves.append(BatchMove {path.at(last), BatchMove::Direct, true});
                moves.append(BatchMove {aside, BatchMove::FromTemporary, true});
                --last;
            }
            for (; last >= 0; --last)
                moves.append(BatchMove {path.at(last), BatchMove::Direct, false});
            for (const qsizetype file : std::as_const(path))
                visit[file] = Visit::Ordered;
        }
    }
    return moves;
}

} // namespace talvero
