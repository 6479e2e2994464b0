// The device seam: addresses reach the device's opener only when they are web addresses,
// the POSIX device's language and data files, and the runner's engine taking its save
// folder from the device it is given.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/device.h"
#include "platform/posix/posix_device.h"
#include "platform/system.h"

namespace {

TEST(Device, OnlyWebAddressesReachTheOpenerAsTheyAre) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/privacy?lang=en#top", true},
      {"HTTP://example.com:8080/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.com/;rm -rf ~", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    engine::System system;
    std::vector<std::string> handed;
    // Stands in for the real opener, so no browser starts and each address handed over can be
    // counted.
    system.urlOpener = [&handed](const std::string& url) {
      handed.push_back(url);
      return true;
    };
    EXPECT_EQ(system.openUrl(c.url), c.opened);
    // An accepted address arrives once and unaltered; a refused one leaves the list empty, and the
    // system's own record must match.
    EXPECT_EQ(handed, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(system.takeOpenedUrls(), handed);
    if (!c.opened) {
      // Asked only for refused addresses, since an accepted one would really be opened on the
      // machine running the tests.
      EXPECT_FALSE(engine::PosixDevice().openUrl(c.url));  // refused before xdg-open starts
    }
  }
}

TEST(Device, AnOpenerThatFailsIsReportedAndTheAddressStillKept) {
  engine::System system;
  system.urlOpener = [](const std::string&) { return false; };
  EXPECT_FALSE(system.openUrl("https://example.com/"));
  EXPECT_EQ(system.takeOpenedUrls(), std::vector<std::string>{"https://example.com/"});
}

TEST(Device, LanguageTagsOfPosixLocaleNames) {
  struct Case {
    const char* name;
    const char* tag;
  };
  const Case cases[] = {
      {"en_US.UTF-8", "en-US"},
      {"fr_CA", "fr-CA"},
      {"de_DE@euro", "de-DE"},
      {"pt_BR.UTF-8@x", "pt-BR"},
      {"ja", "ja"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
  };
  // For "pt_BR.UTF-8@x" the codeset and modifier drop off and the underscore becomes a hyphen,
  // giving "pt-BR"; "C" and "POSIX" name no language, so their tag is empty.
  for (const Case& c : cases) EXPECT_EQ(engine::languageTagOf(c.name), c.tag) << c.name;
}

TEST(Device, ThePosixDeviceReadsDataFilesAndSaysWhyNot) {
  engine::PosixDevice device;
  std::string bytes, error;
  EXPECT_TRUE(device.readAsset("links.cfg", bytes, error)) << error;
  EXPECT_FALSE(bytes.empty());
  EXPECT_FALSE(device.readAsset("no/such/file.cfg", bytes, error));
  EXPECT_EQ(error, "no such file");
  // The buffer still held links.cfg from the first read, so this shows that a failed read empties
  // it.
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(device.readAsset("textures", bytes, error));  // a folder
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

// A device whose save folder is chosen by the test.
class FolderDevice : public engine::Device {
 public:
  explicit FolderDevice(std::optional<std::string> folder) : folder_(std::move(folder)) {}
  bool openUrl(const std::string&) override { return false; }
  bool readAsset(const std::string&, std::string&, std::string& error) override {
    error = "none";
    return false;
  }
  // No value means no save folder, and only then is the reason written to `error`.
  std::optional<std::string> saveFolder(std::string& error) override {
    if (!folder_) error = "this device keeps no saves";
    return folder_;
  }
  std::string locale() override { return "en"; }

 private:
  std::optional<std::string> folder_;
};

TEST(Device, TheEngineTakesTheDevicesSaveFolderUnlessTheCommandLineNamesOne) {
  // mkdtemp replaces the X's in place, so `pattern` holds the real folder name only after the
  // call.
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "device-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  std::string error;

  auto device = std::make_shared<FolderDevice>(folder.string());
  auto e = curbside::createEngine(curbside::Options{}, error, device);
  ASSERT_NE(e, nullptr) << error;
  EXPECT_EQ(engine::device(*e), device.get());
  EXPECT_EQ(e->prefs().folder(), folder);
  e.reset();

  auto none = std::make_shared<FolderDevice>(std::nullopt);
  // Without a folder from either source no engine is made, and the device's own reason comes
  // through unchanged.
  EXPECT_EQ(curbside::createEngine(curbside::Options{}, error, none), nullptr);
  EXPECT_EQ(error, "this device keeps no saves");

  curbside::Options named;
  named.dataDir = folder.string();
  // Drops the refusal's text, so a message printed below belongs to this call.
  error.clear();
  // The device still has no folder to give, so success here can only come from the named one.
  e = curbside::createEngine(named, error, none);
  ASSERT_NE(e, nullptr) << error;
  EXPECT_EQ(e->prefs().folder(), folder);
  // The engine goes first, so its save folder is not removed while it is in use.
  e.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
