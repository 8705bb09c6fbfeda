#pragma once
#include "game/store/ui/BaseStoreCellView.hpp"

// A subscription row. The subscription feature is off in this build: the list leaves these rows
// out, and a cell bound anyway hides itself and asks the list to rebuild.
class SubscriptionCell : public BaseStoreCellView {
  ENGYN_TYPE(SubscriptionCell, (BaseStoreCellView))
 public:
  template <class M>
  static void Methods(M& m) {
    m("OpenPopup", &SubscriptionCell::OpenPopup);
  }

  StoreListData::DataType StoreDataType() const override { return StoreListData::DataType::SUBSCRIPTION; }
  void SetupItem() override {
    GetSceneObject().SetActive(false);
    OnPurchaseDisabled();
  }
  // The subscription popup comes with the subscription feature; nothing to open while it is off.
  void OpenPopup() {}
};
