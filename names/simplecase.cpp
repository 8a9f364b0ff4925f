#include "names/simplecase.h"

namespace talvero {

char32_t simpleLower(char32_t character)
{
    if (character == 0x0130) // LATIN CAPITAL LETTER I WITH DOT ABOVE
        return U'i';
    return QChar::toLower(character);
}

char32_t simpleUpper(char32_t character)
{
    // Greek small letters with ypogegrammeni: their simple upper-case forms carry the prosgegrammeni.
    if ((character >= 0x1F80 && character <= 0x1F87) || (character >= 0x1F90 && character <= 0x1F97)
        || (character >= 0x1FA0 && character <= 0x1FA7))
        return character + 8;
    if (character == 0x1FB3 || character == 0x1FC3 || character == 0x1FF3)
        return character + 9;
    return QChar::toUpper(character);
}

QChar simpleLower(QChar unit)
{
    return unit.isSurrogate() ? unit : QChar(char16_t(simpleLower(char32_t(unit.unicode()))));
}

QChar simpleUpper(QChar unit)
{
    return unit.isSurrogate() ? unit : QChar(char16_t(simpleUpper(char32_t(unit.unicode()))));
}

} // namespace talvero
