// The preference store under harm: a writer killed at random moments, damaged or foreign files
// where the store should be, and writes that fail. Each time the game must start with a complete
// state (the newest, the last good copy, or the defaults), never garbage, and lose nothing on disk.
#include <signal.h>
#include <sys/resource.h>

#include <random>

#include "platform/preferences.h"
#include "platform/store/crc32.h"
#include "tests/platform/preference_test_folder.h"

namespace {

using engine::PreferenceStore;
using namespace preference_test;

constexpr int kKeys = 200;

void writeGeneration(PreferenceStore& store, int generation) {
  store.setInt("generation", generation);
  for (int k = 0; k < kKeys; ++k) {
    store.setInt("coins" + std::to_string(k), generation);
    store.setFloat("volume" + std::to_string(k), generation * 0.25f);
  }
}

// Every key must come from the same generation as "generation" itself.
::testing::AssertionResult isOneGeneration(const PreferenceStore& store) {
  const int g = store.getInt("generation");
  if (store.size() != static_cast<std::size_t>(1 + 2 * kKeys))
    return ::testing::AssertionFailure() << store.size() << " keys in generation " << g;
  for (int k = 0; k < kKeys; ++k) {
    if (store.getInt("coins" + std::to_string(k)) != g || store.getFloat("volume" + std::to_string(k)) != g * 0.25f)
      return ::testing::AssertionFailure() << "key " << k << " is not from generation " << g;
  }
  return ::testing::AssertionSuccess();
}

TEST(PreferenceStoreSafety, AWriterKilledMidFlushLeavesTheOldOrTheNewState) {
  TempFolder dir;
  {
    PreferenceStore first;
    first.open(dir.path());
    writeGeneration(first, 1);
    ASSERT_TRUE(first.flush());
  }
  std::mt19937 random(20261223);
  int lastSeen = 1;
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::close(ready[0]);
      PreferenceStore store;
      store.open(dir.path(), [](const std::string&) { ::_exit(3); });  // any error fails the test
      for (int g = store.getInt("generation") + 1;; ++g) {
        writeGeneration(store, g);
        if (!store.flush()) ::_exit(4);
        if (ready[1] >= 0 && (::write(ready[1], "!", 1) != 1 || ::close(ready[1]) != 0)) ::_exit(5);
        ready[1] = -1;
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the writer never finished a flush";
    ::close(ready[0]);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with code " << WEXITSTATUS(status);

    ErrorLines errors;
    PreferenceStore store;
    store.open(dir.path(), errors.log());
    ASSERT_TRUE(errors.lines.empty()) << errors.lines.front();
    ASSERT_TRUE(isOneGeneration(store));
    // The writer completed at least one flush before it was killed, so the state moved on.
    ASSERT_GT(store.getInt("generation"), lastSeen) << "in round " << round;
    lastSeen = store.getInt("generation");
  }
  EXPECT_TRUE(dir.entriesStartingWith("prefs.bad").empty());
}

// A store whose folder holds a good file ("generation" 2) and its backup ("generation" 1).
class DamagedStore : public ::testing::Test {
 protected:
  void SetUp() override {
    PreferenceStore store;
    store.open(dir.path());
    writeGeneration(store, 1);
    ASSERT_TRUE(store.flush());
    writeGeneration(store, 2);
    ASSERT_TRUE(store.flush());
  }
  TempFolder dir;
};

struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path& file)> apply;
};
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

const Damage kDamages[] = {
    {"Truncated", [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
    {"LastLineCutOff",
     [](const auto& f) {
       const std::string text = readFile(f);
       writeFile(f, text.substr(0, text.rfind('\n', text.size() - 2) + 1));
     }},
    {"FlippedByte",
     [](const auto& f) {
       std::string text = readFile(f);
       text[text.size() / 2] ^= 0x01;
       writeFile(f, text);
     }},
    {"ForeignTextFile", [](const auto& f) { writeFile(f, "[audio]\nvolume=3\n"); }},
    {"EmptyFile", [](const auto& f) { writeFile(f, ""); }},
    {"DirectoryInItsPlace",
     [](const auto& f) {
       std::filesystem::remove(f);
       std::filesystem::create_directory(f);
       writeFile(f / "inside", "kept");
     }},
    {"NewerFormatVersion",
     [](const auto& f) {
       // A well-formed file with a correct checksum, from a version of the game that is newer.
       std::string text = readFile(f);
       text.replace(text.find(" 1\n"), 3, " 2\n");
       const std::size_t footer = text.rfind('\n', text.size() - 2) + 1;
       char crc[16];
       std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(engine::crc32(text.substr(0, footer))));
       writeFile(f, text.substr(0, footer) + "crc32 " + crc + "\n");
     }},
};

class DamagedStoreFile : public DamagedStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreFile, StartsFromTheBackupAndKeepsTheDamagedFileAside) {
  GetParam().apply(dir / "prefs");
  const bool isDirectory = std::filesystem::is_directory(dir / "prefs");
  const std::string damaged = isDirectory ? "" : readFile(dir / "prefs");

  ErrorLines errors;
  PreferenceStore store;
  store.open(dir.path(), errors.log());
  EXPECT_EQ(store.getInt("generation"), 1);
  EXPECT_TRUE(isOneGeneration(store));
  const auto aside = dir.entriesStartingWith("prefs.bad-");
  ASSERT_EQ(aside.size(), 1u);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find(aside[0].filename().string()), std::string::npos) << errors.lines[0];

  // Saving afterwards writes a new store and leaves the moved file exactly as it was.
  writeGeneration(store, 3);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(errors.lines.size(), 1u);
  if (isDirectory) {
    EXPECT_EQ(readFile(aside[0] / "inside"), "kept");
  } else {
    EXPECT_EQ(readFile(aside[0]), damaged);
  }
  PreferenceStore reopened;
  reopened.open(dir.path());
  EXPECT_EQ(reopened.getInt("generation"), 3);
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedStoreFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedStore, BothCopiesDamagedStartsWithDefaults) {
  writeFile(dir / "prefs", "garbage");
  writeFile(dir / "prefs.backup", "");
  ErrorLines errors;
  PreferenceStore store;
  store.open(dir.path(), errors.log());
  EXPECT_EQ(store.size(), 0u);
  EXPECT_EQ(store.getInt("levelreached", 1), 1);
  EXPECT_EQ(errors.lines.size(), 2u) << "one line per damaged file";
  EXPECT_EQ(dir.entriesStartingWith("prefs.bad-").size(), 1u);
  EXPECT_EQ(dir.entriesStartingWith("prefs.backup.bad-").size(), 1u);
}

// Lowers the largest file this process may write, as a full disk would stop a write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_{};
};

TEST_F(DamagedStore, AFailedWriteKeepsTheOldFileAndTheChangesForLater) {
  const std::string before = readFile(dir / "prefs");
  ErrorLines errors;
  PreferenceStore store;
  store.open(dir.path(), errors.log());
  writeGeneration(store, 3);
  bool firstTry = true, secondTry = true;
  {
    FileSizeLimit full(100);  // no test output inside: it could be going to a file
    firstTry = store.flush();
    secondTry = store.flush();
    store.tick(0.0, 0.0);
  }
  EXPECT_FALSE(firstTry);
  EXPECT_FALSE(secondTry);
  EXPECT_EQ(errors.lines.size(), 1u) << "one line for the failure, not one per attempt";
  EXPECT_EQ(readFile(dir / "prefs"), before);
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.tmp"));
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.getInt("generation"), 3);

  EXPECT_TRUE(store.flushIfDirty());
  PreferenceStore reopened;
  reopened.open(dir.path());
  EXPECT_EQ(reopened.getInt("generation"), 3);
  EXPECT_EQ(dir.entriesStartingWith("prefs.bad").size(), 0u);
}

TEST(PreferenceStoreSafety, AFolderThatCannotExistKeepsValuesInMemory) {
  TempFolder dir;
  writeFile(dir / "file", "not a folder");
  ErrorLines errors;
  PreferenceStore store;
  store.open(dir / "file" / "curbside", errors.log());
  store.setInt("TotalCoins", 300);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(store.getInt("TotalCoins"), 300);
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(readFile(dir / "file"), "not a folder");
}

}  // namespace
