#pragma once

#include <QChar>

namespace talvero {

// The simple (one character for one) Unicode case mappings. QChar leaves a character
// unchanged wherever its full mapping takes several characters, even when a simple
// mapping exists: 'İ' lower-cases to 'i', 'ᾳ' upper-cases to 'ᾼ'.
char32_t simpleLower(char32_t character);
char32_t simpleUpper(char32_t character);
QChar simpleLower(QChar unit);
QChar simpleUpper(QChar unit);

} // namespace talvero
