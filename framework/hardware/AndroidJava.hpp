#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engyn/app/JavaBridge.hpp"

namespace Lanternfold::Hardware::AndroidJava {

// Small reads over the engine's Java bridge shared by the Android facts. Every failure of the
// bridge reaches the caller; the objects obtained on the way are released on every path.

// The text of a static String field; none for a null field.
std::optional<std::string> StaticText(std::string_view className, std::string_view field);
// The text of a String object (its "toString"); none for no object.
std::optional<std::string> TextOfObject(Engyn::IJavaBridge& bridge, const Engyn::JavaObject& object);
// The first element's text of a static String[] field; none for a null field, "" for an empty array.
std::optional<std::string> FirstOfStaticTextArray(std::string_view className, std::string_view field);
// A new object of the class, made by its constructor with `args` (the bridge's "<init>"); the
// caller releases it. A constructor that gives no object is a JavaBridgeError.
Engyn::JavaObject NewObject(std::string_view className, const Engyn::JavaArgs& args);

// object.field for an instance field of type long, through the object's class's public field.
int64_t LongField(const std::shared_ptr<Engyn::IJavaBridge>& bridge, const Engyn::JavaObject& object,
                  std::string_view field);

// The 64-bit integer of a result (an int widens); JavaBridgeError for another kind.
int64_t LongOf(const Engyn::JavaValue& value);
int32_t IntOf(const Engyn::JavaValue& value);
bool BoolOf(const Engyn::JavaValue& value);

}  // namespace Lanternfold::Hardware::AndroidJava
