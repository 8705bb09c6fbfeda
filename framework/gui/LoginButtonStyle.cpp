/*
 * Restyles a sign-in button by changing its child images and label in place. Both images must be
 * found by name before anything is touched; otherwise a warning is logged and the button keeps its
 * look. Shape and size are settled first, then the colours.
 */
#include "framework/gui/LoginButtonStyle.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::LoginButtons {

void LoginButtonStyle::ApplyStyle() {
  Engyn::Ref<Engyn::Image> background;
  Engyn::Ref<Engyn::Image> border;
  for (const auto& image : GetSceneObject().GetComponentsInChildren<Engyn::Image>(true)) {
    const std::string& name = image->GetSceneObject().Name();
    // There is no early exit, so the last image with a matching name wins.
    if (name == BackgroundName) background = image;
    if (name == BorderName) border = image;
  }
  if (!background || !border) {
    Base::Log::w(MissingImagesText);
    return;
  }
  Engyn::Ref<Engyn::TextLabel> text = GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);

  background->SetSprite(_roundedCorners ? _circleSprite : Engyn::Ref<Engyn::Sprite>());
  auto backgroundRect = background->GetSceneObject().GetComponent<Engyn::RectTransform>();
  auto borderRect = border->GetSceneObject().GetComponent<Engyn::RectTransform>();
  // Starting from the border's size each time keeps repeated calls from shrinking the background
  // further: with a border of 200 by 50, the bordered style gives 199 by 49 on every call.
  if (backgroundRect && borderRect) backgroundRect->SetSizeDelta(borderRect->SizeDelta());

  if (_style == Style::WhiteWithBlackBorder) {
    border->GetSceneObject().SetActive(true);
    // Copied after the background's sprite is set, so both images have the same corners.
    border->SetSprite(background->GetSprite());
    if (backgroundRect) backgroundRect->SetSizeDelta(backgroundRect->SizeDelta() - Engyn::Vector2(1.f, 1.f));
  } else {
    border->GetSceneObject().SetActive(false);
  }

  Engyn::Color back;
  Engyn::Color ink;
  switch (_style) {
    case Style::White:
    case Style::WhiteWithBlackBorder:
      back = Engyn::Color::white();
      ink = Engyn::Color::black();
      break;
    case Style::Black:
      back = Engyn::Color::black();
      ink = Engyn::Color::white();
      break;
    default:
      throw Engyn::OutOfRangeError("_style " + std::to_string(static_cast<int32_t>(_style)));
  }
  background->SetColor(back);
  if (text) text->SetColor(ink);
}

}  // namespace Lanternfold::LoginButtons
