#include "companions/actions/ActionOtomo.h"
