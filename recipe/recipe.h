#pragma once

#include "engine/operations.h"
#include "names/namerules.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// A recipe: the panel's operations, each with all its settings, one after the other, each
// working on the name the one before made. Rename runs it as one operation: one batch.
namespace talvero {

// What a recipe's steps may hold: the ranges of the panel's fields, which edit the steps.
namespace recipeLimits {
constexpr int steps = 100;
constexpr int position = 99; // positions and counts of characters
constexpr int start = 999999;
constexpr int increment = 9999;
constexpr int textLength = 32767; // what a line of the panel holds
} // namespace recipeLimits

struct InsertStep
{
    QString text;
    Placement placement = Placement::Prefix;
    int position = 0;
    bool fields = false; // the text takes fields from what each file holds

    friend bool operator==(const InsertStep& a, const InsertStep& b)
    {
        return a.text == b.text && a.placement == b.placement && a.position == b.position && a.fields == b.fields;
    }
};

struct ReplaceStep
{
    QString search;
    QString replacement;
    bool regularExpression = false;
    bool fields = false; // the replacement takes fields from what each file holds

    friend bool operator==(const ReplaceStep& a, const ReplaceStep& b)
    {
        return a.search == b.search && a.replacement == b.replacement && a.regularExpression == b.regularExpression
            && a.fields == b.fields;
    }
};

struct DeleteStep
{
    bool byText = true; // else by range: count characters from from, or all to the end
    QString text;
    int from = 0;
    int count = 1;
    bool untilEnd = false;

    friend bool operator==(const DeleteStep& a, const DeleteStep& b)
    {
        return a.byText == b.byText && a.text == b.text && a.from == b.from && a.count == b.count
            && a.untilEnd == b.untilEnd;
    }
};

struct CaseStep
{
    CaseChange change = CaseChange::Upper;

    friend bool operator==(const CaseStep& a, const CaseStep& b) { return a.change == b.change; }
};

struct SerializationStep
{
    int start = 1;
    int increment = 1;
    Placement placement = Placement::Prefix;
    int position = 0;
    int digits = defaultDigits;
    bool perFolder = false;

    friend bool operator==(const SerializationStep& a, const SerializationStep& b)
    {
        return a.start == b.start && a.increment == b.increment && a.placement == b.placement
            && a.position == b.position && a.digits == b.digits && a.perFolder == b.perFolder;
    }
};

using StepSettings = std::variant<InsertStep, ReplaceStep, DeleteStep, CaseStep, SerializationStep>;

// Calls the one of the visitors that takes the kind of settings given.
template<class... Visitors>
auto visitSettings(const StepSettings& settings, Visitors... visitors)
{
    struct Overloaded : Visitors...
    {
        using Visitors::operator()...;
    };
    return std::visit(Overloaded {visitors...}, settings);
}

struct RecipeStep
{
    StepSettings settings;
    bool enabled = true; // a step switched off stays in the recipe and does nothing

    OperationKind kind() const;
    // The step as the engine runs it; a step with fields reads them through values (a store of
    // its own when none is given).
    Operation operation(std::shared_ptr<metadata::FileValues> values = nullptr) const;

    friend bool operator==(const RecipeStep& a, const RecipeStep& b)
    {
        return a.settings == b.settings && a.enabled == b.enabled;
    }
};

struct Recipe
{
    QList<RecipeStep> steps;

    // Whether Rename goes by the recipe: it has a step that is on.
    bool isUsed() const;

    friend bool operator==(const Recipe& a, const Recipe& b) { return a.steps == b.steps; }
    friend bool operator!=(const Recipe& a, const Recipe& b) { return !(a == b); }
};

// The steps that are on, as one operation: each file's name goes through them in order, and the
// first step that refuses the file refuses it for the whole recipe. As every operation does, it
// refuses a name left with nothing before its extension, judging the name its last step makes.
// A step whose regular expression does not compile, or whose text with fields is none, makes the
// recipe unusable, and the operation says which step. The fields of every step are read through values (a store of
// the recipe's own when none is given), each file once. std::nullopt when no step is on.
std::optional<Operation> recipeOperation(const Recipe& recipe, std::shared_ptr<metadata::FileValues> values = nullptr);

} // namespace talvero
