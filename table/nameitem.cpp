/*
 * The name cell works out its text and tooltip when the view asks, from the path the list holds
 * for its row. setData keeps track of what the item holds beside that: ownRoles marks the roles
 * with values of their own, and explanation holds a tooltip that replaces the path. lookAlikeKind
 * reads these flags to tell whether two items look the same.
 */
#include "table/nameitem.h"

#include "names/nameparts.h"
#include "table/tabela.h"
#include "table/tooltips.h"

#include <QIcon>

const QString* NameItem::rowPath() const
{
    // Null when the item is in no table or in a table that is not a Tabela.
    const auto* list = qobject_cast<const Tabela*>(tableWidget());
    if (!list)
        return nullptr;
    const int shownRow = row();
    // row() is negative when the item is in no table; a row past the listed paths also gives null.
    if (shownRow < 0 || shownRow >= list->listedPaths().size())
        return nullptr;
    return &list->listedPaths().at(shownRow);
}

void NameItem::showFileName()
{
    if (showsFileName)
        return;
    showsFileName = true;
    // The stored text goes; the view hears that the cell's text changed.
    QTableWidgetItem::setData(Qt::DisplayRole, QVariant());
}

void NameItem::setFailedRenameToolTip(const talvero::RenameRequest& request, const talvero::RenameOutcome& outcome)
{
    // The failure tooltip replaces the path; its text is written only in data, from the stored
    // request and outcome.
    showsPath = false;
    explanation = std::make_shared<const Explanation>(
        Explanation {QString(), std::make_shared<const FailedRename>(FailedRename {request, outcome})});
}

void NameItem::setPathToolTip()
{
    explanation.reset();
    showsPath = true;
}

int NameItem::lookAlikeKind() const
{
    // Only items that show their file's name, with no tooltip text and no own roles, get a kind.
    // Flags fill the higher bits and showsPath the lowest, e.g. flags 0x21 with the path gives
    // 0x43.
    if (!showsFileName || explanation || ownRoles != 0)
        return -1;
    return int(flags()) << 1 | int(showsPath);
}

QVariant NameItem::data(int role) const
{
    // Display and edit both give the file name of the row's path, or an empty value while there is
    // no path.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && showsFileName) {
        const QString* path = rowPath();
        return path ? QVariant(talvero::fileNameOf(*path)) : QVariant();
    }
    // A screen reader reads why a marked row was not renamed or deleted, which only the
    // mark's tooltip says otherwise.
    if (role == Qt::AccessibleDescriptionRole)
        return explanation ? talvero::accessibleText(data(Qt::ToolTipRole).toString()) : QString();
    if (role != Qt::ToolTipRole)
        return QTableWidgetItem::data(role);
    // A failed rename's tooltip comes before plain tooltip text, and both come before the path.
    if (explanation && explanation->failedRename)
        return talvero::renameFailureToolTip(explanation->failedRename->request, explanation->failedRename->outcome);
    if (explanation)
        return explanation->text;
    if (showsPath) {
        const QString* path = rowPath();
        return path ? QVariant(talvero::pathToolTip(*path)) : QVariant();
    }
    return QVariant();
}

void NameItem::setData(int role, const QVariant& value)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // Written text stops the cell following its row's file until showFileName.
        showsFileName = false;
        QTableWidgetItem::setData(role, value);
        return;
    }
    if (role != Qt::ToolTipRole) {
        // An empty icon, as a click on a row sets, shows nothing.
        const bool holds
            = value.isValid() && !(value.metaType() == QMetaType::fromType<QIcon>() && value.value<QIcon>().isNull());
        // Roles 0 to 62 each have a bit that is set or cleared; role 63 and any later role, such
        // as Qt::UserRole, share the last bit, which is only ever set.
        if (role < 63)
            ownRoles = holds ? ownRoles | quint64(1) << role : ownRoles & ~(quint64(1) << role);
        else if (holds)
            ownRoles |= quint64(1) << 63;
        QTableWidgetItem::setData(role, value);
        return;
    }
    // Any tooltip write drops the path tooltip; a null text, as an empty QVariant gives, clears
    // the explanation, while an empty but not null text keeps one.
    showsPath = false;
    const QString text = value.toString();
    if (text.isNull())
        explanation.reset();
    else
        explanation = std::make_shared<const Explanation>(Explanation {text, nullptr});
}
