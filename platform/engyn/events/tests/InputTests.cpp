// The per-frame input snapshot from raw events, through the headless host's scripted input.
#include <gtest/gtest.h>

#include <string>

#include <functional>
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Engyn;

// Lists the current touches as "id:phase" in the order Input reports them, for example "7:ended
// 2:stationary", or as an empty string when there are none. The phase's numeric value indexes the
// names, so their order must match the enum's.
std::string Phases() {
  std::string s;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    static const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
    s += (s.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
  }
  return s;
}

// Each step scripts some input, runs one frame and compares the whole touch list. An empty
// expected string checks that an ended or cancelled touch is gone in the frame after it was
// reported.
TEST(InputSnapshot, TouchPhasesFrameByFrame) {
  struct Step {
    std::function<void(FakeInput&)> act;
    std::string want;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"down move hold up",
       {{[](FakeInput& in) {
           in.Down(3, {10, 10});
         },
         "3:began"},
        {[](FakeInput& in) {
           in.Move(3, {20, 10});
         },
         "3:moved"},
        {[](FakeInput&) {}, "3:stationary"},
        {[](FakeInput& in) {
           in.Up(3, {20, 10});
         },
         "3:ended"},
        {[](FakeInput&) {}, ""}}},
      {"cancel",
       {{[](FakeInput& in) {
           in.Down(1, {10, 10});
         },
         "1:began"},
        {[](FakeInput& in) { in.Cancel(1); }, "1:canceled"},
        {[](FakeInput&) {}, ""}}},
      {"began and ended in one frame is reported ended",
       {{[](FakeInput& in) {
           // Contact and release both arrive before the frame runs. The touch is still reported
           // for one frame, so a very short tap is not lost.
           in.TapSameFrame({5, 5});
         },
         "0:ended"},
        {[](FakeInput&) {}, ""}}},
      {"two fingers in first-contact order",
       {{[](FakeInput& in) {
           in.Down(7, {1, 1});
         },
         "7:began"},
        {[](FakeInput& in) {
           in.Down(2, {2, 2});
         },
         "7:stationary 2:began"},
        {[](FakeInput& in) {
           // The lifted finger keeps its first place while it is reported as ended. Only in the
           // following frame does finger 2 become the first touch.
           in.Up(7, {1, 1});
         },
         "7:ended 2:stationary"},
        {[](FakeInput&) {}, "2:stationary"}}},
      {"tap spans two frames",
       {{[](FakeInput& in) {
           in.TapAt({5, 5});
         },
         "0:began"},
        {[](FakeInput&) {}, "0:ended"},
        {[](FakeInput&) {}, ""}}},
  };
  for (const Case& c : cases) {
    // A new host for each case keeps fingers of one case out of the next, while the steps within a
    // case share it.
    HeadlessHost host;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      c.steps[i].act(host.Input());
      host.Step();
      EXPECT_EQ(Phases(), c.steps[i].want) << c.name << ", frame " << i;
    }
  }
}

// The move from {10, 10} to {16, 2} gives a delta of 6 and -8 over a frame of 0.1 seconds. Only
// one finger is down, so asking for index 1 is out of range and throws.
TEST(InputSnapshot, TouchDeltasAndMultiTouchSwitch) {
  HeadlessHost host;
  host.Input().Down(0, {10, 10});
  host.Step(0.1);
  host.Input().Move(0, {16, 2});
  host.Step(0.1);
  Touch t = Input::GetTouch(0);
  EXPECT_FLOAT_EQ(t.deltaPosition.x, 6);
  EXPECT_FLOAT_EQ(t.deltaPosition.y, -8);
  EXPECT_NEAR(t.deltaTime, 0.1f, 1e-4f);
  EXPECT_TRUE(Input::TouchSupported());
  EXPECT_THROW(Input::GetTouch(1), OutOfRangeError);

  // With the switch off a second finger is never reported, even after the first lifts.
  Input::SetMultiTouchEnabled(false);
  host.Input().Down(1, {50, 50});
  host.Step();
  EXPECT_EQ(Phases(), "0:stationary");
  host.Input().Up(0, {16, 2});
  // The first frame reports finger 0 as ended and the second has dropped it. Finger 1 is still
  // held, yet the list is empty because it went down while another touch was active.
  host.Step();
  host.Step();
  EXPECT_EQ(Phases(), "");
  // A finger that lands after the first has gone is accepted, although the ignored finger 1 was
  // never lifted.
  host.Input().Down(4, {1, 1});
  host.Step();
  EXPECT_EQ(Phases(), "4:began");
}

// Press and release within one frame set both edge flags while the held state is already false, so
// a quick click can be seen by code that looks once a frame.
TEST(InputSnapshot, MouseButtonsWheelAndCursorLock) {
  HeadlessHost host;
  host.Input().MouseDown(0, {100, 200});
  host.Input().MouseUp(0, {100, 200});
  host.Input().Wheel(2);
  host.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::MousePosition().x, 100);
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 2);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse ScrollWheel"), 2);

  host.Input().MouseDown(1, {300, 400});
  host.Step();
  // The second frame has no new events: the press edge of button 1 and the wheel movement are
  // gone, while the held state remains.
  host.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0);

  // Takes effect without a frame in between. The position reads as the screen centre while locked,
  // and unlocking brings back the last real position, so locking does not overwrite it.
  Input::SetLockState(CursorLockMode::Locked);
  EXPECT_FLOAT_EQ(Input::MousePosition().x, 1080 / 2.f);
  EXPECT_FLOAT_EQ(Input::MousePosition().y, 1920 / 2.f);
  Input::SetLockState(CursorLockMode::None);
  EXPECT_FLOAT_EQ(Input::MousePosition().x, 300);
}

// Each direction can come from an arrow or a letter key, and opposite keys cancel out: LeftArrow
// with D gives 0. Submit and Cancel are edges in the first frame only, whereas GetButton stays
// true while the key is held.
TEST(InputSnapshot, NamedAxesAndButtonsFromKeys) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
    bool submit, cancel;
  };
  const Case cases[] = {
      {{KeyCode::RightArrow}, 1, 0, false, false},
      {{KeyCode::A}, -1, 0, false, false},
      {{KeyCode::LeftArrow, KeyCode::D}, 0, 0, false, false},
      {{KeyCode::W}, 0, 1, false, false},
      {{KeyCode::DownArrow}, 0, -1, false, false},
      {{KeyCode::Return}, 0, 0, true, false},
      {{KeyCode::Escape}, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    HeadlessHost host;
    for (KeyCode k : c.held) host.Input().KeyDown(k);
    host.Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    EXPECT_EQ(Input::GetButtonDown("Submit"), c.submit);
    EXPECT_EQ(Input::GetButtonDown("Cancel"), c.cancel);
    // An axis counts as a held button when one of its keys is down, even if the value is 0. The
    // case with two keys is the cancelling pair, hence the check on the number of keys.
    EXPECT_EQ(Input::GetButton("Horizontal"), c.horizontal != 0 || c.held.size() == 2);
    host.Step();
    EXPECT_FALSE(Input::GetButtonDown("Submit"));
    EXPECT_EQ(Input::GetButton("Submit"), c.submit);
  }
  HeadlessHost host;
  // Scripts a press for the next frame and the release for the frame after it, so the two edges
  // can be seen separately.
  host.Input().Key(KeyCode::Escape);
  host.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  host.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  // A name with no axis or button behind it is an error, not a button that is never pressed.
  EXPECT_THROW(Input::GetButtonDown("Jump"), ArgumentError);
}

// Typed text is outside input: checked UTF-8, at most 64 bytes an event and 4 KiB a frame.
TEST(InputText, TheFramesTextIsCheckedAndBounded) {
  struct Case {
    const char* name;
    std::vector<std::string> events;
    std::string want;
  };
  const std::string replacement = "\xEF\xBF\xBD";
  // Malformed input yields one replacement for each bad byte: two for the cut sequence, three for
  // the surrogate. In the last case 63 bytes plus a two-byte character would make 65, so that
  // character and all text after it are dropped. The literal with the stray byte is split because
  // the hex escape would otherwise take in the "b".
  const Case cases[] = {
      {"in order", {"ab", "c", "\xC3\xA9"}, "abc\xC3\xA9"},
      {"a stray byte",
       {"a\xFF"
        "b"},
       "a" + replacement + "b"},
      {"a cut sequence", {"\xE2\x82"}, replacement + replacement},
      {"a surrogate", {"\xED\xA0\x80"}, replacement + replacement + replacement},
      {"an overlong slash", {"\xC0\xAF"}, replacement + replacement},
      {"cut to 64 bytes between code points",
       {std::string(63, 'x') + "\xC3\xA9" + "tail"},
       std::string(63, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host;
    for (const std::string& t : c.events) {
      // Pushed as a raw event, so each string in the table arrives as exactly one event and the
      // limit per event applies to it.
      RawInputEvent e{RawInputEvent::Kind::Text};
      e.text = t;
      host.Input().System().Push(e);
    }
    host.Step();
    EXPECT_EQ(Input::InputString(), c.want);
    host.Step();
    EXPECT_EQ(Input::InputString(), "");
  }

  // Past 4 KiB in one frame the rest is dropped, between code points, with one log line.
  HeadlessHost host;
  // One byte short of the 4096 limit, so the two-byte character that follows does not fit. It is
  // dropped with the 40 four-byte characters after it: 2 + 160 gives the 162 bytes named in the
  // warning.
  std::string typed(4095, 'x');
  typed += "\xC3\xA9";  // would end at byte 4097
  for (int i = 0; i < 40; ++i) typed += "\xF0\x9F\x98\x80";
  host.Input().Type(typed);
  host.Step();
  EXPECT_EQ(Input::InputString(), std::string(4095, 'x'));
  EXPECT_EQ(host.Log().Count(LogType::Warning), 1u);
  EXPECT_TRUE(host.Log().Contains(LogType::Warning, "(162 bytes)"));
  host.Input().Type("next");
  host.Step();
  EXPECT_EQ(Input::InputString(), "next");
  // The limit starts afresh with each frame: the short text arrives whole and the count stays at
  // the one earlier warning.
  EXPECT_EQ(host.Log().Count(LogType::Warning), 1u);
}

TEST(InputText, AUsedKeyIsNotDownForTheRestOfTheFrame) {
  HeadlessHost host;
  host.Input().Key(KeyCode::Escape);
  host.Step();
  InputSystem& in = InputSystem::Current();
  EXPECT_TRUE(in.GetButtonDown("Cancel"));
  // Using a key takes away its press edge, also for the named button mapped to it, but leaves the
  // held state alone. A later reader in the same frame therefore does not act on the same press
  // again.
  in.UseKey(KeyCode::Escape);
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(in.GetButtonDown("Cancel"));
  EXPECT_TRUE(in.GetKey(KeyCode::Escape));
  for (KeyCode k :
       {KeyCode::Delete, KeyCode::Home, KeyCode::End, KeyCode::Z, KeyCode::Alpha7, KeyCode::RightAlt}) {
    host.Input().Key(k);
    host.Step();
    EXPECT_TRUE(Input::GetKeyDown(k)) << static_cast<int>(k);
  }
}

}  // namespace
