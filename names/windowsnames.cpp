#include "names/windowsnames.h"

#include <QString>

namespace talvero {

namespace {

bool isDeviceName(QStringView stem)
{
    static const QLatin1String plainNames[] = {
        QLatin1String("CON"),
        QLatin1String("PRN"),
        QLatin1String("AUX"),
        QLatin1String("NUL"),
        QLatin1String("CONIN$"),
        QLatin1String("CONOUT$"),
    };
    for (const QLatin1String device : plainNames) {
        if (stem.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    // COM1 to COM9 and LPT1 to LPT9; Windows counts the superscript digits ¹ ² ³ as digits here.
    if (stem.size() != 4)
        return false;
    const QStringView port = stem.left(3);
    if (port.compare(QLatin1String("COM"), Qt::CaseInsensitive) != 0
        && port.compare(QLatin1String("LPT"), Qt::CaseInsensitive) != 0)
        return false;
    const char16_t digit = stem.at(3).unicode();
    return (digit >= u'1' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' || digit == u'\u00B3';
}

} // namespace

WindowsNameRule windowsNameRule(QStringView name)
{
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return WindowsNameRule::EndsInDotOrBlank;
    // The device is named by what comes before the first dot, blanks before that dot dropped:
    // "nul.txt", "NUL.tar.gz" and "Con .txt" all open a device.
    qsizetype stemEnd = name.indexOf(QLatin1Char('.'));
    if (stemEnd < 0)
        stemEnd = name.size();
    QStringView stem = name.left(stemEnd);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    return isDeviceName(stem) ? WindowsNameRule::DeviceName : WindowsNameRule::Allowed;
}

} // namespace talvero
