#include "work/progresswindow.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>

#include <climits>

QProgressDialog* openProgressWindow(QWidget* window, const QString& title)
{
    auto* progressWindow = new QProgressDialog(window);
    progressWindow->setWindowModality(Qt::NonModal);
    progressWindow->setWindowTitle(title);
    progressWindow->setAutoClose(false);
    progressWindow->setAutoReset(false);
    progressWindow->setMinimumDuration(0);
    // It shows up while the user may still be typing in the main window, or about to
    // confirm something there with Enter or Space: it leaves the keyboard where it was,
    // and Cancel answers a click, or Escape on this window once the user has made it the
    // active one.
    progressWindow->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* cancelButton = new QPushButton(QCoreApplication::translate("BackgroundWork", "Cancel"), progressWindow);
    cancelButton->setFocusPolicy(Qt::NoFocus);
    cancelButton->setAutoDefault(false);
    cancelButton->setDefault(false);
    // Its own button goes first, and the Escape shortcut with it: two shortcuts on one key
    // would answer neither.
    progressWindow->setCancelButton(nullptr);
    progressWindow->setCancelButton(cancelButton);
    progressWindow->show();
    return progressWindow;
}

void showProgress(QProgressDialog& progressWindow, const QString& title, qsizetype done, qsizetype total)
{
    const QLocale locale;
    if (total > 0) {
        progressWindow.setRange(0, int(qMin<qsizetype>(total, INT_MAX)));
        progressWindow.setValue(int(qMin(done, total)));
        progressWindow.setLabelText(QCoreApplication::translate("BackgroundWork", "%1: %2 of %3")
                                        .arg(title, locale.toString(done), locale.toString(total)));
    } else {
        progressWindow.setRange(0, 0);
        progressWindow.setLabelText(
            QCoreApplication::translate("BackgroundWork", "%1: %2").arg(title, locale.toString(done)));
    }
}
