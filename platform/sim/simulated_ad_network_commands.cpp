// The simulated ad network's script commands: the words of `ads ...` are parsed into
// the change they make before anything is changed, so bad words change nothing.
#include <cmath>

#include "platform/sim/command_words.h"
#include "platform/sim/simulated_ad_network.h"

namespace engine {

// Turns the words of an `ads ...` script command into a Change and then applies it. The parser
// edits a copy of the current config, so settings the words leave out keep their values and an
// error at any word leaves the network as it was. Acts that are not settings, such as a query, a
// click or an answer for a waiting ad, travel beside the config in the Change. The checking method
// stops after parsing, while the command method goes on to carry the acts out and store the
// config.
std::optional<SimulatedAdNetwork::Change> SimulatedAdNetwork::parse(const Config& current,
                                                                    const std::vector<std::string>& words,
                                                                    std::string& error) {
  CommandWords w(words);
  if (w.take() != "ads") {
    error = "not an ads command";
    return std::nullopt;
  }
  Change change;
  change.config = current;
  if (w.atEnd()) {
    change.query = true;
    return change;
  }
  Config& c = change.config;
  const std::string verb = w.take();
  const std::string where = "ads " + verb;
  auto fail = [&](const std::string& message) -> std::optional<Change> {
    error = where + ": " + message;
    return std::nullopt;
  };
  // Reads an optional trailing latency into `out`; false when a word follows that is not one.
  auto optionalSeconds = [&](double& out) {
    // No word left counts as success and leaves `out` alone: `ads load ok` keeps the latency set
    // earlier, `ads load ok 2` makes it 2.
    if (w.atEnd()) return true;
    if (auto s = w.takeSeconds()) {
      out = *s;
      return true;
    }
    return false;
  };
  const std::string kSeconds = "expected a number of seconds from 0 to 3600, got \"";

  if (verb == "load") {
    auto outcome = w.takeOneOf({"ok", "error", "empty"});
    if (!outcome) return fail(CommandWords::expected({"ok", "error", "empty"}));
    c.load = *outcome == 0 ? LoadOutcome::Ad : *outcome == 1 ? LoadOutcome::Error : LoadOutcome::Empty;
    std::optional<std::size_t> kind;
    if (c.load == LoadOutcome::Error) {
      static constexpr int kCodes[] = {kAdErrorNoFill, kAdErrorNetwork, kAdErrorInvalidRequest, kAdErrorInternal};
      // The kind may be left out. In `ads load error 2` the word 2 matches no kind, so the code
      // falls back to kAdErrorNoFill and the same word is then read as the latency.
      kind = w.takeOneOf({"no-fill", "network-error", "invalid-request", "internal-error"});
      c.loadErrorCode = kind ? kCodes[*kind] : kAdErrorNoFill;
    }
    if (!optionalSeconds(c.loadLatency)) {
      // With no kind given, the bad word could have been meant as a kind or as seconds, so the
      // message offers both. Once a kind was read, only seconds can follow.
      if (c.load == LoadOutcome::Error && !kind)
        return fail(
            "expected no-fill, network-error, invalid-request, internal-error or a number of "
            "seconds, got \"" +
            w.peek() + "\"");
      return fail(kSeconds + w.peek() + "\"");
    }
  } else if (verb == "show") {
    auto outcome = w.takeOneOf({"ok", "not-ready", "fail"});
    if (!outcome) return fail(CommandWords::expected({"ok", "not-ready", "fail"}));
    c.show = *outcome == 0 ? ShowOutcome::Ok : *outcome == 1 ? ShowOutcome::NotReady : ShowOutcome::Fail;
  } else if (verb == "user") {
    auto choice = w.takeOneOf({"watch", "close", "wait", "click"});
    if (!choice) return fail(CommandWords::expected({"watch", "close", "wait", "click"}));
    if (*choice == 3) {
      change.click = true;
    } else {
      c.user = *choice == 0 ? UserChoice::Watch : *choice == 1 ? UserChoice::Close : UserChoice::Wait;
      // Watch stores true and close stores false; wait leaves this empty, so an ad already waiting
      // goes on waiting.
      if (*choice != 2) change.answerWaiting = (*choice == 0);
      // Only watch takes a duration. In `ads user close 5` the 5 is left over and is refused by
      // the check for unexpected words at the end.
      if (*choice == 0 && !optionalSeconds(c.watchSeconds)) return fail(kSeconds + w.peek() + "\"");
    }
  } else if (verb == "init") {
    auto outcome = w.takeOneOf({"ok", "fail"});
    if (!outcome) return fail(CommandWords::expected({"ok", "fail"}));
    c.initSucceeds = *outcome == 0;
    if (!optionalSeconds(c.initLatency)) return fail(kSeconds + w.peek() + "\"");
  } else if (verb == "banner") {
    auto outcome = w.takeOneOf({"ok", "error"});
    if (!outcome) return fail(CommandWords::expected({"ok", "error"}));
    c.bannersLoad = *outcome == 0;
    if (!optionalSeconds(c.bannerLatency)) return fail(kSeconds + w.peek() + "\"");
  } else if (verb == "paid") {
    // Peeked before takeNumber because a number such as 2.5 is taken successfully and refused only
    // afterwards, when peek would no longer show it.
    const std::string word = w.peek();
    auto micros = w.takeNumber();
    // 2.5 fails because its floor is 2. The upper bound keeps the value well inside what a double
    // holds exactly and an int64 can store.
    if (!micros || *micros != std::floor(*micros) || *micros > 1e12)
      return fail("expected a whole number of micros, got \"" + word + "\"");
    c.paid.valueMicros = static_cast<std::int64_t>(*micros);
    if (!w.atEnd()) {
      std::string code = w.take();
      bool valid = code.size() == 3;
      for (char ch : code) valid = valid && ch >= 'A' && ch <= 'Z';
      if (!valid) return fail("expected a currency code of three capital letters, got \"" + code + "\"");
      c.paid.currencyCode = code;
    }
  } else if (verb == "reward") {
    auto amount = w.takeNumber();
    if (!amount) return fail("expected a reward amount, got \"" + w.peek() + "\"");
    if (w.atEnd()) return fail("expected a reward type after the amount");
    c.reward = {*amount, w.take()};
  } else {
    error = "ads: unknown command \"" + verb + "\" (" +
            CommandWords::expected({"load", "show", "user", "init", "banner", "paid", "reward"}) + ")";
    return std::nullopt;
  }
  // Catches leftovers for every verb, so a branch need not check for extra words itself.
  if (!w.atEnd()) return fail("unexpected word \"" + w.peek() + "\"");
  return change;
}

std::optional<std::string> SimulatedAdNetwork::check(const std::vector<std::string>& words) const {
  std::string error;
  // The parsed Change is dropped; only whether parsing succeeded matters here.
  if (parse(config_, words, error)) return std::nullopt;
  return error;
}

nlohmann::json SimulatedAdNetwork::command(const std::vector<std::string>& words) {
  std::string error;
  std::optional<Change> change = parse(config_, words, error);
  if (!change) return CommandWords::failure(error);
  if (change->query) return state();
  // A click with no ad on screen fails here, before the config is stored.
  if (change->click && !userClick()) return CommandWords::failure("ads user click: no ad on screen");
  config_ = change->config;
  // The config is stored first, so a new watchSeconds is in place when userAct runs. An ad with
  // autoFinish set is not answered from here.
  if (change->answerWaiting && onScreen_ && !onScreen_->autoFinish) userAct(*change->answerWaiting);
  return CommandWords::ok();
}

}  // namespace engine
