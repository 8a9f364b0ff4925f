#include "names/filenameorder.h"

#include "names/simplecase.h"

namespace talvero {

QString fileNameSortKey(const QString& path)
{
    const QStringView fileName = QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // A lower-case letter never takes more code units than its capital here, so the key
    // fits in the name's length.
    QString key(fileName.size(), Qt::Uninitialized);
    QChar* out = key.data();
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        const char16_t unit = fileName.at(i).unicode();
        // Most names are plain ASCII, whose lower case needs no table.
        if (unit < 0x80) {
            *out++ = QChar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < fileName.size() && fileName.at(i + 1).isLowSurrogate()) {
            const char32_t lower = simpleLower(QChar::surrogateToUcs4(unit, fileName.at(i + 1).unicode()));
            for (const char16_t part : QChar::fromUcs4(lower))
                *out++ = QChar(part);
            ++i;
        } else {
            *out++ = simpleLower(QChar(unit));
        }
    }
    key.truncate(out - key.constData());
    return key;
}

bool fileNameLess(const QString& path, const QString& otherPath)
{
    return fileNameSortKey(path) < fileNameSortKey(otherPath);
}

} // namespace talvero
