#include "names/shownname.h"

#include <algorithm>

namespace talvero {

namespace {

constexpr char16_t newlineSign = 0x23CE; // RETURN SYMBOL
// The Unicode block of control pictures draws U+0000 to U+001F at U+2400 on, and U+007F at U+2421.
constexpr char16_t controlPictures = 0x2400;
constexpr char16_t deletePicture = 0x2421;

bool breaksOrHides(char16_t unit)
{
    return unit < 0x20 || unit == 0x7F || unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator;
}

} // namespace

QString shownName(const QString& name)
{
    // Nearly every name shows as it is, and is handed back without a copy.
    const auto found
        = std::find_if(name.cbegin(), name.cend(), [](QChar unit) { return breaksOrHides(unit.unicode()); });
    if (found == name.cend())
        return name;
    QString shown = name;
    for (QChar& unit : shown) {
        const char16_t code = unit.unicode();
        if (!breaksOrHides(code))
            continue;
        if (code == u'\n' || code == QChar::LineSeparator || code == QChar::ParagraphSeparator)
            unit = QChar(newlineSign);
        else if (code == 0x7F)
            unit = QChar(deletePicture);
        else
            unit = QChar(char16_t(controlPictures + code));
    }
    return shown;
}

} // namespace talvero
