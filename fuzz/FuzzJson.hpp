#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/QuietLog.hpp"
#include "platform/engyn/core/Exceptions.hpp"

// The fuzzer's bytes as a JSON document, with the log quietened; null when they are no JSON at all,
// which the readers behind it never see.
inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> ParseFuzzJson(const uint8_t* data,
                                                                                     size_t size) {
  QuietLog::Install();
  try {
    return Lanternfold::Attributes::JsonAttrParser().ParseString(
        std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const Engyn::SerializationError&) {
    return nullptr;
  }
}
