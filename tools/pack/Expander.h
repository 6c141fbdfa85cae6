#pragma once

#include <map>

#include "pack/Step.h"
#include "pack/Values.h"

namespace Pack {

// Turns XML sources into plain declarations: it expands templates, repeats and conditions, and fills in values.
// A faulty element is reported and left out.
class Expander {
public:
    Expander(Packer& packer, Dictionary texts);

    // Takes the templates and colours out of a source. All sources come here before any is expanded.
    void Learn(Element& root);
    std::vector<Declaration> Declarations(const Element& root, const std::string& file);

private:
    using Elements = std::vector<Element>;
    using Slots = std::map<std::string, Elements, std::less<>>;

    struct Scope {
        const Parameters* parameters;
        const Slots* slots = nullptr;
        bool isInComponent = false;
        int depth = 0;
        // For a template's root that is a template in turn: what the outer one does not take.
        const Element* handedOn = nullptr;
    };

    void _Define(Element definition);
    void _Collect(Element element, std::string bundle, const std::string& file, std::vector<Declaration>& into);

    void _ExpandAll(const Elements& sources, const Scope& scope, Elements& into);
    void _Expand(const Element& source, const Scope& scope, Elements& into);
    void _Repeat(const Element& repeat, const Elements& body, const Scope& scope, Elements& into);
    void _Use(const Element& definition, Element use, const Scope& scope, Elements& into);
    Parameters _TakeParameters(const Element& definition, Element& use);
    void _Edit(Element& root, Element edit);
    bool _Holds(const Element& source, std::string_view condition, const Scope& scope) const;

    Packer& _packer;
    Vocabulary _vocabulary;
    std::map<std::string, Element, std::less<>> _templates;
};

}  // namespace Pack
