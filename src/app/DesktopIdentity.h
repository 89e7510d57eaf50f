#pragma once

namespace zimora {

// Tells the window system which desktop entry the running game belongs to (the Wayland app id,
// and the hint X desktops read beside the window class), and gives every window, dialogs
// included, the game's icon at each size the desktop entry's icons come in. Call once, before
// the first window is built.
void ApplyDesktopIdentity();

} // namespace zimora
