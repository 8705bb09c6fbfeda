#pragma once
#include <memory>

#include "framework/dependency/SubInstaller.hpp"

#include "platform/engyn/scene/Ref.hpp"

class InGameNotificationController;
class InGameNotificationManager;
namespace Lanternfold::Dependency {
class IResolutionContainer;
}

// The in-game toasts: the manager is made on its first resolve, with the one toast view of the app
// placed in the message area of the GUI root.
class InGameNotificationInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  static constexpr const char* kMessageAreaPath = "GUI_Root_Glyph_Grove(Clone)/MessageArea";
  static constexpr const char* kToastTemplate = "GUIGameNotification";
  static constexpr const char* kLayer = "UI";
  static constexpr int kSortingRaise = 100;

  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  static std::shared_ptr<InGameNotificationManager> CreateManager(
      Lanternfold::Dependency::IResolutionContainer& c);
  // The toast view cloned under the message area; none without the area or the template.
  static Engyn::Ref<InGameNotificationController> SpawnToastView();
};
