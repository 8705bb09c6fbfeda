#pragma once
#include <functional>
#include <string>

// Loads the level content of one campaign language (the level manager is one).
class ILanguageContentLoader {
 public:
  virtual ~ILanguageContentLoader() = default;
  // `language` is the language's configuration id, `languageId` its id; `onFinish` runs once.
  virtual void LoadLanguage(std::string language, std::string languageId, std::function<void()> onFinish) = 0;
  // Stops waiting for the back end and completes the load from the device's copies.
  virtual void CancelLoad() = 0;
};
