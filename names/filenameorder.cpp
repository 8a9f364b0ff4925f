#include "names/filenameorder.h"

#include "names/simplecase.h"

#include <algorithm>
#include <numeric>

namespace talvero {

namespace {

QStringView fileNameIn(const QString& path)
{
    return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Writes the key of the name from out on, and returns where it ends. A lower-case letter
// never takes more code units than its capital here, so the key fits in the name's length.
QChar* writeSortKey(QStringView fileName, QChar* out)
{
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
    return out;
}

} // namespace

QString fileNameSortKey(const QString& path)
{
    const QStringView fileName = fileNameIn(path);
    QString key(fileName.size(), Qt::Uninitialized);
    const QChar* end = writeSortKey(fileName, key.data());
    key.truncate(end - key.constData());
    return key;
}

bool fileNameLess(const QString& path, const QString& otherPath)
{
    return fileNameSortKey(path) < fileNameSortKey(otherPath);
}

FileNameSortKeys::FileNameSortKeys(const QStringList& paths)
{
    // A name is never longer than its path, whose length is known without reading its text:
    // each path is then read once.
    qsizetype room = 0;
    for (const QString& path : paths)
        room += path.size();
    buffer.resize(room);
    starts.reserve(paths.size() + 1);
    QChar* const first = buffer.data();
    QChar* out = first;
    for (const QString& path : paths) {
        starts.append(out - first);
        out = writeSortKey(fileNameIn(path), out);
    }
    starts.append(out - first);
}

QList<int> FileNameSortKeys::stableOrder(bool descending) const
{
    const auto before = [this, descending](int a, int b) { return descending ? at(b) < at(a) : at(a) < at(b); };
    const auto after = [&before](int a, int b) { return before(b, a); };
    QList<int> order(size());
    std::iota(order.begin(), order.end(), 0);
    if (std::is_sorted(order.cbegin(), order.cend(), before))
        return order;
    // A list sorted one way is often sorted next the other way (the header's click does so):
    // the runs of equal keys then go in reverse, each keeping its own order, with no sort.
    if (std::is_sorted(order.cbegin(), order.cend(), after)) {
        auto place = order.begin();
        for (int end = int(size()); end > 0;) {
            int begin = end - 1;
            while (begin > 0 && at(begin - 1) == at(begin))
                --begin;
            std::iota(place, place + (end - begin), begin);
            place += end - begin;
            end = begin;
        }
        return order;
    }
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

} // namespace talvero
