/*
 * Puts one match result's look onto the popup's widgets. Every target is tested before use, so a
 * template that lacks a widget shows the rest.
 */
#include "game/multiplayer/ui/MultiplayerEndLevelPopupVisuals.hpp"

#include <memory>

#include "framework/locale/LocalizeTextKey.hpp"

void MultiplayerEndLevelPopupVisuals::SetBanner(Engyn::Image* image,
                                                Lanternfold::Locale::LocalizedTextMesh* text) const {
  if (image) image->SetSprite(BannerSprite);
  if (text) text->SetLocalizedTextKey(std::make_shared<Lanternfold::Locale::LocalizeTextKey>(BannerTid));
}

void MultiplayerEndLevelPopupVisuals::SetPortrait(const MatchInfo::PlayerMatchInfo* player,
                                                  const MatchInfo::PlayerMatchInfo* opponent) const {
  // One helper fills both sides; a missing portrait or missing player data leaves that side as it
  // was.
  auto init = [](const Engyn::Ref<MultiplayerPortraitController>& portrait,
                 const MatchInfo::PlayerMatchInfo* side) {
    if (portrait && side)
      portrait->Init(side->Name, Engyn::Color::black(), {}, side->PictureUrl, side->AvatarId);
  };
  init(PlayerPortrait, player);
  init(OpponentPortrait, opponent);
}

// Switches the portraits only; the banner widgets are passed to SetBanner and stay untouched here.
void MultiplayerEndLevelPopupVisuals::Enable(bool enabled) const {
  if (PortraitContainer) PortraitContainer->SetActive(enabled);
}
