#pragma once

namespace Platform {

// What kept the store from being read or written, as the player is told it.
enum class StorageTrouble { Other, Full, NoPermission, ReadOnly, Held, Gone };

}  // namespace Platform
