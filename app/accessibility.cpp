#include "app/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QToolBar>

namespace talvero {

namespace {

// A label's text as a name: its mnemonic's '&' left out, a doubled one kept as one.
QString withoutMnemonic(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text.at(index) == QLatin1Char('&')) {
            if (++index == text.size())
                break;
        }
        name.append(text.at(index));
    }
    return name;
}

// A combo box the user chooses from, as a screen reader reads it: named by its accessible
// name or, failing one, by the label it is the buddy of, with the chosen entry as its value.
// Qt's own names it by the chosen entry on Linux, so that a screen reader says the entry
// twice and never what is being chosen.
class AccessibleComboBox final : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) { }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            if (const QString name = labelName(); !name.isEmpty())
                return name;
            return comboBox()->currentText();
        case QAccessible::Value:
            return comboBox()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // The list of entries, as Qt's own gives it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == comboBox()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (comboBox()->view()->isVisible())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* comboBox() const { return static_cast<QComboBox*>(widget()); }

    QString labelName() const
    {
        if (!comboBox()->accessibleName().isEmpty())
            return comboBox()->accessibleName();
        const QWidget* parent = comboBox()->parentWidget();
        if (!parent)
            return QString();
        for (const QLabel* label : parent->window()->findChildren<QLabel*>()) {
            if (label->buddy() == comboBox())
                return withoutMnemonic(label->text());
        }
        return QString();
    }
};

// A tool bar as a screen reader reads it: named by its accessible name. Qt's own takes its
// window title, which only a floating tool bar shows.
class AccessibleToolBar final : public QAccessibleWidget
{
public:
    explicit AccessibleToolBar(QToolBar* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleWidget(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox")) {
        auto* box = qobject_cast<QComboBox*>(object);
        // An editable one is read by the text typed into it, as Qt's own reads it.
        if (box && !box->isEditable())
            return new AccessibleComboBox(box);
    } else if (className == QLatin1String("QToolBar")) {
        if (auto* bar = qobject_cast<QToolBar*>(object))
            return new AccessibleToolBar(bar);
    }
    return nullptr;
}

} // namespace

void installAccessibleWidgets()
{
    QAccessible::installFactory(accessibleWidget);
}

} // namespace talvero
