#pragma once

#include <QTableWidgetItem>

// The name cell of a row. Before a sort, each cell is given its row's place in the new
// order, so that the table moves every row (with its selection) in one step.
class NameItem final : public QTableWidgetItem
{
public:
    explicit NameItem(const QString& text) : QTableWidgetItem(text) { }

    int sortRank = 0;

    bool operator<(const QTableWidgetItem& other) const override;
    QTableWidgetItem* clone() const override { return new NameItem(*this); }
};
