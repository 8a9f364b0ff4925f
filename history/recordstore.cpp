#include "history/recordstore.h"

#include "history/replay.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

namespace talvero {

namespace {

const QString recordSuffix = QStringLiteral(".record");
const QString historySuffix = QStringLiteral(".history");
const QString lockSuffix = QStringLiteral(".lock");
const QString setAsideSuffix = QStringLiteral(".unreadable");
// Held only while the folder's files are looked over or changed, never for long.
const QString storeLock = QStringLiteral("store.lock");
const QByteArray historyMagic("TLVRHST1");
constexpr quint32 historyVersion = 1;

// A run's name sorts by the time it started.
QString newRunName()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz"))
        + QStringLiteral("-%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

bool readHistory(const QString& path, QStringList* steps, int* index)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    QByteArray magic;
    quint32 version = 0;
    qint32 done = 0;
    in >> magic >> version >> done >> *steps;
    *index = done;
    return in.status() == QDataStream::Ok && magic == historyMagic && version == historyVersion;
}

} // namespace

RecordStore::RecordStore(const QString& folder) : folderPath(folder), run(newRunName())
{
    if (!QDir().mkpath(folderPath))
        return;
    // Under the store's lock, so that no other run looking the folder over finds this run's
    // lock made and not yet held, and takes it for the lock of a run that has ended.
    const HeldLock store(pathOf(storeLock), HeldLock::Wait::UntilFree);
    runLock = std::make_unique<HeldLock>(pathOf(run + lockSuffix), HeldLock::Wait::No);
    open = runLock->isHeld();
}

RecordStore::~RecordStore()
{
    if (runLock)
        runLock->removeAndRelease();
}

QString RecordStore::pathOf(const QString& record) const
{
    return QDir(folderPath).filePath(record);
}

QString RecordStore::nameOf(const QString& recordPath)
{
    return QFileInfo(recordPath).fileName();
}

QString RecordStore::newRecordPath()
{
    return pathOf(QStringLiteral("%1_%2%3").arg(run).arg(++nextRecord, 6, 10, QLatin1Char('0')).arg(recordSuffix));
}

QStringList RecordStore::filesEndingIn(const QString& suffix) const
{
    return QDir(folderPath).entryList({QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden, QDir::Name);
}

qsizetype RecordStore::recordNumber(const QString& fileName)
{
    const qsizetype start = fileName.indexOf(QLatin1Char('_')) + 1;
    const qsizetype end = fileName.indexOf(QLatin1Char('.'), start);
    return start > 0 && end > start ? QStringView(fileName).mid(start, end - start).toLongLong() : 0;
}

QString RecordStore::runOf(const QString& fileName) const
{
    const qsizetype end = fileName.indexOf(QLatin1Char('_'));
    if (end >= 0)
        return fileName.left(end);
    return fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
}

bool RecordStore::isLive(const QString& other) const
{
    if (other == run)
        return true;
    const QString lockPath = pathOf(other + lockSuffix);
    if (!QFileInfo::exists(lockPath))
        return false;
    return !removeIfFree(lockPath);
}

// The lock of a run that has ended is free: the system let go of it with the run.
bool RecordStore::removeIfFree(const QString& lockPath)
{
    HeldLock lock(lockPath, HeldLock::Wait::No);
    if (!lock.isHeld())
        return false;
    lock.removeAndRelease();
    return true;
}

std::unique_ptr<BatchRecordFile>
RecordStore::beginBatch(RecordPurpose purpose, OperationKind kind, const QString& replayedStep)
{
    // A folder that cannot be used gets a record that cannot be written, so that the batch knows
    // it goes unrecorded.
    return std::make_unique<BatchRecordFile>(open ? newRecordPath() : QString(), purpose, kind, replayedStep);
}

QString RecordStore::writeStep(OperationKind kind, const RenameRecord& files)
{
    if (!open)
        return QString();
    const QString path = newRecordPath();
    return BatchRecordFile::writeStep(path, kind, files) ? nameOf(path) : QString();
}

void RecordStore::remove(const QString& record)
{
    if (!record.isEmpty())
        removal.remove({pathOf(record)});
}

QStringList RecordStore::unfinished()
{
    QStringList records;
    if (!open)
        return records;
    const HeldLock lock(pathOf(storeLock), HeldLock::Wait::UntilFree);
    const QStringList names = filesEndingIn(recordSuffix);
    for (const QString& name : names) {
        if (!isLive(runOf(name)) && !batchRecordEnded(pathOf(name)))
            records.append(name);
    }
    return records;
}

std::unique_ptr<HeldLock> RecordStore::claim(const QString& record)
{
    if (!open)
        return nullptr;
    // Under the store's lock, as the locks of ended runs are swept under it: nobody takes a lock
    // whose file is being removed.
    const HeldLock store(pathOf(storeLock), HeldLock::Wait::UntilFree);
    auto lock = std::make_unique<HeldLock>(pathOf(record + lockSuffix), HeldLock::Wait::No);
    if (!lock->isHeld() || !QFileInfo::exists(pathOf(record)))
        return nullptr;
    return lock;
}

void RecordStore::setAside(const QString& record)
{
    QFile::rename(pathOf(record), pathOf(record + setAsideSuffix));
}

QList<RecordStore::OtherHistory> RecordStore::otherHistories() const
{
    QList<OtherHistory> histories;
    const QStringList names = filesEndingIn(historySuffix);
    for (const QString& name : names) {
        const QString owner = runOf(name);
        if (owner == run)
            continue;
        OtherHistory history {name, owner, {}, isLive(owner)};
        int index = 0;
        readHistory(pathOf(name), &history.steps, &index);
        histories.append(history);
    }
    return histories;
}

SavedHistory RecordStore::takeOverHistory()
{
    SavedHistory saved;
    if (!open)
        return saved;
    const HeldLock lock(pathOf(storeLock), HeldLock::Wait::UntilFree);
    QList<OtherHistory> histories = otherHistories();
    // The run that ended last wrote its history last.
    const OtherHistory* last = nullptr;
    QDateTime lastWritten;
    for (const OtherHistory& history : std::as_const(histories)) {
        const QDateTime written = QFileInfo(pathOf(history.file)).lastModified();
        if (!history.live && (!last || written > lastWritten)) {
            last = &history;
            lastWritten = written;
        }
    }
    QStringList held;
    if (last) {
        QStringList steps;
        int index = 0;
        readHistory(pathOf(last->file), &steps, &index);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const std::optional<RecordedBatch> batch = readBatchRecord(pathOf(steps.at(i)));
            if (batch && batch->ended && batch->purpose == RecordPurpose::NewStep) {
                RenameRecord files = batch->renamed();
                if (!files.isEmpty()) {
                    saved.steps.append(SavedStep {steps.at(i), batch->kind, std::move(files)});
                    if (i < index)
                        ++saved.index;
                }
            }
        }
        // A rename its run was killed after, before the run kept it in its history: the newest
        // step, as the history would have had it (a new step leaves nothing to redo).
        qsizetype newestKept = 0;
        for (const QString& step : std::as_const(steps)) {
            if (runOf(step) == last->run)
                newestKept = std::max(newestKept, recordNumber(step));
        }
        for (const QString& name : filesEndingIn(recordSuffix)) {
            if (runOf(name) != last->run || recordNumber(name) <= newestKept)
                continue;
            const std::optional<RecordedBatch> batch = readBatchRecord(pathOf(name));
            if (!batch || !batch->ended || batch->purpose != RecordPurpose::NewStep)
                continue;
            RenameRecord files = batch->renamed();
            if (files.isEmpty())
                continue;
            saved.steps.resize(saved.index);
            saved.steps.append(SavedStep {name, batch->kind, std::move(files)});
            saved.index = int(saved.steps.size());
        }
        if (saved.steps.size() > historyLimit) {
            const qsizetype dropped = saved.steps.size() - historyLimit;
            saved.steps.remove(0, dropped);
            saved.index = std::max(0, saved.index - int(dropped));
        }
        for (const SavedStep& step : std::as_const(saved.steps))
            held.append(step.record);
    }
    writeHistory(held, saved.index);
    for (const OtherHistory& history : std::as_const(histories)) {
        if (!history.live)
            QFile::remove(pathOf(history.file));
    }
    removeUnheld(held);
    removeLocksOfEndedRuns();
    return saved;
}

// A run that was killed, or ended with the session, leaves its lock behind. The lock of a run
// with records goes once its records are looked over; the others go here.
void RecordStore::removeLocksOfEndedRuns()
{
    for (const QString& name : filesEndingIn(lockSuffix)) {
        if (name != storeLock && name != run + lockSuffix)
            removeIfFree(pathOf(name));
    }
}

void RecordStore::saveHistory(const QStringList& steps, int index)
{
    if (!open)
        return;
    const HeldLock lock(pathOf(storeLock), HeldLock::Wait::UntilFree);
    // What other runs hold counts against the limits too.
    qsizetype othersSteps = 0;
    qint64 othersSize = 0;
    for (const OtherHistory& history : otherHistories()) {
        othersSteps += history.steps.size();
        for (const QString& step : history.steps)
            othersSize += QFileInfo(pathOf(step)).size();
    }
    // The newest steps stay.
    qsizetype kept = 0;
    qint64 size = othersSize;
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        size += QFileInfo(pathOf(steps.at(i))).size();
        if (othersSteps + kept + 1 > historyLimit || size > sizeLimit)
            break;
        ++kept;
    }
    const qsizetype dropped = steps.size() - kept;
    const QStringList held = steps.mid(dropped);
    writeHistory(held, std::max(0, index - int(dropped)));
    removeUnheld(held);
}

void RecordStore::writeHistory(const QStringList& steps, int index)
{
    const QString path = pathOf(run + historySuffix);
    // No file and an empty history tell the next run the same; a run that starts with nothing
    // to take over writes nothing, and waits for no disk.
    if (steps.isEmpty() && !QFileInfo::exists(path))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << historyMagic << historyVersion << qint32(index) << steps;
    file.commit();
}

// A record is removed once no history holds it: this run's at once, another run's only when
// that run has ended and its batch with it (an unfinished one waits to be recovered).
void RecordStore::removeUnheld(const QStringList& held)
{
    QSet<QString> holding(held.cbegin(), held.cend());
    for (const OtherHistory& history : otherHistories()) {
        for (const QString& step : history.steps)
            holding.insert(step);
    }
    const QStringList names = filesEndingIn(recordSuffix);
    QStringList unheld;
    for (const QString& name : names) {
        if (holding.contains(name))
            continue;
        // A record never ended may name a file under a temporary name: it stays for a later run.
        const QString owner = runOf(name);
        if ((owner == run || !isLive(owner)) && batchRecordEnded(pathOf(name)))
            unheld.append(pathOf(name));
    }
    removal.remove(unheld);
}

} // namespace talvero
