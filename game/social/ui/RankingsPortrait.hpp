#pragma once
#include <memory>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

class BaseRankingUserData;

// A ranking entry's portrait: the texture already loaded for the entry, else its game avatar or
// picture loaded on demand with the spinner shown meanwhile. A later entry cancels an earlier
// load, so a reused row never shows a picture meant for another.
class RankingsPortrait : public Engyn::Behaviour {
  ENGYN_TYPE(RankingsPortrait, (Engyn::Behaviour))
 public:
  // One load; the portrait deactivates it when it shows another entry.
  class OnPortraitLoadedAction {
   public:
    explicit OnPortraitLoadedAction(Engyn::WeakRef<RankingsPortrait> portrait)
        : _rankingsPortrait(portrait) {}
    bool Active = true;
    void Deactivate() { Active = false; }
    void OnLoadingError();
    void OnPortraitLoaded(BaseRankingUserData& data);

   private:
    Engyn::WeakRef<RankingsPortrait> _rankingsPortrait;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_portrait", _portrait);
    v("_spinner", _spinner);
    v("_coloredFrame", _coloredFrame);
    v("_frame", _frame);
    v("_mask", _mask);
    v("_framedMaskAnchorMin", _framedMaskAnchorMin);
    v("_framedMaskAnchorMax", _framedMaskAnchorMax);
  }

  // The entry is kept by the row's data; its texture is filled once loaded.
  void SetData(const std::shared_ptr<BaseRankingUserData>& data, const Engyn::Color& frameColor);
  void SetData(const std::shared_ptr<BaseRankingUserData>& data,
               const Engyn::Ref<Engyn::Sprite>& frameSprite);
  // The event rankings' rows, whose entries are values: the avatar without a cached texture.
  void SetData(const BaseRankingUserData& entry, const Engyn::Ref<Engyn::Sprite>& frameSprite);
  void Display(const BaseRankingUserData& data);
  void StopSpinner();

  const Engyn::Ref<Engyn::Image>& Portrait() const { return _portrait; }
  const Engyn::Ref<Engyn::Image>& Frame() const { return _frame; }
  const Engyn::Ref<Engyn::SceneObject>& Spinner() const { return _spinner; }

 protected:
  void Awake() override;

 private:
  void Load(const std::shared_ptr<BaseRankingUserData>& rankingUserData);
  void Begin(const Engyn::Color& frameColor);
  void ApplyFrame(const Engyn::Ref<Engyn::Sprite>& frameSprite);

  Engyn::Ref<Engyn::Image> _portrait;
  Engyn::Ref<Engyn::SceneObject> _spinner;
  Engyn::Ref<Engyn::Image> _coloredFrame;
  Engyn::Ref<Engyn::Image> _frame;
  Engyn::Ref<Engyn::SceneObject> _mask;
  Engyn::Vector2 _framedMaskAnchorMin{0.f, 0.f};
  Engyn::Vector2 _framedMaskAnchorMax{1.f, 1.f};
  std::shared_ptr<OnPortraitLoadedAction> _onLoadedAction;
};
