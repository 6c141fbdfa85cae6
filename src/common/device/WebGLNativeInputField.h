#pragma once

#include "common/Prelude.h"
#include "platform/ui/InputField.h"

namespace Common {

// In a browser this field would ask for its text through the page. Everywhere else it is an ordinary one.
class WebGLNativeInputField : public InputField {
public:
    NAMED_MEMBER_ENUM(EDialogType, int, PromptPopup, OverlayHtml);

    std::string m_DialogTitle = "Input Text";
    std::string m_DialogOkBtn = "OK";
    std::string m_DialogCancelBtn = "Cancel";
    EDialogType m_DialogType = EDialogType::OverlayHtml;
    bool m_isMultipleLines = false;
    FIELDS_AFTER(InputField, m_DialogTitle, m_DialogOkBtn, m_DialogCancelBtn, m_DialogType, m_isMultipleLines);
};

// Only a browser needs help with the clipboard.
class WebglCopyPaste : public Component {};

}  // namespace Common

namespace MrlApp {
using ::Common::WebGLNativeInputField;
}  // namespace MrlApp
