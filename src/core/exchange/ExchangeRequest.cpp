#include "core/exchange/ExchangeRequest.h"

#include "core/base/ShiftJis.h"
#include "core/exchange/ExchangeText.h"

namespace tesk {
namespace {

constexpr std::size_t kBidLineBytes = 255;

// Keys of the application and designation requests, which a comment must not hold.
const std::vector<std::string>& BidKeys() {
    static const std::vector<std::string> keys = {std::string(kVerbKey),
                                                  "UserID:",
                                                  "PassWord:",
                                                  "Project:",
                                                  "MVMem:",
                                                  "MsgNum:",
                                                  "msgcontent:",
                                                  "BidState:",
                                                  "FootPrint:",
                                                  std::string(kBlockKey)};
    return keys;
}

void AddCredentials(ExchangeRequest& request, const MemberCredentials& member) {
    request.Add("UserID:", member.memberNumber).Add("PassWord:", member.password);
}

std::string LinesWithBreaks(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace

ExchangeRequest::ExchangeRequest(std::string_view verb) { Add(kVerbKey, verb); }

ExchangeRequest& ExchangeRequest::Add(std::string_view key, std::string_view value) {
    parts_.push_back({std::string(key), std::string(value), {}, false});
    return *this;
}

ExchangeRequest& ExchangeRequest::AddTyped(std::string_view key, std::string_view value,
                                           std::string_view caption) {
    parts_.push_back({std::string(key), std::string(value), std::string(caption), true});
    return *this;
}

ExchangeRequest& ExchangeRequest::AddRaw(std::string_view text) {
    parts_.push_back({{}, std::string(text), {}, false});
    return *this;
}

std::string ExchangeRequest::Text() const {
    std::string text;
    for (const auto& part : parts_) {
        if (part.key.empty()) {
            text += part.value;
        } else {
            text += part.key;
            text += part.value;
            text += kFieldEnd;
        }
    }
    return text;
}

std::optional<std::string> ExchangeRequest::Refusal() const {
    std::vector<std::string> keys = {std::string(kBlockKey)};
    for (const auto& part : parts_)
        if (!part.key.empty()) keys.push_back(part.key);
    for (const auto& part : parts_)
        if (part.typed && !IsSendableValue(part.value, keys)) return UnsendableValueMessage(part.caption);
    return std::nullopt;
}

std::string UnsendableValueMessage(std::string_view caption) {
    return "「" + std::string(caption) +
           "」の内容は送付できません。「\\;」、末尾の「\\」、項目名（「UserID:」など）を"
           "含めないでください。何も送付していません。";
}

bool IsSendableValue(std::string_view value, const std::vector<std::string>& keys) {
    const std::string sjis = Utf8ToSjis(value);
    if (PosSearch(kFieldEnd, sjis) != 0 || EndsInBackslash(sjis)) return false;
    for (const auto& key : keys)
        if (PosSearch(Utf8ToSjis(key), sjis) != 0) return false;
    return true;
}

ExchangeRequest UniqueIdRequest(const ApplicationForm& f) {
    ExchangeRequest request("uniqueid");
    request.AddTyped("Zip:", f.zip, "郵便番号")
        .AddTyped("Pref:", f.pref, "都道府県")
        .AddTyped("City:", f.city, "市区町村")
        .AddTyped("Num:", f.num, "番地")
        .AddTyped("Bldg:", f.bldg, "建物 . 階")
        .AddTyped("Org:", f.org, "組織名")
        .AddTyped("Dept:", f.dept, "部課名")
        .AddTyped("Name:", f.name, "担当者")
        .AddTyped("Abri:", f.abri, "貴殿略称")
        .AddTyped("Tel:", f.tel, "TEL")
        .AddTyped("Fax:", f.fax, "FAX")
        .AddTyped("EMail:", f.email, "E-Mail")
        .AddTyped("PassWord:", f.password, "ﾊﾟｽﾜｰﾄﾞ");
    return request;
}

ExchangeRequest FreeMeRequest(std::string_view memberNumber, std::string_view currentPassword,
                              std::string_view newPassword) {
    ExchangeRequest request("freeme");
    request.Add("RegUserID:", memberNumber)
        .Add("NewUserID:", memberNumber)
        .AddTyped("RegPassWord:", currentPassword, "現ﾊﾟｽﾜｰﾄﾞ")
        .AddTyped("NewPassWord:", newPassword, "新ﾊﾟｽﾜｰﾄﾞ");
    return request;
}

ExchangeRequest CheckMyResummeRequest(const MemberCredentials& member, const MemberRecord& r,
                                      const ResumeForm& f, std::string_view style) {
    ExchangeRequest request("checkmyresumme");
    AddCredentials(request, member);
    request.Add("Zip:", r.zip)
        .Add("Add1:", r.address1)
        .Add("Add2:", r.address2)
        .Add("Com:", r.organisation)
        .Add("Name:", r.name)
        .Add("Abri:", r.abri)
        .Add("Tel:", r.tel)
        .Add("Fax:", r.fax)
        .Add("EMail:", r.email)
        .Add("PosInVM:", std::to_string(f.side))
        .Add("State:", std::to_string(f.state))
        .AddTyped("Establised:", f.established, "創業")
        .Add("Career:", f.career)
        .AddTyped("Cirtification:", f.certification, "資格")
        .AddTyped("History:", f.history, "職歴");
    for (int i = 0; i < 3; ++i)
        request.AddTyped("Achieve" + std::to_string(i + 1) + ":", f.achieve[i],
                         "実績" + std::to_string(i + 1));
    for (int i = 0; i < 5; ++i)
        request.AddTyped("Appeal" + std::to_string(i + 1) + ":", f.appeal[i],
                         "ｱﾋﾟｰﾙ" + std::to_string(i + 1));
    request.AddTyped("Software:", f.software, "ｿﾌﾄ")
        .Add("OpenConditon:", std::to_string(f.openCondition))
        .Add("submitstyle:", style);
    return request;
}

ExchangeRequest CheckMyPjFormRequest(const MemberCredentials& member, const OfferForm& f,
                                     std::string_view style) {
    ExchangeRequest request("checkmypjform");
    AddCredentials(request, member);
    request.Add("VMType:", std::to_string(f.vmType))
        .Add("PJType:", std::to_string(f.pjType))
        .AddTyped("PJTypeCom:", f.pjTypeCom, "募集分野")
        .Add("PJArea:", std::to_string(f.pjArea))
        .AddTyped("PJAreaCom:", f.pjAreaCom, "募集地域")
        .Add("PJTerm:", std::to_string(f.pjTerm))
        .AddTyped("PJTermCom:", f.pjTermCom, "参加期間")
        .Add("PJSubmit:", std::to_string(f.pjSubmit))
        .AddTyped("PJSubmitCom:", f.pjSubmitCom, "納品形態")
        .Add("PJPay:", std::to_string(f.pjPay))
        .AddTyped("PJPayCom:", f.pjPayCom, "支払条件")
        .AddTyped("PJName:", f.pjName, "PJ名称")
        .AddTyped("PJGeneral1:", f.pjGeneral[0], "PJ概要1")
        .AddTyped("PJGeneral2:", f.pjGeneral[1], "PJ概要2")
        .AddTyped("PJContent1:", f.pjContent[0], "依頼内容1")
        .AddTyped("PJContent2:", f.pjContent[1], "依頼内容2")
        .AddTyped("PJContent3:", f.pjContent[2], "依頼内容3")
        .Add("PJCost:", std::to_string(f.pjCost))
        .AddTyped("PJCostCom:", f.pjCostCom, "PJ料金")
        .AddTyped("PJManTYpe:", f.pjManType, "会員希望")
        .AddTyped("PJComment:", f.pjComment, "コメント")
        .Add("VMUpCond:", std::to_string(f.vmUpCond))
        .Add("submitstyle:", style);
    return request;
}

ExchangeRequest PjContentRequest(const MemberCredentials& member, std::string_view projectCode,
                                 std::string_view trade) {
    ExchangeRequest request("pjcontent");
    AddCredentials(request, member);
    request.Add("PJcode:", std::string(projectCode) + "[" + std::string(trade));
    return request;
}

ExchangeRequest CredentialsRequest(std::string_view verb, const MemberCredentials& member) {
    ExchangeRequest request(verb);
    AddCredentials(request, member);
    return request;
}

ExchangeRequest JoinYourPjRequest(const MemberCredentials& member,
                                  const std::vector<std::string>& applicationLines) {
    ExchangeRequest request("joinyourpj");
    AddCredentials(request, member);
    request.Add("MsgNum:", std::to_string(applicationLines.size())).AddRaw(LinesWithBreaks(applicationLines));
    return request;
}

ExchangeRequest AssignRequest(const MemberCredentials& member, std::string_view project,
                              const std::vector<std::string>& designationLines, std::string_view footprint) {
    ExchangeRequest request("assign");
    AddCredentials(request, member);
    request.Add("Project:", project)
        .Add("MsgNum:", std::to_string(designationLines.size()))
        .AddRaw(LinesWithBreaks(designationLines))
        .AddRaw(kFieldEnd)
        .Add("FootPrint:", footprint);
    return request;
}

ExchangeRequest SayAgreedRequest(const MemberCredentials& member, std::string_view project,
                                 std::string_view targetFile, std::string_view footprint) {
    ExchangeRequest request("sayagreed");
    AddCredentials(request, member);
    request.Add("Project:", project).Add("TargetFile:", targetFile).Add("FootPrint:", footprint);
    return request;
}

ExchangeRequest SampleRequest(const MemberCredentials& member, std::string_view want) {
    ExchangeRequest request("sample");
    AddCredentials(request, member);
    request.Add("IWant:", want);
    return request;
}

std::optional<std::string> BidLine(std::string_view headKey, std::string_view headValue,
                                   std::string_view comment, int bidState, std::string& message) {
    static constexpr std::string_view kCaption = "コメント";
    std::string blanked;
    for (std::size_t i = 0; i < comment.size(); ++i) {
        if (comment[i] == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') ++i;
        blanked += (comment[i] == '\r' || comment[i] == '\n') ? ' ' : comment[i];
    }
    const auto line = [&](std::string_view text) {
        return std::string(headKey) + std::string(headValue) + std::string(kFieldEnd) +
               "msgcontent:" + std::string(text) + std::string(kFieldEnd) +
               "BidState:" + std::to_string(bidState) + std::string(kFieldEnd);
    };
    // The line keeps its closing fields whole: only the comment is shortened to fit.
    const std::size_t frame = SjisLength(line(""));
    const std::string fitted =
        frame >= kBidLineBytes ? std::string() : SjisCut(blanked, kBidLineBytes - frame);
    if (!IsSendableValue(fitted, BidKeys())) {
        message = UnsendableValueMessage(kCaption);
        return std::nullopt;
    }
    return line(fitted);
}

}  // namespace tesk
