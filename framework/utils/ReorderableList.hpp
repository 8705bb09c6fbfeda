#pragma once
#include "framework/utils/ForwardingList.hpp"
#include "framework/utils/ReorderableListBase.hpp"

// A list the configuration editors let the author reorder; it behaves as a plain list.
template <class T>
class ReorderableList : public ReorderableListBase, public Lanternfold::Utils::ForwardingList<T> {};
