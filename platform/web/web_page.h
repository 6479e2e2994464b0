// What the browser build asks of its page (web/page.js): the canvas's size and pixel
// ratio, the page's own signals (the game is ready, or it cannot start), and the phone's
// services the page holds (the screen kept awake, the vibration motor, the install offer).
#pragma once

#include <string>

#include "platform/system.h"

namespace engine::WebPage {

// The canvas's pixels per CSS pixel: the device's, but at most two. A phone's third
// (3 device pixels per CSS pixel) would more than double the pixels the widgets and the
// page's composite cost a frame (measured 5.6 fps at 3x against 9.2 at 2x for the same
// town pixels), for a sharpness hardly seen at arm's length.
constexpr double kMostCanvasPixelsPerCssPixel = 2;
double canvasPixelRatio();
int cssWidth();  // the canvas's size in CSS pixels
int cssHeight();
// The first scene has run: window.curbside.ready settles.
void gameReady(bool scripted);
// The game cannot start: the page shows `why` in place of the game.
void fatal(const std::string& why);
// The browser's network state as the game's reachability: offline, online by mobile data
// (the carrier's), or otherwise online. Read at the start, before the first scene's
// first frame asks; the page passes each change after that.
Reachability network();
// The screen stays on (a wake lock, taken again whenever the page comes back) or may sleep.
void keepAwake(bool on);
// A pulse of the vibration motor, where the browser has one.
void vibrate(int milliseconds);
// A settings panel is up: the page shows its install button there, if the browser offers one.
void settingsShown(bool shown);

}  // namespace engine::WebPage
