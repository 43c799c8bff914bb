#include "core/shiyo/ShiyoCopy.h"

#include "core/base/Messages.h"

namespace tesk {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool AskYesNo(const std::string& text) { return Messages().Ask(text, MsgButtons::YesNo) == MsgResult::Yes; }

}  // namespace

bool CopyShiyoSpec(ShiyoData& data, int current, int source) {
    const auto& names = data.Names.Names;
    if (!AskYesNo(names.at(At(current)) + "　に" + names.at(At(source)) +
                  "　のデータをコピーしてもよろしいですか？"))
        return false;
    for (const ShiyoPageInfo& info : kShiyoPages) {
        for (int namePage = 0; namePage < kShiyoNamePages; ++namePage) {
            for (int grade = 0; grade < kShiyoGradeColumns; ++grade)
                data.Rules.At(info.page, grade, current, namePage) =
                    data.Rules.At(info.page, grade, source, namePage);
            data.Rules.PageName(info.page, current, namePage) =
                data.Rules.PageName(info.page, source, namePage);
        }
    }
    if (AskYesNo(kCopySymbolsQuestion)) data.Symbols.at(At(current)) = data.Symbols.at(At(source));
    data.EG.at(At(current)) = data.EG.at(At(source));
    return true;
}

bool CopyShiyoNamePage(ShiyoData& data, ShiyoPage page, int spec, int current, int source,
                       std::string_view currentCaption) {
    if (!AskYesNo(std::string(currentCaption) + "に" + data.Rules.PageName(page, spec, source) +
                  "　のデータをコピーしてもよろしいですか？"))
        return false;
    for (int grade = 0; grade < kShiyoGradeColumns; ++grade)
        data.Rules.At(page, grade, spec, current) = data.Rules.At(page, grade, spec, source);
    return true;
}

int GradeOfGridColumn(int gridColumn) {
    const int grade = gridColumn - 2;
    return grade >= 0 && grade < kShiyoGradeColumns ? grade : -1;
}

std::string GradeHeader(const ShiyoData& data, ShiyoPage page, int spec, int namePage, int grade) {
    if (grade == 0) return kNoGradeName;
    return data.Rules.At(page, grade, spec, namePage).GradeName();
}

void CopyGradeColumn(GradeColumnCopy& copy, const ShiyoData& data, ShiyoPage page, int spec, int namePage,
                     int gridColumn) {
    const int grade = GradeOfGridColumn(gridColumn);
    if (grade < 0) return;
    copy.Source = grade;
    copy.Label = GradeHeader(data, page, spec, namePage, grade) + "から";
}

bool PasteGradeColumn(GradeColumnCopy& copy, ShiyoData& data, ShiyoPage page, int spec, int namePage,
                      int gridColumn) {
    const int target = GradeOfGridColumn(gridColumn);
    if (target < 0) return false;
    copy.Label += GradeHeader(data, page, spec, namePage, target) + "へコピー";
    ShiyoRule& to = data.Rules.At(page, target, spec, namePage);
    const std::string gradeName = to.GradeName();
    to = data.Rules.At(page, copy.Source, spec, namePage);
    to.SetText(shiyo_field::GradeName, gradeName);
    return true;
}

bool DeleteGradeColumn(GradeColumnCopy& copy, ShiyoData& data, ShiyoPage page, int spec, int namePage,
                       int gridColumn) {
    copy.Label.clear();
    const int grade = GradeOfGridColumn(gridColumn);
    if (grade < 1) return false;  // 規格なし stays
    if (Messages().Show(MsgKind::Question,
                        GradeHeader(data, page, spec, namePage, grade) + "を削除してもいいですか？",
                        MsgButtons::YesCancel, MsgResult::Yes, kConfirmCaption) != MsgResult::Yes)
        return false;
    for (int g = grade; g + 1 < kShiyoGradeColumns; ++g)
        data.Rules.At(page, g, spec, namePage) = data.Rules.At(page, g + 1, spec, namePage);
    data.Rules.At(page, kShiyoGradeColumns - 1, spec, namePage).Clear();
    return true;
}

}  // namespace tesk
