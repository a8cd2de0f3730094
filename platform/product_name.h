#pragma once
// The game's name as the player sees it: the game window's and message boxes' titles, the about and
// licence windows, and the quick save's folder. Kept apart from Qt's applicationDisplayName, which
// X11 would append to every window's title.
namespace product {

inline constexpr char kDisplayName[] = "Vantrelle";

}  // namespace product
