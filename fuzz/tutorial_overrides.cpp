// The back end's "tutorials_override" rows over a configuration of two tutorials: any input is
// applied or skipped row by row, and only the four plain fields ever change.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/attributes/AttrList.hpp"
#include "framework/tutorial/TutorialConfig.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/tutorials/GlyphGroveTutorialManagerConfig.hpp"
#include "game/tutorials/TutorialOverrideManager.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;

namespace {
// Runs fuzzed override rows against two freshly built tutorials by constructing a
// TutorialOverrideManager, with no further call before the checks. Source returns the same shared
// config that the function fills and inspects, so changes made through it show up there. Input
// that does not parse, or is not a list, ends the run before anything is built.
struct Source : Tutorial::ITutorialManagerConfigSource {
  std::shared_ptr<Tutorial::ITutorialManagerConfig> TutorialManagerConfig() const override { return config; }
  std::shared_ptr<GlyphGroveTutorialManagerConfig> config =
      std::make_shared<GlyphGroveTutorialManagerConfig>();
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node || !node->IsList()) return 0;
  auto source = std::make_shared<Source>();
  for (const char* name : {"animal_collection_intro", "node_map_tutorial"}) {
    auto t = std::make_shared<Tutorial::TutorialConfig>();
    t->_name = name;
    source->config->_tutorials.push_back(t);
  }
  // Taken before the manager exists, since its constructor receives the rows.
  const auto trigger = source->config->_tutorials[0]->_trigger;
  TutorialOverrideManager applied(node->AsList(), source, "1.2.0");
  FuzzCheck(source->config->_tutorials[0]->_trigger == trigger, "an override replaced a trigger");
  for (const auto& t : source->config->_tutorials) {
    // No steps or observers were added above, so the rows must leave both lists empty.
    FuzzCheck(t && t->_steps.empty() && t->_observers.empty(), "an override made steps or observers");
  }
  return 0;
}
