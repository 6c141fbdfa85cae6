/*
 * Keeps what one player has done with others and works out what they may still do today. Relations
 * holds the stored contacts, and Standing reads them for a viewer and an owner without changing
 * them. Board and Diary store their entries newest first through one capped insert. Text that
 * players type is checked by the functions at the end, which refuse the request when it does not
 * fit.
 */
#include "server/game/Social.h"

#include "data/user/UserSearch.h"

#include <algorithm>

namespace Server {

namespace {

constexpr std::size_t MaxKept = 100;
constexpr int NicknameMinLength = 4, NicknameMaxLength = 8;

// The oldest entry drops off once there are more than MaxKept.
template <class T>
void PutFirst(std::vector<T>& list, T entry) {
    list.insert(list.begin(), std::move(entry));
    if (list.size() > MaxKept) list.pop_back();
}

}  // namespace

// Returns a copy, so looking at a stranger stores no contact.
Relations::Contact Relations::With(const Player& other) const {
    const auto found = std::ranges::find(contacts, other.account.Id(), &Contact::account);
    return found == contacts.end() ? Contact() : *found;
}

// Stores a contact for a stranger. The reference points into the vector, so adding another contact
// may invalidate it.
Relations::Contact& Relations::EditWith(const Player& other) {
    const auto found = std::ranges::find(contacts, other.account.Id(), &Contact::account);
    if (found != contacts.end()) return *found;
    contacts.emplace_back().account = other.account.Id();
    return contacts.back();
}

Standing::Standing(const Player& viewer, const Player& owner) {
    using Search::Relation;
    const int today = DayOf(viewer.request.now);
    const auto& relations = viewer.Part<Relations>();
    const Relations::Contact contact = relations.With(owner);
    relation = static_cast<std::int16_t>(viewer.Is(owner)     ? Relation::Self
                                         : contact.isFavorite ? Relation::Favorite
                                                              : Relation::Other);
    isGuildMate = viewer.IsGuildMateOf(owner);
    hasVisited = contact.visits.On(today) > 0;
    helpsGiven = contact.helps.On(today);
    helpsGivenInAll = relations.helps.On(today);
    // For anyone but a guild mate, helpsLeft and presentsLeft stay 0.
    if (!isGuildMate) return;
    // The tighter limit decides: 3 helps to this owner and 49 in all leave min(2, 1) = 1.
    helpsLeft = std::min(Relations::HelpsPerOwner - helpsGiven, Relations::HelpsInAll - helpsGivenInAll);
    presentsLeft = Relations::PresentsPerOwner - contact.presents.On(today);
}

void Board::Write(const Player& writer, const std::string& text) {
    PutFirst(messages, {++lastId, writer.account.Id(), text, writer.request.now});
}

// Ids only grow, so comparing with readId is enough. The owner's own messages do not count, nor do
// those that have dropped off.
int Board::UnreadBy(int owner) const {
    return static_cast<int>(std::ranges::count_if(
        messages, [&](const Message& message) { return message.id > readId && message.writer != owner; }));
}

void Diary::Write(Kind kind, int time, const std::string& subject, const std::string& text) {
    const auto entry = Make<ResponsePlayNotice>();
    // The front entry has the highest id, and only the back is ever dropped, so one more than it
    // is free.
    entry->id = entries.empty() ? 1 : entries.front()->id + 1;
    entry->type = kind;
    entry->subject = subject;
    entry->text = text;
    // Only a text of more than one line has more to show than its first.
    entry->is_detail = text.find('\n') != std::string::npos ? 1 : 0;
    entry->time = time;
    PutFirst(entries, entry);
}

// Length is in UTF-16 units, so a character outside the basic plane counts as two. Blank text is
// refused only if a minimum is set, and the text comes back untrimmed.
std::string TypedText(const Request& request, std::string_view field, int minLength, int maxLength) {
    const std::string text = request.Text(field);
    const int length = Utf8::Utf16Length(text);
    if (minLength > 0 && Strings::Trim(text).empty()) Refuse(ResponseCode::NgTextEmpty, "Please write something.");
    if (length < minLength || length > maxLength)
        Refuse(ResponseCode::NgTextLong, fmt::format("Please use {} to {} characters.", minLength, maxLength));
    const auto isUnprintable = [](char32_t letter) {
        // U+FFFD is what decoders commonly put in place of malformed bytes. Tabs are refused too,
        // but line feeds pass.
        return (letter < U' ' && letter != U'\n') || letter == U'\uFFFD';
    };
    if (std::ranges::any_of(Utf8::Decode(text), isUnprintable))
        Refuse(ResponseCode::NgTextNotPrint, "Some of those characters cannot be used.");
    return text;
}

std::string TypedNickname(const Request& request) {
    const std::string nickname = TypedText(request, "nickname", NicknameMinLength, NicknameMaxLength);
    // TypedText lets line feeds through, so a name needs its own check.
    if (Strings::Contains(nickname, "\n")) Refuse(ResponseCode::NgTextNotPrint, "A name has only one line.");
    return nickname;
}

}  // namespace Server
