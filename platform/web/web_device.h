// The device as the browser offers it: web addresses open in a new tab, data files are
// read from the page's packed data (mounted at /assets), the save folder is the one in the
// browser's storage (IDBFS, mounted at /saves by web/page.js, see web_saves.h), and the
// language is the browser's.
#pragma once

#include "platform/device.h"

namespace engine {

class WebDevice : public Device {
 public:
  static constexpr const char* kSaveFolder = "/saves/curbside";
  bool openUrl(const std::string& url) override;
  bool readAsset(const std::string& relative, std::string& bytes, std::string& error) override;
  std::optional<std::string> saveFolder(std::string& error) override { return std::string(kSaveFolder); }
  std::string locale() override;
};

}  // namespace engine
