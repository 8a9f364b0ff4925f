#pragma once

namespace talvero {

// Gives the application the identity under which every default-constructed
// QSettings of the program finds the same per-user store.
void setApplicationIdentity();

// Pairs the program's windows with its launcher entry and gives every window the
// program's icon. Needs the application object of a GUI program.
void setDesktopIdentity();

} // namespace talvero
