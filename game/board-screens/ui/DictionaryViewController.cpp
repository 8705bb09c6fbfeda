#include "game/board-screens/ui/DictionaryViewController.hpp"

#include "game/board-screens/DictionaryQuery.hpp"
#include "game/board-screens/DictionaryQueryManager.hpp"
#include "game/board-screens/DictionaryTracker.hpp"
#include "game/board-screens/ui/WordsDefinitionsScroll.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/PaginationWidget.hpp"
#include "game/shell/ui/SoundPlayer.hpp"

namespace {
void SetActive(const Engyn::Ref<Engyn::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void DictionaryViewController::Init(std::vector<std::string> wordsList, DictionaryRequestSource source) {
  _words = std::move(wordsList);
  _source = source;
  if (_scroll) _scroll->GetSceneObject().SetActive(false);
  SetActive(_loadingContainer, true);
  SetActive(_leftArrow, false);
  SetActive(_rightArrow, false);
  if (_pagination) _pagination->GetSceneObject().SetActive(false);
  _fetchingState = FetchingState::FETCHING;
  DisposeQuery();
  if (auto manager = RootServices::TryResolve<DictionaryQueryManager>()) {
    _query = manager->StartQuery(_words, [self = Engyn::Ref<DictionaryViewController>(this)] {
      if (self) self->OnQueryFinished();
    });
  } else {
    // Without the service nothing can be looked up: the popup shows its empty list.
    OnQueryFinished();
  }
  if (auto tracker = RootServices::TryResolve<DictionaryTracker>()) tracker->TrackDictionaryOpen(source);
}

void DictionaryViewController::OnAppeared() {
  UIViewController::OnAppeared();
  SoundPlayer::Play(kAppearSound);
  if (_fetchingState == FetchingState::FETCH_DONE) {
    ShowDefinitions();
    _fetchingState = FetchingState::DONE;
  } else if (_fetchingState == FetchingState::FETCHING) {
    _fetchingState = FetchingState::APPEARED;
  }
}

void DictionaryViewController::OnQueryFinished() {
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
  const int count = static_cast<int>(definitions.size());
  if (_scroll) _scroll->WordsDefinitions = std::move(definitions);
  if (_pagination) {
    _pagination->Init(count);
    if (_scroll) {
      _scroll->OnPageChanged = [pagination = _pagination](int page) {
        if (pagination) pagination->ActivatePage(page);
      };
    }
  }
  if (_scroll) _scroll->GetSceneObject().SetActive(true);
  SetActive(_loadingContainer, false);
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
  if (auto query = std::exchange(_query, nullptr)) query->Dispose();
}

void DictionaryViewController::OnDestroy() {
  UIViewController::OnDestroy();
  DisposeQuery();
}
