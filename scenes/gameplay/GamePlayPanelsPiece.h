// The overlay panels of the game-play screen, added to the canvas that GamePlayHudPiece
// made, in the order they stack: the incoming call, the door buttons, pause, settings,
// game over, trip complete, and the three offers paid by a video (free coins, extra time,
// extra fuel). The modal ones dim the screen behind them and take its taps.
#pragma once

#include "scenes/gameplay/GamePlayHudPiece.h"

namespace scenes {

void addGamePlayPanels(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud);

}  // namespace scenes
