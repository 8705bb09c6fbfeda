/*
 * Holds the two images of a dot and the state last asked for, which SetActive compares with before
 * it touches either image.
 */
#pragma once
#include <optional>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Image;
}

// One dot of a page indicator: its active or its inactive image.
class PaginationPage : public Engyn::Behaviour {
  ENGYN_TYPE(PaginationPage, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_activeImage", _activeImage);
    v("_inactiveImage", _inactiveImage);
  }

  void SetActive(bool active);
  std::optional<bool> Shown() const { return _shown; }
  void SetImages(Engyn::Ref<Engyn::Image> activeImage, Engyn::Ref<Engyn::Image> inactiveImage) {
    _activeImage = std::move(activeImage);
    _inactiveImage = std::move(inactiveImage);
  }

 private:
  Engyn::Ref<Engyn::Image> _activeImage;
  Engyn::Ref<Engyn::Image> _inactiveImage;
  // Empty until the first SetActive, so that call sets both images even when it asks for false.
  std::optional<bool> _shown;
};
