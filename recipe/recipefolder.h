#pragma once

#include "recipe/recipe.h"
#include "recipe/recipefile.h"

#include <QString>
#include <QStringList>

// The recipes the user saved: one file each, in one folder, named after the recipe
// ("Invoices" is "Invoices.json").
namespace talvero {

class RecipeFolder final
{
public:
    explicit RecipeFolder(QString path);

    // The folder in the user's data folder: ~/.local/share/Dravonix Ltd./Talvero/recipes on Linux.
    static QString standardPath();
    // A name a recipe can be saved under: a file name once ".json" is added, and not hidden.
    static bool isValidName(const QString& name);

    const QString& path() const { return folder; }
    QString pathOf(const QString& name) const;
    // The saved recipes' names, in the list's order of names.
    QStringList names() const;
    bool contains(const QString& name) const;
    RecipeReading load(const QString& name) const;
    // Writes the recipe whole or not at all, replacing one of the same name; on failure
    // error says why.
    bool save(const QString& name, const Recipe& recipe, QString* error) const;

private:
    QString folder;
};

// Writes the recipe to a file anywhere, whole or not at all.
bool writeRecipeFile(const QString& path, const Recipe& recipe, QString* error);

} // namespace talvero
