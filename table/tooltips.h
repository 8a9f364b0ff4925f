#pragma once

#include <QString>

namespace talvero {

// A tooltip that shows the text exactly as it is. Tooltips are taken for rich text when
// they look like markup, so a path such as "/tmp/<b>x</b>.txt" is escaped and wrapped.
QString literalToolTip(const QString& text);

} // namespace talvero
