/*
 * Runs a LocalizationManager on the fixture's fake storage, app info, web client and file
 * directories, and checks which texts end up in the shared table. The inputs are set before
 * MakeManager, because making the manager already resolves a language and loads its file. After
 * that a test acts through SetCurrentLanguage or the game-loaded event; once the game has loaded,
 * a change waits for the download's answer, which a deferred reply gives at http->Update. The
 * loaded and loadFailed counters add up over a test, so loops set them back for each case.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/locale/tests/LocaleFixture.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace LocaleTest {
namespace {

using Network::EnvironmentType;
using Network::FakeHttpClient;

// Five languages are shipped, each with the one key hello whose text names its language, so
// Hello() shows which file was really read. Tests that need a language without a file use one
// outside this list, such as de or fr.
class ManagerTest : public LocaleFixture {
 protected:
  void SetUp() override {
    LocaleFixture::SetUp();
    for (const char* lang : {"en", "es", "br", "zh", "tw"})
      Ship(lang, OneEntry("hello", std::string("hello-") + lang));
  }
  // Takes effect only when a language is next resolved from the device: while a manager is made,
  // or on SetCurrentLanguage("").
  void Device(const std::string& language, const std::string& country) {
    appInfo->SetLanguage(language);
    appInfo->SetCountry(country);
  }
  void StoreChoice(const std::string& lang) {
    storage->Save(LocalizationManager::LanguageSettingsKey,
                  Attributes::MakeAttr<Attributes::AttrString>(lang));
    // The write above stands for an earlier run, so it is taken out of the count and Saves shows
    // the manager's own writes alone.
    storage->Saves = 0;
  }
  // Asks the shared table and not the manager, as a holder of that table would. Without the key it
  // gives back "hello".
  std::string Hello() const { return localization->Get("hello"); }
};

// The file to load and the device's choice are kept apart. For ca-ES the es table loads and the
// current culture is es-ES, while the selected language stays ca-ES and its culture is en-US.
TEST_F(ManagerTest, DeviceLanguageResolution) {
  struct Case {
    std::string language, country;
    // current is the code of the loaded file, selected the device's language and country joined by
    // a dash, or the language alone when the country is empty. currentCulture goes with the loaded
    // language.
    std::string current, selected, currentCulture, selectedCulture;
  };
  const std::vector<Case> cases = {
      {"pt", "PT", "br", "pt-PT", "pt-BR", "en-US"},  // pt-PT names no language
      {"pt", "BR", "br", "pt-BR", "pt-BR", "en-US"}, {"zh", "HK", "tw", "zh-HK", "zh-CN", ""},
      {"zh", "TW", "tw", "zh-TW", "zh-CN", ""},      {"zh", "CN", "zh", "zh-CN", "zh-CN", ""},
      {"zh", "SG", "zh", "zh-SG", "zh-CN", "en-US"},  // through the language alone
      {"nl", "BE", "en", "nl-BE", "en-US", "en-US"}, {"es", "", "es", "es", "es-ES", "es-ES"},
      {"ca", "ES", "es", "ca-ES", "es-ES", "en-US"}, {"", "", "en", "", "en-US", "en-US"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language + "-" + c.country);
    Device(c.language, c.country);
    // A new manager for each case, as the device is read while it is made. The shared table is the
    // same object throughout, so it must be refilled and not just left from the case before.
    auto manager = MakeManager();
    EXPECT_EQ(manager->CurrentLanguage(), c.current);
    EXPECT_EQ(manager->SelectedLanguage(), c.selected);
    EXPECT_EQ(manager->CurrentCultureInfo().Name(), c.currentCulture);
    EXPECT_EQ(manager->SelectedCultureInfo().Name(), c.selectedCulture);
    EXPECT_EQ(localization->Language(), c.current);
    EXPECT_EQ(Hello(), "hello-" + c.current);
  }
}

TEST_F(ManagerTest, StoredChoiceWinsOverTheDeviceUnlessDeviceLanguageIsForced) {
  Device("es", "ES");
  StoreChoice("zh");
  auto manager = MakeManager();
  EXPECT_EQ(manager->CurrentLanguage(), "zh");
  EXPECT_EQ(manager->SelectedLanguage(), "zh");
  EXPECT_EQ(manager->CurrentCultureInfo().Name(), "");  // a stored choice leaves the cultures alone
  EXPECT_EQ(Hello(), "hello-zh");
  EXPECT_EQ(loaded, 1);
  // For the current language the map holds the shared table itself, not a second copy, so both
  // ways of asking give the same texts.
  EXPECT_EQ(manager->Locales().at("zh"), localization);

  loaded = 0;
  // The stored zh is still there; the flag makes the manager pass over it and ask the device.
  auto forced = MakeManager(true);
  EXPECT_EQ(forced->CurrentLanguage(), "es");
  EXPECT_EQ(Hello(), "hello-es");
  // A forced manager must not write, or a later start without the flag would no longer find the
  // stored zh.
  forced->SetCurrentLanguage("br");
  EXPECT_EQ(storage->Text(LocalizationManager::LanguageSettingsKey), "zh");  // not written
  EXPECT_EQ(storage->Saves, 0);
}

TEST_F(ManagerTest, StoredLanguageWithoutFileFallsBackToTheDeviceAndKeepsTheChoice) {
  Device("es", "ES");
  StoreChoice("gl");  // a language this build does not ship
  auto manager = MakeManager();
  EXPECT_EQ(manager->CurrentLanguage(), "es");
  // The selection is the device's es-ES and not gl, the same result as with nothing stored.
  EXPECT_EQ(manager->SelectedLanguage(), "es-ES");
  EXPECT_EQ(Hello(), "hello-es");
  EXPECT_EQ(loaded, 1);
  // Passing over a language that has no file is no failed load; only the table finally read is
  // reported.
  EXPECT_EQ(loadFailed, 0);
  EXPECT_EQ(storage->Text(LocalizationManager::LanguageSettingsKey), "gl");
  EXPECT_EQ(storage->Saves, 0);
}

// A supported device language whose table is missing or damaged gives English, never keys; a
// damaged table says so in one error line and leaves the shared table untouched by its part.
TEST_F(ManagerTest, ADeviceLanguageWithoutAReadableTableFallsBackToEnglish) {
  struct Case {
    std::string language;
    std::optional<std::string> shipped;  // none: no file
    std::string error;                   // "" for none
  };
  // The fr text breaks off after one good entry. Read straight into the shared table it would
  // leave bonjour behind, which the checks on Hello() and on the table's size would show.
  const std::vector<Case> cases = {
      {"de", std::nullopt, ""},
      {"fr", R"([{"hello":"bonjour"},{"broken")", "The shipped texts of fr could not be read: "},
      {"it", "not json at all", "The shipped texts of it could not be read: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    if (c.shipped) Ship(c.language, *c.shipped);
    Device(c.language, "");
    // The log gathers lines over all cases, while the error count below is for one case.
    logs->Lines.clear();
    loaded = loadFailed = 0;
    auto manager = MakeManager();
    EXPECT_EQ(manager->CurrentLanguage(), "en");
    EXPECT_EQ(manager->CurrentCultureInfo().Name(), "en-US");
    EXPECT_EQ(localization->Language(), "en");
    EXPECT_EQ(Hello(), "hello-en");
    EXPECT_EQ(localization->Strings().size(), 1u) << "nothing of the damaged table";
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(loadFailed, 0);
    // Counted by the common beginning and not by the language, so an unexpected second line about
    // another language would fail the case too.
    int errors = 0;
    for (const auto& line : logs->Lines)
      errors += line.find("The shipped texts of") != std::string::npos ? 1 : 0;
    EXPECT_EQ(errors, c.error.empty() ? 0 : 1);
    if (!c.error.empty()) {
      EXPECT_TRUE(logs->Contains(c.error));
    }
    if constexpr (ORLATH_LOG_KEEPS_LEVEL <= 3) {  // warnings are compiled in
      EXPECT_TRUE(logs->Contains("The language " + c.language + " has no texts; using en"));
    }
    EXPECT_EQ(manager->StartFailure(), "") << "English was there";
  }
}

// Without a readable English table the start has no texts at all: the manager says why, naming the
// file (the game's start refuses to go on with keys for texts). A missing file is not logged here,
// a damaged one once; a table loaded later clears the failure.
TEST_F(ManagerTest, NoReadableEnglishTableIsTheStartsFailureNamingTheFile) {
  struct Case {
    std::string device;
    std::optional<std::string> english;  // none: no file
    std::string failure;
    int errors;
  };
  const std::string path = (ShippedDir() / "en.json").string();
  const std::vector<Case> cases = {
      {"en", std::nullopt, "The shipped texts of en are missing: '" + path + "'", 0},
      {"de", std::nullopt, "The shipped texts of en are missing: '" + path + "'", 0},
      {"en", "[{\"hello\":", "The shipped texts of en could not be read: ", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device + (c.english ? " damaged" : " missing"));
    // The set-up ships a good English file, and each pass ships one again at its end, so every
    // case has to remove it first.
    fs::remove(ShippedDir() / "en.json");
    if (c.english) Ship("en", *c.english);
    Device(c.device, "");
    logs->Lines.clear();
    loaded = loadFailed = 0;
    auto manager = MakeManager();
    EXPECT_EQ(manager->CurrentLanguage(), "en");
    // rfind with position 0 can match only at the very start, which makes this a test for a
    // prefix. For the damaged file the rest of the message is left open.
    EXPECT_EQ(manager->StartFailure().rfind(c.failure, 0), 0u) << manager->StartFailure();
    EXPECT_NE(manager->StartFailure().find(path), std::string::npos) << "the file is named";
    EXPECT_EQ(loaded, 0);
    // With device language de both the de and the en table are missing, yet the failure is raised
    // once and not per language tried.
    EXPECT_EQ(loadFailed, 1);
    int errors = 0;
    for (const auto& line : logs->Lines) errors += line.find("The shipped texts of") != std::string::npos;
    EXPECT_EQ(errors, c.errors);

    Ship("en", OneEntry("hello", "hello-en"));
    // Reads the files again for the language that is already current. SetCurrentLanguage is no
    // substitute, since an unchanged language loads nothing.
    manager->LoadCurrentLanguage();
    EXPECT_EQ(manager->StartFailure(), "");
    EXPECT_EQ(Hello(), "hello-en");
  }
}

TEST_F(ManagerTest, ChangeBeforeTheGameLoadedLoadsAtOnceAndSavesTheResolvedLanguage) {
  auto manager = MakeManager();
  ASSERT_EQ(manager->CurrentLanguage(), "en");
  manager->SetCurrentLanguage("ca");
  EXPECT_EQ(manager->CurrentLanguage(), "es");
  EXPECT_EQ(manager->SelectedLanguage(), "ca");
  EXPECT_EQ(manager->CurrentCultureInfo().Name(), "es-ES");
  // The resolved es is stored, not the ca that was asked for, so the next start finds a language
  // that has a table.
  EXPECT_EQ(storage->Text(LocalizationManager::LanguageSettingsKey), "es");
  EXPECT_EQ(Hello(), "hello-es");
  // One load came from making the manager and one from the change.
  EXPECT_EQ(loaded, 2);
  EXPECT_TRUE(http->Requests().empty());
  // The same language again: nothing saved or loaded.
  manager->SetCurrentLanguage("es");
  // The comparison is with the resolved es and not with the selected ca, so es counts as no
  // change. The start wrote nothing either, which leaves the one save made for ca.
  EXPECT_EQ(storage->Saves, 1);
  EXPECT_EQ(loaded, 2);
  // An empty value resolves the device language again.
  manager->SetCurrentLanguage("");
  EXPECT_EQ(manager->CurrentLanguage(), "en");
  EXPECT_EQ(loaded, 3);
}

TEST_F(ManagerTest, AfterTheGameLoadedChangesDownloadFirst) {
  auto manager = MakeManager();
  // NextFrame holds the answer back until http->Update, which lets the test look at the state
  // between request and answer.
  http->On("https://translations.test/deploy/mg/ios/prod/mg_ios_en_prod_s3cr3t.json", 200,
           OneEntry("hello", "fresh"), {{"Etag", "\"e1\""}}, FakeHttpClient::Timing::NextFrame);
  // A 304 brings no texts, and no br download lies in the cache, so the answer leads to the
  // shipped br file.
  http->On("https://translations.test/deploy/mg/ios/prod/mg_ios_br_prod_s3cr3t.json", 304, "", {},
           FakeHttpClient::Timing::NextFrame);
  appEvents->TriggerGameWasLoaded();
  EXPECT_TRUE(manager->IsRunning());
  EXPECT_EQ(loaded, 1);  // the download is on its way
  http->Update();
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(Hello(), "fresh");        // the downloaded file beats the shipped one
  appEvents->TriggerGameWasLoaded();  // once only
  EXPECT_EQ(http->Requests().size(), 1u);

  manager->SetCurrentLanguage("pt");
  // The language changes at once although its texts are still to come; code that reacts to new
  // texts has to wait for the load and not for this value.
  EXPECT_EQ(manager->CurrentLanguage(), "br");
  EXPECT_EQ(Hello(), "fresh");  // the old texts until the answer
  EXPECT_EQ(loaded, 2);
  http->Update();
  EXPECT_EQ(Hello(), "hello-br");
  EXPECT_EQ(loaded, 3);
}

TEST_F(ManagerTest, UnreadableDownloadIsDeletedAndTheShippedFileLoads) {
  struct Case {
    const char* name;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"error page", "<html>Service Unavailable</html>"},
      {"truncated", R"([{"hello":"hal)"},
      {"empty table", "[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loaded = loadFailed = 0;
    // Puts the body where an earlier download would lie. It has to be there before the manager is
    // made, because the start looks for a downloaded file first.
    fs::path bad = Cache("en", "bad", c.body);
    auto manager = MakeManager();
    EXPECT_EQ(Hello(), "hello-en");
    EXPECT_EQ(loaded, 1);
    // Falling back from the download to the shipped file is one successful load, with no failure
    // raised on the way.
    EXPECT_EQ(loadFailed, 0);
    // Left in place, the bad file would be tried again at every start.
    EXPECT_FALSE(fs::exists(bad));
    // An empty array is well-formed, so the message about unreadable texts is not expected for it,
    // but as a download it is deleted like the others.
    if (c.body != "[]") {
      EXPECT_TRUE(logs->Contains("The downloaded texts of en could not be read and were deleted"));
    }
  }
}

TEST_F(ManagerTest, NoFileRaisesLoadFailedAndKeepsTheTable) {
  auto manager = MakeManager();
  // Removed only after the start, so English is already loaded. The failed change must leave that
  // table whole, and tw must get no entry in the map.
  fs::remove(ShippedDir() / "tw.json");
  manager->SetCurrentLanguage("tw");
  EXPECT_EQ(loadFailed, 1);
  EXPECT_EQ(localization->Language(), "en");
  EXPECT_EQ(Hello(), "hello-en");
  EXPECT_EQ(manager->Locales().count("tw"), 0u);
}

// A shipped empty array is accepted as it stands, while a downloaded one is thrown away in favour
// of the shipped file.
TEST_F(ManagerTest, EmptyShippedFileIsAnEmptyTable) {
  Ship("en", "[]");
  auto manager = MakeManager();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(localization->Strings().empty());
  EXPECT_EQ(Hello(), "hello");
}

TEST_F(ManagerTest, EnvironmentIsReadOnEveryLoad) {
  // The file name carries the environment: this dev table is passed over until the environment
  // below becomes Development.
  WriteFile(CacheDir() / "mg_localization_ios_dev_es_d1.json", OneEntry("hello", "dev"));
  auto manager = MakeManager();
  manager->SetCurrentLanguage("es");
  EXPECT_EQ(Hello(), "hello-es");
  env->Current.Type = EnvironmentType::Development;
  // The step over en is needed, since asking for es while es is current would load nothing.
  manager->SetCurrentLanguage("en");
  manager->SetCurrentLanguage("es");
  EXPECT_EQ(Hello(), "dev");
  EXPECT_TRUE(manager->LanguagesInCache().at("es"));
  EXPECT_FALSE(manager->LanguagesInCache().at("en"));
}

TEST_F(ManagerTest, LanguageFlagsAndDownloadingEveryLanguage) {
  auto manager = MakeManager();
  const auto& inBundle = manager->LanguagesInBundle();
  // Every downloadable language has an entry, so one without a file reads false and at() does not
  // throw for it.
  EXPECT_EQ(inBundle.size(), mapping->DownloadableLanguagesList().size());
  EXPECT_TRUE(inBundle.at("es"));
  EXPECT_FALSE(inBundle.at("de"));
  EXPECT_EQ(&manager->LanguagesInBundle(), &inBundle);  // the same map, refilled

  http->On("https://translations.test/deploy/mg/ios/prod/mg_ios_de_prod_s3cr3t.json", 200,
           OneEntry("hello", "Hallo"), {{"Etag", "\"d\""}});
  int finished = 0;
  manager->DownloadSupportedLanguages([&] { ++finished; });
  // The callback comes once for the whole batch, not once per language, and also when some
  // languages end up without a table.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(manager->Locales().at("de")->Get("hello"), "Hallo");
  EXPECT_EQ(manager->Locales().at("zh")->Get("hello"), "hello-zh");
  // The current language stays in the shared table; the other languages get tables of their own.
  EXPECT_EQ(manager->Locales().at("en"), localization);
  EXPECT_EQ(manager->Locales().count("fr"), 0u);  // no file at all
  EXPECT_TRUE(manager->LanguagesInCache().at("de"));
}

TEST_F(ManagerTest, TimeUnitWordsFollowTheCurrentLanguage) {
  Ship("en", R"([{"t.day":"day"},{"t.days":"days"},{"t.hour":"h"},{"t.min":"m"}])");
  // Put together by hand so that TimeTids is set before UpdateDefaultLanguage, which loads the
  // table and hands the words on.
  auto manager = std::make_shared<LocalizationManager>();
  manager->TimeTids = {"t.day", "t.days", "t.hour", "t.min", "t.sec"};
  manager->SetAppEvents(appEvents);
  manager->SetStorage(storage);
  manager->SetAppInfo(appInfo);
  manager->SetBackendEnvironment(env);
  manager->SetDownloader(downloader);
  manager->SetMapping(mapping);
  manager->SetLocalization(localization);
  manager->UpdateDefaultLanguage();
  // The words are static, one set for the whole process, so they outlive this manager and this
  // test.
  EXPECT_EQ(Utils::TimeUtils::DayLocalized, "day");
  EXPECT_EQ(Utils::TimeUtils::DaysLocalized, "days");
  EXPECT_EQ(Utils::TimeUtils::HourLocalized, "h");
  EXPECT_EQ(Utils::TimeUtils::MinLocalized, "m");
  EXPECT_EQ(Utils::TimeUtils::SecLocalized, "t.sec");  // a missing key gives itself
}

TEST_F(ManagerTest, DisposeLeavesTheGameLoadedList) {
  auto manager = MakeManager();
  manager->Dispose();
  appEvents->TriggerGameWasLoaded();
  EXPECT_FALSE(manager->IsRunning());
  EXPECT_TRUE(http->Requests().empty());
  // Moving to other app events moves the handler.
  auto other = std::make_shared<AppEvents::FakeAppEvents>();
  // A disposed manager can be registered again. The second call must also take the handler off the
  // first events, or the trigger below would start the manager.
  manager->SetAppEvents(appEvents);
  manager->SetAppEvents(other);
  appEvents->TriggerGameWasLoaded();
  EXPECT_FALSE(manager->IsRunning());
  other->TriggerGameWasLoaded();
  EXPECT_TRUE(manager->IsRunning());
}

TEST_F(ManagerTest, WithoutADownloaderARunningManagerStillChangesLanguage) {
  auto manager = MakeManager();
  // Taken away only after the start, so the English table has already been loaded through it.
  manager->SetDownloader(nullptr);  // its service could not be made
  appEvents->TriggerGameWasLoaded();
  loaded = loadFailed = 0;
  // zh.json is shipped, but the downloader is also what finds files on disk, so without it even a
  // shipped table is out of reach. The language still changes while the texts stay English.
  manager->SetCurrentLanguage("zh");
  EXPECT_EQ(manager->CurrentLanguage(), "zh");
  EXPECT_TRUE(http->Requests().empty());
  // Nothing to find the table with: a failed load is reported and the old table stays.
  EXPECT_EQ(loadFailed, 1);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(Hello(), "hello-en");
}

TEST_F(ManagerTest, AnswerAfterTheManagerWentChangesNothing) {
  auto manager = MakeManager();
  http->On("https://translations.test/", 200, OneEntry("hello", "late"), {{"Etag", "\"x\""}},
           FakeHttpClient::Timing::NextFrame);
  appEvents->TriggerGameWasLoaded();
  // The request is still open when the last reference held here goes, so the answer meets a
  // callback whose manager is gone. It must neither touch the shared table nor count as a load.
  manager.reset();
  http->Update();
  EXPECT_EQ(Hello(), "hello-en");
  EXPECT_EQ(loaded, 1);
}

}  // namespace
}  // namespace LocaleTest
