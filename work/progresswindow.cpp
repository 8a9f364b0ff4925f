#include "work/progresswindow.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace {

// A window's title bar holds, besides the title, the window's icon and three buttons, each about
// a line high, with some space around them.
constexpr int titleBarLinesBesideTheTitle = 8;

// Wide enough for the title in a title bar's bold font beside the title bar's buttons, so that
// the window manager does not cut it.
int widthForTitle(const QWidget& window)
{
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(window.windowTitle()) + titleBarLinesBesideTheTitle * metrics.height();
}

// Over the middle of the area, but no higher than its top, and within the screen: over the rows
// of a list, the list's column header keeps showing what its column holds.
QPoint progressWindowPosition(const QRect& area, const QSize& size, const QRect& screen)
{
    QPoint position(area.center().x() - size.width() / 2, std::max(area.top(), area.center().y() - size.height() / 2));
    if (!screen.isEmpty()) {
        position.setX(
            std::clamp(position.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
        position.setY(
            std::clamp(position.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    }
    return position;
}

} // namespace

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
    // A screen reader names the bar by the work it shows.
    auto* bar = new QProgressBar(progressWindow);
    bar->setAccessibleName(title);
    progressWindow->setBar(bar);
    progressWindow->setMinimumWidth(widthForTitle(*progressWindow));
    // Sized for its text before it shows; as the text grows, the window grows with it, and never
    // shrinks back.
    showProgress(*progressWindow, title, 0, 0);
    progressWindow->adjustSize();
    const auto* list = qobject_cast<const QAbstractScrollArea*>(window);
    const QWidget* area = list ? list->viewport() : window;
    const QScreen* screen = window->screen();
    progressWindow->move(progressWindowPosition(QRect(area->mapToGlobal(QPoint(0, 0)), area->size()),
                                                progressWindow->size(),
                                                screen ? screen->availableGeometry() : QRect()));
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
