#include "server/game/Replies.h"
#include "server/game/Masters.h"
