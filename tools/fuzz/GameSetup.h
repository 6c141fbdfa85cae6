#pragma once

namespace Fuzz {

// The packed tables and texts, loaded on the first call, as the start-up load leaves them.
void LoadTablesOnce();

}  // namespace Fuzz
