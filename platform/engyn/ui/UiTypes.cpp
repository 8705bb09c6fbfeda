/*
 * Lists by hand the UI component classes that go into the type registry, one template call for
 * each. ContentSizeFitter and RectMask have no header of their own name here and come in through
 * the other includes. The registry belongs to the caller and is only filled.
 */
#include "platform/engyn/ui/UiTypes.hpp"

#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/ComponentKinds.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Graphic.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/LayoutElement.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"
#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/RawImage.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UILine.hpp"
#include "platform/engyn/ui/UIShiny.hpp"

namespace Engyn {

// Graphic goes in before UILine and UIShiny, which derive from it. A new UI component needs its
// own line here and its header above, or this function leaves it out.
void RegisterUiTypes(TypeRegistry& r) {
  RegisterComponent<Canvas>(r, 0, EngineModule);
  RegisterComponent<CanvasScaler>(r, 0, EngineModule);
  RegisterComponent<CanvasGroup>(r, 0, EngineModule);
  RegisterComponent<Graphic>(r, 0, EngineModule);
  RegisterComponent<Image>(r, 0, EngineModule);
  RegisterComponent<RawImage>(r, 0, EngineModule);
  RegisterComponent<TextLabel>(r, 0, EngineModule);
  RegisterComponent<UILine>(r, 0, EngineModule);
  RegisterComponent<UIShiny>(r, 0, EngineModule);
  RegisterComponent<LayoutElement>(r, 0, EngineModule);
  RegisterComponent<ContentSizeFitter>(r, 0, EngineModule);
  RegisterComponent<LayoutGroup>(r, 0, EngineModule);
  RegisterComponent<HorizontalOrVerticalLayoutGroup>(r, 0, EngineModule);
  RegisterComponent<HorizontalLayoutGroup>(r, 0, EngineModule);
  RegisterComponent<VerticalLayoutGroup>(r, 0, EngineModule);
  RegisterComponent<GridLayoutGroup>(r, 0, EngineModule);
  RegisterComponent<RectMask>(r, 0, EngineModule);
  RegisterComponent<Mask>(r, 0, EngineModule);
}

}  // namespace Engyn
