/*
 * Turns timer readings into seconds, reduces the runs of each figure to their median, and formats
 * those medians as milliseconds or ratios for the printed table.
 */
#include "bench/measure.h"

#include <algorithm>

namespace bench {

double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // An even count averages the two middle values, so 1, 3, 4, 9 gives 3.5; an odd count takes
    // the middle one.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString milliseconds(double value)
{
    return QString::number(value * 1000, 'f', 1) + QStringLiteral(" ms");
}

QString ratioText(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("x");
}

} // namespace bench
