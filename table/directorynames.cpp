/*
 * Answers whether a name is taken in a folder, reading each folder's listing once per operation
 * and keeping it in a set. startOperation drops every cached listing, isTaken fills the cache as
 * it goes, and noteRenamed keeps a cached listing in step with each rename done, so later checks
 * in the same operation see it.
 */
#include "table/directorynames.h"

#include "table/nameparts.h"

#include <QDir>
#include <QFileInfo>

namespace talvero {

void DirectoryNames::startOperation()
{
    listings.clear();
}

bool DirectoryNames::isTaken(const QString& directory, const QString& fileName)
{
    // "." and ".." always count as taken.
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return true;

    // Nothing under the name at all, in any spelling: no listing can hold it.
    const QFileInfo entry(joinDirectory(directory, fileName));
    // exists follows links, so a link to nothing is checked for on its own.
    if (!entry.exists() && !entry.isSymLink())
        return false;

    auto listing = listings.find(directory);
    if (listing == listings.end()) {
        const QStringList names = QDir(directory).entryList();
        // The match is exact, against the spellings the listing holds.
        listing = listings.insert(directory, QSet<QString>(names.cbegin(), names.cend()));
    }
    return listing->contains(fileName);
}

void DirectoryNames::noteRenamed(const QString& directory, const QString& oldName, const QString& newName)
{
    const auto listing = listings.find(directory);
    // A folder with no cached listing is read fresh when it is next asked about, so there is
    // nothing to update.
    if (listing == listings.end())
        return;
    listing->remove(oldName);
    // A new name that is hidden is not added to the cached listing.
    if (!QFileInfo(joinDirectory(directory, newName)).isHidden())
        listing->insert(newName);
}

} // namespace talvero
