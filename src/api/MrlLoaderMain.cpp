#include "api/MrlLoaderMain.h"

#include "api/GameAPIUtility.h"
#include "api/MirrelSerializer.h"
#include "common/BuildType.h"
#include "common/Localize.h"
#include "common/loader/LoadConfig.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "core/SystemError.h"
#include "data/response/AccountReplies.h"
#include "data/response/MirrelException.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserVersion.h"
#include "platform/net/Http.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(MrlLoaderMain);

using namespace Types::Response;

namespace {

constexpr int UrlSetTries = 3;
// All the tries together wait no longer than one command may.
constexpr double UrlSetSeconds = GameAPIUtility::CommandLimits.deadlineSeconds;

using GameAPIUtility::CommandLimits;

WebForm UrlSetForm() {
    using namespace GameAPIUtility;
    WebForm form;
    form.AddField(RequestKeyTime, Utility::NowUT());
    form.AddField(RequestKeyGameVersion, GameVersion);
    form.AddField(RequestKeyAppVersion, BuildType::AppVersionDefault());
    form.AddField(RequestKeyDataVersion, GameManager::UserData->Version->DataVersion());
    std::string payload;
    return SerializeRequestParameter(form, payload);
}

Ref<ResponseURL> Unwrap(const std::string& text) {
    Ref<ResponseHeader> header;
    try {
        header = FromJson<ResponseHeader>(text);
    } catch (const DataError&) {
        throw MirrelException("ヘッダが解析できないのでエラー");
    }
    if (header->code != ResponseCode::Ok) throw MirrelException(header->code, header->message);
    if (header->st == SerializeType::Unknown) throw MirrelException("シリアライズエラー");
    try {
        return Common::Utility::MirrelSerializer::Deserialize<ResponseURL>(header->data, header->st);
    } catch (const std::exception& error) {
        throw MirrelException(fmt::format(fmt::runtime(Localize("シリアライズエラー:{}")), error.what()));
    }
}

std::array<std::string*, 4> Addresses() {
    return {&LoadConfig::ApiURL, &LoadConfig::DownloadURL, &LoadConfig::AssetDownloadURL, &LoadConfig::ImageURL};
}

// All or none: every later request and bundle goes to these.
void TakeAddresses(const ResponseURL& reply) {
    std::array<std::string, 4> before;
    std::ranges::transform(Addresses(), before.begin(), [](const std::string* address) { return *address; });
    LoadConfig::SetApiUrl(reply.api_url);
    LoadConfig::SetResUrl(reply.res_url, reply.res_ver, reply.img_url);
    for (const std::string* address : Addresses()) {
        if (LoadConfig::IsUsableBase(*address)) continue;
        const std::string refused = *address;
        for (std::size_t i = 0; i < before.size(); ++i) *Addresses()[i] = before[i];
        throw MirrelException("an address that cannot be used: " + refused);  // never shown
    }
}

// False for a reply that holds no URL set.
bool TakeUrlSet(const std::string& text) {
    try {
        const auto reply = Unwrap(text);
        if (reply->header->time != 0) {
            GameManager::ServerTime = reply->header->time;
            Utility::SetServerTime(reply->header->time);
        }
        if (reply->ErrorCode() != ResponseCode::Ok) throw MirrelException(reply->ErrorCode(), reply->Message());
        TakeAddresses(*reply);
        LoadConfig::SetDataVersion(reply->data_version);
        return true;
    } catch (const MirrelException& error) {
        Log::Warning(fmt::format("no URL set: {} {}", error.Code(), Localize(error.OrgMessage())));
    } catch (const NullError&) {
        Log::Warning("no URL set: the reply has no header");
    }
    return false;
}

// The indicator's places, best first: along the foot of the screen and then along its top, each from the middle
// out, since no one place is clear on every screen at every size (the market's pager and Set sail stand at the
// middle of the foot, Options' Undo changes just above it at 1334 x 750). The corners hold the Menu and the ways home.
struct Place {
    float edge;    // 0 at the foot, 1 at the top
    float offset;  // from the middle, in canvas units
};
constexpr Place Places[] = {{0, 0}, {0, -270}, {0, 270}, {1, 0}, {1, -270}, {1, 270}};
constexpr float PlaceMargin = 6;
// Looked at again so often while it shows, as what stands beneath it changes.
constexpr int PlaceCheckFrames = 10;

// On the screen: a text by the letters it draws, cut to what the masks leave.
Rect LettersOnScreen(const Text& text) {
    const SceneObject& object = *text.Owner();
    const Vec2 origin = object.LocalRect().Min();
    const Rect letters = text.Layout().Bounds();
    const Rect drawn = UiQuery::WorldToScreen(object).Bounds(
        object.WorldTransform().Bounds(Rect::Between(origin + letters.Min(), origin + letters.Max())));
    return drawn.Intersection(UiQuery::ShownRect(object));
}

// What a player reads or taps on the canvases drawn beneath the indicator: their words and their controls.
std::vector<Rect> ThingsBeneath(const Canvas& own) {
    const Rect screen = UiQuery::ScreenRect(*own.Owner());
    std::vector<Rect> things;
    for (const Canvas* canvas : Canvas::AllLive()) {
        if (canvas == &own || !canvas->IsSorted() || canvas->sortingOrder >= own.sortingOrder) continue;
        const Handle<Camera> camera = canvas->ViewCamera();
        if (camera && camera->targetTexture) continue;
        if (!UiQuery::IsVisible(*canvas->Owner())) continue;
        for (const auto& text : canvas->Owner()->GetComponentsInChildren<Text>()) {
            if (text->GetText().empty() || !UiQuery::IsVisible(*text->Owner())) continue;
            if (const Rect letters = LettersOnScreen(*text); !letters.IsEmpty()) things.push_back(letters);
        }
        for (const auto& control : canvas->Owner()->GetComponentsInChildren<Selectable>()) {
            if (!UiQuery::IsVisible(*control->Owner())) continue;
            // A list's scroll or a screen-wide catcher of taps is no button that the indicator would hide.
            const Rect shown = UiQuery::ShownRect(*control->Owner());
            if (shown.width * shown.height < screen.width * screen.height / 8) things.push_back(shown);
        }
    }
    return things;
}

float CoveredBy(const Rect& plate, const std::vector<Rect>& things) {
    float covered = 0;
    for (const Rect& thing : things) {
        const Rect both = plate.Intersection(thing);
        covered += both.width * both.height;
    }
    return covered;
}

void PutAt(SceneObject& plate, const Place& place) {
    const Vec2 anchor{0.5f, place.edge};
    plate.SetAnchors(anchor, anchor);
    plate.SetPivot(anchor);
    plate.SetAnchoredPosition({place.offset, place.edge == 0 ? PlaceMargin : -PlaceMargin});
}

}  // namespace

// Stays where it stands while nothing lies beneath it; else goes to the first place that is clear, or, where none
// is, to the one that hides least.
void MrlLoaderMain::_PlaceIndicator() {
    const auto connection = _Connection();
    const auto plate = connection->Find("Plate");
    const auto canvas = connection->GetComponent<Canvas>();
    if (!plate || !canvas) return;
    const std::vector<Rect> things = ThingsBeneath(*canvas);
    const auto coveredAt = [&](const Place& place) {
        PutAt(*plate, place);
        return CoveredBy(UiQuery::ScreenRect(*plate), things);
    };
    if (coveredAt(Places[_place]) == 0) return;
    size_t best = _place;
    float least = -1;
    for (size_t i = 0; i < std::size(Places); ++i) {
        const float covered = coveredAt(Places[i]);
        if (least < 0 || covered < least) {
            best = i;
            least = covered;
        }
        if (covered == 0) break;
    }
    _place = best;
    PutAt(*plate, Places[_place]);
}

Routine MrlLoaderMain::GetStartUrl() {
    LoadConfig::SetApiUrl({});
    const WebForm form = UrlSetForm();
    IsError = false;
    LoadBudget budget(UrlSetSeconds);
    for (int tries = 0; tries < UrlSetTries && !budget.IsSpent(); ++tries) {
        const auto request = HttpRequest::Post(LoadConfig::ApiURL + "sm_url.php", form, budget.For(CommandLimits));
        co_await request;
        budget.Charge(request->RunSeconds());
        if (!request->IsOk()) {
            Log::Warning(fmt::format("no URL set, try {} of {}: {}", tries + 1, UrlSetTries, request->Error()));
            continue;
        }
        IsError = !TakeUrlSet(request->Body());
        co_return;
    }
    IsError = true;
}

void MrlLoaderMain::LoadBegin() {
    _Connection()->SetActive(true);
    // Each showing starts from the best place, wherever the last one ended.
    _place = 0;
    _placeCheckIn = 0;
}

void MrlLoaderMain::LoadEnd() { _Connection()->SetActive(false); }

void MrlLoaderMain::LoadProgress(LoadType currentLoadType, float) {
    const auto connection = _Connection();
    connection->Require<Text>("Text")->SetText(currentLoadType == LoadType::Api ? textConnecting : textLoading);
    if (--_placeCheckIn <= 0) {
        _PlaceIndicator();
        _placeCheckIn = PlaceCheckFrames;
    }
    // In and out once every two seconds.
    connection->GetComponent<CanvasGroup>()->alpha = static_cast<float>(1 - std::abs(std::fmod(Time::Now(), 2) - 1));
}

void MrlLoaderMain::ErrorMessage(const std::string& message, Callback<> endAction) {
    SystemError::Tell(GameManager::Loader(), message, endAction);
}

void MrlLoaderMain::ConfirmErrorMessage(const std::string& message, Callback<> endYesAction, Callback<> endNoAction) {
    SystemError::Ask(GameManager::Loader(), message, endYesAction, endNoAction);
}

void MrlLoaderMain::OnRestart() { GameManager::RestartToTitle(); }

}  // namespace MrlApp::Parts
