#pragma once

#include "engine/renameengine.h"

#include <QTableWidgetItem>

#include <memory>

// The name cell of a row. It shows the name of the file the list holds for its row, and may
// show the file's full path as its tooltip: both are written out only when asked for, from the
// list's own path of the row, so that a list of 100,000 files does not hold them twice.
class NameItem final : public QTableWidgetItem
{
public:
    // Told apart from other items by its type, without a cast that asks.
    static constexpr int itemType = QTableWidgetItem::UserType + 1;

    // Shows the name of its row's file.
    NameItem() : QTableWidgetItem(itemType) { }
    // Shows the text, whatever its row's file is called.
    explicit NameItem(const QString& text) : QTableWidgetItem(text, itemType), showsFileName(false) { }

    // Shows the name of its row's file again, as the list holds it now.
    void showFileName();
    // The tooltip of a refused rename, written out only when it is shown.
    void setFailedRenameToolTip(const talvero::RenameRequest& request, const talvero::RenameOutcome& outcome);
    // The tooltip of a row that shows its file as it is: the file's full path.
    void setPathToolTip();

    // Items that show only their row's file, the same way, look alike wherever they are: a
    // reordering of the rows may leave them where they are. Equal for items that look alike;
    // -1 for an item that shows something of its own.
    int lookAlikeKind() const;

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

    QTableWidgetItem* clone() const override { return new NameItem(*this); }

private:
    // The path the list holds for the item's row, or nothing while the item is in no list.
    const QString* rowPath() const;

    struct FailedRename
    {
        talvero::RenameRequest request;
        talvero::RenameOutcome outcome;
    };
    // A tooltip other than the path: rare, so kept apart from the item. It changes nothing the
    // view paints, so it is not among the item's values either, which the view hears of.
    struct Explanation
    {
        QString text;
        std::shared_ptr<const FailedRename> failedRename;
    };

    std::shared_ptr<const Explanation> explanation;
    bool showsFileName = true;
    bool showsPath = false;
    // The roles of values other than the name and the tooltip (an icon, a colour) that the
    // item holds now, one bit each; the last bit stands for any later role, once set.
    quint64 ownRoles = 0;
};
