#pragma once
#include <cstdint>

#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Tells the player that a challenge ended without a duel: busy, cancelled, declined or offline.
class FriendlyMatchErrorPopupController : public ConfirmationPopupController {
  ENGYN_TYPE(FriendlyMatchErrorPopupController, (ConfirmationPopupController))
 public:
  static constexpr const char* TemplateName = "FriendlyMatchErrorPopup";
  enum class PopupState : int32_t { BUSY = 0, CANCELLED = 1, DECLINED = 2, OFFLINE = 3 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_playerPortrait", _playerPortrait);
    v("_color", _color);
  }

  static Engyn::Ref<FriendlyMatchErrorPopupController> LoadPrefab();
  static Engyn::Ref<FriendlyMatchErrorPopupController> SpawnPopup();

  // A state outside the table keeps the default texts.
  void Init(const MatchInfo::PlayerMatchInfo& player, PopupState state);

 private:
  Engyn::Ref<MultiplayerPortraitController> _playerPortrait;
  Engyn::Color _color{234.f / 255.f, 219.f / 255.f, 194.f / 255.f, 1.f};
};
