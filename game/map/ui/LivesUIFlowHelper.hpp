#pragma once
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/map/ILivesUIFlowHelper.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class ILivesManager;
class LivesPopupController;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The play flow with lives: runs the play action when the player may play, otherwise shows the
// lives popup and, once it has closed, runs the play action when the player now has lives and the
// other action when not. Actions run from a routine on this object (kept across scene loads), a
// frame later at the soonest and never while a lives popup is the top of the screen stack.
class LivesUIFlowHelper : public Engyn::Behaviour, public ILivesUIFlowHelper {
  ENGYN_TYPE(LivesUIFlowHelper, (Engyn::Behaviour))
 public:
  // The services it is given when first used (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LivesUIFlowHelper>& d);
  static constexpr const char* PopupNotShownText =
      "The lives popup could not be shown: its template is missing";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_livesPopupTemplate", _livesPopupTemplate);
  }

  void HandleFlowWithLivesPopup(std::function<void()> hasLivesAction,
                                std::function<void()> noLivesAction) override;
  void SafeInvoke(std::function<void()> action);

  const Engyn::Ref<LivesPopupController>& LivesPopupTemplate() const { return _livesPopupTemplate; }

 private:
  void InitializeIfNeeded();
  Engyn::Routine SafeInvokeRoutine(std::function<void()> action);
  bool LivesPopupOnTop() const;

  Engyn::Ref<LivesPopupController> _livesPopupTemplate;
  // It holds the screen this helper is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<ILivesManager> _livesManager;
  bool _initialized = false;
};
