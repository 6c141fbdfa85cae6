/*
 * Numbers the categories, entry kinds and completion states of the album and its collections.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

NAMED_ENUM(BookAlbumCategory, int, Unknown, Crop, Animal, Otomo, Craft, Enemy, All);

NAMED_ENUM(BookCollectionCategory, int, Unknown, AlWays, Limited);

// There is no Unknown here: a zeroed status reads as Vacant.
NAMED_ENUM(BookCollectionStatus, int, Vacant, UnComplete, Complete, Reward);

NAMED_ENUM(BookCollectionDetailType, int, Unknown, Item, Enemy);

}  // namespace MrlApp::Types
