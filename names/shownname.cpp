#include "names/shownname.h"

#include <algorithm>

namespace talvero {

namespace {

constexpr char16_t newlineSign = 0x23CE; // RETURN SYMBOL
// The Unicode block of control pictures draws U+0000 to U+001F from U+2400 on.
constexpr char16_t controlPictures = 0x2400;

bool breaksALine(char16_t unit)
{
    return (unit >= 0x0A && unit <= 0x0D) || unit == 0x85 || unit == QChar::LineSeparator
        || unit == QChar::ParagraphSeparator;
}

} // namespace

QString shownName(const QString& name)
{
    // Nearly every name shows as it is, and is handed back without a copy.
    if (std::none_of(name.cbegin(), name.cend(), [](QChar unit) { return breaksALine(unit.unicode()); }))
        return name;
    QString shown = name;
    for (QChar& unit : shown) {
        const char16_t code = unit.unicode();
        if (!breaksALine(code))
            continue;
        // A carriage return, a vertical tab and a form feed have pictures of their own.
        unit = code >= 0x0B && code <= 0x0D ? QChar(char16_t(controlPictures + code)) : QChar(newlineSign);
    }
    return shown;
}

} // namespace talvero
