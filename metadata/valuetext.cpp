/*
 * Makes a text a file holds fit for a file name, and cuts a text to a given number of characters
 * as a reader sees them.
 */
#include "metadata/valuetext.h"

#include "names/forbiddencharacters.h"

#include <QTextBoundaryFinder>

namespace talvero::metadata {

QString cleanValueText(QStringView text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A whole surrogate pair is kept, and a lone half of one is dropped below.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            cleaned.append(unit).append(text.at(i + 1));
            ++i;
            continue;
        }
        if (unit.isSurrogate() || unit.category() == QChar::Other_Control || unit == QChar(0xFFFE)
            || unit == QChar(0xFFFF) || unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator)
            continue;
        cleaned.append(forbiddenCharacters.contains(unit) ? QChar(QLatin1Char('_')) : unit);
    }
    // Trimming comes last, so blanks left at either end once control characters are dropped go
    // too.
    return cleaned.trimmed();
}

QString leftCharacters(const QString& text, int characters)
{
    if (characters <= 0)
        return QString();
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int counted = 0;
    while (boundaries.toNextBoundary() >= 0) {
        // Each boundary ends one character. For "e", a combining accent, then "x", 1 gives the
        // first two units, keeping the accent.
        if (++counted == characters)
            return text.left(boundaries.position());
    }
    // A text with fewer characters than asked for, an empty one included, comes back whole.
    return text;
}

} // namespace talvero::metadata
