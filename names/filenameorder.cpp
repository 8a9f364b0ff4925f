#include "names/filenameorder.h"

#include "names/simplecase.h"

#include <algorithm>
#include <numeric>

namespace talvero {

namespace {

QStringView fileNameIn(const QString& path)
{
    const QChar* const begin = path.constData();
    const QChar* const end = begin + path.size();
    const QChar* name = end;
    while (name != begin && name[-1] != QLatin1Char('/'))
        --name;
    return QStringView(name, end);
}

// Writes the key of the file name that ends the text from out on, and returns where it ends;
// a '/' in the text starts the key over, and nameStart tells where in the text the name
// began. A lower-case letter never takes more code units than its capital here, so the key
// fits in the name's length.
QChar* writeSortKey(QStringView text, QChar* out, qsizetype& nameStart)
{
    QChar* const key = out;
    nameStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // Most names are plain ASCII, whose lower case needs no table.
        if (unit < 0x80) {
            if (unit == u'/') {
                out = key;
                nameStart = i + 1;
            } else {
                *out++ = QChar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
            }
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t lower = simpleLower(QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()));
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
    qsizetype nameStart = 0;
    const QChar* end = writeSortKey(fileName, key.data(), nameStart);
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
    // The files of a folder come one after another, and their names all begin where the
    // folder's path ends: a name is read from there on, and looked for from the path's end
    // only where the path does not go on from a '/' there.
    qsizetype nameStart = 0;
    for (const QString& path : paths) {
        starts.append(out - first);
        if (nameStart == 0 || nameStart > path.size() || path.at(nameStart - 1) != QLatin1Char('/'))
            nameStart = path.size() - fileNameIn(path).size();
        qsizetype furtherIn = 0;
        out = writeSortKey(QStringView(path).mid(nameStart), out, furtherIn);
        nameStart += furtherIn;
    }
    starts.append(out - first);
}

namespace {

// A key's first code units packed into two numbers, so that most comparisons of a sort
// compare numbers and read no key. A key shorter than the packed units ends in zeros: it
// compares below a longer key that begins with it, and where the numbers are equal the
// keys themselves decide.
struct LeadingUnits
{
    quint64 first;
    quint64 second;
    int index;
};

quint64 packedUnits(QStringView key, qsizetype from)
{
    quint64 packed = 0;
    for (qsizetype i = from; i < from + 4; ++i)
        packed = packed << 16 | (i < key.size() ? key.at(i).unicode() : 0u);
    return packed;
}

} // namespace

QList<int> FileNameSortKeys::stableOrder(bool descending) const
{
    QList<LeadingUnits> entries(size());
    for (int index = 0; index < int(size()); ++index) {
        const QStringView key = at(index);
        entries[index] = {packedUnits(key, 0), packedUnits(key, 4), index};
    }
    const auto less = [this](const LeadingUnits& a, const LeadingUnits& b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (a.second != b.second)
            return a.second < b.second;
        return at(a.index) < at(b.index);
    };
    const auto before = [&less, descending](const LeadingUnits& a, const LeadingUnits& b) {
        return descending ? less(b, a) : less(a, b);
    };
    const auto after = [&before](const LeadingUnits& a, const LeadingUnits& b) { return before(b, a); };
    const auto equal = [this](const LeadingUnits& a, const LeadingUnits& b) {
        return a.first == b.first && a.second == b.second && at(a.index) == at(b.index);
    };
    QList<int> order(size());
    if (std::is_sorted(entries.cbegin(), entries.cend(), before)) {
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    // A list sorted one way is often sorted next the other way (the header's click does so):
    // the runs of equal keys then go in reverse, each keeping its own order, with no sort.
    if (std::is_sorted(entries.cbegin(), entries.cend(), after)) {
        auto place = order.begin();
        for (int end = int(size()); end > 0;) {
            int begin = end - 1;
            while (begin > 0 && equal(entries.at(begin - 1), entries.at(begin)))
                --begin;
            std::iota(place, place + (end - begin), begin);
            place += end - begin;
            end = begin;
        }
        return order;
    }
    std::stable_sort(entries.begin(), entries.end(), before);
    std::transform(
        entries.cbegin(), entries.cend(), order.begin(), [](const LeadingUnits& entry) { return entry.index; });
    return order;
}

} // namespace talvero
