/*
 * Shows promotional banners in turn and opens the current one's link when tapped. The list and the
 * current id live in a Banner kept in the game's volatility data, so other code can query them
 * through GetPRBanner. OnFrame counts time and asks the rotation for a neighbour, and _Show puts
 * up its picture from the cache or by download. A finished drag sets the direction and makes the
 * turn due at once.
 */
#include "farm/ui/frames/UIPRBanner.h"

#include "common/loader/LoadConfig.h"
#include "core/dialogs/ModalWebview.h"
#include "core/dialogs/UIUtility.h"
#include "data/UISortOrder.h"
#include "platform/input/Gestures.h"
#include "platform/net/Url.h"
#include "platform/ui/RawImage.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(UIPRBanner);

// Keeps the place when the current banner is still listed: id 7 stays current in 3, 7, 9, but a
// list of 3, 9 starts at 3. An empty list gives -1.
void UIPRBanner::Banner::SetBanners(std::vector<Ref<PRBanner>> banners) {
    _banners = std::move(banners);
    if (!_CurrentIndex()) curId = IsValid() ? _banners.front()->id : -1;
}

bool UIPRBanner::Banner::IsType(BannerType type) const {
    return std::ranges::any_of(_banners, [type](const Ref<PRBanner>& banner) { return banner->type == type; });
}

// The place is kept as an id and searched for each time, so it survives a new list. Ids must be
// distinct, as the first match is taken.
std::optional<int> UIPRBanner::Banner::_CurrentIndex() const {
    const auto found = std::ranges::find(_banners, curId, [](const Ref<PRBanner>& banner) { return banner->id; });
    return found == _banners.end() ? std::nullopt : std::optional<int>(found - _banners.begin());
}

Ref<PRBanner> UIPRBanner::Banner::Current() const {
    const auto index = _CurrentIndex();
    return index ? _banners.at(*index) : nullptr;
}

Ref<PRBanner> UIPRBanner::Banner::Next() { return _MoveTo(_CurrentIndex().value_or(-1) + 1); }

// When the current id is not found, this goes to index -1 and so to the last banner, whereas Next
// goes to the first.
Ref<PRBanner> UIPRBanner::Banner::Prev() { return _MoveTo(_CurrentIndex().value_or(0) - 1); }

Ref<PRBanner> UIPRBanner::Banner::_MoveTo(int index) {
    if (!IsValid()) return nullptr;
    // Wraps at both ends for an index from -1 to the count: of three banners, -1 gives (-1 + 3) %
    // 3 = 2 and 3 gives 0.
    const Ref<PRBanner>& banner = _banners.at((index + CountOf(_banners)) % CountOf(_banners));
    curId = banner->id;
    return banner;
}

// Null until UpdatePRBanner has run, so callers test the result.
Ref<UIPRBanner::Banner> UIPRBanner::GetPRBanner() { return GameManager::GetVolatilityData<Ref<Banner>>(BannerId); }

void UIPRBanner::UpdatePRBanner(std::vector<Ref<PRBanner>> banners) {
    if (!GetPRBanner()) GameManager::SetVolatilityData<Ref<Banner>>(BannerId, Make<Banner>());
    GetPRBanner()->SetBanners(std::move(banners));
}

void UIPRBanner::OnCreate() {
    _rawImage = Require<RawImage>("RIMG_Banner");
    _gestureTap = Owner()->AddComponent<TapGesture>();
    _gesture = Owner()->AddComponent<TransformGesture>();
    _gesture->allowsPinch = false;
    _gesture->onTransformStarted.Add(Bind(this, &UIPRBanner::_TransformStartedHandler));
    _gesture->onTransformed.Add(Bind(this, &UIPRBanner::_TransformHandler));
    _gesture->onTransformCompleted.Add(Bind(this, &UIPRBanner::_TransformCompleatedHandler));
}

void UIPRBanner::OnFrame() {
    _nowTime += Time::Delta();
    if (_nowTime < _nextTime) return;
    _nowTime = 0;
    // With nothing to show, it looks again after a second; otherwise _Show replaces this with the
    // banner's own time.
    _nextTime = 1;
    const Ref<Banner> rotation = GetPRBanner();
    // The exchange resets the direction, so a backward turn happens once and the rotation then
    // runs forward. IsValid is checked first because Next and Prev return null for an empty list.
    if (rotation && rotation->IsValid()) _Show(*(std::exchange(_isNext, true) ? rotation->Next() : rotation->Prev()));
}

void UIPRBanner::_Show(const PRBanner& banner) {
    // A late picture would stand over another banner's link.
    StopAndClear(_download);
    _nextTime = static_cast<float>(banner.time);
    const std::string url = LoadConfig::DownloadURL + banner.imageUrl;
    if (const Ref<Texture> cached = _chacheImages.Get(url)) {
        _rawImage->texture = cached;
        _rawImage->Owner()->SetActive(true);
    } else {
        _download = DownloadImage::LoadImage(_rawImage, url, Bind(this, &UIPRBanner::_AddCallbackTexture));
    }
}

void UIPRBanner::_AddCallbackTexture(const Ref<Texture>& tex) {
    // Stored under the texture's name while _Show looks up by full address, so a hit depends on
    // the two being equal.
    if (!_chacheImages.contains(tex->name)) _chacheImages.Add(tex->name, tex);
}

void UIPRBanner::_TransformHandler() { _deltaPosX = _gesture->DeltaPosition().x; }

void UIPRBanner::_TransformCompleatedHandler() {
    // Makes the waiting time count as used up, so the next OnFrame turns the banner without delay.
    _nowTime = _nextTime;
    _isNext = _deltaPosX > 0;
}

Routine UIPRBanner::OnTapped() {
    const Ref<Banner> rotation = GetPRBanner();
    // Held by its own reference, as the rotation may move on while the page is open. A banner
    // without a web link ignores the tap.
    const Ref<PRBanner> banner = rotation ? rotation->Current() : nullptr;
    if (!banner || !Url::IsWeb(banner->linkUrl)) co_return;
    const auto wait = UI::UIUtility::CreateWaitProcedure();
    UI::ModalWebview::Create(banner->linkUrl, wait->EndModal(), UISortOrder::MainMenuOnModal);
    co_await wait;
}

}  // namespace MrlApp::Scenes::Farm
