/*
 * Gives a file's field values: those of the file system from stat and the path, the rest through
 * the reader for its type. Read values are kept packed into byte blocks, keyed by device and inode
 * and valid only while the modification time in nanoseconds is unchanged; a later call for more
 * fields adds its records to the same block. The mutex guards both the map and the byte count, and
 * it is not held while a file is read, so several threads can read at once. readFiles shares a
 * list of paths between the calling thread and at most one other.
 */
#include "metadata/filevalues.h"

#include "metadata/valuetext.h"
#include "names/nameparts.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace talvero::metadata {

namespace {

// What one stat call tells of a file; valuesOf takes it once before reading and once after.
struct FileFacts
{
    int systemError = 0; // 0 when the file was found
    bool regular = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 size = 0;
};

FileFacts factsOf(const QString& path)
{
    FileFacts facts;
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        facts.systemError = errno;
        return facts;
    }
    facts.regular = S_ISREG(status.st_mode);
    facts.device = quint64(status.st_dev);
    facts.inode = quint64(status.st_ino);
#if defined(Q_OS_LINUX)
    // Seconds and nanoseconds are joined into one count, so two changes within a second still give
    // different times.
    facts.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
#elif defined(Q_OS_DARWIN)
    facts.modified = qint64(status.st_mtimespec.tv_sec) * 1000000000 + status.st_mtimespec.tv_nsec;
#else
    // Where stat gives only whole seconds, the time carries no fraction.
    facts.modified = qint64(status.st_mtime) * 1000000000;
#endif
    facts.size = qint64(status.st_size);
#else
    // Where the system gives no inode, the path stands for the file.
    const QFileInfo info(path);
    if (!info.exists()) {
        facts.systemError = ENOENT;
        return facts;
    }
    facts.regular = info.isFile();
    facts.device = 0;
    // With device 0 and a hash of the absolute path as inode, two paths hashing alike would share
    // a kept entry.
    facts.inode = quint64(qHash(info.absoluteFilePath()));
    facts.modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    facts.size = info.size();
#endif
    return facts;
}

// Whether the file can be opened for reading; the system's reason when it cannot. Opened without
// waiting, so that a named pipe never holds the reading up.
int openingError(const QString& path)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps the open of a named pipe from waiting for a writer; the descriptor is
    // closed at once, since only whether the open succeeds matters.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    return 0;
#else
    QFile file(path);
    // Any failure to open is reported as EACCES here, as no system reason is given.
    return file.open(QIODevice::ReadOnly) ? 0 : EACCES;
#endif
}

QDateTime modifiedWallClock(qint64 nanoseconds)
{
    // The nanoseconds are cut, not rounded, to milliseconds.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(nanoseconds / 1000000, Qt::LocalTime);
    return wallClock(local.date(), local.time());
}

// Values are copied in the machine's own byte order, so a packed block is meant only for this
// process's memory.
template<typename T>
void put(QByteArray& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// memcpy reads a value whatever its alignment, since records begin at any byte.
template<typename T>
T take(const char*& at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

// The block header: 8 bytes of modification time, 4 bytes of the fields held and 2 bytes of the
// records' length.
constexpr qsizetype headerSize = 8 + 4 + 2;
// A text kept is cut, between two characters, at so many bytes: no file name holds more.
constexpr int longestKeptText = 1024;

} // namespace

// Fails, so the caller reads the file, when there is no block, the file has changed since it was
// packed, or the block lacks any field wanted. Each record is a field byte and a shortfall byte,
// followed only when the shortfall is None by 8 bytes of date or number, or by a 2-byte length and
// that many UTF-8 bytes. Records of fields not wanted are walked over but not written out.
bool FileValues::unpack(const Packed& packed, qint64 modified, FieldSet wanted, FieldValues& values)
{
    if (!packed)
        return false;
    const char* at = packed.get();
    if (take<qint64>(at) != modified)
        return false;
    if (!FieldSet::fromBits(take<quint32>(at)).containsAll(wanted))
        return false;
    const quint16 size = take<quint16>(at);
    const char* record = at;
    const char* const end = at + size;
    while (record < end) {
        const Field field = Field(take<quint8>(record));
        const Shortfall shortfall = Shortfall(take<quint8>(record));
        FieldValue value = FieldValue::missing(shortfall);
        if (shortfall == Shortfall::None) {
            switch (kindOf(field)) {
            case FieldKind::Date:
                value.date = QDateTime::fromMSecsSinceEpoch(take<qint64>(record), Qt::UTC);
                break;
            case FieldKind::Number:
            case FieldKind::Duration:
                value.number = take<qint64>(record);
                break;
            case FieldKind::Text: {
                const quint16 length = take<quint16>(record);
                value.text = QString::fromUtf8(record, length);
                record += length;
                break;
            }
            }
        }
        if (wanted.contains(field))
            values[field] = std::move(value);
    }
    return true;
}

FileValues::Packed FileValues::packed(const Packed& before, qint64 modified, FieldSet read, const FieldValues& values)
{
    QByteArray records;
    FieldSet held;
    // Records of an earlier block are kept only when it belongs to the same modification time; a
    // changed file starts over.
    if (before) {
        const char* at = before.get();
        if (take<qint64>(at) == modified) {
            held = FieldSet::fromBits(take<quint32>(at));
            const quint16 size = take<quint16>(at);
            records.append(at, size);
        }
    }
    for (int i = 0; i < fieldCount; ++i) {
        const Field field = Field(i);
        // A field already held is never written twice, so each field has at most one record.
        if (!read.contains(field) || held.contains(field))
            continue;
        const FieldValue& value = values[field];
        // A file that could not be opened may be readable later.
        if (value.shortfall == Shortfall::NoAccess)
            continue;
        held.add(field);
        put<quint8>(records, quint8(field));
        put<quint8>(records, quint8(value.shortfall));
        // A missing value keeps only its two bytes: field and shortfall.
        if (!value.isHeld())
            continue;
        switch (kindOf(field)) {
        case FieldKind::Date:
            put<qint64>(records, value.date.toMSecsSinceEpoch());
            break;
        case FieldKind::Number:
        case FieldKind::Duration:
            put<qint64>(records, value.number);
            break;
        case FieldKind::Text: {
            QByteArray text = value.text.toUtf8();
            if (text.size() > longestKeptText)
                text = leftCharacters(value.text, longestKeptText / 4).toUtf8();
            put<quint16>(records, quint16(text.size()));
            records.append(text);
            break;
        }
        }
    }
    // The records' length has to fit the header's 16 bits; past 65535 bytes nothing is kept and
    // the entry becomes empty.
    if (records.size() > 0xFFFF)
        return nullptr;
    Packed block(new char[size_t(headerSize + records.size())]);
    char* at = block.get();
    std::memcpy(at, &modified, 8);
    const quint32 bits = held.toBits();
    std::memcpy(at + 8, &bits, 4);
    const quint16 size = quint16(records.size());
    std::memcpy(at + 12, &size, 2);
    std::memcpy(at + headerSize, records.constData(), size_t(records.size()));
    return block;
}

FieldValues FileValues::valuesOf(const QString& path, FieldSet wanted, const std::function<bool()>& stop)
{
    FieldValues values;
    const FileFacts facts = factsOf(path);
    if (wanted.contains(Field::Folder)) {
        const QStringView folder = directoryView(path);
        values[Field::Folder] = FieldValue::ofText(cleanValueText(fileNameView(folder)));
    }
    if (wanted.contains(Field::Extension)) {
        const QStringView name = fileNameView(path);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        values[Field::Extension] = FieldValue::ofText(dot < 0 ? QString() : cleanValueText(name.mid(dot + 1)));
    }
    // When stat failed, the size and modification time carry the system's error.
    for (Field field : {Field::Size, Field::Modified}) {
        if (!wanted.contains(field))
            continue;
        if (facts.systemError != 0)
            values[field] = FieldValue::missing(Shortfall::NoAccess, facts.systemError);
        else if (field == Field::Size)
            values[field] = FieldValue::ofNumber(facts.size);
        else
            values[field] = FieldValue::ofDate(modifiedWallClock(facts.modified));
    }

    const MetadataReader* reader = readerFor(path);
    const FieldSet fromFiles = wanted.without({Field::Folder, Field::Extension, Field::Size, Field::Modified});
    // Folder, extension, size and modified are taken out first, as they are filled above; a path
    // with no reader is left with nothing more to read.
    const FieldSet given = reader ? fromFiles.common(reader->fields()) : FieldSet();
    // What no library reads of this kind of file, it does not hold.
    if (given.isEmpty())
        return values;
    const auto allGiven = [&](const FieldValue& value) {
        for (int i = 0; i < fieldCount; ++i) {
            if (given.contains(Field(i)))
                values[Field(i)] = value;
        }
    };
    if (facts.systemError != 0) {
        allGiven(FieldValue::missing(Shortfall::NoAccess, facts.systemError));
        return values;
    }
    // A directory, pipe or device is marked Unreadable without being handed to a reader.
    if (!facts.regular) {
        allGiven(FieldValue::missing(Shortfall::Unreadable));
        return values;
    }
    const Key key {facts.device, facts.inode};
    {
        const QMutexLocker locker(&mutex);
        const auto found = kept.find(key);
        // A kept block with every field given answers the call while the lock is held; otherwise
        // the lock is released before the file is read.
        if (found != kept.end() && unpack(found->second, facts.modified, given, values))
            return values;
    }
    reader->read(path, given, values, stop);
    // When stopped, the values are returned as they are, possibly partly read, and are not kept.
    if (stop && stop())
        return values;
    // A library says only that it could not read the file; the system says whether it may be read.
    bool unread = false;
    for (int i = 0; i < fieldCount; ++i)
        unread = unread || (given.contains(Field(i)) && values[Field(i)].shortfall == Shortfall::Unreadable);
    if (unread) {
        // Unreadable becomes NoAccess with the system's reason when the file cannot even be
        // opened, and NoAccess is never kept, so the file is read again later.
        if (const int error = openingError(path)) {
            allGiven(FieldValue::missing(Shortfall::NoAccess, error));
            return values;
        }
    }
    // A file changed while it was read is read again next time.
    const FileFacts after = factsOf(path);
    // The time, inode and size are compared with those taken before the read, and a difference
    // leaves nothing kept.
    if (after.modified != facts.modified || after.inode != facts.inode || after.size != facts.size)
        return values;
    const QMutexLocker locker(&mutex);
    Packed& entry = kept[key];
    // The old block's size is read from its header (records' length at byte 12) and taken off
    // before it is replaced, then the new block's size is added, so packedBytes always sums the
    // blocks present.
    if (entry)
        packedBytes -= headerSize + *reinterpret_cast<const quint16*>(entry.get() + 12);
    entry = packed(entry, facts.modified, given, values);
    if (entry)
        packedBytes += headerSize + *reinterpret_cast<const quint16*>(entry.get() + 12);
    return values;
}

qsizetype FileValues::keptCount() const
{
    const QMutexLocker locker(&mutex);
    return qsizetype(kept.size());
}

qsizetype FileValues::keptBytes() const
{
    const QMutexLocker locker(&mutex);
    // A measure of blocks and keys only; the map's own nodes are not counted.
    return packedBytes + qsizetype(kept.size() * sizeof(Key));
}

// Each path index is claimed once from the shared counter, so no file is read twice. take may be
// called from both threads at the same time and must bear that. A stop seen by one thread ends the
// other at its next file, and the result is false whenever reading stopped.
bool readFiles(FileValues& fileValues,
               const QStringList& paths,
               FieldSet wanted,
               const std::function<bool()>& stop,
               std::atomic<qsizetype>* done,
               const std::function<void(qsizetype index, const FieldValues& values)>& take)
{
    std::atomic<qsizetype> next {0};
    std::atomic_bool stopped {false};
    const auto readSome = [&] {
        for (qsizetype i = next++; i < paths.size(); i = next++) {
            if (stopped || (stop && stop())) {
                stopped = true;
                return;
            }
            take(i, fileValues.valuesOf(paths.at(i), wanted, stop));
            if (done)
                ++*done;
        }
    };
    std::thread second;
    // A second thread starts only for more than one path and more than one hardware thread; the
    // calling thread always reads too.
    if (paths.size() > 1 && std::thread::hardware_concurrency() > 1)
        second = std::thread(readSome);
    readSome();
    if (second.joinable())
        second.join();
    return !stopped && !(stop && stop());
}

} // namespace talvero::metadata
