/*
 * Declares an indicator with two forms, chosen by comparing the page count with a maximum. Init
 * records the count and builds the form; ActivatePage moves the mark in it.
 */
#pragma once
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class RectTransform;
}
namespace Lanternfold::Locale {
class LocalizedTextBase;
}
class PaginationPage;

// A page indicator: a centred row of dots, or past the maximum a text "page of count".
class PaginationWidget : public Engyn::Behaviour {
  ENGYN_TYPE(PaginationWidget, (Engyn::Behaviour))
 public:
  static constexpr const char* _kPaginationTid = "pagination_text";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_maxPages", _maxPages);
    v("_distance", _distance);
    v("_pageTemplate", _pageTemplate);
    v("_pageSize", _pageSize);
    v("_paginationText", _paginationText);
  }

  void Init(int pageAmount);
  void ActivatePage(int page);
  // The maximum itself still gets dots: with 10, ten pages are a row and eleven are a text.
  bool MustDisplayText(int pageAmount) const { return pageAmount > _maxPages; }

  const std::vector<Engyn::Ref<PaginationPage>>& Pages() const { return _pages; }
  void Set(Engyn::Ref<PaginationPage> pageTemplate, Engyn::Ref<Engyn::RectTransform> pageSize,
           Engyn::Ref<Lanternfold::Locale::LocalizedTextBase> paginationText) {
    _pageTemplate = std::move(pageTemplate);
    _pageSize = std::move(pageSize);
    _paginationText = std::move(paginationText);
  }

 private:
  int _maxPages = 10;
  // The count of the last Init. In the text form _pages stays empty, so this is where ActivatePage
  // gets its limit.
  int _pageAmount = 0;
  // The gap between the edges of two neighbours, added to a dot's width to get the step.
  float _distance = 10.f;
  Engyn::Ref<PaginationPage> _pageTemplate;
  Engyn::Ref<Engyn::RectTransform> _pageSize;
  std::vector<Engyn::Ref<PaginationPage>> _pages;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextBase> _paginationText;
};
