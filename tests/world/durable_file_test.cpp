#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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
    fs::file_type type = fs::file_type::none;  // of the entry itself, a link not followed
    fs::path linkTarget;
    bool exists = false;
    bool folder = false;
    Bytes bytes;
    std::vector<fs::path> children;
    bool operator==(const Entry&) const = default;
};

Entry entryAt(const fs::path& path) {
    Entry e;
    e.type = fs::symlink_status(path).type();
    if (e.type == fs::file_type::symlink) e.linkTarget = fs::read_symlink(path);
    e.exists = fs::exists(path);
    e.folder = fs::is_directory(path);
    if (e.type == fs::file_type::fifo || e.type == fs::file_type::character) {
        // opening a pipe would wait for a writer; the node's type tells enough
    } else if (e.folder) {
        for (const auto& child : fs::directory_iterator(path)) e.children.push_back(child.path());
    } else if (e.exists) {
        e.bytes = readFile(path);
    }
    return e;
}

// A device node of our own (the null device's numbers), never a real one: a writer that replaced
// it would replace nothing outside the test. Only root may make one; elsewhere nothing is made.
void makeDevice(const fs::path& path) { ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)); }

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
        ASSERT_TRUE(writeFileDurably(target.string(), bytes.data(), bytes.size()).written) << bytes.size();
        EXPECT_EQ(readFile(target), bytes) << bytes.size();
        EXPECT_EQ(readAll(earlyReader), old) << bytes.size();
        EXPECT_FALSE(fs::exists(durableTempPath(target.string()))) << bytes.size();
    }
}

// Nothing but a regular file is replaced: a link, a device or a pipe stays what it is, and so
// does whatever a link points to.
TEST_F(DurableFileTest, FailedWriteLeavesNoTemporaryFileAndTheTargetAsItWas) {
    struct Case {
        const char* what;
        fs::path target;
        void (*prepare)(const fs::path& target);
        const char* reason;  // a word the reason holds
    };
    const fs::path outside = dir_ / "outside";
    writeFile(outside, {5, 5, 5});
    const Case cases[] = {
        {"the target's folder does not exist", dir_ / "missing" / "out", [](const fs::path&) {}, "cannot create"},
        {"the target is a folder", dir_ / "folder", [](const fs::path& t) { fs::create_directories(t / "inside"); },
         "a folder"},
        {"the target is an empty folder", dir_ / "empty", [](const fs::path& t) { fs::create_directory(t); },
         "a folder"},
        {"a folder holds the temporary name", dir_ / "kept",
         [](const fs::path& t) {
             writeFile(t, {1, 2, 3});
             fs::create_directory(durableTempPath(t.string()));
         },
         "cannot create"},
        {"the target links to a file", dir_ / "link",
         [](const fs::path& t) { fs::create_symlink(t.parent_path() / "outside", t); }, "symbolic link"},
        {"the target is a dangling link", dir_ / "dangling",
         [](const fs::path& t) { fs::create_symlink(t.parent_path() / "nothing", t); }, "symbolic link"},
        {"the target is a named pipe", dir_ / "pipe",
         [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }, "named pipe"},
        {"the target is a device", dir_ / "device", makeDevice, "device"},
    };
    const Bytes bytes = {9, 8, 7, 6};
    for (const Case& c : cases) {
        c.prepare(c.target);
        if (!fs::exists(fs::symlink_status(c.target)) && c.prepare == makeDevice) continue;  // not root
        const Entry before = entryAt(c.target);
        const DurableWrite w = writeFileDurably(c.target.string(), bytes.data(), bytes.size());
        EXPECT_FALSE(w.written) << c.what;
        EXPECT_NE(w.reason.find(c.reason), std::string::npos) << c.what << ": " << w.reason;
        EXPECT_EQ(fs::symlink_status(durableTempPath(c.target.string())).type(),
                  before.type == fs::file_type::regular ? fs::file_type::directory : fs::file_type::not_found)
            << c.what;
        EXPECT_TRUE(entryAt(c.target) == before) << c.what;
    }
    EXPECT_EQ(readFile(outside), (Bytes{5, 5, 5}));
}

// A temporary file left by a write that was cut short goes, whatever it is but a folder; a link
// at the temporary name is removed, not written through.
TEST_F(DurableFileTest, StaleTemporaryFileIsRemovedAndNeverWrittenThrough) {
    const fs::path outside = dir_ / "outside";
    const Bytes kept = {4, 4, 4};
    struct Case {
        const char* what;
        void (*plant)(const fs::path& temp, const fs::path& outside);
    };
    const Case cases[] = {
        {"half a file", [](const fs::path& temp, const fs::path&) { writeFile(temp, Bytes(3000, 0x77)); }},
        {"a link to another file", [](const fs::path& temp, const fs::path& o) { fs::create_symlink(o, temp); }},
        {"a dangling link", [](const fs::path& temp, const fs::path& o) { fs::create_symlink(o / "none", temp); }},
        {"a named pipe", [](const fs::path& temp, const fs::path&) { ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); }},
    };
    const Bytes bytes = {1, 2, 3, 4, 5};
    for (const Case& c : cases) {
        writeFile(outside, kept);
        const fs::path target = dir_ / "target";
        const fs::path temp = durableTempPath(target.string());
        c.plant(temp, outside);
        ASSERT_TRUE(writeFileDurably(target.string(), bytes.data(), bytes.size()).written) << c.what;
        EXPECT_EQ(readFile(target), bytes) << c.what;
        EXPECT_EQ(fs::symlink_status(temp).type(), fs::file_type::not_found) << c.what;
        EXPECT_EQ(readFile(outside), kept) << c.what;

        c.plant(temp, outside);
        EXPECT_TRUE(removeStaleTemp(target.string())) << c.what;
        EXPECT_EQ(fs::symlink_status(temp).type(), fs::file_type::not_found) << c.what;
        EXPECT_EQ(readFile(outside), kept) << c.what;
        EXPECT_EQ(readFile(target), bytes) << c.what;
    }
    const fs::path target = dir_ / "target";
    EXPECT_FALSE(removeStaleTemp(target.string())) << "nothing to remove";
    fs::create_directory(durableTempPath(target.string()));
    EXPECT_FALSE(removeStaleTemp(target.string())) << "a folder is not ours to remove";
    EXPECT_TRUE(fs::is_directory(durableTempPath(target.string())));
}

}  // namespace sh
