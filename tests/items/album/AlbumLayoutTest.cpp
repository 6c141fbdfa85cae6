#include "items/album/AlbumContents.h"

#include <gtest/gtest.h>

namespace MrlApp::Scenes::Album {
namespace {

// Two rows, a column for each pair, from the content's origin with y up; page p starts at index 14p.
TEST(AlbumLayout, EntriesStandInTwoRowsFromTheContentsOrigin) {
    struct Case {
        int index;
        Vec2 at;
    } const cases[] = {{0, {73, 82.75f}},    {1, {73, -67.25f}},   {2, {215, 82.75f}},
                       {13, {925, -67.25f}}, {14, {1067, 82.75f}}, {29, {2061, -67.25f}}};
    for (const auto& [index, at] : cases) EXPECT_EQ(AlbumContents::EntryPosition(index), at) << index;
}

}  // namespace
}  // namespace MrlApp::Scenes::Album
