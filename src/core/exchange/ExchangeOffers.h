#pragma once
// Offer lists, applications to open offers, designations of applicants and acknowledgements of
// replies. Lists are as long as the reply; list lines carry an index to their entries.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/ExchangeEntry.h"
#include "core/exchange/ExchangeForms.h"
#include "core/exchange/ExchangeReplies.h"

namespace tesk {

class MVMain;

struct OfferListing {
    bool sent = false;                  // false: the request failed (message shown)
    std::vector<ProjectEntry> entries;  // ProjectList of the side
    std::vector<std::string> board;     // set when there is no offer
    std::vector<std::string> lines;     // ListBox1 (own offers) or ListBox2 (trades, open offers)
    std::array<int, kTradeCount> tradeCounts{};
};

// Own offers ("checkmypjs"): one line per offer.
OfferListing WannaCheckMyPJ(MVMain& site, std::string_view name);
// Open offers ("checkopenpjs"): the 29 trade lines with their counts.
OfferListing WannaSeeOpenPJ(MVMain& site, std::string_view name);

// Lines of ListBox1 with the entries or messages they stand for.
struct Listing {
    std::vector<std::string> lines;
    std::vector<std::size_t> index;
};
// The open offers of trade t.
Listing OpenOffersOfTrade(const std::vector<ProjectEntry>& entries, int trade);
// The 29 trade lines of a side's messages: count, " > " and the trade name.
std::vector<std::string> TradeLines(const std::array<int, kTradeCount>& counts);
// The messages of the side of trade t, in the form of state 6 (responses) or 7 (replies).
Listing MessagesOfTrade(const std::vector<ExchangeMessage>& messages, int trade, int workState);

// A picked offer (state 2: one's own, to edit; state 5: an open one, to apply to).
struct PickedOffer {
    std::string title, upperPage, lowerPage, bidCaption;
};
PickedOffer PickOffer(const MVMain& site, const ProjectEntry& entry, int workState, OfferEdit& edit);

// A picked message (state 6: a response, state 7: a reply): the comment panel and the page.
struct PickedMessage {
    std::string commentTitle, comment, title, page;
};
PickedMessage PickMessage(const MVMain& site, const ExchangeMessage& message, int workState,
                          std::string& currentProject);

// Up to three applications being prepared (state 5).
inline constexpr std::size_t kMaxApplications = 3;
struct JoinApplications {
    std::vector<std::string> lines;
    bool CanAdd() const { return lines.size() < kMaxApplications; }
    // Adds the application for the project; false (message shown) when the comment cannot be
    // sent or three are prepared.
    bool Add(std::string_view currentProject, std::string_view comment, int bidState);
    // Removes the applications for the project; the count of those removed.
    std::size_t Cancel(std::string_view currentProject);
};

// Designations being prepared (state 6), one slot per ListBox1 line.
struct Designations {
    std::vector<std::string> lines;  // empty slot: no designation
    std::size_t count = 0;
    bool CanAdd() const { return count < kMaxApplications; }
    // Designates the applicant of the message on line i; refused (message shown) for another
    // project than currentProject or a comment that cannot be sent.
    bool Designate(std::size_t line, const ExchangeMessage& message, std::string_view currentProject,
                   std::string_view comment, int bidState);
    void Cancel(std::size_t line);
};

// 送　　付 in state 5. The board's text; the applications are discarded once received.
std::vector<std::string> SendApplications(MVMain& site, JoinApplications& applications,
                                          std::string_view name);
// 最終決定 in state 6; nothing sent (empty board) when the user declines to refuse everyone.
std::vector<std::string> SendDesignations(MVMain& site, const Designations& designations,
                                          const std::vector<ExchangeMessage>& sideMessages,
                                          std::string_view currentProject, std::string_view name);
// 了　解 in state 7 for the picked reply, whose stored file is shortened.
std::vector<std::string> AcknowledgeReply(MVMain& site, ExchangeMessage& reply, std::string& currentProject,
                                          std::string_view name);
// サンプル of the comment: the whole reply of "sample" with "entry" (state 5) or "answer" (6).
bool CommentSample(MVMain& site, int workState, std::string& comment);

}  // namespace tesk
