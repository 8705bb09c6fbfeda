/*
 * Base for the cells of the cross-promotion popup, holding the state they share and leaving the
 * look to derived classes. InitCell has to come first: until a manager is set, clicks and
 * visibility events are ignored.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "framework/marketing/CrossPromotionManager.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::CrossPromotion {

// A forward declaration is enough for the handles here; the source file includes the full type
// before it calls the popup.
class BaseCrossPromoPopupController;

// One banner of the popup: tracks its impression once and sends its click.
class BaseCrossPromoCellController : public Engyn::Behaviour {
  ENGYN_TYPE(BaseCrossPromoCellController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_newGameFlag", _newGameFlag);
  }

  // Does not clear the impression flag, so a cell set up again for another banner sends no second
  // impression.
  virtual void InitCell(std::shared_ptr<CrossPromotionManager> crossPromoManager,
                        const Engyn::Ref<BaseCrossPromoPopupController>& popupController, uint32_t bannerId,
                        int position);
  // This and the two colour hooks do nothing by default; a derived cell overrides those it needs.
  virtual void CheckVisibility() {}
  virtual void SetBannerGrey() {}
  virtual void SetBannerWhite() {}
  void OnClickBanner();
  void OnButtonPressed();
  void SendVisibilityEvent();

  uint32_t BannerId() const { return _bannerId; }
  int Position() const { return _position; }
  bool SentTrack() const { return _sentTrack; }
  const Engyn::Ref<Engyn::SceneObject>& NewGameFlag() const { return _newGameFlag; }
  void SetNewGameFlag(const Engyn::Ref<Engyn::SceneObject>& flag) { _newGameFlag = flag; }

 protected:
  Engyn::Ref<Engyn::SceneObject> _newGameFlag;
  uint32_t _bannerId = 0;
  int _position = 0;
  bool _selfGame = false;
  bool _isNew = false;
  std::shared_ptr<CrossPromotionManager> _cpm;
  // The popup owns the cell's object: a weak handle back.
  Engyn::WeakRef<BaseCrossPromoPopupController> _pc;
  bool _sentTrack = false;
};

}  // namespace Lanternfold::CrossPromotion
