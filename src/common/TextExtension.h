#pragma once

#include "common/Prelude.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Common::TextExtension {

// Sets what a player wrote as a plain text, cut short with "..." when it does not fit its rectangle.
void SetTextWithEllipsis(const Handle<Text>& textComponent, const std::string& value);

}  // namespace Common::TextExtension

namespace MrlApp {
namespace TextExtension = ::Common::TextExtension;
}  // namespace MrlApp
