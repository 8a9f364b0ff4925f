#pragma once

#include "recipe/recipe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A recipe's form on the disk: a small JSON file that says it is a recipe and in which
// version of the form, and holds the steps in order, each with every one of its settings:
//
//   {
//     "format": "Talvero recipe",
//     "version": 1,
//     "steps": [
//       {"operation": "replace", "enabled": true, "search": "_", "replacement": " ", "regularExpression": false,
//        "fields": false},
//       {"operation": "case", "enabled": true, "change": "capitalizeEveryWord"},
//       {"operation": "serialization", "enabled": true, "start": 1, "increment": 1, "placement": "prefix",
//        "position": 0, "digits": 3, "perFolder": true}
//     ]
//   }
//
// Reading is strict: a file is taken whole or not at all, and what is wrong with it names the
// field. Every field is required, save the "fields" of Insert and Replace (whether their text
// takes fields from what files hold), which recipes saved before it existed lack: they read as
// false. A field the version does not know is refused rather than passed over, so that a
// misspelt one never leaves a setting at a value nobody chose.
namespace talvero {

constexpr int recipeFormatVersion = 1;
inline const QString recipeFormatName = QStringLiteral("Talvero recipe");
// A recipe of the most steps with the longest texts is far smaller; a file larger than this is
// refused before it is read.
constexpr qint64 recipeFileLimit = 1024 * 1024;
// A recipe's values lie three deep (the recipe, its list of steps, a step); a file whose
// brackets go far deeper is refused before it is parsed.
constexpr int recipeNestingLimit = 16;

// What keeps a file from being a recipe this version can use.
struct RecipeProblem
{
    enum class Kind {
        Unreadable, // detail: the system's reason
        NotAFile,
        TooLarge,
        NotJson, // detail: the parser's reason, number: where it stopped (bytes from the start)
        TooDeep,
        NotARecipe, // no object at the top, or a "format" that is not a recipe's
        NewerVersion, // number: the file's version
        TooManySteps, // number: how many it has
        Missing,
        WrongType, // expected says what the field must be
        OutOfRange, // detail: the value; low and high: the range
        UnknownValue, // detail: the value; allowed: what it may be
        UnknownField,
        ForbiddenCharacter, // detail: the character
        TooLong,
    };
    enum class Expected {
        Text,
        WholeNumber,
        TrueOrFalse,
        List,
        Object,
    };

    Kind kind = Kind::NotARecipe;
    QString field; // as the file names it; empty for the file or a step as a whole
    int step = -1; // the step (from 0) the field belongs to; -1 for the recipe itself
    Expected expected = Expected::Text;
    QString detail;
    qint64 number = 0;
    qint64 low = 0;
    qint64 high = 0;
    QStringList allowed;
};

struct RecipeReading
{
    std::optional<Recipe> recipe;
    std::optional<RecipeProblem> problem; // set exactly when recipe is not
};

QByteArray recipeJson(const Recipe& recipe);
RecipeReading readRecipe(const QByteArray& json);
// Reads a recipe file anywhere; a file larger than a recipe can be is not read at all.
RecipeReading readRecipeFile(const QString& path);

} // namespace talvero
