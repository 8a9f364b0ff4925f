/*
 * A single-selection list of recipe steps that shortens long steps with "…" and never scrolls
 * sideways. A click on empty space clears both the selection and the current item. When the list
 * has no items, it paints a hint in the placeholder colour.
 */
#include "mainwindow/recipelist.h"

#include <QMouseEvent>
#include <QPainter>

RecipeList::RecipeList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A step too long for the list is cut short with "…"; its tooltip says it all.
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString RecipeList::emptyHint()
{
    return tr("No recipe: Rename uses the current tab. Add Step makes the tab a step of a recipe.");
}

QSize RecipeList::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    // Room for about eight average characters and one line of text, with the frame counted on both
    // sides.
    return {fontMetrics().averageCharWidth() * 8 + frame, fontMetrics().height() + frame};
}

void RecipeList::mousePressEvent(QMouseEvent* event)
{
    // A press below or beside the items leaves no step chosen, and the base handler still runs
    // afterwards.
    if (!indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
    }
    QListWidget::mousePressEvent(event);
}

void RecipeList::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    // The hint is drawn over the base painting only when the list is empty, inset a few pixels and
    // wrapped to the viewport.
    if (count() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(
        viewport()->rect().adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, emptyHint());
}
