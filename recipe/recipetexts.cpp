/*
 * Turns recipes and recipe load problems into sentences translated through RecipeTexts::tr.
 * stepDescription hands the step's settings to visitSettings with one lambda per kind of step, and
 * each lambda picks the sentence from that step's options. problemText switches on the problem's
 * kind and fills in the details it carries, naming the field at fault through fieldText. The small
 * helpers in the anonymous namespace are shared by both.
 */
#include "recipe/recipetexts.h"

#include <QStringList>

namespace talvero {

namespace {

// Position breaks out of the switch, so it and any value outside the three reach the last line;
// the position is used only there, e.g. Position with 3 gives "position 3".
QString placementText(Placement placement, int position)
{
    switch (placement) {
    case Placement::Prefix:
        return RecipeTexts::tr("prefix");
    case Placement::Suffix:
        return RecipeTexts::tr("suffix");
    case Placement::Position:
        break;
    }
    return RecipeTexts::tr("position %1").arg(position);
}

// autoDigits is tested first so that it never shows as a number; 1 takes the singular and every
// other count the plural, e.g. 3 gives "3 digits".
QString digitsText(int digits)
{
    if (digits == autoDigits)
        return RecipeTexts::tr("Auto digits");
    if (digits == 1)
        return RecipeTexts::tr("1 digit");
    return RecipeTexts::tr("%1 digits").arg(digits);
}

// The field a problem names, as the subject of a sentence.
QString fieldText(const RecipeProblem& problem)
{
    // A step below zero marks a top-level field, quoted untranslated. Steps count from zero but
    // are shown from one: step 0 with field "text" gives "\"text\" of step 1", and an empty field
    // names the step itself.
    if (problem.step < 0)
        return QStringLiteral("\"%1\"").arg(problem.field);
    if (problem.field.isEmpty())
        return RecipeTexts::tr("Step %1").arg(problem.step + 1);
    return RecipeTexts::tr("\"%1\" of step %2").arg(problem.field).arg(problem.step + 1);
}

QString characterText(const QString& character)
{
    // Only the first UTF-16 unit is looked at, and an empty string counts as unit 0. Control units
    // below 0x20 are written as a code of four hex digits in upper case, e.g. 0x0A gives "U+000A";
    // any other character is quoted as it is.
    const char16_t unit = character.isEmpty() ? 0 : character.at(0).unicode();
    if (unit < 0x20)
        return QStringLiteral("U+%1").arg(unit, 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("\"%1\"").arg(character);
}

} // namespace

// visitSettings calls the lambda whose parameter matches the type the settings hold; each lambda
// returns the one line for its kind.
QString stepDescription(const RecipeStep& step)
{
    return visitSettings(
        step.settings,
        // With fields, braces in the text are fields; without, they are braces: the line says which.
        [](const InsertStep& insert) {
            // Position breaks out of the switch so the return after it covers Position and any
            // value outside the three.
            switch (insert.placement) {
            case Placement::Prefix:
                return insert.fields ? RecipeTexts::tr("Insert fields '%1' as prefix").arg(insert.text)
                                     : RecipeTexts::tr("Insert '%1' as prefix").arg(insert.text);
            case Placement::Suffix:
                return insert.fields ? RecipeTexts::tr("Insert fields '%1' as suffix").arg(insert.text)
                                     : RecipeTexts::tr("Insert '%1' as suffix").arg(insert.text);
            case Placement::Position:
                break;
            }
            return insert.fields
                ? RecipeTexts::tr("Insert fields '%1' at position %2").arg(insert.text).arg(insert.position)
                : RecipeTexts::tr("Insert '%1' at position %2").arg(insert.text).arg(insert.position);
        },
        [](const ReplaceStep& replace) {
            // The four sentences cover fields on or off and pattern on or off. Search and
            // replacement go to one two-argument arg, which fills both markers in one pass, so a
            // "%2" inside the search text is not filled in again.
            if (replace.fields)
                return replace.regularExpression
                    ? RecipeTexts::tr("Replace pattern '%1' with fields '%2'").arg(replace.search, replace.replacement)
                    : RecipeTexts::tr("Replace '%1' with fields '%2'").arg(replace.search, replace.replacement);
            return replace.regularExpression
                ? RecipeTexts::tr("Replace pattern '%1' with '%2'").arg(replace.search, replace.replacement)
                : RecipeTexts::tr("Replace '%1' with '%2'").arg(replace.search, replace.replacement);
        },
        [](const DeleteStep& deletion) {
            // Deleting by text wins over both position forms, and untilEnd wins over count, which
            // is then not shown.
            if (deletion.byText)
                return RecipeTexts::tr("Delete '%1'").arg(deletion.text);
            if (deletion.untilEnd)
                return RecipeTexts::tr("Delete from position %1 to the end").arg(deletion.from);
            return RecipeTexts::tr("Delete %1 characters from position %2").arg(deletion.count).arg(deletion.from);
        },
        [](const CaseStep& letterCase) {
            // Invert breaks out of the switch, so it and any value outside the four reach the
            // "Invert case" line.
            switch (letterCase.change) {
            case CaseChange::Upper:
                return RecipeTexts::tr("Upper case");
            case CaseChange::Lower:
                return RecipeTexts::tr("Lower case");
            case CaseChange::CapitalizeEveryWord:
                return RecipeTexts::tr("Capitalize every word");
            case CaseChange::Invert:
                break;
            }
            return RecipeTexts::tr("Invert case");
        },
        [](const SerializationStep& numbering) {
            // Start and increment are filled in first as numbers, then digits and placement in one
            // pass, e.g. start 1, increment 1, 3 digits and prefix give "Number from 1 by 1, 3
            // digits, prefix".
            const QString digits = digitsText(numbering.digits);
            const QString placement = placementText(numbering.placement, numbering.position);
            return numbering.perFolder ? RecipeTexts::tr("Number from %1 by %2, %3, %4, per folder")
                                             .arg(numbering.start)
                                             .arg(numbering.increment)
                                             .arg(digits, placement)
                                       : RecipeTexts::tr("Number from %1 by %2, %3, %4")
                                             .arg(numbering.start)
                                             .arg(numbering.increment)
                                             .arg(digits, placement);
        });
}

QString problemText(const RecipeProblem& problem)
{
    using Kind = RecipeProblem::Kind;
    using Expected = RecipeProblem::Expected;
    // The field's name is worked out once for every kind, even those whose sentence does not use
    // it.
    const QString field = fieldText(problem);
    switch (problem.kind) {
    case Kind::Unreadable:
        return RecipeTexts::tr("The file can't be read: %1").arg(problem.detail);
    case Kind::NotAFile:
        return RecipeTexts::tr("It is not a file.");
    case Kind::TooLarge:
        // The limit is shown in whole KB, divided by 1024 and rounded down.
        return RecipeTexts::tr("The file is larger than a recipe can be (%1 KB at most).").arg(recipeFileLimit / 1024);
    case Kind::NotJson:
        // detail holds the parser's message and number the byte where reading stopped.
        return RecipeTexts::tr("The file is not a recipe: it does not hold JSON (%1, at byte %2).")
            .arg(problem.detail)
            .arg(problem.number);
    case Kind::TooDeep:
        return RecipeTexts::tr("The file is not a recipe: its values are nested far deeper than a recipe's.");
    case Kind::NotARecipe:
        // An empty field means the JSON holds no object; otherwise the field named is the one that
        // should hold recipeFormatName.
        if (problem.field.isEmpty())
            return RecipeTexts::tr("The file is not a recipe: it holds no JSON object.");
        return RecipeTexts::tr("The file is not a recipe: its %1 is not \"%2\".").arg(field, recipeFormatName);
    case Kind::NewerVersion:
        return RecipeTexts::tr("The recipe is of a newer version than this Talvero reads: its %1 is %2, and "
                               "this Talvero reads version %3.")
            .arg(field)
            .arg(problem.number)
            .arg(recipeFormatVersion);
    case Kind::TooManySteps:
        // number is the file's count of steps and high the most a recipe may have.
        return RecipeTexts::tr("The recipe has %1 steps; a recipe may have %2 at most.")
            .arg(problem.number)
            .arg(problem.high);
    case Kind::Missing:
        return RecipeTexts::tr("%1 is missing.").arg(field);
    case Kind::WrongType:
        switch (problem.expected) {
        case Expected::Text:
            return RecipeTexts::tr("%1 must be a text.").arg(field);
        case Expected::WholeNumber:
            return RecipeTexts::tr("%1 must be a whole number.").arg(field);
        case Expected::TrueOrFalse:
            return RecipeTexts::tr("%1 must be true or false.").arg(field);
        case Expected::List:
            return RecipeTexts::tr("%1 must be a list.").arg(field);
        case Expected::Object:
            break;
        }
        return RecipeTexts::tr("%1 must be an object.").arg(field);
    case Kind::OutOfRange:
        // detail is the value found, written as text; low and high are the bounds it must lie
        // within.
        return RecipeTexts::tr("%1 is %2; it must be from %3 to %4.")
            .arg(field, problem.detail)
            .arg(problem.low)
            .arg(problem.high);
    case Kind::UnknownValue: {
        // Each allowed word is quoted and the words joined with commas, e.g. prefix and suffix
        // give "\"prefix\", \"suffix\"".
        QStringList allowed;
        for (const QString& word : problem.allowed)
            allowed.append(QStringLiteral("\"%1\"").arg(word));
        return RecipeTexts::tr("%1 is \"%2\", which this Talvero does not know; it must be one of %3.")
            .arg(field, problem.detail, allowed.join(QStringLiteral(", ")));
    }
    case Kind::UnknownField:
        return RecipeTexts::tr("%1 is not a field of a recipe.").arg(field);
    case Kind::ForbiddenCharacter:
        // detail holds the character at fault, which characterText writes out.
        return RecipeTexts::tr("%1 holds %2, which its text may not hold.").arg(field, characterText(problem.detail));
    case Kind::TooLong:
        return RecipeTexts::tr("%1 is longer than %2 characters.").arg(field).arg(problem.number);
    }
    // Reached only for a kind outside the enumerators: an empty text.
    return QString();
}

} // namespace talvero
