/*
 * Builds the indicator for a number of pages and then marks the current one. Init picks between
 * dots and text by the count and starts on page 0; ActivatePage makes the same choice from the
 * count Init stored, so Init must come first.
 */
#include "game/shell/ui/PaginationWidget.hpp"

#include <memory>
#include <string>

#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextBase.hpp"
#include "game/shell/ui/PaginationPage.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void PaginationWidget::Init(int pageAmount) {
  _pageAmount = pageAmount;
  _pages.clear();
  if (_paginationText) _paginationText->GetSceneObject().SetActive(false);
  if (MustDisplayText(pageAmount)) {
    ActivatePage(0);
    return;
  }
  if (pageAmount < 1 || !_pageTemplate) return;
  const Engyn::Vector2 size = _pageSize ? TransformExtension::Size(*_pageSize) : Engyn::Vector2();
  const float step = size.x + _distance;
  const float centring = pageAmount % 2 == 0 ? _distance / 2.f + size.x / 2.f : 0.f;
  // The x of the first dot, with the row centred on 0. With width 20 and distance 10 the step is
  // 30: three dots stand at -30, 0, 30, and four at -45, -15, 15, 45, the even count being shifted
  // by half a step.
  const float first = -(static_cast<float>(pageAmount / 2) * step - centring);
  for (int i = 0; i < pageAmount; ++i) {
    Engyn::Ref<PaginationPage> page = Engyn::Instantiate(_pageTemplate, &GetTransform(), false);
    if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&page->GetTransform()))
      TransformExtension::SetSize(*rect, size);
    page->GetTransform().SetLocalPosition(Engyn::Vector3(first + step * static_cast<float>(i), 0.f, 0.f));
    page->SetActive(i == 0);
    _pages.push_back(page);
  }
}

void PaginationWidget::ActivatePage(int page) {
  if (MustDisplayText(_pageAmount)) {
    if (page >= _pageAmount || !_paginationText) return;
    std::shared_ptr<Lanternfold::Locale::LocalizeTextKey> key = _paginationText->GetLocalizedTextKey();
    if (!key || key->IsEmpty()) key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(_kPaginationTid);
    // The key may be the text's own from an earlier page, so its old parameters go first. Page 2
    // of 12 then gives "3" and "12".
    key->ClearParams();
    key->AddParamText(std::to_string(page + 1)).AddParamText(std::to_string(_pageAmount));
    _paginationText->SetLocalizedTextKey(key);
    _paginationText->GetSceneObject().SetActive(true);
    return;
  }
  if (page < 0 || page >= static_cast<int>(_pages.size())) return;
  for (int i = 0; i < static_cast<int>(_pages.size()); ++i)
    if (_pages[i]) _pages[i]->SetActive(i == page);
}
