#pragma once

namespace Fuzz {

// The packed tables and texts, loaded on the first call, as the start-up load leaves them.
void LoadTablesOnce();

// The game manager as the global scene holds it, for the steps that keep their state in it, with the tables.
void StartGameManagerOnce();

}  // namespace Fuzz
