// The exchange client's readers of the server's replies: every reply of a session is the
// input, read as each verb's reply, through the site entry, the offer and member lists, the
// picked entries and the forms.
#include <string>

#include "FuzzSupport.h"
#include "core/exchange/ExchangeEntry.h"
#include "core/exchange/ExchangeForms.h"
#include "core/exchange/ExchangeMembers.h"
#include "core/exchange/ExchangeOffers.h"
#include "core/exchange/ExchangeReplies.h"
#include "core/exchange/MVMain.h"

namespace {

using namespace tesk;

class Echo final : public ExchangeTransport {
  public:
    std::string body;
    TransportReply Post(const std::string&, const std::string&, const std::optional<ProxySetting>&) override {
        return {true, body, {}};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view reply = fuzz::Bytes(data, size);
    ReadApplicationReply(reply);
    ReadEntryStatus(reply);
    IsResumeRegistered(reply);
    ReadPreviewProject(reply);
    ReadStatusCount(reply, "igotmsg:");
    PJBreak(reply);
    ProjectTradeOf(reply);
    ReadMemberList(reply);

    Echo echo;
    echo.body = reply;
    MVMain site(echo);
    site.SetServerBaseUrl("https://exchange.test/");
    site.BlockCode = "B06";
    site.MemberNumber = "TK0012";
    site.MemberPassword = "pw";
    ResumeForm resume;
    const EntryOutcome entry = EnterSite(site, kWorkMember, "pw", "", resume, "2026/12/28");
    for (int side = 0; side < 2; ++side) {
        MessageDigest(entry.tables, "山田", side, "2026/12/28");
        for (const ExchangeMessage& m : entry.tables.sides[static_cast<std::size_t>(side)]) {
            std::string project;
            PickMessage(site, m, side == 0 ? kWorkResponses : kWorkReplies, project);
        }
    }
    std::string message;
    if (site.Request_Response(SampleRequest(site.Credentials(), "pj"), message)) {
        ReadMemberRecord(site);
        OfferForm offer;
        FillInPj(site, offer, 7);
        FillInResumme(site, resume);
    }
    for (const OfferListing& l : {WannaCheckMyPJ(site, "山田"), WannaSeeOpenPJ(site, "山田")})
        for (const ProjectEntry& e : l.entries) {
            OfferEdit edit;
            PickOffer(site, e, kWorkOpenOffers, edit);
        }
    for (int state : {kWorkContractors, kWorkOrderers})
        for (const std::string& line : WannaCheckMem(site, state).lines) MemberPage(site, state, line);
    return 0;
}
