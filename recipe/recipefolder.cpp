/*
 * Keeps named recipes as files in one folder, each name mapped to a path by adding the .json
 * suffix. names lists the files there whose names pass isValidName, and load and save read and
 * write them through readRecipeFile and writeRecipeFile.
 */
#include "recipe/recipefolder.h"

#include "names/filenameorder.h"
#include "names/forbiddencharacters.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace talvero {

namespace {

const QString recipeSuffix = QStringLiteral(".json");

// Longer names than this would not leave room for the suffix on drives that allow 255.
constexpr int longestName = 200;

} // namespace

RecipeFolder::RecipeFolder(QString path) : folder(std::move(path)) { }

QString RecipeFolder::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recipes");
}

bool RecipeFolder::isValidName(const QString& name)
{
    // Refuses a name that is blank, has white space at either end, is longer than longestName,
    // starts with a dot, or holds a forbidden character.
    if (name.trimmed().isEmpty() || name != name.trimmed() || name.size() > longestName
        || name.startsWith(QLatin1Char('.')) || containsForbiddenCharacter(name))
        return false;
    // Control characters below 0x20 are refused as well.
    return std::none_of(name.cbegin(), name.cend(), [](QChar character) { return character.unicode() < 0x20; });
}

QString RecipeFolder::pathOf(const QString& name) const
{
    return folder + QLatin1Char('/') + name + recipeSuffix;
}

QStringList RecipeFolder::names() const
{
    QStringList names;
    const QStringList files = QDir(folder).entryList({QLatin1Char('*') + recipeSuffix}, QDir::Files | QDir::Readable);
    for (const QString& file : files) {
        const QString name = file.chopped(recipeSuffix.size());
        // A file whose name would not be accepted for saving is left out of the list.
        if (isValidName(name))
            names.append(name);
    }
    std::stable_sort(names.begin(), names.end(), fileNameLess);
    return names;
}

bool RecipeFolder::contains(const QString& name) const
{
    // isFile, so a folder whose name ends in .json is not taken for a recipe.
    return QFileInfo(pathOf(name)).isFile();
}

RecipeReading RecipeFolder::load(const QString& name) const
{
    return readRecipeFile(pathOf(name));
}

bool RecipeFolder::save(const QString& name, const Recipe& recipe, QString* error) const
{
    // Where the folder can't be made, writing the file says why.
    QDir().mkpath(folder);
    return writeRecipeFile(pathOf(name), recipe, error);
}

bool writeRecipeFile(const QString& path, const Recipe& recipe, QString* error)
{
    // QSaveFile writes to a file beside the target and replaces the target only on commit, so a
    // failed save leaves the old recipe whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(recipeJson(recipe)) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace talvero
