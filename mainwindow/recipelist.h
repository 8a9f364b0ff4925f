#pragma once

#include <QListWidget>

// The recipe's steps, one line each. Empty, it says what a recipe is for; a click beside the
// steps lets go of the selected one, so that the panel no longer edits it.
class RecipeList final : public QListWidget
{
    Q_OBJECT

public:
    explicit RecipeList(QWidget* parent = nullptr);

    static QString emptyHint();
    // Small enough to fit beside the file list in the smallest window.
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
