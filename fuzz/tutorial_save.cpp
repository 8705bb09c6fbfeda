// The player's "tutorial" section from a save: any input reads (wrong kinds as empty), and what
// it writes reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/tutorial/TutorialPlayerModel.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  Lanternfold::Tutorial::TutorialPlayerModel model;
  model.Deserialize(node);
  const auto written = model.Serialize();
  Lanternfold::Tutorial::TutorialPlayerModel again;
  again.Deserialize(written);
  FuzzCheck(JsonAttrSerializer().SerializeString(again.Serialize()) ==
                JsonAttrSerializer().SerializeString(written),
            "the tutorial section changed on its round trip");
  return 0;
}
