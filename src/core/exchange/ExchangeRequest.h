#pragma once
// Request bodies of the exchange server, one builder per verb. A body is "iwanna:", the verb,
// "\;" and then fields of key, value and "\;". Values the user typed are checked before anything
// is sent, because the server finds keys and separators anywhere in the body.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class ExchangeRequest {
  public:
    explicit ExchangeRequest(std::string_view verb);

    // A value the program supplies (indexes, numbers, texts received from the server).
    ExchangeRequest& Add(std::string_view key, std::string_view value);
    // A value the user typed; caption names its field in the refusal message.
    ExchangeRequest& AddTyped(std::string_view key, std::string_view value, std::string_view caption);
    // Prepared text inserted as it stands (application and designation lines).
    ExchangeRequest& AddRaw(std::string_view text);

    // The UTF-8 body without the trailing block field.
    std::string Text() const;
    // The refusal message naming the first typed field that holds "\;", ends in "\" or holds a
    // key of this request; nothing when every typed value can be sent.
    std::optional<std::string> Refusal() const;

  private:
    struct Part {
        std::string key, value, caption;  // key empty: raw text in value
        bool typed = false;
    };
    std::vector<Part> parts_;
};

// The message for a typed value that cannot be sent (also used for comment lines).
std::string UnsendableValueMessage(std::string_view caption);
// True when the typed value may go into a field of a request that uses these keys.
bool IsSendableValue(std::string_view value, const std::vector<std::string>& keys);

// Keys every request carries besides its own.
inline constexpr std::string_view kVerbKey = "iwanna:";
inline constexpr std::string_view kBlockKey = "RegStr:";

struct MemberCredentials {
    std::string memberNumber, password;
};

// The membership application form, its thirteen fields as typed.
struct ApplicationForm {
    std::string zip, pref, city, num, bldg, org, dept, name, abri, tel, fax, email, password;
};

// The member record received at entry, sent back with the résumé.
struct MemberRecord {
    std::string date, zip, address1, address2, organisation, tel, fax, email, name, abri, number;
};

struct ResumeForm {
    int side = 0;   // rgmemstatus
    int state = 1;  // rgState
    std::string established;
    std::string career;  // item text of the trade list, "05: 構造計算"
    std::string certification, history;
    std::string achieve[3];
    std::string appeal[5];
    std::string software;
    int openCondition = 0;  // rgOpenCondition
};

struct OfferForm {
    int vmType = 0;
    int pjType = 0;
    std::string pjTypeCom;
    int pjArea = 0;
    std::string pjAreaCom;
    int pjTerm = 0;
    std::string pjTermCom;
    int pjSubmit = 0;
    std::string pjSubmitCom;
    int pjPay = 0;
    std::string pjPayCom;
    std::string pjName;
    std::string pjGeneral[2];
    std::string pjContent[3];
    int pjCost = 0;
    std::string pjCostCom, pjManType, pjComment;
    int vmUpCond = 0;
};

ExchangeRequest UniqueIdRequest(const ApplicationForm& form);
ExchangeRequest FreeMeRequest(std::string_view memberNumber, std::string_view currentPassword,
                              std::string_view newPassword);
ExchangeRequest CheckMyResummeRequest(const MemberCredentials& member, const MemberRecord& record,
                                      const ResumeForm& form, std::string_view style);
ExchangeRequest CheckMyPjFormRequest(const MemberCredentials& member, const OfferForm& form,
                                     std::string_view style);
ExchangeRequest PjContentRequest(const MemberCredentials& member, std::string_view projectCode,
                                 std::string_view trade);
// "checkmypjs", "checkopenpjs", "checkmembers": the credentials only.
ExchangeRequest CredentialsRequest(std::string_view verb, const MemberCredentials& member);
ExchangeRequest JoinYourPjRequest(const MemberCredentials& member,
                                  const std::vector<std::string>& applicationLines);
ExchangeRequest AssignRequest(const MemberCredentials& member, std::string_view project,
                              const std::vector<std::string>& designationLines, std::string_view footprint);
ExchangeRequest SayAgreedRequest(const MemberCredentials& member, std::string_view project,
                                 std::string_view targetFile, std::string_view footprint);
// want is "resumme", "pj", "entry" or "answer".
ExchangeRequest SampleRequest(const MemberCredentials& member, std::string_view want);

// An application line (head "Project:" and the project) or a designation line (head "MVMem:"
// and the applicant): the comment's line breaks go as blanks. Nothing when the comment cannot be
// sent; message then names the comment field.
std::optional<std::string> BidLine(std::string_view headKey, std::string_view headValue,
                                   std::string_view comment, int bidState, std::string& message);

}  // namespace tesk
