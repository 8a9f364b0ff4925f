#include "recipe/recipe.h"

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

Operation RecipeStep::operation() const
{
    // Every step's choices are decided (one placement, one mode, one change), so each of the
    // panel's operations is made.
    return *visitSettings(
        settings,
        [](const InsertStep& step) {
            return insertOperation(step.text,
                                   step.placement == Placement::Prefix,
                                   step.placement == Placement::Suffix,
                                   step.placement == Placement::Position,
                                   step.position);
        },
        [](const ReplaceStep& step) {
            return step.regularExpression ? patternReplaceOperation(step.search, step.replacement)
                                          : replaceOperation(step.search, step.replacement);
        },
        [](const DeleteStep& step) {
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
    return std::any_of(steps.cbegin(), steps.cend(), [](const RecipeStep& step) { return step.enabled; });
}

std::optional<Operation> recipeOperation(const Recipe& recipe)
{
    QList<BatchRule> stepRules;
    for (int index = 0; index < int(recipe.steps.size()); ++index) {
        const RecipeStep& step = recipe.steps.at(index);
        if (!step.enabled)
            continue;
        const Operation operation = step.operation();
        if (operation.renamesNothing()) {
            Operation unusable = operation;
            unusable.kind = OperationKind::Recipe;
            unusable.errorStep = index;
            return unusable;
        }
        stepRules.append(operation.stepRuleFor);
    }
    if (stepRules.isEmpty())
        return std::nullopt;
    // Only the name the last step makes is judged whole: a step may well leave nothing before
    // the extension for the next one to fill.
    const BatchRule composed = [stepRules](const QList<ListedFile>& files, const ExpandedTexts& expanded) -> NameRule {
        QList<NameRule> rules;
        rules.reserve(stepRules.size());
        for (const BatchRule& ruleFor : stepRules)
            rules.append(ruleFor(files, expanded));
        return [rules](const QString& fileName, int position) -> NewName {
            QString name = fileName;
            for (const NameRule& rule : rules) {
                NewName answer = rule(name, position);
                if (answer.refusal != Refusal::None)
                    return answer;
                if (answer.name)
                    name = std::move(*answer.name);
            }
            return NewName(std::move(name));
        };
    };
    Operation operation {OperationKind::Recipe, refusingBareExtensions(composed)};
    operation.stepRuleFor = composed;
    return operation;
}

} // namespace talvero
