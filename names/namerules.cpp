/*
 * Computes new file names for insert, numbering, replace, delete and case change, touching only
 * the base name and carrying the suffix over with its dot. Each public function splits the name
 * into views with splitName and builds the result in one piece with withBaseName or inserted. An
 * operation that leaves a name alone reports that with std::nullopt. Case changes take a fast path
 * for pure-ASCII base names and otherwise use Qt's conversions or the simple mappings.
 * placementFrom and caseChangeFrom turn check boxes into one choice.
 */
#include "names/namerules.h"

#include "names/nameparts.h"
#include "names/simplecase.h"

#include <algorithm>
#include <limits>

namespace talvero {

namespace {

// A file name's base name and suffix as views into it: inserting into many names at once
// then builds each new name in one piece.
struct SplitName
{
    QStringView baseName;
    QStringView suffix;
    bool hasDot = false;
};

SplitName splitName(QStringView fileName)
{
    const qsizetype lastDot = fileName.lastIndexOf(QLatin1Char('.'));
    if (lastDot < 0)
        return SplitName {fileName, QStringView(), false};
    return SplitName {fileName.left(lastDot), fileName.mid(lastDot + 1), true};
}

// The file name with a new base name, made in one piece: the "." only where the name had one.
QString withBaseName(const SplitName& name, QStringView newBaseName)
{
    QString result;
    result.reserve(newBaseName.size() + (name.hasDot ? name.suffix.size() + 1 : 0));
    result.append(newBaseName);
    if (name.hasDot)
        result.append(QLatin1Char('.')).append(name.suffix);
    return result;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.unicode() < 0x80; });
}

// Letter case of a text of ASCII characters alone, where every mapping, full or simple, is
// one letter for one: many names are such, and the general conversion costs several times as much.
QString asciiCaseChanged(QStringView text, CaseChange change)
{
    // Every unit maps to one unit, so the result is sized up front and written through a pointer.
    // before starts as a blank so the first letter counts as a word start, and it tracks the
    // original unit.
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    char16_t before = u' ';
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        const bool upper = c >= u'A' && c <= u'Z';
        const bool lower = c >= u'a' && c <= u'z';
        bool toUpper = false;
        switch (change) {
        case CaseChange::Upper:
            toUpper = true;
            break;
        case CaseChange::Lower:
            break;
        case CaseChange::CapitalizeEveryWord:
            // Any letter not after a blank is lowered: "hELLO wORLD" becomes "Hello World".
            toUpper = before == u' ';
            break;
        case CaseChange::Invert:
            // Upper-case letters go down and everything else is asked to go up, which only changes
            // a to z.
            toUpper = !upper;
            break;
        }
        char16_t changed = c;
        if (toUpper && lower)
            changed = c - (u'a' - u'A');
        else if (!toUpper && upper)
            changed = c + (u'a' - u'A');
        *out++ = QChar(changed);
        before = c;
    }
    return result;
}

// Position mode puts the text inside the base name or right after it; a position past
// the end of the base name never pads the name.
QString inserted(QStringView fileName, QStringView text, Placement placement, int position)
{
    const SplitName name = splitName(fileName);
    // The default place is the end of the base name, used for Suffix and for a position below zero
    // or past the end. For "photo.jpg" and "_1", position 2 gives "ph_1oto.jpg" and position 9
    // gives "photo_1.jpg".
    qsizetype at = name.baseName.size();
    if (placement == Placement::Prefix)
        at = 0;
    else if (placement == Placement::Position && position >= 0 && position <= name.baseName.size())
        at = position;

    QString result;
    // The suffix is already counted in fileName.size(); the extra one is for the dot.
    result.reserve(fileName.size() + text.size() + 1);
    result.append(name.baseName.left(at)).append(text).append(name.baseName.mid(at));
    if (name.hasDot)
        result.append(QLatin1Char('.')).append(name.suffix);
    return result;
}

} // namespace

std::optional<Placement> placementFrom(bool prefix, bool suffix, bool position)
{
    if (prefix)
        return Placement::Prefix;
    if (suffix)
        return Placement::Suffix;
    if (position)
        return Placement::Position;
    return std::nullopt;
}

QString insertedName(const QString& fileName, const QString& text, Placement placement, int position)
{
    return inserted(fileName, text, placement, position);
}

QString numberText(int value, int digits)
{
    // Widening before qAbs keeps the lowest int from overflowing. The zeros pad the magnitude and
    // the sign goes in front: -5 with 3 digits gives "-005". Digits 0 never pads.
    const QString magnitude = QString::number(qAbs(qint64(value)));
    const QString padded = magnitude.size() < digits ? magnitude.rightJustified(digits, QLatin1Char('0')) : magnitude;
    return value < 0 ? QLatin1Char('-') + padded : padded;
}

int digitCount(int value)
{
    return int(QString::number(qAbs(qint64(value))).size());
}

int runningNumber(int start, int increment, int position)
{
    // Computed in 64 bits, then clamped: start 2147483640, increment 5 and position 3 give
    // 2147483655, held at 2147483647.
    const qint64 value = qint64(start) + qint64(increment) * qint64(position);
    return int(qBound(qint64(std::numeric_limits<int>::min()), value, qint64(std::numeric_limits<int>::max())));
}

QString numberedName(const QString& fileName, int value, Placement placement, int position, int digits)
{
    return inserted(fileName, numberText(value, digits), placement, position);
}

std::optional<QString> replacedName(const QString& fileName, const QString& search, const QString& replacement)
{
    const SplitName name = splitName(fileName);
    // The contains check tells a name without a match apart, which gets nullopt rather than an
    // unchanged name. Base "text" of "text.txt" with "t" to "T" gives "TexT.txt"; the suffix is
    // untouched.
    if (!name.baseName.contains(search, Qt::CaseInsensitive))
        return std::nullopt;
    return withBaseName(name, name.baseName.toString().replace(search, replacement, Qt::CaseInsensitive));
}

std::optional<QString> nameWithoutText(const QString& fileName, const QString& text)
{
    const SplitName name = splitName(fileName);
    if (!name.baseName.contains(text, Qt::CaseInsensitive))
        return std::nullopt;
    return withBaseName(name, name.baseName.toString().remove(text, Qt::CaseInsensitive));
}

std::optional<QString> nameWithoutRange(const QString& fileName, int from, int count, bool untilEnd)
{
    const SplitName name = splitName(fileName);
    const qsizetype length = name.baseName.size();
    // A start outside the base name leaves the file alone, and every start does so for an empty
    // base name.
    if (from < 0 || from >= length)
        return std::nullopt;
    // A count beyond the base name works like until-end. For "report.pdf" from 2, count 3 gives
    // "ret.pdf" and until-end gives "re.pdf".
    if (untilEnd || count > length)
        return withBaseName(name, name.baseName.left(from));
    return withBaseName(name, name.baseName.toString().remove(from, count));
}

std::optional<CaseChange> caseChangeFrom(bool upper, bool lower, bool capitalizeEveryWord, bool invert)
{
    if (upper)
        return CaseChange::Upper;
    if (lower)
        return CaseChange::Lower;
    if (capitalizeEveryWord)
        return CaseChange::CapitalizeEveryWord;
    if (invert)
        return CaseChange::Invert;
    return std::nullopt;
}

QString caseChangedName(const QString& fileName, CaseChange change)
{
    const SplitName name = splitName(fileName);
    // Pure-ASCII base names skip the copy into a QString and Qt's case tables.
    if (isAscii(name.baseName))
        return withBaseName(name, asciiCaseChanged(name.baseName, change));
    const QString baseName = name.baseName.toString();
    switch (change) {
    case CaseChange::Upper:
        return withBaseName(name, baseName.toUpper());
    case CaseChange::Lower:
        return withBaseName(name, baseName.toLower());
    case CaseChange::CapitalizeEveryWord:
        return withBaseName(name, capitalizeEveryWord(baseName));
    case CaseChange::Invert:
        return withBaseName(name, invertCase(baseName));
    }
    // Reached only for a value outside the four enumerators; the name comes back unchanged.
    return fileName;
}

QString capitalizeEveryWord(const QString& text)
{
    // The loop runs over the lowered text, whatever its length, and simpleUpper raises each word
    // start one unit for one.
    QString result = text.toLower();
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (i == 0 || result.at(i - 1) == QLatin1Char(' '))
            result[i] = simpleUpper(result.at(i));
    }
    return result;
}

QString invertCase(const QString& text)
{
    QString result = text;
    // Only Letter_Uppercase goes down. Surrogate halves pass through unchanged, so letters outside
    // the Basic Multilingual Plane keep their case.
    for (QChar& unit : result)
        unit = unit.category() == QChar::Letter_Uppercase ? simpleLower(unit) : simpleUpper(unit);
    return result;
}

} // namespace talvero
