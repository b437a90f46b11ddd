#pragma once
// What screen tests leave behind in process-wide state: the atlas counts, the director's stage, the
// animation, frame and texture caches, the tap-spark cache, the host scene's start and the home
// screen's first visit, pending autoreleases and the file utilities.

namespace testsupport {

// Puts all of that back to a fresh start.
void resetScreenState();

}  // namespace testsupport
