/*
 * Gives each test a temporary folder with sources, output and cache, and runs the real packer on
 * it.
 */
#include "support/PackingTest.h"

#include <cstdlib>
#include <filesystem>

#include "pack/Packing.h"
#include "platform/base/Files.h"

namespace Testing {

// `mkdtemp` replaces the six X's in place, so `folder` then holds the real name.
PackingTest::PackingTest() : folder(::testing::TempDir() + "mirrel-pack-XXXXXX") {
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
}

PackingTest::~PackingTest() { std::filesystem::remove_all(folder); }

void PackingTest::WriteSource(const std::string& path, const std::string& text) const {
    Files::Write(folder + "/sources/" + path, text);
}

std::vector<std::string> PackingTest::Pack() const {
    std::vector<std::string> errors = Pack::PackContent({folder + "/sources", folder + "/out", folder + "/cache"});
    // Cuts the random folder name, so that tests can compare whole messages.
    for (std::string& error : errors) error = Strings::Replace(error, folder + "/sources/", "");
    return errors;
}

std::string PackingTest::Served(const std::string& name) const {
    // A missing file reads as an empty string.
    return Files::Read(folder + "/out/assets/iOS/" + name).value_or("");
}

}  // namespace Testing
