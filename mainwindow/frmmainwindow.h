#pragma once

#include "engine/operations.h"
#include "history/batchrecord.h"
#include "history/recordstore.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QKeyEvent;
class QToolButton;
class QValidator;
class Tabela;

namespace Ui {
class frmMainWindow;
}

class frmMainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMainWindow(QWidget* parent = nullptr);
    ~frmMainWindow() override;

    QString openFilesDirectory() const { return lastOpenDir; }
    // Lists files and folders given as local paths in the system's encoding, as a drop on
    // the list does.
    void listLocalPaths(const QList<QByteArray>& localPaths);
    // Keeps a record of every rename in the store, and the history with it: the history of the
    // run that ended last comes back.
    void keepRecordsIn(std::shared_ptr<talvero::RecordStore> store);
    // Asks, for each rename an earlier run left unfinished, whether to finish it, take it back
    // or leave it for later; once the window shows.
    void offerUnfinishedRenames();

signals:
    void ubaci(QString tekst, bool prefiksB, bool sufiksB, bool pozB, int pozicija);
    void zamena(QString nadji, QString zameni);
    void patternReplace(QString pattern, QString replacement);
    void obrisi(bool tekstB, QString tekst, bool oddoB, int Od, int Do, bool DoKrajaB);
    void slova(bool svaVelikaB, bool svamalaB, bool psrVelikoB, bool invertB);
    void serijalizovanje(int pocetnaVrednost, int inkrement, bool prefiksB, bool sufiksB, bool pozB, int pozicija);

private slots:
    void on_actionOpen_Files_triggered();
    void insertRadioButtons();
    void deleteRadioButtons();
    void serializationButtons();
    void on_chcDeleteUntillEnd_clicked();
    void on_actionSort_Ascending_triggered();
    void on_actionSort_Descending_triggered();
    void on_tabWidget_currentChanged(int index);
    void tbRenameClicked();
    void ugasenoAbout(int i);
    void ugasenoLanguage(int i);
    void on_actionDeleteAllFiles_triggered();
    void on_actionDeleteSelectedFiles_triggered();
    void on_actionDelete_From_Disk_triggered();
    void on_actionUp_triggered();
    void on_actionDown_triggered();
    void on_btnReplaceSwitch_clicked();
    void on_chcReplaceRegularExpression_toggled(bool checked);
    void showSearchPatternState();
    void on_actionHelp_triggered();
    void on_actionLanguage_triggered();
    void on_actionAbout_triggered();
    void on_actionExit_triggered();
    void on_actionPreview_toggled(bool shown);
    void enableCommands(bool listBusy);
    void enableDeletingFromDisk();
    void showHistory();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void setIcons();
    void setUpHistory();
    void setUpKeyboard();
    void showKeyInToolTip(QAction* action, const QString& toolTip);
    std::optional<talvero::Operation> currentOperation() const;
    void followPanelInPreview();
    void centreOnPrimaryScreen();
    void fitFrameToScreen();
    void setUpInputRule();
    QWidget* nextFieldOnEnter() const;
    void offerUnfinishedRename(const QString& name,
                               const talvero::RecordedBatch& batch,
                               const QStringList& settlementNames,
                               const QList<talvero::RecordedBatch>& settlements);
    // A record that cannot be read is set aside and said once; one cut while its plan was written,
    // before any file moved, goes without a word.
    void setAsideUnreadableRecord(const QString& name);

    Ui::frmMainWindow* ui;
    // What the fields of the tabs take as the user types: the characters a name can hold; the
    // replacement of a regular expression also takes the backslash of its group references.
    QValidator* nameTextRule = nullptr;
    QValidator* groupReferenceRule = nullptr;
    QString lastOpenDir;
    Tabela* fileTable;
    QToolButton* tbRename;
    bool closeWhenIdle = false;
    // Whether the frame the window manager put around the window was fitted to the screen.
    bool frameFitted = false;
    std::shared_ptr<talvero::RecordStore> records;
};
