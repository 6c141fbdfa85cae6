/*
 * Registers the input field and the clipboard component by type.
 */
#include "common/device/WebGLNativeInputField.h"

namespace Common {

REGISTER_COMPONENT(WebGLNativeInputField);
REGISTER_COMPONENT(WebglCopyPaste);

}  // namespace Common
