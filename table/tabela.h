#pragma once

#include "engine/folderwalk.h"
#include "engine/identitynoting.h"
#include "engine/listedentries.h"
#include "engine/operations.h"
#include "engine/renameengine.h"
#include "engine/renameplan.h"
#include "engine/renamewalk.h"
#include "history/batchrecord.h"
#include "history/recordstore.h"
#include "history/recovery.h"
#include "history/renamerecord.h"
#include "history/replay.h"
#include "metadata/filevalues.h"
#include "recipe/recipe.h"
#include "table/previewstate.h"
#include "work/backgroundwork.h"
#include "work/laterelease.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QTableWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QUndoStack;
class RenameStep;
class QHeaderView;
class QMenu;

// The list of files to rename: one row per file, showing its name, with the file's
// full path kept in filePaths at the same index.
class Tabela final : public QTableWidget
{
    Q_OBJECT

public:
    explicit Tabela(QWidget* parent = nullptr);
    ~Tabela() override;

    const QStringList& listedPaths() const { return filePaths; }
    // While long work runs (a rename, a deletion, a walk of dropped folders), every command
    // that would change the rows or the disk is refused.
    bool isBusy() const;
    // Whether any row is selected, for the commands that work on the selected files.
    bool hasSelectedRows() const;
    // Asks the work under way to stop after the file it is handling.
    void cancelWork();
    int listedCount() const { return fileCount; }
    // Whether the identities of files a walk listed are still being noted, after their rows
    // were shown.
    bool notesListedIdentities() const { return identityNoting != nullptr; }
    bool isEditArmed() const { return editMarker == armedMarker(); }

    // Adds the files chosen in the Open Files dialog, each as given (relative paths taken
    // from the current folder), whether or not it is there now.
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
    // Orders the rows by the date each photo was taken (a video's by its time of recording, any
    // other file's by its modification time), or by the modification time alone: earliest first,
    // rows of equal dates keeping their order. What the files hold is read as long work.
    void sortByDateTaken();
    void sortByModified();

    // What the listed files hold, read once for the window: operations with fields read through it.
    std::shared_ptr<talvero::metadata::FileValues> heldValues() const { return fileValues; }

    // Keeps the record of every batch in the store, and the history with it, so that a batch cut
    // short can be recovered and a rename undone after a restart; the history of the run that
    // ended last comes back at once.
    void keepRecordsIn(std::shared_ptr<talvero::RecordStore> store);
    // An undo or a redo of the step (by its record) that an earlier run left unfinished was
    // finished since: the history's index moves as the undo or redo would have moved it.
    void noteReplayFinished(const QString& stepRecord, talvero::Replay replay);

    // The renames made through the list, one step per press of "Rename" and per name typed,
    // kept from one run to the next where the list keeps records. Undo puts the files of the last step back, the last
    // one first; redo renames them again. Both follow files whose rows were moved, sorted or removed.
    QUndoStack* renameHistory() const { return history; }
    void undoRename();
    void redoRename();
    // Settles a batch an earlier run left unfinished, on the list's worker with its progress
    // window and Cancel. A new rename finished so becomes the newest step of the history, and an
    // undo or a redo finished so moves the history's index, as if it had never been cut short.
    talvero::RecoveryReport settleUnfinished(talvero::Recovery& recovery,
                                             talvero::RecoveryAim aim,
                                             const talvero::RecordedBatch& batch,
                                             const QString& record);
    // Puts the actions at the end of the list's context menu.
    void addContextActions(const QList<QAction*>& actions);

    // The second column, "New Name": for every selected row, what Rename with the operation
    // would give it, worked out on a picture of the folders as the rename itself decides.
    void setPreviewShown(bool shown);
    bool isPreviewShown() const { return preview.shown; }
    void setPreviewOperation(const std::optional<talvero::Operation>& operation);

    // While the list is empty its viewport tells what to do, in the palette's placeholder colour.
    bool showsEmptyHint() const { return rowCount() == 0; }
    static QString emptyHint();

    QString capitalizeEveryWord(QString text) const;
    QString invertCase(QString text) const;

    // Renames the row's file on disk and shows the outcome on the row.
    void renameRow(const QString& oldPath, const QString& newPath, int row);
    // Shows the outcome of a rename on the row: the one place where a row takes a new name
    // or a failure mark.
    void renameRow(const talvero::RenameRequest& request, const talvero::RenameOutcome& outcome, int row);

signals:
    void busyChanged(bool busy);

public slots:
    void table_ubaci(QString tekst, bool prefiksB, bool sufiksB, bool pozB, int pozicija);
    void table_zamena(QString nadji, QString zameni);
    void replaceByPattern(QString pattern, QString replacement);
    void insertWithFields(QString text, bool prefix, bool suffix, bool atPosition, int position);
    void replaceWithFields(QString search, QString replacement, bool byPattern);
    // Renames the selected rows by the recipe's steps that are on, as one rename.
    void renameByRecipe(talvero::Recipe recipe);
    void table_obrisi(bool tekstB, QString tekst, bool oddoB, int Od, int Do, bool DoKrajaB);
    void table_slova(bool svaVelikaB, bool svamalaB, bool psrVelikoB, bool invertB);
    // The number has at least cifre digits (autoDigits: as many as the largest number has), and
    // with poFolderu the count starts again in each folder.
    void table_serijalizovanje(int pocetnaVrednost,
                               int inkrement,
                               bool prefiksB,
                               bool sufiksB,
                               bool pozB,
                               int pozicija,
                               int cifre = talvero::defaultDigits,
                               bool poFolderu = false);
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
    static QString armedMarker() { return QStringLiteral("izmena"); }

    // Selection
    QList<int> selectedRowNumbers() const;
    QList<int> selectedRowsAscending();
    QList<int> selectedRowsDescending();
    void selectRows(const QList<int>& rows, QItemSelectionModel::SelectionFlags how = QItemSelectionModel::Select);

    void commitOpenEditor();
    void enableDeletingFromDisk();
    void stretchColumns();

    // Rows and paths, always changed together
    void appendFiles(const talvero::FoundFile* first, const talvero::FoundFile* last, bool withToolTips);
    // Finds files off the GUI thread and lists them, or none when cancelled.
    // A walk of folders lists files from the folders' listings, their identities noted after
    // the rows are shown; chosen files are each asked about as they are listed.
    enum class Found { Chosen, Walked };
    void listFound(const QString& title, Found found, const std::function<bool(talvero::FolderWalk&)>& find);
    void noteIdentitiesFrom(int firstRow);
    // Waits for the identities of walked files to be noted (with the wait cursor), and gives
    // them to their rows.
    void settleListedIdentities();

    // Preview
    void setUpPreview();
    // Stops the plan under way, which reports to this list.
    void stopPreview();
    void schedulePreview();
    void clearPreview();
    void forgetPreview();
    void computePreview();
    void showPreview(quint64 generation, PreviewState::Cells cells);
    void showPreviewBatch();
    // Shows how far the plan under way got, once it takes long; closes the window once it has ended.
    void showPreviewProgress();
    // Drops the plan under way: the column stays blank until the next change.
    void cancelPreview();
    void reportLeftOut(const talvero::LeftOut& leftOut);
    void removeRowsDescending(const QList<int>& rows);
    void exchangeRows(int row, int otherRow);
    void reorderRows(const QList<int>& newOrder);
    void moveRowContents(const QList<int>& newOrder);
    void sortRows(bool descending);
    void sortByDates(talvero::metadata::FieldSet fields);

    // Operations
    void renameSelectedRows(const talvero::Operation& operation);
    // The renames of the list's work, side by side with the row that shows each file (-1: none),
    // so that a batch of 100,000 files is held once.
    struct RowRenames
    {
        QList<talvero::RenameRequest> requests;
        QList<int> rows;
    };
    struct RenamesDone
    {
        qsizetype handled = 0; // before the end, or a cancel
        QList<bool> decided; // by request: whether it was handled (a batch runs in its own order)
        QList<bool> moved; // by request: whether its file got the name asked for
        // Those that worked, in the order made, each with the identity of the file it moved,
        // where they make a new step.
        talvero::RenameRecord renamed;
        // Why the others did not, counted.
        qsizetype notFound = 0; // the file is no longer where it was, or something else is there
        qsizetype nameTaken = 0;
        qsizetype refused = 0; // the system refused, or the name could not be
        qsizetype unrecorded = 0; // the batch needed a record it could not write
        qsizetype leftHidden = 0; // under a temporary name, which only the batch's record names
        bool completed = false;

        void count(const talvero::RenameOutcome& outcome);
        qsizetype movedCount() const { return handled - notFound - nameTaken - refused - unrecorded - leftHidden; }
    };
    // Makes the renames on the worker thread, in order, and shows each outcome on its row. The
    // renames are asked for on the worker thread too, where working them out may take long:
    // once cancel is set, none is made; reading the files first, they count it in progress. MakesStep tells whether
    // those that worked make a new step of the history; an undo's or a redo's step is there already.
    RenamesDone runRenames(
        const QString& title,
        const std::function<RowRenames(const std::atomic_bool& cancel, BackgroundWork::Progress& progress)>& requests,
        const std::shared_ptr<talvero::BatchRecordFile>& record,
        bool makesStep);
    std::shared_ptr<talvero::BatchRecordFile>
    beginBatch(talvero::RecordPurpose purpose, talvero::OperationKind kind, const QString& replayedStep = QString());
    // A new step of the history, by the record of the batch that made it where there is one.
    void recordStep(talvero::OperationKind kind,
                    const talvero::RenameRecord& renamed,
                    const std::shared_ptr<talvero::BatchRecordFile>& record = nullptr);
    // Says what the batch's record meant for it: that it could not be written, or that a file
    // stays under a temporary name for a later run to offer back.
    void tellOfRecord(const talvero::BatchRecordFile* record, const RenamesDone& done);
    // Says which files an undo or a redo could not move, and why.
    void reportReplay(talvero::Replay replay, qsizetype fileCount, const RenamesDone& done);
    void saveHistory();
    // Undoes or redoes the step's files, following them to their rows wherever these are now.
    RenamesDone replayStep(const RenameStep& step, talvero::Replay replay);
    void replayHistoryStep(int step, talvero::Replay replay);
    void runOperation(const std::optional<talvero::Operation>& operation);

    // Failure marks
    void markRow(int row, const QString& toolTip);
    void markRow(int row, const talvero::RenameRequest& request, const talvero::RenameOutcome& outcome);
    // The row's tooltip shows its file's full path.
    void showPathToolTip(int row);
    talvero::RenameRequest renameRequest(int row, const QString& newPath) const;
    talvero::FileIdentity folderOf(int row) const;
    talvero::EntryKey entryKeyOf(int row) const;

    // The folder and the file of each row as they were when the row was added, by device and
    // inode; entry i belongs to row i, like filePaths. A rename or deletion checks them, so
    // that it never touches a file that merely took a listed file's path.
    struct ListedIdentity
    {
        talvero::FileIdentity folder;
        talvero::FileIdentity file;
    };
    // The rows as they are now, for a worker to read while the window answers. The worker lets
    // go of them once read, before any row changes, so that the list's own paths are never
    // copied.
    struct RowsNow
    {
        QStringList paths;
        QList<ListedIdentity> identities;
    };
    std::shared_ptr<std::optional<RowsNow>> rowsNow() const
    {
        return std::make_shared<std::optional<RowsNow>>(RowsNow {filePaths, fileIdentities});
    }
    // The files of the given rows, as an operation works on them; the rows are let go of once read.
    static QList<talvero::ListedFile> takeFilesOf(std::optional<RowsNow>& listed, const QList<int>& rows);

    QStringList filePaths;
    QList<ListedIdentity> fileIdentities;
    int fileCount = 0;
    QString editMarker;
    // The order the last click on the header gave: empty before the first, "asc" or "desc";
    // the next click turns it over.
    QString sortDirection;
    QHeaderView* header = nullptr;
    QMenu* contextMenu = nullptr;
    QAction* deleteAction = nullptr;
    QAction* deleteFromDiskAction = nullptr;

    // Every listed file, so that adding a file does not scan the whole list, and so that a
    // rename never gives a file the name another row holds.
    talvero::ListedEntries listedEntries;
    // One icon for every mark, so that its image is decoded once however many rows it marks.
    const QIcon warningIcon;
    BackgroundWork* work = nullptr;
    // The requests of a batch once it is shown, freed away from the window.
    LateRelease released;
    // The preview's cells once taken out, freed away from the window too; apart from the
    // batches', so that clearing the column never waits for a batch to be freed.
    LateRelease releasedCells;
    int pendingDrops = 0;
    // The identities of the files a walk listed, noted after the rows are shown, and the rows
    // they are for; every command that reads or changes the rows settles them first.
    std::unique_ptr<talvero::IdentityNoting> identityNoting;
    QList<int> notingRows;
    QUndoStack* history = nullptr;
    std::shared_ptr<talvero::RecordStore> records;
    // Whether the user was told that renames go unrecorded, once for the window.
    bool toldUnrecorded = false;

    PreviewState preview;
    std::shared_ptr<talvero::metadata::FileValues> fileValues;
};
