#pragma once

#include "engine/renameengine.h"

#include <QIcon>
#include <QString>
#include <QTableWidgetItem>

#include <memory>

// A cell of the preview column. It keeps only the name it shows and what kind of row it is;
// its colour, icon and tooltip are written out when the view asks for them, so that a
// preview of 100,000 rows holds no tooltip text nor colour per row, and its cells can be
// made away from the window, which then only puts them in place.
class PreviewItem final : public QTableWidgetItem
{
public:
    // Why a row is refused, shared by every row refused for one reason alike.
    struct Refusal
    {
        QIcon icon;
        // Where set, the tooltip itself; otherwise it is written from the rename and its outcome.
        QString toolTip;
        talvero::RenameRequest request;
        talvero::RenameOutcome outcome;
    };

    // The new name Rename would give the row.
    static PreviewItem* renamed(const QString& newName);
    // The row's own name, greyed: Rename leaves the row alone.
    static PreviewItem* unchanged(const QString& name);
    // The row's own name, marked: Rename would refuse it.
    static PreviewItem* refused(const QString& name, std::shared_ptr<const Refusal> why);

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QTableWidgetItem* clone() const override { return new PreviewItem(*this); }

private:
    enum class Kind : quint8 {
        Renamed,
        Unchanged,
        Refused,
    };

    PreviewItem(const QString& name, Kind kind, std::shared_ptr<const Refusal> why = nullptr);
    PreviewItem(const PreviewItem& other) = default;

    QVariant toolTip() const;
    QString description() const;

    QString name;
    std::shared_ptr<const Refusal> why;
    Kind kind;
};
