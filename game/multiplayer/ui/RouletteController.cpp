/*
 * Moves a column of images along y and wraps each one from the far end back to the start, until
 * one is chosen to stay. Init must come first: it records the sprites and measures the layout that
 * Update relies on. Launch starts the motion, while Stabilize and Stop only leave a sprite to be
 * picked up. Update hands that sprite to the next image that wraps, follows it to the end position
 * and halts there.
 */
#include "game/multiplayer/ui/RouletteController.hpp"

#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

void PlaySound(const char* name) {
  if (auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>()) audio->Play(name);
}

void StopSound(const char* name) {
  if (auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>()) audio->Stop(name);
}

// Null for a missing image or one whose transform is not a RectTransform; callers skip those.
Engyn::RectTransform* RectOf(const Engyn::Ref<Engyn::Image>& image) {
  return image ? dynamic_cast<Engyn::RectTransform*>(&image->GetTransform()) : nullptr;
}

}  // namespace

bool RouletteController::PassedLimit(float y) const {
  return _directionMultiplier > 0 ? y < _movementLimit : y > _movementLimit;
}

Engyn::Ref<Engyn::Sprite> RouletteController::Placeholder() const {
  return _initialImage ? _initialImage->GetSprite() : Engyn::Ref<Engyn::Sprite>();
}

void RouletteController::Init() {
  // A second run would take the first image's current place for the end position and the sprites
  // now on show for the initial ones.
  if (_inited) return;
  _inited = true;
  _directionMultiplier = _speed > 0 ? 1.f : -1.f;
  _initialSprites.clear();
  // A missing image still adds an empty entry, so that both lists share their indexes.
  for (const auto& image : _images) _initialSprites.push_back(image ? image->GetSprite() : nullptr);
  _stabilizing.reset();
  _stabilizingSprite.reset();
  _stopUpdate = true;
  Engyn::RectTransform* first = _images.empty() ? nullptr : RectOf(_images.front());
  _height = first ? first->GetRect().height : 0;
  _endPosition = first ? first->LocalPosition().y : 0;
  // One image height beyond the end position. With three images of height 100, a positive speed
  // and the end at 0, they start at 0, 100 and 200 and the limit is -100; an image reaching -101
  // wraps by 300 to 199. A negative speed mirrors all of this.
  _movementLimit = _endPosition - _height * _directionMultiplier;
  for (size_t i = 0; i < _images.size(); ++i) {
    Engyn::RectTransform* rect = RectOf(_images[i]);
    if (!rect || !first) continue;
    const Engyn::Vector3 at = first->LocalPosition();
    rect->SetLocalPosition(
        {at.x, _endPosition + static_cast<float>(i) * _height * _directionMultiplier, at.z});
    _images[i]->SetSprite(_initialSprites[i]);
    _images[i]->GetSceneObject().SetActive(false);
  }
  // Done after the initial sprites are saved, so the first image gets its own sprite back when it
  // wraps.
  if (!_images.empty() && _images.front()) _images.front()->SetSprite(Placeholder());
}

void RouletteController::Launch() {
  _stabilizing.reset();
  _stabilizingSprite.reset();
  _stopUpdate = false;
  for (const auto& image : _images)
    if (image) image->GetSceneObject().SetActive(true);
  PlaySound(kQueueSound);
}

void RouletteController::Stabilize(Engyn::Ref<Engyn::Sprite> sprite) {
  // The optional marks that a request is waiting, even if the sprite inside it is empty.
  _stabilizingSprite = sprite ? sprite : Placeholder();
  StopSound(kQueueSound);
  PlaySound(kChosenSound);
}

// Settles on the placeholder in the same way, without the chosen sound; the strip keeps moving
// until Update has brought it to the end position.
void RouletteController::Stop() {
  _stabilizingSprite = Placeholder();
  StopSound(kQueueSound);
}

void RouletteController::Update() {
  if (!_inited || _stopUpdate) return;
  const float step = _speed * Engyn::Time::deltaTime();
  const float wrap = _height * static_cast<float>(_images.size()) * _directionMultiplier;
  for (size_t i = 0; i < _images.size(); ++i) {
    Engyn::RectTransform* rect = RectOf(_images[i]);
    if (!rect) continue;
    Engyn::Vector3 at = rect->LocalPosition();
    at.y -= step;
    // A strip of no height never gets back above its limit: it does not wrap at all.
    while (_height > 0 && PassedLimit(at.y)) {
      at.y += wrap;
      if (_stabilizingSprite) {
        _images[i]->SetSprite(*_stabilizingSprite);
        // Remembers which image took the sprite and clears the request, so that no other image
        // takes it too.
        _stabilizing = i;
        _stabilizingSprite.reset();
      } else {
        _images[i]->SetSprite(_initialSprites[i]);
      }
    }
    rect->SetLocalPosition(at);
  }
  if (!_stabilizing) return;
  Engyn::RectTransform* chosen = RectOf(_images[*_stabilizing]);
  if (!chosen) return;
  // Looks one step ahead, so the image halts before it overshoots. With the end at 0 and a step of
  // 8, an image at 20 moves on, while one at 5 would reach -3 and is set to 0 instead.
  const float next = chosen->LocalPosition().y - step;
  const bool pastEnd = _directionMultiplier > 0 ? next <= _endPosition : next >= _endPosition;
  if (!pastEnd) return;
  const float x = chosen->LocalPosition().x;
  for (const auto& image : _images) {
    Engyn::RectTransform* rect = RectOf(image);
    if (!rect) continue;
    rect->SetLocalPosition({x, _endPosition, rect->LocalPosition().z});
    image->GetSceneObject().SetActive(false);
  }
  // After the loop, which has just hidden the chosen image with the rest.
  _images[*_stabilizing]->GetSceneObject().SetActive(true);
  _stabilizing.reset();
  _stopUpdate = true;
}

void RouletteController::OnDisable() {
  // The strip can be disabled while still spinning, before Stabilize or Stop has silenced the
  // sound.
  StopSound(kQueueSound);
}
