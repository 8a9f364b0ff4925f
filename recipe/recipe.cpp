/*
 * Turns a recipe of steps into one operation. A step's settings variant is visited to learn its
 * kind and to build the matching panel operation, and one shared FileValues object goes to the
 * steps with fields. recipeOperation builds each enabled step's operation in order and stops at
 * the first that renames nothing. It then composes the steps' batch rules into one rule that
 * passes each file's name through them in sequence. Field texts of all steps are gathered into one
 * list, and each step reads back its own slice of the expanded texts.
 */
#include "recipe/recipe.h"

#include "metadata/filevalues.h"

#include <algorithm>

namespace talvero {

OperationKind RecipeStep::kind() const
{
    return visitSettings(
        settings,
        [](const InsertStep&) { return OperationKind::Insert; },
        [](const ReplaceStep&) { return OperationKind::Replace; },
        [](const DeleteStep&) { return OperationKind::Delete; },
        [](const CaseStep&) { return OperationKind::Case; },
        [](const SerializationStep&) { return OperationKind::Serialization; });
}

Operation RecipeStep::operation(std::shared_ptr<metadata::FileValues> values) const
{
    // A missing values object becomes an empty one, so the field operations always have one to
    // read.
    if (!values)
        values = std::make_shared<metadata::FileValues>();
    // Every step's choices are decided (one placement, one mode, one change), so each of the
    // panel's operations is made.
    return *visitSettings(
        settings,
        [&](const InsertStep& step) {
            // A step holds its placement as one enum value, while the operation functions take
            // three choices, so exactly one flag is set here.
            const bool prefix = step.placement == Placement::Prefix;
            const bool suffix = step.placement == Placement::Suffix;
            const bool atPosition = step.placement == Placement::Position;
            return step.fields ? insertFieldsOperation(step.text, prefix, suffix, atPosition, step.position, values)
                               : insertOperation(step.text, prefix, suffix, atPosition, step.position);
        },
        [&](const ReplaceStep& step) {
            if (step.fields)
                return step.regularExpression ? patternReplaceFieldsOperation(step.search, step.replacement, values)
                                              : replaceFieldsOperation(step.search, step.replacement, values);
            return step.regularExpression ? patternReplaceOperation(step.search, step.replacement)
                                          : replaceOperation(step.search, step.replacement);
        },
        [](const DeleteStep& step) {
            // byText and its negation fill the two mode choices, so exactly one of them is set.
            return deleteOperation(step.byText, step.text, !step.byText, step.from, step.count, step.untilEnd);
        },
        [](const CaseStep& step) {
            return caseOperation(step.change == CaseChange::Upper,
                                 step.change == CaseChange::Lower,
                                 step.change == CaseChange::CapitalizeEveryWord,
                                 step.change == CaseChange::Invert);
        },
        [](const SerializationStep& step) {
            return serializationOperation(step.start,
                                          step.increment,
                                          step.placement == Placement::Prefix,
                                          step.placement == Placement::Suffix,
                                          step.placement == Placement::Position,
                                          step.position,
                                          step.digits,
                                          step.perFolder);
        });
}

bool Recipe::isUsed() const
{
    // A recipe whose steps are all disabled counts as unused.
    return std::any_of(steps.cbegin(), steps.cend(), [](const RecipeStep& step) { return step.enabled; });
}

std::optional<Operation> recipeOperation(const Recipe& recipe, std::shared_ptr<metadata::FileValues> values)
{
    if (!values)
        values = std::make_shared<metadata::FileValues>();
    // Each step's rule, given the texts of every step with fields: its own are those from its
    // first on.
    struct StepRule
    {
        BatchRule ruleFor;
        qsizetype firstText;
        qsizetype textCount;
    };
    QList<StepRule> stepRules;
    QList<metadata::FieldTemplate> fieldTexts;
    // index counts disabled steps too, so errorStep is the step's place in recipe.steps.
    for (int index = 0; index < int(recipe.steps.size()); ++index) {
        const RecipeStep& step = recipe.steps.at(index);
        if (!step.enabled)
            continue;
        Operation operation = step.operation(values);
        // The first enabled step that renames nothing ends the recipe: its own operation comes
        // back as a Recipe with errorStep set and its field texts dropped.
        if (operation.renamesNothing()) {
            operation.kind = OperationKind::Recipe;
            operation.errorStep = index;
            operation.fieldTexts.clear();
            return operation;
        }
        // firstText is the count of texts gathered so far: if step A brings 2 texts and step B 1,
        // B holds firstText 2 and textCount 1 and reads expanded.mid(2, 1).
        stepRules.append(StepRule {operation.stepRuleFor, fieldTexts.size(), operation.fieldTexts.size()});
        fieldTexts.append(operation.fieldTexts);
    }
    // With no enabled step there is no operation.
    if (stepRules.isEmpty())
        return std::nullopt;
    // Only the name the last step makes is judged whole: a step may well leave nothing before
    // the extension for the next one to fill.
    const BatchRule composed = [stepRules](const QList<ListedFile>& files, const ExpandedTexts& expanded) -> NameRule {
        // The step rules are made once per batch from the files and each step's slice of texts;
        // the returned NameRule then runs once per file.
        QList<NameRule> rules;
        rules.reserve(stepRules.size());
        for (const StepRule& step : stepRules)
            rules.append(step.ruleFor(files, expanded.mid(step.firstText, step.textCount)));
        return [rules](const QString& fileName, int position) -> NewName {
            QString name = fileName;
            for (const NameRule& rule : rules) {
                NewName answer = rule(name, position);
                // A refusal from any step is the file's answer, and the later steps do not run. A
                // step that gives no name passes the name on unchanged.
                if (answer.refusal != Refusal::None)
                    return answer;
                if (answer.name)
                    name = std::move(*answer.name);
            }
            return NewName(std::move(name));
        };
    };
    // The operation renames with the wrapped rule, while stepRuleFor keeps the composed rule
    // unwrapped, the form in which each step's stepRuleFor was taken above.
    Operation operation {OperationKind::Recipe, refusingBareExtensions(composed)};
    operation.stepRuleFor = composed;
    // The texts and the values object are attached only when some step has fields.
    if (!fieldTexts.isEmpty()) {
        operation.fieldTexts = std::move(fieldTexts);
        operation.fileValues = std::move(values);
    }
    return operation;
}

} // namespace talvero
