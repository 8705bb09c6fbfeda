/*
 * Fills one account's column of the merge popup, either from a player model or from the attributes
 * of a sign-in link. Both setters turn their source into plain texts and pass them through Show,
 * so the columns differ only in where the values come from.
 */
#include "game/social/ui/AccountMergeData.hpp"

#include <string>

#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/social/AccountMergeInfo.hpp"

namespace {

// A label that is not set is skipped, so a template may leave some of them out.
void Show(const Engyn::Ref<Engyn::TextLabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

void AccountMergeData::SetDataFromPlayer(PlayerModel* player) {
  using Type = QPResourcesUtils::ResourceType;
  if (!player) {
    // Clears every label, so numbers from an earlier player do not stay on screen.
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
  // The strings belong to this local object, so they can be moved into the labels.
  AccountMergeInfo info = AccountMergeInfo::FromLinkData(data);
  Show(_level, std::move(info.Level));
  Show(_gold, std::move(info.Gold));
  Show(_flowers, std::move(info.Points));
  Show(_trophies, std::move(info.Trophies));
  Show(_stars, std::move(info.Stars));
}
