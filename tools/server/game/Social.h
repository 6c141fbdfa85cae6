#pragma once

#include "data/response/ProfileReplies.h"
#include "server/game/Player.h"

// What is between players.
namespace Server {

// A player's dealings with the others.
struct Relations : Object {
    static constexpr auto PartName = "relations";
    // Each for one day.
    static constexpr int HelpsPerOwner = 5, HelpsInAll = 50, PresentsPerOwner = 10, VisitBonuses = 10;

    struct Contact {
        int account = 0;
        bool isFavorite = false;
        DailyCount visits, helps, presents;
        FIELDS(account, isFavorite, visits, helps, presents);
    };

    std::vector<Contact> contacts;
    DailyCount helps, visitBonuses;
    FIELDS(contacts, helps, visitBonuses);

    // A blank one for a stranger.
    Contact With(const Player& other) const;
    Contact& EditWith(const Player& other);
};

// How one player stands to another today.
struct Standing {
    Standing(const Player& viewer, const Player& owner);

    // A Relation.
    std::int16_t relation = 0;
    bool isGuildMate = false;
    bool hasVisited = false;
    int helpsGiven = 0;
    int helpsGivenInAll = 0;
    int helpsLeft = 0;
    int presentsLeft = 0;
};

struct Board : Object {
    static constexpr auto PartName = "board";

    struct Message {
        int id = 0;
        int writer = 0;
        std::string text;
        int time = 0;
        FIELDS(id, writer, text, time);
    };

    int lastId = 0;
    // Newest first.
    std::vector<Message> messages;
    // The newest message that the owner has had listed: the Board button counts those after it.
    int readId = 0;
    FIELDS(lastId, messages, readId);

    void Write(const Player& writer, const std::string& text);
    int UnreadBy(int owner) const;
    void MarkRead() { readId = lastId; }
};

// The play notices, newest first.
struct Diary : Object {
    static constexpr auto PartName = "diary";
    enum Kind { LevelUp = 1, Present = 4 };

    std::vector<Ref<ResponsePlayNotice>> entries;
    FIELDS(entries);

    void Write(Kind kind, int time, const std::string& subject, const std::string& text);
};

// A form field that a player typed, of so many characters.
std::string TypedText(const Request& request, std::string_view field, int minLength, int maxLength);
std::string TypedNickname(const Request& request);

// `count` entries from `start` on, or as many as there are.
template <class T>
std::vector<T> Slice(const std::vector<T>& all, std::int64_t start, std::int64_t count) {
    const auto at = [&](std::int64_t position) {
        return all.begin() + std::clamp<std::int64_t>(position, 0, CountOf(all));
    };
    return {at(start), at(start + std::max<std::int64_t>(count, 0))};
}

// What the fields "start" and "count" ask for.
template <class T>
std::vector<T> AskedSlice(const std::vector<T>& all, const Request& request) {
    return Slice(all, request.Int("start"), request.Int("count"));
}

}  // namespace Server
