#pragma once

#include "metadata/metadatareader.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <unordered_map>

namespace talvero::metadata {

// What the files of one window hold, each file read once and kept by its identity (device and
// inode) and modification time: the preview, and then the rename, read a file once; a file
// changed since is read again. Only the fields asked for are kept, packed: a date taken costs
// some 60 bytes a file, a song's artist and title some 100.
//
// Safe to use from several threads at once; a file is read without holding the others up.
class FileValues final
{
public:
    // The wanted fields of the file: from the file system (folder, extension, size, modified), from
    // what was kept, or read by the library that knows the file's kind. A read cut short by stop
    // is not kept.
    FieldValues valuesOf(const QString& path, FieldSet wanted, const std::function<bool()>& stop = nullptr);

    // The files kept so far.
    qsizetype keptCount() const;
    // The bytes kept beyond the table's own bookkeeping: the packed values with their file's
    // identity and modification time.
    qsizetype keptBytes() const;

private:
    struct Key
    {
        quint64 device;
        quint64 inode;
        bool operator==(const Key& other) const { return device == other.device && inode == other.inode; }
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const { return size_t(key.inode * 0x9E3779B97F4A7C15ull ^ key.device); }
    };
    // One block: the modification time (8 bytes), the fields it holds (4), the size of the
    // packed values (2), then the values, each as its field, its reason, and a date, a number or
    // a text in UTF-8.
    using Packed = std::unique_ptr<char[]>;

    static bool unpack(const Packed& packed, qint64 modified, FieldSet wanted, FieldValues& values);
    static Packed packed(const Packed& before, qint64 modified, FieldSet read, const FieldValues& values);

    mutable QMutex mutex;
    std::unordered_map<Key, Packed, KeyHash> kept;
    qsizetype packedBytes = 0;
};

// Reads the values of many files on two threads (the machine's cores, at most) and hands each
// file's to take, with its place in paths, from either thread. Done counts the files handled.
// Returns false when stop said so before every file was handled.
bool readFiles(FileValues& fileValues,
               const QStringList& paths,
               FieldSet wanted,
               const std::function<bool()>& stop,
               std::atomic<qsizetype>* done,
               const std::function<void(qsizetype index, const FieldValues& values)>& take);

} // namespace talvero::metadata
