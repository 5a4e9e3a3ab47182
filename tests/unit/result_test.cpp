/*
 * Checks how a function hands back either a value or an error, and how an error's code becomes the
 * words shown to a user. A Result tests true when it holds a value; otherwise error() gives the
 * code and message. FileErrorCode turns an errno value into a program code, FailureCause puts that
 * into words, and WithCause adds the words to a sentence in brackets.
 */
#include "core/failure_cause.h"
#include "core/profile_file.h"
#include "core/result.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace lumika;

namespace {

// Both outcomes from one function: 8 gives 4, and 7 fails with code 64. The int and the Error each
// convert to the Result on return.
Result<int> half(int n) {
    if (n % 2 != 0)
        return Error{64, "odd"};
    return n / 2;
}

TEST(Result, CarriesAValueOrTheCause) {
    const Result<int> four = half(8);
    ASSERT_TRUE(four);
    EXPECT_EQ(*four, 4);
    EXPECT_TRUE(four.status());

    const Result<int> odd = half(7);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.error().code, 64);
    EXPECT_EQ(odd.error().message, "odd");
    EXPECT_EQ(odd.valueOr(-1), -1);
    EXPECT_EQ(odd.status().error().code, 64);
}

TEST(Result, HoldsAMoveOnlyValue) {
    Result<std::unique_ptr<int>> held = std::make_unique<int>(3);
    ASSERT_TRUE(held);
    EXPECT_EQ(**held, 3);
    // The pointer cannot be copied, so value() must be called on an rvalue to move it out.
    const std::unique_ptr<int> taken = std::move(held).value();
    EXPECT_EQ(*taken, 3);

    Result<std::unique_ptr<int>> none = Error{53, "gone"};
    EXPECT_EQ(std::move(none).valueOr(nullptr), nullptr);
}

struct CauseCase {
    int code;
    const char* told;
};

class FailureCauseWords : public ::testing::TestWithParam<CauseCase> {};

TEST_P(FailureCauseWords, NameTheCauseInBrackets) {
    // The text "log only" must not turn up in the sentence, as the words come from the code alone.
    EXPECT_EQ(WithCause("燃やせませんでした。", Error{GetParam().code, "log only"}),
              GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FailureCauseWords,
    ::testing::Values(CauseCase{53, "燃やせませんでした。（見つかりません）"},
                      CauseCase{70, "燃やせませんでした。（許可されていません）"},
                      CauseCase{75, "燃やせませんでした。（書き込めないディスクです）"},
                      CauseCase{61, "燃やせませんでした。（ディスクがいっぱいです）"},
                      CauseCase{EBUSY, "燃やせませんでした。（使用中です）"},
                      CauseCase{9999, "燃やせませんでした。（思いがけない理由です）"}));

} // namespace

// A system error is told by what it means, never by a program code that happens to share its
// number (EPROTO is 71, "drive not ready"; ENODATA 61, "disk full").
TEST(FailureCauseWords, ASystemErrorIsToldByWhatItMeans) {
    // Errors without words of their own, such as EOVERFLOW, get the same text as the unknown code
    // 9999 above.
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "見つかりません"},          {EACCES, "許可されていません"},
        {ENOSPC, "ディスクがいっぱいです"},  {EBUSY, "使用中です"},
        {EPROTO, "思いがけない理由です"},    {ENODATA, "思いがけない理由です"},
        {EOVERFLOW, "思いがけない理由です"}, {EBADR, "思いがけない理由です"},
    };
    for (const auto& [err, words] : cases)
        EXPECT_EQ(FailureCause(FileErrorCode(err)), words) << err;
}
