#pragma once

#include "game/ui/views/DialogView.h"

#include <string>

namespace skyrowan {

/// What the level dialogs do to the elements of their views. Each skips an element that is missing.
namespace ViewElements {

void show(const DialogView& view, std::string_view path, bool visible = true);
void setText(const DialogView& view, std::string_view path, std::string text);
/// Takes it out of the view and disposes of it.
void remove(const DialogView& view, std::string_view path);
Ref<DisplayObjectContainer> container(const DialogView& view, std::string_view path);
void bringToFront(DisplayObject* object);

/// The entry for the orientation of the first name that has one, or else that of the last name.
std::string firstEntry(std::initializer_list<std::string> names, bool isLandscape);

} // namespace ViewElements

} // namespace skyrowan
