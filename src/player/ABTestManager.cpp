/*
 * Decides which A/B tests the player takes part in and in which group. Init loads the saved tests
 * and then walks the config table, starting tests that are open to the player's registration time
 * and dropping those that have run out. A new test gets its group from a hash of its salt and the
 * user id, and is saved with it, so the lookups read the stored group and never work it out again.
 */
#include "player/ABTestManager.h"

#include <fmt/core.h>

#include "engine/crypto/Crypto.h"
#include "framework/table/TableManager.h"
#include "framework/time/TimeTool.h"
#include "player/EncryptedSaves.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {

namespace {

// GetGroupId adds this to the name it is given, so the table's name for a test must already end in
// it to be found.
constexpr const char* kStoreSuffix = "_amazon";
constexpr int kNoGroup = -1;

}  // namespace

std::string ABTestParam::ToString() const {
    return fmt::format("{}_{}", abTestName, groupId);
}

void ABTestParam::Describe(RecordFields& field) {
    field("abTestName", abTestName);
    field("groupId", groupId);
    field("startTime", startTime);
    field("endTime", endTime);
}

ABTestManager::ABTestManager() : mTestDataSettings(EncryptedSaves::ABTests()) {}

void ABTestManager::Init() {
    // Loading comes first, so that a saved test is found and keeps its group and times instead of
    // being started anew.
    LoadABTests();
    ParseConfigGenerateAllTests();
}

void ABTestManager::ParseConfigGenerateAllTests() {
    const RowMap<Tab_Abtest>* table = TableManager::GetAbtest();
    if (!table) return;
    for (const Tab_Abtest& row : *table) {
        if (row.Platform == "ios" || row.Platform == "android") continue;
        if (!IsRegTimeInAbTestDate(row.StartTime, row.EndTime)) continue;
        // Looked up afresh for each row, because starting or removing a test changes the vector
        // and can leave older pointers dangling.
        const ABTestParam* active = FindParam(row.ABTestName);
        if (!active) {
            StartTest(row);
        } else if (IsABTestOutofDate(active->startTime, active->endTime)) {
            RemoveOutofDateABTest(row.ABTestName);
        }
    }
}

void ABTestManager::StartTest(const Tab_Abtest& row) {
    // By default a test runs for PersistTime from now on, so each player has their own end:
    // started at 1000 with 500, it ends at 1500. With ImmediateClose at 1 the table's dates apply
    // instead, and a test outside them is not started.
    int64_t start = TimeTool::GetCurTimeStamp();
    int64_t end = start + row.PersistTime;
    if (row.ImmediateClose == 1) {
        start = TimeTool::ConvertDateStringToTimeStamp(row.StartTime);
        end = TimeTool::ConvertDateStringToTimeStamp(row.EndTime);
        if (IsABTestOutofDate(start, end)) return;
    }
    AddNewABTest(row.ABTestName, row.Salt, row.GroupRate, start, end);
}

const ABTestParam* ABTestManager::FindParam(std::string_view abTestName) const {
    for (const ABTestParam& test : mProcessingABTests) {
        if (test.abTestName == abTestName) return &test;
    }
    return nullptr;
}

int ABTestManager::GetGroupId(std::string_view abTestName) const {
    const ABTestParam* test = FindParam(std::string(abTestName) + kStoreSuffix);
    return test ? test->groupId : kNoGroup;
}

std::string ABTestManager::GetActiveABTestGroupTag() const {
    std::string tag;
    // Two tests give a tag such as "a_1,b_0"; with none it is "-1", the same number GetGroupId
    // returns for an unknown test.
    for (const ABTestParam& test : mProcessingABTests) tag += (tag.empty() ? "" : ",") + test.ToString();
    return tag.empty() ? std::to_string(kNoGroup) : tag;
}

void ABTestManager::AddNewABTest(const std::string& abTestName, const std::string& salt,
                                 const std::vector<int>& groupRates, int64_t startTime, int64_t endTime) {
    const int group =
        GenerateFinalGroupIdByGroupRate(GenerateGroupNumIn100(salt, Player().UserId()), groupRates);
    mProcessingABTests.push_back({abTestName, group, startTime, endTime});
    SaveABTests();
}

void ABTestManager::RemoveOutofDateABTest(std::string_view abTestName) {
    if (const ABTestParam* test = FindParam(abTestName)) {
        // The pointer leads into the vector's own storage, so the difference is the entry's index.
        mProcessingABTests.erase(mProcessingABTests.begin() + (test - mProcessingABTests.data()));
    }
}

void ABTestManager::CheckOutofDataABTests() {
    const auto expired = [](const ABTestParam& test) {
        return IsABTestOutofDate(test.startTime, test.endTime);
    };
    // Saves only when something was removed.
    if (std::erase_if(mProcessingABTests, expired) > 0) SaveABTests();
}

void ABTestManager::ChangeABTest(int groupId) {
    // Overrides the hashed group of every running test; being saved, the new group also holds
    // after the next load.
    for (ABTestParam& test : mProcessingABTests) test.groupId = groupId;
    SaveABTests();
}

bool ABTestManager::IsRegTimeInAbTestDate(std::string_view startTime, std::string_view endTime) {
    const int64_t registered = Player().RegTimeStamp();
    return registered >= TimeTool::ConvertDateStringToTimeStamp(startTime) &&
           registered <= TimeTool::ConvertDateStringToTimeStamp(endTime);
}

bool ABTestManager::IsABTestOutofDate(int64_t startTimeStamp, int64_t endTimeStamp) {
    const int64_t now = TimeTool::GetCurTimeStamp();
    // Both ends belong to the test: it still runs in the very second of its end stamp.
    return now < startTimeStamp || now > endTimeStamp;
}

int ABTestManager::GenerateGroupNumIn100(const std::string& salt, const std::string& userId) {
    constexpr size_t kHexDigits = 6;
    // Six hex digits reach at most 16777215, which fits an int. Digits of "0001a4" make 420 and so
    // 20. The same salt and user always give the same number.
    const int number = std::stoi(Crypto::Md5Hex(salt + userId).substr(0, kHexDigits), nullptr, 16);
    // The last two decimal digits; a number that has only one counts as 0.
    return number < 10 ? 0 : number % 100;
}

std::vector<std::pair<int, int>> ABTestManager::GenerateGroupSections(const std::vector<int>& groupRates) {
    std::vector<std::pair<int, int>> sections;
    int from = 0;
    for (const int rate : groupRates) {
        // Sections include their start but not their end: rates 30 and 20 give 0 to 30 and 30 to
        // 50, so a rate of 0 can never match.
        sections.emplace_back(from, from + rate);
        from += rate;
    }
    return sections;
}

int ABTestManager::GenerateFinalGroupIdByGroupRate(int groupNumIn100, const std::vector<int>& groupRates) {
    int group = 0;
    for (const auto& [from, to] : GenerateGroupSections(groupRates)) {
        if (groupNumIn100 >= from && groupNumIn100 < to) return group;
        ++group;
    }
    // Numbers beyond the last section join group 0. With rates 30 and 20, 45 falls in group 1, but
    // 75 ends up here.
    return 0;
}

void ABTestManager::LoadABTests() {
    SaveStore::LoadInto(SAVE_ABTEST_KEY, mProcessingABTests, mTestDataSettings);
}

void ABTestManager::SaveABTests() const {
    SaveStore::Save(SAVE_ABTEST_KEY, mProcessingABTests, mTestDataSettings);
}

}  // namespace TileGame::Scripts
