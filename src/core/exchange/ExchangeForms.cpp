#include "core/exchange/ExchangeForms.h"

#include "core/exchange/ExchangeTables.h"
#include "core/exchange/ExchangeText.h"
#include "core/exchange/MVMain.h"

namespace tesk {
namespace {

constexpr int kGroupItems = 3;

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Sets target to the value when it is an index below count.
void SetIndex(std::string_view value, int count, int& target) {
    if (!IsDigits(value)) return;
    const int index = ReplyNumber(value);
    if (index < count && (index > 0 || value.find_first_not_of('0') == std::string_view::npos))
        target = index;
}

}  // namespace

void FillInResumme(const MVMain& site, ResumeForm& form) {
    SetIndex(site.Read_RecvText("PosInVM:"), kGroupItems, form.side);
    SetIndex(site.Read_RecvText("State:"), kGroupItems, form.state);
    form.established = site.Read_RecvText("Establised:");
    int trade = -1;
    SetIndex(site.Read_RecvText("Career:").substr(0, 2), kTradeCount, trade);
    if (trade >= 0) form.career = TradeItem(trade);
    form.certification = site.Read_RecvText("Cirtification:");
    form.history = site.Read_RecvText("History:");
    for (int i = 0; i < 3; ++i) form.achieve[i] = site.Read_RecvText("Achieve" + std::to_string(i + 1) + ":");
    for (int i = 0; i < 5; ++i) form.appeal[i] = site.Read_RecvText("Appeal" + std::to_string(i + 1) + ":");
    form.software = site.Read_RecvText("SoftWare:");
    SetIndex(site.Read_RecvText("OpenCondition:"), kGroupItems, form.openCondition);
}

}  // namespace tesk
