/*
 * Turns each file's values into one sortable date and orders files by it. dateSortKey takes the
 * first held of date taken, recorded and modified, in that order, and orderByKeys sorts positions
 * by those keys. Example: keys {5, none, 3} give the order {2, 0, 1}.
 */
#include "metadata/dateorder.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace talvero::metadata {

FieldSet dateTakenSortFields()
{
    return {Field::Taken, Field::Recorded, Field::Modified};
}

qint64 dateSortKey(const FieldValues& values, FieldSet fields)
{
    for (Field field : {Field::Taken, Field::Recorded, Field::Modified}) {
        if (fields.contains(field) && values[field].isHeld())
            return values[field].date.toMSecsSinceEpoch();
    }
    // The largest qint64 puts files holding no date after every real date.
    return std::numeric_limits<qint64>::max();
}

QList<int> orderByKeys(const QList<qint64>& keys)
{
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys.at(a) < keys.at(b); });
    return order;
}

} // namespace talvero::metadata
