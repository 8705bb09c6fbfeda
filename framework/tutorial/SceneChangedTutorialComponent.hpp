/*
 * Declares a trigger that watches the active scene between Start and Reset. At least one of the
 * two scene references must carry a name, since a change that arrives with both empty throws.
 */
#pragma once
#include "framework/gui/SceneField.hpp"
#include "framework/tutorial/ITutorialComponent.hpp"
#include "framework/tutorial/TutorialComponentAttribute.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Engyn {
class Scene;
}

namespace Lanternfold::Tutorial {

// Completes on a change of the active scene from `_oldScene` to `_newScene`; an empty reference
// accepts any scene.
class SceneChangedTutorialComponent : public Engyn::Object, public virtual ITutorialComponent {
 public:
  static constexpr TutorialTriggerAttribute Trigger{
      {"Scene Change Trigger", "Triggers when changed from old scene to new scene"}};

  void Start() override;
  bool Completed() const override { return _completed; }
  void Reset() override;
  // Takes plain names, so the matching can be exercised without scene objects.
  void OnActiveSceneChanged(const std::string& previous, const std::string& next);

  ScenesManagement::SceneField _newScene;
  ScenesManagement::SceneField _oldScene;

 private:
  void OnSceneChanged(Engyn::Scene& previous, Engyn::Scene& next);
  bool _completed = false;
  // Holds the event binding to this object from Start until Reset.
  Engyn::Subscription _subscription;
};

}  // namespace Lanternfold::Tutorial
