#pragma once

#include <QStringView>

namespace talvero {

// What Windows makes of a file name beyond the characters it forbids everywhere: some names
// stand for devices in every folder, and a name's trailing dots and blanks are dropped by the
// system's own path rules, so that the file would get another name than the one asked for
// (or one that most programs cannot open).
enum class WindowsNameRule {
    Allowed,
    DeviceName, // CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with or without an extension
    EndsInDotOrBlank,
};

WindowsNameRule windowsNameRule(QStringView name);

} // namespace talvero
