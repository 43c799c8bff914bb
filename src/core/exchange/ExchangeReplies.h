#pragma once
// Readers of the exchange server's replies, per verb. Lists are as long as the reply holds
// entries: a count above the entries present reads those, a count that is not a number reads 0.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// The reply to the membership application ("uniqueid"), UTF-8.
struct ApplicationReply {
    enum class Kind { Accepted, AbbreviationTaken, Failed } kind = Kind::Failed;
    std::string memberNumber;  // Accepted: the text after "OK" up to its first "_"
    std::string text;          // AbbreviationTaken: the server's message; Failed: the whole reply
};
ApplicationReply ReadApplicationReply(std::string_view reply);

// The reply to site entry ("freeme").
enum class EntryStatus { Entered, Waiting, NotRecognised };
EntryStatus ReadEntryStatus(std::string_view reply);

// "registered" after a final résumé send.
bool IsResumeRegistered(std::string_view reply);

// The project identifier after "OK:" of a previewed offer, or nothing.
std::optional<std::string> ReadPreviewProject(std::string_view reply);

// The number after a status word ("igotmsg:", "irepliedall:"), or nothing when the reply does
// not begin with it.
std::optional<std::string> ReadStatusCount(std::string_view reply, std::string_view status);

// A project identifier is the owner's member number, "_", the project code, "[" and the trade
// number. PJBreak gives the code (between the first "_" and the "["), ProjectTradeOf the trade
// (the number after "[", 0 when it is not a number).
std::string PJBreak(std::string_view project);
int ProjectTradeOf(std::string_view project);

// One entry of an offer list ("checkmypjs", "checkopenpjs").
struct ProjectEntry {
    std::string code, trade, owner, name;
    int Trade() const;  // the trade number, 0 when it is not a number
};
struct ProjectListReply {
    int count = 0;  // the count the server announced
    std::vector<ProjectEntry> entries;
};
ProjectListReply ReadProjectList(std::string_view reply);

// One entry of the member list ("checkmembers").
struct MemberEntry {
    std::string number;
    int trade = 0;           // 0 when the two digits are not a number
    char side = ' ';         // '0' orderer, '1' contractor, '2' both
    char publication = ' ';  // '0' full name, '1' anonymous, '2' only within a project
};
std::vector<MemberEntry> ReadMemberList(std::string_view reply);

}  // namespace tesk
