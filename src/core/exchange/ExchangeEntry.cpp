#include "core/exchange/ExchangeEntry.h"

#include <unordered_map>

#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/exchange/ExchangeForms.h"
#include "core/exchange/ExchangeReplies.h"
#include "core/exchange/ExchangeSettings.h"
#include "core/exchange/ExchangeText.h"
#include "core/exchange/MVMain.h"

namespace tesk {
namespace {

constexpr std::string_view kMessageKeys[] = {
    "msgContent:", "msgDate:", "msgFrom:", "msgFileSize2:", "msgFile1:", "msgFileSize1:"};
enum class MessageKey { Content, Date, From, Footprint, File, Size };
constexpr std::string_view kDeclineFile = "sorry";

// One side's projects in order of first appearance, with their message counts per trade.
struct ProjectGroup {
    std::string project;
    std::array<int, kTradeCount> counts{};
};

std::vector<ProjectGroup> GroupByProject(const std::vector<ExchangeMessage>& messages) {
    std::vector<ProjectGroup> groups;
    std::unordered_map<std::string_view, std::size_t> index;
    for (const auto& m : messages) {
        const auto [it, added] = index.try_emplace(m.project, groups.size());
        if (added) groups.push_back(ProjectGroup{m.project, {}});
        ProjectGroup& g = groups[it->second];
        if (m.trade >= 0 && m.trade < kTradeCount) ++g.counts[static_cast<std::size_t>(m.trade)];
    }
    return groups;
}

std::string SideWord(int memberSide) {
    switch (memberSide) {
        case 0:
            return "発注者";
        case 1:
            return "受注者";
        default:
            return "発注者 or 受注者";
    }
}

}  // namespace

MessageTables ReadMessageTables(const MVMain& site) {
    MessageTables tables;
    const int count = ReplyNumber(site.Read_RecvText("OK:"));
    if (count <= 0) return tables;
    std::vector<std::string> names;
    for (const auto key : kMessageKeys) names.push_back(Utf8ToSjis(key));
    const NumberedKeys keys(site.Reply(), names);
    for (int i = 1; i <= count; ++i) {
        // The count may announce more messages than the reply holds.
        if (!keys.Has(i)) break;
        const auto read = [&](MessageKey key) {
            return SjisToUtf8(keys.Value(i, static_cast<std::size_t>(key)));
        };
        ExchangeMessage m;
        m.content = read(MessageKey::Content);
        m.date = read(MessageKey::Date);
        m.sender = read(MessageKey::From);
        m.footprint = read(MessageKey::Footprint);
        m.file = read(MessageKey::File);
        m.size = read(MessageKey::Size);
        int side = 0;
        if (m.content.starts_with('x')) {
            side = 1;
            m.content.erase(0, 1);
        }
        if (m.file == kDeclineFile) {
            tables.declines.push_back(m.content);
            continue;
        }
        m.project = m.file.substr(0, m.file.find('/'));
        m.trade = ProjectTradeOf(m.project);
        if (m.trade < kTradeCount)
            ++tables.tradeCounts[static_cast<std::size_t>(side)][static_cast<std::size_t>(m.trade)];
        tables.sides[static_cast<std::size_t>(side)].push_back(std::move(m));
    }
    return tables;
}

std::vector<std::string> MessageDigest(const MessageTables& tables, std::string_view name, int memberSide,
                                       std::string_view today) {
    std::vector<std::string> lines = {"", std::string(22, ' ') + std::string(today),
                                      std::string(name) + " 様", ""};
    const std::size_t kept = tables.sides[0].size() + tables.sides[1].size();
    if (tables.declines.empty() && kept == 0) {
        lines.push_back("今回お伝えする伝言はありません。");
        return lines;
    }
    lines.push_back("今回 " + std::to_string(tables.declines.size() + kept) + " 通の伝言があります。");
    lines.insert(lines.end(), {"", "伝言の内訳は・・・", ""});
    for (const auto& note : tables.declines) lines.push_back("☆ " + note);
    if (!tables.declines.empty()) lines.push_back("");
    bool listed = false;
    for (std::size_t side = 0; side < 2; ++side) {
        if (tables.sides[side].empty()) continue;
        lines.push_back(side == 0 ? "発注者サイドの" : "受注者サイドの");
        for (const auto& group : GroupByProject(tables.sides[side])) {
            listed = true;
            lines.push_back("　　★ " + PJBreak(group.project) + "について．．．");
            for (int t = 0; t < kTradeCount; ++t) {
                const int n = group.counts[static_cast<std::size_t>(t)];
                if (n > 0) lines.push_back("  　　  ■ " + ProTech(t) + "が " + std::to_string(n) + " 通");
            }
        }
    }
    lines.push_back("以上です。");
    if (listed) {
        lines.insert(
            lines.end(),
            {"",
             "♪重要♪　伝言はできるだけ早いうちにご確認ください。サーバから内容が抹消されることもあります。",
             "",
             "上記 ★印　伝言は ［" + SideWord(memberSide) +
                 "］→［ＰＪ反応]　あるいは［ＰＪ返答］で詳細を確認します。"});
    }
    return lines;
}

MemberRecord ReadMemberRecord(const MVMain& site) {
    MemberRecord r;
    r.date = site.Read_RecvText("登録日付:");
    r.zip = site.Read_RecvText("郵便番号:");
    r.address1 = site.Read_RecvText("住所1:");
    r.address2 = site.Read_RecvText("住所2:");
    r.organisation = site.Read_RecvText("会社名:");
    r.tel = site.Read_RecvText("電話番号:");
    r.fax = site.Read_RecvText("FAX番号:");
    r.email = site.Read_RecvText("E_MailText:");
    r.name = site.Read_RecvText("登録者名:");
    r.abri = site.Read_RecvText("略称:");
    r.number = site.Read_RecvText("登録ID:");
    r.number = r.number.substr(0, r.number.find('_'));
    return r;
}

EntryOutcome EnterSite(MVMain& site, int workState, std::string_view password1, std::string_view password2,
                       ResumeForm& resume, std::string_view today) {
    EntryOutcome out;
    const std::string current = password1.starts_with('*') ? site.MemberPassword : std::string(password1);
    if (!SendRequest(site, FreeMeRequest(site.MemberNumber, current, password2))) return out;
    switch (ReadEntryStatus(site.ReplyUtf8())) {
        case EntryStatus::Waiting:
            out.result = EntryOutcome::Result::Waiting;
            out.colour = BoardColour::Green;
            out.board = {"", "現在、貴方様の正式会員への準備中です。",
                         "", "入会許可の認定まで現在約3日必要です。",
                         "", "後日アクセスしてください。"};
            return out;
        case EntryStatus::NotRecognised:
            out.result = EntryOutcome::Result::NotRecognised;
            out.colour = BoardColour::Red;
            out.board = {" ＜警告＞", "",
                         "あなたは当サイトに登録されていません。誰かによってあなたの利用しているパソコンが"
                         "操作された可能性もあります。",
                         "不信な点がありましたら管理者にご相談下さい。"};
            return out;
        case EntryStatus::Entered:
            break;
    }
    out.result = EntryOutcome::Result::Entered;
    out.record = ReadMemberRecord(site);
    if (workState > kWorkResume) {
        FillInResumme(site, resume);
        out.resumeFilled = true;
    }
    out.rememberedPassword = password2.empty() ? current : std::string(password2);
    site.MemberPassword = out.rememberedPassword;
    if (workState == kWorkResume || workState == kWorkMember) {
        out.tables = ReadMessageTables(site);
        out.board = MessageDigest(out.tables, out.record.name, resume.side, today);
    }
    return out;
}

ApplicationOutcome SendApplication(MVMain& site, const ApplicationForm& f, Registry& registry) {
    ApplicationOutcome out;
    for (const std::string* required :
         {&f.zip, &f.pref, &f.city, &f.num, &f.name, &f.abri, &f.tel, &f.password}) {
        if (required->empty()) {
            Messages().Notice("必要事項が記入されていません。＊印の項目は必ず入力してください！");
            return out;
        }
    }
    if (!SendRequest(site, UniqueIdRequest(f))) {
        out.result = ApplicationOutcome::Result::Refused;
        return out;
    }
    const ApplicationReply reply = ReadApplicationReply(site.ReplyUtf8());
    if (reply.kind != ApplicationReply::Kind::Accepted) {
        out.result = ApplicationOutcome::Result::Rejected;
        out.boardLine = reply.text;
        return out;
    }
    out.result = ApplicationOutcome::Result::Accepted;
    site.MemberNumber = reply.memberNumber;
    site.MemberPassword = f.password;
    if (!site.BlockCode.empty()) RememberMemberNumber(registry, site.BlockCode, reply.memberNumber);
    out.board = {
        f.name + "様へ入会申込み受け付けました",
        "",
        "上記のモルボ会員番号が発行されました。登録されたパスワードは控えをとっておいてください。"
        "これでモルボの次の段階へ進めます。",
        "",
        "モルボで各種プロジェクト（ＰＪ）に参加するためには "
        "サイト管理者から正式な会員許可を取得しなければなりません。",
        "",
        "もるぼで本日の申込書を参考に審査（電話確認を含め）適切と認められる申込者へは後日このサイトでその旨の"
        "個人伝言をお送りします。伝言内容に従って最終処理を行ってください。その後モルボの正式会員になれます"
        "。",
        "",
        "伝言が一週間以内に届かない場合、サイト管理者までご連絡ください。会員番号およびパスワードはあなたの責"
        "任に"
        "おいてお取り扱いには細心の注意をお払いください。",
        "",
        "本日はモルボへ入会申込ありがとうございました。",
        "",
        "本日の作業はここまでです。プログラム（ブラウザ）を終了してください。"};
    return out;
}

}  // namespace tesk
