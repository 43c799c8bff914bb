#include "core/exchange/ExchangeReplies.h"

#include "core/exchange/ExchangeText.h"

namespace tesk {
namespace {

constexpr std::string_view kTakenAbbreviation =
    "指定の略称名はすでに使用されています。別の略称名でご登録下さい。";

bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// The count before the first separator and the text after it; count 0 without a separator.
std::pair<int, std::string_view> CountAndRest(std::string_view reply, char separator) {
    const std::size_t at = reply.find(separator);
    if (at == std::string_view::npos) return {0, {}};
    return {ReplyNumber(reply.substr(0, at)), reply.substr(at + 1)};
}

// The text before the first c in text, and text moved past it; the whole text without c.
std::string_view TakeUntil(std::string_view& text, char c) {
    const std::size_t at = text.find(c);
    const std::string_view head = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    return head;
}

}  // namespace

ApplicationReply ReadApplicationReply(std::string_view reply) {
    ApplicationReply result;
    if (!StartsWith(reply, "OK")) {
        result.text = reply;
        return result;
    }
    std::string_view rest = reply.substr(2);
    if (StartsWith(rest, kTakenAbbreviation)) {
        result.kind = ApplicationReply::Kind::AbbreviationTaken;
        result.text = kTakenAbbreviation;
        return result;
    }
    result.memberNumber = TakeUntil(rest, '_');
    if (result.memberNumber.empty()) {
        result.text = reply;  // no number to keep: not an acceptance
        return result;
    }
    result.kind = ApplicationReply::Kind::Accepted;
    return result;
}

EntryStatus ReadEntryStatus(std::string_view reply) {
    if (StartsWith(reply, "OK")) return EntryStatus::Entered;
    return reply == "wait" ? EntryStatus::Waiting : EntryStatus::NotRecognised;
}

bool IsResumeRegistered(std::string_view reply) { return reply == "registered"; }

std::optional<std::string> ReadPreviewProject(std::string_view reply) {
    return ReadStatusCount(reply, "OK:");
}

std::optional<std::string> ReadStatusCount(std::string_view reply, std::string_view status) {
    if (!StartsWith(reply, status)) return std::nullopt;
    return std::string(reply.substr(status.size()));
}

std::string PJBreak(std::string_view project) {
    const std::size_t underscore = project.find('_');
    if (underscore == std::string_view::npos) return {};
    const std::string_view rest = project.substr(underscore + 1);
    return std::string(rest.substr(0, rest.find('[')));
}

int ProjectTradeOf(std::string_view project) {
    const std::size_t bracket = project.find('[');
    return bracket == std::string_view::npos ? 0 : ReplyNumber(project.substr(bracket + 1));
}

int ProjectEntry::Trade() const { return ReplyNumber(trade); }

ProjectListReply ReadProjectList(std::string_view reply) {
    ProjectListReply list;
    auto [count, rest] = CountAndRest(reply, '?');
    list.count = count;
    for (int i = 0; i < count && !rest.empty(); ++i) {
        std::string_view entry = TakeUntil(rest, '?');
        ProjectEntry e;
        e.code = TakeUntil(entry, '-');
        e.trade = TakeUntil(entry, ']');
        e.owner = TakeUntil(entry, '_');
        e.name = entry;
        list.entries.push_back(std::move(e));
    }
    return list;
}

std::vector<MemberEntry> ReadMemberList(std::string_view reply) {
    std::vector<MemberEntry> members;
    auto [count, rest] = CountAndRest(reply, '\\');
    for (int i = 0; i < count; ++i) {
        const std::size_t at = rest.find('=');
        if (at == std::string_view::npos || rest.size() < at + 6) break;  // entry incomplete
        MemberEntry m;
        m.number = rest.substr(0, at);
        m.trade = ReplyNumber(rest.substr(at + 1, 2));
        m.side = rest[at + 3];
        m.publication = rest[at + 4];
        rest = rest.substr(at + 6);
        members.push_back(std::move(m));
    }
    return members;
}

}  // namespace tesk
