// The "infinite_content" rows of a configuration document and the orders drawn from them: every
// level answered lies in its language's range (or is the invalid level), every next index lies in
// the order, whatever the rows and the saved index say.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/map/InfiniteContentModelCollection.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document || !document->IsDic()) return 0;
  auto rows = std::make_shared<InfiniteContentModelCollection>(*document->AsDic());
  auto player = std::make_shared<PlayerModel>();
  InfiniteContentManager manager(rows, nullptr, player, 3);
  for (const auto& model : rows->Models()) {
    for (int32_t index : {0, 1, -1, 7, 2147483647, -2147483647 - 1}) {
      const int32_t level = manager.GetLevelId(model.Language, index);
      if (level == LevelModel::kInvalidLevelNumber && !manager.HasLevels(model.Language)) continue;
      const InfiniteContentModel* first = rows->GetForLanguage(model.Language);
      FuzzCheck(level >= first->MinLevel && level <= first->MaxLevel, "a level outside the range");
      const int32_t next = manager.GetNextIndex(model.Language, index < 0 ? 0 : index);
      FuzzCheck(next >= 0 && next < first->IndexSize(), "a next index outside the order");
    }
  }
  return 0;
}
