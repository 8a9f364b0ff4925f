#include "table/nameitem.h"

#include "table/tooltips.h"

void NameItem::setFailedRenameToolTip(const talvero::RenameRequest& request, const talvero::RenameOutcome& outcome)
{
    toolTipText.clear();
    failedRename = std::make_shared<const FailedRename>(FailedRename {request, outcome});
}

QVariant NameItem::data(int role) const
{
    if (role != Qt::ToolTipRole)
        return QTableWidgetItem::data(role);
    if (failedRename)
        return talvero::renameFailureToolTip(failedRename->request, failedRename->outcome);
    if (toolTipText.isNull())
        return QVariant();
    return toolTipText;
}

void NameItem::setData(int role, const QVariant& value)
{
    if (role != Qt::ToolTipRole) {
        QTableWidgetItem::setData(role, value);
        return;
    }
    failedRename.reset();
    toolTipText = value.toString();
}
