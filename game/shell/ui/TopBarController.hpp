#pragma once
#include "game/board/ui/IBoardTopBarHolder.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// A screen's top bar: made from the bar template when the screen wakes, so the screen's set-up
// finds it, and told what to show. A screen whose bar is part of its own template names it in
// "_topBarView" instead, and that bar stays as the template has it.
class TopBarController : public Engyn::Behaviour, public IBoardTopBarHolder {
  ENGYN_TYPE(TopBarController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_topBarTemplate", _topBarTemplate);
    v("_rectTransform", _rectTransform);
    v("_fromFernhaven", _fromFernhaven);
    v("_showBackButton", _flags.Back);
    v("_showSettingsButton", _flags.Settings);
    v("_showSettingsBisButton", _flags.SettingsBis);
    v("_showBonusWordsButton", _flags.BonusWords);
    v("_showButterflyContainer", _flags.Butterfly);
    v("_showDictionaryButton", _flags.Dictionary);
    v("_showTravelPoints", _flags.TravelPoints);
    v("_showBoardTravelPoints", _flags.BoardTravelPoints);
    v("_showGold", _flags.Gold);
    v("_showStars", _flags.Stars);
    v("_showLives", _flags.Lives);
    v("_showTrophies", _flags.Trophies);
    v("_showStore", _flags.Store);
    v("_showLanguages", _flags.Languages);
    v("_topBarView", _topBarView);
  }

  const Engyn::Ref<::TopBarView>& TopBarView() const { return _topBarView; }
  void SetTopBarView(Engyn::Ref<::TopBarView> view) { _topBarView = std::move(view); }
  Engyn::Ref<IBoardTopBar> BoardTopBar() const override { return _topBarView; }
  const TopBarView::ShowFlags& Flags() const { return _flags; }

 protected:
  void Awake() override;

 private:
  Engyn::Ref<::TopBarView> _topBarTemplate;
  Engyn::Ref<Engyn::RectTransform> _rectTransform;
  bool _fromFernhaven = false;
  TopBarView::ShowFlags _flags;
  Engyn::Ref<::TopBarView> _topBarView;
};
