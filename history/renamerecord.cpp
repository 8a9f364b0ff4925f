/*
 * Keeps renamed files compactly and gives them back whole. RenameRecordBuilder takes one request
 * at a time, keeps each folder (path and identity) once through a hash by path and a shortcut to
 * the last folder used, and passes each file to append. append writes the old name and only the
 * part of the new name that differs into one shared byte array. Each file entry holds where its
 * names end, so at parses an entry from the end of the one before it, while mid and only cut or
 * pick entries into a record of their own.
 */
#include "history/renamerecord.h"

#include "names/nameparts.h"

#include <algorithm>
#include <utility>

namespace talvero {

namespace {

// Numbers of seven bits a byte, the lowest first: most names and lengths take one byte.
void appendNumber(QByteArray& bytes, quint64 number)
{
    // Each byte carries seven bits, its high bit set while more follow; 300 becomes 0xAC then
    // 0x02, and anything below 128 takes one byte.
    while (number >= 0x80) {
        bytes.append(char((number & 0x7f) | 0x80));
        number >>= 7;
    }
    bytes.append(char(number));
}

// Reads back what appendNumber wrote, lowest bits first, and leaves at just past the last byte;
// the bytes must be ones appendNumber wrote.
quint64 readNumber(const char*& at)
{
    quint64 number = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*at++);
        number |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return number;
    }
}

// UTF-8 where that keeps the text exactly; a name read from the disk that is not valid text
// keeps its UTF-16 code units instead. The lowest bit of the length tells which.
void appendText(QByteArray& bytes, QStringView text)
{
    // The length is shifted up one with the low bit clear, so "abc" is written as the header 6 and
    // then its three bytes.
    if (text.isValidUtf16()) {
        const QByteArray utf8 = text.toUtf8();
        appendNumber(bytes, quint64(utf8.size()) << 1);
        bytes.append(utf8);
        return;
    }
    // Size counts bytes, not code units: three UTF-16 units take six bytes, written with the
    // header 13, the low bit set.
    const qsizetype size = text.size() * qsizetype(sizeof(char16_t));
    appendNumber(bytes, (quint64(size) << 1) | 1);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), size);
}

QString readText(const char*& at)
{
    // Either way at moves past the whole text, so the next number or text starts right after it.
    const quint64 header = readNumber(at);
    const auto size = qsizetype(header >> 1);
    const char* text = at;
    at += size;
    if (!(header & 1))
        return QString::fromUtf8(text, size);
    // The bytes are copied straight into the string's own buffer, half as many code units as
    // bytes.
    QString units(size / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::copy(text, text + size, reinterpret_cast<char*>(units.data()));
    return units;
}

} // namespace

RenameRecord RenameRecord::of(const QList<RenameRequest>& renamed)
{
    RenameRecordBuilder record;
    record.reserve(renamed.size());
    for (const RenameRequest& request : renamed)
        record.add(request, request.file);
    return record.take();
}

void RenameRecordBuilder::reserve(qsizetype count)
{
    record.files.reserve(count);
}

void RenameRecordBuilder::add(const RenameRequest& request, const FileIdentity& file)
{
    const QStringView folderPath = directoryView(request.oldPath);
    // The last folder is reused only if both its path and its identity match; otherwise the
    // folders already seen at this path are searched by identity, so a folder replaced at the same
    // path gets an entry of its own.
    if (lastFolder < 0 || record.folders.at(lastFolder).path != folderPath
        || record.folders.at(lastFolder).identity != request.folder) {
        QList<quint32>& samePath = foldersByPath[folderPath.toString()];
        const auto found = std::find_if(samePath.cbegin(), samePath.cend(), [&](quint32 folder) {
            return record.folders.at(folder).identity == request.folder;
        });
        if (found != samePath.cend()) {
            lastFolder = *found;
        } else {
            lastFolder = record.folders.size();
            samePath.append(quint32(lastFolder));
            record.folders.append(RenameRecord::Folder {folderPath.toString(), request.folder});
        }
    }
    record.append(quint32(lastFolder), file, fileNameView(request.oldPath), fileNameView(request.newPath));
}

RenameRecord RenameRecordBuilder::take()
{
    // Squeezing drops spare capacity before the record goes into a history, and the reset lets the
    // same builder start a new record.
    record.names.squeeze();
    record.files.squeeze();
    foldersByPath.clear();
    lastFolder = -1;
    return std::exchange(record, RenameRecord());
}

void RenameRecord::append(quint32 folder, const FileIdentity& file, QStringView oldName, QStringView newName)
{
    // What the new name shares with the old one at either end, never half of a surrogate pair.
    const qsizetype shortest = std::min(oldName.size(), newName.size());
    qsizetype prefix = 0;
    while (prefix < shortest && oldName.at(prefix) == newName.at(prefix))
        ++prefix;
    // If the last shared unit is a high surrogate, it is left out, so the pair stays whole in the
    // stored middle.
    if (prefix > 0 && oldName.at(prefix - 1).isHighSurrogate())
        --prefix;
    qsizetype suffix = 0;
    // The suffix is kept within what the prefix leaves of the shorter name, so the two never
    // overlap in either name.
    while (suffix < shortest - prefix
           && oldName.at(oldName.size() - 1 - suffix) == newName.at(newName.size() - 1 - suffix))
        ++suffix;
    // A suffix that would start on a low surrogate gives that unit back, keeping it with its high
    // surrogate.
    if (suffix > 0 && oldName.at(oldName.size() - suffix).isLowSurrogate())
        --suffix;

    appendText(names, oldName);
    appendNumber(names, quint64(prefix));
    appendNumber(names, quint64(suffix));
    appendText(names, newName.mid(prefix, newName.size() - prefix - suffix));

    // Only identities that at cannot rebuild from inode, birth and the folder's device go in the
    // hash, keyed by the position the file is about to take.
    if (!file.known || file.device != folders.at(folder).identity.device)
        otherIdentities.insert(files.size(), file);
    // namesEnd is the array's size after this file's bytes, which is also where the next file's
    // names start.
    files.append(File {file.inode, file.born, folder, quint32(names.size())});
}

RenamedFile RenameRecord::at(qsizetype index) const
{
    const File& file = files.at(index);
    const Folder& folder = folders.at(file.folder);
    RenamedFile renamed;
    renamed.folderPath = folder.path;
    renamed.folder = folder.identity;
    // Without a hash entry the identity is rebuilt as known, on the folder's device.
    renamed.file = otherIdentities.value(index, FileIdentity {folder.identity.device, file.inode, file.born, true});

    // The fields are read in the order append wrote them: old name, prefix, suffix, middle.
    const char* at = names.constData() + namesStart(index);
    renamed.oldName = readText(at);
    const auto prefix = qsizetype(readNumber(at));
    const auto suffix = qsizetype(readNumber(at));
    const QString middle = readText(at);
    renamed.newName.reserve(prefix + middle.size() + suffix);
    renamed.newName.append(QStringView(renamed.oldName).left(prefix))
        .append(middle)
        .append(QStringView(renamed.oldName).right(suffix));
    return renamed;
}

RenameRecord RenameRecord::mid(qsizetype from, qsizetype count) const
{
    // A negative count means up to the end, and the end is clamped to the record's size.
    const qsizetype end = count < 0 ? files.size() : std::min(files.size(), from + count);
    RenameRecord part;
    if (from >= end)
        return part;
    // All folders are carried over, so the files' folder indexes stay valid unchanged.
    part.folders = folders; // shared, not copied
    part.files = files.mid(from, end - from);
    const qsizetype start = namesStart(from);
    // The slice runs from this file's first name byte to the last chosen file's end, and each end
    // is then rebased by that start.
    part.names = names.mid(start, files.at(end - 1).namesEnd - start);
    for (File& file : part.files)
        file.namesEnd -= quint32(start);
    // Hash keys are shifted by from, so they count positions within the part.
    for (auto other = otherIdentities.cbegin(); other != otherIdentities.cend(); ++other) {
        if (other.key() >= from && other.key() < end)
            part.otherIdentities.insert(other.key() - from, other.value());
    }
    return part;
}

RenameRecord RenameRecord::only(const QList<qsizetype>& indexes) const
{
    // The record is rebuilt through of, so it holds only the folders and names the chosen files
    // use.
    QList<RenameRequest> renamed;
    renamed.reserve(indexes.size());
    for (const qsizetype index : indexes) {
        const RenamedFile file = at(index);
        renamed.append(RenameRequest {joinDirectory(file.folderPath, file.oldName),
                                      joinDirectory(file.folderPath, file.newName),
                                      file.folder,
                                      file.file});
    }
    return of(renamed);
}

qsizetype RenameRecord::memoryUsed() const
{
    // Capacities, not sizes, are counted, since spare room is held too.
    qsizetype bytes = sizeof(RenameRecord) + folders.capacity() * qsizetype(sizeof(Folder))
        + files.capacity() * qsizetype(sizeof(File)) + names.capacity();
    for (const Folder& folder : folders)
        bytes += folder.path.capacity() * qsizetype(sizeof(QChar));
    // A hash node and its share of the buckets.
    bytes += otherIdentities.size() * qsizetype(sizeof(qsizetype) + sizeof(FileIdentity) + 2 * sizeof(void*));
    return bytes;
}

} // namespace talvero
