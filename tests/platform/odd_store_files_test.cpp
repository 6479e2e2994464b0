// Odd things in the store's folder, as a confused tool, a user or a full disk leaves them:
// a FIFO or device where the store should be, a directory or a link under the backup's or
// the temporary file's name, a store too big for the next launch to read. The game must
// start without waiting, say so once, keep saving, and never write what it cannot read back.
// A store the system will not let the game open is another matter: it may hold the player's
// progress, so it is left alone and nothing is saved over it.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "platform/preferences.h"
#include "platform/store/preference_files.h"
#include "tests/platform/preference_test_folder.h"

namespace {

using engine::PreferenceFiles;
using engine::PreferenceStore;
using namespace preference_test;

struct OddFile {
  const char* name;
  void (*plant)(const TempFolder& dir);  // puts the odd thing in place
  const char* errorMentions;             // nullptr: nothing worth a line, nothing moved aside
};

// A file of someone else's that must come out of every write as it went in.
const char kBystanderText[] = "someone else's file";

void PrintTo(const OddFile& c, std::ostream* os) { *os << c.name; }

const OddFile kOddFiles[] = {
    {"FifoAsTheStore",
     [](const TempFolder& d) {
       fs::remove(d / "prefs");
       ::mkfifo((d / "prefs").c_str(), 0600);
     },
     "FIFO"},
    {"DeviceAsTheStore",
     [](const TempFolder& d) {
       fs::remove(d / "prefs");
       fs::create_symlink("/dev/zero", d / "prefs");
     },
     "a device"},
    {"DirectoryAsTheStore",
     [](const TempFolder& d) {
       fs::remove(d / "prefs");
       fs::create_directory(d / "prefs");
     },
     "a directory"},
    {"DirectoryAsTheBackup",
     [](const TempFolder& d) {
       fs::remove(d / "prefs.backup");
       fs::create_directory(d / "prefs.backup");
       writeFile(d / "prefs.backup" / "inside", "x");
     },
     "prefs.backup was not a file"},
    {"DirectoryAsTheTemporaryFile", [](const TempFolder& d) { fs::create_directory(d / "prefs.tmp"); },
     "prefs.tmp was not a file"},
    {"FifoAsTheTemporaryFile", [](const TempFolder& d) { ::mkfifo((d / "prefs.tmp").c_str(), 0600); },
     "prefs.tmp was not a file"},
    {"LinkAsTheTemporaryFile", [](const TempFolder& d) { fs::create_symlink(d / "elsewhere", d / "prefs.tmp"); },
     "prefs.tmp was not a file"},
    // Left over from a crash, or planted: writing into it would write the other name too.
    {"HardLinkAsTheTemporaryFile",
     [](const TempFolder& d) {
       writeFile(d / "bystander", kBystanderText);
       fs::create_hard_link(d / "bystander", d / "prefs.tmp");
     },
     nullptr},
};

// A saved game with a store and a backup, as after two saves.
void saveWithABackup(const TempFolder& dir) {
  PreferenceStore first;
  first.open(dir.path());
  first.setInt("TotalCoins", 10);
  ASSERT_TRUE(first.flush());
  ASSERT_TRUE(first.flush());
}

class OddStoreFiles : public ::testing::TestWithParam<OddFile> {};

TEST_P(OddStoreFiles, AreMovedAsideWithOneLineAndTheStoreKeepsSaving) {
  TempFolder dir;
  ASSERT_NO_FATAL_FAILURE(saveWithABackup(dir));
  GetParam().plant(dir);
  // In a child, with an alarm: a store that waits on a FIFO fails the test instead of hanging it.
  const int code = runInChildProcess([&] {
    ::alarm(10);
    ErrorLines errors;
    PreferenceStore store;
    store.open(dir.path(), errors.log());
    store.setInt("TotalCoins", 25);
    if (!store.flush()) return 2;
    if (!store.flush()) return 3;
    const char* mentions = GetParam().errorMentions;
    if (errors.lines.size() != (mentions ? 1u : 0u)) return 4;
    if (mentions && errors.lines[0].find(mentions) == std::string::npos) return 5;
    if (::access((dir / "prefs.tmp").c_str(), F_OK) == 0) return 6;
    return 0;
  });
  ASSERT_EQ(code, 0) << "2, 3: a flush failed; 4: not the one error line expected; 5: the line does not say why; "
                        "6: the temporary file was left behind";
  ErrorLines errors;
  PreferenceStore again;
  again.open(dir.path(), errors.log());
  EXPECT_EQ(again.getInt("TotalCoins"), 25);
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
  EXPECT_TRUE(PreferenceFiles::isRegularFile(dir / "prefs.backup"));
  EXPECT_FALSE(fs::exists(dir / "elsewhere")) << "a write went through a link";
  if (fs::exists(dir / "bystander")) {
    EXPECT_EQ(readFile(dir / "bystander"), kBystanderText) << "a write went through a hard link";
    EXPECT_EQ(fs::status(dir / "prefs").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(dir.entriesStartingWith("prefs.").size(), GetParam().errorMentions ? 2u : 1u)
      << "the backup, and the odd thing moved aside";
}

INSTANTIATE_TEST_SUITE_P(EachOddFile, OddStoreFiles, ::testing::ValuesIn(kOddFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Files of the store that the system will not let the game read: nothing is known of what
// they hold, so nothing is moved or written. The game starts from defaults, says why in one
// line, and saves nothing this session.
struct UnopenableFile {
  const char* name;
  void (*plant)(const TempFolder& dir);
  const char* errorMentions;
};

void PrintTo(const UnopenableFile& c, std::ostream* os) { *os << c.name; }

const UnopenableFile kUnopenableFiles[] = {
    {"StoreWithoutReadPermission", [](const TempFolder& d) { fs::permissions(d / "prefs", fs::perms::none); },
     "Permission denied"},
    {"BackupWithoutReadPermission",
     [](const TempFolder& d) {
       fs::remove(d / "prefs");
       fs::permissions(d / "prefs.backup", fs::perms::none);
     },
     "Permission denied"},
    {"StoreBehindALoopOfLinks",
     [](const TempFolder& d) {
       fs::rename(d / "prefs", d / "prefs.kept");
       fs::create_symlink(d / "loop-b", d / "prefs");
       fs::create_symlink(d / "prefs", d / "loop-b");
     },
     "symbolic links"},
};

// Every name in the folder with what it holds (a link's target), to see that nothing changed.
std::map<std::string, std::string> folderContents(const TempFolder& dir) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    found[name] = entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string() : readFile(entry.path());
  }
  return found;
}

class UnopenableStoreFiles : public ::testing::TestWithParam<UnopenableFile> {};

TEST_P(UnopenableStoreFiles, AreLeftAloneAndTheSessionSavesNothing) {
  TempFolder dir;
  ASSERT_NO_FATAL_FAILURE(saveWithABackup(dir));
  GetParam().plant(dir);
  const std::map<std::string, std::string> before = folderContents(dir);
  // As a player without the rights an administrator has (root reads any file).
  fs::permissions(dir.path(), fs::perms::all);
  const int code = runInChildProcess([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 9;
    ErrorLines errors;
    PreferenceStore store;
    store.open(dir.path(), errors.log());
    if (store.getInt("TotalCoins") != 0) return 2;
    store.setInt("TotalCoins", 25);
    if (store.flush() || store.flushIfDirty()) return 3;
    if (errors.lines.size() != 1) return 4;
    if (errors.lines[0].find(GetParam().errorMentions) == std::string::npos) return 5;
    if (store.whyNotSaving().find(GetParam().errorMentions) == std::string::npos) return 6;
    return 0;
  });
  ASSERT_EQ(code, 0) << "2: progress read from somewhere; 3: a flush claimed success; 4: not exactly one error "
                        "line; 5, 6: the line or the reason does not say why; 9: cannot drop root";
  EXPECT_EQ(folderContents(dir), before) << "a file was moved, written or added";
}

INSTANTIATE_TEST_SUITE_P(EachUnopenableFile, UnopenableStoreFiles, ::testing::ValuesIn(kUnopenableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OddStoreFiles, AStoreTooLargeToReadBackIsNotWrittenAndTheOldFileStays) {
  TempFolder dir;
  PreferenceStore store;
  ErrorLines errors;
  store.open(dir.path(), errors.log());
  store.setInt("TotalCoins", 10);
  ASSERT_TRUE(store.flush());
  const std::string before = readFile(dir / "prefs");
  // 70 keys of 1 MB: more than the 64 MB the next launch would read.
  for (int k = 0; k < 70; ++k)
    store.setInt(std::string(1024 * 1024, static_cast<char>('a' + k % 26)) + std::to_string(k), k);
  store.setInt("TotalCoins", 99);
  EXPECT_FALSE(store.flush());
  EXPECT_FALSE(store.flush());
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("over the limit"), std::string::npos) << errors.lines[0];
  EXPECT_EQ(readFile(dir / "prefs"), before);
  EXPECT_FALSE(fs::exists(dir / "prefs.tmp"));
  PreferenceStore next;
  next.open(dir.path());
  EXPECT_EQ(next.getInt("TotalCoins"), 10);
}

}  // namespace
