// The assets made in code that a scene file may name: the music and the taxis' sounds in
// the clip library, and the pictures painted in code (textures, icons, the menus' art).
// Registering costs next to nothing: each is made when first asked for.
#pragma once

namespace scenes {

void registerNamedAssets();

}  // namespace scenes
