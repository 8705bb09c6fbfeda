/*
 * Checks the admin panel's button placement, its option notices, its hidden start and the
 * installer's defaults. The tests that need scene objects create a HeadlessHost first and keep it
 * for the whole test; the other two work on plain values.
 */
#include <gtest/gtest.h>

#include "framework/gui/AdminPanelButton.hpp"
#include "framework/gui/AdminPanelButtonSettings.hpp"
#include "framework/gui/AdminPanelInstaller.hpp"
#include "framework/gui/ButtonPosition.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::AdminPanel {
namespace {

TEST(ButtonPosition, PutsPivotAndAnchorsOnThePositionsPoint) {
  Engyn::HeadlessHost host;
  auto object = Engyn::SceneObject::Create("Button");
  auto rect = object->AddComponent<Engyn::RectTransform>();
  struct Case {
    ButtonPosition position;
    Engyn::Vector2 point;
  };
  // Six positions that cover each row and each column twice. The y axis points up, so top is 1 and
  // bottom is 0.
  for (const Case& c : std::vector<Case>{{ButtonPosition::MiddleCenter, {0.5f, 0.5f}},
                                         {ButtonPosition::TopLeft, {0.f, 1.f}},
                                         {ButtonPosition::BottomRight, {1.f, 0.f}},
                                         {ButtonPosition::TopCenter, {0.5f, 1.f}},
                                         {ButtonPosition::MiddleRight, {1.f, 0.5f}},
                                         {ButtonPosition::BottomLeft, {0.f, 0.f}}}) {
    ButtonPositionExtensions::SetPivotAndAnchors(c.position, *rect);
    // Pivot and both anchors must share one point: equal anchors keep the button's size
    // independent of its parent's, and the equal pivot sets it flush against that edge or corner.
    for (const Engyn::Vector2 v : {rect->Pivot(), rect->AnchorMin(), rect->AnchorMax()}) {
      // Prints the position's number, since a failure inside the loop would not otherwise tell
      // which case it was.
      EXPECT_FLOAT_EQ(v.x, c.point.x) << static_cast<int>(c.position);
      EXPECT_FLOAT_EQ(v.y, c.point.y) << static_cast<int>(c.position);
    }
  }
  // Numbers on either side of the valid positions, 9 and -1, must throw instead of placing the
  // button somewhere.
  EXPECT_THROW(ButtonPositionExtensions::SetPivotAndAnchors(static_cast<ButtonPosition>(9), *rect),
               Engyn::OutOfRangeError);
  EXPECT_THROW(ButtonPositionExtensions::SetPivotAndAnchors(static_cast<ButtonPosition>(-1), *rect),
               Engyn::OutOfRangeError);
}

TEST(AdminPanelButtonSettings, AnnouncesEverySetEvenAnUnchangedOne) {
  AdminPanelButtonSettings settings;
  EXPECT_TRUE(settings.Options().Visible);
  std::vector<bool> seen;
  settings.SettingsChanged.Add([&](AdminPanelButtonSettings::ButtonOptions o) { seen.push_back(o.Visible); });
  // Visible is already true, so neither of the first two calls changes anything, yet both must be
  // recorded; a check for equal values in SetOptions would leave only the false.
  settings.SetOptions({true});
  settings.SetOptions({true});
  settings.SetOptions({false});
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

TEST(AdminPanelButton, HidesItsObjectWhenItStarts) {
  Engyn::HeadlessHost host;
  auto object = Engyn::SceneObject::Create("AdminPanelButton");
  object->AddComponent<AdminPanelButton>();
  // Adding the component must not hide the object yet; that happens during the first step, when
  // the component starts.
  EXPECT_TRUE(object->ActiveSelf());
  host.Step();
  EXPECT_FALSE(object->ActiveSelf());
}

TEST(AdminPanelInstaller, SettingsDefaults) {
  // Default-built, so changing a default in the settings type fails here.
  const AdminPanelInstaller::SettingsData settings;
  EXPECT_FLOAT_EQ(settings.AdminPanelButtonHoldTimeToOpen, 1.0f);
  EXPECT_EQ(settings.ButtonPosition, ButtonPosition::TopLeft);
}

}  // namespace
}  // namespace Lanternfold::AdminPanel
