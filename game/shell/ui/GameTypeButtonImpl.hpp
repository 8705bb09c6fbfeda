#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/model/ButtonHudModel.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"

class GameTypeButtonVisualsController;
class ToastMessageManager;

// The base of the game-type buttons (the title's and the map's side buttons): the subclass
// knows whether its game type is active and unlocked and what marks to show; the visuals on the
// same object draw the look. Set up once, on its first appearance, press or unlock text.
class GameTypeButtonImpl : public BaseMainButtonController {
  ENGYN_TYPE(GameTypeButtonImpl, (BaseMainButtonController))
 public:
  template <class M>
  static void Methods(M& m) {
    m("OnClick", &GameTypeButtonImpl::OnClick);
  }

  void Init();
  // Its screen appeared: set up, then the look of the moment.
  void OnAppeared() override;
  void OnContainerExpanded() override;
  // The button's press (the visuals' button, attached at set-up).
  void OnClick();
  // The text telling at which level the game type unlocks.
  void SetUnlockTid(const std::string& tid, int32_t value);
  // Shown unless the visuals hide it while locked.
  bool IsButtonDisplaying() const;
  bool Initialized() const { return _initialized; }
  const Engyn::Ref<GameTypeButtonVisualsController>& Visuals() const { return _visualStateController; }

  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return IsButtonDisplaying(); }
  virtual bool IsGameTypeActive() { return true; }
  virtual bool IsGameTypeUnlocked() { return true; }
  virtual bool MustDisplayUnlockAnimation() { return false; }
  virtual void SetMustDisplayUnlockAnimation(bool) {}
  virtual bool MustDisplayAlertIcon() { return false; }
  virtual int32_t MustDisplayAlertNumber() { return 0; }
  virtual bool MustDisplayNewIcon() { return false; }

  // Run when its unlock has played.
  Engyn::Action<> OnUnlockCompleted;

  // Where a side button's toast stands from its picture: beside it, towards the screen's middle.
  static Engyn::Vector3 SideToastOffset(std::optional<ButtonHUDPosition> position);

 protected:
  virtual void InitImpl() {}
  virtual void OnClickImpl() {}
  // Whether the button's picture holds a toast still showing: one at a time.
  bool SideToastShowing() const;
  // `text` as a toast beside the button's picture for `seconds`, on its column's side.
  void ShowSideToast(ToastMessageManager* toasts, const std::string& text, float seconds);

 private:
  bool _initialized = false;
  Engyn::Ref<GameTypeButtonVisualsController> _visualStateController;
};
