#pragma once

#include <QString>
#include <QtGlobal>

class QProgressDialog;
class QWidget;

// The small window that shows how far long work got, with Cancel. It is modeless, so that the
// main window's close button still answers, and it leaves the keyboard where it was: it shows
// up while the user may still be typing in the main window. It is wide enough for its title, and
// stands over the window's rows where the window is a list, below the list's column header.
// Owned by that window; the caller connects its canceled signal.
QProgressDialog* openProgressWindow(QWidget* window, const QString& title);

// "Renaming files: 2,500 of 10,000", or "Renaming files: 2,500" while the total is not known.
void showProgress(QProgressDialog& progressWindow, const QString& title, qsizetype done, qsizetype total);
