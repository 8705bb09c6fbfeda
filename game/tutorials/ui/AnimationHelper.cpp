/*
 * Builds the tutorials' tween sequences and remembers which images have a looping arrow.
 * AnimationArrow records each sequence in a shared static list, where StopArrowAnimation finds it
 * again by the image's address. Every lookup or count first clears out entries whose image is
 * gone. Bounces and the arrows made by HighlightWithArrow are not recorded, so they cannot be
 * stopped through that list.
 */
#include "game/tutorials/ui/AnimationHelper.hpp"

#include <string>
#include <vector>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

// One running arrow: the image held weakly, so a destroyed image leaves no dangling key.
struct ArrowEntry {
  Engyn::WeakRef<Engyn::Image> image;
  // Only compared, never dereferenced; whether the image still lives is asked of the weak
  // reference.
  const Engyn::Image* key = nullptr;
  // Weak: the tween pool owns it, and the map outlives nothing of the engine.
  std::weak_ptr<Engyn::tween::Sequence> sequence;
};

// Built on first use and shared by all callers. Adding or erasing an entry can invalidate pointers
// into it.
std::vector<ArrowEntry>& Sequences() {
  static std::vector<ArrowEntry> sequences;
  return sequences;
}

// Entries whose image is gone are killed and dropped.
void DropDeadEntries() {
  auto& sequences = Sequences();
  // The index moves on only past a kept entry, because erasing shifts the next one into the same
  // place.
  for (size_t i = 0; i < sequences.size();) {
    if (sequences[i].image.Lock()) {
      ++i;
      continue;
    }
    // Killed without completing, as completing would move a transform whose image is already gone.
    if (auto sequence = sequences[i].sequence.lock()) sequence->Kill(false);
    sequences.erase(sequences.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Dead entries go first, so a new image at a reused address cannot match an old one. The pointer
// returned holds only until the list changes.
ArrowEntry* EntryOf(const Engyn::Image& image) {
  DropDeadEntries();
  for (auto& entry : Sequences())
    if (entry.key == &image) return &entry;
  return nullptr;
}

}  // namespace

void AnimationHelper::DoBounceAnimation(Engyn::Transform& transform, float strength, float duration,
                                        Engyn::Ease ease, std::function<void()> relaunchAction) {
  if (!transform.GetSceneObject().ActiveInHierarchy()) return;
  auto sequence = Engyn::tween::MakeSequence();
  sequence->SetId(std::string(kBounceId));
  sequence->SetTarget(&transform);
  // With strength 1.2 and duration 0.4 the scale goes to 0.8 in 0.1 s, to 1.2 in 0.2 s and back to
  // 1 in 0.1 s.
  auto down = Engyn::tween::LocalScale(transform, 2.f - strength, duration * 0.25f);
  down->SetEase(ease);
  auto up = Engyn::tween::LocalScale(transform, strength, duration * 0.5f);
  up->SetEase(ease);
  auto back = Engyn::tween::LocalScale(transform, 1.f, duration * 0.25f);
  back->SetEase(ease);
  sequence->Append(down).Append(up).Append(back);
  // Runs only once all three scalings are through. An empty function is accepted, and the bounce
  // then plays once.
  sequence->AppendCallback([relaunch = std::move(relaunchAction)] {
    if (relaunch) relaunch();
  });
}

void AnimationHelper::AppendMovement(Engyn::tween::Sequence& sequence, Engyn::Transform& transform,
                                     const Engyn::Vector3& endValue, float duration, bool local) {
  std::shared_ptr<Engyn::tween::Tweener<Engyn::Vector3>> move =
      local ? Engyn::tween::LocalPosition(transform, endValue, duration)
            : Engyn::tween::Position(transform, endValue, duration);
  move->SetEase(Engyn::Ease::InOutQuad);
  sequence.Append(move);
}

void AnimationHelper::AnimationArrow(Engyn::Image& image, const Engyn::Vector3& translation, float duration,
                                     bool localTranslation) {
  // Must come before the start is read. If an arrow resting at x 10 and moving by 4 were restarted
  // at 12, it would swing from 12 to 16 and drift further with each restart; stopping first puts
  // it back at 10.
  StopArrowAnimation(image);
  Engyn::Transform& transform = image.GetTransform();
  const Engyn::Vector3 start = localTranslation ? transform.LocalPosition() : transform.Position();
  const Engyn::Vector3 end = start + translation;
  auto sequence = Engyn::tween::MakeSequence();
  AppendMovement(*sequence, transform, end, duration / 2.f, localTranslation);
  AppendMovement(*sequence, transform, start, duration / 2.f, localTranslation);
  // The second move ends at the start, so restarting the loop shows no jump.
  sequence->SetLoops(-1, Engyn::tween::LoopType::Restart);
  sequence->SetTarget(&transform);
  Sequences().push_back({Engyn::WeakRef<Engyn::Image>(Engyn::Ref<Engyn::Image>(&image)), &image, sequence});
}

void AnimationHelper::StopArrowAnimation(Engyn::Image& image) {
  ArrowEntry* entry = EntryOf(image);
  if (!entry) return;
  auto sequence = entry->sequence.lock();
  auto& sequences = Sequences();
  // The index comes from the entry's address, and the sequence was locked above because erasing
  // makes the entry pointer unusable.
  sequences.erase(sequences.begin() + (entry - sequences.data()));
  if (!sequence || !sequence->IsActive()) return;
  // Its end state is the start: the arrow goes back where it was.
  sequence->SetLoops(1);
  sequence->Kill(true);
}

// The x is the centre for every dock, and MIDDLE keeps the centre's y too. A rect 100 by 40
// centred on zero gives (0, 20) for TOP and (0, -20) for BOTTOM, in the rect's own space.
Engyn::Vector3 AnimationHelper::ComputePosition(const Engyn::RectTransform& rect, ArrowDock dock) {
  const Engyn::Rect r = rect.GetRect();
  float y = r.center().y;
  if (dock == ArrowDock::TOP) y = r.yMax();
  if (dock == ArrowDock::BOTTOM) y = r.yMin();
  return {r.center().x, y, 0.f};
}

float AnimationHelper::HandleMovementDirection(ArrowDirection direction, Engyn::SceneObject& arrow) {
  if (direction == ArrowDirection::TOP) {
    arrow.GetTransform().SetLocalEulerAngles({0.f, 0.f, 180.f});
    return -1.f;
  }
  return 1.f;
}

Engyn::Ref<Engyn::SceneObject> AnimationHelper::HighlightWithArrow(
    Engyn::RectTransform& rect, Engyn::SceneObject& attachTo,
    const Engyn::Ref<Engyn::SceneObject>& arrowPrefab, ArrowDock dock, ArrowDirection arrowDirection) {
  // Without a prefab there is no arrow, and the caller gets an empty reference to check.
  if (!arrowPrefab) return {};
  Engyn::Ref<Engyn::SceneObject> arrow = Engyn::Instantiate(arrowPrefab);
  Engyn::Transform& transform = arrow->GetTransform();
  transform.SetParent(&attachTo.GetTransform(), true);
  transform.SetLocalScale(Engyn::Vector3::one());
  transform.SetLocalPosition(ComputePosition(rect, dock));
  const float sign = HandleMovementDirection(arrowDirection, *arrow);
  // Read after parenting and placing, because the moves below work in world space. With TOP the
  // sign is -1, so an arrow at y 5 bobs down to 4 and back.
  const Engyn::Vector3 home = transform.Position();
  auto sequence = Engyn::tween::MakeSequence();
  AppendMovement(*sequence, transform, home + Engyn::Vector3::up() * sign, 0.5f, false);
  AppendMovement(*sequence, transform, home, 0.5f, false);
  sequence->SetLoops(-1, Engyn::tween::LoopType::Restart);
  sequence->SetTarget(&transform);
  return arrow;
}

// An entry counts as long as its image lives, even if its sequence has ended in some other way.
size_t AnimationHelper::RunningArrowCount() {
  DropDeadEntries();
  return Sequences().size();
}
