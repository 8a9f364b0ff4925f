#include "engine/batchorder.h"

#include "names/nameparts.h"

#include <QHash>

namespace talvero {

namespace {

// Names by which the batch knows who holds what: the folder's path and the name, the name
// folded where the folder ignores letter case, so that "A.txt" there holds "a.txt" too.
class NameKeys
{
public:
    explicit NameKeys(const IgnoresCase& ignoresCase) : ignoresCase(ignoresCase) { }

    QString of(const QString& path)
    {
        const QStringView view(path);
        const qsizetype nameStart = fileNameStart(view);
        if (!ignores(directoryView(view)))
            return path;
        return view.left(nameStart).toString() + view.mid(nameStart).toString().toCaseFolded();
    }

private:
    bool ignores(QStringView folder)
    {
        // The files of one folder usually follow each other.
        if (!lastFolder.isNull() && folder == QStringView(lastFolder))
            return lastIgnores;
        lastFolder = folder.toString();
        const auto known = answers.constFind(lastFolder);
        lastIgnores = known != answers.cend() ? *known : *answers.insert(lastFolder, ignoresCase(folder));
        return lastIgnores;
    }

    const IgnoresCase& ignoresCase;
    QHash<QString, bool> answers;
    QString lastFolder;
    bool lastIgnores = false;
};

constexpr qsizetype nobody = -1;

enum class Visit : quint8 {
    NotYet,
    OnPath,
    Ordered,
};

} // namespace

QList<BatchMove> orderBatch(const QList<RenameRequest>& requests, const IgnoresCase& ignoresCase)
{
    const qsizetype count = requests.size();
    NameKeys keys(ignoresCase);

    QHash<QString, qsizetype> holderOf;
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
        QHash<QString, qsizetype> claimedBy;
        claimedBy.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            const QString target = keys.of(requests.at(i).newPath);
            waitsFor[i] = holderOf.value(target, nobody);
            if (claimedBy.contains(target)) {
                late[i] = true;
                lateOnes.append(i);
            } else {
                claimedBy.insert(target, i);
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
