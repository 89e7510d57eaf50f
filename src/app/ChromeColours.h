#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace zimora {

// The window's chrome (menus, tool bar, status line, welcome panel, dialogs, help window, about
// box) follows the desktop's palette, light or dark; the board and the side panel keep their
// art. A colour of our own on the chrome (the maroon and navy of captions and headings) is a
// hue, kept as far as the palette allows: Readable moves it lighter on a dark ground and darker
// on a light one until it keeps the contrast every text needs.

// The contrast of two colours as the Web Content Accessibility Guidelines define it, from 1
// (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast of any text with its ground.
inline constexpr double kTextContrast = 4.5;

// `colour`, or the nearest colour of its hue with at least kTextContrast against `ground`.
QColor Readable(const QColor& colour, const QColor& ground);

// A ground of our own colour `tint` on a light desktop; on a dark one, the desktop's `ground`
// with a touch of the tint, so that a panel of ours is as dark as the rest of the chrome.
QColor TintedGround(const QColor& tint, const QColor& ground);

// A colour of our own for `widget`'s `role`, kept with the widget: FollowOwnColours gives the
// role this colour made readable on the ground of the moment.
void SetOwnColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
// Gives `root` and every widget within it that has an own colour that colour, moved as far as it
// must be to stay readable on `ground`. Each widget that derives colours from the palette calls
// it when built and again at every change of the palette, so that the chrome follows the
// desktop when the player switches between a light and a dark theme.
void FollowOwnColours(QWidget& root, const QColor& ground);

// A dark palette, for trying the chrome on a dark desktop without setting one up:
// ZIMORA_PALETTE=dark in the environment makes it the application's palette at start-up (with
// the Fusion style, which draws every part from the palette).
QPalette DarkPalette();
void ApplyPaletteFromEnvironment();

} // namespace zimora
