#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace talvero {

// The key by which the list is sorted: the file name with every character mapped to lower
// case on its own (the same in every locale), compared code unit by code unit.
QString fileNameSortKey(const QString& path);

bool fileNameLess(const QString& path, const QString& otherPath);

// The sort keys of many paths, made at once into one buffer: sorting a list of 100,000
// files then makes no string for each of them, and compares keys that lie side by side.
class FileNameSortKeys
{
public:
    explicit FileNameSortKeys(const QStringList& paths);

    QStringView at(qsizetype index) const
    {
        return QStringView(buffer).mid(starts.at(index), starts.at(index + 1) - starts.at(index));
    }

    qsizetype size() const { return starts.size() - 1; }

    // The places of the paths in the list sorted by these keys, ascending or descending; paths
    // with equal keys keep their order.
    QList<int> stableOrder(bool descending) const;

private:
    QString buffer;
    QList<qsizetype> starts; // one more than there are paths: each key ends where the next starts
};

} // namespace talvero
