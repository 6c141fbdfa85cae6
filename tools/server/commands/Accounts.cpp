#include "api/GameAPIUtility.h"
#include "data/response/AccountReplies.h"
#include "platform/net/Base64.h"
#include "server/game/Credentials.h"
#include "server/game/Social.h"
#include "server/game/Voyage.h"

namespace Server {

namespace {

constexpr int MinLoginLength = 8, MaxLoginLength = 20;
constexpr auto DeletionPath = "/account/delete";
// The game's are 16 random bytes in lower-case hex.
constexpr std::size_t InstallIdLength = 32;

Player SenderOrNew(Request& request) {
    const auto player = Credentials::Sender(request);
    return player ? *player : Credentials::NewPlayer(request);
}

Ref<ResponseAccount> AccountReply(const Player& player) {
    const auto reply = Make<ResponseAccount>();
    reply->account = Credentials::Identity(player);
    return reply;
}

// Any other device is signed out by this.
void SignIn(const Player& player) {
    player.account.RenewLoginKey();
    player.request.SignIn(player.account);
    player.profile.accessTime = player.request.now;
}

// Every sender may be the same address: a device that has an account of its own is told by it.
std::string SenderOf(Request& request, const WebForm& form, const std::string& address) {
    const auto device = Credentials::Find(request, &Credentials::userKey, form.Find("user_key").value_or(""));
    return device ? fmt::format("account {}", device->account.Id()) : "address " + address;
}

std::string SenderOf(Request& request) { return SenderOf(request, request.form, request.address); }

// A sign-in is told by the install that sends it, so that a stranger's guesses close an id to the stranger even where
// every device, a fresh one too, has the same address. An install id is free to make: `SenderLimits` paces the tries
// at an id from installs that are not known to it.
std::string SignInSenderOf(Request& request, const WebForm& form, const std::string& address) {
    const std::string install = form.Find("install_id").value_or("");
    const bool isInstallId = install.size() == InstallIdLength && std::ranges::all_of(install, [](char c) {
                                 return std::isdigit(c) || (c >= 'a' && c <= 'f');
                             });
    return isInstallId ? "install " + install : SenderOf(request, form, address);
}

// The device that made the id, or last signed in to its account, holds the account's keys.
bool IsHeldBy(Request& request, const WebForm& form, const std::optional<Player>& holder) {
    if (!holder) return false;
    const auto byKey = Credentials::Find(request, &Credentials::userKey, form.Find("user_key").value_or(""));
    const auto byLogin = request.store.FindByLoginKey(form.Find(GameAPIUtility::RequestKeySvkey).value_or(""));
    return (byKey && byKey->Is(*holder)) || (byLogin && byLogin->Id() == holder->account.Id());
}

struct SignInTry {
    std::string sender;
    bool isKnown = false;
    // Why it is not checked; empty when it is.
    std::string heldBack;
};

SignInTry LookAtSignIn(Request& request, const WebForm& form, const std::string& address, const std::string& loginId) {
    SignInTry attempt{.sender = SignInSenderOf(request, form, address)};
    const auto holder = Credentials::Find(request, &Credentials::loginId, loginId);
    attempt.isKnown = (holder && holder->Part<Credentials>().Knows(attempt.sender)) || IsHeldBy(request, form, holder);
    if (request.limits.IsHeldBySender(attempt.sender, loginId))
        attempt.heldBack = "There were too many wrong tries. Try again later.";
    else if (!attempt.isKnown && request.limits.IsPaced(loginId))
        attempt.heldBack = "There were too many tries at this sign-in ID. Try again in a few seconds.";
    return attempt;
}

bool HasLoginLength(const std::string& text) {
    const int length = Utf8::Utf16Length(text);
    return length >= MinLoginLength && length <= MaxLoginLength;
}

Ref<ResponseAccount> Init(Request& request) {
    const std::string nickname = TypedNickname(request);
    const Player player = SenderOrNew(request);
    if (player.profile.nickname.empty()) player.profile.nickname = nickname;
    return AccountReply(player);
}

Ref<ResponseLogin> Login(Request& request) {
    const auto player = Credentials::Sender(request);
    if (!player) Refuse(ResponseCode::NgAccountNotFound, "This account does not exist.");
    SignIn(*player);
    const auto reply = Make<ResponseLogin>();
    reply->is_tutorial_end = player->profile.isTutorialEnd;
    // A voyage under way is where the game goes back to.
    if (const auto& voyage = player->Part<VoyageLog>(); voyage.isExplore)
        reply->continue_explore = static_cast<std::int16_t>(voyage.checkpointId);
    return reply;
}

Ref<ResponseLoginCheck> CheckLogin(Request& request) {
    const auto reply = Make<ResponseLoginCheck>();
    reply->is_other_login = !request.IsSignedIn() && !request.TextOr("svkey").empty();
    return reply;
}

// Every check that does not need the id comes before the one that does, and every refusal counts against the
// sender: a farm that has an id, or a sender whose tries are spent, learns nothing of which ids are taken.
Ref<ResponseAccount> Link(Request& request) {
    const std::string loginId = request.Text("id");
    const std::string password = request.Text("pass");
    const std::string sender = SenderOf(request);
    // The game shows a refusal of this kind in its own words; one of any other kind it calls a server error of an
    // unknown cause, with the code's name.
    if (!request.limits.MayAskForId(sender))
        Refuse(ResponseCode::NgInvalid, "There were too many tries. Try again later.");
    const auto refuse = [&](ResponseCode code, const std::string& message) {
        request.limits.CountRefusedId(sender);
        Refuse(code, message);
    };
    if (!HasLoginLength(loginId)) refuse(ResponseCode::NgAccountUsernameUse, "That sign-in ID cannot be used.");
    if (!HasLoginLength(password) || password == loginId)
        refuse(ResponseCode::NgAccountUsernamePassword, "That password cannot be used.");
    const Player player = SenderOrNew(request);
    auto& credentials = player.Part<Credentials>();
    if (!credentials.loginId.empty()) refuse(ResponseCode::NgInvalid, "This farm already has a sign-in ID.");
    if (Credentials::Find(request, &Credentials::loginId, loginId))
        refuse(ResponseCode::NgAccountUsernameUse, "That sign-in ID cannot be used.");

    credentials.loginId = loginId;
    credentials.SetPassword(password);
    credentials.Know(SignInSenderOf(request, request.form, request.address));
    SignIn(player);
    return AccountReply(player);
}

// Whether Link would come as far as the password's hash, as far as the state tells without changing anything.
bool MayLink(Request& request, const WebForm& form, const std::string& address) {
    const std::string loginId = form.Find("id").value_or("");
    const std::string password = form.Find("pass").value_or("");
    if (!request.limits.MayAskForId(SenderOf(request, form, address))) return false;
    if (!HasLoginLength(loginId) || !HasLoginLength(password) || password == loginId) return false;
    if (Credentials::Find(request, &Credentials::loginId, loginId)) return false;
    const auto device = Credentials::Find(request, &Credentials::userKey, form.Find("user_key").value_or(""));
    return device ? device->Part<Credentials>().loginId.empty() : request.limits.MayTakeNewAccount(address);
}

// The hash is the slow part, and needs no state: a salt of its own is made with it.
void PrepareLink(const WebForm& form, const std::string& address, const Preparation::Look& look) {
    bool mayLink = false;
    look([&](Request& request) { mayLink = MayLink(request, form, address); });
    if (mayLink) Credentials::PreparePassword(form.Find("pass").value_or(""));
}

Ref<ResponseAccount> TakeOver(Request& request) {
    const std::string loginId = request.Text("username");
    const std::string password = request.Text("password");
    const SignInTry attempt = LookAtSignIn(request, request.form, request.address, loginId);
    if (!attempt.heldBack.empty()) Refuse(ResponseCode::NgAccountNotFound, attempt.heldBack);
    const auto player = Credentials::Find(request, &Credentials::loginId, loginId);
    if (!Credentials::IsPasswordOf(player, loginId, password)) {
        request.limits.CountWrongTry(attempt.sender, loginId, attempt.isKnown);
        Refuse(ResponseCode::NgAccountNotFound, "The sign-in ID or the password is wrong.");
    }
    player->Part<Credentials>().Know(attempt.sender);
    return AccountReply(*player);
}

// The hash is the slow part, and needs only the salt. A try that is held back costs no hash at all.
void PrepareTakeOver(const WebForm& form, const std::string& address, const Preparation::Look& look) {
    const auto loginId = form.Find("username");
    const auto password = form.Find("password");
    if (!loginId || !password) return;
    std::string salt;
    bool mayTry = false;
    look([&](Request& request) {
        mayTry = LookAtSignIn(request, form, address, *loginId).heldBack.empty();
        salt = Credentials::SaltFor(request, *loginId);
    });
    if (mayTry) Credentials::PrepareHash(*loginId, *password, salt);
}

Ref<ResponseDeleteAccount> PrepareDeletion(Request& request) {
    const Player player(request);
    const auto reply = Make<ResponseDeleteAccount>();
    reply->join_guild = !player.profile.guild.empty();
    reply->passcode = player.Part<Credentials>().passcode = reply->join_guild ? "" : Credentials::NewSecret();
    reply->delete_api = request.baseUrl + std::string(DeletionPath).substr(1);
    return reply;
}

Outgoing Delete(Request& request, const std::string&) {
    const auto player = Credentials::Find(request, &Credentials::passcode, request.Text("passcode"));
    if (!player || player->Part<Credentials>().userKey != Base64::Decode(request.Text("user_key")))
        Refuse(ResponseCode::NgAccountNotFound, "NG");
    player->account.Delete();
    return {.body = "OK"};
}

// "login ID PASSWORD": the player's account takes that id and password, in place of any it had, as if made in the
// game; the next version check tells the game so. Another account's id is refused.
void GiveLogin(Request& request, const std::vector<std::string>& words) {
    if (words.size() != 2) throw DataError("login takes an id and a password");
    const std::string& loginId = words[0];
    const std::string& password = words[1];
    if (!HasLoginLength(loginId) || !HasLoginLength(password) || password == loginId)
        throw DataError("that id or password cannot be used");
    const Player player(request);
    const auto owner = Credentials::Find(request, &Credentials::loginId, loginId);
    if (owner && !owner->Is(player)) throw DataError("another account has the id " + loginId);
    auto& credentials = player.Part<Credentials>();
    credentials.loginId = loginId;
    credentials.SetPassword(password);
}

const Command InitCommand("sm_init.php", Init);
const Command LoginCommand("sm_login.php", Login);
const Command LoginCheckCommand("sm_login_check.php", CheckLogin);
const Command RegistCommand("sm_regist.php", Link);
const Preparation RegistPreparation("sm_regist.php", PrepareLink, Credentials::ForgetPreparedHash);
const Command AccountCommand("sm_account.php", TakeOver);
const Preparation AccountPreparation("sm_account.php", PrepareTakeOver, Credentials::ForgetPreparedHash);
const Command PreDeleteCommand("sm_pre_delete_account.php", PrepareDeletion);
const Endpoint DeletionEndpoint(DeletionPath, Delete);
void PrepareGivenLogin(const std::vector<std::string>& words) {
    if (words.size() == 2) Credentials::PreparePassword(words[1]);
}

const SetUpAction LoginSetUp("login", GiveLogin, {PrepareGivenLogin, Credentials::ForgetPreparedHash});

}  // namespace

}  // namespace Server
