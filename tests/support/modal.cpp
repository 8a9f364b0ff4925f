/*
 * Answers windows that a test's own call opens by polling every 10 milliseconds from a QTimer,
 * which keeps firing while that call's modal event loop runs. ModalAnswer watches the active modal
 * widget, ShownWindowAnswer any visible top-level window, and MessageBoxAnswer builds on
 * ModalAnswer to record a message box and press one of its buttons.
 */
#include "tests/support/modal.h"

#include <QApplication>
#include <QPushButton>

#include <utility>

namespace testsupport {

ModalAnswer::ModalAnswer(Answer answer, Times times) : ModalAnswer(QWidget::staticMetaObject, std::move(answer), times)
{ }

ModalAnswer::ModalAnswer(const QMetaObject& kind, Answer answer, Times times)
{
    poll.setInterval(10);
    // kind is captured by address, so the QMetaObject must outlive the timer, as a
    // staticMetaObject does; a modal widget of another class leaves the poll running.
    QObject::connect(&poll, &QTimer::timeout, &poll, [this, kind = &kind, answer = std::move(answer), times] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !kind->cast(modal))
            return;
        // Once stops the timer before the answer runs; Every leaves it running, so a widget the
        // answer does not close is answered and counted again on the next tick.
        if (times == Times::Once)
            poll.stop();
        ++answered;
        answer(modal);
    });
    poll.start();
}

ShownWindowAnswer::ShownWindowAnswer(const QMetaObject& kind, std::function<void(QWidget* window)> answer)
{
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [this, kind = &kind, answer = std::move(answer)] {
        // Only the first visible match is answered, and the timer then stops for good.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && kind->cast(window)) {
                poll.stop();
                answered = true;
                answer(window);
                return;
            }
        }
    });
    poll.start();
}

MessageBoxAnswer::MessageBoxAnswer(QMessageBox::StandardButton button)
    : answer(QMessageBox::staticMetaObject, [this, button](QWidget* modal) {
        // The cast relies on ModalAnswer having matched the widget against QMessageBox's
        // meta-object already.
        auto* box = static_cast<QMessageBox*>(modal);
        seen = true;
        title = box->windowTitle();
        text = box->text();
        informativeText = box->informativeText();
        icon = box->icon();
        buttons = box->standardButtons();
        cursorOverridden = QApplication::overrideCursor() != nullptr;
        // Clicking the button closes the box and ends its exec() with that button's result.
        box->button(button)->click();
    })
{ }

} // namespace testsupport
