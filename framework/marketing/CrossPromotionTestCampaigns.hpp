#pragma once
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::CrossPromotion {

// The cross-promotion installer's test campaigns, JSON texts shaped as a login's generic data.
struct XPromoTests {
  Engyn::Ref<Engyn::TextAsset> XPromoAndroid;
  Engyn::Ref<Engyn::TextAsset> XPromoIos;
  Engyn::Ref<Engyn::TextAsset> XPromoTestFail;

  template <class V>
  void Fields(V& v) {
    v("XPromoAndroid", XPromoAndroid);
    v("XPromoIos", XPromoIos);
    v("XPromoTestFail", XPromoTestFail);
  }
};

}  // namespace Lanternfold::CrossPromotion
