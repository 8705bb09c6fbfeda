/*
 * Looks up the definitions of a list of words and shows them once the popup has appeared and the
 * query has finished. _fetchingState remembers which came first, and the second event calls
 * ShowDefinitions. Init must run before either: it puts the view into its loading look, drops an
 * earlier query and starts the new one.
 */
#include "game/board-screens/ui/DictionaryViewController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/board-screens/DictionaryQuery.hpp"
#include "game/board-screens/DictionaryQueryManager.hpp"
#include "game/board-screens/DictionaryTracker.hpp"
#include "game/board-screens/ui/WordsDefinitionsScroll.hpp"
#include "game/shell/ui/PaginationWidget.hpp"
#include "game/shell/ui/SoundPlayer.hpp"

namespace {
void SetActive(const Engyn::Ref<Engyn::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void DictionaryViewController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<DictionaryViewController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&DictionaryViewController::_queries, OptionalDependency());
  d.Field(&DictionaryViewController::_tracker, OptionalDependency());
}

void DictionaryViewController::Init(std::vector<std::string> wordsList, DictionaryRequestSource source) {
  _words = std::move(wordsList);
  _source = source;
  if (_scroll) _scroll->GetSceneObject().SetActive(false);
  SetActive(_loadingContainer, true);
  SetActive(_leftArrow, false);
  SetActive(_rightArrow, false);
  if (_pagination) _pagination->GetSceneObject().SetActive(false);
  // Reset before the query starts, so a query that finishes inside StartQuery moves the state to
  // FETCH_DONE and OnAppeared then shows its result.
  _fetchingState = FetchingState::FETCHING;
  DisposeQuery();
  Lanternfold::Dependency::Services::Inject(*this);
  if (const auto& manager = _queries) {
    _query = manager->StartQuery(_words, [self = Engyn::Ref<DictionaryViewController>(this)] {
      if (self) self->OnQueryFinished();
    });
  } else {
    // Without the service nothing can be looked up: the popup shows its empty list.
    OnQueryFinished();
  }
  if (_tracker) _tracker->TrackDictionaryOpen(source);
}

void DictionaryViewController::OnAppeared() {
  UIViewController::OnAppeared();
  SoundPlayer::Play(kAppearSound);
  // FETCH_DONE means the result was waiting for this moment; otherwise APPEARED tells
  // OnQueryFinished to show it.
  if (_fetchingState == FetchingState::FETCH_DONE) {
    ShowDefinitions();
    _fetchingState = FetchingState::DONE;
  } else if (_fetchingState == FetchingState::FETCHING) {
    _fetchingState = FetchingState::APPEARED;
  }
}

void DictionaryViewController::OnQueryFinished() {
  // In FETCH_DONE or DONE neither branch applies, so a repeated call changes nothing.
  if (_fetchingState == FetchingState::APPEARED) {
    ShowDefinitions();
    _fetchingState = FetchingState::DONE;
  } else if (_fetchingState == FetchingState::FETCHING) {
    _fetchingState = FetchingState::FETCH_DONE;
  }
}

void DictionaryViewController::ShowDefinitions() {
  std::vector<DictionaryWordData> definitions;
  if (_query) definitions = _query->SuccessfulWords;
  // Taken before the move below gives the vector away.
  const int count = static_cast<int>(definitions.size());
  if (_scroll) _scroll->WordsDefinitions = std::move(definitions);
  if (_pagination) {
    _pagination->Init(count);
    if (_scroll) {
      // Connected before the scroll is activated, so a page change raised during activation
      // reaches the pagination.
      _scroll->OnPageChanged = [pagination = _pagination](int page) {
        if (pagination) pagination->ActivatePage(page);
      };
    }
  }
  if (_scroll) _scroll->GetSceneObject().SetActive(true);
  SetActive(_loadingContainer, false);
  // Counts the successful words, not the requested ones: three words with two failures give one
  // page and no arrows.
  const bool pages = count > 1;
  SetActive(_leftArrow, pages);
  SetActive(_rightArrow, pages);
  if (_pagination) _pagination->GetSceneObject().SetActive(pages);
}

void DictionaryViewController::OnClose() {
  Hide();
  SoundPlayer::Play(kButtonSound);
}

void DictionaryViewController::NextPage() {
  if (_scroll) _scroll->NextPage();
  SoundPlayer::Play(kButtonSound);
}

void DictionaryViewController::PreviousPage() {
  if (_scroll) _scroll->PreviousPage();
  SoundPlayer::Play(kButtonSound);
}

void DictionaryViewController::DisposeQuery() {
  // The member is emptied before Dispose runs, so a call back into this method finds no query to
  // dispose of twice.
  if (auto query = std::exchange(_query, nullptr)) query->Dispose();
}

void DictionaryViewController::OnDestroy() {
  UIViewController::OnDestroy();
  DisposeQuery();
}
