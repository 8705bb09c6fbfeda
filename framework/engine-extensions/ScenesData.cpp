#include "framework/engine-extensions/ScenesData.hpp"

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::Base {

namespace {
// The kept asset belongs to the running engine, like the resources it came from.
struct Kept {
  explicit Kept(Engyn::Engine&) {}
  Engyn::Ref<ScenesData> _instance;
};
}  // namespace

Engyn::Ref<ScenesData> ScenesData::Instance() {
  Kept& kept = Engyn::Engine::Current().Module<Kept>();
  if (!kept._instance) kept._instance = Engyn::Resources::Load<ScenesData>(ResourcePath);
  return kept._instance;
}

}  // namespace Lanternfold::Base
