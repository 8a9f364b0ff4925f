#pragma once

#include <QIcon>
#include <QString>

// One of the program's images as an icon, by its name in the collection ("warning.png").
// Nothing is decoded until the icon is shown, and then only the rendition drawn for the
// size shown (16, 32 or 64 pixels, or the original), so that a window full of icons opens
// without decoding and scaling every large original.
QIcon resourceIcon(const QString& fileName);
