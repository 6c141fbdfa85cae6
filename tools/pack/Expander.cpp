/*
 * Turns XML sources into declarations by filling in templates, repeats, conditions and values.
 * Learn has to see the definitions before Declarations expands anything that uses them, since a
 * tag without a known template passes through as a plain element. _Expand handles one element and
 * is the centre of the recursion: it reaches children through _ExpandAll and hands special tags to
 * _Repeat and _Use, which come back to it with a new Scope. The Scope carries parameters, slots
 * and depth downwards, and finished elements are appended to the caller's list.
 */
#include "pack/Expander.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace Pack {

namespace {

// Counts template uses nested in each other, not elements. Reaching it is reported as a template
// that uses itself.
constexpr int MaxTemplateDepth = 32;
constexpr int MaxRepeats = 10'000;

bool IsDefinition(const Element& element) { return element.tag == "template" || element.tag == "color"; }

// Searches the definition as written, so slots that would only appear by expanding an inner
// template do not count. A <slot> without a name matches the empty name.
bool HasSlot(const Element& element, std::string_view name) {
    if (element.tag == "slot" && element.Get("name") == name) return true;
    return std::ranges::any_of(element.children, [&](const Element& child) { return HasSlot(child, name); });
}

bool NamesItself(const Element& root) { return root.tag == "content" || Strings::Contains(root.Get("name"), "{name}"); }

// The later element's attributes win, and its components join those of the same type.
void Merge(Element& into, Element later) {
    // A later "size" replaces an earlier "width" and "height", except those that the later element
    // also gives. With width 10 and height 20 below, a later size and width 8 drop the height and
    // end with width 8, whichever of the two is written first. Set gets a copy because Has still
    // reads the later attributes.
    for (Element::Attribute& attribute : later.attributes) {
        if (attribute.name == "size") {
            if (!later.Has("width")) into.Remove("width");
            if (!later.Has("height")) into.Remove("height");
        }
        into.Set(attribute);
    }
    for (Element& child : later.children) {
        // Only the first component of that type is merged into. Objects are always appended, even
        // if their tags are equal.
        const auto same = std::ranges::find(into.children, child.tag, &Element::tag);
        if (child.IsComponent() && same != into.children.end()) {
            Merge(*same, std::move(child));
        } else {
            into.children.push_back(std::move(child));
        }
    }
}

struct Found {
    // Needed for removal, which has to change the list that holds the object.
    Element* parent = nullptr;
    Element* object = nullptr;
};

// Searches depth first in source order and does not look inside components. The pointers go into
// the children vectors and hold only until those change.
Found FindObject(Element& parent, std::string_view name) {
    for (Element& child : parent.children) {
        if (child.IsComponent()) continue;
        if (child.Get("name") == name) return {&parent, &child};
        if (const Found below = FindObject(child, name); below.object) return below;
    }
    return {};
}

}  // namespace

Expander::Expander(Packer& packer, Dictionary texts) : _packer(packer), _vocabulary{.texts = std::move(texts)} {}

void Expander::Learn(Element& root) {
    if (IsDefinition(root)) {
        // The definition is swapped for an empty <content> before it is examined, so even a faulty
        // one is gone from the tree. The empty element later yields no declaration. Definitions
        // are found only at the root or inside <content>.
        _packer.Try(root.where, [&] { _Define(std::exchange(root, {.tag = "content", .where = root.where})); });
    } else if (root.tag == "content") {
        for (Element& child : root.children) Learn(child);
    }
}

void Expander::_Define(Element definition) {
    const std::string name = definition.Require("name");
    // Only templates clash here. Colours have a table of their own and may share a template's
    // name.
    if (_templates.contains(name) && definition.tag == "template")
        definition.Fail("there is a template <" + name + "> already");
    if (definition.tag == "template") {
        // The attributes that remain are the template's parameters, and the name must not be one
        // of them.
        definition.Remove("name");
        _templates.emplace(name, std::move(definition));
        return;
    }
    definition.Allow("name value");
    const std::string& value = definition.Require("value");
    // The length must be exactly 7, which turns away other forms that Color::Parse might accept.
    if (value.size() != std::size("#rrggbb") - 1 || !Color::Parse(value)) definition.Fail("expected \"#rrggbb\"");
    if (!_vocabulary.colors.emplace(name, value).second) definition.Fail("there is a colour $" + name + " already");
}

std::vector<Declaration> Expander::Declarations(const Element& root, const std::string& file) {
    // At the top there are no parameters and no slots, so a <slot> outside a template stays an
    // ordinary element.
    const Parameters none;
    Elements expanded;
    _packer.Try(root.where, [&] { _Expand(root, {&none}, expanded); });

    std::vector<Declaration> declarations;
    for (Element& element : expanded) _Collect(std::move(element), BuiltIn, file, declarations);
    return declarations;
}

void Expander::_Collect(Element element, std::string bundle, const std::string& file, std::vector<Declaration>& into) {
    // A bundle is inherited from the enclosing <content> until an element gives its own. The
    // attribute is then removed, so it does not reach the declaration's fields.
    bundle = element.Get("bundle", bundle);
    element.Remove("bundle");
    if (element.tag == "content") {
        _packer.Try(element.where, [&] { element.Allow("bundle"); });
        for (Element& child : element.children) _Collect(std::move(child), bundle, file, into);
        return;
    }
    const std::string name = element.Get("name");
    into.push_back({std::move(element), Strings::Replace(bundle, "*", name.substr(0, name.rfind('.'))), file});
}

void Expander::_ExpandAll(const Elements& sources, const Scope& scope, Elements& into) {
    for (const Element& source : sources) {
        // Each element fails on its own, so one run reports the errors of its siblings too. An
        // error without a line gets the place of the element.
        try {
            _Expand(source, scope, into);
        } catch (const DataError& error) {
            _packer.Error(error.Line() ? error.Line() : source.where, error.what());
        }
    }
}

void Expander::_Expand(const Element& source, const Scope& scope, Elements& into) {
    // Conditions come first, so the attributes and children of an excluded element are never
    // filled and may name things that do not exist in this case.
    if (source.Has("if") && !_Holds(source, "if", scope)) return;
    if (source.Has("unless") && _Holds(source, "unless", scope)) return;

    Element element{.tag = source.tag, .where = source.where};
    for (const Element::Attribute& attribute : source.attributes) {
        if (attribute.name == "if" || attribute.name == "unless") continue;
        element.attributes.push_back(_vocabulary.Fill(attribute, *scope.parameters));
    }
    // The attributes are filled by now but the children go on as written, because they may use the
    // loop's own parameters.
    if (element.tag == "repeat") return _Repeat(element, source.children, scope, into);
    if (element.tag == "slot" && scope.slots && !scope.isInComponent) {
        // What was given for a slot has already been expanded in the scope of the template's user,
        // so it is inserted without another pass. If nothing was given, the slot's own children
        // are the default and are expanded here.
        const auto given = scope.slots->find(element.Get("name"));
        if (given == scope.slots->end()) return _ExpandAll(source.children, scope, into);
        into.insert(into.end(), given->second.begin(), given->second.end());
        return;
    }

    // The braces of JSON are not ours.
    element.text = element.tag == "data"
                       ? source.text
                       : _vocabulary.Fill({"", Strings::Trim(source.text), source.where}, *scope.parameters).value;
    // Children must not receive what is handed on: it belongs to this element alone.
    Scope inner = scope;
    inner.isInComponent |= element.IsComponent();
    inner.handedOn = nullptr;
    _ExpandAll(source.children, inner, element.children);
    // Merged before the template is looked up, so an inner template can take these attributes as
    // its parameters.
    if (scope.handedOn) Merge(element, *scope.handedOn);

    const auto definition = _templates.find(element.tag);
    // Inside a component, plain tags are its fields. A template is used there only if its tag has
    // a hyphen, so a field may share a name with a template.
    if (definition != _templates.end() && (!scope.isInComponent || Strings::Contains(element.tag, "-"))) {
        _Use(definition->second, std::move(element), scope, into);
    } else {
        into.push_back(std::move(element));
    }
}

// The attribute must exist, which the callers check. The text is split at "==" before filling, so
// a parameter whose value contains "==" cannot turn a plain test into a comparison. Without it, an
// empty text, "false" and "0" do not hold.
bool Expander::_Holds(const Element& source, std::string_view condition, const Scope& scope) const {
    const Element::Attribute& written = *source.Find(condition);
    const auto filled = [&](std::string_view text) {
        return _vocabulary.Fill({written.name, Strings::Trim(text), written.where}, *scope.parameters).value;
    };
    const std::string_view text = written.value;
    if (const std::size_t sign = text.find("=="); sign != text.npos) {
        return filled(text.substr(0, sign)) == filled(text.substr(sign + 2));
    }
    const std::string value = filled(text);
    return !value.empty() && value != "false" && value != "0";
}

void Expander::_Repeat(const Element& repeat, const Elements& body, const Scope& scope, Elements& into) {
    repeat.Allow("count each from index as");
    if (repeat.Has("count") == repeat.Has("each")) repeat.Fail("<repeat> needs either \"count\" or \"each\"");
    const auto items = repeat.Read<std::vector<std::string>>("each");
    // With "each", the count is the number of items.
    const int count = repeat.Read("count", CountOf(items));
    if (count > MaxRepeats) repeat.Fail("too many repeats");

    // A copy, so the loop's names end with the loop and may hide outer ones of the same name.
    Parameters parameters = *scope.parameters;
    Scope inner = scope;
    inner.parameters = &parameters;
    for (int i = 0; i < count; ++i) {
        // "from" shifts the index but not the items: from 3 with two items gives i = 3 and 4,
        // while the items are still taken at 0 and 1.
        parameters[repeat.Get("index", "i")] = {"", std::to_string(repeat.Read("from", 0) + i), repeat.where};
        if (!items.empty()) parameters[repeat.Get("as", "item")] = {"", items.at(i), repeat.where};
        _ExpandAll(body, inner, into);
    }
}

// A default may use the parameters before it.
Parameters Expander::_TakeParameters(const Element& definition, Element& use) {
    Parameters parameters;
    // Goes through the declared attributes in order, so a default sees just those before it. "?"
    // marks a parameter that must be given and not be empty. Each parameter is removed from the
    // use, and what stays there is meant for the template's root.
    for (const Element::Attribute& declared : definition.attributes) {
        if (declared.value == "?") use.Require(declared.name);
        const Element::Attribute* given = use.Find(declared.name);
        parameters.emplace(declared.name, given ? *given : _vocabulary.Fill(declared, parameters));
        use.Remove(declared.name);
    }
    // "name" names the template, so it cannot be declared; the body may use it all the same.
    const Element::Attribute* name = use.Find("name");
    parameters.emplace("name", name ? *name : Element::Attribute{"name", "", use.where});
    return parameters;
}

void Expander::_Use(const Element& definition, Element use, const Scope& scope, Elements& into) {
    if (scope.depth >= MaxTemplateDepth) use.Fail(fmt::format("<{}> uses itself", use.tag));
    const Parameters parameters = _TakeParameters(definition, use);

    Slots slots;
    Elements edits;
    // The children are expanded already and are now sorted into edits, named slots, the unnamed
    // slot and the rest, which joins the root. The exchange leaves an empty list that can be
    // refilled during the loop.
    for (Element& child : std::exchange(use.children, {})) {
        if (child.tag == "edit") {
            edits.push_back(std::move(child));
        } else if (child.tag == "in") {
            const std::string& slot = child.Require("slot");
            if (!HasSlot(definition, slot)) child.Fail(fmt::format("<{}> has no slot \"{}\"", use.tag, slot));
            std::ranges::move(child.children, std::back_inserter(slots[slot]));
        } else if (!child.IsComponent() && !scope.isInComponent && HasSlot(definition, "")) {
            slots[""].push_back(std::move(child));
        } else {
            use.children.push_back(std::move(child));
        }
    }

    // A declaration whose name the body makes from the given one keeps it.
    if (definition.children.size() == 1 && NamesItself(definition.children.front())) use.Remove("name");
    // A body that is itself a single template use gets the remaining attributes and children
    // handed on, as if they were written there. The use is left empty, so the later merge does not
    // add them twice.
    const bool wrapsTemplate = definition.children.size() == 1 && _templates.contains(definition.children.front().tag);
    Element handedOn;
    if (wrapsTemplate) {
        handedOn.attributes = std::exchange(use.attributes, {});
        handedOn.children = std::exchange(use.children, {});
    }

    Elements body;
    // Points to locals of this call, which outlive the expansion of the body.
    const Scope inner{&parameters, &slots, scope.isInComponent, scope.depth + 1, wrapsTemplate ? &handedOn : nullptr};
    _ExpandAll(definition.children, inner, body);
    // Counted after expansion, since conditions and repeats can turn one written child into none
    // or several.
    if (body.size() != 1) {
        // Several elements have no root to take the rest, but they can share a bundle.
        use.Allow("name bundle");
        if (!use.children.empty() || !edits.empty()) use.Fail(fmt::format("<{}> has no root to add to", use.tag));
        for (Element& element : body) {
            if (use.Has("bundle") && !element.Has("bundle")) element.Set(*use.Find("bundle"));
            into.push_back(std::move(element));
        }
        return;
    }

    Element& root = body.front();
    // Errors found later then point to the place that uses the template.
    root.where = use.where;
    Merge(root, std::move(use));
    // Edits come last and see the merged tree. A failed one is reported and the next still runs.
    for (Element& edit : edits) _packer.Try(edit.where, [&] { _Edit(root, std::move(edit)); });
    into.push_back(std::move(root));
}

void Expander::_Edit(Element& root, Element edit) {
    Found found{.object = &root};
    // Each step of the path searches the whole tree below the object found before, so "a/b" also
    // finds a "b" that lies deeper than a direct child.
    for (const std::string& name : Strings::Split(edit.Require("object"), '/')) {
        found = FindObject(*found.object, name);
        if (!found.object) edit.Fail(fmt::format("there is no \"{}\" to edit", name));
    }
    if (edit.Read("remove", false)) {
        Elements& siblings = found.parent->children;
        // The pointer's distance from the start of the list is the object's index. Neither it nor
        // the other pointers into this list may be used after the erase.
        siblings.erase(siblings.begin() + (found.object - siblings.data()));
        return;
    }
    // These two steer the edit and would otherwise be merged into the object as attributes.
    edit.Remove("object");
    edit.Remove("remove");
    Merge(*found.object, std::move(edit));
}

}  // namespace Pack
