#pragma once
#include <string>

#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// A tournament picture named by the configuration: from its picture bundle, else from the built-in
// resources (the shipped looks are built in), at half scale and without a spinner.
void LoadEventPicture(const std::string& path, const Engyn::Ref<Engyn::Image>& image);
