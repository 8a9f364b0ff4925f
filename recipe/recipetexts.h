#pragma once

#include "recipe/recipe.h"
#include "recipe/recipefile.h"

#include <QCoreApplication>
#include <QString>

// What the program says about recipes, in the language of the installed catalogues.
namespace talvero {

struct RecipeTexts
{
    Q_DECLARE_TR_FUNCTIONS(talvero::RecipeTexts)
};

// One line that says what the step does: "Replace '_' with ' '", "Number from 1 by 1, 3
// digits, prefix".
QString stepDescription(const RecipeStep& step);

// What keeps a file from being a recipe, naming the field at fault.
QString problemText(const RecipeProblem& problem);

} // namespace talvero
