#pragma once

#include "common/Prelude.h"

// The comic pages' own little language, read without the game: balloons of up to three lines, with markers for who
// speaks, who leaves, who turns round, faces and sounds.
namespace MrlApp::Scenes::Quest::ComicScript {

struct ComicData {
    int m_commicId = 0;
    int m_pageNo = 0;
    // Each line followed by "\n".
    std::string m_msg;
    std::string m_name;
    std::vector<int> m_pupArray;
    std::vector<int> m_hidArray;
    std::vector<int> m_revArray;
    std::vector<std::string> m_seArray;
    std::vector<std::pair<int, int>> m_emoteArray;

    void SetMsg(const std::string& text) { m_msg = text + "\n"; }
    void AddPopup(int pos) { m_pupArray.push_back(pos); }
    void AddHide(int pos) { m_hidArray.push_back(pos); }
    void AddReverse(int pos) { m_revArray.push_back(pos); }
    void AddSE(std::string name) { m_seArray.push_back(std::move(name)); }
    void AddEmotion(int pos, int emotion) { m_emoteArray.emplace_back(pos, emotion); }
};

// What the text may refer to: the player's name, and an item's name by id. The second throws for an unknown item.
struct References {
    std::string nickname;
    Callback<std::string(int)> itemName;
};

// Bad data (a position that is no digit, an item reference without digits) throws DataError.
std::vector<ComicData> Parse(const std::string& message, int comicId, int pageNo, const References& references);

// One picture of a page: "link@position" or "link@position@item".
struct Picture {
    std::string linkName;
    int position = 0;
    int itemId = 0;
};
Picture ParsePicture(const std::string& entry);

}  // namespace MrlApp::Scenes::Quest::ComicScript
