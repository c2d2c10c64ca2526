#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.hpp"
#include "support/zip_builder.hpp"
#include "update_package.hpp"

namespace fs = std::filesystem;
using rizovor::BuildTarget;
using rizovor::InstallerKind;
using rizovor::unpack_package;
using rizovor::testing::read_bytes;
using rizovor::testing::TempFolder;
using rizovor::testing::ZipBuilder;

namespace {

constexpr const char* kScript = "#!/bin/sh\nexit 0\n";

rizovor::UnpackLimits roomy() { return {1024 * 1024}; }


}  // namespace

TEST(UpdatePackage, UnpacksALinuxPackageAroundItsOneExecutable) {
    TempFolder temp;
    const std::string zip = ZipBuilder()
                                .file("README.txt", "notes")
                                .folder("lib/")
                                .file("lib/data.bin", std::string(3000, 'x'))
                                .executable("bin/install.sh", kScript)
                                .bytes();
    const auto unpacked = unpack_package(zip, BuildTarget::Linux, temp.path(), roomy());
    ASSERT_TRUE(unpacked.ok()) << unpacked.error();
    EXPECT_EQ(unpacked->kind, InstallerKind::LinuxExecutable);
    EXPECT_EQ(unpacked->installer, unpacked->folder / "bin/install.sh");
    EXPECT_EQ(unpacked->folder.parent_path(), temp.path());
    EXPECT_EQ(read_bytes(unpacked->installer), kScript);
    EXPECT_EQ(read_bytes(unpacked->folder / "lib/data.bin"), std::string(3000, 'x'));
    EXPECT_EQ(read_bytes(unpacked->folder / "README.txt"), "notes");

    struct stat info;
    ASSERT_EQ(::stat(unpacked->installer.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((unpacked->folder / "README.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A second package goes to a fresh folder of its own.
    const auto again = unpack_package(zip, BuildTarget::Linux, temp.path(), roomy());
    ASSERT_TRUE(again.ok());
    EXPECT_NE(again->folder, unpacked->folder);
}

TEST(UpdatePackage, FindsTheWindowsInstaller) {
    TempFolder temp;
    const struct {
        const char* name;
        InstallerKind kind;
    } cases[] = {{"Rizovor_1.0.43_x64_en-US.msi", InstallerKind::Msi}, {"setup/Rizovor-Setup.EXE", InstallerKind::WindowsExe}};
    for (const auto& c : cases) {
        const std::string zip = ZipBuilder().file("license.txt", "l", 0).file(c.name, "MZ", 0).bytes();
        const auto unpacked = unpack_package(zip, BuildTarget::Windows, temp.path(), roomy());
        ASSERT_TRUE(unpacked.ok()) << c.name << ": " << unpacked.error();
        EXPECT_EQ(unpacked->kind, c.kind) << c.name;
        EXPECT_EQ(unpacked->installer, unpacked->folder / c.name);
    }
}

TEST(UpdatePackage, RefusesHostileOrWrongPackagesAndLeavesNothingBehind) {
    const std::string big(200 * 1024, '\0');
    const struct {
        const char* name;
        std::string zip;
        BuildTarget target;
        const char* error;
    } cases[] = {
        {"parent folder", ZipBuilder().executable("../install.sh", kScript).bytes(), BuildTarget::Linux,
         "would be written outside its folder"},
        {"parent folder inside", ZipBuilder().executable("a/../../install.sh", kScript).bytes(), BuildTarget::Linux,
         "would be written outside its folder"},
        {"absolute path", ZipBuilder().executable("/tmp/install.sh", kScript).bytes(), BuildTarget::Linux,
         "would be written outside its folder"},
        {"backslashes", ZipBuilder().file("..\\..\\setup.msi", "MZ", 0).bytes(), BuildTarget::Windows,
         "would be written outside its folder"},
        {"drive letter", ZipBuilder().file("C:/Windows/setup.msi", "MZ", 0).bytes(), BuildTarget::Windows,
         "would be written outside its folder"},
        {"link", ZipBuilder().link("lib", "/etc").executable("install.sh", kScript).bytes(), BuildTarget::Linux,
         "is a link"},
        {"special file", ZipBuilder().file("fifo", "", 010644).executable("install.sh", kScript).bytes(),
         BuildTarget::Linux, "is a special file"},
        {"two executables", ZipBuilder().executable("a.sh", kScript).executable("b.sh", kScript).bytes(),
         BuildTarget::Linux, "more than one installer"},
        {"no executable", ZipBuilder().file("install.sh", kScript).bytes(), BuildTarget::Linux,
         "holds no executable installer"},
        {"empty archive", ZipBuilder().bytes(), BuildTarget::Linux, "holds no executable installer"},
        {"msi and exe", ZipBuilder().file("a.msi", "x", 0).file("b.exe", "x", 0).bytes(), BuildTarget::Windows,
         "more than one installer"},
        {"no windows installer", ZipBuilder().file("a.txt", "x", 0).bytes(), BuildTarget::Windows,
         "holds no .msi or .exe installer"},
        {"duplicate path",
         rizovor::testing::with_renamed_entries(
             ZipBuilder().file("a.txt", "1").file("b.txt", "2").executable("i", kScript).bytes(), "b.txt", "a.txt"),
         BuildTarget::Linux, "is not a valid zip archive"},
        {"file under a file", ZipBuilder().file("a", "1").file("a/b", "2").executable("i", kScript).bytes(),
         BuildTarget::Linux, "clashes with a file"},
        {"declared size beyond the limit", ZipBuilder().executable("i", kScript).file("zeros", big).bytes(),
         BuildTarget::Linux, "would unpack to more than 102400 bytes"},
        {"more bytes than declared",
         rizovor::testing::with_first_entry_size(ZipBuilder().executable("i", std::string(5000, 'z')).bytes(), 10),
         BuildTarget::Linux, "refused"},
        {"not a zip", "this is not an archive", BuildTarget::Linux, "is not a valid zip archive"},
        {"truncated zip", ZipBuilder().executable("i", kScript).bytes().substr(0, 40), BuildTarget::Linux,
         "is not a valid zip archive"},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        const auto unpacked = unpack_package(c.zip, c.target, temp.path(), {100 * 1024});
        ASSERT_FALSE(unpacked.ok()) << c.name;
        EXPECT_NE(unpacked.error().find(c.error), std::string::npos) << c.name << ": " << unpacked.error();
        EXPECT_TRUE(fs::is_empty(temp.path())) << c.name;
    }
}

TEST(UpdatePackage, RefusesAZipBombByItsDefaultLimit) {
    TempFolder temp;
    const std::string zip = ZipBuilder().executable("install", std::string(40 * 1024 * 1024, '\0')).bytes();
    ASSERT_LT(zip.size(), 200u * 1024);  // compresses a thousandfold
    const auto limits = rizovor::unpack_limits_for(zip.size());
    EXPECT_EQ(limits.max_total_bytes, 16u * 1024 * 1024);
    const auto unpacked = unpack_package(zip, BuildTarget::Linux, temp.path(), limits);
    ASSERT_FALSE(unpacked.ok());
    EXPECT_NE(unpacked.error().find("would unpack to more than"), std::string::npos) << unpacked.error();
    EXPECT_TRUE(fs::is_empty(temp.path()));

    // Large real packages get room in proportion to their size.
    EXPECT_EQ(rizovor::unpack_limits_for(100 * 1024 * 1024).max_total_bytes, 2000ull * 1024 * 1024);
}
