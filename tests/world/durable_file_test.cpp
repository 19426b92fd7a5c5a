#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "world/durable_file.h"

namespace sh {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

Bytes readAll(std::istream& in) { return Bytes(std::istreambuf_iterator<char>(in), {}); }

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return readAll(in);
}

void writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What sits at a path, enough to tell whether a failed write changed it.
struct Entry {
    bool exists = false;
    bool folder = false;
    Bytes bytes;
    std::vector<fs::path> children;
    bool operator==(const Entry&) const = default;
};

Entry entryAt(const fs::path& path) {
    Entry e;
    e.exists = fs::exists(path);
    e.folder = fs::is_directory(path);
    if (e.folder) {
        for (const auto& child : fs::directory_iterator(path)) e.children.push_back(child.path());
    } else if (e.exists) {
        e.bytes = readFile(path);
    }
    return e;
}

class DurableFileTest : public ::testing::Test {
protected:
    const test::TempFolder folder_{"safehands-durable"};
    const fs::path dir_ = folder_.path();
};

}  // namespace

// The new bytes arrive whole, with nothing of a longer old file left over, and through a new
// file: a reader that opened the old one before the write still reads the old bytes.
TEST_F(DurableFileTest, ReplacesTheTargetWithExactlyTheBytesGiven) {
    const fs::path target = dir_ / "out";
    const Bytes old(100, 0xEE);
    const Bytes cases[] = {
        {0x00, 0x0A, 0x0D, 0x1A, 0xFF, 0x0D, 0x0A},  // bytes a text-mode writer would alter
        {},
        Bytes(70000, 0x5A),
    };
    for (const Bytes& bytes : cases) {
        writeFile(target, old);
        std::ifstream earlyReader(target, std::ios::binary);
        ASSERT_TRUE(writeFileDurably(target.string(), bytes.data(), bytes.size())) << bytes.size();
        EXPECT_EQ(readFile(target), bytes) << bytes.size();
        EXPECT_EQ(readAll(earlyReader), old) << bytes.size();
        EXPECT_FALSE(fs::exists(durableTempPath(target.string()))) << bytes.size();
    }
}

TEST_F(DurableFileTest, FailedWriteLeavesNoTemporaryFileAndTheTargetAsItWas) {
    struct Case {
        const char* what;
        fs::path target;
        void (*prepare)(const fs::path& target);
    };
    const Case cases[] = {
        {"the target's folder does not exist", dir_ / "missing" / "out", [](const fs::path&) {}},
        {"the target is a folder", dir_ / "folder", [](const fs::path& t) { fs::create_directories(t / "inside"); }},
        {"the target is an empty folder", dir_ / "empty", [](const fs::path& t) { fs::create_directory(t); }},
        {"a folder holds the temporary name", dir_ / "kept",
         [](const fs::path& t) {
             writeFile(t, {1, 2, 3});
             fs::create_directory(durableTempPath(t.string()));
         }},
    };
    const Bytes bytes = {9, 8, 7, 6};
    for (const Case& c : cases) {
        c.prepare(c.target);
        const Entry before = entryAt(c.target);
        EXPECT_FALSE(writeFileDurably(c.target.string(), bytes.data(), bytes.size())) << c.what;
        EXPECT_FALSE(fs::is_regular_file(durableTempPath(c.target.string()))) << c.what;
        EXPECT_TRUE(entryAt(c.target) == before) << c.what;
    }
}

}  // namespace sh
