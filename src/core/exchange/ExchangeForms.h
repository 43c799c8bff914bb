#pragma once
// Filling the résumé and offer forms from a reply. A list or group value that is not a number
// within the control's items leaves that control as it was; the fill goes on with the next.

#include "core/exchange/ExchangeRequest.h"

namespace tesk {

class MVMain;

// The résumé keys of ReplyText; the trade from the first two characters of "Career:". The side
// group's index is the member's side (MemberSide).
void FillInResumme(const MVMain& site, ResumeForm& form);

}  // namespace tesk
