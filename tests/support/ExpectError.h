// SPDX-License-Identifier: MIT
// "This call raises run-time error N", for every test:
//
//     EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, box.ListIndex(-2));
//     const auto error = KestTest::raisedError([&] { control.Orientation(7); }); // to read its texts
//
// Only a KestError counts as raised; any other exception passes through and fails the test as
// the fault it is.
#pragma once

#include "foundation/core/KestError.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace KestTest {

// The run-time error `call` raises, or nothing when it returns normally.
template <class Call> std::optional<KestControls::KestError> raisedError(Call&& call)
{
    try {
        std::forward<Call>(call)();
    } catch (const KestControls::KestError& error) {
        return error;
    }
    return std::nullopt;
}

// Succeeds when `call` raises run-time error `number`; the failure says what happened instead.
template <class Call>::testing::AssertionResult raisesError(int32_t number, Call&& call)
{
    const auto error = raisedError(std::forward<Call>(call));
    if (!error)
        return ::testing::AssertionFailure() << "raised no error, expected error " << number;
    if (error->Number() != number)
        return ::testing::AssertionFailure()
            << "raised error " << error->Number() << " (" << error->Description().toStdString()
            << "), expected error " << number;
    return ::testing::AssertionSuccess();
}

} // namespace KestTest

// The statement comes last so that it may hold commas and braces.
#define EXPECT_RAISES(number, ...) EXPECT_TRUE(::KestTest::raisesError((number), [&] { __VA_ARGS__; }))
#define ASSERT_RAISES(number, ...) ASSERT_TRUE(::KestTest::raisesError((number), [&] { __VA_ARGS__; }))
