/*
 * Builds and inspects real file trees for tests, and spells out the texts the list is expected to
 * show. Trees are made with createFiles or the raw creators, read back with snapshot or
 * rawSnapshot, and emptied with removeRawContents; on Unix the raw helpers pass name bytes
 * straight to system calls. pathMarkup follows richText's wrapping scheme for names that fit a
 * line.
 */
#include "tests/support/files.h"

#include "engine/systemcalls.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace testsupport {

void createFiles(const QString& root, const QStringList& relativePaths)
{
    for (const QString& relativePath : relativePaths) {
        const QString path = root + QLatin1Char('/') + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // qFatal ends the run, so no check runs on a tree missing this file.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(path));
        // E.g. "a/b.txt" holds the bytes a/b.txt, so folderContents shows which original sits
        // under each name.
        file.write(relativePath.toUtf8());
    }
}

QStringList absolutePaths(const QString& root, const QStringList& relativePaths)
{
    QStringList paths;
    for (const QString& relativePath : relativePaths)
        paths.append(root + QLatin1Char('/') + relativePath);
    return paths;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    const QDir rootDir(root);
    // Only files are listed, so empty folders leave no trace.
    QDirIterator walk(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // QMap keeps the relative keys sorted, which gives folderContents its order.
        files.insert(rootDir.relativeFilePath(path), readFile(path));
    }
    return files;
}

QStringList folderContents(const QString& root)
{
    QStringList lines;
    const QMap<QString, QByteArray> files = snapshot(root);
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        lines.append(file.key() + QStringLiteral(" <- ") + QString::fromUtf8(file.value()));
    return lines;
}

bool namesFoldTogether(const QStringList& names)
{
#ifdef Q_OS_WIN
    // E.g. {"A.txt", "a.txt"} folds to one name against two distinct ones, so true; exact
    // duplicates like {"a", "a"} give false.
    QSet<QString> folded;
    for (const QString& name : names)
        folded.insert(name.toCaseFolded());
    return folded.size() < QSet<QString>(names.cbegin(), names.cend()).size();
#else
    Q_UNUSED(names);
    return false;
#endif
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QList<QUrl> urlsFor(const QString& root, const QStringList& entries)
{
    QList<QUrl> urls;
    for (const QString& entry : entries) {
        // Only the "https:" prefix marks a web address; any other entry becomes a local path under
        // root.
        if (entry.startsWith(QLatin1String("https:")))
            urls.append(QUrl(entry));
        else
            urls.append(QUrl::fromLocalFile(root + QLatin1Char('/') + entry));
    }
    return urls;
}

QString pathMarkup(const QString& path)
{
    QString spaced = path;
    // No-break spaces keep blanks from offering breaks.
    spaced.replace(QLatin1Char(' '), QChar::Nbsp);
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, spaced);
    QString markup;
    for (qsizetype position = 0; position < spaced.size(); ++position) {
        lineBreaks.setPosition(position);
        const bool mayBreak = position > 0 && lineBreaks.isAtBoundary();
        // position > 1 keeps the first separator with its name: after the '/' at 0 of "/a/1" only
        // a word joiner can go, while the digit after the '/' at 2 is a place the finder refuses a
        // break, so U+200B goes before it.
        if (position > 1 && spaced.at(position - 1) == QLatin1Char('/')) {
            if (!mayBreak)
                markup += QChar(0x200B);
        } else if (mayBreak) {
            // Any other allowed break, such as after a hyphen, gets a word joiner, so lines end
            // only after separators.
            markup += QChar(0x2060);
        }
        markup += spaced.at(position);
    }
    // Escaping comes after the invisible characters are placed; it changes only markup characters,
    // not them.
    return markup.toHtmlEscaped();
}

bool holdsOverlongName(const QString& text)
{
    int run = 0;
    for (const QChar character : text) {
        // A blank resets the run: 100 letters, a space and 100 letters give false; 101 letters in
        // a row give true.
        run = character.isSpace() ? 0 : run + 1;
        if (run > 100)
            return true;
    }
    return false;
}

QString nameTakenToolTip(const QString& oldPath, const QString& newPath)
{
    return QStringLiteral("File already exists<br><br>New File Name: ") + pathMarkup(newPath)
        + QStringLiteral("<br><br>Old File Name: ") + pathMarkup(oldPath);
}

QString missingFileToolTip(const QString& oldPath)
{
    return QStringLiteral("<p>File: ") + pathMarkup(oldPath) + QStringLiteral(" doesn't exists!</p>");
}

QString refusedToolTip(const QString& oldPath, const QString& newPath, const QString& reason)
{
    QString tip = QStringLiteral("Can't rename a file<br><br>New File Name: ") + pathMarkup(newPath)
        + QStringLiteral("<br><br>Old File Name: ") + pathMarkup(oldPath);
    if (!reason.isEmpty())
        tip += QStringLiteral("<br><br>") + reason.toHtmlEscaped();
    return tip;
}

namespace {

// An empty new name is said in words, after the folder.
QString shownNewPath(const QString& newPath)
{
    // A trailing separator means an empty last name: "dir/" shows as "dir/ (an empty name)".
    return newPath.endsWith(QLatin1Char('/')) ? newPath + QStringLiteral(" (an empty name)") : newPath;
}

} // namespace

QString nameTakenText(const QString& oldPath, const QString& newPath)
{
    return QStringLiteral("File already exists\n\nNew File Name: ") + shownNewPath(newPath)
        + QStringLiteral("\n\nOld File Name: ") + oldPath;
}

QString refusedText(const QString& oldPath, const QString& newPath, const QString& reason)
{
    QString text = QStringLiteral("Can't rename a file\n\nNew File Name: ") + shownNewPath(newPath)
        + QStringLiteral("\n\nOld File Name: ") + oldPath;
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

#ifdef Q_OS_WIN
// Every name on Windows is text: Qt's own walks see them all as they are.
QMap<QByteArray, QByteArray> rawSnapshot(const QByteArray& root)
{
    QMap<QByteArray, QByteArray> files;
    // Reuses snapshot on the decoded root, turning each key back into bytes.
    const QMap<QString, QByteArray> found = snapshot(talvero::decodedName(root));
    for (auto file = found.cbegin(); file != found.cend(); ++file)
        files.insert(talvero::encodedName(file.key()), *file);
    return files;
}

bool createRawFolder(const QByteArray& path)
{
    return QDir().mkdir(talvero::decodedName(path));
}

bool createRawFile(const QByteArray& path, const QByteArray& content)
{
    QFile file(talvero::decodedName(path));
    // NewOnly fails on an existing name; a short write also counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(content) == content.size();
}

bool createHardLink(const QString& existing, const QString& secondName)
{
    // CreateHardLinkW takes the new name first, then the existing file; nonzero means success.
    return ::CreateHardLinkW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(secondName).utf16()),
                             reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(existing).utf16()),
                             nullptr);
}

void removeRawContents(const QByteArray& root)
{
    const QDir folder(talvero::decodedName(root));
    const QFileInfoList entries
        = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // Real folders go with their contents; links and junctions are removed as entries, not
        // entered. Root itself stays.
        if (entry.isDir() && !entry.isSymbolicLink() && !entry.isJunction())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}
#endif

#ifdef Q_OS_UNIX
bool createHardLink(const QString& existing, const QString& secondName)
{
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(secondName).constData()) == 0;
}

bool createRawFolder(const QByteArray& path)
{
    return ::mkdir(path.constData(), 0755) == 0;
}

bool createRawFile(const QByteArray& path, const QByteArray& content)
{
    // O_EXCL fails on an existing name, so no file is overwritten.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (descriptor < 0)
        return false;
    const bool written = ::write(descriptor, content.constData(), size_t(content.size())) == content.size();
    // Close runs even after a short write; both must succeed for true.
    return ::close(descriptor) == 0 && written;
}

namespace {

void collectRaw(const QByteArray& root, const QByteArray& relative, QMap<QByteArray, QByteArray>& files)
{
    // An empty relative path means root itself, so keys never start with '/'.
    const QByteArray folder = relative.isEmpty() ? root : root + '/' + relative;
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        struct stat status;
        // lstat does not follow links, so a symbolic link, pipe or socket is neither branch below
        // and is left out.
        if (::lstat((root + '/' + path).constData(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            collectRaw(root, path, files);
        } else if (S_ISREG(status.st_mode)) {
            QFile file;
            const int descriptor = ::open((root + '/' + path).constData(), O_RDONLY);
            // With AutoCloseHandle, the QFile closes the descriptor when it goes.
            if (descriptor >= 0 && file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                files.insert(path, file.readAll());
        }
    }
    ::closedir(listing);
}

} // namespace

namespace {

// Relative to open folders, so that it reaches below the longest path the system takes.
void removeContentsAt(int folder)
{
    // A second descriptor, because closedir closes the one fdopendir took and folder must stay
    // open below.
    const int reading = ::openat(folder, ".", O_RDONLY | O_DIRECTORY);
    DIR* listing = reading < 0 ? nullptr : ::fdopendir(reading);
    if (!listing)
        return;
    // Every name is read before any removal, so deleting never disturbs the listing.
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(listing);
    for (const QByteArray& name : std::as_const(names)) {
        struct stat status;
        // With AT_SYMLINK_NOFOLLOW and O_NOFOLLOW a link to a folder is unlinked as an entry, its
        // target never entered.
        if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode)) {
            const int inner = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
            if (inner >= 0) {
                // Emptied first, as AT_REMOVEDIR takes only an empty folder; failures are ignored
                // and leave entries behind.
                removeContentsAt(inner);
                ::close(inner);
            }
            ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
        } else {
            ::unlinkat(folder, name.constData(), 0);
        }
    }
}

} // namespace

void removeRawContents(const QByteArray& root)
{
    const int folder = ::open(root.constData(), O_RDONLY | O_DIRECTORY);
    // Root itself is never removed.
    if (folder < 0)
        return;
    removeContentsAt(folder);
    ::close(folder);
}

QMap<QByteArray, QByteArray> rawSnapshot(const QByteArray& root)
{
    QMap<QByteArray, QByteArray> files;
    collectRaw(root, QByteArray(), files);
    return files;
}

bool createPipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool createSocket(const QString& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // sun_path must keep room for the closing zero byte, so a path that fills it is refused.
    if (size_t(encoded.size()) >= sizeof(address.sun_path))
        return false;
    qstrcpy(address.sun_path, encoded.constData());
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket entry, which stays on disk after the descriptor closes.
    const bool bound = listening >= 0 && ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (listening >= 0)
        ::close(listening);
    return bound;
}
#endif

} // namespace testsupport
