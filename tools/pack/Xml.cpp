/*
 * Turns the text of one XML source into a tree of Elements that know their lines, for use in error
 * messages. ParseXml makes a Reader for a single use: the constructor copies the text and notes
 * its line ends, ReadRoot parses that copy in place, and _Read walks down from the root. Locations
 * are worked out from offsets into the copy, so the buffer must stay where it is until the tree is
 * built.
 */
#include "pack/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/base/Strings.h"

namespace Pack {

namespace {

constexpr int MaxDepth = 100;

class Reader {
public:
    Reader(std::string_view text, Location file) : _buffer(text), _file(file) {
        // Taken from the untouched text, since parsing in place writes into the buffer.
        for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) _lineEnds.push_back(at);
    }

    Element ReadRoot() {
        // Parsing in place leaves every name where it stood, which gives its line.
        pugi::xml_document document;
        const pugi::xml_parse_result result =
            document.load_buffer_inplace(_buffer.data(), _buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw DataError(fmt::format("malformed XML: {}", result.description()), _At(result.offset));
        if (const pugi::xml_node second = document.document_element().next_sibling()) {
            throw DataError("a file has one root: put <content> around them", _At(second.offset_debug()));
        }
        return _Read(document.document_element(), 0);
    }

private:
    Location _At(std::ptrdiff_t offset) const {
        return _file + 1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin());
    }

    Element _Read(const pugi::xml_node& node, int depth) const {
        Element element{.tag = node.name(), .where = _At(node.offset_debug())};
        if (depth > MaxDepth) element.Fail("nested too deeply");
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (element.Has(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), _At(attribute.name() - _buffer.data())});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(_Read(child, depth + 1));
            } else {
                // Text before and after a child element runs together into one string.
                element.text += child.value();
            }
        }
        return element;
    }

    std::string _buffer;
    Location _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

}  // namespace

Element ParseXml(std::string_view text, Location file) { return Reader(text, file).ReadRoot(); }

}  // namespace Pack
