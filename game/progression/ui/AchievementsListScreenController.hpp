#pragma once
#include <memory>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

class IAchievementsModel;

// The achievements list screen. Until the achievements come it is an empty screen that keeps the
// model it was opened with.
class AchievementsListScreenController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(AchievementsListScreenController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kTemplateName = "AchievementsScreen";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // The template of the built-in resources; none when missing.
  static Engyn::Ref<AchievementsListScreenController> LoadPrefab();
  void Init(std::shared_ptr<IAchievementsModel> model) { _model = std::move(model); }
  const std::shared_ptr<IAchievementsModel>& Model() const { return _model; }

 private:
  std::shared_ptr<IAchievementsModel> _model;
};
