/*
 * Reads an image's colour, swaps the alpha and writes it back, with no clamping here.
 */
#include "framework/engine-extensions/UIImageExtensions.hpp"

namespace Lanternfold::Base {

void UIImageExtensions::SetAlpha(Engyn::Image& image, float alpha) {
  image.SetColor(image.GetColor().WithAlpha(alpha));
}

}  // namespace Lanternfold::Base
