/*
 * Sets what the application reports about itself: names and version, which need only a core
 * application, and the desktop file name and window icon, set separately for a GUI application.
 */
#include "app/identity.h"

#include "config/version.h"
#include "table/resourceicon.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

namespace talvero {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Dravonix Ltd."));
    QCoreApplication::setOrganizationDomain(QStringLiteral("dravonix.example"));
    // The organization and application names together choose the store that a default-constructed
    // QSettings reads and writes.
    QCoreApplication::setApplicationName(QStringLiteral("Talvero"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALVERO_VERSION));
}

void setDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("example.dravonix.talvero"));
    QGuiApplication::setWindowIcon(resourceIcon(QStringLiteral("TLV.png")));
}

} // namespace talvero
