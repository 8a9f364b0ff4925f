#pragma once

#include "bench/measure.h"

#include <QString>

namespace bench {

// "talvero rename" with a one-step recipe over count files, beside the bare renameat2 loop, mmv and
// file-rename giving the same names to as many files in the same run; and its --dry-run beside a
// bare walk of the folder. Records under base, which it empties again.
void measureCommandLine(int count, int run, const QString& base, Figures& figures);

// The peak resident set of "talvero rename" over count files, in kilobytes; 0 where it could not
// be measured.
long commandLinePeakKilobytes(int count, const QString& base);

} // namespace bench
