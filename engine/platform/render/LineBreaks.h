#pragma once

// Where a line of text may end. Private to the layer.
namespace Platform::LineBreaks {

// White space that may hang over the end of a line. The no-break space is none.
bool IsSpace(char32_t character);
bool IsAllowedBetween(char32_t before, char32_t after);

}  // namespace Platform::LineBreaks
