#pragma once
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ResourcePool;

// The gold given for connecting a social account the first time; it closes only through its
// claim button.
class RewardPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(RewardPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "FacebookRewardPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_claimButton", _claimButton);
    v("_coinAmountText", _coinAmountText);
  }

  Engyn::Event<> OnComplete;

  static Engyn::Ref<RewardPopupController> LoadTemplate();
  void Init(const ResourcePool& rewards);
  // The back key does not close it.
  void Close() override {}

  const Engyn::Ref<Engyn::Button>& ClaimButton() const { return _claimButton; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& CoinAmountText() const { return _coinAmountText; }

 private:
  void ClosePopup();

  Engyn::Ref<Engyn::Button> _claimButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _coinAmountText;
};
