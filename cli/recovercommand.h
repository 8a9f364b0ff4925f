#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace talvero {

// talvero recover --list | --finish | --take-back: settles a rename cut short, as the window's
// question does when it starts.
int recoverCommand(const QList<QByteArray>& arguments, const QString& recordsFolder);

} // namespace talvero
