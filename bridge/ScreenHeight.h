#pragma once
// The screen-pixel height of the design area as the main thread last saw it, for the banner
// log line written on the Java side's thread (which must not read the view itself).

namespace bridge {

// Main thread: the view's y scale (pixels per design unit) times the design height, truncated
// (one pixel a unit without a view).
void refreshScreenPixelHeight();
// Any thread; 0 until first refreshed.
int screenPixelHeight();

} // namespace bridge
