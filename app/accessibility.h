#pragma once

namespace talvero {

// Teaches the accessibility of Qt's widgets what the program needs of it; once, before the
// first window shows.
void installAccessibleWidgets();

} // namespace talvero
