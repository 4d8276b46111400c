// The read-back check of a ramp load, against emulated adapters: adapters
// that keep 6, 8, 10 or 16 bits of each entry and give back their copy with
// the low bits zero or filled by repeating the kept ones, or scaled to 6 bits
// and back, as such, or through Wine's 8-bit storage; an adapter that ignores
// every load, and one that applies a load to one channel only.
#include "engine/ramp_readback.h"

#include "engine/lookup_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

enum RampKind { LINEAR, GAMMA_08, CALIBRATION };
enum Fill { ZERO_FILL, REPEAT_FILL, SCALED };

struct Adapter {
    int bits; // 0: ignores every load
    Fill fill;
    int throughWine; // Wine's display driver keeps (v >> 8) x 257
};

const Adapter kIgnoring = {0, ZERO_FILL, 1};

void MakeRamp(RampKind kind, GammaRamp* ramp) {
    MakeLinearRamp(ramp);
    if (kind == LINEAR) return;
    for (int k = 0; k < 768; ++k) {
        const double input = (k % 256) / 255.0;
        // A calibration as the wizard builds it: whole 8-bit levels, the blue
        // channel cut to 90 % for a warmer white.
        const double level =
            kind == GAMMA_08
                ? 65535 * std::pow(input, 0.8)
                : 256 * std::floor(255 * std::pow(input, 1 / 1.1) * (k >= 512 ? 0.9 : 1.0));
        *RampEntry(ramp, k) = static_cast<unsigned short>(std::lround(level));
    }
}

// What an adapter keeping bits of value gives back.
unsigned short CopyOfEntry(unsigned value, const Adapter& adapter) {
    if (adapter.fill == SCALED) {
        const unsigned top = (1u << adapter.bits) - 1;
        const unsigned copy = value * top / 65535 * 65535 / top;
        return static_cast<unsigned short>(adapter.throughWine ? (copy >> 8) * 257 : copy);
    }
    const int dropped = 16 - adapter.bits;
    const unsigned kept = value >> dropped;
    unsigned copy = kept << dropped;
    if (adapter.fill == REPEAT_FILL)
        for (int shift = dropped - adapter.bits; shift > -adapter.bits; shift -= adapter.bits)
            copy |= shift >= 0 ? kept << shift : kept >> -shift;
    return static_cast<unsigned short>(adapter.throughWine ? (copy >> 8) * 257 : copy);
}

void LoadIntoAdapter(const GammaRamp& ramp, const Adapter& adapter, GammaRamp* held) {
    if (adapter.bits == 0) return;
    for (int k = 0; k < 768; ++k)
        *RampEntry(held, k) = CopyOfEntry(RampEntry(ramp, k), adapter);
}

TEST(AdapterCopy, KeepsTheHighBitsOfEachEntry) {
    EXPECT_EQ(0x1234, CopyOfEntry(0x1234, {16, ZERO_FILL, 0}));
    EXPECT_EQ(0x1200, CopyOfEntry(0x1234, {8, ZERO_FILL, 0}));
    EXPECT_EQ(0x1212, CopyOfEntry(0x1234, {8, REPEAT_FILL, 0}));
    EXPECT_EQ(0x1000, CopyOfEntry(0x13FF, {6, ZERO_FILL, 0}));
    EXPECT_EQ(0xFFFF, CopyOfEntry(0xFFFF, {6, REPEAT_FILL, 0}));
    EXPECT_EQ(0x1041, CopyOfEntry(0x13FF, {6, REPEAT_FILL, 0})); // 000100 repeated
    EXPECT_EQ(0x1212, CopyOfEntry(0x123F, {10, ZERO_FILL, 1}));
    EXPECT_EQ(15603, CopyOfEntry(65 * 256, {6, SCALED, 0})); // level 65 held as 60
    EXPECT_EQ(65535, CopyOfEntry(65535, {6, SCALED, 0}));
}

struct LoadCase {
    const char* name;
    RampKind loaded;
    RampKind before; // what the adapter held, loaded through the same adapter
    Adapter adapter;
    int held;
};

void PrintTo(const LoadCase& test, std::ostream* out) {
    *out << test.name;
}

class LoadReadBack : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadReadBack, IsJudgedHeldOrNot) {
    const LoadCase& test = GetParam();
    GammaRamp loaded, previous, before;
    MakeRamp(test.loaded, &loaded);
    MakeRamp(test.before, &previous);
    const Adapter load = test.adapter.bits ? test.adapter : Adapter{8, ZERO_FILL, 1};
    LoadIntoAdapter(previous, load, &before);
    GammaRamp readBack = before;
    LoadIntoAdapter(loaded, test.adapter, &readBack);
    EXPECT_EQ(test.held, AdapterHoldsRamp(&loaded, &before, &readBack));
}

INSTANTIATE_TEST_SUITE_P(
    TruncatingAdapters, LoadReadBack,
    testing::Values(
        LoadCase{"6 bits, linear over gamma 0.8", LINEAR, GAMMA_08, {6, ZERO_FILL, 0}, 1},
        LoadCase{
            "6 bits repeated, linear over gamma 0.8", LINEAR, GAMMA_08, {6, REPEAT_FILL, 0}, 1},
        LoadCase{
            "6 bits via Wine, calibration over linear", CALIBRATION, LINEAR, {6, ZERO_FILL, 1}, 1},
        LoadCase{"6 bits repeated via Wine, calibration over linear",
                 CALIBRATION,
                 LINEAR,
                 {6, REPEAT_FILL, 1},
                 1},
        LoadCase{"6 bits, linear over its own copy", LINEAR, LINEAR, {6, ZERO_FILL, 0}, 1},
        LoadCase{"6 bits repeated via Wine, calibration over its own copy",
                 CALIBRATION,
                 CALIBRATION,
                 {6, REPEAT_FILL, 1},
                 1},
        LoadCase{
            "8 bits via Wine, calibration over linear", CALIBRATION, LINEAR, {8, ZERO_FILL, 1}, 1},
        LoadCase{"8 bits repeated, linear over calibration",
                 LINEAR,
                 CALIBRATION,
                 {8, REPEAT_FILL, 0},
                 1},
        LoadCase{"10 bits, calibration over linear", CALIBRATION, LINEAR, {10, ZERO_FILL, 0}, 1},
        LoadCase{"10 bits repeated, linear over calibration",
                 LINEAR,
                 CALIBRATION,
                 {10, REPEAT_FILL, 0},
                 1},
        LoadCase{"10 bits via Wine, calibration over its own copy",
                 CALIBRATION,
                 CALIBRATION,
                 {10, ZERO_FILL, 1},
                 1},
        LoadCase{"16 bits, linear over gamma 0.8", LINEAR, GAMMA_08, {16, ZERO_FILL, 0}, 1}));

// A 6-bit adapter that scales each entry to its 64 steps and back: its copy
// lies up to 5 levels off, at levels 65, 130 and 195.
INSTANTIATE_TEST_SUITE_P(
    ScalingAdapters, LoadReadBack,
    testing::Values(
        LoadCase{"calibration over linear", CALIBRATION, LINEAR, {6, SCALED, 0}, 1},
        LoadCase{"calibration over linear, via Wine", CALIBRATION, LINEAR, {6, SCALED, 1}, 1},
        LoadCase{"linear over gamma 0.8", LINEAR, GAMMA_08, {6, SCALED, 0}, 1},
        LoadCase{
            "a reload of the calibration it holds", CALIBRATION, CALIBRATION, {6, SCALED, 0}, 1},
        LoadCase{"a reload of linear it holds", LINEAR, LINEAR, {6, SCALED, 1}, 1}));

// The adapter keeps what it held: caught wherever that strays from the loaded
// table; a load of the table it already holds changes nothing and holds.
INSTANTIATE_TEST_SUITE_P(
    IgnoringAdapter, LoadReadBack,
    testing::Values(LoadCase{"linear over gamma 0.8", LINEAR, GAMMA_08, kIgnoring, 0},
                    LoadCase{"calibration over linear", CALIBRATION, LINEAR, kIgnoring, 0},
                    LoadCase{"linear over calibration", LINEAR, CALIBRATION, kIgnoring, 0},
                    LoadCase{"gamma 0.8 over linear", GAMMA_08, LINEAR, kIgnoring, 0},
                    LoadCase{"linear over linear", LINEAR, LINEAR, kIgnoring, 1},
                    LoadCase{"calibration over calibration", CALIBRATION, CALIBRATION, kIgnoring,
                             1}));

// The case measured under Wine with the emulating library: the linear ramp
// loaded over gamma 0.8 and ignored gives red[1] = 771 where 257 was loaded.
TEST(AdapterHoldsRamp, RejectsTheMeasuredIgnoredLoad) {
    GammaRamp linear, before;
    MakeRamp(LINEAR, &linear);
    MakeRamp(GAMMA_08, &before);
    LoadIntoAdapter(before, {8, ZERO_FILL, 1}, &before);
    EXPECT_EQ(771, before.red[1]);
    EXPECT_EQ(0, AdapterHoldsRamp(&linear, &before, &before));
}

struct Offset {
    int block; // 0 red, 1 green, 2 blue
    int index;
    int levels; // 8-bit levels added to the loaded entry in the read-back
    int copy;   // the read-back counts as a copy of the loaded table
};

class OneEntryOff : public testing::TestWithParam<Offset> {};

// The adapter changed nothing: the read-back holds only when it is a copy.
TEST_P(OneEntryOff, HoldsWithinOneSixBitStep) {
    const Offset offset = GetParam();
    GammaRamp loaded, readBack;
    MakeRamp(CALIBRATION, &loaded);
    readBack = loaded;
    unsigned short* entry = RampEntry(&readBack, 256 * offset.block + offset.index);
    *entry = static_cast<unsigned short>(*entry + 256 * offset.levels);
    EXPECT_EQ(offset.copy, IsAdapterCopy(&loaded, &readBack));
    EXPECT_EQ(offset.copy, AdapterHoldsRamp(&loaded, &readBack, &readBack));
}

INSTANTIATE_TEST_SUITE_P(Entries, OneEntryOff,
                         testing::Values(Offset{0, 1, 5, 1}, Offset{1, 128, -5, 1},
                                         Offset{2, 200, 3, 1}, Offset{0, 1, 6, 0},
                                         Offset{1, 128, -6, 0}, Offset{2, 200, 40, 0},
                                         Offset{2, 100, -40, 0}));

TEST(IsAdapterCopy, ComparesTheHighByteOnly) {
    GammaRamp loaded, readBack;
    MakeLinearRamp(&loaded);
    readBack = loaded;
    loaded.green[18] = 0x12FF;
    readBack.green[18] = 0x1700; // 0x12 and 0x17: five levels
    EXPECT_EQ(1, IsAdapterCopy(&loaded, &readBack));
    readBack.green[18] = 0x18FF; // 0x12 and 0x18: six levels
    EXPECT_EQ(0, IsAdapterCopy(&loaded, &readBack));
}

// Beyond a copy's reach the read-back holds when the load moved it at least as
// near the loaded table as it lies from the table held before: an adapter
// coarser than 6 bits, or one that resamples, still counts its loads.
TEST(AdapterHoldsRamp, JudgesAFarReadBackByWhereTheLoadMovedIt) {
    GammaRamp loaded, before, readBack;
    MakeRamp(LINEAR, &loaded);
    MakeRamp(GAMMA_08, &before);
    readBack = loaded;
    readBack.blue[100] = static_cast<unsigned short>(readBack.blue[100] + 8 * 256);
    EXPECT_EQ(1, AdapterHoldsRamp(&loaded, &before, &readBack));
    before = loaded;
    before.blue[100] = static_cast<unsigned short>(before.blue[100] + 16 * 256); // 8 from it
    EXPECT_EQ(1, AdapterHoldsRamp(&loaded, &before, &readBack));
    before.blue[100] = static_cast<unsigned short>(before.blue[100] - 256); // 7 from it
    EXPECT_EQ(0, AdapterHoldsRamp(&loaded, &before, &readBack));
}

// An adapter that applied the load to red alone: green and blue give back
// what was held before, which strays from the loaded channels, and the other
// channels' match does not hide it.
TEST(AdapterHoldsRamp, CatchesALoadAppliedToOneChannelOnly) {
    GammaRamp loaded, before, readBack;
    MakeRamp(CALIBRATION, &loaded);
    MakeRamp(GAMMA_08, &before);
    readBack = before;
    for (int i = 0; i < 256; ++i)
        readBack.red[i] = loaded.red[i];
    EXPECT_EQ(0, AdapterHoldsRamp(&loaded, &before, &readBack));
    for (int i = 0; i < 256; ++i)
        readBack.green[i] = loaded.green[i];
    EXPECT_EQ(0, AdapterHoldsRamp(&loaded, &before, &readBack));
    for (int i = 0; i < 256; ++i)
        readBack.blue[i] = loaded.blue[i];
    EXPECT_EQ(1, AdapterHoldsRamp(&loaded, &before, &readBack));
}

// From what an adapter gave back of a calibration, what it gives back of the
// identity is known: for every emulated adapter, with and without Wine.
TEST(FindAdapterPrecision, LearnsHowTheAdapterKeepsTheIdentity) {
    const Adapter adapters[] = {
        {16, ZERO_FILL, 0}, {10, ZERO_FILL, 1}, {10, SCALED, 0},   {8, REPEAT_FILL, 0},
        {8, SCALED, 1},     {7, ZERO_FILL, 0},  {6, ZERO_FILL, 1}, {6, REPEAT_FILL, 0},
        {6, SCALED, 0},     {6, SCALED, 1},
    };
    GammaRamp calibration, identity;
    MakeRamp(CALIBRATION, &calibration);
    MakeRamp(LINEAR, &identity);
    for (const Adapter& adapter : adapters) {
        GammaRamp readBack, identityBack, predicted;
        LoadIntoAdapter(calibration, adapter, &readBack);
        LoadIntoAdapter(identity, adapter, &identityBack);
        AdapterPrecision precision;
        ASSERT_EQ(0, FindAdapterPrecision(&calibration, &readBack, &precision)) << adapter.bits;
        CopyAtPrecision(&precision, &identity, &predicted);
        EXPECT_EQ(1, SameAtEightBits(&identityBack, &predicted))
            << adapter.bits << " bits, fill " << adapter.fill << ", Wine " << adapter.throughWine;
    }
    GammaRamp stranger;
    MakeRamp(GAMMA_08, &stranger);
    AdapterPrecision precision;
    EXPECT_EQ(1, FindAdapterPrecision(&calibration, &stranger, &precision));
}

TEST(RampLevelDistance, AddsTheLargestDifferenceOfEachChannel) {
    GammaRamp a, b;
    MakeLinearRamp(&a);
    b = a;
    b.red[10] = static_cast<unsigned short>(b.red[10] + 3 * 256);
    b.red[11] = static_cast<unsigned short>(b.red[11] + 2 * 256);
    b.blue[200] = static_cast<unsigned short>(b.blue[200] - 4 * 256);
    EXPECT_EQ(3, ChannelLevelDistance(&a, &b, 0));
    EXPECT_EQ(0, ChannelLevelDistance(&a, &b, 1));
    EXPECT_EQ(7, RampLevelDistance(&a, &b));
}

} // namespace
