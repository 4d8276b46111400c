// Loading and saving the setup choices through an in-memory registry key,
// including keys damaged or written by something else.
#include "wizard/settings_persistence.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/calibration_settings.h"
#include "engine/calibration_record.h"
#include "tests/wizard/settings_store_fake.h"

namespace {

// Exercises LoadSettings and SaveSettings against a fake settings key, checking the choices in
// CalibrationSettings, the targets derived into CalibrationRecord and the exact bytes stored.
// SetUp resets the fake key and fills the settings with non-default values, so any default a load
// applies is visible. Cases put text or raw bytes with PutFakeText and PutFakeValue, call
// LoadSettings and compare through Loaded and ExpectChoices. StoredText reads a saved value back
// with its length, so terminators count. LoadSettings returns 1 when the key is missing and 0 when
// it finds the key.
struct Choices {
    int monitorType, brightness, color, whitePoint, gamma;
};

Choices Loaded() {
    const struct CalibrationSettings& s = CalibrationSettings;
    return {s.monitorType, s.adjustableBrightness, s.adjustableColor, s.whitePointIndex,
            s.gammaIndex};
}

void ExpectChoices(const Choices& expected, const char* label) {
    const Choices got = Loaded();
    EXPECT_EQ(expected.monitorType, got.monitorType) << label;
    EXPECT_EQ(expected.brightness, got.brightness) << label;
    EXPECT_EQ(expected.color, got.color) << label;
    EXPECT_EQ(expected.whitePoint, got.whitePoint) << label;
    EXPECT_EQ(expected.gamma, got.gamma) << label;
}

std::string StoredText(const char* name) {
    int size = 0;
    const char* bytes = FakeValue(name, &size);
    // The stored size is passed to std::string, so a saved terminator is part of the result.
    // "<missing>" keeps an absent value distinct from an empty one.
    return bytes == nullptr ? "<missing>" : std::string(bytes, size);
}

// The default choices are monitor type 0, both adjustable flags 1, and white point and gamma
// indexes 0.
const Choices kDefaults = {0, 1, 1, 0, 0};

class Settings : public ::testing::Test {
  protected:
    void SetUp() override {
        // MissingKey passes 0 as the first argument and the can't-create test passes 0 for both
        // arguments. Here the key exists and can be created.
        ResetFakeSettingsKey(1, 1);
        // Leave-overs of an earlier load must not survive the defaults.
        CalibrationSettings = {1, 0, 0, 2, 1, "", "", "old folder"};
        // targetGamma is zeroed, so a load has to set it, for example to 2.2 when the key is
        // missing.
        CalibrationRecord.targetGamma = 0;
    }
};

TEST_F(Settings, MissingKeyGivesTheDefaults) {
    ResetFakeSettingsKey(0, 1);
    EXPECT_EQ(1, LoadSettings());
    ExpectChoices(kDefaults, "no key");
    EXPECT_STREQ("", CalibrationSettings.lastLogFolder);
    // Index 0 gives a target white of X 0.9505, Z 1.0888 and a gamma of 2.2.
    EXPECT_DOUBLE_EQ(0.9505, CalibrationRecord.targetWhiteXYZ[0]);
    EXPECT_DOUBLE_EQ(1.08880, CalibrationRecord.targetWhiteXYZ[2]);
    EXPECT_DOUBLE_EQ(2.2, CalibrationRecord.targetGamma);
}

TEST_F(Settings, SavedChoicesAreStoredExactlyAndLoadBack) {
    CalibrationSettings = {1, 1, 0, 2, 1, "my monitor", "(c) me", "C:\\logs"};
    SaveSettings();
    // Six values are saved; the description is not among them.
    EXPECT_EQ(6, FakeValueCount());
    // Each expected length includes the terminator: "1.0" is 3 characters plus 1, giving 4.
    EXPECT_EQ(std::string("1.0", 4), StoredText("version"));
    // One value holds monitor type, brightness and colour, separated by spaces.
    EXPECT_EQ(std::string("1 1 0", 6), StoredText("monitor"));
    EXPECT_EQ(std::string("2", 2), StoredText("whitepoint"));
    EXPECT_EQ(std::string("1", 2), StoredText("monitorgamma"));
    EXPECT_EQ(std::string("(c) me", 7), StoredText("copyright"));
    EXPECT_EQ(std::string("C:\\logs", 8), StoredText("lastlogfolder"));
    EXPECT_EQ("<missing>", StoredText("description"));

    CalibrationSettings = {0, 0, 0, 0, 0, "", "", ""};
    EXPECT_EQ(0, LoadSettings());
    ExpectChoices({1, 1, 0, 2, 1}, "reloaded");
    EXPECT_STREQ("(c) me", CalibrationSettings.copyrightNotice);
    EXPECT_STREQ("C:\\logs", CalibrationSettings.lastLogFolder);
    // White point index 2 derives X 0.9497 and Z 1.2264, and gamma index 1 derives 1.8.
    EXPECT_DOUBLE_EQ(0.9497, CalibrationRecord.targetWhiteXYZ[0]);
    EXPECT_DOUBLE_EQ(1.0, CalibrationRecord.targetWhiteXYZ[1]);
    EXPECT_DOUBLE_EQ(1.2264, CalibrationRecord.targetWhiteXYZ[2]);
    EXPECT_DOUBLE_EQ(1.8, CalibrationRecord.targetGamma);
}

TEST_F(Settings, NumbersAreReadFromTheirLeadingDigits) {
    struct Case {
        const char* whitepoint;
        const char* gamma;
        int whitePoint, gammaIndex;
    } cases[] = {
        {"7", "2", 0, 0}, {"-1", "-1", 0, 0},      {"2x", "1x", 2, 1}, {"abc", "abc", 0, 0},
        {"1", "1", 1, 1}, {" 2 9", "\"1\"", 2, 1}, {"", "", 0, 0},
    };
    // Per the table, 7, -1 and texts without a number give 0, and gamma "2" also gives 0. "2x" and
    // " 2 9" give 2, and "\"1\"" gives 1.
    for (const Case& c : cases) {
        ResetFakeSettingsKey(1, 1);
        PutFakeText("whitepoint", c.whitepoint);
        PutFakeText("monitorgamma", c.gamma);
        LoadSettings();
        EXPECT_EQ(c.whitePoint, CalibrationSettings.whitePointIndex) << c.whitepoint;
        EXPECT_EQ(c.gammaIndex, CalibrationSettings.gammaIndex) << c.gamma;
    }
}

TEST_F(Settings, MonitorFieldsAreTakenAsStoredAndMissingOnesKeepDefaults) {
    struct Case {
        const char* monitor;
        Choices expected;
    } cases[] = {
        {"1 0 0", {1, 0, 0, 0, 0}},
        {"7 -3 2x", {7, -3, 2, 0, 0}},
        {"1", {1, 1, 1, 0, 0}},
        {"0 0", {0, 0, 1, 0, 0}},
        {"", kDefaults},
        {"abc", {0, 1, 1, 0, 0}},
    };
    // Monitor fields are kept without a range check (7, -3). "2x" gives 2, and absent or
    // unreadable fields keep their defaults.
    for (const Case& c : cases) {
        ResetFakeSettingsKey(1, 1);
        PutFakeText("monitor", c.monitor);
        LoadSettings();
        ExpectChoices(c.expected, c.monitor);
    }
}

// A number or binary value is read as the text of its bytes: a number whose
// first byte is the digit 2 is D75, one whose first byte is 2 holds no digit.
TEST_F(Settings, ValuesOfAnyTypeAreReadAsText) {
    // Four bytes whose first byte is the character '2'; the next array's first byte is the number
    // 2, which is no digit.
    const char digitTwo[4] = {'2', 0, 0, 0};
    const char two[4] = {2, 0, 0, 0};
    PutFakeValue("whitepoint", digitTwo, 4);
    PutFakeValue("monitorgamma", "1", 1);
    PutFakeValue("lastlogfolder", "C:\\x", 4);
    LoadSettings();
    ExpectChoices({0, 1, 1, 2, 1}, "number and binary");
    EXPECT_STREQ("C:\\x", CalibrationSettings.lastLogFolder);
    // Z = 1.2264 shows that index 2 also drove the derived target white.
    EXPECT_DOUBLE_EQ(1.2264, CalibrationRecord.targetWhiteXYZ[2]);
    PutFakeValue("whitepoint", two, 4);
    LoadSettings();
    EXPECT_EQ(0, CalibrationSettings.whitePointIndex);
}

TEST_F(Settings, ValuesLargerThanTheirBuffersKeepTheDefaults) {
    const std::string longText(300, '1');
    // 300 and 400 bytes are larger than their buffers, so both values are dropped and the defaults
    // stay.
    PutFakeValue("monitor", longText.c_str(), 300);
    PutFakeValue("copyright", std::string(400, 'c').c_str(), 400);
    LoadSettings();
    ExpectChoices(kDefaults, "too long");
    EXPECT_STREQ("", CalibrationSettings.copyrightNotice);
}

TEST_F(Settings, TextsWithoutTerminatorAreTakenWhenTheyFit) {
    // Five bytes with no terminator still fit and load as "1 0 1".
    PutFakeValue("monitor", "1 0 1", 5);
    PutFakeValue("whitepoint", "2", 1);
    PutFakeValue("copyright", "mine", 4);
    LoadSettings();
    ExpectChoices({1, 0, 1, 2, 0}, "unterminated");
    EXPECT_STREQ("mine", CalibrationSettings.copyrightNotice);
}

TEST_F(Settings, LongestTextsSurviveAndOneMoreIsRefused) {
    // One less than each buffer size, so these texts plus their terminators fill the buffers
    // exactly.
    const std::string copyright(DESCRIPTION_SIZE - 1, 'c');
    const std::string folder(LOG_FOLDER_SIZE - 1, 'f');
    std::strcpy(CalibrationSettings.copyrightNotice, copyright.c_str());
    std::strcpy(CalibrationSettings.lastLogFolder, folder.c_str());
    SaveSettings();
    CalibrationSettings.copyrightNotice[0] = 0;
    CalibrationSettings.lastLogFolder[0] = 0;
    LoadSettings();
    EXPECT_EQ(copyright, CalibrationSettings.copyrightNotice);
    EXPECT_EQ(folder, CalibrationSettings.lastLogFolder);

    // Without a terminator the same lengths plus one fill the whole buffer.
    PutFakeValue("copyright", (copyright + "x").c_str(), DESCRIPTION_SIZE);
    PutFakeValue("lastlogfolder", (folder + "x").c_str(), LOG_FOLDER_SIZE);
    CalibrationSettings.copyrightNotice[0] = 0;
    LoadSettings();
    EXPECT_STREQ("", CalibrationSettings.copyrightNotice);
    EXPECT_STREQ("", CalibrationSettings.lastLogFolder);
}

TEST_F(Settings, KeyThatCannotBeCreatedLosesTheChoicesSilently) {
    // The key neither exists nor can be created: the save writes nothing and reports no failure.
    ResetFakeSettingsKey(0, 0);
    SaveSettings();
    EXPECT_EQ(0, FakeKeyExists());
    EXPECT_EQ(0, FakeValueCount());
}

} // namespace
