#pragma once
// The import file "建具形状.csv": Shift-JIS text, one type a line as shape, name, sizes a to e,
// then optionally the U-bar flag and the wall beam. Lines end in CR LF, LF or CR; a field may
// stand in double quotes (a doubled quote inside is one quote). Every line goes through the
// checks of a typed row; a line that fails is left out and named in one list for the user.

#include <string>
#include <string_view>
#include <vector>

#include "core/lists/Tategu.h"

namespace tesk {

inline constexpr const char* kTateguCsvRejectedMessage = "建具形状.csvの次の行は取り込みませんでした。";
inline constexpr const char* kTateguCsvBytesMessage = "Shift-JISで読めない文字があります";
inline constexpr const char* kTateguCsvQuoteMessage = "引用符が閉じていません";
inline constexpr const char* kTateguCsvFewMessage = "列が足りません";
inline constexpr const char* kTateguCsvManyMessage = "列が多すぎます";
inline constexpr const char* kTateguCsvFullMessage = "建具は1000件までです";

// The lines listed in the message; further ones are counted.
inline constexpr std::size_t kTateguCsvListedLines = 20;

struct TateguCsvResult {
    int Count = 0;                      // rows filled from row 1
    std::vector<std::string> Rejected;  // "3行目：<why>", in line order
};

// Fills rows 1.. of fresh rows with the accepted lines. The first line is a header when it
// contains "建具名称"; blank lines are passed over.
TateguCsvResult ImportTateguCsv(std::string_view sjis, TateguRows& rows);

// The one message of the rejected lines.
std::string TateguCsvRejectedText(const std::vector<std::string>& rejected);

}  // namespace tesk
