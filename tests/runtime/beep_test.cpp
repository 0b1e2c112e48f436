#include "runtime/beep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Beep, ListenerHearsEachKindInOrder) {
    std::vector<runtime::Beep> heard;
    runtime::set_beep_listener([&heard](runtime::Beep kind) { heard.push_back(kind); });
    runtime::beep(runtime::Beep::Error);
    runtime::beep(runtime::Beep::Default);
    runtime::set_beep_listener({});
    runtime::beep(runtime::Beep::Error);  // sounds, not heard
    EXPECT_EQ(heard, (std::vector{runtime::Beep::Error, runtime::Beep::Default}));
}

}  // namespace
