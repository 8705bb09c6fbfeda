#pragma once
#include "platform/engyn/ui/Image.hpp"

namespace Lanternfold::Base {

// The opacity of a UI image.
class UIImageExtensions {
 public:
  // Keeps the image's colour and replaces its alpha.
  static void SetAlpha(Engyn::Image& image, float alpha);
};

}  // namespace Lanternfold::Base
