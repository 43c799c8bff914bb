#pragma once
// The display colours of the installation: Color.Tes in the program folder, three text
// lines ended by CR LF - the plan background, the message panel colour and a reserved real.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/base/Canvas.h"

namespace tesk {

inline constexpr const char* kColorFileName = "Color.Tes";
inline constexpr Color kDefaultPlanBackColor = 0x00E9DBB8;
inline constexpr Color kDefaultMessageBackColor = 0x00E2FBFE;

// A colour number as the colour window and Color.Tes hold it: a signed 32-bit decimal
// integer or "$" and up to eight hexadecimal digits, optionally signed, after leading blanks.
// Negative numbers wrap as the 32-bit colour value. nullopt when the text is no such number.
std::optional<Color> ParseColorNumber(std::string_view text);

// Start-up: AppState().PlanBackColor and MessageBackColor from the first two lines of
// Color.Tes in `progDir`. A missing file, a missing line or a line that is not a number
// gives that colour's default, so a damaged file never stops the program.
void ReadColorSettings(const std::filesystem::path& progDir);

// Writes AppState()'s two colours and its reserved real ColorExtra to Color.Tes in
// `progDir`; throws FileError.
void WriteColorSettings(const std::filesystem::path& progDir);

}  // namespace tesk
