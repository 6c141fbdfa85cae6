/*
 * Runs the whole pipeline over one shared set of files and declarations. Sources are read into
 * _files, Prepare steps take some and supply texts, the XML among the rest is expanded into
 * _declarations, and Build steps take from both and add assets to the catalogue. What remains
 * unclaimed is an error, then the catalogue is linked into a plan. Faults from all these phases
 * collect in _diagnostics, and the output is written when that is empty.
 */
#include "pack/Packing.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "pack/Expander.h"
#include "pack/Output.h"
#include "pack/Xml.h"
#include "platform/base/Files.h"
#include "platform/net/Crypto.h"

namespace Pack {

namespace {

namespace fs = std::filesystem;

// Both halves keep their order, so claimed files come out sorted by path because _files was. Taken
// items leave the caller's list, and a second claim cannot get them again.
template <class T, class Predicate>
std::vector<T> Extract(std::vector<T>& items, Predicate isWanted) {
    std::vector<T> taken;
    std::vector<T> left;
    for (T& item : items) (isWanted(item) ? taken : left).push_back(std::move(item));
    items = std::move(left);
    return taken;
}

class Packing final : public Packer {
public:
    explicit Packing(Folders folders) : _folders(std::move(folders)) {}

    std::vector<std::string> Run() {
        Try(0, [this] {
            _ReadFiles();
            Step::RunAll(Stage::Prepare, *this);
            _ReadXml();
            Step::RunAll(Stage::Build, *this);
            _RejectUnclaimed();
            // Linking goes ahead even after earlier errors, so that its own complaints join the
            // same report.
            const BundlePlan plan = _catalogue.Link(*this);
            if (_diagnostics.IsEmpty()) WriteOutput(plan, _folders.output);
        });
        return _diagnostics.Report();
    }

    std::vector<SourceFile> TakeFiles(std::string_view pathPrefix, std::string_view suffix) override {
        return Extract(_files, [&](const SourceFile& file) {
            return file.path.starts_with(pathPrefix) && file.path.ends_with(suffix);
        });
    }

    std::vector<Declaration> TakeElements(std::string_view tag) override {
        return Extract(_declarations, [&](const Declaration& declaration) { return declaration.element.tag == tag; });
    }

    void Add(PackedAsset asset) override { _catalogue.Add(std::move(asset)); }
    void AddText(const std::string& label, const std::string& wording) override { _texts[label] = wording; }

    std::string Cached(std::string_view key, const std::function<std::string()>& make) override {
        if (_folders.cache.empty()) return make();
        const std::string path = _folders.cache + "/" + Crypto::Sha256Hex(key);
        // An empty file counts as a miss, so a result that is itself empty is made anew in later
        // runs.
        if (auto bytes = Files::Read(path); bytes && !bytes->empty()) return std::move(*bytes);
        // Stays outside the try block, so a failure in the work itself reaches the caller instead
        // of passing for a cache fault.
        std::string bytes = make();
        try {
            Files::Write(path, bytes);
        } catch (const std::system_error& error) {
            fmt::print(stderr, "mirrel-pack: going on without a cache: {}\n", error.what());
            // From here on the check at the top skips the cache, so the warning is not repeated.
            _folders.cache.clear();
        }
        return bytes;
    }

    void Error(Location where, const std::string& message) override { _diagnostics.Add(where, message); }

    bool Try(Location where, const std::function<void()>& work) override {
        try {
            work();
            return true;
        } catch (const DataError& error) {
            _diagnostics.Add(error, where);
        } catch (const std::exception& error) {
            _diagnostics.Add(where, error.what());
        }
        return false;
    }

private:
    void _ReadFiles() {
        std::vector<std::string> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folders.sources)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
                paths.push_back(entry.path());
        }
        // A directory walk has no specified order; sorting makes runs over the same sources
        // repeatable.
        std::ranges::sort(paths);
        for (const std::string& path : paths) {
            const Location where = _diagnostics.AddFile(path);
            if (auto text = Files::Read(path)) {
                _files.push_back({fs::path(path).lexically_relative(_folders.sources), std::move(*text), where});
            } else {
                Error(where, "cannot be read");
            }
        }
    }

    void _ReadXml() {
        // Copies the texts as they stand, so labels added after this point do not reach the XML.
        Expander expander(*this, _texts);
        std::vector<std::pair<std::string, Element>> roots;
        for (const SourceFile& file : TakeFiles("", ".xml")) {
            Try(file.where, [&] { roots.emplace_back(file.path, ParseXml(file.text, file.where)); });
        }
        // A separate pass, so an earlier file can use a template that a later one defines.
        for (auto& [path, root] : roots) expander.Learn(root);
        for (const auto& [path, root] : roots) {
            std::ranges::move(expander.Declarations(root, path), std::back_inserter(_declarations));
        }
    }

    void _RejectUnclaimed() {
        for (const SourceFile& file : _files) Error(file.where, "no step of the packer reads this file");
        for (const Declaration& declaration : _declarations) {
            Error(declaration.element.where,
                  fmt::format("unknown declaration or template <{}>", declaration.element.tag));
        }
    }

    Folders _folders;
    Diagnostics _diagnostics;
    // Constructed from _diagnostics, so it has to be declared after it.
    Catalogue _catalogue{_diagnostics};
    std::vector<SourceFile> _files;
    std::vector<Declaration> _declarations;
    Dictionary _texts;
};

}  // namespace

std::vector<std::string> PackContent(const Folders& folders) { return Packing(folders).Run(); }

}  // namespace Pack
