/*
 * Tests the bundle manager, its installer, bundles read from a folder and pictures decoded ahead.
 * The base fixture writes small bundles into a temporary folder, points a manager at it and drives
 * its coroutines by hand, one Update per frame, collecting finished operations in `done` and error
 * lines in `log`. The device tests add an engine host of their own. Since the catalogue and loaded
 * bundles are shared by the process, each fixture disposes the manager on both sides of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/asset-bundles/PicturesAhead.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/StandaloneContainer.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold::AssetBundlesClient;
using Lanternfold::Utils::UpdateCoroutineRunner;

// Keeps error lines and exception texts and drops plain logs and warnings, so an empty list says
// nothing about warnings.
class ErrorLog : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Errors;
};

// Gives each test one bundle, "words_bytes", holding the asset "words". Requests only advance when
// the test calls runner->Update(), so the number of updates a load takes can itself be checked.
class AssetBundleTest : public ::testing::Test {
 protected:
  // The catalogue and the loaded bundles are the process's: each test starts and ends without them.
  AssetBundleTest() {
    manager->Dispose();
    Lanternfold::Base::Log::SetLogger(log);
    // The length is given because the zero byte would otherwise end the string after its first
    // byte.
    Write("words_bytes/words.bytes", std::string("\x01\x00\x02", 3));
    manager->SetBundlesFolder(folder.Path().string());
    manager->SetCoroutineRunner(runner);
  }
  ~AssetBundleTest() override {
    // Dispose runs while the test's logger is still set; only then is the logger taken away.
    manager->Dispose();
    Lanternfold::Base::Log::SetLogger(nullptr);
  }
  // The folders are made first, since an ofstream does not create them. The temporary stream
  // closes at the end of its statement, so the bytes are on disk before a request can read them.
  // An existing file is replaced.
  void Write(const std::string& relative, const std::string& bytes) {
    std::filesystem::create_directories((folder / relative).parent_path());
    std::ofstream(folder / relative, std::ios::binary) << bytes;
  }
  // Starts a request; `done` gets its operation.
  void Request(std::string bundle, std::string asset,
               const Engyn::TypeInfo& type = Engyn::TypeOf<Engyn::TextAsset>()) {
    // The callback also runs for a load that fails, so a test has to look at the operation's asset
    // or error. Operations pile up in `done`; clear it before reading done[0] of another request.
    runner->StartCoroutine(manager->LoadAssetAsyncRequest(
        std::move(bundle), std::move(asset), type,
        [this](const std::shared_ptr<AssetBundleLoadAssetOperation>& op) { done.push_back(op); }));
  }

  std::shared_ptr<ErrorLog> log = std::make_shared<ErrorLog>();
  Engyn::Testing::TempFolder folder{"bundles"};
  std::shared_ptr<UpdateCoroutineRunner> runner = std::make_shared<UpdateCoroutineRunner>();
  std::shared_ptr<AssetBundleManager> manager = std::make_shared<AssetBundleManager>();
  std::vector<std::shared_ptr<AssetBundleLoadAssetOperation>> done;
};

TEST_F(AssetBundleTest, AnAssetCompletesAFrameAfterItsRequest) {
  Request("words_bytes", "words");
  // One update must not be enough: callers may rely on the callback never running on the frame
  // right after the request.
  runner->Update();
  EXPECT_TRUE(done.empty()) << "the routine really waits";
  runner->Update();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0]->IsDone());
  auto asset = done[0]->GetAsset<Engyn::TextAsset>();
  ASSERT_TRUE(asset);
  EXPECT_EQ(std::string(asset->Text()), std::string("\x01\x00\x02", 3));
  EXPECT_FALSE(done[0]->GetAsset<Engyn::Sprite>()) << "no asset of another type";
  // A further update shows that a finished routine does not call back a second time.
  runner->Update();
  EXPECT_EQ(done.size(), 1u);
  EXPECT_TRUE(log->Errors.empty());
}

// A second request while the first one's asset is alive gets that asset, its file not read again
// (nor a picture decoded again); once nothing holds it, the file is read anew.
TEST_F(AssetBundleTest, AnAssetStillAliveIsGivenAgain) {
  // Runs one whole request, two updates long, and returns a null ref instead of indexing an empty
  // list when the operation did not arrive.
  auto load = [this] {
    done.clear();
    Request("words_bytes", "words");
    runner->Update();
    runner->Update();
    EXPECT_EQ(done.size(), 1u);
    return done.empty() ? nullptr : done[0]->GetAsset<Engyn::TextAsset>();
  };
  Engyn::Ref<Engyn::TextAsset> first = load();
  ASSERT_TRUE(first);
  // The file changes while `first` is alive, so a second read would show up as a different object
  // with different text.
  Write("words_bytes/words.bytes", "changed");
  Engyn::Ref<Engyn::TextAsset> second = load();
  EXPECT_EQ(second.Get(), first.Get());
  // Both refs and the finished operation are dropped, which leaves the test with no hold on the
  // asset. Keeping one of the refs would make the next load return the old text.
  first = {};
  second = {};
  done.clear();
  Engyn::Ref<Engyn::TextAsset> third = load();
  ASSERT_TRUE(third);
  EXPECT_EQ(std::string(third->Text()), "changed");
  EXPECT_TRUE(log->Errors.empty());
}

TEST_F(AssetBundleTest, WhatLoadsNothing) {
  struct Case {
    const char* bundle;
    const char* asset;
    bool logged;
  };
  // Names that are well formed but match nothing fail quietly, with the error only on the
  // operation. Names that are empty, climb out with ".." or contain a backslash are also logged.
  // Every case still completes in two updates, so a caller is not left waiting on a bad name.
  const Case cases[] = {
      {"words_bytes", "missing", false},
      {"missing_bytes", "words", false},
      {"../words_bytes", "words", true},
      {"words_bytes", "../words_bytes/words", true},
      {"", "words", true},
      {"words_bytes", "a\\b", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bundle) + " / " + c.asset);
    done.clear();
    log->Errors.clear();
    Request(c.bundle, c.asset);
    runner->Update();
    runner->Update();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FALSE(done[0]->GetAsset<Engyn::TextAsset>());
    EXPECT_FALSE(done[0]->Error().empty());
    EXPECT_EQ(!log->Errors.empty(), c.logged);
  }
  done.clear();
  Request("words_bytes", "words", Engyn::TypeOf<Engyn::Sprite>());
  runner->Update();
  runner->Update();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_FALSE(done[0]->GetAsset<Engyn::TextAsset>()) << "bundles hold text assets only";
}

TEST_F(AssetBundleTest, NamesAreLowerCasedWhenAsked) {
  // With the transform off, the names are taken as written and must match nothing, although the
  // same letters in lower case exist.
  Request("Words_Bytes", "WORDS");
  runner->Update();
  runner->Update();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_FALSE(done[0]->GetAsset<Engyn::TextAsset>());
  manager->SetTransformNamesToLowercase(true);
  done.clear();
  Request("Words_Bytes", "WORDS");
  runner->Update();
  runner->Update();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0]->GetAsset<Engyn::TextAsset>());
  // The operation reports the name after the transform, so a caller comparing it with the name it
  // asked for has to allow for the change of case.
  EXPECT_EQ(done[0]->BundleName(), "words_bytes");
}

TEST_F(AssetBundleTest, TheCatalogueOfTheGameData) {
  auto json = [](const char* text) { return Lanternfold::Attributes::JsonAttrParser().ParseString(text); };
  // Null game data must be accepted without a crash; the catalogue simply gains nothing from it.
  manager->Init(nullptr);
  manager->Init(json(R"({"bundle_data": {"bundle_data": [{"name": "cats", "version": 1}]}})"));
  EXPECT_EQ(manager->GetBundleVersion("cats"), -1) << "only under \"config\"";
  // Versions may come as numbers or as text: "7" reads as 7, while "x" reads as 0 and leaves
  // "birds" unknown, reported as -1. The entry with an empty name gives no bundle either, even
  // with version 9.
  manager->Init(json(R"({"config": {"bundle_data": {"bundle_data": [
      {"name": "cats", "version": "7", "dependencies": ["dogs"]}, {"name": "dogs", "version": 3},
      {"name": "", "version": 9}, {"name": "birds", "version": "x"}]}}})"));
  EXPECT_EQ(manager->GetBundleVersion("cats"), 7);
  EXPECT_EQ(manager->GetBundleVersion("dogs"), 3);
  EXPECT_EQ(manager->GetBundleVersion("birds"), -1)
      << "a text that is no integer is version 0, which never wins";
  EXPECT_EQ(manager->GetBundleVersion(""), -1);
  // The whole list is refused, so neither 8 nor 9 is taken and "cats" stays at the 7 read before.
  manager->Init(json(R"({"config": {"bundle_data": {"bundle_data": [
      {"name": "cats", "version": 8}, {"name": "cats", "version": 9}]}}})"));
  EXPECT_EQ(manager->GetBundleVersion("cats"), 7) << "a list naming a bundle twice is not read";
  // One line over all the Init calls above: null data, a table in the wrong place and an
  // unreadable version are not logged as errors.
  EXPECT_EQ(log->Errors.size(), 1u);
}

// Names from the game data reach the log cut and escaped, whatever their size.
TEST_F(AssetBundleTest, HostileNamesAreLoggedShortAndInert) {
  // Begins with an escape and a bell character, then a path that climbs out, then 1,048,576
  // letters, so one name tests escaping, refusal and cutting together.
  const std::string hostile = "\x1b]0;owned\x07../" + std::string(1 << 20, 'x');
  auto list = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrList>();
  // The same name goes in twice, which makes the list a refused one whose error concerns that
  // name.
  for (int i = 0; i < 2; ++i) {
    auto entry = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
    entry->SetValue("name", hostile);
    list->Add(entry);
  }
  auto table = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  table->Set("bundle_data", list);
  auto config = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  config->Set("bundle_data", table);
  auto data = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  data->Set("config", config);
  manager->Init(data);
  // No update follows, so the refusal has to be logged while the request is being started, not on
  // a later frame.
  Request(hostile, hostile);
  ASSERT_EQ(log->Errors.size(), 2u);
  for (const auto& line : log->Errors) {
    // The bound covers the whole line, message text included, against a name of over a million
    // bytes.
    EXPECT_LT(line.size(), 600u) << line.substr(0, 600);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_EQ(line.find('\x07'), std::string::npos);
  }
}

// The test binds only a coroutine runner, leaving out the scheduler and the environment, so it
// also covers the installer coping without them.
TEST_F(AssetBundleTest, TheInstallerBindsAManagerWithTheBoundRunnerAndItsSettings) {
  auto installer = Engyn::ScriptableObject::Create<AssetBundleManagerInstaller>();
  // Set before Install, because the installer copies its settings when it binds.
  installer->Settings.TransformNamesToLowercase = true;
  Lanternfold::Dependency::StandaloneContainer container;
  container.AddInstance<Lanternfold::Utils::ICoroutineRunner>(runner).Install(
      Lanternfold::Dependency::Installer::Share(Engyn::Ref<Lanternfold::Dependency::Installer>(installer)));
  std::shared_ptr<AssetBundleManager> bound;
  container.Resolve<AssetBundleManager>(bound);
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound->CoroutineRunner(), runner);
  EXPECT_TRUE(bound->TransformNamesToLowercase());
  std::shared_ptr<AssetBundleManager> again;
  container.Resolve<AssetBundleManager>(again);
  // Resolving twice gives one object, so all users of the container share a single manager.
  EXPECT_EQ(again, bound);
}

}  // namespace

namespace {

// The bundles on the device and the catalogue entries added at run time, with an engine of
// the test's own (that state is the engine's).
struct DeviceBundlesTest : AssetBundleTest {
  // Built after the base fixture's constructor and destroyed before its destructor, as for any
  // derived member. The base's setup and final Dispose therefore run outside this host's lifetime.
  Engyn::HeadlessHost host;
};

// Runs each name through the lookup, the device check and the catalogue, so that all three agree
// on which names are refused.
TEST_F(DeviceBundlesTest, AFolderIsOnTheDeviceAndEveryEntryPointRefusesNamesThatLeaveIt) {
  Write("pics_png/pic.png", "not read here");
  Write("notes_txt/notes.txt", "a note");
  struct Case {
    const char* name;
    bool downloaded;
  };
  // "missing_png" is the case to notice: its name is fine but no folder exists, so it is not on
  // the device, gives no error and can still be added to the catalogue. The names from ".." on are
  // refused everywhere, even "pics_png/..", which starts with a real folder.
  const Case cases[] = {{"pics_png", true}, {"notes_txt", true},   {"missing_png", false},
                        {"..", false},      {"../bundles", false}, {"pics_png/..", false},
                        {"C:", false},      {"", false},           {"a\\b", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // A bundle not loaded (yet) has no error; a name that cannot name a folder has one.
    const bool safe = AssetBundleManager::IsSafeName(c.name);
    EXPECT_FALSE(AssetBundleManager::GetLoadedAssetBundle(c.name, error)) << "not before it is looked at";
    EXPECT_EQ(error.empty(), safe);
    // Besides answering, this call loads a bundle whose folder exists, which is why the same
    // lookup is expected to fail before it and succeed after it.
    EXPECT_EQ(manager->IsAssetBundleDownloaded(c.name), c.downloaded);
    std::shared_ptr<AssetBundle> bundle = AssetBundleManager::GetLoadedAssetBundle(c.name, error);
    EXPECT_EQ(static_cast<bool>(bundle), c.downloaded);
    EXPECT_EQ(error.empty(), safe);
    log->Errors.clear();
    // A catalogue entry needs only an acceptable name, not a folder: version 4 is stored for
    // "missing_png" too. A refused name stays at -1 and costs one error line.
    AssetBundleManager::AddAssetBundle(AssetBundleParsedData(c.name, 4));
    EXPECT_EQ(manager->GetBundleVersion(c.name), AssetBundleManager::IsSafeName(c.name) ? 4 : -1);
    EXPECT_EQ(log->Errors.size(), AssetBundleManager::IsSafeName(c.name) ? 0u : 1u);
  }
  std::string error;
  std::shared_ptr<AssetBundle> notes = AssetBundleManager::GetLoadedAssetBundle("notes_txt", error);
  ASSERT_TRUE(notes);
  Engyn::Ref<Engyn::TextAsset> text = notes->LoadAsset<Engyn::TextAsset>("notes");
  ASSERT_TRUE(text);
  EXPECT_EQ(std::string(text->Text()), "a note");
  // Asset names obey the same rules as bundle names, and here the missing asset also sets an error
  // text.
  for (const char* asset : {"../notes_txt/notes", "C:notes", "", "missing"}) {
    EXPECT_FALSE(notes->LoadAsset(asset, Engyn::TypeOf<Engyn::TextAsset>(), error)) << asset;
    EXPECT_FALSE(error.empty());
  }
  // The folder counts as a bundle on the device whatever its files hold; the bad content shows
  // only when the asset is loaded.
  EXPECT_FALSE(AssetBundleManager::GetLoadedAssetBundle("pics_png", error)
                   ->LoadAsset("pic", Engyn::TypeOf<Engyn::Texture2D>(), error))
      << "a file that is no picture";
  EXPECT_NE(error.find("is no picture"), std::string::npos) << error;

  // An added entry wins over the game data's.
  manager->Init(Lanternfold::Attributes::JsonAttrParser().ParseString(
      R"({"config": {"bundle_data": {"bundle_data": [{"name": "cats", "version": 1}]}}})"));
  AssetBundleManager::AddAssetBundle(AssetBundleParsedData("cats", 9));
  EXPECT_EQ(manager->GetBundleVersion("cats"), 9);
}

TEST_F(DeviceBundlesTest, ABundleAnAssetCameFromIsOnTheDeviceAndPicturesLoadFromIt) {
  Engyn::Ref<Engyn::Texture2D> drawn = Engyn::Texture2D::Create(2, 3, "drawn");
  drawn->SetPixel32(1, 2, Engyn::Color32(200, 100, 50, 255));
  std::string error;
  std::vector<uint8_t> png = drawn->EncodeToPNG(error);
  ASSERT_FALSE(png.empty()) << error;
  Write("fox_png/fox.png", std::string(png.begin(), png.end()));
  // A bit flipped in its pixels: the chunk's check fails, so the picture is refused at its load
  // though its pixels are decoded only when first read.
  std::vector<uint8_t> flipped = png;
  const std::string idat = "IDAT";
  const auto data = std::search(flipped.begin(), flipped.end(), idat.begin(), idat.end());
  ASSERT_NE(data, flipped.end());
  // Indexes 0 to 3 are the letters "IDAT", so index 6 is the third byte of the chunk's data. The
  // PNG checksum covers type and data, and a single changed bit is enough to break it.
  data[6] ^= 0x40;
  Write("fox_png/hen.png", std::string(flipped.begin(), flipped.end()));
  Request("fox_png", "fox", Engyn::TypeOf<Engyn::Texture2D>());
  host.StepFrames(1);
  runner->Update();
  runner->Update();
  ASSERT_EQ(done.size(), 1u);
  Engyn::Ref<Engyn::Texture2D> picture = done[0]->GetAsset<Engyn::Texture2D>();
  ASSERT_TRUE(picture) << done[0]->Error();
  EXPECT_EQ(picture->Name(), "fox");
  EXPECT_EQ(picture->Width(), 2);
  EXPECT_EQ(picture->GetPixel32(1, 2), Engyn::Color32(200, 100, 50, 255));
  // A pixel that was never drawn must come back fully transparent, which shows that the alpha
  // channel survives the round trip.
  EXPECT_EQ(picture->GetPixel32(0, 0), Engyn::Color32(0, 0, 0, 0));
  std::shared_ptr<AssetBundle> fox = AssetBundleManager::GetLoadedAssetBundle("fox_png", error);
  ASSERT_TRUE(fox) << "loaded from its folder";
  // The damaged picture fails alone: the bundle stays loaded and its good picture was already
  // given out.
  EXPECT_FALSE(fox->LoadAsset("hen", Engyn::TypeOf<Engyn::Texture2D>(), error));
  EXPECT_NE(error.find("is no picture"), std::string::npos) << error;
}

}  // namespace

namespace {

// Pictures decoded ahead on a worker: kept once collected, given by their bundle to the load
// that shows them (the same object, nothing read again), a damaged picture dropped, names that
// leave the folder and bundles not on the device refused.
TEST_F(DeviceBundlesTest, PicturesDecodedAheadAreTheOnesTheirBundleGives) {
  Engyn::Ref<Engyn::Texture2D> drawn = Engyn::Texture2D::Create(3, 2, "drawn");
  drawn->SetPixel32(2, 1, Engyn::Color32(10, 20, 30, 40));
  std::string error;
  std::vector<uint8_t> png = drawn->EncodeToPNG(error);
  ASSERT_FALSE(png.empty()) << error;
  Write("owl_png/owl.png", std::string(png.begin(), png.end()));
  // The same PNG bytes under a ".bytes" name: a picture is found by its asset name with this
  // extension as well.
  Write("bat_png/bat.bytes", std::string(png.begin(), png.end()));
  // Half a PNG can be read from disk but not decoded, so the failure must appear in the worker's
  // result and not in Want.
  Write("bad_png/bad.png",
        std::string(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)));

  PicturesAhead ahead(manager);
  EXPECT_TRUE(ahead.Want("owl_png", "owl"));
  EXPECT_TRUE(ahead.Want("owl_png", "owl")) << "asked twice, decoded once";
  EXPECT_TRUE(ahead.Want("bat_png", "bat"));
  EXPECT_TRUE(ahead.Want("bad_png", "bad")) << "read now, found damaged by the decode";
  // Owl, bat and bad: the repeated owl request found its job under way and added none.
  EXPECT_EQ(ahead.Pending(), 3u);
  for (const char* name : {"../owl_png/owl", "", "missing"})
    EXPECT_FALSE(ahead.Want("owl_png", name)) << name;
  EXPECT_FALSE(ahead.Want("nowhere_png", "owl"));
  EXPECT_FALSE(ahead.Want("../bundles", "owl"));

  // Three jobs end but two are counted, because the damaged one leaves the list without becoming a
  // kept picture.
  EXPECT_EQ(ahead.Finish(), 2u);
  EXPECT_EQ(ahead.Pending(), 0u);
  EXPECT_EQ(ahead.KeptCount(), 2u);
  EXPECT_FALSE(ahead.Kept("bad_png", "bad"));
  Engyn::Ref<Engyn::Texture2D> owl = ahead.Kept("owl_png", "owl");
  ASSERT_TRUE(owl);
  EXPECT_EQ(owl->Name(), "owl");
  EXPECT_EQ(owl->Width(), 3);
  EXPECT_EQ(owl->Height(), 2);
  EXPECT_EQ(owl->GetPixel32(2, 1), Engyn::Color32(10, 20, 30, 40));

  // The bundle's own load gives the kept picture, even once its file is gone.
  std::filesystem::remove(folder / "owl_png/owl.png");
  std::shared_ptr<AssetBundle> bundle = AssetBundleManager::GetLoadedAssetBundle("owl_png", error);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(Engyn::Ref<Engyn::Texture2D>::FromObject(
                bundle->LoadAsset("owl", Engyn::TypeOf<Engyn::Texture2D>(), error))
                .Get(),
            owl.Get());
  EXPECT_EQ(ahead.Collect(), 0u);
  // Want finds the picture among the kept ones before it touches the bundle or the disk, so the
  // removed file does not matter.
  EXPECT_TRUE(ahead.Want("owl_png", "owl")) << "kept: nothing to read";

  // Let go, the bundle no longer holds it.
  owl = {};
  // Both holders have to go, the local ref above and the kept list here; the bundle's own record
  // does not keep a picture alive.
  ahead.Clear();
  EXPECT_FALSE(bundle->Held("owl"));
}

// A texture over decoded pixels takes them as they are; a count that does not match the size,
// or a side out of bounds, makes none.
TEST(TextureFromPixels, TakesMatchingPixelsOnly) {
  // Six pixels fit 3 by 2 but not 2 by 2, which needs four. The last two calls have matching
  // products, 0 x 6 = 0 with no pixels and -3 x -2 = 6, so they fail only if each side is checked
  // by itself.
  std::vector<Engyn::Color32> pixels(6, Engyn::Color32(1, 2, 3, 4));
  Engyn::Ref<Engyn::Texture2D> t = Engyn::Texture2D::FromPixels(3, 2, pixels, "p");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetPixel32(2, 1), Engyn::Color32(1, 2, 3, 4));
  EXPECT_EQ(t->Name(), "p");
  EXPECT_FALSE(Engyn::Texture2D::FromPixels(2, 2, pixels, "p"));
  EXPECT_FALSE(Engyn::Texture2D::FromPixels(0, 6, {}, "p"));
  EXPECT_FALSE(Engyn::Texture2D::FromPixels(-3, -2, pixels, "p"));
}

}  // namespace
