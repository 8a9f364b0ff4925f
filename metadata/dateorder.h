#pragma once

#include "metadata/metadatareader.h"

#include <QList>

namespace talvero::metadata {

// The fields a sort by date taken reads: a photo's date taken, else a video's time of recording,
// else the file's modification time.
FieldSet dateTakenSortFields();

// The time a file sorts by, as milliseconds of its wall-clock time: the first of the fields
// given (in the order of dateTakenSortFields) that the file holds. Files with none come last.
qint64 dateSortKey(const FieldValues& values, FieldSet fields);

// The places of the files in the order of their keys, earliest first; equal keys keep their order.
QList<int> orderByKeys(const QList<qint64>& keys);

} // namespace talvero::metadata
