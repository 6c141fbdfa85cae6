#include "objects/HObjectShadowManager.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(HObjectShadowManager);

}  // namespace MrlApp::Parts
