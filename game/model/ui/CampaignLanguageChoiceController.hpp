/*
 * Keeps the popup's template parts, which Fields names to a visitor, next to what is built at run
 * time: the services, the player and the row selection. The selection is null until OnStart has
 * run, and the list is measured there once, so anything that affects its size has to be set
 * earlier.
 */
#pragma once
#include <memory>

#include "framework/gui/UIViewController.hpp"
#include "game/model/ui/LanguageChoiceWidget.hpp"
#include "game/model/ui/LanguageLoaderPopup.hpp"
#include "game/model/ui/SelectedLanguageChoiceWidget.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

class IPlayerCampaignLanguage;

// The campaign language popup: the campaign languages, the player's own first and selected; a
// new choice is stored and its levels loaded behind a waiting popup.
class CampaignLanguageChoiceController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(CampaignLanguageChoiceController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "CampaignLanguagePopup";
  static constexpr const char* CloseSound = "btn_close";

  // The base class's fields come first. _player, _services and _selection are left out, so a
  // visitor does not see them.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_confirmButton", _confirmButton);
    v("_closeButton", _closeButton);
    v("_firstWidget", _firstWidget);
    v("_widgetContainer", _widgetContainer);
    v("_scrollView", _scrollView);
    v("_scrollContent", _scrollContent);
    v("_languageLoaderPopupTemplate", _languageLoaderPopupTemplate);
    v("_scrollLanguagePanelCount", _scrollLanguagePanelCount);
  }

  // The template of the built-in resources; none when missing or not a template.
  static Engyn::Ref<CampaignLanguageChoiceController> LoadTemplate();

  const SelectedLanguageChoiceWidget* Selection() const { return _selection.get(); }
  SelectedLanguageChoiceWidget* Selection() { return _selection.get(); }
  const Engyn::Ref<Engyn::ScrollView>& GetScrollView() const { return _scrollView; }
  const Engyn::Ref<Engyn::RectTransform>& WidgetContainer() const { return _widgetContainer; }
  float ScrollLanguagePanelCount() const { return _scrollLanguagePanelCount; }
  // Has no effect once OnStart has run, since that is the one place that calls SizeList.
  void SetScrollLanguagePanelCount(float count) { _scrollLanguagePanelCount = count; }
  void Confirm();
  void ClosePopup();

 protected:
  void OnStart() override;

 private:
  void SizeList();

  Engyn::Ref<Engyn::Button> _confirmButton;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<LanguageChoiceWidget> _firstWidget;
  Engyn::Ref<Engyn::RectTransform> _widgetContainer;
  Engyn::Ref<Engyn::ScrollView> _scrollView;
  // Optional: SizeList uses the scroll view's own content when this is not set.
  Engyn::Ref<Engyn::RectTransform> _scrollContent;
  Engyn::Ref<LanguageLoaderPopup> _languageLoaderPopupTemplate;
  float _scrollLanguagePanelCount = 7.5f;
  std::shared_ptr<IPlayerCampaignLanguage> _player;
  LanguageChoiceServices _services;
  // Built with the raw pointer of _player and therefore declared after it: members are destroyed
  // in reverse order, so the selection goes first.
  std::unique_ptr<SelectedLanguageChoiceWidget> _selection;
};
