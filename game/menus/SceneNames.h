#pragma once

#include <string_view>

namespace Rukkus
{

/// The scenes the game moves between, as the scene list names them.
inline constexpr std::string_view cMainMenuScene = "2. MainMenu";
inline constexpr std::string_view cGameplayScene = "3. Gameplay";

} // namespace Rukkus
