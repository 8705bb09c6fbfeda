#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"

namespace Lanternfold::Tutorial {
class ITutorialManager;
}
using ITutorialManager = Lanternfold::Tutorial::ITutorialManager;

// The game's main screen stack: the back key (Escape) runs the stack's special-button handling,
// except while a tutorial runs.
class GlyphGroveScreensController : public Lanternfold::GUIControl::UIStackController {
  ENGYN_TYPE(GlyphGroveScreensController, (Lanternfold::GUIControl::UIStackController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<ITutorialManager> _tutorialManager;

 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<GlyphGroveScreensController>& d);
};
