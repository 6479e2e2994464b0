// Scenes as files (docs/scene_files.md): the objects of a scene, their components and
// the components' declared fields as JSON, written by walking the objects and reading
// each component's field list, and read back into an engine. References between
// objects are ids within the file; meshes, ground meshes and materials made in code
// travel inside the file, other assets are named (textures, clips, kit meshes in
// meshLibrary()).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace engine {

// Every live object of the engine, roots in creation order, each followed by its tree.
// `problems` gets one line for each thing the file cannot hold (a component of a class
// nobody registered, a reference to an object outside the file); the rest is written.
// Widgets' engine-side handlers (functions, such as the buttons' click sound) are not
// fields and stay out.
nlohmann::ordered_json writeScene(const Engine& e, std::vector<std::string>& problems);

// The file as text: one member of an object a line, indented; a list of plain values
// (a position, a mesh's vertices) on one line. The same file always gives the same text.
std::string sceneText(const nlohmann::ordered_json& file);

// Makes the file's objects in `e` (as a scene's builder does). A file that is not a scene
// file, names a class nobody registered or has an object whose parent does not come
// before it makes nothing; a field of the wrong type keeps its value. Each problem is
// one line in `problems`; true when there were none.
bool readScene(Engine& e, const nlohmann::json& file, std::vector<std::string>& problems);

// A scene builder that reads the file at `assetPath` (relative to the assets folder)
// and writes each problem to the error log.
SceneBuilder sceneFromFile(std::string assetPath);

}  // namespace engine
