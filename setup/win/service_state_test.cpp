#include "setup/win/service_state.h"

#include <gtest/gtest.h>

namespace {

struct ServiceCase {
    const wchar_t* name;
    bool known;
    DWORD state;
};

class ServiceStateTable : public ::testing::TestWithParam<ServiceCase> {};

TEST_P(ServiceStateTable, ReportsTheCurrentState) {
    DWORD state = 0xDEAD;
    EXPECT_EQ(QueryServiceState(GetParam().name, &state), GetParam().known) << ::testing::PrintToString(GetParam().name);
    EXPECT_EQ(state, GetParam().state);
}

// Services every fresh prefix has: plug and play runs from the start, the
// installer service only on demand.
INSTANTIATE_TEST_SUITE_P(Services, ServiceStateTable,
                         ::testing::Values(ServiceCase{L"PlugPlay", true, SERVICE_RUNNING},
                                           ServiceCase{L"MSIServer", true, SERVICE_STOPPED},
                                           ServiceCase{L"ZorNoSuchService", false, 0xDEAD}));

}  // namespace
