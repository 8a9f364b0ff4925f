#include "table/tooltips.h"

#include <QTextDocument>

namespace talvero {

QString literalToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace talvero
