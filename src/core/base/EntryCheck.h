#pragma once
// The numeric checks of typed values. A caller sets InputIsInteger and the bounds of that mode
// in an InputCheck, calls CheckNumberText and then CheckRangeText, and takes the value only
// while InputError stays 0. Rejections show the program's messages.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tesk {

inline constexpr const char* kReenterMessage = "値を再入力してください!";

struct InputCheck {
    uint8_t InputIsInteger = 0;  // 1 integer, 0 real
    uint8_t InputError = 0;      // 0 accepted, 1 rejected
    float InputMinReal = 0, InputMaxReal = 0;
    int32_t InputMinInt = 0, InputMaxInt = 0;

    void CheckNumberText(std::string& text);
    void CheckRangeText(std::string& text);
    void CheckRangeReal(float& value);

  private:
    void Reject(const std::string& message);
};

// The text padded with blanks on the left to n Shift-JIS bytes; never cut.
std::string LeftPad(std::string_view s, int32_t n);

// The conversions the checks use, for callers that then take the value: a signed 32-bit
// decimal integer (leading blanks allowed), and a decimal real (blanks around it, optional
// exponent). Both are independent of the locale; nullopt when the text does not convert.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

// The calling protocol in one call: the number check, then the range check when a range is
// given; the value when both pass, nullopt after their message. A real that a Single cannot
// hold is refused with the re-enter message.
std::optional<int32_t> CheckedInt(std::string_view text, std::optional<std::pair<int32_t, int32_t>> range);
std::optional<float> CheckedReal(std::string_view text, std::optional<std::pair<float, float>> range);

// The range message for the given bounds, as the checks show it.
std::string RangeMessage(std::string_view min, std::string_view max);

}  // namespace tesk
