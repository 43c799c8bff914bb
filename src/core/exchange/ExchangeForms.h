#pragma once
// The résumé and offer forms: filling them from a reply, sending them in their styles, the
// preview steps, publishing and withdrawing. A list or group value of a reply that is not a
// number within the control's items leaves that control as it was; the fill goes on.
// Success texts follow a completed request only; a failed request shows its message and keeps
// the form and every state.

#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/ExchangeRequest.h"

namespace tesk {

class MVMain;
class Registry;

// The résumé keys of ReplyText; the trade from the first two characters of "Career:". The side
// group's index is the member's side (MemberSide).
void FillInResumme(const MVMain& site, ResumeForm& form);
// The offer keys of ReplyText; areaCount is the number of entries of the block's area list.
void FillInPj(const MVMain& site, OfferForm& form, int areaCount);

bool ResummeSend(MVMain& site, const MemberRecord& record, const ResumeForm& form, std::string_view style);
bool PJFormSend(MVMain& site, const OfferForm& form, std::string_view style);

// The offer's send style: style ("final", "temp", "cancel") for a new offer; "edit", the
// project code and "-" style for an existing one.
std::string OfferStyle(bool existing, std::string_view projectCode, std::string_view style);

// What a press of the résumé preview button shows.
struct ResumePreview {
    bool sent = true;   // false: the "temp" send failed; nothing changed
    bool form = false;  // back to the form
    std::string title, page, nextCaption;
};
// One press at preview step (0 to 3), which moves on. Step 0 sends the résumé with "temp".
ResumePreview ResumePreviewPress(MVMain& site, const MemberRecord& record, const ResumeForm& form, int& step);

struct ResumeSendOutcome {
    bool sent = false;        // the request completed
    bool registered = false;  // the server registered the résumé
    std::vector<std::string> board;
};
// 送付実行 in the résumé state. On registration WorkState becomes 2, the preview step 0 and the
// block's settings remember the registered résumé.
ResumeSendOutcome SendResume(MVMain& site, const MemberRecord& record, const ResumeForm& form, int& workState,
                             int savedWorkState, int& previewStep, Registry& registry);

// The offer being worked on, with the marks the form's controls keep.
struct OfferEdit {
    bool existing = false;                  // pnManWanted: an offer already on the server
    int previewStep = 0;                    // bnCheck
    bool fetchBeforeEdit = false;           // bnEditManWanted: fetch the picked offer before editing
    std::string currentProject;             // CurrentProject
    std::string projectCode, projectTrade;  // ProjectCode, ProjectTrade
};

struct OfferPreview {
    bool done = false;  // false: nothing changed (boardLine or a message tells why)
    bool form = false;  // back to the form
    std::string boardLine;
    std::string title, upperPage, lowerPage, nextCaption;
};
// One press of 内容確認 / 内容修正 in the offer state.
OfferPreview OfferPreviewPress(MVMain& site, OfferForm& form, OfferEdit& edit, int areaCount);

// 送付実行 in the offer state: publishes; the board's text when the request completed, else
// empty.
std::vector<std::string> PublishOffer(MVMain& site, const OfferForm& form, OfferEdit& edit,
                                      std::string_view name);

// 送付中止 / 公開中止: sends the résumé or the offer with its cancel style; the board's text when
// the request completed, else empty.
std::vector<std::string> WithdrawResume(MVMain& site, const MemberRecord& record, const ResumeForm& form,
                                        int& workState, int savedWorkState, int& previewStep);
std::vector<std::string> WithdrawOffer(MVMain& site, const OfferForm& form, const OfferEdit& edit,
                                       std::string_view name);

}  // namespace tesk
