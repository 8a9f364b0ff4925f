#include "table/previewitem.h"

#include "names/nameparts.h"
#include "table/tabela.h"
#include "table/tooltips.h"

#include <QBrush>
#include <QPalette>

PreviewItem::PreviewItem(const QString& name, Kind kind, std::shared_ptr<const Refusal> why)
    : name(name), why(std::move(why)), kind(kind)
{
    // Read-only: the new name is what Rename would give; it is not typed here.
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

PreviewItem* PreviewItem::renamed(const QString& newName)
{
    return new PreviewItem(newName, Kind::Renamed);
}

PreviewItem* PreviewItem::unchanged(const QString& name)
{
    return new PreviewItem(name, Kind::Unchanged);
}

PreviewItem* PreviewItem::refused(const QString& name, std::shared_ptr<const Refusal> why)
{
    return new PreviewItem(name, Kind::Refused, std::move(why));
}

QVariant PreviewItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return name;
    case Qt::ForegroundRole:
        if (kind == Kind::Unchanged && tableWidget())
            return QBrush(tableWidget()->palette().color(QPalette::Disabled, QPalette::Text));
        break;
    case Qt::DecorationRole:
        if (kind == Kind::Refused)
            return why->icon;
        break;
    case Qt::ToolTipRole:
        return toolTip();
    case Qt::AccessibleDescriptionRole:
        return description();
    default:
        break;
    }
    return QTableWidgetItem::data(role);
}

void PreviewItem::setData(int role, const QVariant& value)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        name = value.toString();
    else
        QTableWidgetItem::setData(role, value);
}

// What a screen reader says of the cell besides the name it shows: which of the three it is.
QString PreviewItem::description() const
{
    switch (kind) {
    case Kind::Renamed:
        return Tabela::tr("New name");
    case Kind::Unchanged:
        return Tabela::tr("Unchanged");
    case Kind::Refused:
        return Tabela::tr("Refused: %1").arg(talvero::accessibleText(toolTip().toString()));
    }
    return QString();
}

QVariant PreviewItem::toolTip() const
{
    switch (kind) {
    case Kind::Renamed: {
        // The new path is the row's folder with the new name: the column is cleared whenever
        // a row's path changes, so the row's path is still the one the name was worked out for.
        const auto* table = qobject_cast<const Tabela*>(tableWidget());
        if (!table)
            break;
        const QString& oldPath = table->listedPaths().at(row());
        return talvero::pathToolTip(oldPath.left(talvero::fileNameStart(oldPath)) + name);
    }
    case Kind::Refused:
        if (!why->toolTip.isNull())
            return why->toolTip;
        return talvero::renameFailureToolTip(why->request, why->outcome);
    case Kind::Unchanged:
        break;
    }
    return QVariant();
}
