/*
 * Shows string cells through shownName; other values keep the default display text.
 */
#include "table/shownnamedelegate.h"

#include "names/shownname.h"

QString ShownNameDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (value.typeId() == QMetaType::QString)
        return talvero::shownName(value.toString());
    return QStyledItemDelegate::displayText(value, locale);
}
