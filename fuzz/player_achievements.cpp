// The player's "achievements" section: read from a save and written; what one write gives, read
// again, is written the same, and no record or goal read is lost.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  PlayerAchievementsModel model(*node->AsDic());
  AttrPtr<AttrDic> once = MakeAttr<AttrDic>();
  model.Write(*once);
  PlayerAchievementsModel again(*once);
  FuzzCheck(again.SavedAchievements().size() == model.SavedAchievements().size(), "a record was lost");
  for (size_t i = 0; i < model.SavedAchievements().size(); ++i) {
    const auto& a = *model.SavedAchievements()[i];
    const auto& b = *again.SavedAchievements()[i];
    FuzzCheck(a.AchievementId == b.AchievementId && a.Completed == b.Completed, "a record changed");
    FuzzCheck(a.SavedGoals.size() == b.SavedGoals.size(), "a goal was lost");
  }
  FuzzCheck(again.MustDisplayUnlockAnimation() == model.MustDisplayUnlockAnimation(), "the flag changed");
  AttrPtr<AttrDic> twice = MakeAttr<AttrDic>();
  again.Write(*twice);
  FuzzCheck(JsonAttrSerializer().SerializeString(once) == JsonAttrSerializer().SerializeString(twice),
            "the section changed");
  return 0;
}
