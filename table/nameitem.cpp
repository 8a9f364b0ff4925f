#include "table/nameitem.h"

// The list makes every name cell a NameItem before it sorts, and a sort compares only the
// cells of one column, so the other cell is a NameItem too.
bool NameItem::operator<(const QTableWidgetItem& other) const
{
    return sortRank < static_cast<const NameItem&>(other).sortRank;
}
