// The script protocol: one command in, one line of JSON out. This is the project's QA
// automation interface (docs/automation.md); keep it stable. Commands act between
// frames, as a player's input does; `frames` and `seconds` move time on.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace curbside {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

class ScriptSession {
 public:
  ScriptSession(engine::Engine& engine, float frameTime);

  // Runs one line; nullopt for an empty line or a comment.
  std::optional<Json> run(const std::string& line);
  bool anyFailed() const { return anyFailed_; }
  bool quitRequested() const { return quit_; }
  float frameTime() const { return frameTime_; }

  // Further commands (the simulated SDKs' `ads` and `consent`, the window's `screenshot`).
  // The handler gets the words after the command name and returns the answer.
  using Command = std::function<Json(const Words& args)>;
  void addCommand(std::string name, Command fn) { extra_[std::move(name)] = std::move(fn); }

  // Resolves TARGET as the protocol defines it; nullptr and a reason when it names nothing.
  engine::SceneObject* resolveTarget(const std::string& target, std::string& error) const;
  // The live behaviour of a class: its published instance, else the first live one.
  engine::Behaviour* liveBehaviour(const std::string& className) const;

  static Json fail(std::string error) { return Json{{"ok", false}, {"error", std::move(error)}}; }
  static Json ok() { return Json{{"ok", true}}; }
  // An answer as one line of JSON. Bytes that are not UTF-8 (a log line quoting a file name,
  // say) come out as U+FFFD, so the line is always valid JSON.
  static std::string answerText(const Json& answer);

  // The most game time one `frames` or `seconds` command runs: one day.
  static constexpr double kMaxSecondsPerCommand = 24 * 60 * 60;

 private:
  Json dispatch(const Words& w);
  Json runFrames(long count);
  long framesIn(double seconds) const;
  Json cmdClick(const Words& w);
  Json cmdPointer(const Words& w, bool down);
  Json cmdSlide(const Words& w);
  Json cmdCall(const Words& w);
  Json cmdKey(const Words& w);
  Json cmdTilt(const Words& w);
  Json cmdPad(const Words& w);
  Json cmdWheel(const Words& w);
  Json cmdNet(const Words& w);
  Json cmdPlace(const Words& w);
  Json cmdPref(const Words& w);
  Json cmdGet(const Words& w);
  Json cmdInspect(const Words& w);
  Json cmdFlags();
  Json cmdEngine();
  Json cmdLog();
  Json cmdSounds();
  Json cmdUrls();
  Json cmdTimings();
  Json cmdDate(const Words& w);

  engine::Engine& engine_;
  float frameTime_;
  bool anyFailed_ = false;
  bool quit_ = false;
  std::map<std::string, Command> extra_;
};

// Strict number parsing for script words: the whole word must be the number.
std::optional<long> parseInt(const std::string& s);
std::optional<float> parseFloat(const std::string& s);

}  // namespace curbside
