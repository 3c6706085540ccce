/*
 * ScopedUi installs a new ScriptedUi and keeps a non-owning pointer to it; destruction installs
 * null.
 */
#include "tests/support/scripted_ui.h"

namespace korv::test {

ScopedUi::ScopedUi() {
  auto owned = std::make_unique<ScriptedUi>();
  ui_ = owned.get();
  setUi(std::move(owned));
}

ScopedUi::~ScopedUi() { setUi(nullptr); }

}  // namespace korv::test
