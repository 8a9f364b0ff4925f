#pragma once

#include <QString>

#include <optional>

// The five ways of computing a new file name. Each takes a file name (no folder) and
// gives the new one; std::nullopt means the operation leaves that file alone.
// Positions and lengths count UTF-16 code units.
namespace talvero {

enum class Placement {
    Prefix,
    Suffix,
    Position,
};

// The first checked choice wins, in the order the panel lists them.
std::optional<Placement> placementFrom(bool prefix, bool suffix, bool position);

QString insertedName(const QString& fileName, const QString& text, Placement placement, int position);

// "00" to "09" below ten, the plain number from ten on.
QString numberText(int value);
// The number of the file at a place of the walk: start + position * increment, held at the
// ends of the 32-bit range instead of overflowing.
int runningNumber(int start, int increment, int position);
QString numberedName(const QString& fileName, int value, Placement placement, int position);

// Search ignores letter case; an empty search text matches before every character and at the end.
std::optional<QString> replacedName(const QString& fileName, const QString& search, const QString& replacement);

std::optional<QString> nameWithoutText(const QString& fileName, const QString& text);
// Deletes count characters of the base name from index from, or all of them to its end.
std::optional<QString> nameWithoutRange(const QString& fileName, int from, int count, bool untilEnd);

enum class CaseChange {
    Upper,
    Lower,
    CapitalizeEveryWord,
    Invert,
};

std::optional<CaseChange> caseChangeFrom(bool upper, bool lower, bool capitalizeEveryWord, bool invert);
QString caseChangedName(const QString& fileName, CaseChange change);

// Lower case, then an upper-case letter at the start and after every blank (U+0020 only).
QString capitalizeEveryWord(const QString& text);
// Upper-case letters become lower case and everything else upper case, one code unit for one.
QString invertCase(const QString& text);

} // namespace talvero
