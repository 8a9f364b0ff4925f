#include "table/tabela.h"

#include <QApplication>

void Tabela::noteIdentitiesFrom(int firstRow)
{
    QStringList paths;
    QList<int> rows;
    for (int row = firstRow; row < fileCount; ++row) {
        if (fileIdentities.at(row).file.known)
            continue;
        rows.append(row);
        paths.append(filePaths.at(row));
    }
    if (rows.isEmpty())
        return;
    notingRows = std::move(rows);
    // Given to the rows as soon as they are noted, or sooner by a command that needs them.
    identityNoting = std::make_unique<talvero::IdentityNoting>(talvero::systemCalls(), std::move(paths), [this] {
        QMetaObject::invokeMethod(this, &Tabela::settleListedIdentities, Qt::QueuedConnection);
    });
}

void Tabela::settleListedIdentities()
{
    if (!identityNoting)
        return;
    const bool waits = !identityNoting->isDone();
    if (waits)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<talvero::FileIdentity>& identities = identityNoting->wait();
    if (waits)
        QApplication::restoreOverrideCursor();
    // Nothing moved the rows meanwhile: each command settles them before it changes any.
    const QStringList& paths = identityNoting->paths();
    for (qsizetype i = 0; i < notingRows.size(); ++i) {
        const int row = notingRows.at(i);
        if (row < fileCount && filePaths.at(row) == paths.at(i))
            fileIdentities[row].file = identities.at(i);
    }
    notingRows.clear();
    identityNoting.reset();
}
