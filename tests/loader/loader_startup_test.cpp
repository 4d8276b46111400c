// The loader's start-up checks in their order of precedence, each with its
// message; the command-line switch; the flat ramp and the file name shown.
#include "loader/loader_startup.h"

#include "engine/lookup_tables.h"
#include "loader/loader_state.h"
#include "tests/loader/fake_loader_platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A minimal profile as the reader takes it: a tag table with desc and mLUT.
std::vector<unsigned char> MinimalProfile(int withLookupTable) {
    // A 2048-byte buffer of zeros holds the tag count at 128, two 12-byte tag entries from 132,
    // the text tag from 160 and 1536 bytes of table from 200 to 1735; the tag sizes and the text's
    // count field stay zero.
    std::vector<unsigned char> bytes(2048, 0);
    // Stores value most significant byte first over four bytes, so the tag count 2 at byte 128
    // becomes the bytes 0, 0, 0, 2.
    auto put32 = [&](size_t at, unsigned value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
    };
    put32(128, 2);
    // Without a lookup table the second entry is named wtpt, so the table bytes at 200 are still
    // written but no entry names them mLUT.
    const char* signatures[2] = {"desc", withLookupTable ? "mLUT" : "wtpt"};
    const unsigned offsets[2] = {160, 200};
    for (int i = 0; i < 2; ++i) {
        for (int c = 0; c < 4; ++c)
            bytes[132 + 12 * i + c] = static_cast<unsigned char>(signatures[i][c]);
        // Each entry's offset field lies 4 bytes after its signature: 136 for desc and 148 for the
        // second tag.
        put32(136 + 12 * i, offsets[i]);
    }
    // The text starts 12 bytes into the desc tag, at 172, after the type, reserved and count
    // fields; sizeof includes the terminating zero, so 11 bytes are copied.
    const char description[] = "Office LCD";
    for (size_t c = 0; c < sizeof description; ++c)
        bytes[172 + c] = static_cast<unsigned char>(description[c]);
    // 768 big-endian 16-bit entries, three runs of 256 for red, green and blue, each with high
    // byte k % 256 and low byte 0: entry 255 is 65280 and entry 512, blue 0, is 0.
    for (int k = 0; k < 768; ++k) {
        bytes[200 + 2 * k] = static_cast<unsigned char>(k % 256);
        bytes[201 + 2 * k] = 0;
    }
    return bytes;
}

std::string WriteTemporaryProfile(const std::vector<unsigned char>& bytes) {
    const std::string path = testing::TempDir() + "loader_startup_profile.icm";
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}

class LoaderChecks : public ::testing::Test {
  protected:
    // The precedence test calls SetUp again for each case, so every case starts from a passing
    // fake system, a profile file with a lookup table and cleared loader strings.
    void SetUp() override {
        fakeLoaderSystem = FakeLoaderSystem();
        fakeLoaderSystem.storedPath = WriteTemporaryProfile(MinimalProfile(1));
        LoaderProfilePath[0] = 0;
        LoaderDescription[0] = 0;
    }
};

TEST_F(LoaderChecks, PassWithAProfileThatHasLookupTables) {
    EXPECT_EQ(0, RunLoaderChecks());
    EXPECT_EQ(0, fakeLoaderSystem.messagesShown);
    // The description is the text written at 172, and the ramp comes from the table: red 255 is
    // entry 255, 255 * 256, and blue 0 is entry 512, 0.
    EXPECT_STREQ("Office LCD", LoaderDescription);
    EXPECT_EQ(255 * 256, CalibratedRamp.red[255]);
    EXPECT_EQ(0, CalibratedRamp.blue[0]);
}

TEST_F(LoaderChecks, RefuseInOrderOfPrecedence) {
    struct Case {
        void (*breakSystem)(FakeLoaderSystem*);
        const char* message;
    } cases[] = {
        // Every later fault is present too: the earliest one decides.
        {[](FakeLoaderSystem* s) {
             s->versionAccepted = 0;
             s->rampReadable = 0;
             s->bitsPerPixel = 16;
         },
         "Velloran requires Windows 98/Windows 2000 or later."},
        {[](FakeLoaderSystem* s) {
             s->rampReadable = 0;
             s->bitsPerPixel = 16;
             s->keyExists = 0;
         },
         "Velloran: Your display adapter does not support hardware color lookup tables."},
        {[](FakeLoaderSystem* s) {
             s->bitsPerPixel = 16;
             s->keyExists = 0;
         },
         "Velloran requires your display to be set to at least 24-bit color."},
        {[](FakeLoaderSystem* s) {
             s->keyExists = 0;
             s->fileExists = 0;
         },
         "Velloran: Calibrated monitor profile not available"},
        {[](FakeLoaderSystem* s) {
             // With the file missing, the message ends with the stored path as it stands; the next
             // case shows that an empty path leaves nothing after the colon and space.
             s->storedPath = "C:\\Profiles\\gone.icm";
             s->fileExists = 0;
         },
         "Velloran Cannot find the monitor profile: C:\\Profiles\\gone.icm"},
        {[](FakeLoaderSystem* s) {
             s->storedPath = "";
             s->fileExists = 0;
         },
         "Velloran Cannot find the monitor profile: "},
        {[](FakeLoaderSystem* s) { s->storedPath = WriteTemporaryProfile(MinimalProfile(0)); },
         "Velloran cannot locate color lookup tables in monitor profile."},
    };
    // A return of 1 with exactly one message shown means the checks stop at the first fault they
    // find.
    for (const Case& c : cases) {
        SetUp();
        c.breakSystem(&fakeLoaderSystem);
        EXPECT_EQ(1, RunLoaderChecks()) << c.message;
        EXPECT_EQ(c.message, fakeLoaderSystem.shownMessage);
        EXPECT_EQ(1, fakeLoaderSystem.messagesShown);
    }
}

TEST_F(LoaderChecks, MissingFileMessageShowsALongPathWhole) {
    // 3 + 252 + 4 characters; the expected message must carry the whole path with nothing cut.
    fakeLoaderSystem.storedPath = "C:\\" + std::string(252, 'p') + ".icm"; // 259 characters
    fakeLoaderSystem.fileExists = 0;
    RunLoaderChecks();
    EXPECT_EQ("Velloran Cannot find the monitor profile: " + fakeLoaderSystem.storedPath,
              fakeLoaderSystem.shownMessage);
}

// Each switch matches only when the whole command line is its word, in any letter case: a
// surrounding space, a second word or extra letters turn both off.
TEST(LoaderCommandLine, OnlyTheWordManualOrKeepInAnyCase) {
    struct Case {
        const char* commandLine;
        int manual;
        int keep;
    } cases[] = {{"manual", 1, 0},      {"MANUAL", 1, 0},  {"Manual", 1, 0}, {"manual x", 0, 0},
                 {" manual", 0, 0},     {"manual ", 0, 0}, {"", 0, 0},       {"manuals", 0, 0},
                 {"keep", 0, 1},        {"KEEP", 0, 1},    {"kEeP", 0, 1},   {"keep ", 0, 0},
                 {"keep manual", 0, 0}, {"keeper", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.manual, IsManualCommandLine(c.commandLine)) << c.commandLine;
        EXPECT_EQ(c.keep, IsKeepCommandLine(c.commandLine)) << c.commandLine;
    }
}

// The linear ramp steps by 257 so that 255 reaches 65535: 1 gives 257 and 128 gives 32896, unlike
// the 256 steps of the profile table above.
TEST(LoaderRamps, FlatRampIsTheLinearRamp) {
    GammaRamp ramp;
    MakeLinearRamp(&ramp);
    EXPECT_EQ(0, ramp.red[0]);
    EXPECT_EQ(257, ramp.green[1]);
    EXPECT_EQ(32896, ramp.blue[128]);
    EXPECT_EQ(65535, ramp.red[255]);
}

} // namespace
