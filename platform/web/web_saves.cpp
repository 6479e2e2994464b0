// The store's replacements reach the page's save queue (web/page.js).
#include "platform/web/web_saves.h"

#include <emscripten.h>

#include "platform/store/preference_files.h"

namespace engine::WebSaves {
namespace {

// clang-format off
EM_JS(void, pagePersist, (), { if (Module.curbsideSaves) Module.curbsideSaves.persist(); });
// clang-format on

}  // namespace

void watchStore() { PreferenceFiles::setAfterReplace(persist); }
void persist() { pagePersist(); }

}  // namespace engine::WebSaves
