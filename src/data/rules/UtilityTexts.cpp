
/*
 * Fetches display texts and turns numbers into strings. Texts can pass through ReplaceText2, which
 * swaps one word for another using a pair cached on first use; ReplaceText converts markup before
 * that step.
 */
#include "data/DataStore.h"
#include "data/GameText.h"
#include "data/rules/Utility.h"
#include "texts/Common.h"

namespace MrlApp::Parts {

namespace {

// Kept, because the common file is away between a return to the title and the next start.
std::string clickWord;
std::string tapWord;

}  // namespace

Ref<TextList> Utility::GetCommonTextList() { return DataStore::GameText->GetTextList(TextLabel::FILE_COMMON); }

std::string Utility::GetText(const Ref<TextList>& texts, int index, bool isReplace) {
    if (!texts) return {};
    return isReplace ? ReplaceText2(texts->Get(index)) : texts->Get(index);
}

std::string Utility::GetCommonText(int index, bool isReplace) { return GetText(GetCommonTextList(), index, isReplace); }

std::string Utility::ReplaceText(std::string_view text) {
    static constexpr std::pair<const char*, const char*> Markup[] = {{"<font color", "<color"},
                                                                     {"</font>", "</color>"},
                                                                     {"<u>", ""},
                                                                     {"</u>", ""},
                                                                     {"<br>", "\n"},
                                                                     {"<Ins>", ""},
                                                                     {"</Ins>", ""}};
    std::string result(text);
    // Replacing just the start of the font tag keeps the colour value behind it in place.
    for (const auto& [from, to] : Markup) result = Strings::Replace(result, from, to);
    return ReplaceText2(result);
}

std::string Utility::ReplaceText2(std::string_view text) {
    if (clickWord.empty()) {
        // Passing false matters: with true, GetText would call back into ReplaceText2 while
        // clickWord is still empty, without end.
        clickWord = GetCommonText(TextLabel::COMMON_DETAIL_DESC_CLICK, false);
        tapWord = GetCommonText(TextLabel::COMMON_DETAIL_DESC_TAP, false);
    }
    // While the word is empty, the text stays as it is and the next call looks the pair up again.
    return clickWord.empty() ? std::string(text) : Strings::Replace(text, clickWord, tapWord);
}

// A negative max means no cap. For 1200 with a max of 999 the result is "999+", or "999" when
// overSymbol is given and shown instead.
std::string Utility::GetNumString(int num, int max, bool isComma, const Handle<SceneObject>& overSymbol) {
    const bool isOver = max >= 0 && num > max;
    if (overSymbol) overSymbol->SetActive(isOver);
    const int shown = isOver ? max : num;
    return (isComma ? Format::Grouped(shown) : std::to_string(shown)) + (isOver && !overSymbol ? "+" : "");
}

std::vector<std::string> Utility::CreateNumStringList(int max) { return CreateNumStringListAll(std::min(max, 100)); }

std::vector<std::string> Utility::CreateNumStringListAll(int max) {
    if (max < 1) return {"0"};
    std::vector<std::string> numbers;
    // A max of 250 gives 1 to 9, 10 to 90 in tens, 100, 200 and then 250 itself. The 64-bit
    // counter can step past the largest int.
    for (std::int64_t number = 1; number < max; number += number < 10 ? 1 : number < 100 ? 10 : 100)
        numbers.push_back(std::to_string(number));
    numbers.push_back(std::to_string(max));
    return numbers;
}

}  // namespace MrlApp::Parts
