/*
 * Shows one help entry as a page and lays touchable links over the glossary words in its text.
 * OnStart loads the pictures and the link template, then CreateHelpPage shows the newest entry of
 * the history. CheckLinkWord yields the marked text with the links' positions in it, and a frame
 * later _PlaceLinks covers the matching glyphs with buttons. A touched link goes through LinkPress
 * and _ChangePage back into CreateHelpPage, which extends the page's own copy of the history.
 * BtnFuncClose hands that copy back to the opener.
 */
#include "help/HelpModaDetail.h"

#include "common/loader/LoaderMain.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "ui/LoadTemplate.h"

namespace MrlApp::Scenes::Global {

REGISTER_COMPONENT(HelpModaDetail);

namespace {

using Glossary = std::vector<Ref<HelpModalList::HelpMainData>>;

// A glossary entry's name before its bracketed addition: "Finds (from the sea)" links as "Finds", without the
// space that English puts before a bracket.
std::u32string CutName(const std::string& name) {
    // Decoding makes each position a whole character, so the cut can't split a multi-byte one. The
    // full-width bracket is tried first, and the first kind found decides.
    std::u32string cut = Utf8::Decode(name);
    for (const char32_t bracket : {U'（', U'('}) {
        if (const auto at = cut.find(bracket); at != cut.npos) {
            cut.resize(at);
            break;
        }
    }
    while (!cut.empty() && cut.back() == U' ') cut.pop_back();
    return cut;
}

// Below 1, linkNo means that no id was given, and the word is compared with the cut names. From 1
// on the id alone decides, so the word may read differently from the entry's name. Without a match
// the word stays highlighted but gets no button.
std::optional<HelpModaDetail::HelpLinkData> AddHelpLinkList(int linkNo, const std::u32string& word, int pos,
                                                            const Glossary& glossary) {
    for (const auto& entry : glossary) {
        if (linkNo < 1 && CutName(entry->help_name) == word)
            return HelpModaDetail::HelpLinkData{Utf8::Encode(word), pos, entry->help_id};
        if (linkNo >= 1 && entry->help_id == linkNo)
            return HelpModaDetail::HelpLinkData{Utf8::Encode(word), pos, linkNo};
    }
    return std::nullopt;
}

}  // namespace

void HelpModaDetail::Create(const HelpModalList::History& history, const Glossary& LinkWordList,
                            const Callback<void(const HelpModalList::History&)>& action, int sortOrder) {
    const auto argument = Make<HelpDetailArgument>();
    argument->History = history;
    argument->LinkWord = LinkWordList;
    argument->ActionEnd = action;
    argument->SortOrder = sortOrder;
    AddScene<HelpModaDetail>(argument);
}

// The first pass takes the ids out of the brackets, the second measures the words in the finished
// text; ids and words pair up by order. "[#0123Fish]" yields the digits 0123 and becomes "[Fish]",
// then the marks replace the brackets. The opening mark has 17 characters, so the index of "Fish"
// is 17.
HelpModaDetail::MarkedText HelpModaDetail::CheckLinkWord(const std::string& source, const Glossary& glossary) {
    std::u32string text = Utf8::Decode(source);
    // Asked before the marks go in, because LinkOpen itself contains a '#'.
    const bool hasIds = text.find(U'#') != text.npos;
    std::vector<int> ids;
    for (std::size_t at = text.find(U'['); at != text.npos;) {
        // "[#0123" carries its target; a shorter tail carries none.
        if (hasIds && at + 6 <= text.size()) {
            std::u32string digits;
            for (const char32_t c : text.substr(at, 6))
                if (c != U'[' && c != U'#') digits += c;
            ids.push_back(Strings::ParseInt(Utf8::Encode(digits)).value_or(0));
            text.erase(at + 1, 5);
        }
        const std::size_t close = text.find(U']', at);
        if (close == text.npos) break;
        at = text.find(U'[', close);
    }
    const std::u32string open = Utf8::Decode(LinkOpen), shut = Utf8::Decode(LinkClose);
    std::u32string marked;
    for (const char32_t c : text) marked += c == U'[' ? open : c == U']' ? shut : std::u32string(1, c);

    MarkedText result{Utf8::Encode(marked), {}};
    std::size_t from = 0;
    for (int span = 0;; ++span) {
        const std::size_t start = marked.find(open, from);
        const std::size_t end = start == marked.npos ? marked.npos : marked.find(shut, start);
        if (start == marked.npos || end == marked.npos) break;
        const std::size_t wordAt = start + open.size();
        if (end <= wordAt) break;
        const int linkNo = span < CountOf(ids) ? ids.at(span) : 0;
        if (const auto link =
                AddHelpLinkList(linkNo, marked.substr(wordAt, end - wordAt), static_cast<int>(wordAt), glossary))
            result.links.push_back(*link);
        from = end + shut.size();
    }
    return result;
}

Routine HelpModaDetail::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<HelpDetailArgument>();
    if (!_argument) co_return;
    SetModalSceneData(SceneName, CanvasName, _argument->SortOrder);
    _canvas = Require(CanvasName);
    GameManager::SetBackTransBG(true, _argument->SortOrder - 1);

    ImageData = GameManager::Loader()->LoadResource(ImageBundle);
    co_await ImageData;
    co_await Parts::LoadTemplate(HelpModalList::PrefabBundle, LinkPrefab,
                                 Bind(this, [this](Ref<Template> loaded) { _linkPrefab = loaded; }));

    _ClearLinks();
    SetPushButon("BTN_Close", Bind(this, &HelpModaDetail::BtnFuncClose));
    text_title = Require<Text>("name_bg/TX_name");
    img_banner = Require<RawImage>("items/details/RIMG_image");
    text_help = Require<Text>("items/details/TX_text");
    sclRect = Require<ScrollView>("mask");
    SetActiveObject("BTN_back", isHistoryOn);
    SetActiveObject("BTN_next", isHistoryOn);
    History = _argument->History;
    // An empty history gives -1 here, which does no harm: CreateHelpPage returns before it looks
    // up the page.
    page = CountOf(History) - 1;
    CreateHelpPage(nullptr);
    SetPushEnable(true);
    _canvas->SetActive(true);
}

void HelpModaDetail::_ClearLinks() {
    for (const auto& button : std::exchange(_linkButtons, {}))
        if (button) button->Destroy();
    _links.clear();
}

// Null shows the entry at page; an entry first becomes the newest in the history, unless it
// already is. page is taken from the count after the append, because at the limit of 10 the oldest
// entry drops out: the count stays 10 and page stays 9.
void HelpModaDetail::CreateHelpPage(const Ref<HelpModalList::HelpMainData>& given) {
    _ClearLinks();
    if (given) {
        if (!History.empty() && History.back()->help_id == given->help_id) {
            page = CountOf(History) - 1;
        } else {
            HelpModalList::AddHistory(History, given);
            page = CountOf(History) - 1;
        }
    }
    if (History.empty()) return;
    const auto& entry = History.at(page);
    text_title->SetPlainText(entry->help_name);
    // The bundle packs its pictures into a sheet: the raw image shows its part of it, at its own size.
    Ref<Sprite> picture;
    if (!entry->image.empty() && ImageData) picture = ImageData->Load<Sprite>(entry->image);
    img_banner->texture = picture ? picture->texture : nullptr;
    if (picture) {
        img_banner->uvRect = picture->Uv();
        img_banner->Owner()->SetSize(picture->size);
    }
    img_banner->Owner()->SetActive(static_cast<bool>(picture));
    // The indexes in the links count into marked.text, so the text shown must be this very string.
    const MarkedText marked = CheckLinkWord(entry->text, _argument->LinkWord);
    text_help->SetText(marked.text);
    _links = marked.links;
    StartRoutine(this, UpdateModal());
}

Routine HelpModaDetail::UpdateModal() {
    _canvas->SetActive(true);
    // Gives the text just set a frame to be laid out before its glyphs are measured.
    co_await NextFrame();
    _PlaceLinks();
}

void HelpModaDetail::_PlaceLinks() {
    if (!_linkPrefab) return;
    const auto& layout = text_help->Layout();
    const auto& glyphs = layout.Glyphs();
    const Vec2 origin = text_help->Owner()->LocalRect().Min();
    for (const HelpLinkData& link : _links) {
        const int length = Utf8::Length(link.word);
        // link.index counts characters of the marked text, marks included, while the loop below
        // counts glyphs; sourceIndex leads from one to the other.
        const auto first = std::ranges::find(glyphs, link.index, &TextLayout::Glyph::sourceIndex);
        if (first == glyphs.end()) continue;
        const int at = static_cast<int>(first - glyphs.begin());
        // A word broken over two lines takes a button on each.
        for (int i = at; i < at + length && i < CountOf(glyphs);) {
            Rect rect = layout.GlyphRect(i);
            const int line = glyphs.at(i).line;
            // Widens the rectangle along one line. For a word of 5 characters at glyph 40, with a
            // line break after glyph 42, the first button covers 40 to 42 and the next 43 to 44.
            for (++i; i < at + length && i < CountOf(glyphs) && glyphs.at(i).line == line; ++i)
                rect = rect.Union(layout.GlyphRect(i));
            const auto button = _linkPrefab->Instantiate(text_help->Owner());
            button->SetSize(rect.Size());
            button->SetLocalPosition(origin + rect.Center());
            if (const auto image = button->GetComponent<Image>()) image->color = Color(0, 0, 0, 0);
            AddImgTouch(button, link.helpId, Bind(this, &HelpModaDetail::LinkPress), [](int) {});
            _linkButtons.push_back(button);
        }
    }
}

void HelpModaDetail::LinkPress(int key) {
    const auto target = std::ranges::find(_argument->LinkWord, key, &HelpModalList::HelpMainData::help_id);
    if (target == _argument->LinkWord.end() || !CheckPushEnable()) return;
    StartRoutine(this, _ChangePage(*target));
}

// The entry is passed by value so that the routine still holds it after the wait. The canvas stays
// hidden until UpdateModal, started from CreateHelpPage, shows it again.
Routine HelpModaDetail::_ChangePage(Ref<HelpModalList::HelpMainData> entry) {
    _ClearLinks();
    img_banner->Owner()->SetActive(false);
    text_help->SetText("");
    _canvas->SetActive(false);
    co_await NextFrame();
    sclRect->SetVerticalNormalizedPosition(1);
    CreateHelpPage(entry);
    SetPushEnable(true);
}

void HelpModaDetail::BtnFuncClose() {
    if (!CheckPushEnable() || std::exchange(_isClosed, true)) return;
    GameManager::PlaySE_Cansel();
    // Runs before this scene is deleted, while History still exists. If the list was opened at an
    // entry, this call closes the list too.
    _argument->ActionEnd.CallIfSet(History);
    GameManager::Loader()->UnloadResource(ImageBundle);
    GameManager::SetBackTransBG(false);
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Global
