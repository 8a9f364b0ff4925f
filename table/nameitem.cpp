#include "table/nameitem.h"

#include "table/tabela.h"
#include "table/tooltips.h"

void NameItem::setFailedRenameToolTip(const talvero::RenameRequest& request, const talvero::RenameOutcome& outcome)
{
    toolTipText.clear();
    showsPath = false;
    failedRename = std::make_shared<const FailedRename>(FailedRename {request, outcome});
}

void NameItem::setPathToolTip()
{
    toolTipText.clear();
    failedRename.reset();
    showsPath = true;
}

QVariant NameItem::data(int role) const
{
    if (role != Qt::ToolTipRole)
        return QTableWidgetItem::data(role);
    if (failedRename)
        return talvero::renameFailureToolTip(failedRename->request, failedRename->outcome);
    if (showsPath) {
        const auto* list = qobject_cast<const Tabela*>(tableWidget());
        const int shownRow = row();
        if (list && shownRow >= 0 && shownRow < list->listedPaths().size())
            return talvero::literalToolTip(list->listedPaths().at(shownRow));
        return QVariant();
    }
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
    showsPath = false;
    toolTipText = value.toString();
}
