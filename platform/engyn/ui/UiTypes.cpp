#include "platform/engyn/ui/UiTypes.hpp"

#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/ComponentKinds.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Graphic.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/RawImage.hpp"

namespace Engyn {

void RegisterUiTypes(TypeRegistry& r) {
  RegisterComponent<Canvas>(r, 0, EngineModule);
  RegisterComponent<CanvasScaler>(r, 0, EngineModule);
  RegisterComponent<CanvasGroup>(r, 0, EngineModule);
  RegisterComponent<Graphic>(r, 0, EngineModule);
  RegisterComponent<Image>(r, 0, EngineModule);
  RegisterComponent<RawImage>(r, 0, EngineModule);
}

}  // namespace Engyn
