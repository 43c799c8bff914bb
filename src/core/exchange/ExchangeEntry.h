#pragma once
// Site entry with the message digest, and the membership application. Message boxes go
// through the message service; what the message board shows is returned as lines.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/ExchangeRequest.h"
#include "core/exchange/ExchangeTables.h"

namespace tesk {

class MVMain;
class Registry;

// One message received at entry.
struct ExchangeMessage {
    std::string date, sender, footprint, file, size, content;
    std::string project;  // the file up to its first "/"
    int trade = 0;        // the number after "[" in the project identifier
};

struct MessageTables {
    // Side 0 orderer side, side 1 contractor side; as many messages as the reply holds.
    std::array<std::vector<ExchangeMessage>, 2> sides;
    std::array<std::array<int, kTradeCount>, 2> tradeCounts{};
    std::vector<std::string> declines;  // contents of the "sorry" messages
};

// The messages of ReplyText: the count of "OK:", then per message the keys preceded by its
// number. A count above the messages present reads those.
MessageTables ReadMessageTables(const MVMain& site);

// The digest written on the message board after entry. today is in the short date format.
std::vector<std::string> MessageDigest(const MessageTables& tables, std::string_view name, int memberSide,
                                       std::string_view today);

// The member record of an entry reply; the registration number cut before its first "_".
MemberRecord ReadMemberRecord(const MVMain& site);

enum class BoardColour { Unchanged, Green, Red };

struct EntryOutcome {
    enum class Result { Refused, Waiting, NotRecognised, Entered } result = Result::Refused;
    std::vector<std::string> board;  // the board's new lines (it is cleared first), if any
    BoardColour colour = BoardColour::Unchanged;
    MemberRecord record;
    bool resumeFilled = false;  // the résumé form was filled (member with a registered résumé)
    MessageTables tables;
    std::string rememberedPassword;  // the password for the next entry
};

// Site entry (サイト入場). password1 is the current-password field (a text beginning with "*"
// stands for the remembered MemberPassword), password2 the new one or empty. On success the
// site's MemberPassword becomes the remembered password, so that later requests use it.
EntryOutcome EnterSite(MVMain& site, int workState, std::string_view password1, std::string_view password2,
                       ResumeForm& resume, std::string_view today);

struct ApplicationOutcome {
    enum class Result { Incomplete, Refused, Rejected, Accepted } result = Result::Incomplete;
    std::string boardLine;           // Rejected: the line added to the board
    std::vector<std::string> board;  // Accepted: the board's new text
};

// The membership application (送付実行 while not a member). On acceptance MemberNumber is set
// and remembered for the site's block.
ApplicationOutcome SendApplication(MVMain& site, const ApplicationForm& form, Registry& registry);

}  // namespace tesk
