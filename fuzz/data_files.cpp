// The engine's data files (templates and configuration assets) and JsonUtility. Input: one byte
// picking the reader, then the text. Only SerializationError (data files) and ArgumentError
// (JsonUtility) escape, and a record JsonUtility writes reads back to the same text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/AssetTestHost.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/tests/TestTypes.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"

using namespace Engyn;

namespace {

// Sends the text after the first byte to one of four readers, chosen by that byte modulo 4; a
// first byte of 6, for example, overwrites a settings object. The template, asset and settings
// cases pass their object to Destroy, which takes effect in the host's Step at the end. The last
// case fills a Plain, whose members mix numbers, text, lists, nested records and an enum, and
// checks its round trip.
struct Plain {
  // Pairs each JSON name with its member for whatever visitor is passed in. A member left out here
  // would drop out of the round trip unnoticed.
  template <class V>
  void Fields(V& v) {
    v("flag", flag);
    v("count", count);
    v("big", big);
    v("ratio", ratio);
    v("name", name);
    v("levels", levels);
    v("limits", limits);
    v("stages", stages);
    v("mode", mode);
    v("spot", spot);
  }
  // The plain values need initialisers: the text may set none of them, yet ToJson reads them all.
  bool flag = false;
  int32_t count = 0;
  int64_t big = 0;
  double ratio = 0;
  std::string name;
  std::vector<int32_t> levels;
  Lanternfold::Tests::Limits limits;
  std::vector<Lanternfold::Tests::Limits> stages;
  Lanternfold::Tests::Mode mode = Lanternfold::Tests::Mode::Slow;
  Vector3 spot;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is no reader to pick, and size - 1 would wrap round to a huge
  // length.
  if (size == 0) return 0;
  HeadlessHost& host = AssetTestHost();
  const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0:
      try {
        Ref<SceneObject> made = DataFiles::ReadTemplate(json, "fuzz.tpl.json");
        Destroy(made);
      } catch (const SerializationError&) {
      }
      break;
    case 1:
      try {
        Ref<ScriptableObject> made = DataFiles::ReadAsset(json, "Fuzz", "fuzz.asset.json");
        Destroy(made);
      } catch (const SerializationError&) {
      }
      break;
    case 2: {
      auto settings = ScriptableObject::Create<Lanternfold::Tests::GameSettings>();
      try {
        JsonUtility::FromJsonOverwriteObject(json, *settings);
      } catch (const ArgumentError&) {
      }
      // Outside the try, because the settings exist whether or not the text was accepted.
      Destroy(settings);
      break;
    }
    default: {
      Plain plain;
      try {
        JsonUtility::FromJsonOverwrite(json, plain);
      } catch (const ArgumentError&) {
      }
      // Reached after a refusal too, so whatever Plain then holds must still be written and read
      // back.
      const std::string written = JsonUtility::ToJson(plain);
      try {
        Plain back = JsonUtility::FromJson<Plain>(written);
        FuzzCheck(JsonUtility::ToJson(back) == written, "a written record reads back to another text");
      } catch (const ArgumentError&) {
        FuzzCheck(false, "a written record does not read back");
      }
      break;
    }
  }
  host.Step();  // applies the destructions
  return 0;
}
