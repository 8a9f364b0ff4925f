#pragma once

#include <QMessageBox>
#include <QMetaObject>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

namespace testsupport {

// Answers the next modal widget while it lives, as Qt's own ExecCloseHelper does: a short
// poll waits for QApplication::activeModalWidget() and hands that widget to the answer.
// Made before the call that opens the widget, since that call returns only once the answer
// has closed it.
class ModalAnswer final
{
public:
    using Answer = std::function<void(QWidget* modal)>;

    // Once: the first modal widget only. Every: each one that opens while it lives, so that a
    // widget nobody expected is answered and counted instead of blocking the test.
    enum class Times { Once, Every };

    // Any modal widget.
    explicit ModalAnswer(Answer answer, Times times = Times::Once);
    // Only a modal widget of that class or one derived from it, such as
    // QFileDialog::staticMetaObject; a modal widget of another class is left alone.
    ModalAnswer(const QMetaObject& kind, Answer answer, Times times = Times::Once);
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // Whether a modal widget was handed to the answer.
    bool seen() const { return answered > 0; }

private:
    QTimer poll;
    int answered = 0;
};

// Answers the first window of a kind that is shown while it lives, modal or not: the progress
// window of long work, say.
class ShownWindowAnswer final
{
public:
    ShownWindowAnswer(const QMetaObject& kind, std::function<void(QWidget* window)> answer);
    ShownWindowAnswer(const ShownWindowAnswer&) = delete;
    ShownWindowAnswer& operator=(const ShownWindowAnswer&) = delete;

    bool seen() const { return answered; }

private:
    QTimer poll;
    bool answered = false;
};

// The next modal Widget, handed to the answer as a Widget:
//     const auto answer = answerNextModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
template<typename Widget, typename Function>
ModalAnswer answerNextModal(Function answer)
{
    return ModalAnswer(Widget::staticMetaObject, [answer](QWidget* modal) { answer(static_cast<Widget*>(modal)); });
}

// Answers the next message box that opens while it lives with the button, and notes what the box showed and whether an
// override cursor was in force while it was on screen.
class MessageBoxAnswer final
{
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button);

    bool seen = false;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool cursorOverridden = false;

private:
    ModalAnswer answer;
};

} // namespace testsupport
