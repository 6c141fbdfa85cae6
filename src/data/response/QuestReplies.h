/*
 * Declares the quest, task, event and comic replies together with the records they list. Quests
 * come in two shapes: ResponseQuest with title, progress and rewards, and the compact
 * ResponseUserQuest that holds a status and times. Replies that change something return the
 * outcome along with compact quests and tasks, so a client can refresh its state from the same
 * answer. Tasks have the same split between ResponseTask and ResponseUserTask.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/EventEnums.h"
#include "data/enums/QuestEnums.h"
#include "data/response/CommonRecords.h"
#include "data/response/FarmRecords.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/QuestRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct ResponseQuest : WireRecord {
    int quest_id = 0;
    MissionType mission_type{};
    std::string title;
    int progress = 0;
    int complete_count = 0;
    int target = 0;
    int time = 0;
    int e_time = 0;
    int l_time = 0;
    QuestStatus status{};
    int is_new = 0;
    // The three lists share one element type, so keep them apart when reading: once merged,
    // nothing in an entry tells a fixed reward from a random one.
    std::vector<Ref<ResponseDataTypeValue>> receive_items;
    std::vector<Ref<ResponseDataTypeValue>> reward_fixed;
    std::vector<Ref<ResponseDataTypeValue>> reward_random;
    FIELDS(quest_id, mission_type, title, progress, complete_count, target, time, e_time, l_time, status, is_new,
           receive_items, reward_fixed, reward_random);
};

struct ResponseQuestList : ResponseBase {
    int event_id = 0;
    EventNotifyStatus notify_status{};
    // Detailed records here, compact ones in quests below. The two lists can be matched by
    // quest_id; do not pair them by index, as nothing ties their order or length together.
    std::vector<Ref<ResponseQuest>> quest_list;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    FIELDS_AFTER(ResponseBase, event_id, notify_status, quest_list, quests, tasks);
};

struct ResponseUserQuests : ResponseBase {
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    FIELDS_AFTER(ResponseBase, quests, tasks);
};

struct ResponseTask : WireRecord {
    int task_id = 0;
    int no = 0;
    std::string title;
    TaskType type{};
    TaskTargetType target_type{};
    TaskStatus status{};
    int progress = 0;
    int target = 0;
    int target_id = 0;
    // A second target beside target_id; both start at 0, so 0 alone does not show whether one was
    // filled in.
    int target_id2 = 0;
    int jewel = 0;
    int u_time = 0;
    std::string desc;
    std::string hint;
    FIELDS(task_id, no, title, type, target_type, status, progress, target, target_id, target_id2, jewel, u_time, desc,
           hint);
};

struct ResponseTaskList : ResponseBase {
    // ResponseTask has no quest_id of its own, so the quest is named once here for the whole list.
    // A task taken out of the reply loses that link unless the caller keeps this number.
    int quest_id = 0;
    // The name tasks stands for ResponseTask here, but for ResponseUserTask in the other replies.
    std::vector<Ref<ResponseTask>> tasks;
    FIELDS_AFTER(ResponseBase, quest_id, tasks);
};

struct ResponseQuestEvent : WireRecord {
    int event_id = 0;
    EventNotifyStatus notify_status{};
    EventStatus status{};
    // A real bool, while is_new in ResponseQuest is an int.
    bool is_reward = false;
    std::string title;
    std::string image_url;
    int s_time = 0;
    int e_time = 0;
    int quest_num = 0;
    int receive_quest_num = 0;
    int new_quest_num = 0;
    FIELDS(event_id, notify_status, status, is_reward, title, image_url, s_time, e_time, quest_num, receive_quest_num,
           new_quest_num);
};

struct ResponseQuestEventList : ResponseBase {
    std::vector<Ref<Banner>> banners;
    std::vector<Ref<ResponseQuestEvent>> events;
    FIELDS_AFTER(ResponseBase, banners, events);
};

struct ResponseComic : WireRecord {
    int quest_id = 0;
    std::string title;
    int clear_time = 0;
    int entry_comic_id = 0;
    int complete_comic_id = 0;
    FIELDS(quest_id, title, clear_time, entry_comic_id, complete_comic_id);
};

struct ResponseComicList : ResponseBase {
    // Sent beside the vector; take loop bounds from comics.size().
    int num = 0;
    std::vector<Ref<ResponseComic>> comics;
    FIELDS_AFTER(ResponseBase, num, comics);
};

struct ResponseQuestResult : WireRecord {
    int quest_id = 0;
    int comic_id = 0;
    std::vector<Ref<ResponseDataTypeValue>> reward;
    FIELDS(quest_id, comic_id, reward);
};

struct ResponseQuestReceive : ResponseBase {
    Ref<ResponseQuestResult> result;
    int event_id = 0;
    Ref<ResponseUserProfile> user_profile;
    std::vector<Ref<UserFarmItemUpdate>> warehouse;
    // Uses the variant with toid, so a companion entry can be tied to its provisional id as well
    // as to its object_id.
    std::vector<Ref<ResponseUpdateOtomo>> otomos;
    // Singular here but albums in ResponseQuestClear, with the same type. Code shared by the two
    // replies, such as a template, cannot reach both by one name.
    Ref<ResponseUserAlbums> album;
    std::vector<Ref<ResponseQuest>> quest_list;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    FIELDS_AFTER(ResponseBase, result, event_id, user_profile, warehouse, otomos, album, quest_list, quests, tasks);
};

// Close to ResponseQuestReceive but a separate type: it has no otomos, so code that handles both
// must take companions from the other one alone.
struct ResponseQuestClear : ResponseBase {
    Ref<ResponseQuestResult> result;
    int event_id = 0;
    Ref<ResponseUserProfile> user_profile;
    std::vector<Ref<UserFarmItemUpdate>> warehouse;
    Ref<ResponseUserAlbums> albums;
    std::vector<Ref<ResponseQuest>> quest_list;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    FIELDS_AFTER(ResponseBase, result, event_id, user_profile, warehouse, albums, quest_list, quests, tasks);
};

struct ResponseTaskUpdate : WireRecord {
    int task_id = 0;
    TaskStatus status{};
    int progress = 0;
    // Together with is_execute and is_clear, this is what the record has beyond
    // ResponseTaskSkipTask; the remaining members are common to both.
    int quantity = 0;
    bool is_execute = false;
    bool is_clear = false;
    bool is_clear_quest = false;
    int u_time = 0;
    FIELDS(task_id, status, progress, quantity, is_execute, is_clear, is_clear_quest, u_time);
};

struct ResponseTaskSupply : ResponseBase {
    Ref<ResponseTaskUpdate> task;
    std::vector<Ref<UserFarmItemUpdate>> warehouse_update_items;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    FIELDS_AFTER(ResponseBase, task, warehouse_update_items, quests, tasks);
};

struct ResponseTaskSkipTask : WireRecord {
    int task_id = 0;
    TaskStatus status{};
    int progress = 0;
    bool is_clear_quest = false;
    int u_time = 0;
    FIELDS(task_id, status, progress, is_clear_quest, u_time);
};

struct ResponseTaskSkip : ResponseBase {
    // Sits on the reply itself, as no profile record is included here from which the amount could
    // be read.
    int jewel = 0;
    Ref<ResponseTaskSkipTask> task;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    FIELDS_AFTER(ResponseBase, jewel, task, quests, tasks);
};

}  // namespace MrlApp::Types::Response
