#pragma once

#include <QByteArray>
#include <QList>

class QMimeData;

// The local files and folders a drop names, in its order, as the system's bytes: taken from
// the raw list of URLs, because a name that is not valid text would reach the program as
// the text of another name. URLs of other schemes or hosts are left out.
QList<QByteArray> droppedLocalPaths(const QMimeData& data);
