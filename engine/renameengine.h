#pragma once

#include "engine/listedentries.h"
#include "engine/madenames.h"
#include "engine/openfolders.h"
#include "engine/systemcalls.h"

#include <QString>

namespace talvero {

// One file of an operation: its path as listed, the path it is to get (same folder, new
// name), and the folder it was listed in.
struct RenameRequest
{
    QString oldPath;
    QString newPath;
    FileIdentity folder; // unknown: the folder is not checked
    // Known: only this very file is renamed, and never a folder; anything else under the old
    // name is left alone. Undo and redo ask for the file a rename moved.
    FileIdentity file {};
    // The file's size where a batch noted it with the identity: on a drive that numbers its
    // files anew at each mount, the size and the name are what find the file again.
    qint64 size = -1;
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::RenameRequest, Q_RELOCATABLE_TYPE);

namespace talvero {

enum class RenameResult {
    Renamed,
    NameTaken, // a plain listing of the folder shows the new name
    SourceMissing,
    Refused,
};

// Why a rename was refused, beyond the bare fact.
enum class Refusal {
    None,
    SystemError, // the system's error number says why
    InvalidName, // empty, or holding a character no file name may hold
    DeviceName, // a name Windows keeps for a device in every folder (CON, NUL.txt, COM1, ...)
    EndsInDotOrBlank, // Windows would drop the trailing dots and blanks
    CaseClash, // the drive ignores letter case, and another entry has the name in other case
    ListedElsewhere, // another row of the list names a file of that name
    NotAFile, // a folder, or anything but a file or a link to one, has taken the listed name
    OtherFile, // the name holds another file, or a folder, than the one asked for
    Undecided, // the operation could not work out the new name: the file is left as it is
    Unrecorded, // the batch needs temporary names, and its record could not be written first
    LeftAtTemporary, // its cycle could not be closed nor put back: the file keeps a temporary name
    FieldNotHeld, // the new name takes a field (see field) the file holds no value for
    FieldUnreadable, // the library that reads the field could not make sense of the file
    FieldNoAccess, // the file could not be opened to read the field: systemError says why
};

struct RenameOutcome
{
    RenameResult result = RenameResult::Refused;
    Refusal refusal = Refusal::None;
    int systemError = 0;
    FileIdentity file {}; // the file renamed, where it was asked for or its identity was noted
    int field = -1; // the metadata::Field of a refusal for a field, otherwise -1

    bool renamed() const { return result == RenameResult::Renamed; }
};

// Decides and carries out the renames of one operation, file by file, in the order given:
// each decision sees the renames made before it. The checks come in a fixed order: a name
// a plain listing of the folder shows is taken; then a file that is gone is missing; then
// the system's refusal. A rename that works takes one system call, one more where the file is
// asked about first, and each folder is read at most once: where the file is not asked about,
// the listing tells what holds its name now (a row names a file). The reasons are asked for
// only when a rename does not work.
//
// Given a picture of the folders instead of the system (see PlannedSystemCalls), the same
// decisions predict what an operation would do.
class RenameEngine final
{
public:
    // Whether the identity of every file renamed goes into its outcome, so that a history can
    // find the very file again: one more call for each file.
    enum class Identities {
        Skipped,
        Noted,
    };

    // How far a known identity of the file to rename is trusted. A batch notes the identity of
    // every file just before its plan is recorded and renames the files moments later: asking
    // the disk again before each move would double the calls for the same answer. An identity
    // kept from earlier (undo, redo, recovery) is always checked.
    enum class IdentityCheck {
        Checked,
        NotedJustBefore,
    };

    // Who asks whether another row holds the new name, and writes the rename into the listed
    // files. A batch of thousands of files finds out before its first move which new names no
    // row holds nor any other file of the batch is to get: those moves are free of the listed
    // files, which the batch keeps in step on another thread than its moves (see keepInStep).
    enum class ListedNames {
        Asked,
        KnownFree,
    };

    // Listed holds every file of the list; a new name that another row holds is refused,
    // and the renames made here are written into it. It may be null.
    explicit RenameEngine(SystemCalls& calls,
                          ListedEntries* listed = nullptr,
                          Identities identities = Identities::Skipped);

    RenameOutcome rename(const RenameRequest& request,
                         IdentityCheck check = IdentityCheck::Checked,
                         ListedNames listedNames = ListedNames::Asked);
    ListedEntries* listedEntries() const { return listed; }
    // Told of every name the engine makes of its own accord from now on; null tells no one.
    void tellMadeNames(MadeNames* witness) { madeNames = witness; }
    // Writes a rename made with the new name known to be free into the listed files.
    void keepInStep(const RenameRequest& renamed);
    // Opens the folders of the requests and reads what their first renames would read of them,
    // ahead of those renames: a batch has it read while it writes its plan.
    void readAhead(const RenameRequest* requests, qsizetype count);
    // The same for one folder, known by its path and its identity as the list holds it.
    void readAhead(QStringView folderPath, const FileIdentity& folderIdentity);

private:
    void keepInStep(const RenameRequest& renamed, const EntryKey& newName);
    int renameInFolder(
        OpenFolder& folder, const QByteArray& from, const QByteArray& to, QStringView oldName, QStringView newName);
    int moveEntry(OpenFolder& folder, const QByteArray& from, const QByteArray& to);
    bool isTheFileItself(OpenFolder& folder, const QByteArray& from, const QByteArray& to);
    int changeLetterCase(OpenFolder& folder, const QByteArray& from, const QByteArray& to, int error);
    int renameOverPlaceholder(OpenFolder& folder, const QByteArray& from, const QByteArray& to);
    bool isOwnPlaceholder(OpenFolder& folder, const QByteArray& name, const FileIdentity& placeholder);
    bool isMissing(OpenFolder& folder, const QByteArray& name);
    RenameOutcome refusalUnlessMissing(OpenFolder& folder, const QByteArray& name, Refusal refusal);
    RenameOutcome
    failure(OpenFolder& folder, const QByteArray& from, const QByteArray& to, QStringView newName, int error);

    OpenFolders folders;
    ListedEntries* listed;
    const Identities identities;
    MadeNames* madeNames = nullptr;
};

// How every name the program gives a file for a moment starts: those of a batch's cycles, and
// those a single rename takes to change letter case on a drive that ignores it. Hidden.
inline constexpr QLatin1String temporaryNameStart(".talvero-");

// Whether a name may be given to a file at all: not empty, no separator, no character the
// system forbids, and valid Unicode (so that it is written to the disk exactly as shown).
bool isPossibleFileName(QStringView name);

} // namespace talvero
