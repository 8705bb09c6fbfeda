#pragma once
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "platform/engyn/scene/Ref.hpp"

class InGameNotificationManager;
class PlayerModel;

// The friendly duels' screens over the game's stack: the request popup bound to the manager, the
// error popup, the board in the popup's place and the request toasts.
class FriendlyMatchScreens final : public IFriendlyMatchScreens {
 public:
  struct Services {
    // The manager holds these screens: they hold it weakly.
    std::weak_ptr<FriendlyMatchManager> Manager;
    // Holds the popups; kept weakly.
    Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> Stack;
    std::shared_ptr<PlayerModel> Player;
    std::shared_ptr<InGameNotificationManager> Toasts;
  };

  explicit FriendlyMatchScreens(Services services) : _services(std::move(services)) {}

  void ShowPopup(const std::shared_ptr<MatchInfo>& match, PopupState state) override;
  bool PopupIsOpen() const override { return static_cast<bool>(_currentPopup); }
  void ForgetPopup() override { _currentPopup = {}; }
  void ClosePopup(bool withoutCancel) override;
  void CountdownPopup() override;
  void HidePopupButtons() override;
  void ShowError(const MatchInfo& match, ErrorState state) override;
  bool StartBoard(const std::shared_ptr<MatchInfo>& match) override;
  void RematchStarts() override;
  void AddToast(const MatchInfo& match) override;
  void ClearToasts() override;

  const Engyn::Ref<FriendlyMatchPopupController>& Popup() const { return _currentPopup; }

 private:
  std::string TopSource() const;
  void Bind(FriendlyMatchPopupController& popup);

  Services _services;
  Engyn::Ref<FriendlyMatchPopupController> _currentPopup;
};
