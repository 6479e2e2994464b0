// Odd things in the store's folder, as a confused tool, a user or a full disk leaves them:
// a FIFO or device where the store should be, a directory or a link under the backup's or
// the temporary file's name, a store too big for the next launch to read. The game must
// start without waiting, say so once, keep saving, and never write what it cannot read back.
#include <signal.h>
#include <sys/stat.h>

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
  const char* errorMentions;
};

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
};

class OddStoreFiles : public ::testing::TestWithParam<OddFile> {};

TEST_P(OddStoreFiles, AreMovedAsideWithOneLineAndTheStoreKeepsSaving) {
  TempFolder dir;
  {
    PreferenceStore first;
    first.open(dir.path());
    first.setInt("TotalCoins", 10);
    ASSERT_TRUE(first.flush());
    ASSERT_TRUE(first.flush());  // a backup exists too
  }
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
    if (errors.lines.size() != 1) return 4;
    if (errors.lines[0].find(GetParam().errorMentions) == std::string::npos) return 5;
    return 0;
  });
  ASSERT_EQ(code, 0) << "2, 3: a flush failed; 4: not exactly one error line; 5: the line does not say why";
  ErrorLines errors;
  PreferenceStore again;
  again.open(dir.path(), errors.log());
  EXPECT_EQ(again.getInt("TotalCoins"), 25);
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
  EXPECT_TRUE(PreferenceFiles::isRegularFile(dir / "prefs.backup"));
  EXPECT_FALSE(fs::exists(dir / "elsewhere")) << "a write went through a link";
  EXPECT_EQ(dir.entriesStartingWith("prefs.").size(), 2u) << "the backup, and the odd thing moved aside";
}

INSTANTIATE_TEST_SUITE_P(EachOddFile, OddStoreFiles, ::testing::ValuesIn(kOddFiles),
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
