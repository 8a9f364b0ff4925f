#include "history/batchrecord.h"

#include "names/nameparts.h"

#include <QDataStream>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <array>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <io.h>
#endif

namespace talvero {

namespace {

constexpr char magic[] = "TLVRREC1";
constexpr qsizetype magicSize = 8;
// Version 3 adds each file's size to the plan, and the names a batch makes to its moves;
// version 4 the identities a batch notes after its plan, among its moves.
constexpr quint32 version = 4;
constexpr quint32 oldestReadVersion = 2;
constexpr quint32 firstVersionWithIdentities = 4;
constexpr qsizetype headerSize = magicSize + 4 + 8;
constexpr qsizetype moveSize = 16;
constexpr quint32 endOfBatch = 0xffffffffu;
constexpr quint8 endStep = 0xff;
// An identity among the moves: the request, this step, the file's device, number and birth,
// four bytes of nothing (so that its last sixteen bytes never read as the end of the batch),
// its size, and the checksum of all before it.
constexpr quint8 identityStep = 0xfe;
constexpr qsizetype identitySize = 48;

// CRC-32 (as zlib's), eight bytes a step: a plan of 100,000 files is checksummed as it is written.
// Continues the checksum of the bytes before (0 for none) over the next ones.
quint32 crc32(const char* data, qsizetype size, quint32 before = 0)
{
    using Tables = std::array<std::array<quint32, 256>, 8>;
    static const Tables tables = [] {
        Tables entries {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[0][n] = c;
        }
        for (quint32 n = 0; n < 256; ++n) {
            for (size_t t = 1; t < entries.size(); ++t)
                entries[t][n] = entries[0][entries[t - 1][n] & 0xff] ^ (entries[t - 1][n] >> 8);
        }
        return entries;
    }();
    quint32 c = before ^ 0xffffffffu;
    const auto* bytes = reinterpret_cast<const uchar*>(data);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        const quint32 low = c ^ qFromLittleEndian<quint32>(bytes + i);
        const quint32 high = qFromLittleEndian<quint32>(bytes + i + 4);
        c = tables[7][low & 0xff] ^ tables[6][(low >> 8) & 0xff] ^ tables[5][(low >> 16) & 0xff] ^ tables[4][low >> 24]
            ^ tables[3][high & 0xff] ^ tables[2][(high >> 8) & 0xff] ^ tables[1][(high >> 16) & 0xff]
            ^ tables[0][high >> 24];
    }
    for (; i < size; ++i)
        c = tables[0][(c ^ bytes[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// Writes values as QDataStream (big-endian, Qt 6.4) writes them, a piece at a time, and
// checksums them on the way: the plan of a large batch is written before its first move, while
// the user waits, and is never held whole.
class PlanWriter
{
public:
    explicit PlanWriter(QIODevice& device) : device(device) { bytes.reserve(pieceSize + 4096); }

    template<typename Number>
    void number(Number value)
    {
        char big[sizeof(Number)];
        qToBigEndian(value, big);
        bytes.append(big, sizeof(Number));
        size += qsizetype(sizeof(Number));
    }
    void text(QStringView value)
    {
        // A null text is told by a length of all ones, as QDataStream tells it.
        if (value.isNull()) {
            number(quint32(0xffffffffu));
            return;
        }
        number(quint32(value.size() * 2));
        const qsizetype at = bytes.size();
        bytes.resize(at + value.size() * 2);
        qToBigEndian<quint16>(value.utf16(), value.size(), bytes.data() + at);
        size += value.size() * 2;
        if (bytes.size() >= pieceSize)
            flush();
    }
    void identity(const FileIdentity& identity)
    {
        number(identity.device);
        number(identity.inode);
        number(identity.born);
        number(quint8(identity.known ? 1 : 0));
    }

    static qsizetype textSize(QStringView value) { return 4 + (value.isNull() ? 0 : value.size() * 2); }
    static constexpr qsizetype identitySize = 25;

    qsizetype written() const { return size; }
    quint32 checksum()
    {
        flush();
        return crc;
    }
    bool ok()
    {
        flush();
        return !failed;
    }

private:
    static constexpr qsizetype pieceSize = 256 * 1024;

    void flush()
    {
        if (bytes.isEmpty())
            return;
        crc = crc32(bytes.constData(), bytes.size(), crc);
        failed = failed || device.write(bytes) != bytes.size();
        bytes.clear();
    }

    QIODevice& device;
    QByteArray bytes;
    qsizetype size = 0;
    quint32 crc = 0;
    bool failed = false;
};

// The number at the place in the bytes, 0 where they end before it.
template<typename Number>
Number littleEndianAt(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || bytes.size() - at < qsizetype(sizeof(Number)))
        return 0;
    const QByteArrayView part = bytes.sliced(at, qsizetype(sizeof(Number)));
    std::array<char, sizeof(Number)> copy;
    std::copy(part.begin(), part.end(), copy.begin());
    return qFromLittleEndian<Number>(copy.data());
}

FileIdentity readIdentity(QDataStream& in)
{
    FileIdentity identity;
    in >> identity.device >> identity.inode >> identity.born >> identity.known;
    return identity;
}

// Writes the header, the plan and its checksum; the header tells the plan's size, worked out
// before a byte of it is written.
bool writePlan(QIODevice& device,
               RecordPurpose purpose,
               OperationKind kind,
               const QString& replayedStep,
               const QString& temporaryPrefix,
               const QList<RenameRequest>& requests)
{
    // Each folder once: a batch often renames thousands of files of one folder.
    QHash<std::pair<QString, FileIdentity>, quint32> folderNumbers;
    QList<std::pair<QString, FileIdentity>> folders;
    QList<quint32> folderOf;
    folderOf.reserve(requests.size());
    QStringView lastFolder;
    FileIdentity lastIdentity;
    for (const RenameRequest& request : requests) {
        // The files of one folder usually follow each other.
        const QStringView folderPath = directoryView(request.oldPath);
        if (!folderOf.isEmpty() && folderPath == lastFolder && request.folder == lastIdentity) {
            folderOf.append(folderOf.constLast());
            continue;
        }
        lastFolder = folderPath;
        lastIdentity = request.folder;
        std::pair<QString, FileIdentity> folder {folderPath.toString(), request.folder};
        auto known = folderNumbers.constFind(folder);
        if (known == folderNumbers.cend()) {
            known = folderNumbers.insert(folder, quint32(folders.size()));
            folders.append(folder);
        }
        folderOf.append(*known);
    }

    qsizetype planSize = 1 + 1 + PlanWriter::textSize(replayedStep) + PlanWriter::textSize(temporaryPrefix) + 4 + 8;
    for (const auto& [path, identity] : std::as_const(folders))
        planSize += PlanWriter::textSize(path) + PlanWriter::identitySize;
    for (const RenameRequest& request : requests) {
        planSize += 4 + PlanWriter::identitySize + 8 + PlanWriter::textSize(fileNameView(request.oldPath))
            + PlanWriter::textSize(fileNameView(request.newPath));
    }
    char header[headerSize];
    std::copy(magic, magic + magicSize, header);
    qToLittleEndian(version, header + magicSize);
    qToLittleEndian(quint64(planSize), header + magicSize + 4);
    if (device.write(header, headerSize) != headerSize)
        return false;

    PlanWriter out(device);
    out.number(quint8(purpose));
    out.number(quint8(kind));
    out.text(replayedStep);
    out.text(temporaryPrefix);
    out.number(quint32(folders.size()));
    for (const auto& [path, identity] : std::as_const(folders)) {
        out.text(path);
        out.identity(identity);
    }
    out.number(quint64(requests.size()));
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const RenameRequest& request = requests.at(i);
        out.number(folderOf.at(i));
        out.identity(request.file);
        out.number(qint64(request.size));
        out.text(fileNameView(request.oldPath));
        out.text(fileNameView(request.newPath));
    }
    char checksum[4];
    qToLittleEndian(out.checksum(), checksum);
    Q_ASSERT(out.written() == planSize);
    return out.ok() && out.written() == planSize && device.write(checksum, 4) == 4;
}

void appendMove(QByteArray& bytes, quint32 request, quint8 step, quint32 number, quint8 role = 0)
{
    char move[moveSize] = {};
    qToLittleEndian(request, move);
    move[4] = char(step);
    move[5] = char(role);
    qToLittleEndian(number, move + 8);
    qToLittleEndian(crc32(move, 12), move + 12);
    bytes.append(move, moveSize);
}

void appendIdentity(QByteArray& bytes, quint32 request, const FileIdentity& file, qint64 size)
{
    char identity[identitySize] = {};
    qToLittleEndian(request, identity);
    identity[4] = char(identityStep);
    qToLittleEndian(file.device, identity + 8);
    qToLittleEndian(file.inode, identity + 16);
    qToLittleEndian(file.born, identity + 24);
    qToLittleEndian(size, identity + 36);
    qToLittleEndian(crc32(identity, identitySize - 4), identity + identitySize - 4);
    bytes.append(identity, identitySize);
}

bool readPlan(const QByteArray& plan, quint32 planVersion, RecordedBatch* batch)
{
    QDataStream in(plan);
    in.setVersion(QDataStream::Qt_6_4);
    quint8 purpose = 0;
    quint8 kind = 0;
    quint32 folderCount = 0;
    in >> purpose >> kind >> batch->replayedStep >> batch->temporaryPrefix >> folderCount;
    if (in.status() != QDataStream::Ok || purpose > quint8(RecordPurpose::Recovery) || kind > quint8(lastOperationKind))
        return false;
    batch->purpose = RecordPurpose(purpose);
    batch->kind = OperationKind(kind);
    QList<std::pair<QString, FileIdentity>> folders;
    for (quint32 i = 0; i < folderCount && in.status() == QDataStream::Ok; ++i) {
        QString path;
        in >> path;
        folders.append({path, readIdentity(in)});
    }
    quint64 fileCount = 0;
    in >> fileCount;
    if (in.status() != QDataStream::Ok || fileCount > quint64(plan.size()))
        return false;
    batch->requests.reserve(qsizetype(fileCount));
    for (quint64 i = 0; i < fileCount; ++i) {
        quint32 folder = 0;
        in >> folder;
        const FileIdentity file = readIdentity(in);
        qint64 size = -1;
        if (planVersion >= 3)
            in >> size;
        QString oldName;
        QString newName;
        in >> oldName >> newName;
        if (in.status() != QDataStream::Ok || folder >= quint32(folders.size()))
            return false;
        const auto& [path, identity] = folders.at(folder);
        batch->requests.append(
            RenameRequest {joinDirectory(path, oldName), joinDirectory(path, newName), identity, file, size});
    }
    return in.atEnd();
}

} // namespace

RenameRecord RecordedBatch::renamed() const
{
    // Where each file ended, and the move that took it there.
    QList<qsizetype> lastMove(requests.size(), -1);
    for (qsizetype i = 0; i < moves.size(); ++i)
        lastMove[moves.at(i).request] = i;
    QList<RenameRequest> files;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const RecordedMove& move = moves.at(i);
        if (move.step == BatchStep::AtNewName && lastMove.at(move.request) == i)
            files.append(requests.at(move.request));
    }
    return RenameRecord::of(files);
}

BatchRecordFile::BatchRecordFile(const QString& path,
                                 RecordPurpose purpose,
                                 OperationKind kind,
                                 const QString& replayedStep)
    : file(path), purpose(purpose), kind(kind), replayedStep(replayedStep)
{ }

BatchRecordFile::~BatchRecordFile() = default;

bool BatchRecordFile::planned(const QList<RenameRequest>& requests, const QString& temporaryPrefix, bool durable)
{
    // Unbuffered: what the record says must reach the system as it is said, whatever becomes
    // of the program afterwards.
    if (file.fileName().isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        failureReason = file.errorString();
        return false;
    }
    written
        = writePlan(file, purpose, kind, replayedStep, temporaryPrefix, requests) && (!durable || makeDurable(file));
    if (!written) {
        // A record cut in its plan would tell a later run that this batch never moved a file;
        // the batch runs unrecorded, if at all, so the record goes at once.
        failureReason = file.errorString();
        file.remove();
    }
    return written;
}

void BatchRecordFile::identified(qsizetype request, const FileIdentity& file, qint64 size)
{
    if (written && file.known)
        appendIdentity(pending, quint32(request), file, size);
}

bool BatchRecordFile::writtenThrough(bool durable)
{
    flush();
    if (written && durable)
        written = makeDurable(file);
    if (!written && !movesTold && file.isOpen()) {
        // Nothing moved yet: as with a plan that could not be written, the batch runs
        // unrecorded, if at all, and the record goes at once.
        failureReason = file.errorString();
        file.remove();
    }
    return written;
}

void BatchRecordFile::moved(qsizetype request, BatchStep step, int temporaryNumber)
{
    append(quint32(request), quint8(step), quint32(temporaryNumber));
    // Moves are told in bunches: a file is found by its identity, whatever the record last
    // said of it, so a move the record missed loses nothing.
    if (pending.size() >= 256 * moveSize)
        flush();
}

void BatchRecordFile::making(qsizetype request, MadeNames::Kind kind, NameRole role, int temporaryNumber)
{
    const BatchStep step
        = kind == MadeNames::Kind::SecondName ? BatchStep::MakingSecondName : BatchStep::MakingPlaceholder;
    append(quint32(request), quint8(step), quint32(temporaryNumber), quint8(role));
    flush();
}

void BatchRecordFile::ended(bool stopped)
{
    append(endOfBatch, endStep, stopped ? 1 : 0);
    flush();
    file.close();
    endTold = true;
}

void BatchRecordFile::append(quint32 request, quint8 step, quint32 number, quint8 role)
{
    if (!written)
        return;
    appendMove(pending, request, step, number, role);
    movesTold = true;
}

void BatchRecordFile::flush()
{
    if (!written || pending.isEmpty())
        return;
    written = file.write(pending) == pending.size();
    pending.clear();
}

bool BatchRecordFile::writeStep(const QString& path, OperationKind kind, const RenameRecord& files)
{
    QList<RenameRequest> requests;
    requests.reserve(files.size());
    QByteArray moves;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const RenamedFile renamed = files.at(i);
        requests.append(RenameRequest {joinDirectory(renamed.folderPath, renamed.oldName),
                                       joinDirectory(renamed.folderPath, renamed.newName),
                                       renamed.folder,
                                       renamed.file});
        appendMove(moves, quint32(i), quint8(BatchStep::AtNewName), 0);
    }
    appendMove(moves, endOfBatch, endStep, 0);
    QSaveFile step(path);
    if (!step.open(QIODevice::WriteOnly))
        return false;
    if (!writePlan(step, RecordPurpose::NewStep, kind, QString(), QString(), requests)) {
        step.cancelWriting();
        return false;
    }
    step.write(moves);
    return step.commit();
}

std::optional<RecordedBatch> readBatchRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < headerSize || !bytes.startsWith(QByteArrayView(magic, magicSize)))
        return std::nullopt;
    const quint32 recordVersion = littleEndianAt<quint32>(bytes, magicSize);
    if (recordVersion < oldestReadVersion || recordVersion > version)
        return std::nullopt;
    // A header with nothing after it holds not even a checksum.
    const quint64 planSize = littleEndianAt<quint64>(bytes, magicSize + 4);
    if (bytes.size() < headerSize + 4 || planSize > quint64(bytes.size() - headerSize - 4))
        return std::nullopt;
    const QByteArray plan = bytes.mid(headerSize, qsizetype(planSize));
    const qsizetype movesStart = headerSize + qsizetype(planSize) + 4;
    if (qFromLittleEndian<quint32>(bytes.constData() + movesStart - 4) != crc32(plan.constData(), plan.size()))
        return std::nullopt;
    RecordedBatch batch;
    if (!readPlan(plan, recordVersion, &batch))
        return std::nullopt;
    // A move torn by a crash ends the moves read; the files are found by identity anyway.
    // An identity is written before its file moves, so one torn loses no move.
    for (qsizetype at = movesStart; at + moveSize <= bytes.size() && !batch.ended; at += moveSize) {
        const char* move = bytes.constData() + at;
        const auto request = qFromLittleEndian<quint32>(move);
        const auto step = quint8(move[4]);
        if (step == identityStep && recordVersion >= firstVersionWithIdentities) {
            if (bytes.size() - at < identitySize
                || qFromLittleEndian<quint32>(move + identitySize - 4) != crc32(move, identitySize - 4)
                || request >= quint32(batch.requests.size()))
                break;
            RenameRequest& noted = batch.requests[request];
            noted.file = FileIdentity {qFromLittleEndian<quint64>(move + 8),
                                       qFromLittleEndian<quint64>(move + 16),
                                       qFromLittleEndian<quint64>(move + 24),
                                       true};
            noted.size = qFromLittleEndian<qint64>(move + 36);
            at += identitySize - moveSize;
            continue;
        }
        if (qFromLittleEndian<quint32>(move + 12) != crc32(move, 12))
            break;
        const auto role = quint8(move[5]);
        const auto number = qFromLittleEndian<quint32>(move + 8);
        if (request == endOfBatch && step == endStep) {
            batch.ended = true;
            batch.stopped = number != 0;
        } else if (request < quint32(batch.requests.size()) && step <= quint8(BatchStep::MakingPlaceholder)
                   && role <= quint8(NameRole::Temporary)) {
            batch.moves.append(RecordedMove {qsizetype(request), BatchStep(step), int(number), NameRole(role)});
        } else {
            break;
        }
    }
    return batch;
}

PlanStart readPlanStart(const QString& path)
{
    PlanStart start;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return start;
    const QByteArray bytes = file.readAll();
    const QByteArrayView expectedMagic(magic, magicSize);
    if (bytes.size() < headerSize) {
        // Cut inside the header; the part of it there is must be a header's.
        start.cutWhileWritten
            = expectedMagic.startsWith(QByteArrayView(bytes).first(std::min(bytes.size(), magicSize)));
        if (start.cutWhileWritten && bytes.size() >= magicSize + 4) {
            const quint32 recordVersion = littleEndianAt<quint32>(bytes, magicSize);
            start.cutWhileWritten = recordVersion >= oldestReadVersion && recordVersion <= version;
        }
        return start;
    }
    const quint32 recordVersion = littleEndianAt<quint32>(bytes, magicSize);
    const quint64 planSize = littleEndianAt<quint64>(bytes, magicSize + 4);
    if (!bytes.startsWith(expectedMagic) || recordVersion < oldestReadVersion || recordVersion > version
        || planSize + 4 <= quint64(bytes.size() - headerSize))
        return start;

    // The plan as far as it goes: every field whole up to the cut must read as a plan's, and the
    // cut must come before the plan's end. A plan that ends before the file does, or a field a
    // plan never holds, tells a record damaged otherwise.
    const QByteArray plan = bytes.mid(headerSize);
    QDataStream in(plan);
    in.setVersion(QDataStream::Qt_6_4);
    const auto cut = [&] { return in.status() == QDataStream::ReadPastEnd; };
    quint8 purpose = 0;
    quint8 kind = 0;
    QString replayedStep;
    QString prefix;
    in >> purpose >> kind;
    if (!cut() && (purpose > quint8(RecordPurpose::Recovery) || kind > quint8(lastOperationKind)))
        return start;
    in >> replayedStep >> prefix;
    if (cut()) {
        start.cutWhileWritten = true;
        return start;
    }
    start.temporaryPrefix = prefix;
    quint32 folderCount = 0;
    in >> folderCount;
    for (quint32 i = 0; i < folderCount && !cut(); ++i) {
        QString folder;
        in >> folder;
        readIdentity(in);
        if (!cut())
            start.folders.append(folder);
        if (folder.size() > plan.size())
            return start;
    }
    quint64 fileCount = 0;
    in >> fileCount;
    for (quint64 i = 0; i < fileCount && !cut(); ++i) {
        quint32 folder = 0;
        qint64 size = 0;
        QString oldName;
        QString newName;
        in >> folder;
        readIdentity(in);
        if (recordVersion >= 3)
            in >> size;
        in >> oldName >> newName;
        if (!cut() && folder >= folderCount)
            return start;
    }
    start.cutWhileWritten = cut();
    return start;
}

bool batchRecordEnded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < headerSize + 4 + moveSize
        || !file.seek(file.size() - moveSize))
        return false;
    char move[moveSize];
    return file.read(move, moveSize) == moveSize && qFromLittleEndian<quint32>(move + 12) == crc32(move, 12)
        && qFromLittleEndian<quint32>(move) == endOfBatch && quint8(move[4]) == endStep;
}

bool makeDurable(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return false;
    // The file's name is in its folder: a new file is only found after a power cut once the
    // folder is on the disk too.
    const QByteArray folder = QFile::encodeName(QFileInfo(file.fileName()).absolutePath());
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
#elif defined(Q_OS_WIN)
    // The file's data and its own record written through to the disk. Windows offers no flush of
    // a folder for the file's name; NTFS writes its log, which holds the new name, with the flush.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle);
#else
    return true;
#endif
}

} // namespace talvero
