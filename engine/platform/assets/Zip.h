#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Platform {

// A zip archive in memory. Every fault is a DataError.
class Zip {
public:
    static constexpr std::size_t MaxFileSize = std::size_t{128} << 20;

    struct File {
        std::string name;
        std::string_view bytes;
        bool isCompressed = true;
    };

    // The same files always give the same bytes.
    static std::string Write(const std::vector<File>& files, const std::string& comment = {});

    explicit Zip(std::string bytes);
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;
    ~Zip();

    // A file larger than `maxBytes` is refused before it is inflated.
    std::string Read(const std::string& name, std::size_t maxBytes = MaxFileSize) const;

private:
    std::string _bytes;
    zip* _archive = nullptr;
};

}  // namespace Platform
