#pragma once

#include "engine/directorynames.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTableWidget>

#include <optional>

class QAction;
class QHeaderView;
class QMenu;

// The list of files to rename: one row per file, showing its name, with the file's
// full path kept in filePaths at the same index.
class Tabela final : public QTableWidget
{
    Q_OBJECT

public:
    explicit Tabela(QWidget* parent = nullptr);

    const QStringList& listedPaths() const { return filePaths; }
    int listedCount() const { return fileCount; }
    bool isEditArmed() const { return editMarker == armedMarker(); }

    void addFiles(const QStringList& paths);
    // Lists files and folders given as local paths in the system's encoding, the way a drop
    // does: a folder brings every file below it, a path that names nothing is left out.
    // Relative paths are taken from the current folder.
    void listLocalPaths(const QList<QByteArray>& localPaths);
    void removeAllRows();
    void moveRowsUp();
    void moveRowsDown();
    void removeSelectedRows();
    void deleteSelectedFromDisk();
    void sortAscending();
    void sortDescending();

    // While the list is empty its viewport tells what to do, in the palette's placeholder colour.
    bool showsEmptyHint() const { return rowCount() == 0; }
    static QString emptyHint();

    QString capitalizeEveryWord(QString text) const;
    QString invertCase(QString text) const;

    void renameRow(const QString& oldPath, const QString& newPath, int row);

public slots:
    void table_ubaci(QString tekst, bool prefiksB, bool sufiksB, bool pozB, int pozicija);
    void table_zamena(QString nadji, QString zameni);
    void table_obrisi(bool tekstB, QString tekst, bool oddoB, int Od, int Do, bool DoKrajaB);
    void table_slova(bool svaVelikaB, bool svamalaB, bool psrVelikoB, bool invertB);
    void
    table_serijalizovanje(int pocetnaVrednost, int inkrement, bool prefiksB, bool sufiksB, bool pozB, int pozicija);
    void sectionClicked(int col);
    void tabelaCellChanged(int iRow, int iColumn);
    void tabelaDoubleClicked(QModelIndex index);
    void tabelaClicked(QModelIndex index);
    void brisanjeTriggered();
    void brisanjeSaDiskaTriggered();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

protected slots:
    void commitData(QWidget* editor) override;

private:
    enum class Failure {
        NameTaken,
        SourceMissing,
        RenameRefused,
    };

    static QString armedMarker() { return QStringLiteral("izmena"); }

    // Selection
    QList<int> selectedRowNumbers() const;
    QList<int> selectedRowsAscending();
    QList<int> selectedRowsDescending();
    void selectRows(const QList<int>& rows);

    void commitOpenEditor();

    // Rows and paths, always changed together
    void appendFiles(const QStringList& paths, bool withToolTips);
    void removeRowsDescending(const QList<int>& rows);
    void exchangeRows(int row, int otherRow);
    void reorderRows(const QList<int>& newOrder);
    void storeRenamedPath(int row, const QString& newPath);
    void sortRows(bool descending);

    // Operations
    template<typename NewNameOf>
    void renameSelectedRows(NewNameOf newNameOf);

    // Failure marks
    QString failureToolTip(Failure failure, const QString& oldPath, const QString& newPath) const;
    void writeFailureDebugLine(Failure failure, const QString& oldPath) const;
    void markRow(int row, const QString& toolTip);
    std::optional<Failure> renameOnDisk(const QString& oldPath, const QString& newPath);

    QStringList filePaths;
    int fileCount = 0;
    QString editMarker;
    QString sortDirection;
    QHeaderView* header = nullptr;
    QMenu* contextMenu = nullptr;
    QAction* deleteAction = nullptr;
    QAction* deleteFromDiskAction = nullptr;

    // Every path in filePaths, so that adding a file does not scan the whole list.
    QSet<QString> pathIndex;
    // Names found in the folders of the operation under way; see DirectoryNames. While an
    // operation walks the selection, renameRow() keeps what was found for the next rows.
    talvero::DirectoryNames directoryNames;
    bool renamingSelection = false;
};
