// The game's own templates and configuration assets, read with the game's types registered.
// Input: one byte picking the reader, then the text. Only SerializationError escapes, and a
// failed read leaves no object behind.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/GameTestHost.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"

using namespace Engyn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  HeadlessHost& host = GameTestHost();
  const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::weak_ptr<EngineObject>> made;
  const detail::OnCreated remember = [&made](const std::shared_ptr<EngineObject>& o) { made.push_back(o); };
  if (data[0] % 2 == 0) {
    try {
      Ref<SceneObject> root = detail::ReadTemplate(json, "fuzz.tpl.json", remember);
      DestroyImmediate(root);
    } catch (const SerializationError&) {
    }
  } else {
    try {
      Ref<ScriptableObject> asset = detail::ReadAsset(json, "fuzz.asset.json", "Fuzz", remember);
      DestroyImmediate(asset);
    } catch (const SerializationError&) {
    }
  }
  host.Step();
  for (const auto& o : made) {
    const auto alive = o.lock();
    FuzzCheck(!alive || alive->IsDestroyed(), "a read left an object alive");
  }
  return 0;
}
