/*
 * Declares the free-bank part of the piggy bank popup. It is used in a fixed order: `Init` once
 * the price is written, then `UpdateData` for each change of the bank, and `PlayStampAnimation`
 * for a bank just emptied. The last update's result stays in two public fields, and the stamp
 * animation picks its slot from them.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/store/ui/PiggyBankFreeProgressComponentController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"

class IPiggyBankManager;
class IPiggyBankModel;

// The free bank's look on the bank's popup: the "free" badge, the buy button's picture and text,
// its pulse while the free bank can be taken, and the row of stamps.
class PiggyBankFreeController : public Engyn::Behaviour {
  ENGYN_TYPE(PiggyBankFreeController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_freeBadge", _freeBadge);
    v("_freeButtonSprite", _freeButtonSprite);
    v("_buyButton", _buyButton);
    v("_priceText", _priceText);
    v("_descrText", _descrText);
    v("_progressLayoutGroup", _progressLayoutGroup);
    v("_progressComponentPrefab", _progressComponentPrefab);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<PiggyBankFreeController>& d);

  // After the popup has written the price into the buy text.
  void Init();
  // Builds the row from nothing, one slot for each bank of the free cycle, and may be called
  // again. New slots get their place in the row but no stamps until the next update.
  void InitProgressLayout();
  // `canBuy` decides only whether a free bank's button starts to pulse; the rest follows from the
  // manager and the model.
  void UpdateData(bool canBuy);
  void PlayStampAnimation();
  void StopButtonAnim();

  // Written by `UpdateData` alone; holds its last value while the feature is off.
  bool IsCurrentFree = false;
  // The number of slots stamped, and so also the index of the next one to stamp.
  int32_t CurrentIdx = 0;

  const std::vector<Engyn::Ref<PiggyBankFreeProgressComponentController>>& Components() const {
    return _components;
  }
  const Engyn::Ref<Engyn::SceneObject>& FreeBadge() const { return _freeBadge; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& Description() const { return _descrText; }
  const Engyn::tween::SequencePtr& ButtonPulse() const { return _buyButtonAnim; }
  // The picture on the button at this moment, which may be the free one; empty without a button or
  // an image.
  Engyn::Ref<Engyn::Sprite> ButtonSprite() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::Image> ButtonImage() const;

  Engyn::Ref<Engyn::SceneObject> _freeBadge;
  // Optional: without it only the text, the badge and the pulse tell a free bank.
  Engyn::Ref<Engyn::Sprite> _freeButtonSprite;
  Engyn::Ref<Engyn::Button> _buyButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _priceText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descrText;
  Engyn::Ref<Engyn::HorizontalLayoutGroup> _progressLayoutGroup;
  Engyn::Ref<PiggyBankFreeProgressComponentController> _progressComponentPrefab;
  std::shared_ptr<IPiggyBankManager> _piggyBankManager;
  std::shared_ptr<IPiggyBankModel> _piggyBankModel;
  // The paid look as `Init` found it, put back by each update that finds the next bank not free.
  Engyn::Ref<Engyn::Sprite> _originalButtonSprite;
  std::string _originalPurchaseText;
  // In row order, as the position is what `CurrentIdx` is compared with.
  std::vector<Engyn::Ref<PiggyBankFreeProgressComponentController>> _components;
  Engyn::tween::SequencePtr _buyButtonAnim;
};
