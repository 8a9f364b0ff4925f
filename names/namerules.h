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

// How many digits a running number has at least: shorter numbers get zeros in front, longer
// ones are never cut. Auto gives every number of a batch the width of its largest.
constexpr int autoDigits = 0;
constexpr int defaultDigits = 2;
constexpr int maximumDigits = 10; // the width of the largest 32-bit number

// The number with zeros in front up to the given width ("00" to "09" below ten and the plain
// number from ten on, with the default width of two). A negative number keeps its sign first.
QString numberText(int value, int digits = defaultDigits);
// How many digits a number has, its sign left out.
int digitCount(int value);
// The number of the file at a place of the walk: start + position * increment, held at the
// ends of the 32-bit range instead of overflowing.
int runningNumber(int start, int increment, int position);
QString numberedName(const QString& fileName, int value, Placement placement, int position, int digits = defaultDigits);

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
