/*
 * Drives LocalizationDownloader against a scripted HTTP client and a real cache folder. A download
 * asks for one language's file, sending the tag found in the cached file's name, and stores a new
 * answer under the tag the server gives, removing the older files of that language and
 * environment. The completion callback runs once per download whether or not anything was fetched,
 * which the finished counter checks throughout.
 */
#include <gtest/gtest.h>

#include "framework/io/FileUtils.hpp"
#include "framework/locale/tests/LocaleFixture.hpp"

namespace LocaleTest {
namespace {

using Network::EnvironmentType;
using Network::FakeHttpClient;

class DownloaderTest : public LocaleFixture {
 protected:
  // Counts callbacks; a test that downloads more than once resets it or expects the sum.
  int finished = 0;
  void Download(const std::string& lang, EnvironmentType type = EnvironmentType::Production) {
    downloader->DownloadLocalization(lang, type, [this] { ++finished; });
  }
  // Spelled out from the fixture's settings: project mg, environment prod and its key.
  static constexpr const char* kEsUrl =
      "https://translations.test/deploy/mg/ios/prod/mg_ios_es_prod_s3cr3t.json";
};

TEST_F(DownloaderTest, AddressesAndCacheNames) {
  auto& loc = downloader->Location;
  EXPECT_EQ(loc.GetUrl("es", EnvironmentType::Production).value_or(""), kEsUrl);
  EXPECT_EQ(loc.GetUrl("es", EnvironmentType::QA), std::nullopt);
  // The first entry of an environment decides.
  loc.EnvironmentsData.push_back({EnvironmentType::Production, "other", "k2"});
  EXPECT_EQ(loc.GetUrl("es", EnvironmentType::Production).value_or(""), kEsUrl);
  EXPECT_EQ(downloader->GetLocalizationPathPrefix("es", EnvironmentType::Production).value_or(""),
            (CacheDir() / "mg_localization_ios_prod_es_").string());
  EXPECT_EQ(downloader->GetLocalizationPathPrefix("es", EnvironmentType::QA), std::nullopt);
  // The shipped file depends on the language alone, with no environment or tag in its name.
  EXPECT_EQ(downloader->GetLocalizationPath("es"), (ShippedDir() / "es.json").string());
  // Language texts that could leave the folder name no file.
  for (const char* bad : {"", "../es", "es/x", "..", "a\\b"}) {
    EXPECT_EQ(downloader->GetLocalizationPath(bad), "") << bad;
    EXPECT_EQ(downloader->GetLocalizationPathPrefix(bad, EnvironmentType::Production), std::nullopt) << bad;
  }
  // No server address: nothing to download, while the cache still answers.
  loc.ServerUrl.clear();
  EXPECT_EQ(loc.GetUrl("es", EnvironmentType::Production), std::nullopt);
  EXPECT_TRUE(downloader->GetLocalizationPathPrefix("es", EnvironmentType::Production).has_value());
}

TEST_F(DownloaderTest, EtagOfTheCachedFile) {
  EXPECT_EQ(downloader->FindLanguageEtag("es", EnvironmentType::Production), "");
  Cache("es", "ab_cd", "[]");  // a tag with "_" reads back from its last "_"
  Cache("en", "v1", "[]");
  EXPECT_EQ(downloader->FindLanguageEtag("es", EnvironmentType::Production), "cd");
  EXPECT_EQ(downloader->FindLanguageEtag("en", EnvironmentType::Production), "v1");
  // The cached en file belongs to Production, so Development finds none.
  EXPECT_EQ(downloader->FindLocalizationFile("en", EnvironmentType::Development), "");
  WriteFile(CacheDir() / "mg_localization_ios_prod_de_v9.JSON", "[]");  // extension ignoring case
  EXPECT_EQ(downloader->FindLanguageEtag("de", EnvironmentType::Production), "v9");
}

TEST_F(DownloaderTest, FirstRequestWritesTheFileUnderItsTag) {
  // The tag's quotes are left out of the file name. The header is spelled ETag here and Etag in
  // later tests, and both must be read.
  http->On(kEsUrl, 200, OneEntry("k", "v"), {{"ETag", "\"abc123\""}});
  Download("es");
  ASSERT_EQ(http->Requests().size(), 1u);
  const auto& req = *http->Requests()[0];
  EXPECT_EQ(req.Method(), Network::HttpRequest::MethodType::GET);
  // With an empty cache there is no tag to send.
  EXPECT_FALSE(req.HasHeader("If-None-Match"));
  EXPECT_EQ(req.GetHeader("Accept-Encoding").value_or(""), "deflate,gzip,lz4");
  EXPECT_FLOAT_EQ(req.Timeout(), 20);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{"mg_localization_ios_prod_es_abc123.json"});
  EXPECT_EQ(IO::FileUtils::ReadAllText((CacheDir() / "mg_localization_ios_prod_es_abc123.json").string()),
            OneEntry("k", "v"));
}

TEST_F(DownloaderTest, AnswersThatKeepTheCache) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    FakeHttpClient::HeaderList headers;
  };
  // A tag becomes part of a file name, so one with a slash, a backslash or .. is refused: W/"new"
  // would name a folder. An answer without a tag or a usable body is not stored either.
  const std::vector<Case> cases = {
      {"not modified", 304, "", {}},
      {"server error", 500, OneEntry("k", "new"), {{"Etag", "\"new\""}}},
      {"not found", 404, "", {}},
      {"no entity tag", 200, OneEntry("k", "new"), {}},
      {"tag with a slash (weak tag)", 200, OneEntry("k", "new"), {{"Etag", "W/\"new\""}}},
      {"tag with a backslash", 200, OneEntry("k", "new"), {{"Etag", "a\\b"}}},
      {"tag that climbs folders", 200, OneEntry("k", "new"), {{"Etag", ".."}}},
      {"empty body", 200, "", {{"Etag", "\"new\""}}},
      {"undecodable body", 200, "not gzip", {{"Etag", "\"new\""}, {"Content-Encoding", "gzip"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the one old file, and the scripts are cleared so that an earlier
    // answer for the same address cannot be used.
    fs::remove_all(CacheDir());
    Cache("es", "old", OneEntry("k", "old"));
    http->ClearScripts();
    http->On(kEsUrl, c.status, c.body, c.headers);
    finished = 0;
    Download("es");
    EXPECT_EQ(finished, 1);
    // Requests pile up over the cases, so the last one is this case's. The tag from the file name
    // goes out in quotes again.
    EXPECT_EQ(http->Requests().back()->GetHeader("If-None-Match").value_or(""), "\"old\"");
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"mg_localization_ios_prod_es_old.json"});
  }
}

TEST_F(DownloaderTest, NewFileReplacesEveryOlderOneOfItsPrefix) {
  Cache("es", "old", "[]");
  Cache("es", "older", "[]");                                             // left from an earlier run
  WriteFile(CacheDir() / "mg_localization_ios_dev_es_keep.json", "[]");   // another environment
  WriteFile(CacheDir() / "mg_localization_ios_prod_en_keep.json", "[]");  // another language
  // NextFrame holds the answer back until http->Update().
  http->On(kEsUrl, 200, OneEntry("k", "v"), {{"Etag", "\"new\""}}, FakeHttpClient::Timing::NextFrame);
  Download("es");
  EXPECT_EQ(finished, 0);  // the answer comes a frame later
  http->Update();
  EXPECT_EQ(finished, 1);
  // Both es files of Production are gone; the two with another prefix stay.
  EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"mg_localization_ios_dev_es_keep.json",
                                                    "mg_localization_ios_prod_en_keep.json",
                                                    "mg_localization_ios_prod_es_new.json"}));
}

TEST_F(DownloaderTest, NothingIsSentWithoutALanguageOrAnAddress) {
  Download("");
  Download("es", EnvironmentType::QA);  // not configured
  Download("../es");
  downloader->Location.ServerUrl.clear();
  Download("es");
  downloader->Location.ServerUrl = "translations.test";  // not absolute: refused, not thrown
  Download("es");
  // Five calls, each finishing at once without a request.
  EXPECT_EQ(finished, 5);
  EXPECT_TRUE(logs->Contains("The translation server's address is not an absolute URL"));
  EXPECT_TRUE(http->Requests().empty());
}

TEST_F(DownloaderTest, AllLanguagesFinishOnceAfterTheLastAnswer) {
  // The server's root stands for each language's address, so one script answers them all.
  http->On("https://translations.test/", 304, "", {}, FakeHttpClient::Timing::NextFrame);
  downloader->DownloadSupportedLanguages(EnvironmentType::Production, [this] { ++finished; });
  // One request per file, 12 with the default mapping: pt shares the file of br.
  EXPECT_EQ(http->Requests().size(), mapping->DownloadableLanguagesList().size());
  EXPECT_EQ(finished, 0);
  http->Update();
  EXPECT_EQ(finished, 1);
  // Every language finishing at once (nothing configured) still finishes once.
  downloader->DownloadSupportedLanguages(EnvironmentType::QA, [this] { ++finished; });
  EXPECT_EQ(finished, 2);
}

TEST_F(DownloaderTest, AnswerAfterTheDownloaderWentOnlyFinishes) {
  http->On(kEsUrl, 200, OneEntry("k", "v"), {{"Etag", "\"new\""}}, FakeHttpClient::Timing::NextFrame);
  Download("es");
  // Drops the last reference while the answer is pending. The callback still runs, as it belongs
  // to the fixture, but nothing may be written through the downloader that is gone.
  downloader.reset();
  http->Update();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(CacheFiles().empty());
}

}  // namespace
}  // namespace LocaleTest
