/*
 * Checks the avatar and profile features from plain rules up to whole popups. The name rules and
 * the reward lookup run as tables without a scene; the other tests use the shared avatar world,
 * act on a helper or popup, step frames so that requests and transitions finish, and then read
 * models, sounds and tracked events. Sounds, requests and events pile up within a test, so the
 * checks compare with a count taken before or with a running total.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <limits>
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/installers/AvatarSystemInstaller.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/IReturnToMapChecker.hpp"
#include "game/progression/AvatarRewardController.hpp"
#include "game/progression/ProfileTrackingManager.hpp"
#include "game/progression/tests/AvatarTestSupport.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/progression/ui/AvatarRewardPopupController.hpp"
#include "game/progression/ui/AvatarRewardPopupInserter.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/progression/ui/ProfilePopupController.hpp"
#include "game/progression/ui/StatController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/UserNameUtils.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using AvatarTest::AvatarWorld;
using Lanternfold::Base::Error;

// Wraps the rows in the document layout the collection reads. Rows are comma separated without a
// trailing comma, and an empty string gives a catalogue with no avatars.
std::shared_ptr<AvatarsModelCollection> Catalogue(const std::string& rows) {
  return std::make_shared<AvatarsModelCollection>(
      *Lanternfold::Attributes::JsonAttrParser()
           .ParseString(R"({"avatars_v3": {"avatars": [)" + rows + "]}}")
           ->AsDic());
}

// Lengths are counted in UTF-16 units, not bytes or characters. A name is valid from 3 to 15
// units; the short form keeps at most 11 units and adds three dots only when something was cut.
TEST(UserNames, Table) {
  // Four bytes in UTF-8, so counting bytes would already accept it alone as a name, while its two
  // units are one too few.
  const std::string pair = "\xF0\x9F\x98\x80";  // one character, two units
  struct Case {
    std::string name;
    bool valid;
    std::string shortName;
  };
  // The rows sit on both sides of each limit: 2 and 3 units, 11 and 12, 15 and 16. For the rows of
  // pairs, five pairs fill 10 units and a sixth would reach 12, past the 11 allowed, so five pairs
  // and the dots remain.
  const Case cases[] = {
      {"ab", false, "ab"},
      {"abc", true, "abc"},
      {"   ", true, "   "},  // nothing is trimmed
      {"abcdefghijk", true, "abcdefghijk"},
      {"abcdefghijkl", true, "abcdefghijk..."},
      {"abcdefghijklmno", true, "abcdefghijk..."},
      {"abcdefghijklmnop", false, "abcdefghijk..."},
      {"a" + pair, true, "a" + pair},
      {pair, false, pair},  // 2 units
      {"\xC3\xA9\xC3\xA9\xC3\xA9", true, "\xC3\xA9\xC3\xA9\xC3\xA9"},
      // 7 pairs and a letter: 15 units; 8 pairs: 16.
      {pair + pair + pair + pair + pair + pair + pair + "a", true, pair + pair + pair + pair + pair + "..."},
      {pair + pair + pair + pair + pair + pair + pair + pair, false,
       pair + pair + pair + pair + pair + "..."},
      // A pair that would pass the 11th unit is left out whole, never split.
      {"abcdefghij" + pair + "z", true, "abcdefghij..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UserNameUtils::IsValidName(c.name), c.valid);
    EXPECT_EQ(UserNameUtils::GetShortDisplayName(c.name), c.shortName);
  }
  // A cut character at the end never reads past the text.
  EXPECT_EQ(UserNameUtils::GetShortDisplayName("abcdefghijkl\xF0"), "abcdefghijk...");
  // The last character announces four bytes but has two. The ten letters before it survive, and
  // the broken tail gives way to the dots.
  EXPECT_EQ(UserNameUtils::GetShortDisplayName("abcdefghij\xF0\x9F"), "abcdefghij...");
}

// The level passed in is the one just completed, and the avatar looked for is the one that unlocks
// at the next level: completing 2 finds unlock level 3. Completing 9 reaches level 10, where elk
// is announced and the subscription avatar beside it is passed over.
TEST(AvatarReward, Table) {
  auto avatars = Catalogue(R"(
      {"id": "fox", "texture": "avatar_fox", "unlock_level": 0},
      {"id": "owl", "texture": "owl", "unlock_level": 1},
      {"id": "cat", "texture": "cat", "unlock_level": 3},
      {"id": "bee", "texture": "bee", "unlock_level": 3},
      {"id": "vip", "texture": "vip", "unlock_level": 6, "unlock_by_subscription": true},
      {"id": "elk", "texture": "elk", "unlock_level": 10, "unlock_by_subscription": false},
      {"id": "vip2", "texture": "vip2", "unlock_level": 10, "unlock_by_subscription": true})");
  // One controller has no subscription status at all, the other a default one. Both must give the
  // same answers, so each row below runs against the pair.
  AvatarRewardController off(avatars);
  AvatarRewardController offByStatus(avatars, std::make_shared<SubscriptionsFeatureStatus>());
  struct Case {
    int32_t level;
    bool firstTime;
    const char* announced;  // "" for none
  };
  // For the largest int32 the next level cannot be represented, so the row demands no avatar
  // instead of a wrapped-around level.
  const Case cases[] = {
      {2, true, "cat"},  // two of one level: the first in catalogue order
      {2, false, ""},    // a replay announces nothing
      {0, true, ""},     // unlock levels 1 and 0: no level below 1 is ever completed
      {-1, true, ""},   {1, true, ""},  {3, true, ""},
      {5, true, ""},                                             // a subscription avatar, the perks off
      {9, true, "elk"}, {9, false, ""}, {2147483647, true, ""},  // the last level has no successor to unlock
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    for (const AvatarRewardController* controller : {&off, &offByStatus}) {
      std::shared_ptr<AvatarModel> avatar = controller->GetUnlockedAvatar(c.level);
      // GetUnlockedAvatar is not told whether this is a replay. For the row with level 2 and
      // firstTime false it may still find the cat, so the id is compared on first wins only.
      if (c.firstTime) {
        EXPECT_EQ(avatar ? avatar->Id : "", c.announced);
      }
      EXPECT_EQ(controller->UnlockingAvatar(c.level, c.firstTime), std::string(c.announced) != "");
      // HasRewardForMap is not const, while the loop holds const pointers. The cast is legal
      // because both controllers were created as non-const objects.
      EXPECT_EQ(const_cast<AvatarRewardController*>(controller)->HasRewardForMap(c.level, c.firstTime),
                std::string(c.announced) != "");
    }
  }
  EXPECT_FALSE(AvatarRewardController().HasRewardForMap(2, true)) << "no catalogue, no reward";
  // Level -1 leads to unlock level 0; with no rows at all the lookup still has to return null.
  EXPECT_FALSE(AvatarRewardController(Catalogue("")).GetUnlockedAvatar(-1));
}

// Records how often a request answered and with which error; a later answer overwrites the earlier
// error. The callback holds a pointer to this object, so the object must stay in place until the
// request has answered or been dropped.
struct Answer {
  int calls = 0;
  std::optional<Error> error;
  AvatarHelper::Callback Record() {
    return [this](const std::optional<Error>& e) {
      ++calls;
      error = e;
    };
  }
};

TEST_F(AvatarWorld, InstallerBindsTheControllerOverTheCatalogueAsAReturnToMapChecker) {
  auto controller = Lanternfold::Dependency::Services::Find<AvatarRewardController>();
  ASSERT_TRUE(controller);
  ASSERT_TRUE(controller->GetUnlockedAvatar(2));
  EXPECT_EQ(controller->GetUnlockedAvatar(2)->Id, "owl");
  bool listed = false;
  // Both sides are compared as IReturnToMapChecker pointers, since a base may sit at another
  // address than the whole object. Equal addresses prove that the list holds the same instance and
  // not a second controller.
  for (const auto& checker : Lanternfold::Dependency::Services::FindList<IReturnToMapChecker>())
    listed = listed || checker.get() == static_cast<IReturnToMapChecker*>(controller.get());
  EXPECT_TRUE(listed);
}

// A known catalogue id wins over the address; otherwise the address is tried, and a response that
// fails a check leaves no texture and reports an error. Each row also checks whether a request
// went out, which tells a refusal before sending from one after the answer.
TEST_F(AvatarWorld, RankingAvatarByCatalogueIdOrSafeDownload) {
  std::string padded = Png(8, 8);
  // One byte over 1 MiB, that is 1048577 bytes, around a picture of just 8 by 8. What sets it
  // apart from the accepted download is the size of its body, not its dimensions.
  padded.resize((size_t{1} << 20) + 1, '\0');
  web->On("https://cdn.test/ok.png", Engyn::FakeWebResponse{.body = Png(64, 32), .delayFrames = 1});
  web->On("https://cdn.test/big.png", Engyn::FakeWebResponse{.body = padded});
  // The opposite case: dimensions too large, where 64 by 32 is accepted.
  web->On("https://cdn.test/huge.png", Engyn::FakeWebResponse{.body = Png(600, 600)});
  web->On("https://cdn.test/photo.jpg", Engyn::FakeWebResponse{.body = "\xFF\xD8\xFF\xE0 not decoded"});
  web->On("https://cdn.test/junk.png", Engyn::FakeWebResponse{.body = "\x89PNG\r\n\x1A\n broken"});
  // The body is a good picture, so the status code alone has to cause the error.
  web->On("https://cdn.test/gone.png", Engyn::FakeWebResponse{.responseCode = 404, .body = Png(4, 4)});
  // An answer is registered for plain http too, yet the row expects no request: the address is
  // turned down before anything is sent.
  web->On("http://cdn.test/", Engyn::FakeWebResponse{.body = Png(4, 4)});

  struct Case {
    const char* avatarId;
    const char* url;
    bool answered;
    int width;  // of the helper's texture; 0 for none
    bool sent;
  };
  const Case cases[] = {
      {"owl", "https://cdn.test/ok.png", true, 256, false},  // the catalogue wins, nothing fetched
      {"unknown", "https://cdn.test/ok.png", true, 64, true},
      {"", "https://cdn.test/ok.png", true, 64, true},
      {"", "http://cdn.test/plain.png", true, 0, false},
      {"", "https://cdn.test/big.png", true, 0, true},
      {"", "https://cdn.test/huge.png", true, 0, true},
      {"", "https://cdn.test/photo.jpg", true, 0, true},
      {"", "https://cdn.test/junk.png", true, 0, true},
      {"", "https://cdn.test/gone.png", true, 0, true},
      {"unknown", "", false, 0, false},  // neither: nothing happens
      {"", "", false, 0, false},
  };
  // In the table a width of 256 marks "the catalogue picture". The real width is read from the
  // resource, so the expectation follows the asset.
  const int owlWidth = Engyn::Resources::Load<Engyn::Texture2D>("Avatars/avatar_owl")->Width();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.avatarId) + " " + c.url);
    Engyn::Ref<Engyn::Image> image = NewImage();
    // The transport is shared by all rows and keeps its requests, so only the growth during this
    // row counts.
    const size_t sentBefore = web->Requests().size();
    Answer answer;
    AvatarHelper::LoadRankingAvatar(image, c.avatarId, c.url, answer.Record());
    // Longer than the one-frame delay of ok.png, so the answer arrives while this row's Answer
    // still exists.
    host.StepFrames(5);
    EXPECT_EQ(answer.calls, c.answered ? 1 : 0);
    EXPECT_EQ(web->Requests().size() - sentBefore, c.sent ? 1u : 0u);
    Engyn::Ref<AvatarHelper> helper = AvatarHelper::Of(image);
    // With neither a known id nor an address there is no answer, and the row does not require a
    // helper on the image either.
    if (!c.answered) continue;
    ASSERT_TRUE(helper);
    const int expected = c.width == 256 ? owlWidth : c.width;
    EXPECT_EQ(helper->Texture ? helper->Texture->Width() : 0, expected);
    // An error is reported exactly when no texture came out of it. A catalogue avatar whose
    // picture is missing behaves differently: it has no texture and no error.
    EXPECT_EQ(answer.error.has_value(), expected == 0);
    // A download goes to the helper's texture, not into the image; a catalogue avatar is shown.
    EXPECT_EQ(static_cast<bool>(image->GetSprite()), c.width == 256);
  }
}

TEST_F(AvatarWorld, OneHelperPerImageAndADownloadEndsWithItsImage) {
  web->On("https://cdn.test/slow.png", Engyn::FakeWebResponse{.body = Png(8, 8), .delayFrames = 3});
  Engyn::Ref<Engyn::Image> image = NewImage();
  Answer first, second;
  AvatarHelper::LoadRankingAvatar(image, "", "https://cdn.test/slow.png", first.Record());
  AvatarHelper::LoadRankingAvatar(image, "avatar_fox", "", second.Record());
  EXPECT_EQ(image->GetSceneObject().GetComponents<AvatarHelper>().size(), 1u);
  // The catalogue avatar answers inside the call, before any frame is stepped, while the download
  // started earlier is still waiting.
  EXPECT_EQ(second.calls, 1);
  host.StepFrames(6);
  // The slower download answers its own request and leaves its texture last.
  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.error);
  // The helper's texture is now the 8 pixel download, which replaced the fox loaded in between:
  // the last to finish wins, not the last to be asked for.
  EXPECT_EQ(AvatarHelper::Of(image)->Texture->Width(), 8);

  Answer gone;
  AvatarHelper::LoadRankingAvatar(image, "", "https://cdn.test/slow.png", gone.Record());
  // Destroyed while the request is still waiting out its three frames. The callback must then stay
  // silent and the request must not linger, which the pending count shows.
  Engyn::Destroy(&image->GetSceneObject());
  host.StepFrames(6);
  EXPECT_EQ(gone.calls, 0);
  EXPECT_EQ(web->Pending(), 0u);
}

TEST_F(AvatarWorld, CatalogueAvatarsAndThePlayerImageEvent) {
  Engyn::Ref<Engyn::Image> image = NewImage();
  Answer answer;
  // A picture missing from the resources keeps the sprite and reports no error.
  Engyn::Ref<Engyn::Sprite> before = Engyn::Sprite::Create(
      Engyn::Texture2D::Create(2, 2), Engyn::Rect(0.f, 0.f, 2.f, 2.f), Engyn::Vector2(0.f, 0.f));
  // A known sprite is put in first, so that "left alone" can be told from "cleared".
  image->SetSprite(before);
  AvatarHelper::LoadRankingAvatar(image, "no_picture", "", answer.Record());
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.error);
  EXPECT_EQ(image->GetSprite(), before);
  EXPECT_FALSE(AvatarHelper::Of(image)->Texture);

  // An unknown id on a player picture shows the first avatar.
  EXPECT_TRUE(AvatarHelper::LoadAvatar(*image, "gone"));
  // avatar_fox is the first row of the catalogue.
  EXPECT_EQ(image->GetSprite()->Name(), "avatar_fox");

  int raised = 0;
  // The subscription is declared after the counter its lambda writes to, so it is destroyed first.
  Engyn::Subscription sub = AvatarHelper::OnPlayerImageChange().Subscribe([&raised] { ++raised; });
  AvatarHelper::UpdatePlayerImage();
  EXPECT_EQ(raised, 1);
}

// An empty stack gives an empty reference, so callers can cast and test the result without
// checking the stack first.
Engyn::Ref<Lanternfold::GUIControl::UIViewController> TopOf(
    Lanternfold::GUIControl::UIStackController& stack) {
  auto top = stack.Top();
  return top ? top->Controller : Engyn::Ref<Lanternfold::GUIControl::UIViewController>();
}

TEST_F(AvatarWorld, TheRewardPopupShowsOnAFirstWinAndItsEditButtonOpensTheEditor) {
  using State = PopupInserter::InternalState;
  // A replay, or a level that unlocks nothing, never gets ready.
  for (auto [level, firstTime] : {std::pair{2, false}, std::pair{3, true}, std::pair{0, true}}) {
    // Completing 2 would unlock the owl, but not on a replay; 3 and 0 lead to levels 4 and 1,
    // where this catalogue has nothing.
    AvatarRewardPopupInserter idle(level, firstTime);
    EXPECT_EQ(idle.State(), State::NOT_READY) << level;
  }

  struct Case {
    const char* button;
    bool editorOpened;
  };
  // Both buttons close the popup, play one close sound and finish the inserter. They differ only
  // in what is on the stack afterwards.
  for (const Case& c : {Case{"Panel/Edit", true}, Case{"Panel/Close", false}}) {
    SCOPED_TRACE(c.button);
    const int closeSounds = Played("btn_close");
    auto inserter = std::make_shared<AvatarRewardPopupInserter>(2, true);
    // The inserter goes from WAITING through PROCESSING, while the popup is open, to DONE once it
    // has closed. DONE must also be reached when the editor takes the popup's place, or whatever
    // waits for the inserter would hang behind it.
    ASSERT_EQ(inserter->State(), State::WAITING);
    inserter->Start();
    host.StepFrames(30);
    auto popup = Engyn::RefCast<AvatarRewardPopupController>(TopOf(*stack));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->AvatarImage()->GetSprite());
    // The sprite carries the avatar's id, not the name of its texture, which is avatar_owl.
    EXPECT_EQ(popup->AvatarImage()->GetSprite()->Name(), "owl");
    EXPECT_EQ(inserter->State(), State::PROCESSING);

    Tap(*popup, c.button);
    host.StepFrames(30);
    EXPECT_EQ(Played("btn_close"), closeSounds + 1);
    EXPECT_EQ(inserter->State(), State::DONE) << "the queue goes on";
    auto editor = Engyn::RefCast<EditProfilePopupController>(TopOf(*stack));
    EXPECT_EQ(static_cast<bool>(editor), c.editorOpened);
    EXPECT_FALSE(Engyn::RefCast<AvatarRewardPopupController>(TopOf(*stack)));
    if (editor) {
      EXPECT_EQ(editor->EditionSource(),
                EditProfilePopupController::PlayerNameEditionSource::FromAvatarReward);
      // Without this the editor would stay under the next round's popup and be on top again after
      // Panel/Close, where the table expects no editor.
      editor->Close();
      host.StepFrames(30);
    }
  }
}

// The label's key (none when it shows nothing) and the number of a row.
std::pair<std::string, std::string> RowOf(const Engyn::Ref<StatController>& row) {
  // The markers in angle brackets keep a missing part apart from an empty one: a booster row has a
  // label without a key and gives "", while a destroyed label gives "<no label>".
  if (!row) return {"<no row>", ""};
  std::string key = "<no label>";
  if (const auto& label = row->LocalizedText()) {
    auto textKey = label->GetLocalizedTextKey();
    key = textKey ? textKey->Key() : "";
  }
  return {key, row->AmountText() ? row->AmountText()->Text() : "<no number>"};
}

TEST_F(AvatarWorld, ProfilePopupValues) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  PlayerStatistics& stats = *playerModel->GetPlayerStatistics();
  // The limits of int64, zero and a negative number must all appear digit for digit, neither
  // clamped nor shortened.
  stats.SetComboStreaks(kMax);
  stats.SetUseHintPowerUp(kMin);
  stats.SetUseSelectPowerUp(0);
  stats.SetUseSuperHintPowerUp(-1);
  // One less than the combo streak value, so two rows that mixed up their sources would not pass.
  playerModel->Resources().Set("travel_points", kMax - 1);
  playerModel->Profile.SetAvatarId("owl");

  auto popup =
      UIStackControllerExtension::InstantiateAndPushView(*stack, ProfilePopupController::LoadPrefab());
  ASSERT_TRUE(popup);
  host.StepFrames(30);
  EXPECT_EQ(popup->PlayerName()->Text(), "Fern");
  ASSERT_TRUE(popup->ProfileImage()->GetSprite());
  EXPECT_EQ(popup->ProfileImage()->GetSprite()->Name(), "owl");

  const auto& rows = popup->StatRows();
  struct Case {
    const Engyn::Ref<StatController>& row;
    const char* key;
    std::string number;
  };
  // The level row takes the best level over the languages: 12 from French, although the campaign
  // language stands at 7.
  const Case cases[] = {
      {rows.score, "tid_profile_rescue_point", std::to_string(kMax - 1)},
      {rows.actualLevel, "tid_profile_max_level", "12"},        // over every language
      {rows.wordsFound, "tid_profile_total_words_found", "0"},  // no English level model loaded
      {rows.comboStreaks, "tid_profile_combo_streak", "9223372036854775807"},
      {rows.booster1, "", "-9223372036854775808"},
      {rows.booster2, "", "0"},
      {rows.booster3, "", "-1"},
      {rows.regionCompleted, "tid_profile_animal_completed", "0"},
      {rows.animalCompleted, "tid_profile_region_completed", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(RowOf(c.row), (std::pair<std::string, std::string>{c.key, c.number}));
  }
  // The label is cut where the number begins.
  auto rowRect = dynamic_cast<Engyn::RectTransform*>(&rows.comboStreaks->GetTransform());
  auto labelRect = dynamic_cast<Engyn::RectTransform*>(&rows.comboStreaks->LocalizedText()->GetTransform());
  auto numberRect = dynamic_cast<Engyn::RectTransform*>(&rows.comboStreaks->AmountText()->GetTransform());
  // Label and number share the row without a gap or overlap: in a row 400 wide, a number of 150
  // leaves the label 250. Half a unit allows for rounding.
  EXPECT_NEAR(labelRect->GetRect().width + numberRect->GetRect().width, rowRect->GetRect().width, 0.5f);
  // A number of zero width would let the sum hold even for a label that was never cut.
  EXPECT_GT(numberRect->GetRect().width, 0.f);

  // Shown again: read anew; a row whose label is gone writes its number only.
  Engyn::Destroy(&rows.comboStreaks->LocalizedText()->GetSceneObject());
  // The two rows lose opposite parts, so refreshing has to cope with a missing label as well as a
  // missing number.
  Engyn::Destroy(&rows.score->AmountText()->GetSceneObject());
  host.StepFrames(2);
  // The model changes while the popup is open. The new values are expected once the editor opened
  // over it has closed and the popup is shown again.
  stats.SetComboStreaks(5);
  playerModel->SetName("Fern Two");
  popup->OnEditProfileClick();
  host.StepFrames(30);
  auto editor = Engyn::RefCast<EditProfilePopupController>(TopOf(*stack));
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->EditionSource(), EditProfilePopupController::PlayerNameEditionSource::FromPlayerProfile);
  editor->Close();
  host.StepFrames(30);
  // The same popup instance has to come back; a newly created one would have its label and number
  // intact and prove nothing about refreshing.
  ASSERT_EQ(TopOf(*stack).Get(), popup.Get());
  EXPECT_EQ(popup->PlayerName()->Text(), "Fern Two");
  EXPECT_EQ(RowOf(rows.comboStreaks), (std::pair<std::string, std::string>{"<no label>", "5"}));
  EXPECT_EQ(RowOf(rows.score).second, "<no number>");
  EXPECT_EQ(RowOf(rows.score).first, "tid_profile_rescue_point");
}

TEST(ProfileTracking, SourceTexts) {
  using S = PlayerNameEditionSource;
  // The texts go out as edit_source in tracked events. The list is written by hand, so a source
  // added to the enum is checked only once it has a row here.
  const std::pair<S, const char*> cases[] = {
      {S::Unknown, "unknown"},
      {S::FromRankings, "from_rankings"},
      {S::FromAvatarReward, "from_avatar_reward"},
      {S::FromPlayerProfile, "from_player_profile"},
      {S::FromPlayerProfileFirstTime, "from_player_profile_first_time"},
      {S::FromMultiplayer, "from_multiplayer"},
      {S::FromEvent, "from_event"},
  };
  for (const auto& [source, text] : cases) EXPECT_EQ(ProfileTrackingManager::SourceText(source), text);
}

// Saving goes through ChangeName, which first validates the field. A valid name is stored and
// raises the picture event even if it is unchanged, whereas tracking depends on a real difference.
TEST_F(AvatarWorld, EditProfileSavesAValidNameAndTracksOnlyAChange) {
  auto open = [&](PlayerNameEditionSource source) {
    auto editor = UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
        *stack, EditProfilePopupController::LoadPrefab(),
        [source](EditProfilePopupController& e) { e.SetEditionSource(source); });
    host.StepFrames(30);
    return editor;
  };
  int imageChanges = 0;
  Engyn::Subscription sub = AvatarHelper::OnPlayerImageChange().Subscribe([&] { ++imageChanges; });
  auto text = [](const auto& event) {
    return event.Name + " " + Lanternfold::Attributes::JsonAttrSerializer().SerializeString(event.Data);
  };

  // Refused: the error shows, nothing is saved or tracked, the popup stays.
  auto editor = open(PlayerNameEditionSource::FromAvatarReward);
  ASSERT_TRUE(editor);
  editor->InputField()->SetText("ab");
  editor->ChangeName();
  // Read without stepping a frame: the refusal has to show at once.
  EXPECT_TRUE(editor->ErrorText()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(playerModel->Name(), "Fern");
  EXPECT_TRUE(tracker->Events.empty());
  EXPECT_EQ(imageChanges, 0);

  // The same editor is used again, so a refused name must not block the next attempt.
  editor->InputField()->SetText("Fern Moss");
  editor->ChangeName();
  host.StepFrames(30);
  EXPECT_EQ(playerModel->Name(), "Fern Moss");
  EXPECT_EQ(imageChanges, 1);
  // One event only: the name changed but the avatar did not, so no avatar event may go with it.
  ASSERT_EQ(tracker->Events.size(), 1u);
  EXPECT_EQ(text(tracker->Events[0]),
            R"(profile.name_set {"profile":{"edit_source":"from_avatar_reward","first_time":false}})");

  // The same name again: saved and the pictures reloaded, but nothing tracked.
  editor = open(PlayerNameEditionSource::FromPlayerProfile);
  ASSERT_TRUE(editor);
  // The field is left untouched and already holds the stored name, which therefore passes
  // validation and is saved again.
  editor->ChangeName();
  host.StepFrames(30);
  EXPECT_EQ(imageChanges, 2);
  EXPECT_EQ(tracker->Events.size(), 1u);
}

}  // namespace
