#pragma once
#include <memory>

#include "game/shell/UiAsset.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Places its element as a configured asset says: Init takes the asset (none hides the element),
// SetValues applies it.
class UiAssetController : public Engyn::Behaviour {
  ENGYN_TYPE(UiAssetController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void Init(std::shared_ptr<UiAsset> uiAsset);
  // Nothing while the element is inactive itself.
  virtual void SetValues();

  const std::shared_ptr<UiAsset>& Asset() const { return _uiAsset; }

 protected:
  // Shows the element for an asset and hides it for none; true with an asset.
  bool Take(std::shared_ptr<UiAsset> uiAsset);

  Engyn::Ref<Engyn::RectTransform> _rectTransform;
  std::shared_ptr<UiAsset> _uiAsset;
};
