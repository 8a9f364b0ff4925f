#pragma once

#include "engine/renameengine.h"

#include <QTableWidgetItem>

#include <memory>

// The name cell of a row.
class NameItem final : public QTableWidgetItem
{
public:
    explicit NameItem(const QString& text) : QTableWidgetItem(text) { }

    // The tooltip of a refused rename, written out only when it is shown.
    void setFailedRenameToolTip(const talvero::RenameRequest& request, const talvero::RenameOutcome& outcome);
    // The tooltip of a row that shows its file as it is: the file's full path as the list holds
    // it for the row, written out only when it is shown.
    void setPathToolTip();

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

    QTableWidgetItem* clone() const override { return new NameItem(*this); }

private:
    struct FailedRename
    {
        talvero::RenameRequest request;
        talvero::RenameOutcome outcome;
    };

    // The tooltip is kept here rather than among the item's values: it changes nothing the
    // view paints, so the view need not hear of it, and a list of 100,000 renamed or refused
    // files would otherwise hold as many long texts.
    QString toolTipText;
    std::shared_ptr<const FailedRename> failedRename;
    bool showsPath = false;
};
