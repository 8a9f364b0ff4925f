#include "names/filenameorder.h"

#include "names/simplecase.h"

namespace talvero {

QString fileNameSortKey(const QString& path)
{
    const QStringView fileName = QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    QString key;
    key.reserve(fileName.size());
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        const QChar unit = fileName.at(i);
        if (unit.isHighSurrogate() && i + 1 < fileName.size() && fileName.at(i + 1).isLowSurrogate()) {
            const char32_t lower = simpleLower(QChar::surrogateToUcs4(unit, fileName.at(i + 1)));
            key.append(QChar::fromUcs4(lower));
            ++i;
        } else {
            key.append(simpleLower(unit));
        }
    }
    return key;
}

bool fileNameLess(const QString& path, const QString& otherPath)
{
    return fileNameSortKey(path) < fileNameSortKey(otherPath);
}

} // namespace talvero
