#pragma once

#include "table/tabela.h"
#include "tests/support/files.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class QAbstractItemView;
class QAction;
class QMimeData;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace testsupport {

// A temporary folder whose files are put on a fresh list, one row each, in the given order.
// Names are relative to the folder; a file's content is its name (see createFiles).
class ListedFolder
{
public:
    explicit ListedFolder(const QStringList& names);

    QString path(const QString& name) const;

    // Files, and folders written as "name/", that are on the disk but not on the list.
    void createUnlisted(const QStringList& names);
    // Takes listed files away from the disk without telling the list.
    void removeBehindTheListsBack(const QStringList& names);

    const QStringList listed;
    QStringList unlisted;
    QStringList gone;
    QTemporaryDir dir;
    Tabela table;
};

// The shown text of every row, top to bottom.
QStringList rowTexts(const QTableWidget& table);

// Whether the row's name item carries the warning icon that marks a failed file operation.
bool hasWarningIcon(const QTableWidgetItem& item);

// The text a tooltip shows: rich text rendered to plain text without the invisible characters
// that steer its wrapping, plain text as it is.
QString shownText(const QString& toolTip);

// The widest line a tooltip's rich text is given: 80 characters of the tooltip font's average width.
qreal widestToolTipLine();
// The width of a tooltip's widest line as the tooltip lays it out: rich text wrapped within the
// widest line it is given, plain text as it is.
qreal toolTipTextWidth(const QString& toolTip);

// Selects exactly these rows, as a user's clicks with Ctrl would.
void selectRows(QTableWidget& table, const QList<int>& rows);

// The selected rows, top to bottom.
QList<int> selectedRows(const QTableWidget& table);

// Drags the data onto the view as a file manager would: enter, move, and the drop itself
// only when the view accepted the drag. Returns whether it was accepted.
bool dragAndDrop(QAbstractItemView& view, const QMimeData& data);
// Waits until the list has listed what was dropped on it; false when it did not within 30 seconds.
bool waitUntilIdle(QAbstractItemView& view);
bool dropUrls(QAbstractItemView& view, const QList<QUrl>& urls);
// A drop of local paths given as raw bytes, as a file manager writes them into its list of
// URLs (percent-encoded bytes), so that a name that is not valid text arrives exactly.
bool dropLocalPaths(QAbstractItemView& view, const QList<QByteArray>& paths);

// Shows the widget at a size that holds a few rows, makes it the active window and waits
// until it is, so that clicks, keys and editors reach it as they would a user's. Returns
// whether it became active.
bool showAndActivate(QWidget& widget);

// An action and the file list of the main window, found by the object names its form gives them.
QAction* actionOf(const QWidget& window, const QString& name);
Tabela* fileTableOf(const QWidget& window);

} // namespace testsupport
