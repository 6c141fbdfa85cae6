/*
 * Fills the panel of the selected shop and runs its carousel of pickup prizes. Initialize must
 * have finished before SetShopData is called, because it finds the scroll, the page dots and the
 * three cells that SetShopData and the page callback use. SetShopData rebuilds the prize list and
 * resets the scroll; after that _OnPageUpdate refills the cells around the page in view, and
 * OnFrame turns the page when no one has touched it for a while. The jewel-or-ticket toggle is
 * reported to the owner through SwitchCallback.
 */
#include "shops/alchemy/RenkinDetail.h"

#include "common/GameExtention.h"
#include "common/Localize.h"
#include "common/loader/LoadConfig.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "core//GameManager.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/DownloadImage.h"
#include "ui/paging/MrlScrollRect.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Renkin {

using namespace Parts::Alchemy;
using Global::MrlSE;

REGISTER_COMPONENT(RenkinPrize);
REGISTER_COMPONENT(RenkinDetail);

namespace {

constexpr int CompanionDetailOrder = UISortOrder::NestedModal;

// Plain concatenation adds no slash, so the base or the path has to bring it.
std::string DownloadPath(const std::string& path) { return Common::Loader::LoadConfig::DownloadURL + path; }

}  // namespace

// ---- A cell

void RenkinPrize::Initialize(const Ref<ThumbnailManager>& thumbMgr, const Callback<>& action) {
    _thumbMgr = thumbMgr;
    _RIMG_item = Find<RawImage>("RIMG_item");
    _TX_text = Find<Text>("TX_text");
    _TX_name = Find<Text>("TX_name");
    _IMG_new = Owner()->Find("IMG_new");
    _DetailBtn = Owner()->Find("detail");
    // The callback is captured by value because the reference parameter is gone by the time the
    // button is clicked.
    Owner()->GetOrAddComponent<Button>()->onClick.Add(this, [action] { action.CallIfSet(); });
    Owner()->SetActive(true);
}

// Parts that Initialize did not find are passed over, so a cell laid out without one of them still
// shows the rest.
void RenkinPrize::SetData(const std::string& path, const std::string& name, const std::string& txt, bool isNew,
                          bool isOtomo) {
    if (_TX_text) _TX_text->SetText(txt);
    if (_TX_name) _TX_name->SetText(name);
    if (_IMG_new) _IMG_new->SetActive(isNew);
    if (_RIMG_item && _thumbMgr) _thumbMgr->LoadImage(_RIMG_item, path);
    if (_DetailBtn) _DetailBtn->SetActive(isOtomo);
}

// ---- The panel

Routine RenkinDetail::Initialize(Ref<ThumbnailManager> thumbMgr) {
    _thumbMgr = std::move(thumbMgr);
    _period = Owner()->Find("period");
    _TX_period = Find<Text>("period/TX_period");
    _TX_caption = Find<Text>("TX_caption");
    _BTN_Guide_L = Owner()->Find("BTN_Guide_L");
    _BTN_Guide_R = Owner()->Find("BTN_Guide_R");
    _RIMG_renkin_title = Find<RawImage>("RIMG_renkin_title");
    campaign_bannerList = {Find<RawImage>("RIMG_campaign_banner1"), Find<RawImage>("RIMG_campaign_banner2")};
    _Pickup = Owner()->Find("Scroll View");
    _Toggle = Owner()->Find("toggle");
    _TG_Category01 = Find<Toggle>("toggle/TG_Category01");
    _TG_Category02 = Find<Toggle>("toggle/TG_Category02");

    PrizeScroll = Require<MrlScrollRectPage>("Scroll View");
    PrizeScroll->InitializePage(PageWidth, 0, Bind(this, &RenkinDetail::_OnPageUpdate),
                                Bind(this, &RenkinDetail::_OnPageEnd), 0, Parts::MrlScrollRectPage::UseType::Normal);
    co_await Until([scroll = PrizeScroll] { return scroll->IsDone(); });
    PrizeScroll->IsRound = true;

    // Dots are numbered from 1 and the search ends at the first missing number, so a gap in the
    // numbering hides the dots after it.
    for (int no = 1;; ++no) {
        const auto dot = Find<Toggle>(fmt::format("pageControl/TG_pageControl{}", no));
        if (!dot) break;
        PageDotList.push_back(dot);
    }

    // The cell in the scene serves as the first of the three and as the template for the other
    // two. It has already been given its component when it is cloned, hence GetOrAddComponent.
    const auto cell = Owner()->Require("Scroll View")->Require("renkin_prize_info");
    for (int k = 0; k < CellCount; ++k) {
        const auto object = k == 0 ? cell : cell->Clone(cell->Parent());
        const auto prize = object->GetOrAddComponent<RenkinPrize>();
        prize->Initialize(_thumbMgr, Bind(this, &RenkinDetail::OnPrizeClick));
        PrizeList.push_back(prize);
    }

    // One toggle is enough to hear both choices: on means jewels and off means tickets.
    if (_TG_Category01) _TG_Category01->onValueChanged.Add(this, Bind(this, &RenkinDetail::_OnSwitch));
    if (_BTN_Guide_L) _BTN_Guide_L->GetComponent<Button>()->onClick.Add(this, Bind(this, &RenkinDetail::_OnL));
    if (_BTN_Guide_R) _BTN_Guide_R->GetComponent<Button>()->onClick.Add(this, Bind(this, &RenkinDetail::_OnR));
    // Starting the clock here gives the first page its whole interval before OnFrame turns it.
    changeTime = static_cast<float>(Time::Now());
    _isReady = true;
}

std::vector<Ref<Prize>> RenkinDetail::Pickups(const Shop& shop) {
    std::vector<Ref<Prize>> pickups;
    for (const auto& prize : shop.Prizes) {
        if (prize && (prize->CMFlag == 2 || prize->CMFlag == 3)) pickups.push_back(prize);
    }
    return pickups;
}

std::string RenkinDetail::PeriodText(int startTime, int endTime) {
    return Format::Fill(Localize("{0} ～ {1}まで"), DateTime::Local(startTime).Format("yyyy/MM/dd"),
                        DateTime::Local(endTime).Format("yyyy/MM/dd HH:mm "));
}

// A null shop is stored and the panel otherwise left as it was. The steps below can be repeated
// for another shop, since they reset what the previous one left.
void RenkinDetail::SetShopData(const Ref<Shop>& shop) {
    ShopData = shop;
    if (!shop) return;
    if (_RIMG_renkin_title) DownloadImage::LoadImage(_RIMG_renkin_title, DownloadPath(shop->LogoImgPath));
    for (int i = 0; i < CountOf(campaign_bannerList); ++i) {
        const auto& banner = campaign_bannerList[i];
        if (!banner) continue;
        // With one banner in the shop, slot 0 is shown and slot 1 hidden.
        const bool isShown = CountOf(shop->PriceBanners) > i;
        banner->Owner()->SetActive(isShown);
        // The panel asks for the "_sp" variant of the picture: "a.png" is loaded as "a_sp.png".
        if (isShown)
            DownloadImage::LoadImage(banner, DownloadPath(Strings::Replace(shop->PriceBanners[i], ".png", "_sp.png")));
    }

    std::string caption = TabToUGUIText(shop->Desc);
    for (const auto& desc : shop->PriceDescs) caption += "\n" + TabToUGUIText(desc);
    if (_TX_caption) _TX_caption->SetText(caption);

    if (_period) {
        // An end time below 1 means the shop has no period to show.
        _period->SetActive(shop->EndTime >= 1);
        if (shop->EndTime >= 1 && _TX_period) _TX_period->SetText(PeriodText(shop->StartTime, shop->EndTime));
    }

    bool hasJewel = false, hasTicket = false;
    for (const auto& price : shop->Prices) {
        hasJewel |= price->PayType == PayType::Jewel;
        hasTicket |= price->PayType == PayType::Ticket;
    }
    // The switch makes sense only if the shop takes both payments; without it IsPayTypeFillter
    // lets any type through.
    isSwitch = hasJewel && hasTicket;
    if (_Toggle) _Toggle->SetActive(isSwitch);

    // The list is replaced before the scroll is touched, because _OnPageUpdate reads it to fill
    // the cells.
    PrizeDataList = Pickups(*shop);
    const int n = CountOf(PrizeDataList);
    PrizeScroll->SetPageAndNum(n, 0, 0, 0);
    PrizeScroll->SetPagerPos(0, 3000, 0);
    currentPage = 0;
    for (int i = 0; i < n; ++i) {
        if (i >= CountOf(PageDotList)) {
            // Missing dots are cloned from the first, so Initialize must have found at least one.
            // The handle is copied because push_back may move the vector's contents.
            const auto first = PageDotList.front();
            const auto copy = first->Owner()->Clone(first->Owner()->Parent())->GetComponent<Toggle>();
            // The clone may copy a lit dot; switching it off without notice keeps listeners from
            // scrolling.
            copy->SetIsOnWithoutNotify(false);
            PageDotList.push_back(copy);
        }
        const auto& dot = PageDotList[i];
        dot->Owner()->SetActive(true);
        // Dots are reused from shop to shop, and without clearing them their handlers would pile
        // up.
        dot->onValueChanged.Clear();
        dot->onValueChanged.Add(this, Bind(this, [this, i](bool isOn) {
                                    if (!isOn) return;
                                    _ScrollTo(i);
                                    changeTime = static_cast<float>(Time::Now());
                                }));
    }
    if (_Pickup) _Pickup->SetActive(n > 0);
    for (int i = n; i < CountOf(PageDotList); ++i) PageDotList[i]->Owner()->SetActive(false);
    if (n == 0) {
        if (_BTN_Guide_L) _BTN_Guide_L->SetActive(false);
        if (_BTN_Guide_R) _BTN_Guide_R->SetActive(false);
    }
}

void RenkinDetail::_ScrollTo(int page) {
    if (PrizeScroll && page != PrizeScroll->HIndex()) PrizeScroll->SetPageAndScroll(page, 0);
}

Routine RenkinDetail::_OnPageUpdate(int h, int) {
    // The three cells are moved to the pages before, at and after h. For h = 0 their centres lie
    // at -454, 454 and 1362.
    _curPage = h;
    const int n = CountOf(PrizeDataList);
    if (n == 0) {
        if (_BTN_Guide_L) _BTN_Guide_L->SetActive(false);
        if (_BTN_Guide_R) _BTN_Guide_R->SetActive(false);
        co_return;
    }
    for (int k = 0; k < CellCount; ++k) {
        const int position = h - 1 + k;
        const auto& cell = PrizeList[k];
        Parts::MrlScrollRect::Place(cell->Owner(), position * PageWidth + PageWidth / 2,
                                    PrizeScroll->Owner()->Size().y / 2);
        // The remainder of a negative number is negative in C++, so n is added back: with four
        // prizes, position -1 gives -1 + 4 = 3, the last prize.
        const auto& prize = PrizeDataList.at(((position % n) + n) % n);
        const auto data = Utility::GetUtilityItemData(prize->Type, prize->Value, 1);
        const std::string desc = prize->Desc.empty() ? data->Desc : prize->Desc;
        cell->SetData(data->Thumbnail, data->Name, Utility::ReplaceText(desc), prize->IsNewComer,
                      static_cast<bool>(prize->otomo));
    }
    // The dots follow the scroll here. Notifying them would call _ScrollTo in turn.
    if (h < CountOf(PageDotList)) PageDotList[h]->SetIsOnWithoutNotify(true);
    for (int i = 0; i < CountOf(PageDotList); ++i) {
        if (i != h) PageDotList[i]->SetIsOnWithoutNotify(false);
    }
    if (_BTN_Guide_L) _BTN_Guide_L->SetActive(h > 0);
    if (_BTN_Guide_R) _BTN_Guide_R->SetActive(h < n - 1);
    co_await NextFrame();
}

// Restarts the interval and takes over the page the player stopped at, so that the next automatic
// turn goes on from there.
void RenkinDetail::_OnPageEnd() {
    changeTime = static_cast<float>(Time::Now());
    currentPage = _curPage;
}

void RenkinDetail::OnFrame() {
    if (!_isReady || PrizeDataList.empty() || !PrizeScroll) return;
    const float now = static_cast<float>(Time::Now());
    // While a finger holds the carousel the clock is kept at zero, so it does not turn right after
    // release.
    if (PrizeScroll->IsDragging()) {
        changeTime = now;
        return;
    }
    const float passed = now - changeTime;
    if (passed <= IntervalTime) return;
    currentPage = (currentPage + 1) % CountOf(PrizeDataList);
    _ScrollTo(currentPage);
    changeTime = now + (passed - IntervalTime);
}

void RenkinDetail::_OnL() {
    GameManager::PlaySE(MrlSE::se0000);
    PrizeScroll->AddHScroll(-1, true);
}

void RenkinDetail::_OnR() {
    GameManager::PlaySE(MrlSE::se0000);
    PrizeScroll->AddHScroll(1, true);
}

// viewPayType is updated before the callback so that a listener asking IsPayTypeFillter gets the
// new choice. Choosing the current type again makes no sound and no call.
void RenkinDetail::_OnSwitch(bool isStone) {
    const PayType chosen = isStone ? PayType::Jewel : PayType::Ticket;
    if (chosen == viewPayType) return;
    GameManager::PlaySE(MrlSE::se0001);
    viewPayType = chosen;
    SwitchCallback.CallIfSet(ShopData);
}

// The three cells share this handler, so the prize is taken from the page in view, not from the
// cell clicked. Prizes without an otomo have no detail to open.
void RenkinDetail::OnPrizeClick() {
    if (_curPage < 0 || _curPage >= CountOf(PrizeDataList)) return;
    const auto& prize = PrizeDataList[_curPage];
    if (!prize->otomo) return;
    GameManager::PlaySE(MrlSE::se0000);
    Otomo::OtModalOtomoDetail::Create(prize->otomo, prize->otomoMaxArousal, {}, true, CompanionDetailOrder);
}

// ---- The markup

std::string RenkinDetail::TabToUGUIText(std::string src) {
    // Works in place on the text: <font color="#f00">A</font> first becomes
    // <color="#f00">A</font>, and the loop below then swaps the closing tag for </color>.
    src = Strings::Replace(src, "<font ", "<");
    src = Strings::Replace(src, "\"+ ", "\"2");
    // A stack of the closing tags still owed. Since </font> does not say what it closes, the tag
    // opened last supplies the answer, which keeps nested tags in order.
    std::vector<std::string> closers;
    constexpr std::string_view FontEnd = "</font>";
    for (std::size_t position = 0;;) {
        const std::size_t size = src.find("<size", position);
        const std::size_t color = src.find("<color", position);
        const std::size_t end = src.find(FontEnd, position);
        const std::size_t first = std::min({size, color, end});
        if (first == std::string::npos) break;
        if (first == size) {
            closers.push_back("</size>");
            position = size + 5;
        } else if (first == color) {
            closers.push_back("</color>");
            position = color + 6;
        } else {
            src.erase(end, FontEnd.size());
            position = end;
            // A </font> with nothing open is simply dropped. Otherwise the scan resumes 7
            // characters on, which is past </size> or on the final '>' of </color>, so no tag is
            // missed.
            if (!closers.empty()) {
                src.insert(end, closers.back());
                closers.pop_back();
                position = end + FontEnd.size();
            }
        }
    }
    // A sign and one digit is a size relative to 20; the result keeps the text's length.
    for (std::size_t i = 0; i + 1 < src.size(); ++i) {
        const char sign = src[i];
        const char digit = src[i + 1];
        if ((sign != '+' && sign != '-') || digit < '0' || digit > '9') continue;
        // The value runs from 11 for "-9" to 29 for "+9", so it has two digits and fits the two
        // characters it replaces.
        const int value = 20 + (sign == '+' ? 1 : -1) * (digit - '0');
        src[i] = static_cast<char>('0' + value / 10);
        src[i + 1] = static_cast<char>('0' + value % 10);
        ++i;
    }
    // Tags left open are closed at the end, the innermost first.
    for (auto closer = closers.rbegin(); closer != closers.rend(); ++closer) src += *closer;
    return src;
}

}  // namespace MrlApp::Scenes::Renkin
