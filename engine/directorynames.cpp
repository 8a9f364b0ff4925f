#include "engine/directorynames.h"

#include "names/nameparts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace talvero {

namespace {

// One look at the folder entry itself, without following a symbolic link.
bool anythingAt(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat entry;
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
#else
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
#endif
}

} // namespace

void DirectoryNames::startOperation()
{
    listings.clear();
}

bool DirectoryNames::isTaken(const QString& directory, const QString& fileName)
{
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return true;

    // Nothing under the name at all, in any spelling: no listing can hold it.
    if (!anythingAt(joinDirectory(directory, fileName)))
        return false;

    auto listing = listings.find(directory);
    if (listing == listings.end()) {
        const QStringList names = QDir(directory).entryList();
        listing = listings.insert(directory, QSet<QString>(names.cbegin(), names.cend()));
    }
    return listing->contains(fileName);
}

void DirectoryNames::noteRenamed(const QString& directory, const QString& oldName, const QString& newName)
{
    const auto listing = listings.find(directory);
    if (listing == listings.end())
        return;
    listing->remove(oldName);
    if (!QFileInfo(joinDirectory(directory, newName)).isHidden())
        listing->insert(newName);
}

} // namespace talvero
