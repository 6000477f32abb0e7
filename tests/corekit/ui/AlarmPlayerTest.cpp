// The alarm through a fake player program on PATH: an argument vector, never a shell.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/sound.h>
#include <wx/utils.h>

#include "corekit/services/Folders.h"
#include "corekit/ui/AlarmPlayer.h"
#include "corekit/ui/ExternalProgram.h"
#include "support/ScratchFolder.h"

namespace alarm_player_test {
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Waiting for a child process: polls with a time limit.
template <class Done>
bool WaitUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        wxMilliSleep(2);
    }
    return true;
}

// A PATH holding only a fake player (so it uses shell builtins only): it writes its argument
// count and arguments, one a line, then marks itself started and plays until the test writes a line into its "stop" pipe, and exits with status 3.
class FakePlayer : public ::testing::Test {
protected:
    void SetUp() override {
        wxFileName::Mkdir(m_dir / "bin", 0700);
        const wxString script = m_dir / "bin/paplay";
        WriteBytes(script,
                   "#!/bin/sh\n"
                   "echo run >> \"$KW_FAKE_PLAYER/runs\"\n"
                   "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$KW_FAKE_PLAYER/args\"\n"
                   ": > \"$KW_FAKE_PLAYER/started\"\n"
                   "read line < \"$KW_FAKE_PLAYER/stop\"\n"
                   "exit 3\n");
        chmod(script.utf8_str(), 0700);
        ASSERT_EQ(mkfifo((m_dir / "stop").utf8_str(), 0600), 0);
        wxGetEnv("PATH", &m_savedPath);
        wxSetEnv("PATH", m_dir / "bin");
        wxSetEnv("KW_FAKE_PLAYER", m_dir.Path());
    }
    void TearDown() override {
        Stop();
        wxSetEnv("PATH", m_savedPath);
        wxUnsetEnv("KW_FAKE_PLAYER");
    }

    bool Started() {
        return WaitUntil([this] { return wxFileExists(m_dir / "started"); });
    }
    // Lets a running fake player end (once it has opened its pipe).
    void Stop() {
        if (m_stopped) return;
        m_stopped = true;
        int fd = -1;
        WaitUntil([&] { return (fd = open((m_dir / "stop").utf8_str(), O_WRONLY | O_NONBLOCK)) >= 0; });
        if (fd >= 0) {
            EXPECT_EQ(write(fd, "\n", 1), 1);
            close(fd);
        }
    }

    testsupport::ScratchFolder m_dir{"kwplayer"};
    wxString m_savedPath;
    bool m_stopped = false;
};

TEST_F(FakePlayer, TheAlarmRunsThePlayerWithTheFileAsItsOnlyArgumentAndPlaysUntilItExits) {
    // Every character a shell would act on, inside one file name.
    const wxString sound = m_dir / "alarm; touch pwned $(touch pwned2) `touch pwned3` 'q\" & | > < *.wav";
    AlarmPlayer player(false, {"kw-no-such-player", "paplay"});
    player.Play(sound);
    ASSERT_TRUE(Started());
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(ReadBytes(m_dir / "args"), "1\n" + sound.utf8_string() + "\n");

    player.Play(sound);  // still playing: dropped, not started twice
    EXPECT_EQ(ReadBytes(m_dir / "runs"), "run\n");

    Stop();
    EXPECT_TRUE(WaitUntil([&] { return !player.IsPlaying(); }));
    for (const char* marker : {"pwned", "pwned2", "pwned3"}) {
        EXPECT_FALSE(wxFileExists(m_dir / marker)) << marker;
        EXPECT_FALSE(wxFileExists(marker)) << marker;
    }
}

TEST_F(FakePlayer, AProgramReportsRunningThenItsExitStatus) {
    ExternalProgram program;
    EXPECT_FALSE(program.IsRunning());
    EXPECT_EQ(program.ExitStatus(), std::nullopt);
    EXPECT_EQ(ExternalProgram::FindOnPath("paplay"), m_dir / "bin/paplay");
    EXPECT_EQ(ExternalProgram::FindOnPath("kw-no-such-player"), "");

    ASSERT_TRUE(program.Start("paplay", {"a b", "$HOME"}));
    ASSERT_TRUE(Started());
    EXPECT_TRUE(program.IsRunning());
    EXPECT_FALSE(program.Start("paplay", {"again"}));  // one run at a time
    EXPECT_EQ(program.ExitStatus(), std::nullopt);
    EXPECT_EQ(ReadBytes(m_dir / "args"), "2\na b\n$HOME\n");
    EXPECT_EQ(program.WaitForExit(std::chrono::milliseconds(30)), std::nullopt) << "the time is up first";

    Stop();
    EXPECT_EQ(program.WaitForExit(std::chrono::seconds(10)), 3);
    EXPECT_FALSE(program.IsRunning());
    EXPECT_EQ(program.ExitStatus(), 3);
    EXPECT_FALSE(program.Start("kw-no-such-player", {}));
}

TEST_F(FakePlayer, WithoutAnyPlayerTheAlarmIsSilent) {
    m_stopped = true;  // nothing will run
    AlarmPlayer player(false, {"kw-no-such-player"});
    player.Play(m_dir / "alarm.wav");
    EXPECT_FALSE(player.IsPlaying());
}

TEST(AlarmSound, TheShippedAlarmIsASoundTheToolkitReads) {
    const wxString path = GetResourcesFolder() + "icons/alarm.wav";
    ASSERT_TRUE(wxFileExists(path)) << path;
    wxSound sound;
    EXPECT_TRUE(sound.Create(path));
}
}  // namespace
