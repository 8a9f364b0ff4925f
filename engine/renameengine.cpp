#include "engine/renameengine.h"

#include "names/nameparts.h"
#ifdef Q_OS_WIN
#include "names/windowsnames.h"
#endif

#include <cerrno>

namespace talvero {

namespace {

bool isDotOrDotDot(QStringView name)
{
    return name == QLatin1String(".") || name == QLatin1String("..");
}

RenameOutcome outcome(RenameResult result, Refusal refusal = Refusal::None, int systemError = 0)
{
    return RenameOutcome {result, refusal, systemError};
}

// The file system cannot promise "never replace" through a rename here: a drive without
// the flag (EINVAL), or a system without the call.
bool noReplaceUnsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

} // namespace

bool isPossibleFileName(QStringView name)
{
    if (name.isEmpty() || !name.isValidUtf16())
        return false;
#ifdef Q_OS_WIN
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar character : name) {
        if (character.unicode() < 32 || forbidden.contains(character))
            return false;
    }
    return true;
#else
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar::Null);
#endif
}

RenameEngine::RenameEngine(SystemCalls& calls, ListedEntries* listed, Identities identities)
    : folders(calls), listed(listed), identities(identities)
{ }

RenameOutcome RenameEngine::rename(const RenameRequest& request, IdentityCheck check, ListedNames listedNames)
{
    // Views into the paths: this runs once for every file of a large list.
    const QStringView oldPath(request.oldPath);
    const QStringView newPath(request.newPath);
    const qsizetype nameStart = fileNameStart(oldPath);
    const QStringView oldName = oldPath.mid(nameStart);
    // The new name is all that follows the file's own folder: a separator in it would lead
    // the file out of its folder.
    const bool sameFolder = newPath.size() >= nameStart && newPath.left(nameStart) == oldPath.left(nameStart);
    const QStringView newName = sameFolder ? newPath.mid(nameStart) : QStringView();

    OpenFolder& folder = folders.open(directoryView(oldPath));
    if (!folder.isOpen() || !folder.isListed(request.folder))
        return outcome(RenameResult::SourceMissing);
    // The listing holds "." and "..": they are taken. Any other impossible name is refused
    // before the disk sees it, so that a name never leads out of its folder.
    if (isDotOrDotDot(newName))
        return outcome(RenameResult::NameTaken);
    const QByteArray from = encodedName(oldName);
    if (!sameFolder || !isPossibleFileName(newName))
        return refusalUnlessMissing(folder, from, Refusal::InvalidName);
#ifdef Q_OS_WIN
    switch (windowsNameRule(newName)) {
    case WindowsNameRule::DeviceName:
        return refusalUnlessMissing(folder, from, Refusal::DeviceName);
    case WindowsNameRule::EndsInDotOrBlank:
        return refusalUnlessMissing(folder, from, Refusal::EndsInDotOrBlank);
    case WindowsNameRule::Allowed:
        break;
    }
#endif
    const QByteArray to = encodedName(newName);

    // Another row may still name a file that has gone from the disk; its name stays taken,
    // so that no two rows ever name the same file.
    const bool asksListed = listed && listedNames == ListedNames::Asked;
    const EntryKey newKey = asksListed ? EntryKey::of(request.folder, request.newPath) : EntryKey();
    if (asksListed && listed->contains(newKey)) {
        if (folders.listingShows(folder, to))
            return outcome(RenameResult::NameTaken);
        return refusalUnlessMissing(folder, from, Refusal::ListedElsewhere);
    }

    // A folder (or a pipe, a link to nothing) that took the file's name since it was listed is
    // never renamed in its place. Where the file itself is not asked about, what holds the name
    // comes from the folder's listing, read once for the whole operation rather than looked up
    // for every file.
    const bool asksTheFile = request.file.known || identities == Identities::Noted;
    if (!asksTheFile && folders.holdsOtherThanAFile(folder, from)) {
        // A name a listing shows is taken first, whatever else is wrong.
        if (folders.listingShows(folder, to))
            return outcome(RenameResult::NameTaken);
        return outcome(RenameResult::Refused, Refusal::NotAFile);
    }
    // Taken before the rename, so that whatever happens to the name meanwhile, the identity is
    // never that of a file the rename did not move.
    FileIdentity file;
    if (request.file.known && check == IdentityCheck::NotedJustBefore) {
        // Noted as a file, moments ago.
        file = request.file;
    } else if (asksTheFile) {
        EntryStatus source;
        if (const int error = folders.systemCalls().entryStatus(folder.handle, from, &source))
            return failure(folder, from, to, newName, error);
        const bool notAFile = source.kind != EntryKind::File;
        if (notAFile || (request.file.known && source.identity != request.file)) {
            if (folders.listingShows(folder, to))
                return outcome(RenameResult::NameTaken);
            return outcome(RenameResult::Refused, notAFile ? Refusal::NotAFile : Refusal::OtherFile);
        }
        file = source.identity;
    }

    const int error = renameInFolder(folder, from, to, oldName, newName);
    if (error != 0)
        return failure(folder, from, to, newName, error);

    folders.noteRenamed(folder, from, to);
    if (asksListed)
        keepInStep(request, newKey);
    RenameOutcome renamed = outcome(RenameResult::Renamed);
    renamed.file = file;
    return renamed;
}

void RenameEngine::keepInStep(const RenameRequest& renamed)
{
    keepInStep(renamed, EntryKey::of(renamed.folder, renamed.newPath));
}

void RenameEngine::keepInStep(const RenameRequest& renamed, const EntryKey& newName)
{
    listed->remove(EntryKey::of(renamed.folder, renamed.oldPath));
    listed->insert(newName);
}

void RenameEngine::readAhead(const RenameRequest* requests, qsizetype count)
{
    QStringView lastFolder;
    for (qsizetype i = 0; i < count; ++i) {
        // The files of one folder usually follow each other.
        const QStringView folderPath = directoryView(requests[i].oldPath);
        if (!lastFolder.isNull() && folderPath == lastFolder)
            continue;
        lastFolder = folderPath;
        readAhead(folderPath, requests[i].folder);
    }
}

void RenameEngine::readAhead(QStringView folderPath, const FileIdentity& folderIdentity)
{
    OpenFolder& folder = folders.open(folderPath);
    // An engine that asks about every file before moving it reads no listing for that.
    if (identities == Identities::Skipped && folder.isOpen() && folder.isListed(folderIdentity))
        folders.readOtherThanFiles(folder);
}

int RenameEngine::renameInFolder(
    OpenFolder& folder, const QByteArray& from, const QByteArray& to, QStringView oldName, QStringView newName)
{
    const int error = moveEntry(folder, from, to);
    if (error == EEXIST && sameFoldedName(oldName, newName, folders.folding(folder))
        && isTheFileItself(folder, from, to))
        return changeLetterCase(folder, from, to, error);
    return error;
}

// Renames as safely as the drive allows: never replacing an entry where the drive can promise
// that, and otherwise only once the new name was found free.
int RenameEngine::moveEntry(OpenFolder& folder, const QByteArray& from, const QByteArray& to)
{
    SystemCalls& calls = folders.systemCalls();
    int error = calls.renameNoReplace(folder.handle, from, to);
    if (!noReplaceUnsupported(error))
        return error;

    // The drive refuses what follows on an existing name too; asked first, so that a name the
    // batch's record says it was making is one that was free just before, never a name of the
    // user's that the drive then refused to make.
    EntryStatus existing;
    error = calls.entryStatus(folder.handle, to, &existing);
    if (error != ENOENT)
        return error == 0 ? EEXIST : error;

    // A hard link fails on an existing name just as safely, and the old name is dropped
    // only once the new one is in place.
    if (madeNames)
        madeNames->making(MadeNames::Kind::SecondName, to);
    error = calls.link(folder.handle, from, to);
    if (error == 0) {
        error = calls.unlink(folder.handle, from);
        if (error != 0)
            calls.unlink(folder.handle, to);
        return error;
    }
    if (error == EEXIST || error == ENOENT)
        return error;

    // A drive with neither (FAT or exFAT through FUSE, a phone, a network share): the new name
    // is taken first by an empty file, created only where no entry has the name, and the file
    // is renamed over that placeholder. Some of these drives lose the file when a rename is
    // refused (FAT through fusefat does, for a name too long or not in its character set),
    // but refuse the same name harmlessly when a file is created under it.
    if (const int refused = folders.nameLimit(folder).refusal(to))
        return refused;
    return renameOverPlaceholder(folder, from, to);
}

int RenameEngine::renameOverPlaceholder(OpenFolder& folder, const QByteArray& from, const QByteArray& to)
{
    SystemCalls& calls = folders.systemCalls();
    if (madeNames)
        madeNames->making(MadeNames::Kind::Placeholder, to);
    FileIdentity placeholder;
    int error = calls.createExclusive(folder.handle, to, &placeholder);
    if (error != 0)
        return error;
    // Another program may write into the placeholder, or put a file of its own in its place,
    // while the drive is slow: the file goes over it only while it is the empty file made here.
    if (!isOwnPlaceholder(folder, to, placeholder))
        return EEXIST;
    error = calls.renameReplacing(folder.handle, from, to);
    if (error != 0 && isOwnPlaceholder(folder, to, placeholder))
        calls.unlink(folder.handle, to);
    return error;
}

bool RenameEngine::isOwnPlaceholder(OpenFolder& folder, const QByteArray& name, const FileIdentity& placeholder)
{
    EntryStatus status;
    return placeholder.known && folders.systemCalls().entryStatus(folder.handle, name, &status) == 0 && !status.isLink
        && status.kind == EntryKind::File && status.size == 0 && status.identity == placeholder;
}

// Whether the entry the system finds under a new name that differs from the old one only in
// letter case is the file itself, as on a drive that ignores letter case: the same file by
// identity, or, where the drive numbers a file anew for each spelling of its name (FAT and
// exFAT through FUSE do), a folder whose listing holds the old name and not the new one.
bool RenameEngine::isTheFileItself(OpenFolder& folder, const QByteArray& from, const QByteArray& to)
{
    SystemCalls& calls = folders.systemCalls();
    EntryStatus source;
    EntryStatus target;
    if (calls.entryStatus(folder.handle, from, &source) != 0 || calls.entryStatus(folder.handle, to, &target) != 0)
        return false;
    if (source.identity == target.identity)
        return true;
    const QHash<QByteArray, EntryKind>& entries = folders.entries(folder);
    return entries.contains(from) && !entries.contains(to);
}

// "photo.JPG" and "photo.jpg" are one entry on a drive that ignores letter case. Going through
// a free temporary name changes the case without ever letting go of the file, each step made
// as safely as the drive allows.
int RenameEngine::changeLetterCase(OpenFolder& folder, const QByteArray& from, const QByteArray& to, int error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Hidden, and short enough for any drive whatever the length of the file's name. A batch
        // hands out names of its own, which its record knows.
        const QByteArray temporary
            = madeNames ? madeNames->temporaryName() : temporaryNameStart.data() + QByteArray::number(attempt);
        if (temporary.isEmpty())
            return error;
        const int step = moveEntry(folder, from, temporary);
        if (step == EEXIST)
            continue;
        if (step != 0)
            return step;
        const int last = moveEntry(folder, temporary, to);
        if (last != 0)
            moveEntry(folder, temporary, from);
        return last;
    }
    return error;
}

bool RenameEngine::isMissing(OpenFolder& folder, const QByteArray& name)
{
    EntryStatus status;
    return folders.systemCalls().entryStatus(folder.handle, name, &status) == ENOENT;
}

// A file that is gone is missing, whatever else is wrong with its rename.
RenameOutcome RenameEngine::refusalUnlessMissing(OpenFolder& folder, const QByteArray& name, Refusal refusal)
{
    if (isMissing(folder, name))
        return outcome(RenameResult::SourceMissing);
    return outcome(RenameResult::Refused, refusal);
}

RenameOutcome
RenameEngine::failure(OpenFolder& folder, const QByteArray& from, const QByteArray& to, QStringView newName, int error)
{
    if (folders.listingShows(folder, to))
        return outcome(RenameResult::NameTaken);
    if (isMissing(folder, from))
        return outcome(RenameResult::SourceMissing);
    // Taken, yet not under this exact name: a drive that ignores letter case.
    if (error == EEXIST && !folders.entries(folder).contains(to) && folders.holdsOtherCaseOf(folder, newName))
        return outcome(RenameResult::Refused, Refusal::CaseClash, error);
    return outcome(RenameResult::Refused, Refusal::SystemError, error);
}

} // namespace talvero
