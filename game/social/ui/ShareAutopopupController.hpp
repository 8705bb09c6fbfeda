#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

class GameModel;
class InviteFriendsPopupController;
class PlayerModel;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The title's invite-friends popup, now and then: when switched on, for players from a level on,
// once per cooldown. Its showing time is kept in the player's save.
class ShareAutopopupController : public Engyn::Object, public PopupInserter {
 public:
  static constexpr const char* kEnabledGlobal = "auto_share_enabled";
  static constexpr const char* kMinLevelGlobal = "auto_share_min_level";
  static constexpr const char* kCooldownGlobal = "auto_share_cooldown_time";

  // Reads the globals now; without a template the shipped one is used.
  explicit ShareAutopopupController(Engyn::Ref<InviteFriendsPopupController> popupTemplate = {});
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ShareAutopopupController>& d);

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return _done; }
  bool IsNotReady() override;

 private:
  void OnPopupClosed();

  bool _isEnabled = false;
  int32_t _minLevelToActivate = 0;
  int64_t _repeatCooldown = 0;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _playerModel;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  Engyn::Ref<InviteFriendsPopupController> _popupTemplate;
  bool _done = false;
  Engyn::Subscription _closed;
};
