/*
 * Turns the server's craft reply into the client's recipe records, from the three sections down to
 * each recipe's materials.
 */
#include "data/user/UserCraft.h"

#include "data/response/CraftReplies.h"
#include "data/user/RecordLists.h"

namespace MrlApp::Types {

// The reply sends flags as numbers; anything but 0 counts as true.
UserCraftMaterialItem::UserCraftMaterialItem(const Response::MaterialItem& row)
    : isHave(row.is_have != 0), type(row.type), id(row.id), quantity(row.quantity) {}

// The initialisers follow the order of the members, which is the order C++ runs them in.
UserCraftItem::UserCraftItem(const Response::CraftItem& row)
    : OpusId(row.opus_id),
      viewType(row.view_type),
      openType(row.open_type),
      STime(row.s_time),
      ETime(row.e_time),
      priority(row.no),
      isNew(row.is_new != 0),
      isMade(row.is_make != 0),
      numMake(row.make_num),
      numLimited(row.limit_num),
      isMaterialHave(row.mstatus != 0),
      category(row.category),
      type(row.type),
      id(row.id),
      quantity(row.quantity),
      Materials(MakeEach<UserCraftMaterialItem>(row.materials)) {}

UserCraft::UserCraft(const Response::Craft& craft) {
    // Each section may be absent from the reply; its list then stays empty.
    if (craft.normal) Normals = MakeEach<UserCraftItem>(craft.normal->crafts);
    if (craft.limited) Limiteds = MakeEach<UserCraftItem>(craft.limited->crafts);
    if (craft.special) Specials = MakeEach<UserCraftItem>(craft.special->crafts);
}

}  // namespace MrlApp::Types
