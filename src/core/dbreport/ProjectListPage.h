#pragma once
// The first page of the report: the chosen projects, number, name and folder, under a title.

#include <array>
#include <cstdint>
#include <string>

#include "core/dbreport/PrintRecords.h"

namespace tesk {

class Canvas;

inline constexpr const char* kProjectListTitle = "選択物件一覧表";

struct ProjectListRecord {
    std::string Title;
    std::array<std::string, kProjectListRows> No, Name, Folder;
};

// The title and the first twenty entries: numbers cut to 3, names and folders to 80 bytes.
void NormalizeProjectList(const PrintProjectListRecord& source, ProjectListRecord& page);

// All twenty rows are ruled, also the empty ones.
void PrintProjectList(Canvas& canvas, int32_t printableWidth, int32_t printableHeight,
                      int32_t lineWeightSwitch, const ProjectListRecord& page, int32_t pageNumber);

}  // namespace tesk
