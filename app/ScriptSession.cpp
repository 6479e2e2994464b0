// The script protocol's commands. Each checks its words fully before it changes
// anything, so a command that fails leaves the game as it was.
#include "app/ScriptSession.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/ScriptTokenizer.h"
#include "platform/field_tools.h"
#include "platform/pad_reading.h"
#include "platform/posix/quit_signals.h"
#include "platform/ui.h"
#include "state/MyStaticMannager.h"

namespace curbside {

using engine::Behaviour;
using engine::SceneObject;

// Takes the whole word or nothing. std::from_chars skips no blanks and accepts no plus sign, so
// "12x", " 12" and "+12" are all refused, and a number too large for a long comes back as an
// error. Callers that need an int check the narrower range themselves before they cast.
std::optional<long> parseInt(const std::string& s) {
  long v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (s.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

// Takes the whole word or nothing, but std::strtof is more generous than parseInt: leading blanks,
// a plus sign and forms such as "1e3" pass. "inf", "nan" and a number too large for a float, such
// as "1e99", are refused by the finite test, so callers can compare ranges without thinking of
// NaN.
std::optional<float> parseFloat(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

namespace {

Json vec(engine::Vec3 v) { return Json::array({v.x, v.y, v.z}); }

const char* reachabilityName(engine::Reachability r) {
  switch (r) {
    case engine::Reachability::None: return "none";
    case engine::Reachability::Carrier: return "carrier";
    case engine::Reachability::Lan: return "lan";
  }
  return "none";
}

Json usage(const std::string& form) { return ScriptSession::fail("usage: " + form); }

// The dates a script may set: the start of 1970 to the end of 9999, in seconds since 1970.
constexpr std::int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59

// "YYYY-MM-DD HH:MM:SS", every field in range (the day within its month), nothing after it.
std::optional<engine::LocalDateTime> parseDateTime(const std::string& text) {
  engine::LocalDateTime t;
  int used = 0;
  // %n stores how many characters were read and is not counted among the six fields. Comparing it
  // with the text's length refuses anything left over after the seconds.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                  &used) != 6 ||
      static_cast<std::size_t>(used) != text.size())
    return std::nullopt;
  // The month has to be in range before it picks an entry of kDays below.
  if (t.year < 1970 || t.year > 9999 || t.month < 1 || t.month > 12 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
      t.minute > 59 || t.second < 0 || t.second > 59)
    return std::nullopt;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The year 2000 divides by 400 and is a leap year; 2100 divides by 100 but not by 400, so its
  // February has 28 days.
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  const int days = kDays[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
  if (t.day < 1 || t.day > days) return std::nullopt;
  return engine::dateAt(engine::secondsSince1970(t));
}

// `t` moved on by `seconds` (finite, 0 or more), unless that passes the last date.
std::optional<engine::LocalDateTime> secondsAfter(const engine::LocalDateTime& t, double seconds) {
  const std::int64_t from = engine::secondsSince1970(t);
  // Compared as doubles before the cast, because a float from a script can be far larger than a
  // 64-bit integer holds. The cast then drops the fraction: 1.9 seconds move the date by one.
  if (seconds > static_cast<double>(kLastSecond - from)) return std::nullopt;
  return engine::dateAt(from + static_cast<std::int64_t>(seconds));
}

}  // namespace

// The engine is kept by reference and must outlive the session. The frame time must be above 0,
// which parseCommandLine sees to for the command line.
ScriptSession::ScriptSession(engine::Engine& engine, float frameTime) : engine_(engine), frameTime_(frameTime) {}

// No indentation, and JSON escapes line breaks inside strings, so an answer stays on one line as
// playScript's readers expect. Bytes that are not valid UTF-8 are replaced, where the default
// would throw.
std::string ScriptSession::answerText(const Json& answer) {
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Answers one line of a script; blank lines and lines starting with '#' get no answer. Every other
// line gets one, even after the game has quit. A failure is remembered in anyFailed_ and no later
// success clears it, which is how playScript comes to its exit code.
std::optional<Json> ScriptSession::run(const std::string& line) {
  std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos || line[first] == '#') return std::nullopt;
  Tokens t = tokenize(line);
  Json answer;
  if (!t.error.empty()) answer = fail(t.error);
  else if (quit_) answer = fail("the game has quit");
  else answer = dispatch(t.words);
  // An answer without "ok" counts as a failure too, which matters for commands added from outside.
  if (!answer.value("ok", false)) anyFailed_ = true;
  return answer;
}

// Tries the built-in commands first and the added ones in extra_ after them, so an added command
// cannot take over a built-in name that is matched whatever its arguments. `w` must hold at least
// one word.
Json ScriptSession::dispatch(const Words& w) {
  const std::string& c = w[0];
  if (c == "load") {
    if (w.size() != 2) return usage("load SCENE");
    // Asked before loading, so a misspelt scene leaves the present one running.
    if (engine_.scenes().indexOf(w[1]) < 0) return fail("unknown scene '" + w[1] + "'");
    engine_.loadSceneNow(w[1]);
    // The new scene has run its first frame by the time the script's next command looks at it.
    runFrames(1);
    return Json{{"ok", true}, {"scene", engine_.activeSceneName()}};
  }
  if (c == "frames") {
    // The limit follows from the frame time: a day at the default 1/60 second is 5184000 frames.
    const long most = framesIn(kMaxSecondsPerCommand);
    auto n = w.size() == 2 ? parseInt(w[1]) : std::nullopt;
    if (!n || *n < 0 || *n > most)
      return usage("frames N (N a whole number from 0 to " + std::to_string(most) + ", one day of game time)");
    return runFrames(*n);
  }
  if (c == "seconds") {
    auto s = w.size() == 2 ? parseFloat(w[1]) : std::nullopt;
    if (!s || *s < 0 || *s > kMaxSecondsPerCommand)
      return usage("seconds S (S a number of seconds from 0 to 86400, one day of game time)");
    return runFrames(framesIn(*s));
  }
  if (c == "click") return cmdClick(w);
  if (c == "down") return cmdPointer(w, true);
  if (c == "up") return cmdPointer(w, false);
  if (c == "slide") return cmdSlide(w);
  if (c == "call") return cmdCall(w);
  if (c == "key") return cmdKey(w);
  if (c == "tilt") return cmdTilt(w);
  if (c == "pad") return cmdPad(w);
  if (c == "wheel") return cmdWheel(w);
  if (c == "net") return cmdNet(w);
  if (c == "place") return cmdPlace(w);
  if (c == "pref") return cmdPref(w);
  if (c == "get") return cmdGet(w);
  if (c == "inspect") return cmdInspect(w);
  // Commands without arguments are matched here only when they stand alone. With extra words they
  // fall through to the added commands and then to the message that they take none.
  if (c == "flags" && w.size() == 1) return cmdFlags();
  if (c == "engine" && w.size() == 1) return cmdEngine();
  if (c == "log" && w.size() == 1) return cmdLog();
  if (c == "sounds" && w.size() == 1) return cmdSounds();
  if (c == "urls" && w.size() == 1) return cmdUrls();
  if (c == "pulses" && w.size() == 1) return Json{{"ok", true}, {"pulses", engine_.system().takePulses()}};
  if (c == "timings" && w.size() == 1) return cmdTimings();
  if (c == "date") return cmdDate(w);
  if (c == "quit" && w.size() == 1) {
    // Set before the result of the save is known: the game is over either way, and each later line
    // is answered with a failure.
    quit_ = true;
    if (!engine_.quit()) return fail("the game quit, but its store could not be written (see log)");
    return ok();
  }
  if (auto it = extra_.find(c); it != extra_.end()) return it->second(Words(w.begin() + 1, w.end()));
  if (c == "flags" || c == "engine" || c == "log" || c == "sounds" || c == "urls" || c == "pulses" || c == "timings" ||
      c == "quit")
    return fail("'" + c + "' takes no arguments");
  return fail("unknown command '" + c + "'");
}

// Rounds up, so a wait is not cut short by part of a frame: at 1/60 second, 0.01 seconds is 0.6 of
// a frame and becomes 1, while 0 stays 0. The small subtraction keeps a quotient that rounding
// left less than a millionth above a whole number from costing one more frame.
long ScriptSession::framesIn(double seconds) const {
  return static_cast<long>(std::ceil(seconds / frameTime_ - 1e-6));  // bounded: seconds <= a day
}

// Gives every frame the same step, so game time does not depend on how fast the machine is. The
// answer reports the clock as it stands afterwards, so a run that was cut short shows in it. A
// count of 0 runs nothing and only reports.
Json ScriptSession::runFrames(long count) {
  // A quit signal ends a long run at once; the runner then quits as the game does.
  for (long i = 0; i < count && !engine_.system().quitRequested() && !engine::quitSignal(); ++i)
    engine_.frame(frameTime_);
  // The game can quit by itself during a frame; from then on the session refuses further commands.
  if (engine_.system().quitRequested()) quit_ = true;
  return Json{{"ok", true}, {"frame", engine_.clock().frame}, {"time", engine_.clock().time}};
}

// ---- Targets ----

Behaviour* ScriptSession::liveBehaviour(const std::string& className) const {
  // Finds the behaviour a class name stands for. Empty slots and objects on their way out are
  // passed over, but whether the object is active is not asked. A live published instance is
  // preferred; without one, the first match in the engine's list is taken.
  Behaviour* first = nullptr;
  for (Behaviour* b : engine_.behaviours()) {
    if (!b || b->object().beingDestroyed() || className != b->className()) continue;
    // The published instance may be another one than `b`, so it gets its own check for being
    // destroyed.
    if (Behaviour* pub = b->publishedInstance(); pub && !pub->object().beingDestroyed()) return pub;
    if (!first) first = b;
  }
  return first;
}

// Turns a word of the script into an object. It tries an object of exactly that name, then a class
// name, then Class.field or Class.field[N], where N counts from 0 or up. On null, `error` holds a
// message ready for fail().
SceneObject* ScriptSession::resolveTarget(const std::string& target, std::string& error) const {
  if (target.empty()) {
    error = "an empty target names nothing";
    return nullptr;
  }
  // The plain name goes first, so an object whose name has a dot in it is found before the dot is
  // read as a field path.
  if (SceneObject* o = engine_.find(target, true)) return o;
  std::size_t dot = target.find('.');
  if (dot == std::string::npos) {
    if (Behaviour* b = liveBehaviour(target)) return &b->object();
    error = "no object or live behaviour named '" + target + "'";
    return nullptr;
  }
  // Only the first dot splits the word; anything after it belongs to the field.
  std::string cls = target.substr(0, dot), field = target.substr(dot + 1);
  std::optional<std::size_t> index;
  if (std::size_t br = field.find('['); br != std::string::npos) {
    if (field.back() != ']') {
      error = "malformed field path '" + target + "'";
      return nullptr;
    }
    // For "stops[12]" the bracket is at 5 and the length is 9, so two characters from position 6
    // give "12". Empty brackets give an empty text, which parseInt refuses.
    auto i = parseInt(field.substr(br + 1, field.size() - br - 2));
    if (!i || *i < 0) {
      error = "malformed index in '" + target + "'";
      return nullptr;
    }
    index = static_cast<std::size_t>(*i);
    field = field.substr(0, br);
  }
  Behaviour* b = liveBehaviour(cls);
  if (!b) {
    error = "no object named '" + target + "' and no live behaviour of class '" + cls + "'";
    return nullptr;
  }
  std::string why;
  SceneObject* o = engine::objectInField(*b, field, index, why);
  if (!o) error = "cannot resolve '" + target + "': " + why;
  return o;
}

// ---- Widgets and input ----

Json ScriptSession::cmdClick(const Words& w) {
  if (w.size() != 2) return usage("click TARGET");
  std::string err;
  SceneObject* o = resolveTarget(w[1], err);
  if (!o) return fail(err);
  // Each state in which the button cannot be tapped is a failure with its own message, so a script
  // does not mistake a tap without effect for a success.
  auto* b = o->get<engine::Button>();
  if (!b) return fail("'" + o->name() + "' is not a button");
  if (!o->activeInHierarchy()) return fail("button '" + o->name() + "' is not active");
  if (!b->enabled()) return fail("button '" + o->name() + "' is disabled");
  if (!b->interactable) return fail("button '" + o->name() + "' is not interactable");
  b->tap();
  return ok();
}

// Serves both `down` and `up`. Nothing here lifts the finger by itself: after a `down` the script
// has to send the `up`.
Json ScriptSession::cmdPointer(const Words& w, bool down) {
  if (w.size() != 2) return usage(down ? "down TARGET" : "up TARGET");
  std::string err;
  SceneObject* o = resolveTarget(w[1], err);
  if (!o) return fail(err);
  // As a finger on the screen does: every widget of the object hears it.
  auto widgets = o->getAll<engine::Widget>();
  if (widgets.empty()) return fail("'" + o->name() + "' is not a widget");
  if (!widgets.front()->activeAndEnabled()) return fail("widget '" + o->name() + "' is not active");
  // Each widget is asked again just before its turn, so one that is off, or was switched off by an
  // earlier one's reaction, hears nothing.
  for (auto* w : widgets)
    if (w->activeAndEnabled()) down ? w->pointerDown() : w->pointerUp();
  return ok();
}

Json ScriptSession::cmdSlide(const Words& w) {
  // The word is parsed only when the count is right, since w[2] does not exist otherwise. The same
  // pattern guards the other commands that read a number.
  auto v = w.size() == 3 ? parseFloat(w[2]) : std::nullopt;
  if (!v) return usage("slide TARGET VALUE");
  std::string err;
  SceneObject* o = resolveTarget(w[1], err);
  if (!o) return fail(err);
  auto* s = o->get<engine::Slider>();
  if (!s) return fail("'" + o->name() + "' is not a slider");
  if (!s->activeAndEnabled() || !s->interactable) return fail("slider '" + o->name() + "' is not active");
  s->slideTo(*v);
  // Read back from the slider after the move, so the script sees where it ended up and not just
  // what it asked for.
  return Json{{"ok", true}, {"value", s->value}};
}

Json ScriptSession::cmdCall(const Words& w) {
  if (w.size() != 2 && w.size() != 3) return usage("call Class.Operation [INT]");
  std::size_t dot = w[1].find('.');
  if (dot == std::string::npos) return usage("call Class.Operation [INT]");
  std::optional<int> arg;
  if (w.size() == 3) {
    auto i = parseInt(w[2]);
    // A long can be wider than an int, so the range is checked before the cast. Without a third
    // word `arg` stays empty, which keeps "no argument" apart from 0.
    if (!i || *i < INT32_MIN || *i > INT32_MAX) return fail("'" + w[2] + "' is not a whole number");
    arg = static_cast<int>(*i);
  }
  std::string cls = w[1].substr(0, dot), op = w[1].substr(dot + 1);
  Behaviour* b = liveBehaviour(cls);
  if (!b) return fail("no live behaviour of class '" + cls + "'");
  // Asked first, so that a misspelt operation becomes an answer to the script and the call is not
  // made.
  if (!b->hasOperation(op)) return fail(cls + " has no operation '" + op + "'");
  b->callOperation(op, arg);
  return ok();
}

Json ScriptSession::cmdKey(const Words& w) {
  if (w.size() != 3) return usage("key up|down|left|right press|release");
  static const std::map<std::string, engine::Key> keys{
      {"up", engine::Key::Up}, {"down", engine::Key::Down}, {"left", engine::Key::Left}, {"right", engine::Key::Right}};
  auto k = keys.find(w[1]);
  if (k == keys.end()) return fail("unknown key '" + w[1] + "' (up, down, left, right)");
  if (w[2] != "press" && w[2] != "release") return fail("'" + w[2] + "' is neither press nor release");
  engine_.input().setKey(k->second, w[2] == "press");
  return ok();
}

Json ScriptSession::cmdPad(const Words& w) {
  const char* form = "pad axis NAME VALUE | pad button NAME press|release";
  if (w.size() != 4) return usage(form);
  if (w[1] == "axis") {
    auto axis = engine::padAxisNamed(w[2]);
    if (!axis) return fail("unknown axis '" + w[2] + "' (leftx, lefty, rightx, righty, lefttrigger, righttrigger)");
    // A trigger goes from 0 to 1 and a stick from -1 to 1: -0.5 is taken for leftx and refused for
    // lefttrigger.
    bool trigger = *axis == engine::PadAxis::LeftTrigger || *axis == engine::PadAxis::RightTrigger;
    auto v = parseFloat(w[3]);
    if (!v || *v > 1 || *v < (trigger ? 0 : -1))
      return fail(std::string("an axis value is a number from ") + (trigger ? "0" : "-1") + " to 1");
    engine_.input().setPadAxis(*axis, *v);
    return ok();
  }
  if (w[1] == "button") {
    auto button = engine::padButtonNamed(w[2]);
    if (!button) return fail("unknown button '" + w[2] + "' (a, b, x, y, back, guide, start, dpleft, ...)");
    if (w[3] != "press" && w[3] != "release") return fail("'" + w[3] + "' is neither press nor release");
    engine_.input().setPadButton(*button, w[3] == "press");
    return ok();
  }
  return usage(form);
}

Json ScriptSession::cmdTilt(const Words& w) {
  auto x = w.size() == 2 ? parseFloat(w[1]) : std::nullopt;
  if (!x) return usage("tilt X");
  // Only x is replaced; the other two axes are read and written back as they were.
  engine::Vec3 a = engine_.input().acceleration();
  a.x = *x;
  engine_.input().setAcceleration(a);
  return ok();
}

Json ScriptSession::cmdWheel(const Words& w) {
  if (w.size() != 2) return usage("wheel DEGREES|release");
  auto deg = parseFloat(w[1]);
  // Past this line an empty `deg` can only mean "release", which the choice between hold and
  // release below relies on.
  if (!deg && w[1] != "release") return usage("wheel DEGREES|release");
  engine::SteeringWheel* wheel = nullptr;
  // Used as a walk over the objects: the test keeps the wheel it meets and returns true to end the
  // search there.
  engine_.findObject([&](SceneObject& o) {
    auto* s = o.get<engine::SteeringWheel>();
    if (s && s->activeAndEnabled()) wheel = s;
    return wheel != nullptr;
  });
  if (!wheel) return fail("no active steering wheel on screen");
  deg ? wheel->hold(*deg) : wheel->release();
  return Json{{"ok", true}, {"angle", wheel->angle()}};
}

Json ScriptSession::cmdNet(const Words& w) {
  static const std::map<std::string, engine::Reachability> kinds{{"none", engine::Reachability::None},
                                                                 {"carrier", engine::Reachability::Carrier},
                                                                 {"lan", engine::Reachability::Lan}};
  // A wrong number of words is treated like an unknown kind, so both end in the same usage
  // message.
  auto k = w.size() == 2 ? kinds.find(w[1]) : kinds.end();
  if (k == kinds.end()) return usage("net none|carrier|lan");
  engine_.system().reachability = k->second;
  return ok();
}

Json ScriptSession::cmdPlace(const Words& w) {
  if (w.size() == 4 && w[2] == "at") {
    // Onto another object's position and heading (a stop's bay, a spawn point).
    std::string err;
    SceneObject* o = resolveTarget(w[1], err);
    if (!o) return fail(err);
    // Both targets are resolved before anything moves, so a wrong second name leaves the first
    // object in place.
    SceneObject* spot = resolveTarget(w[3], err);
    if (!spot) return fail(err);
    o->setPosition(spot->position());
    // Only the heading is copied; the other two angles become 0, so the object stands upright even
    // if the spot is tilted.
    o->setRotation(engine::Quat::euler(0, spot->yaw(), 0));
    // The components are told once position and rotation are both set, so they see the final
    // placement and not a half-made one.
    for (auto& c : o->components()) c->onPlaced();
    return ok();
  }
  if (w.size() != 6) return usage("place TARGET X Y Z YAW | place TARGET at OTHER");
  // Holds X, Y, Z and YAW, from words 2 to 5. All four are parsed before the object is moved.
  float v[4];
  for (int i = 0; i < 4; ++i) {
    auto f = parseFloat(w[static_cast<std::size_t>(i + 2)]);
    if (!f) return fail("'" + w[static_cast<std::size_t>(i + 2)] + "' is not a number");
    v[i] = *f;
  }
  std::string err;
  SceneObject* o = resolveTarget(w[1], err);
  if (!o) return fail(err);
  o->setPosition({v[0], v[1], v[2]});
  o->setRotation(engine::Quat::euler(0, v[3], 0));
  for (auto& c : o->components()) c->onPlaced();
  return ok();
}

// ---- Store ----

Json ScriptSession::cmdPref(const Words& w) {
  auto& prefs = engine_.prefs();
  if (w.size() == 3 && w[1] == "get") {
    Json out{{"ok", true}, {"key", w[2]}};
    auto v = prefs.get(w[2]);
    // A key that is not stored is no failure: the answer is ok, with a null type and no value.
    if (!v) {
      out["type"] = nullptr;
    } else if (auto* i = std::get_if<int>(&*v)) {
      out["type"] = "int";
      out["value"] = *i;
    } else {
      out["type"] = "float";
      out["value"] = std::get<float>(*v);
    }
    return out;
  }
  if (w.size() == 5 && w[1] == "set") {
    // The script has to name the type because the store keeps whole numbers and floats apart, and
    // `pref get` reports which one it found.
    if (w[3] == "int") {
      auto i = parseInt(w[4]);
      if (!i || *i < INT32_MIN || *i > INT32_MAX) return fail("'" + w[4] + "' is not a 32-bit whole number");
      prefs.setInt(w[2], static_cast<int>(*i));
      return ok();
    }
    if (w[3] == "float") {
      auto f = parseFloat(w[4]);
      if (!f) return fail("'" + w[4] + "' is not a number");
      prefs.setFloat(w[2], *f);
      return ok();
    }
    return fail("type must be int or float, not '" + w[3] + "'");
  }
  if (w.size() == 2 && w[1] == "flush") {
    if (!prefs.flush()) return fail("the store could not be written");
    return ok();
  }
  return usage("pref get KEY | pref set KEY int|float VALUE | pref flush");
}

// ---- Looking at the game ----

Json ScriptSession::cmdGet(const Words& w) {
  if (w.size() != 2) return usage("get TARGET");
  std::string err;
  SceneObject* o = resolveTarget(w[1], err);
  if (!o) return fail(err);
  Json out{{"ok", true},
           {"name", o->name()},
           {"tag", o->tag()},
           {"active", o->activeSelf()},
           {"activeInHierarchy", o->activeInHierarchy()},
           {"position", vec(o->position())},
           {"yaw", o->yaw()},
           {"parent", o->parent() ? Json(o->parent()->name()) : Json()}};
  // After the fields that every object has, each component adds its own to the same answer.
  for (auto& c : o->components()) c->report(out);
  return out;
}

// With a class alone, the behaviour is chosen as liveBehaviour does it. With a target, only that
// object's own components are searched, which reaches one particular object when several carry the
// class.
Json ScriptSession::cmdInspect(const Words& w) {
  if (w.size() != 2 && w.size() != 3) return usage("inspect Class | inspect TARGET Class");
  Behaviour* b = nullptr;
  const std::string& cls = w.back();
  if (w.size() == 2) {
    b = liveBehaviour(cls);
    if (!b) return fail("no live behaviour of class '" + cls + "'");
  } else {
    std::string err;
    SceneObject* o = resolveTarget(w[1], err);
    if (!o) return fail(err);
    // The loop does not stop at a match, so of two behaviours of the same class on one object the
    // later one is shown.
    for (auto& c : o->components())
      if (auto* bb = dynamic_cast<Behaviour*>(c.get()); bb && cls == bb->className()) b = bb;
    if (!b) return fail("'" + o->name() + "' carries no " + cls);
  }
  return Json{{"ok", true}, {"class", cls}, {"fields", engine::fieldsToJson(*b)}};
}

// These are static members of the class, so no object has to be found and the command needs no
// target.
Json ScriptSession::cmdFlags() {
  using F = MyStaticMannager;
  return Json{{"ok", true},
              {"IsHumanMove", F::IsHumanMove},
              {"GameStart", F::GameStart},
              {"DrawLineBool", F::DrawLineBool},
              {"Timmer", F::Timmer},
              {"miliSec", F::miliSec},
              {"seconds", F::seconds},
              {"minutes", F::minutes}};
}

Json ScriptSession::cmdEngine() {
  auto& c = engine_.clock();
  auto& s = engine_.system();
  return Json{{"ok", true},
              {"scene", engine_.activeSceneName()},
              {"time", c.time},
              {"frame", c.frame},
              {"timeScale", c.timeScale},
              {"listenerVolume", engine_.listenerVolume},
              {"sleepTimeout", s.sleepTimeout},
              {"reachability", reachabilityName(s.reachability)}};
}

Json ScriptSession::cmdLog() {
  return Json{{"ok", true}, {"info", engine_.log().takeInfo()}, {"error", engine_.log().takeErrors()}};
}

Json ScriptSession::cmdSounds() {
  Json list = Json::array();
  for (auto& s : engine_.takeStartedSounds()) list.push_back({{"clip", s.clip}, {"source", s.source}});
  return Json{{"ok", true}, {"sounds", list}};
}

Json ScriptSession::cmdTimings() {
  engine::FrameTimings t = engine_.takeTimings();
  // With no frames to average the divisor is 1, because 0 would give NaN, which JSON has no number
  // for.
  double n = t.frames ? static_cast<double>(t.frames) : 1.0;
  auto avg = [n](double ms) { return ms / n; };
  return Json{{"ok", true},
              {"frames", t.frames},
              {"msPerFrame",
               {{"input", avg(t.input)},
                {"physics", avg(t.physics)},
                {"logic", avg(t.logic)},
                {"agents", avg(t.agents)},
                {"draw", avg(t.draw)},
                {"cleanup", avg(t.cleanup)},
                {"total", avg(t.input + t.physics + t.logic + t.agents + t.draw + t.cleanup)}}},
              {"slowestFrameMs", t.slowestFrame}};
}

Json ScriptSession::cmdUrls() { return Json{{"ok", true}, {"urls", engine_.system().takeOpenedUrls()}}; }

Json ScriptSession::cmdDate(const Words& w) {
  auto& sys = engine_.system();
  if (w.size() == 2 && w[1] == "real") {
    sys.fixTime(std::nullopt);
    return ok();
  }
  if (w.size() == 3) {
    // The date and the time arrive as two words and are joined with a single blank, the form
    // parseDateTime reads.
    auto t = parseDateTime(w[1] + " " + w[2]);
    if (!t) return fail("'" + w[1] + " " + w[2] + "' is not a date from 1970-01-01 00:00:00 to 9999-12-31 23:59:59");
    sys.fixTime(*t, engine_.clock().unscaledTime);
    return ok();
  }
  if (w.size() == 2 && !w[1].empty() && w[1][0] == '+') {
    // Only the leading plus is cut off, so "+-5" is read as -5 and refused by the test for
    // negative numbers.
    auto s = parseFloat(w[1].substr(1));
    if (!s || *s < 0) return usage("date +SECONDS");
    // Counts from the date the game sees now, whether that is a fixed one or the real one.
    auto later = secondsAfter(sys.now(), *s);
    if (!later) return fail("the date would pass 9999-12-31 23:59:59");
    sys.fixTime(*later, engine_.clock().unscaledTime);
    return ok();
  }
  return usage("date YYYY-MM-DD HH:MM:SS | date +SECONDS | date real");
}

}  // namespace curbside
