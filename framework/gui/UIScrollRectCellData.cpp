#include "framework/gui/UIScrollRectCellData.hpp"

#include <atomic>

#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::GUIControl {

namespace {
// Identities count up per engine, so every run (and every test) hands out the same ones.
struct CellUidCounter {
  explicit CellUidCounter(Engyn::Engine&) {}
  uint32_t last = 0;
};

int32_t Next(uint32_t& last) {
  ++last;  // unsigned: wraps instead of overflowing
  return static_cast<int32_t>(last);
}
}  // namespace

void UIScrollRectCellData::CreateUID() {
  if (Engyn::Engine* engine = Engyn::Engine::CurrentOrNull()) {
    UID = Next(engine->Module<CellUidCounter>().last);
    return;
  }
  // Data made outside any engine (tools): a counter of the process.
  static std::atomic<uint32_t> outside{0};
  UID = static_cast<int32_t>(outside.fetch_add(1) + 1u);
}

}  // namespace Lanternfold::GUIControl
