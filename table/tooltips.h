#pragma once

#include "engine/deletion.h"
#include "engine/folderwalk.h"
#include "engine/operations.h"
#include "engine/reasons.h"
#include "engine/renameengine.h"
#include "names/patternreplace.h"

#include <QString>

// The texts the list shows about its files: the tooltips of rows, the marks of failed renames
// and deletions with their reasons, and the notice of files left off the list. All are
// translated in the list's context, "Tabela".
namespace talvero {

// A tooltip that shows the text exactly as it is, on lines no wider than a tooltip's: a text
// wider than one line, or one that looks like markup (tooltips are taken for rich text then), is
// escaped and wraps at its blanks, and anywhere inside a run too wide for a line.
QString literalToolTip(const QString& text);
// The tooltip that shows a file's full path: as it is, but for characters that would break its
// line, which are shown by a sign (see shownName); on lines no wider than a tooltip's, which end
// after a folder separator (or anywhere inside a name too wide for a line).
QString pathToolTip(const QString& path);

// A path for rich text: escaped, wrapping only after a folder separator (or inside a name too
// wide for any tooltip), and with its blanks kept exactly as they are where rich text would
// fold a run of them into one. Its plain text is the path, save for the invisible characters
// that steer the wrapping, and the signs shownName puts for characters that would break a line.
QString richText(const QString& path);

// A tooltip as a screen reader reads it, in the accessible description of a cell: plain text,
// without the invisible characters that only steer where the tooltip's lines wrap.
QString accessibleText(const QString& toolTip);

QString renameFailureToolTip(const RenameRequest& request, const RenameOutcome& outcome);
QString forbiddenNameToolTip(const QString& oldPath, const QString& newPath);
QString deletionFailureToolTip(const QString& path, const DeleteOutcome& outcome);

// What was left off the list and why, one line a reason.
QString leftOutMessage(const LeftOut& leftOut);

} // namespace talvero
