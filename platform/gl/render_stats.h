// What the last frame drew: for tests (culling) and for the frame-time figures.
#pragma once

namespace engine {

struct RenderStats {
  int meshesDrawn = 0;   // mesh renderers inside the view
  int meshesCulled = 0;  // mesh renderers left out because they are off screen
  int shadowsDrawn = 0;  // shadow casters drawn into the shadow map
  int drawCalls = 0;
  int triangles = 0;
  int linesDrawn = 0;
  int widgetsDrawn = 0;
  int worldWidth = 0;   // pixels the world was drawn at (less than the framebuffer's
  int worldHeight = 0;  // below render scale 1)
};

}  // namespace engine
