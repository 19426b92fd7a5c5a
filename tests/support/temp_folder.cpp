/*
 * Makes a uniquely named folder in the constructor, moves whole files in and out of it by relative
 * name, and deletes the tree in the destructor. Stream and mkdtemp failures go through one helper
 * that throws with errno's text, while a failed clean-up is dropped.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace sh::test {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

}  // namespace

TempFolder::TempFolder(std::string_view prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so it needs a writable string, which afterwards
    // holds the real path.
    if (!mkdtemp(pattern.data())) fail("cannot make the temp folder", pattern, errno);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the program.
    fs::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, std::string_view bytes) const {
    const std::string path = file(name);
    std::ofstream out(path, std::ios::binary);
    if (!out) fail("cannot open", path, errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the test below.
    out.close();
    if (!out) fail("cannot write", path, errno);
}

void TempFolder::write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<unsigned char> TempFolder::read(const std::string& name) const {
    const std::string path = file(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read", path, errno);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::exists(const std::string& name) const { return fs::exists(file(name)); }

}  // namespace sh::test
