// The two save actions against a scripted dialog: proposed names, the
// extension rules and their messages, what a saved profile leads to
// (installation, association, the registry value), the remembered log folder,
// and files that cannot be created or written. Runs in a scratch folder of
// its own, so the Windows-style paths the dialog returns are plain files.
#include "profile/save_actions.h"

#include "common/calibration_settings.h"
#include "profile/icc_profile.h"
#include "profile/output_file_host.h"
#include "profile/save_platform.h"
#include "tests/profile/profile_fixtures.h"
#include "tests/profile/save_platform_fake.h"
#include "tests/support/host_ui.h"
#include "text/text_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The exact host UI log line for a profile choice without a .icm or .icc extension; the tests
// count it with CountHostUiLog to learn how many choices were rejected.
const char profileMessage[] = "ShowErrorMessage Profiles must have an extension of .icm or .icc";
const char logMessage[] = "ShowErrorMessage Profile logs must have an extension of .txt";

// Each test runs in its own scratch folder, named after the test under TestFilePath("save").
// Relative paths from the dialog therefore land there, and a Windows-style name such as
// "C:\\p\\panel.icm" is one plain file name on this host.
class SaveActions : public testing::Test {
  protected:
    // The current folder is saved before it is changed, so TearDown can return to it. Both fakes
    // are reset because the host UI log, FakeSaveSystem and CalibrationSettings are globals shared
    // by every test.
    void SetUp() override {
        previousFolder = std::filesystem::current_path();
        scratch = std::filesystem::path(TestFilePath("save")) /
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(scratch);
        std::filesystem::current_path(scratch);
        ResetHostUi();
        ResetFakeSaveSystem();
        OutputSimulation = {0, -1, 20240307, 153000};
        SetKnownCalibration();
        // A log folder left by an earlier test would otherwise become the log dialog's initial
        // folder.
        CalibrationSettings.lastLogFolder[0] = 0;
    }
    // The folder is restored before the scratch tree is removed, so later tests do not run from a
    // deleted folder.
    void TearDown() override {
        std::filesystem::current_path(previousFolder);
        std::filesystem::remove_all(scratch);
        OutputSimulation = {0, -1, 0, 0};
    }
    // This replaces only the answers and leaves answersTaken as it is, so a second script in the
    // same test must also rewind that count.
    void Choose(std::vector<std::string> answers) { FakeSaveSystem.answers = answers; }
    std::filesystem::path previousFolder, scratch;
};

// SanitizeFileName works in place, one byte at a time. '/', '\\', ':' and every byte below 32 or
// above 126 become '_', so a two-byte character gives two underscores. Other printable ASCII is
// kept.
TEST(SanitizeFileName, ReplacesWhatAFileNameMustNotTakeFromTheDescription) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"LCD a/b\\c:d.icm", "LCD a_b_c_d.icm"},
        {"Caf\xe9 \xc3\xa9t\xe9", "Caf_ __t_"}, // every byte above 126
        {"\x7f\x1f\t\x01x", "____x"},           // delete and control characters
        {" *?\"<>|~ ", " *?\"<>|~ "},           // printable ASCII stays for the dialog to judge
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // For an empty string, &text[0] points at the terminating null, so the empty case passes a
        // valid zero-length string.
        SanitizeFileName(&text[0]);
        EXPECT_EQ(c.expected, text);
    }
}

// ':' and '/' in the description become '_', and the extension is appended after the sanitised
// text.
TEST(DefaultFileName, ShortDescriptionTakesTheExtension) {
    char name[FILE_NAME_SIZE];
    DefaultFileName("Office: LCD/2", ".icm", "C:\\colour", name);
    EXPECT_STREQ("Office_ LCD_2.icm", name);
}

// The folder only bounds the length. With no folder the name stops at 255 (251 'd' plus ".txt").
// With the colour folder, folder + '\\' + name fills FILE_NAME_SIZE - 1. "C:\\" already ends in a
// separator, giving 3 + 255. A 300-character folder leaves no room, so the name is just ".txt",
// for 305 in all.
TEST(DefaultFileName, LongDescriptionIsCutToFitAndKeepsItsExtension) {
    const std::string description(338, 'd');
    const std::string folder = "C:\\windows\\system32\\spool\\drivers\\color";
    struct Case {
        std::string folder;
        size_t pathLength; // folder, separator and name
    } cases[] = {
        {"", 255},                    // one file name's limit
        {folder, FILE_NAME_SIZE - 1}, // the dialog's buffer
        {"C:\\", 3 + 255},
        {std::string(300, 'f'), 300 + 1 + 4}, // no room at all: just the extension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        char name[FILE_NAME_SIZE];
        DefaultFileName(description.c_str(), ".txt", c.folder.c_str(), name);
        const std::string text = name;
        // A separator is counted only when the folder is non-empty and does not already end in
        // '\\'; for "C:\\" this gives 0.
        const size_t separator = c.folder.empty() || c.folder.back() == '\\' ? 0 : 1;
        EXPECT_EQ(c.pathLength, c.folder.size() + separator + text.size());
        // In every case the cut falls before the extension, never inside it.
        EXPECT_EQ(".txt", text.substr(text.size() - 4));
    }
}

TEST_F(SaveActions, ProfileDialogOpensInTheColourFolderWithTheSanitisedName) {
    SetProfileTexts("Desk: LCD/left\\caf\xe9", "");
    Choose({CANCEL_DIALOG});
    // A cancelled dialog makes SaveProfile return 1.
    EXPECT_EQ(1, SaveProfile());
    ASSERT_EQ(1u, FakeSaveSystem.showings.size());
    const DialogShowing& shown = FakeSaveSystem.showings[0];
    EXPECT_EQ("Save Profile", shown.title);
    EXPECT_EQ("Color Profiles", shown.filterName);
    EXPECT_EQ("*.icm;*.icc", shown.filterPattern);
    EXPECT_EQ(FakeSaveSystem.colorFolder, shown.initialFolder);
    EXPECT_EQ("Desk_ LCD_left_caf_.icm", shown.proposedName);
    // Cancel is silent and changes nothing.
    EXPECT_EQ(0, HostUiLogCount()) << HostUiLogText();
    EXPECT_TRUE(FakeSaveSystem.storedPaths.empty());
    EXPECT_TRUE(FakeSaveSystem.installed.empty());
}

// When GetColorFolder fails, the dialog gets an empty initial folder instead of an error message.
TEST_F(SaveActions, ProfileWithoutColourFolderLeavesTheFolderToTheSystem) {
    FakeSaveSystem.colorFolderMissing = 1;
    SaveProfile();
    ASSERT_EQ(1u, FakeSaveSystem.showings.size());
    EXPECT_EQ("", FakeSaveSystem.showings[0].initialFolder);
}

// The answers are taken in order: ".txt", no extension and a trailing dot are each rejected, then
// ".ICC" is accepted. That gives four showings and three messages. Each re-showing proposes the
// rejected path itself, as showings[1] and [3] check.
TEST_F(SaveActions, ProfileNeedsIcmOrIccAndAsksAgainWithTheRejectedPath) {
    Choose({"C:\\p\\panel.txt", "C:\\p\\panel", "C:\\p\\panel.icm.", "C:\\p\\panel.ICC"});
    EXPECT_EQ(0, SaveProfile());
    ASSERT_EQ(4u, FakeSaveSystem.showings.size());
    EXPECT_EQ("C:\\p\\panel.txt", FakeSaveSystem.showings[1].proposedName);
    EXPECT_EQ("C:\\p\\panel.icm.", FakeSaveSystem.showings[3].proposedName);
    EXPECT_EQ(3, CountHostUiLog(profileMessage)) << HostUiLogText();
    EXPECT_EQ(3, HostUiLogCount());
}

// The fake is reset in each pass because answers and showings accumulate. The host UI log is not
// reset, so the final check covers all six names.
TEST_F(SaveActions, ProfileExtensionIsTakenInAnyLetterCase) {
    for (const char* name : {"a.icm", "b.ICM", "c.Icm", "d.icc", "e.ICC", "f.iCc"}) {
        ResetFakeSaveSystem();
        Choose({name});
        EXPECT_EQ(0, SaveProfile()) << name;
        EXPECT_EQ(1u, FakeSaveSystem.showings.size()) << name;
    }
    EXPECT_EQ(0, HostUiLogCount()) << HostUiLogText();
}

// The file holds exactly what BuildProfileBytes produces for the same calibration. The fake
// records the association as "path|monitorId".
TEST_F(SaveActions, SavedProfileIsWrittenInstalledAssociatedAndRecorded) {
    Choose({"panel.icm"});
    EXPECT_EQ(0, SaveProfile());
    const std::vector<unsigned char> expected = BuildProfileBytes();
    EXPECT_EQ(std::string(expected.begin(), expected.end()), ReadWholeFile("panel.icm"));
    EXPECT_EQ(std::vector<std::string>{"panel.icm"}, FakeSaveSystem.installed);
    EXPECT_EQ(std::vector<std::string>{"panel.icm|" + FakeSaveSystem.monitorId},
              FakeSaveSystem.associated);
    EXPECT_EQ(std::vector<std::string>{"panel.icm"}, FakeSaveSystem.storedPaths);
    EXPECT_EQ(0, HostUiLogCount()) << HostUiLogText();
}

TEST_F(SaveActions, SavingTwiceRecordsTheSecondPath) {
    Choose({"first.icm"});
    SaveProfile();
    Choose({"second.icc"});
    // Without rewinding, the second dialog would find no answer left and behave as cancelled, so
    // only one path would be stored.
    FakeSaveSystem.answersTaken = 0;
    SaveProfile();
    ASSERT_EQ(2u, FakeSaveSystem.storedPaths.size());
    EXPECT_EQ("second.icc", FakeSaveSystem.storedPaths.back());
}

// If the monitor is missing, nothing is installed, so the monitor is looked up before installing.
// A refused installation gives no association, and a refused association still leaves one
// installed file. In each case the path is stored and SaveProfile returns 0 without a message.
TEST_F(SaveActions, InstallationFailuresStillRecordTheProfileSilently) {
    struct Case {
        int adapterMissing, installRefused, associationRefused;
        size_t installs;
    } cases[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}};
    for (const Case& c : cases) {
        ResetFakeSaveSystem();
        FakeSaveSystem.adapterMissing = c.adapterMissing;
        FakeSaveSystem.installRefused = c.installRefused;
        FakeSaveSystem.associationRefused = c.associationRefused;
        Choose({"x.icm"});
        EXPECT_EQ(0, SaveProfile());
        EXPECT_EQ(c.installs, FakeSaveSystem.installed.size());
        EXPECT_TRUE(FakeSaveSystem.associated.empty());
        EXPECT_EQ(std::vector<std::string>{"x.icm"}, FakeSaveSystem.storedPaths);
        // Called directly, InstallProfile returns 1 under each of the three failures.
        EXPECT_EQ(1, InstallProfile("x.icm"));
    }
    EXPECT_EQ(0, HostUiLogCount()) << HostUiLogText();
}

// A profile that could not be written is not installed or recorded, and the
// user hears of it; likewise a file that cannot be created.
TEST_F(SaveActions, ProfileNotWrittenIsReportedAndNotRecorded) {
    // The cases are a missing parent folder (creation fails), failing writes, and a write limit of
    // 100 bytes. Each must end in the same single message.
    struct Case {
        const char* path;
        int failWrites, writeLimit;
    } cases[] = {{"missing/panel.icm", 0, -1}, {"failed.icm", 1, -1}, {"short.icm", 0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Resetting the log in each pass makes HostUiLogLine(0) this case's message.
        ResetHostUi();
        ResetFakeSaveSystem();
        OutputSimulation.failWrites = c.failWrites;
        OutputSimulation.writeLimit = c.writeLimit;
        Choose({c.path});
        EXPECT_EQ(1, SaveProfile());
        EXPECT_EQ(1, HostUiLogCount());
        EXPECT_EQ(std::string("ShowErrorMessage The profile could not be saved: ") + c.path,
                  HostUiLogLine(0));
        EXPECT_TRUE(FakeSaveSystem.installed.empty());
        EXPECT_TRUE(FakeSaveSystem.storedPaths.empty());
    }
}

// A standard user may not write the colour folder, where the dialog opens:
// the message says so and where else to save. Elsewhere the plain message.
TEST_F(SaveActions, ColourFolderThatRefusesTheFileIsNamedInTheMessage) {
    // The %s is replaced with the chosen path before comparing.
    const std::string refused =
        "The profile could not be saved: %s\r\n\r\nOnly an administrator may save profiles in "
        "the color folder. Click Save Profile again and choose another folder, such as your "
        "documents: Velloran loads the calibration from there at log-on.";
    // The colour folder is recognised in any letter case, but only for a file directly inside it;
    // a subfolder or another folder gets the plain message.
    struct Case {
        const char* path;
        bool inColourFolder;
    } cases[] = {{"absent/color\\Panel.icm", true},
                 {"ABSENT/COLOR\\panel.icc", true},
                 {"absent/color\\sub\\panel.icm", false},
                 {"absent/elsewhere\\panel.icm", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ResetHostUi();
        ResetFakeSaveSystem();
        // "absent" does not exist in the scratch folder, so creating any of these paths fails.
        FakeSaveSystem.colorFolder = "absent/color"; // cannot be created in
        Choose({c.path});
        EXPECT_EQ(1, SaveProfile());
        std::string expected = c.inColourFolder ? refused : "The profile could not be saved: %s";
        expected.replace(expected.find("%s"), 2, c.path);
        ASSERT_EQ(1, HostUiLogCount());
        EXPECT_EQ("ShowErrorMessage " + expected, HostUiLogLine(0));
        EXPECT_TRUE(FakeSaveSystem.storedPaths.empty());
    }
}

// The log dialog rejects ".icm" and a name without an extension, accepts "run.TXT" in any letter
// case, and opens in the remembered log folder.
TEST_F(SaveActions, LogDialogOpensInTheLastLogFolderAndNeedsTxt) {
    SetProfileTexts("Desk: LCD", "");
    CopyTextLimited("C:\\logs", CalibrationSettings.lastLogFolder, LOG_FOLDER_SIZE - 1);
    Choose({"C:\\logs\\run.icm", "C:\\logs\\run", "run.TXT"});
    EXPECT_EQ(0, SaveProfileLog());
    ASSERT_EQ(3u, FakeSaveSystem.showings.size());
    const DialogShowing& shown = FakeSaveSystem.showings[0];
    EXPECT_EQ("Save Profile Log", shown.title);
    EXPECT_EQ("Text Files", shown.filterName);
    EXPECT_EQ("*.txt", shown.filterPattern);
    EXPECT_EQ("C:\\logs", shown.initialFolder);
    EXPECT_EQ("Desk_ LCD.txt", shown.proposedName);
    EXPECT_EQ("C:\\logs\\run.icm", FakeSaveSystem.showings[1].proposedName);
    EXPECT_EQ(2, CountHostUiLog(logMessage)) << HostUiLogText();
    EXPECT_EQ(2, HostUiLogCount());
    // The profile's own dialog keeps to the colour folder.
    SaveProfile();
    EXPECT_EQ(FakeSaveSystem.colorFolder, FakeSaveSystem.showings.back().initialFolder);
}

// The remembered folder is everything before the last backslash, keeping the backslash when it is
// the root, as with "C:\\".
TEST_F(SaveActions, SavedLogHas47LinesAndItsFolderIsRemembered) {
    // On this host a Windows path is one plain file name in the scratch folder.
    struct Case {
        const char* path;
        const char* folder;
    } cases[] = {{"D:\\reports\\june\\panel.txt", "D:\\reports\\june"}, {"C:\\panel.Txt", "C:\\"}};
    for (const Case& c : cases) {
        ResetFakeSaveSystem();
        Choose({c.path});
        EXPECT_EQ(0, SaveProfileLog());
        EXPECT_STREQ(c.folder, CalibrationSettings.lastLogFolder);
        const std::string log = ReadWholeFile(c.path);
        size_t lines = 0;
        // The search resumes two bytes past each "\r\n", so every CRLF pair is counted once.
        for (size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2))
            ++lines;
        EXPECT_EQ(47u, lines);
        EXPECT_EQ("Prismoth - Monitor 1.0 Log\r\n7-Mar-2024\r\n", log.substr(0, 40));
        // The saved log matches WriteLogFile's output, byte for byte.
        EXPECT_EQ(WriteLogFile("expected.txt"), log);
    }
}

// The rejected first answer does not change the remembered folder, and after the cancel the
// scratch folder stays empty.
TEST_F(SaveActions, CancelledLogKeepsTheFolderAndWritesNothing) {
    CopyTextLimited("C:\\logs", CalibrationSettings.lastLogFolder, LOG_FOLDER_SIZE - 1);
    Choose({"C:\\other\\run", CANCEL_DIALOG});
    EXPECT_EQ(1, SaveProfileLog());
    EXPECT_STREQ("C:\\logs", CalibrationSettings.lastLogFolder);
    EXPECT_EQ(1, CountHostUiLog(logMessage));
    EXPECT_EQ(1, HostUiLogCount());
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

// The folder comes from the chosen path even when the file cannot be created or written; "missing"
// does not exist, so the first case fails at creation.
TEST_F(SaveActions, LogNotWrittenIsReportedAndItsFolderStillRemembered) {
    struct Case {
        const char* path;
        int failWrites;
        const char* folder;
    } cases[] = {{"missing/E:\\logs\\run.txt", 0, "missing/E:\\logs"}, {"F:\\run.txt", 1, "F:\\"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ResetHostUi();
        ResetFakeSaveSystem();
        OutputSimulation.failWrites = c.failWrites;
        Choose({c.path});
        EXPECT_EQ(1, SaveProfileLog());
        EXPECT_EQ(1, HostUiLogCount());
        EXPECT_EQ(std::string("ShowErrorMessage The profile log could not be saved: ") + c.path,
                  HostUiLogLine(0));
        EXPECT_STREQ(c.folder, CalibrationSettings.lastLogFolder);
    }
}

// No answers are scripted, so both dialogs count as cancelled. With no log folder the log name
// fills 255 characters. The profile name fits the colour folder's path into FILE_NAME_SIZE - 1.
TEST_F(SaveActions, LongDescriptionProposesANameThatFits) {
    SetProfileTexts(std::string(338, 'p').c_str(), "");
    SaveProfileLog();
    SaveProfile();
    ASSERT_EQ(2u, FakeSaveSystem.showings.size());
    const std::string logName = FakeSaveSystem.showings[0].proposedName;
    EXPECT_EQ(255u, logName.size());
    EXPECT_EQ(".txt", logName.substr(251));
    const std::string profileName = FakeSaveSystem.showings[1].proposedName;
    EXPECT_EQ(FILE_NAME_SIZE - 1u, FakeSaveSystem.colorFolder.size() + 1 + profileName.size());
    EXPECT_EQ(".icm", profileName.substr(profileName.size() - 4));
}

} // namespace
