#pragma once

#include <QStyledItemDelegate>

// Paints the list's names as a reader can see them (see shownName): a name that holds a
// newline shows it as a sign, on one line, rather than cut off at the newline. What the cells
// hold, and what an editor opened on a name starts with, is the name itself.
class ShownNameDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ShownNameDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
