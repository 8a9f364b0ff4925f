#pragma once

#include "app/language.h"
#include "mainwindow/frmmainwindow.h"

namespace talvero {

// Everything start-up does before the event loop runs: it gives the program its identity,
// installs the catalogues of the chosen language (the stored one, else the system's) and
// shows the main window. They all stay for as long as this object lives.
class Startup final
{
public:
    Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    frmMainWindow& window() { return mainWindow; }

private:
    InstalledCatalogues catalogues;
    frmMainWindow mainWindow;
};

} // namespace talvero
