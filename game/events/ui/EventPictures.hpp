#pragma once
#include <functional>
#include <string>

#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// A tournament picture named by the configuration: from its picture bundle, else from the built-in
// resources (the shipped looks are built in), at half scale and without a spinner. `onLoaded` runs
// once the picture is there, never when neither road has it (the image then stays disabled).
void LoadEventPicture(const std::string& path, const Engyn::Ref<Engyn::Image>& image,
                      std::function<void()> onLoaded = {});
