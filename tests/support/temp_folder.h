#pragma once
// A fresh, empty folder of the test's own under the system's temp folder, removed again with the
// object. Tests running side by side, or in another build tree at the same time, never share one.
// Whatever cannot be made, written or read throws with the path and the reason, so the test fails
// there instead of carrying on with an empty path or missing bytes.

#include <string>
#include <string_view>
#include <vector>

namespace sh::test {

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "safehands-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // `name` is relative to the folder; its own folders must exist.
    void write(const std::string& name, const std::vector<unsigned char>& bytes) const;
    void write(const std::string& name, std::string_view bytes) const;
    std::vector<unsigned char> read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace sh::test
