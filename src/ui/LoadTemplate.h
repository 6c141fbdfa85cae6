#pragma once

#include "common/Prelude.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Parts {

// Takes one template from a bundle and releases the bundle, on a stop too. The action gets null when the
// template is missing.
Routine LoadTemplate(std::string bundleName, std::string templateName, Callback<void(Ref<Template>)> action);

}  // namespace MrlApp::Parts
