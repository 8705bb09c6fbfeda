// The localisation file reader: only format errors escape.
#include <cstdint>
#include <string_view>

#include "framework/locale/Localization.hpp"
#include "framework/locale/LocalizationFileReader.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Locale;

// Parses the raw bytes as localisation text into a fresh table; a FormatError counts as a normal
// rejection, while any other exception leaves the function and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Localization table;
  try {
    LocalizationFileReader::ReadText(std::string_view(reinterpret_cast<const char*>(data), size), table);
  } catch (const Engyn::FormatError&) {
  }
  return 0;
}
