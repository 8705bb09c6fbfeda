#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

class LevelEventModel;
class PlayerEventLevelsModel;
class PlayerEventsModel;

// The trophy of a level event whose every level is won: the trophy is the player's (and the record
// rewarded) as soon as it is set up; the picture then grows and fades in, and its effect follows.
class EventRewardTrophyPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(EventRewardTrophyPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "EventRewardTrophyPopup";
  static constexpr float kAppearSeconds = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_trophyImage", _trophyImage);
    v("_trophyEffect", _trophyEffect);
    v("_closeButton", _closeButton);
    v("_startingScale", _startingScale);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &EventRewardTrophyPopupController::Close);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<EventRewardTrophyPopupController>& d);

  static Engyn::Ref<EventRewardTrophyPopupController> LoadPrefab();

  void Setup(const std::shared_ptr<LevelEventModel>& levelEvent,
             const std::shared_ptr<PlayerEventLevelsModel>& record);
  void Close() override;

  const Engyn::Ref<Engyn::Image>& TrophyImage() const { return _trophyImage; }
  const Engyn::Ref<Engyn::SceneObject>& TrophyEffect() const { return _trophyEffect; }

  // Raised once when the popup is left.
  Engyn::Event<> PopupClosed;

 protected:
  void OnLoad() override;

 private:
  void InjectOnce();
  void OnTrophyLoaded();

  Engyn::Ref<Engyn::Image> _trophyImage;
  Engyn::Ref<Engyn::SceneObject> _trophyEffect;
  Engyn::Ref<Engyn::Button> _closeButton;
  float _startingScale = 0.3f;
  std::shared_ptr<PlayerEventsModel> _playerEvents;
  bool _injected = false;
  bool _closed = false;
};
