#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "installer_launch.hpp"
#include "support/temp_folder.hpp"

namespace fs = std::filesystem;
using rizovor::quote_windows_argument;
using rizovor::testing::read_bytes;
using rizovor::testing::TempFolder;
using rizovor::testing::write_bytes;

namespace {

bool wait_for_file(const fs::path& path) {
    for (int i = 0; i < 200 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return fs::exists(path);
}

}  // namespace

TEST(WindowsInstaller, MsiRunsPassiveWithRestartPromptAndRelaunch) {
    EXPECT_EQ(rizovor::msi_command_line("C:\\Windows\\System32",
                                        "C:\\Users\\Ann Lee\\AppData\\Local\\Temp\\rizovor-update-1\\Rizovor.msi"),
              "C:\\Windows\\System32\\msiexec.exe /i "
              "\"C:\\Users\\Ann Lee\\AppData\\Local\\Temp\\rizovor-update-1\\Rizovor.msi\" "
              "/passive /promptrestart AUTOLAUNCHAPP=True");

    const rizovor::UnpackedPackage msi{"C:/Temp/u", "C:/Temp/u/setup.msi", rizovor::InstallerKind::Msi};
    EXPECT_EQ(rizovor::windows_installer_command_line("C:\\Windows\\System32\\", msi),
              "C:\\Windows\\System32\\msiexec.exe /i C:\\Temp\\u\\setup.msi /passive /promptrestart AUTOLAUNCHAPP=True");
    const rizovor::UnpackedPackage exe{"C:/Temp/u", "C:/Temp/u/Setup 1.exe", rizovor::InstallerKind::WindowsExe};
    EXPECT_EQ(rizovor::windows_installer_command_line("C:\\Windows\\System32", exe), "\"C:\\Temp\\u\\Setup 1.exe\" /P /R");
    const rizovor::UnpackedPackage linux_package{"/tmp/u", "/tmp/u/i", rizovor::InstallerKind::LinuxExecutable};
    EXPECT_EQ(rizovor::windows_installer_command_line("C:\\Windows\\System32", linux_package), "");
}

TEST(WindowsInstaller, ArgumentQuotingSurvivesTheSystemSplitting) {
    const struct {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"plain", "plain"},
        {"", "\"\""},
        {"two words", "\"two words\""},
        {"C:\\dir with space\\", "\"C:\\dir with space\\\\\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"C:\\no\\space\\", "C:\\no\\space\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(quote_windows_argument(c.argument), c.quoted) << c.argument;
}

TEST(DetachedStart, StartsTheProgramInItsFolderAndReturnsAtOnce) {
    TempFolder temp;
    const auto script = temp / "installer.sh";
    write_bytes(script, "#!/bin/sh\nsleep 0.3\nprintf '%s %s' \"$1\" \"$(pwd)\" > ran.txt\n");
    fs::permissions(script, fs::perms::owner_all);

    const auto started = std::chrono::steady_clock::now();
    const auto status = rizovor::start_detached(script, {"--from-updater"}, temp.path());
    ASSERT_TRUE(status.ok()) << status.error();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));  // not waited for
    ASSERT_TRUE(wait_for_file(temp / "ran.txt"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(read_bytes(temp / "ran.txt"), "--from-updater " + temp.path().string());
}

TEST(DetachedStart, ReportsAProgramThatCannotStart) {
    TempFolder temp;
    write_bytes(temp / "not-executable", "#!/bin/sh\n");
    for (const auto& program : {temp / "missing", temp / "not-executable"}) {
        const auto status = rizovor::start_detached(program, {}, temp.path());
        ASSERT_FALSE(status.ok()) << program;
        EXPECT_TRUE(status.error().starts_with("the installer could not be started: ")) << status.error();
    }
    EXPECT_FALSE(rizovor::start_detached("/bin/true", {}, temp / "no-such-folder").ok());
}
