#pragma once

#include "platform/assets/Bundle.h"
#include "support/EngineTest.h"

namespace Testing {

// Packs small sources in a folder of its own.
class PackingTest : public EngineTest {
public:
    PackingTest();
    ~PackingTest() override;

    void WriteSource(const std::string& path, const std::string& text) const;
    // The errors, with paths from the source folder.
    std::vector<std::string> Pack() const;
    // A file as the asset server would serve it.
    std::string Served(const std::string& name) const;
    Ref<Bundle> Open(const std::string& name) const { return Bundle::FromBytes(Served(name)); }

    std::string folder;
};

}  // namespace Testing
