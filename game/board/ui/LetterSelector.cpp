/*
 * Runs the letter wheel from level setup to the checked word. Init picks the colours, then asks
 * the creator for letters, which arrive through a callback that fills LetterBoxes. A press starts
 * listening; Update then feeds the pointer into the selection until release, when the word is
 * validated and its result returns through the subscription made in Init. The selection holds
 * indexes into LetterBoxes, so code that reorders, erases or replaces letters also clears it.
 * Moving letters hold _shuffleLocks, which keep Shuffle from running.
 */
#include "game/board/ui/LetterSelector.hpp"

#include <algorithm>
#include <limits>

#include "framework/base/Log.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/LetterCreator.hpp"
#include "game/board/ui/LineDrawer.hpp"
#include "game/board/ui/WordPreview.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/progression/CustomWheel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/scene/Camera.hpp"

namespace {
constexpr const char* kNegativeSound = "sfx_negative";
constexpr const char* kShuffleSound = "btn_shuffle";

// Each code point becomes its own UTF-8 string, since one letter can take several bytes: U+00E9
// gives a two-byte string but is still one letter.
std::vector<std::string> LettersOf(const LevelModel& level) {
  std::vector<std::string> letters;
  letters.reserve(level.Letters().size());
  for (char32_t letter : level.Letters()) letters.push_back(Engyn::Utf8::Encode(letter));
  return letters;
}

void Tint(const Engyn::Ref<Engyn::Image>& image, const Engyn::Color& color) {
  if (image) image->SetColor(color);
}
}  // namespace

void LetterSelector::Awake() {
  _selectedLettersIndexes.reserve(16);
}

void LetterSelector::Init(const std::shared_ptr<LevelModel>& level,
                          BaseBoardController* baseBoardController) {
  _baseBoardController = baseBoardController;
  // The old subscription is dropped before a new one is made, so a second Init still leaves a
  // single handler.
  _wordValidated.Reset();
  if (_baseBoardController && _baseBoardController->Reveal.WordValidationManager())
    _wordValidated = _baseBoardController->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
        Engyn::Action<Result, bool, const std::string&>::Bind(this, &LetterSelector::OnWordValidated));
  if (_preview) _preview->Set_baseBoardController(_baseBoardController);
  if (level) {
    // Colours come before letters because the creator applies them only to letters made
    // afterwards.
    ApplyLook(*level);
    InstantiateLetters(level->KeepLettersOrder() ? LettersOf(*level) : RandomizeLevelLetters(*level));
  }
  Enabled = false;
}

// Layers the colours so that a later step overrides an earlier one: the mode's modifier, the bomb
// or normal set, then the custom wheel. A bomb level returns before the custom wheel is
// considered.
void LetterSelector::ApplyLook(const LevelModel& level) {
  ::BoardModifier* modifier = nullptr;
  if (_baseBoardController && _baseBoardController->Model().GameModeDefinition())
    modifier = &_baseBoardController->Model().GameModeDefinition()->BoardModifier();
  if (modifier) {
    if (_preview) {
      _preview->SetBaseColor(modifier->BaseColor());
      _preview->SetTextColor(modifier->TextColor());
    }
  }
  // The selected letters and the line are amber in every mode (the found tiles keep the mode's
  // colour); a custom wheel below may give its own.
  if (_lineDrawer) _lineDrawer->BaseColor = _selectedBackgroundColor;
  const bool bomb = level.SharedData() && level.SharedData()->Type == LevelType::BOMB;
  if (bomb) {
    if (_wheelBackground) {
      _wheelBackground->SetSprite(_bombBackground);
      _wheelBackground->SetColor(_bombBackgroundColor);
    }
    if (_letterCreator)
      _letterCreator->SetColors(_bombNormalTextColor, _bombSelectedTextColor, _bombSelectedBackgroundColor);
    Tint(_previewBackground, _bombSelectedBackgroundColor);
    Tint(_lineImage, _bombSelectedBackgroundColor);
    return;
  }
  if (_wheelBackground) {
    _wheelBackground->SetSprite(_normalBackground);
    _wheelBackground->SetColor(_backgroundColor);
  }
  if (_letterCreator && modifier)
    _letterCreator->SetColors(modifier->WheelLetterColor(), kSelectedTextColor, _selectedBackgroundColor);
  Tint(_previewBackground, _selectedBackgroundColor);
  Tint(_lineImage, _selectedBackgroundColor);
  const std::shared_ptr<CustomWheel> wheel = _baseBoardController && _baseBoardController->Config()
                                                 ? _baseBoardController->Config()->CustomWheel
                                                 : nullptr;
  if (!wheel) return;
  // The picture and the colours are independent, so a wheel may bring only one. White replaces the
  // background tint set above.
  if (!wheel->Image.empty() && _wheelBackground) {
    TextureLoadManager::LoadTexture(wheel->Image, _wheelBackground, false, 0.5f, nullptr, nullptr);
    _wheelBackground->SetColor(Engyn::Color::white());
  }
  // The three colours work only as a set: with just LetterColor and PreviewColor given, neither is
  // used and the colours from above stay.
  if (wheel->LetterColor && wheel->PreviewColor && wheel->PreviewLetterColor) {
    const Engyn::Color preview = *wheel->PreviewColor;
    Tint(_previewBackground, preview);
    Tint(_lineImage, preview);
    if (_preview) {
      _preview->SetBaseColor(preview);
      _preview->SetTextColor(*wheel->PreviewLetterColor);
    }
    if (_lineDrawer) _lineDrawer->BaseColor = preview;
    if (_letterCreator) _letterCreator->SetColors(*wheel->LetterColor, *wheel->PreviewLetterColor, preview);
  }
}

void LetterSelector::OnAppeared(Engyn::Ref<Engyn::Camera> camera, Engyn::Ref<Engyn::Button> bonusWords,
                                Engyn::Ref<IBoardTopBar> topBarView) {
  _camera = std::move(camera);
  if (!_preview) return;
  _preview->SetBonusWordsButton(std::move(bonusWords));
  _preview->SetTopBarView(std::move(topBarView));
}

// Fisher-Yates from the front: step i swaps in a letter drawn from position i onwards, so step 1
// can no longer touch position 0. Seeding with the level number makes the order repeatable. The
// generator's state is shared, so it is restored afterwards; otherwise later draws elsewhere would
// depend on the level number.
std::vector<std::string> LetterSelector::RandomizeLevelLetters(const LevelModel& level) {
  const Engyn::Random::State saved = Engyn::Random::GetState();
  Engyn::Random::InitState(level.Level());
  std::vector<std::string> letters = LettersOf(level);
  const int32_t n = static_cast<int32_t>(letters.size());
  for (int32_t i = 0; i < n; ++i)
    std::swap(letters[static_cast<size_t>(i)], letters[static_cast<size_t>(Engyn::Random::Range(i, n))]);
  Engyn::Random::SetState(saved);
  return letters;
}

void LetterSelector::InstantiateLetters(std::vector<std::string> letters) {
  if (_letterCreator) _letterCreator->DestroyLetters(LetterBoxes);
  LetterBoxes.clear();
  _selectedLettersIndexes.clear();
  if (!_letterCreator) return;
  // The callback runs later and may outlive this component, so it tests a Ref instead of capturing
  // this.
  Engyn::Ref<LetterSelector> self(this);
  _letterCreator->InstantiateLetters(std::move(letters), [self](std::vector<Engyn::Ref<LetterBox>> created) {
    if (!self) return;
    self->LetterBoxes = std::move(created);
    for (const auto& letter : self->LetterBoxes) letter->Init(self->_baseBoardController);
    self->_onLetterBoxSet.Raise();
  });
}

void LetterSelector::OnPointerDown(Engyn::PointerEventData&) {
  if (!Enabled) return;
  InputStart();
}

void LetterSelector::InputStart() {
  if (_listeningInput) return;
  _listeningInput = true;
  _onInputStart.Raise();
}

// The word is read from the selected indexes, so validation has to come before clearing.
void LetterSelector::InputEnd() {
  ValidateWord();
  ClearSelectedLetters(false);
  _listeningInput = false;
}

// Reduces mouse or touch to held or released for this frame; with neither, the drag stays open. A
// release ends the drag even if Enabled went off meanwhile, since that flag is checked in
// OnInputUpdate, not here.
void LetterSelector::Update() {
  if (!_listeningInput) return;
  bool held = false;
  bool released = false;
  Engyn::Vector2 screen;
  if (Engyn::Input::GetMouseButton(0)) {
    held = true;
    screen = Engyn::Input::MousePosition();
  } else if (Engyn::Input::TouchCount() > 0) {
    const Engyn::Touch touch = Engyn::Input::GetTouch(0);
    released = touch.phase == Engyn::TouchPhase::Ended || touch.phase == Engyn::TouchPhase::Canceled;
    held = !released;
    screen = touch.position;
  }
  if (!held && !released) released = Engyn::Input::GetMouseButtonUp(0);
  if (held) {
    // Listening goes on without a camera, so the drag starts working once OnAppeared supplies one.
    // The warning is logged once, not every frame.
    if (!_camera) {
      if (!_loggedNoCamera)
        Lanternfold::Base::Log::w("The letter wheel has no camera yet: the drag is ignored");
      _loggedNoCamera = true;
      return;
    }
    Engyn::Vector3 world = _camera->ScreenToWorldPoint({screen.x, screen.y, kInputPlaneZ});
    // Distances include z, so the point is put exactly on the letters' plane; an offset would use
    // up part of the select distance.
    world.z = kInputPlaneZ;
    OnInputUpdate(world);
  } else if (released) {
    InputEnd();
  }
}

// Gives -1 and an infinite distance when there is no live letter. On a tie the lower index wins.
int LetterSelector::NearestLetter(const Engyn::Vector3& point, float& distance) const {
  int nearest = -1;
  distance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < LetterBoxes.size(); ++i) {
    if (!LetterBoxes[i]) continue;
    const float d = Engyn::Vector3::Distance(LetterBoxes[i]->Center(), point);
    if (d < distance) {
      distance = d;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

// The selection is a path that can be walked back. With letters 0, 3, 5 selected, coming near 3
// drops 5 and leaves 0, 3; coming near 0 changes nothing, because it is already in the path and is
// not the one before last.
void LetterSelector::OnInputUpdate(const Engyn::Vector3& point) {
  if (!Enabled) return;
  float distance = 0.f;
  const int nearest = NearestLetter(point, distance);
  if (nearest >= 0 && IsIntendedSelection(point, nearest)) {
    const size_t count = _selectedLettersIndexes.size();
    if (count >= 2 && nearest == _selectedLettersIndexes[count - 2]) {
      if (distance < _kDeselectDistance) {
        DeselectLastLetter();
        if (_lineDrawer) _lineDrawer->UpdateInput(point);
        return;
      }
    } else if (distance < _kSelectDistance &&
               std::find(_selectedLettersIndexes.begin(), _selectedLettersIndexes.end(), nearest) ==
                   _selectedLettersIndexes.end()) {
      SelectLetter(nearest);
    }
  }
  if (_lineDrawer) _lineDrawer->UpdateInput(point);
}

// Accepts a letter only if the drag from the last letter points at it more closely than at the
// others, so passing by does not pick it. With the last letter at (0, 0), A at (0, 2), B at (1, 4)
// and the pointer at (0.4, 1.9), A is nearest, but the drag is about 12 degrees off A and 2 off B,
// so A is refused. The last letter itself is never accepted.
bool LetterSelector::IsIntendedSelection(const Engyn::Vector3& point, int index) const {
  if (_selectedLettersIndexes.empty()) return true;
  const int last = _selectedLettersIndexes.back();
  const Engyn::Vector3 from = LetterBoxes[static_cast<size_t>(last)]->Center();
  const Engyn::Vector3 drag = point - from;
  int best = -1;
  float bestAngle = std::numeric_limits<float>::infinity();
  for (size_t k = 0; k < LetterBoxes.size(); ++k) {
    if (static_cast<int>(k) == last || !LetterBoxes[k]) continue;
    const float angle = Engyn::Vector3::Angle(LetterBoxes[k]->Center() - from, drag);
    if (angle < bestAngle) {
      bestAngle = angle;
      best = static_cast<int>(k);
    }
  }
  return best == index;
}

// Builds names on demand and keeps them: 3 gives sfx_letter_select_03, 10 gives
// sfx_letter_select_10. The count must be at least 1, and a later call that grows the list can
// invalidate the returned reference.
const std::string& LetterSelector::SelectionSfxName(size_t count) {
  while (_selectedLettersSfxName.size() < count) {
    const size_t n = _selectedLettersSfxName.size() + 1;
    _selectedLettersSfxName.push_back("sfx_letter_select_" + std::string(n < 10 ? "0" : "") +
                                      std::to_string(n));
  }
  return _selectedLettersSfxName[count - 1];
}

void LetterSelector::SelectLetter(int index) {
  const Engyn::Ref<LetterBox>& letter = LetterBoxes[static_cast<size_t>(index)];
  // Added before the sound is chosen, so the count includes this letter and the first one plays
  // number 01.
  _selectedLettersIndexes.push_back(index);
  letter->Select();
  if (_lineDrawer) _lineDrawer->AddPoint(letter->Center());
  if (_preview) _preview->AddLetter(letter->Text());
  SoundPlayer::Play(SelectionSfxName(_selectedLettersIndexes.size()));
}

void LetterSelector::DeselectLastLetter() {
  if (_selectedLettersIndexes.empty()) return;
  const int index = _selectedLettersIndexes.back();
  _selectedLettersIndexes.pop_back();
  if (const auto& letter = LetterBoxes[static_cast<size_t>(index)]) letter->Deselect();
  if (_lineDrawer) _lineDrawer->RemoveLastPoint();
  if (_preview) _preview->RemoveLastLetter();
}

// InputEnd passes false so the word stays in the preview for its result; callers that change the
// wheel pass true.
void LetterSelector::ClearSelectedLetters(bool cleanPreview) {
  for (int index : _selectedLettersIndexes)
    if (const auto& letter = LetterBoxes[static_cast<size_t>(index)]) letter->Deselect();
  _selectedLettersIndexes.clear();
  if (_lineDrawer) _lineDrawer->Clear();
  if (cleanPreview && _preview) _preview->Clear();
}

std::string LetterSelector::SelectedWord() const {
  std::string word;
  for (int index : _selectedLettersIndexes) word += LetterBoxes[static_cast<size_t>(index)]->Text();
  return word;
}

std::string LetterSelector::OrderString() const {
  std::string order;
  for (const auto& letter : LetterBoxes)
    if (letter) order += letter->Text();
  return order;
}

void LetterSelector::ValidateWord() {
  if (!_baseBoardController || !_baseBoardController->Reveal.WordValidationManager()) return;
  _baseBoardController->Reveal.WordValidationManager()->Validate(SelectedWord(), true);
}

void LetterSelector::OnWordValidated(Result result, bool userWritten, const std::string&) {
  if (!userWritten || !_preview) return;
  ::WordPreview& preview = *_preview;
  bool sound = true;
  switch (result) {
    case Result::Invalid:
      preview.OnWordNotFound();
      break;
    case Result::InBoard:
      preview.OnWordFound();
      break;
    case Result::InBonus:
      preview.OnWordInBonus();
      break;
    case Result::InBoardAlready:
      preview.OnWordAlreadyFound();
      break;
    case Result::InBonusAlready:
      preview.OnWordInBonusAlreadyFound();
      break;
    case Result::BonusCanNotBeCollected:
      preview.OnBonusCanNotBeCollected();
      break;
    case Result::BlockedWord:
      SoundPlayer::Play(kNegativeSound);
      preview.OnWordBlocked();
      return;
    case Result::TooShort:
      preview.OnWordToShort();
      sound = false;
      break;
    case Result::Offensive:
      preview.OnOffensiveWord();
      sound = false;
      break;
    default:
      sound = false;
      break;
  }
  if (sound) SoundPlayer::Play(kNegativeSound);
}

// Keeps the places and changes which letter sits in each: positions are noted before the list is
// reordered, then letter k moves to place k. An order that reads the same, such as AAB with its As
// swapped, is tried again.
void LetterSelector::Shuffle() {
  if (_shuffleLocks > 0) return;
  ClearSelectedLetters(true);
  std::vector<Engyn::Vector3> positions;
  positions.reserve(LetterBoxes.size());
  for (const auto& letter : LetterBoxes) positions.push_back(letter->GetTransform().LocalPosition());
  const std::string before = OrderString();
  // One clock seed, then the next seeds: the clock may not tick between two tries.
  const int32_t seed = ClockSeed();
  for (int32_t tries = 0; tries < kMaxShuffleTries; ++tries) {
    // The sum is unsigned because a seed near the top of the int32_t range would overflow in
    // signed addition.
    ShuffleList(LetterBoxes,
                static_cast<int32_t>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(tries)));
    if (OrderString() != before) break;
  }
  UpdateLettersPositions(positions);
  SoundPlayer::Play(kShuffleSound);
}

// Each moving letter holds one lock until its move ends, so with six letters Shuffle stays blocked
// until all six have arrived.
void LetterSelector::UpdateLettersPositions(const std::vector<Engyn::Vector3>& positions) {
  Engyn::Ref<LetterSelector> self(this);
  for (size_t k = 0; k < LetterBoxes.size() && k < positions.size(); ++k) {
    ++_shuffleLocks;
    LetterBoxes[k]->MoveTo(positions[k], [self] {
      if (self) --self->_shuffleLocks;
    });
  }
}

// Each entry takes one letter, so listing A twice removes two As if the wheel has them; a text not
// found is skipped. Erasing shifts the indexes, hence the selection is cleared first.
void LetterSelector::RemoveLetters(const std::vector<std::string>& lettersToRemove) {
  ClearSelectedLetters(true);
  Engyn::Ref<LetterSelector> self(this);
  bool first = true;
  for (const std::string& text : lettersToRemove) {
    auto it = std::find_if(LetterBoxes.begin(), LetterBoxes.end(),
                           [&](const Engyn::Ref<LetterBox>& l) { return l && l->Text() == text; });
    if (it == LetterBoxes.end()) continue;
    Engyn::Ref<LetterBox> letter = *it;
    LetterBoxes.erase(it);
    if (!first) {
      letter->Remove([letter] {
        if (letter) letter->GetSceneObject().SetActive(false);
      });
      continue;
    }
    // Only the first letter removed carries the new layout, so it runs once however many letters
    // go.
    first = false;
    ++_shuffleLocks;
    letter->Remove([self, letter] {
      if (letter) letter->GetSceneObject().SetActive(false);
      if (!self) return;
      --self->_shuffleLocks;
      if (!self->_letterCreator) return;
      // The count is read when the callback runs: if a five-letter wheel has lost two by then, the
      // other three get the size and places of a three-letter wheel.
      const int n = static_cast<int>(self->LetterBoxes.size());
      const Engyn::Vector2 size = self->_letterCreator->ComputeLetterSize(n);
      for (int i = 0; i < n; ++i) {
        const Engyn::Ref<LetterBox>& rest = self->LetterBoxes[static_cast<size_t>(i)];
        rest->ScaleToSize(size);
        ++self->_shuffleLocks;
        rest->MoveTo(self->_letterCreator->ComputeLetterPosition(i, n), [self] {
          if (self) --self->_shuffleLocks;
        });
      }
    });
  }
}

Engyn::Ref<Engyn::RectTransform> LetterSelector::GetWordPreviewRectTransform() const {
  if (!_preview) return {};
  return _preview->BackgroundRectTransform();
}

void LetterSelector::OnDestroy() {
  // The subscription is bound to a raw this, so it must end with the component.
  _wordValidated.Reset();
}
