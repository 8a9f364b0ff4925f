#pragma once

namespace testsupport {

// Whether the Windows build runs under Wine rather than on Windows: there a test skips what
// Wine does otherwise than Windows, and says so.
bool runsUnderWine();

} // namespace testsupport
