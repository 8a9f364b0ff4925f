#pragma once

#include <QString>

#include <cstdio>

namespace talvero {

// Writes text meant for a person or a script to standard output or error: UTF-8 with "\n" line
// ends into a pipe or a file on every system; a Windows console, whose code page may lack the
// letters of the text, is given it in UTF-16.
void writeTerminalText(std::FILE* stream, const QString& text);

} // namespace talvero
