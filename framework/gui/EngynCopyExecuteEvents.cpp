#include "framework/gui/EngynCopyExecuteEvents.hpp"

#include "framework/gui/BasicProgressBarController.hpp"
#include "framework/gui/IRestrictEventHandler.hpp"
#include "framework/gui/IntroScreenController.hpp"
#include "framework/gui/IntroScreenData.hpp"
#include "framework/gui/LFHorizontalLayoutGroup.hpp"
#include "framework/gui/LFVerticalLayoutGroup.hpp"
#include "framework/gui/SceneLoaderInstaller.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

bool EngynCopyExecuteEvents::IsEventRestricted(const Engyn::SceneObject& object) {
  auto handler = object.GetComponent<IRestrictEventHandler>();
  return handler && handler->RestrictsEvent();
}

void RegisterGuiStandInTypes(Engyn::TypeRegistry& registry) {
  ScenesManagement::RegisterScenesManagementTypes(registry);
  Engyn::RegisterComponent<BasicProgressBarController>(registry, 0, "orlath");
  Engyn::RegisterInterface<IRestrictEventHandler>(registry);
  Engyn::RegisterComponent<LFHorizontalLayoutGroup>(registry, 0, "orlath");
  Engyn::RegisterComponent<LFVerticalLayoutGroup>(registry, 0, "orlath");
  Engyn::RegisterType<IntroAnimation::IntroScreenData>(registry, "orlath");
  Engyn::RegisterComponent<IntroAnimation::IntroScreenController>(registry, 0, "orlath");
}

}  // namespace Lanternfold::GUIControl
