/*
 * Groups the scene references for one match result with the calls that apply them. The methods are
 * const: they change the widgets referred to, not this struct.
 */
#pragma once
#include <string>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

// One result's look in the duel's result popup: its portraits and its banner.
struct MultiplayerEndLevelPopupVisuals {
  Engyn::Ref<Engyn::SceneObject> PortraitContainer;
  // Either may be absent.
  Engyn::Ref<MultiplayerPortraitController> PlayerPortrait;
  Engyn::Ref<MultiplayerPortraitController> OpponentPortrait;
  Engyn::Ref<Engyn::Sprite> BannerSprite;
  // A text key, wrapped in a LocalizeTextKey by SetBanner, not the words to display.
  std::string BannerTid;

  template <class V>
  void Fields(V& v) {
    v("PortraitContainer", PortraitContainer);
    v("PlayerPortrait", PlayerPortrait);
    v("OpponentPortrait", OpponentPortrait);
    v("BannerSprite", BannerSprite);
    v("BannerTid", BannerTid);
  }

  // Either argument may be null and is then skipped, so image and text can be set independently.
  void SetBanner(Engyn::Image* image, Lanternfold::Locale::LocalizedTextMesh* text) const;
  void SetPortrait(const MatchInfo::PlayerMatchInfo* player,
                   const MatchInfo::PlayerMatchInfo* opponent) const;
  void Enable(bool enabled) const;
};
