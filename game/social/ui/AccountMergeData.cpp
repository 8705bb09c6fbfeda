#include "game/social/ui/AccountMergeData.hpp"

#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"

namespace {

void Show(const Engyn::Ref<Engyn::TextLabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// A value's text; a dictionary or list under the key is no value and reads empty.
std::string ValueText(const Lanternfold::Attributes::AttrDic* info, const char* key) {
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> node;
  if (!info || !info->TryGet(key, node) || !node || !node->IsValue()) return {};
  return node->AsValue()->ToString();
}

}  // namespace

void AccountMergeData::SetDataFromPlayer(PlayerModel* player) {
  using Type = QPResourcesUtils::ResourceType;
  if (!player) {
    for (const auto* label : {&_level, &_gold, &_flowers, &_trophies, &_stars}) Show(*label, {});
    return;
  }
  Show(_level, std::to_string(player->GetLanguagesProgressionData().MaxLevel()));
  Show(_gold, std::to_string(QPResourcesUtils::GetResource(player, Type::GOLD)));
  Show(_flowers, std::to_string(QPResourcesUtils::GetResource(player, Type::TRAVEL_POINTS)));
  Show(_trophies, std::to_string(QPResourcesUtils::GetResource(player, Type::MULTI_PLAYER_TROPHIES)));
  Show(_stars, std::to_string(QPResourcesUtils::GetResource(player, Type::STAR)));
}

void AccountMergeData::SetDataFromAttr(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) {
  const Lanternfold::Attributes::AttrDic* info = nullptr;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> held;
  if (data && data->IsDic()) {
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> node;
    if (data->AsDic()->TryGet("user_info", node) && node && node->IsDic()) {
      held = node->AsDic();
      info = held.get();
    }
  }
  Show(_level, ValueText(info, "level"));
  Show(_gold, ValueText(info, "gold"));
  Show(_flowers, ValueText(info, "points"));
  Show(_trophies, ValueText(info, "trophies"));
  Show(_stars, ValueText(info, "stars"));
}
