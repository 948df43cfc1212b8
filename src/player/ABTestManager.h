/// Puts the player into the groups of the A/B tests, by a hash of each test's salt and the user id. The
/// start-up does not call `Init`, so as shipped no test is active.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SaveStore.h"
#include "framework/core/Singleton.h"
#include "framework/table/TableRows.h"

namespace TileGame::Scripts {

/// An active test and the player's group in it.
struct ABTestParam {
    std::string abTestName;
    int groupId = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;

    /// "name_group"
    std::string ToString() const;
    void Describe(RecordFields& field);
};

class ABTestManager : public Singleton<ABTestManager> {
public:
    static constexpr const char* SAVE_ABTEST_KEY = "save.abtest.key";

    void Init() override;
    void ParseConfigGenerateAllTests();

    const std::vector<ABTestParam>& ProcessingABTests() const { return mProcessingABTests; }
    /// By its exact name.
    const ABTestParam* FindParam(std::string_view abTestName) const;
    /// By its name without the store's suffix; -1 when it is not active.
    int GetGroupId(std::string_view abTestName) const;
    /// Every active test joined by commas, or "-1".
    std::string GetActiveABTestGroupTag() const;

    void AddNewABTest(const std::string& abTestName, const std::string& salt,
                      const std::vector<int>& groupRates, int64_t startTime, int64_t endTime);
    /// Does not save.
    void RemoveOutofDateABTest(std::string_view abTestName);
    void CheckOutofDataABTests();
    /// Moves the player to that group in every active test.
    void ChangeABTest(int groupId);

    static bool IsRegTimeInAbTestDate(std::string_view startTime, std::string_view endTime);
    static bool IsABTestOutofDate(int64_t startTimeStamp, int64_t endTimeStamp);

    /// The player's bucket, from 0 to 99.
    static int GenerateGroupNumIn100(const std::string& salt, const std::string& userId);
    /// The buckets [from, to) of each group.
    static std::vector<std::pair<int, int>> GenerateGroupSections(const std::vector<int>& groupRates);
    /// 0 for a bucket beyond the rates.
    static int GenerateFinalGroupIdByGroupRate(int groupNumIn100, const std::vector<int>& groupRates);

    void LoadABTests();
    void SaveABTests() const;

private:
    friend Singleton;
    ABTestManager();

    void StartTest(const Tab_Abtest& row);

    std::vector<ABTestParam> mProcessingABTests;
    SaveSettings mTestDataSettings;
};

}  // namespace TileGame::Scripts
