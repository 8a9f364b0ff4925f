#pragma once

#include "engine/renameengine.h"
#include "engine/systemcalls.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace talvero {

// A file a finished rename moved: the folder it was in (its path then, and the folder itself
// by identity), the file itself by identity, and from which name to which.
struct RenamedFile
{
    QString folderPath;
    FileIdentity folder;
    FileIdentity file;
    QString oldName;
    QString newName;

    friend bool operator==(const RenamedFile& a, const RenamedFile& b)
    {
        return a.folderPath == b.folderPath && a.folder == b.folder && a.file == b.file && a.oldName == b.oldName
            && a.newName == b.newName;
    }
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::RenamedFile, Q_RELOCATABLE_TYPE);

namespace talvero {

// What one finished rename did: its files in the order they were renamed. A history keeps
// many of these, each of up to every listed file, so a file takes a few dozen bytes: each
// folder is kept once, a file's identity by inode and birth beside its folder's device, and
// its names as bytes, the new name by what it adds to the old one.
class RenameRecord final
{
public:
    RenameRecord() = default;

    // The renames that worked, in the order made, each with the identity of the file it moved.
    static RenameRecord of(const QList<RenameRequest>& renamed);

    qsizetype size() const { return files.size(); }
    bool isEmpty() const { return files.isEmpty(); }
    RenamedFile at(qsizetype index) const;
    // The files from the index on, or count of them.
    RenameRecord mid(qsizetype from, qsizetype count = -1) const;
    // The files at the indexes, in the order given.
    RenameRecord only(const QList<qsizetype>& indexes) const;

    // The bytes the record holds, for a history to be measured.
    qsizetype memoryUsed() const;

private:
    struct Folder
    {
        QString path;
        FileIdentity identity;
    };
    struct File
    {
        quint64 inode;
        quint64 born;
        quint32 folder; // in folders
        // In names, where the next file's names start: a rename's names stay far below 4 GiB,
        // as the list holds every one of them too.
        quint32 namesEnd;
    };

    void append(quint32 folder, const FileIdentity& file, QStringView oldName, QStringView newName);
    qsizetype namesStart(qsizetype index) const { return index == 0 ? 0 : files.at(index - 1).namesEnd; }

    QList<Folder> folders;
    QList<File> files;
    QByteArray names;
    // By position: identities the compact form cannot hold (unknown, or on another device than the folder).
    QHash<qsizetype, FileIdentity> otherIdentities;

    friend class RenameRecordBuilder;
};

// Makes a record one rename at a time, as the renames are made: a batch of every listed file is
// not held twice on its way to the history, nor gone through again once it is over.
class RenameRecordBuilder final
{
public:
    void reserve(qsizetype count);
    // The rename worked, and moved the file.
    void add(const RenameRequest& request, const FileIdentity& file);
    RenameRecord take();

private:
    RenameRecord record;
    // The files of a rename mostly come folder by folder: the last folder is tried first.
    QHash<QString, QList<quint32>> foldersByPath;
    qsizetype lastFolder = -1;
};

} // namespace talvero
