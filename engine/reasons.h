#pragma once

#include "engine/operations.h"
#include "engine/renameengine.h"
#include "metadata/fieldtemplate.h"
#include "names/patternreplace.h"

#include <QString>

// Why a file was not renamed, in the user's language: the same words on a row of the list and
// on the command line. Plain text; translated in the list's context, "Tabela".
namespace talvero {

// Why a rename was refused, beyond the bare fact; empty where the outcome says all.
QString refusalReason(const RenameOutcome& outcome);
// Why a rename did not happen, whatever the outcome: a name taken, a file gone, or the refusal.
QString outcomeReason(const RenameOutcome& outcome);
// Why a file is neither renamed nor deleted when something else holds its name now.
QString replacedFileReason();

// Why an operation renames nothing: its regular expression does not compile. Plain text, with
// the pattern exactly as typed.
QString invalidPatternReason(const PatternError& error);
// Why a text with fields is none: an unclosed brace, an unknown field. Plain text, naming the
// recipe's step (from 0) where it is one.
QString invalidFieldTextReason(const metadata::TemplateError& error, int step = -1);
// Why the operation renames nothing at all (see Operation::renamesNothing), naming the recipe's
// step at fault where it is a recipe.
QString unusableOperationReason(const Operation& operation);

// Why the system refused, in the user's language; the system's own text where the
// program has none.
QString systemReason(int systemError);

} // namespace talvero
