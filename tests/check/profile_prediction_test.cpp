// What the check predicts for each patch of its chart agrees with what Little
// CMS makes of the same profile (relative colorimetric to CIELAB D50), within
// CIEDE2000 0.01: on the known calibration's profile and on the profiles of a
// calibration of every panel of the benchmark.
#include "check/profile_model.h"

#include "engine/colour_difference.h"
#include "tests/bench/bench_harness.h"
#include "tests/profile/profile_fixtures.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <vector>

namespace {

const double kAgreement = 0.01;

// The largest CIEDE2000 between the check's prediction and Little CMS's over
// the chart, for the profile in bytes.
double LargestDisagreement(const std::vector<unsigned char>& bytes) {
    ProfileModel model;
    EXPECT_EQ(0, ReadProfileModel(bytes.data(), static_cast<uint32_t>(bytes.size()), &model));
    cmsHPROFILE profile =
        cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM transform = cmsCreateTransform(profile, TYPE_RGB_8, lab, TYPE_Lab_DBL,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    double largest = 0;
    for (const CheckPatch& patch : CheckChart) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(patch.red),
                                      static_cast<unsigned char>(patch.green),
                                      static_cast<unsigned char>(patch.blue)};
        cmsCIELab theirs;
        cmsDoTransform(transform, rgb, &theirs, 1);
        double xyz[3], ours[3];
        PredictProfileXyz(&model, patch.red, patch.green, patch.blue, xyz);
        LabFromXyz(xyz, ProfileConnectionWhite, ours);
        const double theirLab[3] = {theirs.L, theirs.a, theirs.b};
        const double difference = DeltaE2000(ours, theirLab);
        if (difference > largest) largest = difference;
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    return largest;
}

TEST(ProfilePrediction, AgreesWithLittleCmsOnTheKnownCalibration) {
    SetKnownCalibration();
    EXPECT_LT(LargestDisagreement(BuildProfileBytes()), kAgreement);
}

TEST(ProfilePrediction, AgreesWithLittleCmsOnEveryPanelOfTheBenchmark) {
    for (const char* file : BenchMonitorFiles)
        for (const BenchTarget& target : BenchTargets) {
            BenchRun run;
            ASSERT_EQ(0, CalibrateBenchPanel(file, target, &run)) << file << " " << target.name;
            EXPECT_LT(LargestDisagreement(BuildProfileBytes()), kAgreement)
                << file << " " << target.name;
        }
}

TEST(ProfileModel, RefusesAProfileWithoutItsColorimetry) {
    SetKnownCalibration();
    std::vector<unsigned char> bytes = BuildProfileBytes();
    ProfileModel model;
    EXPECT_EQ(1, ReadProfileModel(bytes.data(), 131, &model));
    std::vector<unsigned char> renamed = bytes;
    renamed[180] = 'x'; // rXYZ's signature in the tag table becomes xXYZ
    EXPECT_EQ(1, ReadProfileModel(renamed.data(), static_cast<uint32_t>(renamed.size()), &model));
    char stamp[PROFILE_STAMP_SIZE];
    ASSERT_EQ(0, ReadProfileStamp(bytes.data(), static_cast<uint32_t>(bytes.size()), stamp));
    EXPECT_EQ(19, static_cast<int>(std::string(stamp).size()));
}

} // namespace
