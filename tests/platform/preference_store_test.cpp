// The preference store as the game sees it: defaults for absent keys, typed values, keys of any
// bytes surviving a write in one process and a read in another, and the timing of its own saves.
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/preferences.h"
#include "tests/platform/preference_test_folder.h"

namespace {

using engine::PreferenceStore;
using engine::PreferenceValue;
using namespace preference_test;

bool sameBits(const PreferenceValue& a, const PreferenceValue& b) {
  if (a.index() != b.index()) return false;
  if (std::holds_alternative<int>(a)) return std::get<int>(a) == std::get<int>(b);
  return std::bit_cast<std::uint32_t>(std::get<float>(a)) == std::bit_cast<std::uint32_t>(std::get<float>(b));
}

TEST(PreferenceStore, AbsentKeysReadTheDefaultTheReadNames) {
  TempFolder dir;
  // memoryOnly is never opened, so the same reads run once without a folder and once with an empty
  // one.
  PreferenceStore memoryOnly, onDisk;
  onDisk.open(dir.path());
  for (PreferenceStore* store : {&memoryOnly, &onDisk}) {
    EXPECT_EQ(store->getInt("TotalCoins"), 0);
    EXPECT_EQ(store->getInt("levelreached", 1), 1);
    EXPECT_EQ(store->getFloat("MySoundValue"), 0.0f);
    EXPECT_FALSE(store->hasKey("TotalCoins"));
    EXPECT_FALSE(store->get("TotalCoins").has_value());
    EXPECT_EQ(store->size(), 0u);
  }
  EXPECT_TRUE(memoryOnly.flush()) << "a store without a folder has nothing to fail at";
  EXPECT_TRUE(dir.entriesStartingWith("").empty()) << "reading writes nothing";
}

TEST(PreferenceStore, AKeyHoldsTheTypeOfItsLastWrite) {
  TempFolder dir;
  {
    PreferenceStore store;
    store.open(dir.path());
    store.setFloat("MyMusicValue", 0.5f);
    EXPECT_EQ(store.getFloat("MyMusicValue"), 0.5f) << "writes are seen at once";
    // The stored 0.5f is not converted to an int: the mismatched read returns the caller's
    // default, 7.
    EXPECT_EQ(store.getInt("MyMusicValue", 7), 7) << "a float reads as absent through getInt";
    store.setInt("MyMusicValue", 3);
    EXPECT_EQ(store.getInt("MyMusicValue"), 3);
    EXPECT_EQ(store.getFloat("MyMusicValue", -1.0f), -1.0f);
    EXPECT_TRUE(store.hasKey("MyMusicValue"));
    EXPECT_EQ(store.size(), 1u);
    ASSERT_TRUE(store.flush());
  }
  PreferenceStore reopened;
  reopened.open(dir.path());
  // PreferenceValue compares the held type as well as the value, so a 3 that came back as a float
  // would fail here.
  EXPECT_EQ(reopened.get("MyMusicValue"), PreferenceValue(3));
}

struct StoredKey {
  std::string key;
  PreferenceValue value;
};

// Built once and then shared by the writing child and the checking parent. The key with a NUL
// passes its length, 10, because a plain C string would end at "nul". The int 16777217 is 2^24 +
// 1, which a float cannot hold, so a detour through float would change it.
const std::vector<StoredKey>& oddKeys() {
  static const std::vector<StoredKey> keys = {
      {"TotalCoins", -50},
      {"ColorLock12", 2},
      {"with space", std::numeric_limits<int>::min()},
      {"a=b", std::numeric_limits<int>::max()},
      {"line\nbreak", 0.1f},
      {"tab\there\rand return", -0.0f},
      {"back\\slash", std::numeric_limits<float>::denorm_min()},
      {"\\x41 is not A", std::numeric_limits<float>::max()},
      {"\"quoted\"", std::numeric_limits<float>::infinity()},
      {"Caf\xc3\xa9 \xe5\x87\xba\xe7\xa7\x9f\xe8\xbd\xa6 \xf0\x9f\x9a\x95", 1.0f / 3.0f},
      {"", 42},
      {std::string("nul\0inside", 10), -1},
      {"\x01\x1f\x7f controls", std::numeric_limits<float>::quiet_NaN()},
      {"\xff\xfe not UTF-8", 16777217},
      {std::string(10000, 'k') + "end", 1e-38f},
  };
  return keys;
}

TEST(PreferenceStore, AnyKeyRoundTripsExactlyIntoAnotherProcess) {
  TempFolder dir;
  // Writing in a child means the parent's store can get these values only from the disk. An
  // expectation that failed in the child would not reach the parent's results, so the outcome
  // travels as the exit code.
  const int writer = runInChildProcess([&] {
    PreferenceStore store;
    store.open(dir.path());
    for (const auto& [key, value] : oddKeys()) {
      if (std::holds_alternative<int>(value)) store.setInt(key, std::get<int>(value));
      else store.setFloat(key, std::get<float>(value));
    }
    return store.flush() ? 0 : 1;
  });
  ASSERT_EQ(writer, 0);

  ErrorLines errors;
  PreferenceStore store;
  store.open(dir.path(), errors.log());
  EXPECT_TRUE(errors.lines.empty());
  // The count catches extra entries, which the loop below would miss because it looks up only the
  // expected keys.
  EXPECT_EQ(store.size(), oddKeys().size());
  for (const auto& [key, value] : oddKeys()) {
    const auto read = store.get(key);
    // Messages give the key's length because some keys hold control bytes or run past 10,000
    // characters.
    ASSERT_TRUE(read.has_value()) << "key of " << key.size() << " bytes is missing";
    EXPECT_TRUE(sameBits(*read, value)) << "key of " << key.size() << " bytes changed";
  }
  // Escaping keeps the file line-oriented: magic line, one line per key, checksum line.
  const std::string text = readFile(dir / "prefs");
  // The 15 keys give 17 newlines. The key "line\nbreak" written unescaped would make 18.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(oddKeys().size() + 2));
}

TEST(PreferenceStore, SavesItselfADelayAfterTheFirstUnsavedChange) {
  TempFolder dir;
  PreferenceStore store;
  store.open(dir.path());
  // Opens a second store on the same folder, since the first would answer from memory. A key not
  // yet saved reads as 0.
  auto onDisk = [&](std::string_view key) {
    PreferenceStore other;
    other.open(dir.path());
    return other.getInt(key);
  };

  store.tick(9.0);
  store.setInt("TotalCoins", 300);
  // This is the first tick after the change, and the save is due at 13.0, three seconds later. If
  // the change to 600 restarted the wait at the next tick, 12.9, nothing would be saved before
  // 15.9.
  store.tick(10.0);
  store.setInt("TotalCoins", 600);  // a later change does not push the save back
  store.tick(12.9);
  EXPECT_EQ(onDisk("TotalCoins"), 0);
  EXPECT_TRUE(store.dirty());
  store.tick(13.0);
  EXPECT_EQ(onDisk("TotalCoins"), 600);
  EXPECT_FALSE(store.dirty());

  // Nothing changed, or the same value rewritten: nothing is written, even when asked.
  std::filesystem::remove(dir / "prefs");
  // With the file removed, any write would show by creating it again. The ticks at 20.0 and 30.0
  // lie further apart than the save delay, so a pending save would have run by then.
  store.setInt("TotalCoins", 600);
  store.tick(20.0);
  store.tick(30.0);
  EXPECT_TRUE(store.flushIfDirty());
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs"));

  store.setInt("TotalCoins", 900);
  EXPECT_TRUE(store.flushIfDirty());
  EXPECT_EQ(onDisk("TotalCoins"), 900);
}

}  // namespace
