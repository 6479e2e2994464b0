// What the browser build asks of its page (web/page.js): the canvas's size and pixel
// ratio, and the page's own signals (the game is ready, or it cannot start).
#pragma once

#include <string>

namespace engine::WebPage {

double devicePixelRatio();
int cssWidth();  // the canvas's size in CSS pixels
int cssHeight();
// The first scene has run: window.curbside.ready settles.
void gameReady(bool scripted);
// The game cannot start: the page shows `why` in place of the game.
void fatal(const std::string& why);

}  // namespace engine::WebPage
