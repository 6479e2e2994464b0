// The game-state flags start false and zero, as in a fresh process.
#include "state/MyStaticMannager.h"

void MyStaticMannager::resetForTests() {
  IsHumanMove = GameStart = DrawLineBool = Timmer = false;
  miliSec = seconds = minutes = 0;
}
