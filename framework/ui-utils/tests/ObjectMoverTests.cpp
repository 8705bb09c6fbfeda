// The object mover: durations, paths, repeats, ends under other cameras and bad speeds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "framework/ui-utils/ObjectMover.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/SceneTypes.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Utils::Tests {

using Engyn::Ref;
using Engyn::Vector3;
using Point = ObjectMover::IntermediatePoint;

// Compares axis by axis, so the distance between the two points may exceed eps by up to a factor
// of the square root of 3. A failure is reported at a line in here, not at the caller's.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Gives each test a fresh host and a zero count of finishes, while the type registry is static and
// filled once per process.
struct ObjectMoverTest : ::testing::Test {
  ObjectMoverTest() {
    static Engyn::TypeRegistry registry;
    // The comma expression registers the scene types first and yields true; as a static
    // initializer it runs for the first test alone.
    static bool done = (Engyn::RegisterSceneTypes(registry), RegisterUiUtilsTypes(registry), true);
    (void)done;
    // Members are built before this body, so the host already exists here. The state is put back
    // in the destructor, because the dispersion test reseeds the shared generator and would
    // otherwise influence later tests.
    saved = Engyn::Random::GetState();
  }
  ~ObjectMoverTest() override { Engyn::Random::SetState(saved); }

  // A mover from (0, 0, 0) to (10, 0, 0) that does not start by itself.
  Ref<ObjectMover> MakeMover(float speed = 5.f, std::vector<Point> points = {}) {
    auto mover = Engyn::SceneObject::Create("Spark")->AddComponent<ObjectMover>();
    mover->Init(Vector3{0, 0, 0}, Vector3{10, 0, 0}, speed);
    mover->IntermediatePoints = std::move(points);
    mover->Finished += Engyn::Action<>::Keyed("count", [this] { ++finished; });
    return mover;
  }

  // With a frame of 1/8 s, which a float holds exactly, the usual move of 10 units at speed 5
  // takes 2 s, that is 16 frames with no rounding drift.
  Engyn::HeadlessHost host{Engyn::HeadlessOptions{.frameDelta = 0.125}};
  Engyn::Random::State saved;
  int finished = 0;
};

TEST_F(ObjectMoverTest, DurationIsTheStraightDistanceOverTheSpeed) {
  // The second path detours through two shifted points and is longer than 10 units, yet it must
  // take the same 10 / 5 = 2 s.
  for (const auto& points :
       {std::vector<Point>{}, std::vector<Point>{{0.5f, {0, 3, 0}}, {0.8f, {0, 0, 4}}}}) {
    finished = 0;
    Ref<ObjectMover> mover = MakeMover(5.f, points);
    auto tween = mover->StartMovement();
    EXPECT_FLOAT_EQ(tween->Duration(), 2.f);
    // 15 frames make 1.875 s, one frame short of the end; the next step reaches 2 s.
    host.StepFrames(15);
    EXPECT_EQ(finished, 0);
    host.Step();
    EXPECT_EQ(finished, 1) << points.size() << " points";
    EXPECT_FALSE(mover) << "destroyed at the end of the frame it finished";
  }
}

TEST_F(ObjectMoverTest, IntermediatePointSitsOnTheLineShiftedInTheMoveFrame) {
  // The point is the place at 0.5 of the line, (5, 0, 0), plus its offset (0, 2, 0). The path
  // lists this point and the end but not the start, hence two entries.
  Ref<ObjectMover> mover = MakeMover(5.f, {{0.5f, {0, 2, 0}}});
  mover->StartMovement();
  ASSERT_EQ(mover->PathPoints().size(), 2u);
  ExpectNear(mover->PathPoints()[0], {5, 2, 0});
  ExpectNear(mover->PathPoints()[1], {10, 0, 0});
  // Half the time on the linear curve is half the symmetric path: the top, facing along x.
  host.StepFrames(8);
  ExpectNear(mover->GetTransform().Position(), {5, 2, 0}, 0.05f);
  ExpectNear(mover->GetTransform().Forward(), {1, 0, 0}, 0.15f);
  // The offset turns with the move: along z, the up offset stays up.
  Ref<ObjectMover> alongZ = MakeMover(5.f, {{0.5f, {0, 2, 0}}});
  // This second Init replaces the ends that MakeMover set, and the path is worked out from the new
  // ones when the movement starts.
  alongZ->Init(Vector3{0, 0, 0}, Vector3{0, 0, 10}, 5.f);
  alongZ->StartMovement();
  ExpectNear(alongZ->PathPoints()[0], {0, 2, 5});
}

TEST_F(ObjectMoverTest, RestartRepeatsAndNeverDestroys) {
  Ref<ObjectMover> mover = MakeMover();
  // DestroyOnFinish keeps the default that destroys the mover in the duration test, so this also
  // shows that repeating takes precedence over it.
  mover->Repeat = ObjectMover::RepeatType::Restart;
  mover->StartMovement();
  for (int run = 1; run <= 3; ++run) {
    host.StepFrames(16);
    EXPECT_EQ(finished, run);
    ASSERT_TRUE(mover);
    EXPECT_TRUE(mover->CurrentTween() && mover->CurrentTween()->IsPlaying()) << "started over";
  }
  // 8 frames are 1 s into the fourth run, half of its 2 s, so the object is at x = 5 again.
  host.StepFrames(8);
  ExpectNear(mover->GetTransform().Position(), {5, 0, 0}, 0.01f);
}

TEST_F(ObjectMoverTest, DestroyOnFinishOffKeepsTheObjectAtItsEnd) {
  Ref<ObjectMover> mover = MakeMover();
  mover->DestroyOnFinish = false;
  mover->StartMovement();
  // 9 frames past the end, to show that Finished is not raised again and the position stays put.
  host.StepFrames(25);
  ASSERT_TRUE(mover);
  EXPECT_EQ(finished, 1);
  ExpectNear(mover->GetTransform().Position(), {10, 0, 0});
}

// The origin at (101, 52) is (1, 2) away from the UI camera at (100, 50). The same spot on the
// screen is (1, 2) away from the world camera at (0, 0), which gives the expected start (1, 2, 0).
TEST_F(ObjectMoverTest, EndUnderAnotherCameraIsSeenThroughTheScreen) {
  constexpr int uiLayer = 5;
  auto makeCamera = [](const char* name, const Vector3& at, int32_t mask) {
    auto obj = Engyn::SceneObject::Create(name);
    obj->GetTransform().SetPosition(at);
    auto cam = obj->AddComponent<Engyn::Camera>();
    cam->SetOrthographic(true);
    // The masks share no layer, so an object's layer decides which of the two cameras sees it.
    cam->SetCullingMask(mask);
    return cam;
  };
  makeCamera("World", {0, 0, -10}, 1 << 0);
  makeCamera("UI", {100, 50, -10}, 1 << uiLayer);
  auto origin = Engyn::SceneObject::Create("Origin");
  origin->SetLayer(uiLayer);
  origin->GetTransform().SetPosition({101, 52, 0});

  Ref<ObjectMover> mover = MakeMover();
  mover->Init(origin->GetTransform(), Vector3{10, 0, 0}, 5.f);
  mover->Calculate();
  ExpectNear(*mover->ParticleInitialPosition(), {1, 2, 0});
  ExpectNear(mover->GetTransform().Position(), {1, 2, 0});
  ExpectNear(*mover->ParticleFinalPosition(), {10, 0, 0});
  // With one camera for all three nothing is converted.
  origin->SetLayer(0);
  // Calculate reads the origin's layer and position afresh, so the changed layer takes effect
  // without another Init.
  mover->Calculate();
  ExpectNear(*mover->ParticleInitialPosition(), {101, 52, 0});
}

TEST_F(ObjectMoverTest, RecyclingResetsTheMovement) {
  Ref<ObjectMover> mover = MakeMover();
  auto tween = mover->StartMovement();
  host.StepFrames(3);
  mover->OnRecycle();
  // The test's own pointer keeps the tween readable after the mover has let go of it.
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(mover->CurrentTween(), nullptr);
  EXPECT_FALSE(mover->ParticleInitialPosition());
  EXPECT_FALSE(mover->ParticleFinalPosition());
  // 30 frames are 3.75 s, well past the 2 s the move would have taken, so a tween still running
  // would have raised Finished by now.
  host.StepFrames(30);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(mover);
}

TEST_F(ObjectMoverTest, FixedSeedReproducesADispersedPath) {
  // The last two values of a point are whether signs may flip at random and the dispersion rate;
  // the two points cover both settings of the flag.
  std::vector<Point> points{{0.3f, {1, 4, -2}, true, 0.5f}, {0.7f, {0, -3, 2}, false, 1.f}};
  auto pathWithSeed = [&](int32_t seed) {
    // Reseeding right before the mover is made leaves nothing else to draw from the generator in
    // between, which the exact comparison of the two paths relies on.
    RandomUtils::InitState(seed);
    Ref<ObjectMover> mover = MakeMover(5.f, points);
    mover->StartMovement();
    return mover->PathPoints();
  };
  const auto first = pathWithSeed(17);
  EXPECT_EQ(pathWithSeed(17), first);
  // Each component lies between (1 - rate) times itself and itself, its sign maybe flipped.
  const Engyn::Quaternion toMoveFrame =
      Engyn::Quaternion::Inverse(Engyn::Quaternion::LookRotation({1, 0, 0}));
  // Takes off the place at 0.3 of the line, (3, 0, 0), and turns the rest back by the inverse of
  // the move's rotation. That leaves the offset in the axes in which the point states it.
  const Vector3 offset = toMoveFrame * (first[0] - Vector3{3, 0, 0});
  for (auto [value, original] : {std::pair{offset.x, 1.f}, {offset.y, 4.f}, {offset.z, -2.f}}) {
    // At rate 0.5 the y offset of 4 must come out with a size from 2 to 4. Sizes are compared
    // because this point allows flipped signs.
    EXPECT_GE(std::fabs(value), std::fabs(original) * 0.5f - 1e-4f);
    EXPECT_LE(std::fabs(value), std::fabs(original) + 1e-4f);
  }
  // Up is the same axis in the move's frame and in the world, so y can be read without turning it
  // back: from -3 to 0 here.
  EXPECT_LE(first[1].y, 1e-4f) << "no random sign: rate 1 draws between 0 and the value";
  EXPECT_GE(first[1].y, -3.f - 1e-4f);
}

TEST_F(ObjectMoverTest, SpeedThatNeverArrivesFinishesAtOnceWithAWarning) {
  for (float speed :
       {0.f, -2.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    finished = 0;
    // Clears what the round before logged, as the check below expects exactly one warning per
    // speed.
    host.Log().Clear();
    // Only -2 gets an intermediate point, since a comparison with NaN is false; a curved path is
    // thus covered as well as straight ones.
    Ref<ObjectMover> mover =
        MakeMover(speed, speed < 0 ? std::vector<Point>{{0.5f, {0, 2, 0}}} : std::vector<Point>{});
    // Keeps the object alive so that its position can be read after the end.
    mover->DestroyOnFinish = false;
    mover->StartMovement();
    host.Step();
    EXPECT_EQ(finished, 1) << speed;
    ExpectNear(mover->GetTransform().Position(), {10, 0, 0});
    EXPECT_EQ(host.Log().Count(Engyn::LogType::Warning), 1u) << speed;
  }
}

// With equal ends there is no direction to face and no distance to cover. Unlike a bad speed this
// is a valid move, so it ends within one frame without a warning, and the offset point does not
// displace the end.
TEST_F(ObjectMoverTest, StartOnItsEndTakesNoTimeAndKeepsTheRotation) {
  Ref<ObjectMover> mover = MakeMover(5.f, {{0.5f, {0, 2, 0}}});
  mover->DestroyOnFinish = false;
  mover->Init(Vector3{3, 3, 3}, Vector3{3, 3, 3}, 5.f);
  const Engyn::Quaternion turned = Engyn::Quaternion::Euler({0, 90, 0});
  mover->GetTransform().SetRotation(turned);
  EXPECT_FLOAT_EQ(mover->StartMovement()->Duration(), 0.f);
  host.Step();
  EXPECT_EQ(finished, 1);
  ExpectNear(mover->GetTransform().Position(), {3, 3, 3});
  ExpectNear(mover->GetTransform().Forward(), turned * Vector3::forward());
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Warning), 0u);
}

TEST_F(ObjectMoverTest, TemplateThatPlaysOnAwakeFliesItsPathAndIsDestroyedAtTheEnd) {
  Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "Resources");
  auto spark = Engyn::Resources::Load<Engyn::SceneObject>("FlyingSpark");
  ASSERT_TRUE(spark);
  Ref<Engyn::SceneObject> obj = Engyn::Instantiate(spark);
  Ref<ObjectMover> mover = obj->GetComponent<ObjectMover>();
  ASSERT_TRUE(mover);
  Vector3 landed;
  // The handler is stored in the mover's own event, so it captures a weak reference rather than
  // one more Ref to the same mover.
  Engyn::WeakRef<ObjectMover> weak(mover);
  mover->Finished += Engyn::Action<>::Keyed("count", [this, &landed, weak] {
    ++finished;
    // The landing place has to be noted inside the handler, because the object is gone once that
    // step returns.
    landed = weak->GetTransform().Position();
  });
  std::vector<Vector3> seen;
  // The cap of 40 frames ends the loop even if the object is never destroyed, and the checks below
  // then fail instead of hanging.
  for (int frame = 0; frame < 40 && obj; ++frame) {
    host.Step();
    // The step itself may have destroyed the object, so the loop condition alone is not enough.
    if (obj) seen.push_back(obj->GetTransform().Position());
  }
  EXPECT_FALSE(obj);
  EXPECT_EQ(finished, 1);
  ASSERT_EQ(seen.size(), 15u) << "2 s of 1/8 s frames, destroyed in the 16th";
  float highest = 0.f;
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_GT(seen[i].x, seen[i - 1].x) << "always forward, frame " << i;
    highest = std::max(highest, seen[i].y);
  }
  // The samples include the path's peak closely enough for this tolerance: 8 of the 16 frames fall
  // on half the time.
  EXPECT_NEAR(highest, 2.f, 0.05f);
  ExpectNear(landed, {10, 0, 0});
}

}  // namespace Lanternfold::Utils::Tests
