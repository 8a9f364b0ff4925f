/*
 * Turns a recipe into its JSON form and back. recipeJson writes each step through stepObject.
 * readRecipe checks the size, nesting, syntax, format and version of the whole text before handing
 * each step to readStep, which turns away unknown fields and lets a StepReader read the settings
 * of the step's operation. The word lists below map enum values to the file's words by index in
 * both directions, so their order has to follow the enums. Each check returns at its first
 * problem, so a reading carries either a recipe or one problem; readRecipeFile adds the checks of
 * the file itself.
 */
#include "recipe/recipefile.h"

#include "names/forbiddencharacters.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace talvero {

namespace {

using Kind = RecipeProblem::Kind;
using Expected = RecipeProblem::Expected;

// The words of the file for the settings' choices, in the order of their enums.
const QStringList operationWords {QStringLiteral("insert"),
                                  QStringLiteral("replace"),
                                  QStringLiteral("delete"),
                                  QStringLiteral("case"),
                                  QStringLiteral("serialization")};
// Shared by Insert and Serialization steps; the index of a word is the value of Placement it
// stands for.
const QStringList placementWords {QStringLiteral("prefix"), QStringLiteral("suffix"), QStringLiteral("position")};
// Index 0 is a DeleteStep with byText set, index 1 one by range.
const QStringList deleteWords {QStringLiteral("text"), QStringLiteral("range")};
const QStringList caseWords {
    QStringLiteral("upper"), QStringLiteral("lower"), QStringLiteral("capitalizeEveryWord"), QStringLiteral("invert")};

// The fields of each operation's step, beside "operation" and "enabled", in the order they are
// checked.
QStringList fieldsOf(OperationKind kind)
{
    // readStep adds these to "operation" and "enabled" to make the keys a step may hold; a key
    // outside them refuses the file.
    switch (kind) {
    case OperationKind::Insert:
        return {
            QStringLiteral("fields"), QStringLiteral("text"), QStringLiteral("placement"), QStringLiteral("position")};
    case OperationKind::Replace:
        return {QStringLiteral("regularExpression"),
                QStringLiteral("fields"),
                QStringLiteral("search"),
                QStringLiteral("replacement")};
    case OperationKind::Delete:
        return {QStringLiteral("by"),
                QStringLiteral("text"),
                QStringLiteral("from"),
                QStringLiteral("count"),
                QStringLiteral("untilEnd")};
    case OperationKind::Case:
        return {QStringLiteral("change")};
    case OperationKind::Serialization:
        return {QStringLiteral("start"),
                QStringLiteral("increment"),
                QStringLiteral("placement"),
                QStringLiteral("position"),
                QStringLiteral("digits"),
                QStringLiteral("perFolder")};
    // Edit and Recipe have no word in operationWords, so readStep never reaches them; an empty
    // list here would refuse every field but the two shared ones.
    case OperationKind::Edit:
    case OperationKind::Recipe:
        break;
    }
    return {};
}

QJsonObject stepObject(const RecipeStep& step)
{
    QJsonObject object;
    // The index of the operation's kind picks its word, so operationWords has to keep the order of
    // OperationKind.
    object.insert(QStringLiteral("operation"), operationWords.at(int(step.kind())));
    object.insert(QStringLiteral("enabled"), step.enabled);
    if (const auto* insert = std::get_if<InsertStep>(&step.settings)) {
        object.insert(QStringLiteral("text"), insert->text);
        object.insert(QStringLiteral("placement"), placementWords.at(int(insert->placement)));
        object.insert(QStringLiteral("position"), insert->position);
        object.insert(QStringLiteral("fields"), insert->fields);
    } else if (const auto* replace = std::get_if<ReplaceStep>(&step.settings)) {
        object.insert(QStringLiteral("search"), replace->search);
        object.insert(QStringLiteral("replacement"), replace->replacement);
        object.insert(QStringLiteral("regularExpression"), replace->regularExpression);
        object.insert(QStringLiteral("fields"), replace->fields);
    } else if (const auto* deletion = std::get_if<DeleteStep>(&step.settings)) {
        // byText is written as a word rather than a boolean: "text" when true, "range" when false.
        object.insert(QStringLiteral("by"), deleteWords.at(deletion->byText ? 0 : 1));
        object.insert(QStringLiteral("text"), deletion->text);
        object.insert(QStringLiteral("from"), deletion->from);
        object.insert(QStringLiteral("count"), deletion->count);
        object.insert(QStringLiteral("untilEnd"), deletion->untilEnd);
    } else if (const auto* letterCase = std::get_if<CaseStep>(&step.settings)) {
        object.insert(QStringLiteral("change"), caseWords.at(int(letterCase->change)));
    } else if (const auto* numbering = std::get_if<SerializationStep>(&step.settings)) {
        object.insert(QStringLiteral("start"), numbering->start);
        object.insert(QStringLiteral("increment"), numbering->increment);
        object.insert(QStringLiteral("placement"), placementWords.at(int(numbering->placement)));
        object.insert(QStringLiteral("position"), numbering->position);
        object.insert(QStringLiteral("digits"), numbering->digits);
        object.insert(QStringLiteral("perFolder"), numbering->perFolder);
    }
    return object;
}

// The deepest nesting of brackets outside strings, or more than the limit as soon as it is
// passed: a file of a million brackets is turned away without being parsed.
bool nestsTooDeep(const QByteArray& json)
{
    // Only brackets outside strings count. For example, {"a":"[["} reaches depth 1, since the two
    // brackets lie inside a string.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char byte : json) {
        if (inString) {
            // A backslash in a string makes the next byte plain, so an escaped quote such as \"
            // does not end the string.
            if (escaped)
                escaped = false;
            else if (byte == '\\')
                escaped = true;
            else if (byte == '"')
                inString = false;
            continue;
        }
        if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            // Returns as soon as the limit is passed, without reading the rest of the text.
            if (++depth > recipeNestingLimit)
                return true;
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return false;
}

// What a text of a step may hold: the characters a name can hold, some beside them.
enum class TextRule {
    NameText, // inserted, searched or deleted text: what a name can hold
    // Only line breaks and the null character are refused in a pattern, since a regular expression
    // may need any other character.
    Pattern, // a regular expression: every character
    // The group reference characters are let through in a replacement so that references to
    // captured groups can be written.
    PatternReplacement, // what a name can hold, and the backslash of the group references
};

// Reads one step's fields, noting the first problem and reading nothing after it.
class StepReader
{
public:
    // Holds a reference to the object, so the reader must not outlive it; step is the index
    // recorded in each problem, -1 for the recipe itself.
    StepReader(const QJsonObject& object, int step) : object(object), step(step) { }

    // The first problem found; once set, every later read returns a default and records nothing
    // more.
    std::optional<RecipeProblem> problem;

    RecipeProblem problemOf(Kind kind, const QString& field) const
    {
        RecipeProblem found;
        found.kind = kind;
        found.field = field;
        found.step = step;
        return found;
    }

    // Keeps the first problem, so the one reported is the first field that failed in the order of
    // reading.
    void fail(RecipeProblem found)
    {
        if (!problem)
            problem = std::move(found);
    }

    // Missing fields are a problem of their own; the absent value is never read as a default.
    std::optional<QJsonValue> value(const QString& field)
    {
        if (problem)
            return std::nullopt;
        const auto found = object.constFind(field);
        if (found == object.constEnd()) {
            fail(problemOf(Kind::Missing, field));
            return std::nullopt;
        }
        return *found;
    }

    void wrongType(const QString& field, Expected expected)
    {
        RecipeProblem found = problemOf(Kind::WrongType, field);
        found.expected = expected;
        fail(found);
    }

    // A field that files from before it was known do not hold: missing, it is false.
    bool optionalBoolean(const QString& field)
    {
        // A field that is missing reads as false with no problem; one that is present has to be a
        // boolean like any other.
        if (problem || !object.contains(field))
            return false;
        return boolean(field);
    }

    bool boolean(const QString& field)
    {
        const auto found = value(field);
        if (!found)
            return false;
        // A value that is not a boolean is noted as a problem; the value returned then no longer
        // matters, since the reading is refused.
        if (!found->isBool())
            wrongType(field, Expected::TrueOrFalse);
        return found->toBool();
    }

    int number(const QString& field, int low, int high)
    {
        const auto found = value(field);
        if (!found)
            return low;
        // The value has to be a JSON number, finite and whole: 3 passes, 3.5 and "3" are
        // WrongType.
        const double number = found->toDouble();
        if (!found->isDouble() || !std::isfinite(number) || std::floor(number) != number) {
            wrongType(field, Expected::WholeNumber);
            return low;
        }
        // Out of range, the value is shown in the problem's detail, as a whole number when it is
        // below 1e15, otherwise as the double prints. For example, a position of 150 gives the
        // detail "150" with the range 0 to 99.
        if (number < low || number > high) {
            RecipeProblem found = problemOf(Kind::OutOfRange, field);
            found.detail = std::abs(number) < 1e15 ? QString::number(qint64(number)) : QString::number(number);
            found.low = low;
            found.high = high;
            fail(found);
            // Every failure returns low, a value inside the range.
            return low;
        }
        return int(number);
    }

    int choice(const QString& field, const QStringList& words)
    {
        const auto found = value(field);
        if (!found)
            return 0;
        if (!found->isString()) {
            wrongType(field, Expected::Text);
            return 0;
        }
        // The match is exact and case sensitive; the returned index is cast by the callers to the
        // enum whose order the list follows.
        const int index = int(words.indexOf(found->toString()));
        if (index < 0) {
            RecipeProblem unknown = problemOf(Kind::UnknownValue, field);
            unknown.detail = found->toString();
            unknown.allowed = words;
            fail(unknown);
            return 0;
        }
        return index;
    }

    // With fields, the text also takes the characters of their formats and chains.
    QString text(const QString& field, TextRule rule, bool fields = false)
    {
        const auto found = value(field);
        if (!found)
            return QString();
        if (!found->isString()) {
            wrongType(field, Expected::Text);
            return QString();
        }
        const QString text = found->toString();
        // The length is counted in QChar units, so a character outside the Basic Multilingual
        // Plane counts as two.
        if (text.size() > recipeLimits::textLength) {
            RecipeProblem tooLong = problemOf(Kind::TooLong, field);
            tooLong.number = recipeLimits::textLength;
            fail(tooLong);
            return QString();
        }
        // A line of the panel holds no line break and no null character, whatever it is for.
        QString refused = QStringLiteral("\n\r") + QChar(0);
        // Outside patterns, each forbidden character of a name is refused as well, unless the rule
        // or the fields let it through.
        if (rule != TextRule::Pattern) {
            for (const QChar character : forbiddenCharacters) {
                const bool groupReference
                    = rule == TextRule::PatternReplacement && groupReferenceCharacters.contains(character);
                if (!groupReference && !(fields && fieldTextCharacters.contains(character)))
                    refused.append(character);
            }
        }
        // The problem names the first refused character in the text.
        for (const QChar character : text) {
            if (refused.contains(character)) {
                RecipeProblem forbidden = problemOf(Kind::ForbiddenCharacter, field);
                forbidden.detail = character;
                fail(forbidden);
                return QString();
            }
        }
        return text;
    }

private:
    const QJsonObject& object;
    const int step;
};

// The order of reading matters: a flag that decides how a text is checked, such as fields or
// regularExpression, is read before that text. After a problem, the step returned holds defaults
// and readStep drops it.
std::optional<StepSettings> readSettings(StepReader& reader, OperationKind kind)
{
    const QString text = QStringLiteral("text");
    const QString placement = QStringLiteral("placement");
    const QString position = QStringLiteral("position");
    switch (kind) {
    case OperationKind::Insert: {
        InsertStep step;
        step.fields = reader.optionalBoolean(QStringLiteral("fields"));
        step.text = reader.text(text, TextRule::NameText, step.fields);
        step.placement = Placement(reader.choice(placement, placementWords));
        step.position = reader.number(position, 0, recipeLimits::position);
        return step;
    }
    case OperationKind::Replace: {
        ReplaceStep step;
        step.regularExpression = reader.boolean(QStringLiteral("regularExpression"));
        step.fields = reader.optionalBoolean(QStringLiteral("fields"));
        step.search
            = reader.text(QStringLiteral("search"), step.regularExpression ? TextRule::Pattern : TextRule::NameText);
        step.replacement = reader.text(QStringLiteral("replacement"),
                                       step.regularExpression ? TextRule::PatternReplacement : TextRule::NameText,
                                       step.fields);
        return step;
    }
    case OperationKind::Delete: {
        DeleteStep step;
        // Any index but 0 means by range; a failed choice returns 0, but the problem it notes
        // refuses the step anyway.
        step.byText = reader.choice(QStringLiteral("by"), deleteWords) == 0;
        step.text = reader.text(text, TextRule::NameText);
        step.from = reader.number(QStringLiteral("from"), 0, recipeLimits::position);
        // A count has to be at least 1, so a range step always covers some characters.
        step.count = reader.number(QStringLiteral("count"), 1, recipeLimits::position);
        step.untilEnd = reader.boolean(QStringLiteral("untilEnd"));
        return step;
    }
    case OperationKind::Case:
        return CaseStep {CaseChange(reader.choice(QStringLiteral("change"), caseWords))};
    case OperationKind::Serialization: {
        SerializationStep step;
        // Unlike the other numbers, a start may be 0.
        step.start = reader.number(QStringLiteral("start"), 0, recipeLimits::start);
        step.increment = reader.number(QStringLiteral("increment"), 1, recipeLimits::increment);
        step.placement = Placement(reader.choice(placement, placementWords));
        step.position = reader.number(position, 0, recipeLimits::position);
        // The digits range runs from autoDigits to maximumDigits.
        step.digits = reader.number(QStringLiteral("digits"), autoDigits, maximumDigits);
        step.perFolder = reader.boolean(QStringLiteral("perFolder"));
        return step;
    }
    case OperationKind::Edit:
    case OperationKind::Recipe:
        break;
    }
    return std::nullopt;
}

RecipeReading refused(RecipeProblem problem)
{
    return RecipeReading {std::nullopt, std::move(problem)};
}

RecipeReading refused(Kind kind, const QString& field = QString())
{
    RecipeProblem problem;
    problem.kind = kind;
    problem.field = field;
    return refused(problem);
}

// Reads the value at index into step and returns the problem when there is one, with step left
// unfinished.
std::optional<RecipeProblem> readStep(const QJsonValue& value, int index, RecipeStep* step)
{
    if (!value.isObject()) {
        RecipeProblem problem;
        problem.kind = Kind::WrongType;
        problem.step = index;
        problem.expected = Expected::Object;
        return problem;
    }
    const QJsonObject object = value.toObject();
    StepReader reader(object, index);
    // The operation is read first, since it decides which other fields the step may hold.
    const OperationKind kind = OperationKind(reader.choice(QStringLiteral("operation"), operationWords));
    if (reader.problem)
        return reader.problem;
    // Unknown fields are looked for before any settings are read, so a misspelt field is reported
    // ahead of the missing field it should have been.
    const QStringList known = QStringList {QStringLiteral("operation"), QStringLiteral("enabled")} + fieldsOf(kind);
    for (auto field = object.constBegin(); field != object.constEnd(); ++field) {
        if (!known.contains(field.key()))
            return reader.problemOf(Kind::UnknownField, field.key());
    }
    step->enabled = reader.boolean(QStringLiteral("enabled"));
    const std::optional<StepSettings> settings = readSettings(reader, kind);
    if (reader.problem)
        return reader.problem;
    // Dereferenced only when the reader noted no problem, and the operation word then gave one of
    // the five kinds readSettings handles.
    step->settings = *settings;
    return std::nullopt;
}

} // namespace

QByteArray recipeJson(const Recipe& recipe)
{
    QJsonArray steps;
    for (const RecipeStep& step : recipe.steps)
        steps.append(stepObject(step));
    QJsonObject object;
    object.insert(QStringLiteral("format"), recipeFormatName);
    object.insert(QStringLiteral("version"), recipeFormatVersion);
    object.insert(QStringLiteral("steps"), steps);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// The checks run from the cheapest to the costliest: size and nesting come before parsing, then
// the shape of the whole, then each step in turn.
RecipeReading readRecipe(const QByteArray& json)
{
    if (json.size() > recipeFileLimit)
        return refused(Kind::TooLarge);
    if (nestsTooDeep(json))
        return refused(Kind::TooDeep);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        RecipeProblem problem;
        problem.kind = Kind::NotJson;
        problem.detail = parseError.errorString();
        // The offset counts bytes from the start of the text.
        problem.number = parseError.offset;
        return refused(problem);
    }
    if (!document.isObject())
        return refused(Kind::NotARecipe);
    const QJsonObject object = document.object();

    const QString format = QStringLiteral("format");
    const QString version = QStringLiteral("version");
    const QString steps = QStringLiteral("steps");
    // A format that is missing or not that exact string makes the file not a recipe.
    if (object.value(format) != QJsonValue(recipeFormatName))
        return refused(Kind::NotARecipe, format);
    StepReader reader(object, -1);
    // A newer version may have changed any other field, so the version is read before them.
    const QJsonValue versionValue = object.value(version);
    // A whole version above the one known is reported as newer before any other field is judged.
    // So a file of version 2 with fields unknown here gives NewerVersion with number 2, not
    // UnknownField.
    if (versionValue.isDouble() && versionValue.toDouble() > recipeFormatVersion
        && std::floor(versionValue.toDouble()) == versionValue.toDouble()) {
        RecipeProblem problem = reader.problemOf(Kind::NewerVersion, version);
        // A version of 1e15 or above is recorded as 0.
        problem.number = versionValue.toDouble() < 1e15 ? qint64(versionValue.toDouble()) : 0;
        return refused(problem);
    }
    // Any other version goes through the usual checks: 1.5 gives WrongType, 0 gives OutOfRange
    // from 1 to recipeFormatVersion, and a missing one gives Missing.
    reader.number(version, 1, recipeFormatVersion);
    if (reader.problem)
        return refused(*reader.problem);
    for (auto field = object.constBegin(); field != object.constEnd(); ++field) {
        if (field.key() != format && field.key() != version && field.key() != steps)
            return refused(Kind::UnknownField, field.key());
    }
    const auto stepsValue = reader.value(steps);
    if (!stepsValue)
        return refused(*reader.problem);
    if (!stepsValue->isArray()) {
        reader.wrongType(steps, Expected::List);
        return refused(*reader.problem);
    }
    const QJsonArray stepList = stepsValue->toArray();
    // The count is checked before any step is read, so a long list is refused whole.
    if (stepList.size() > recipeLimits::steps) {
        RecipeProblem problem = reader.problemOf(Kind::TooManySteps, steps);
        problem.number = stepList.size();
        problem.high = recipeLimits::steps;
        return refused(problem);
    }

    Recipe recipe;
    recipe.steps.reserve(stepList.size());
    // The first step that fails refuses the whole recipe, and its index is recorded in the
    // problem.
    for (int index = 0; index < int(stepList.size()); ++index) {
        RecipeStep step;
        if (auto problem = readStep(stepList.at(index), index, &step))
            return refused(*problem);
        recipe.steps.append(step);
    }
    return RecipeReading {std::move(recipe), std::nullopt};
}

RecipeReading readRecipeFile(const QString& path)
{
    const QFileInfo info(path);
    // A path that does not exist passes this check and fails at open below, as Unreadable.
    if (info.exists() && !info.isFile())
        return refused(Kind::NotAFile);
    // The size is checked first so that an oversized file is never read.
    if (info.size() > recipeFileLimit)
        return refused(Kind::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        RecipeProblem problem;
        problem.kind = Kind::Unreadable;
        problem.detail = file.errorString();
        return refused(problem);
    }
    // The file may have grown since it was measured.
    const QByteArray json = file.read(recipeFileLimit + 1);
    if (file.error() != QFileDevice::NoError) {
        RecipeProblem problem;
        problem.kind = Kind::Unreadable;
        problem.detail = file.errorString();
        return refused(problem);
    }
    return readRecipe(json);
}

} // namespace talvero
