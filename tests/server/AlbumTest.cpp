/*
 * Checks the album and its collections as a player obtains an item and then looks at it. The item
 * is given by a control line, and each later request shows how the counts and the marks for new
 * entries have moved. The order of requests matters, because reading an entry or opening a
 * collection clears its mark.
 */
#include "data/response/BookReplies.h"
#include "data/user/RecordLists.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;

struct StandInAlbum : Testing::WireTest {
    // Every test here starts with a freshly registered player.
    StandInAlbum() { Register(); }
};

TEST_F(StandInAlbum, TheAlbumCountsWhatWasEverHadAndKeepsWhatWasRead) {
    const auto before = Post<ResponseBookAlbum>("sm_book_album")->album;
    Control("do give 7201 1");
    const auto after = Post<ResponseBookAlbum>("sm_book_album")->album;
    EXPECT_EQ(after->num, before->num + 1);
    const auto apple = FirstWhere(after->albums, [](const ResponseBookAlbumItem& item) { return item.fid == 7201; });
    EXPECT_EQ(apple->is_got, 1);
    EXPECT_EQ(apple->is_new, 1);
    // The album entry is marked as read by its own id, not by the fid of the item it shows.
    Post<ResponseBookAlbumRead>("sm_book_album_read", {{"ids", std::to_string(apple->id)}});
    const auto read = FirstWhere(Post<ResponseBookAlbum>("sm_book_album")->album->albums,
                                 [](const ResponseBookAlbumItem& item) { return item.fid == 7201; });
    EXPECT_EQ(read->is_new, 0);
    ExpectRefusal(Code::Input_data_fault, "sm_book_album_read", {{"ids", "999"}});

    // Collection 3 has three parts, and the one item given above fills the first of them.
    const auto fruit = FirstWhere(Post<ResponseBookCollection>("sm_book_collection")->collection->collections,
                                  [](const ResponseBookCollectionItem& item) { return item.id == 3; });
    EXPECT_EQ(fruit->num, 1);
    EXPECT_EQ(fruit->all, 3);
    EXPECT_EQ(fruit->is_new, 1);
    const auto detail =
        Post<ResponseBookCollectionDetail>("sm_book_collection_detail", {{"id", "3"}})->collection_detail;
    ASSERT_EQ(detail->parts.size(), 3u);
    EXPECT_EQ(detail->parts[0]->num, 1);
    EXPECT_EQ(detail->parts[1]->num, 0);
    // The detail still reports the collection as new, though opening it is what clears the mark.
    // The list fetched next has it at 0.
    EXPECT_EQ(detail->is_new, 1);
    EXPECT_EQ(FirstWhere(Post<ResponseBookCollection>("sm_book_collection")->collection->collections,
                         [](const ResponseBookCollectionItem& item) { return item.id == 3; })
                  ->is_new,
              0);
}

}  // namespace
