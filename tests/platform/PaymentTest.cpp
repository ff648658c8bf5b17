/*
 * Checks what becomes of a purchase once the local platform has answered it. The script decides
 * the outcome, the limit and who handles the result; the tests then compare the events gathered by
 * the fixture, the logged errors and the lines recorded for attribution. Purchases go in through
 * the wrapper, the manager or the shared helpers, and most need Start first, because products and
 * the store are prepared during the start. Wallet payments answer through a callback instead of an
 * event.
 */
#include "PlatformFixture.h"
#include "platform/payment/GeneralPaymentHelper.h"
#include "platform/payment/InAppPurchaseHelper.h"

namespace orrin::test {
namespace {

using Outcome = LocalPlatformScript::Outcome;
using Payment = PlatformFixture;

TEST_F(Payment, OutcomesReachTheModuleAsEvents) {
    using enum QVRHandleType;
    // A row is one purchase: what is bought and how the platform answers, then the single event
    // and the single error expected from it. An empty text means that there must be none.
    const struct {
        const char* product;
        int limit;
        Outcome outcome;
        QVRHandleType handledBy;
        const char* event;
        const char* error;
    } cases[] = {
        {"gems_100", 0, Outcome::Success, Processor, "Success(gems_100,)", ""},
        {"gems_550", 0, Outcome::Success, Unspecified, "Success(gems_550,)", ""},
        {"gems_100", 0, Outcome::Success, Scheduler, "", ""},
        {"no_price", 0, Outcome::Success, Processor, "Success(no_price,)", "OnPaymentSuccess:currency is null!"},
        {"gems_100", 0, Outcome::Failed, Processor, "Failed(,E7)", "OnQVRPurchaseFailed : E7"},
        {"gems_100", 0, Outcome::Failed, Unspecified, "", "OnQVRPurchaseFailed : E7"},
        {"gems_100", 0, Outcome::Canceled, Processor, "Cancel(,)", ""},
        {"gems_100", 0, Outcome::Pending, Processor, "Pending(,)",
         "OnQVRPurchaseFailedDueToThePendingPurchaseOfTheSameItem : E7"},
        {"gems_100", 0, Outcome::Restricted, Processor, "", ""},
        {"gems_100", 0, Outcome::AlreadySubscribed, Processor, "", "OnPaymentFailedDueToSubscriptionAlready"},
        {"gems_100", 0, Outcome::RecurringInstead, Processor, "",
         "OnQVRSubscriptionShouldMakeRecurringPaymentsInstead"},
        {"gems_100", 1, Outcome::Success, Processor, "Limited(,)", ""},
        {"gems_100", 2, Outcome::Success, Processor, "Limited(,)", ""},
        {"gems_100", 3, Outcome::Success, Processor, "Limited(,)", ""},
        {"gems_100", 4, Outcome::Success, Processor, "Limited(,)", ""},
        {"gems_100", 7, Outcome::Success, Processor, "Limited(,)", "未知限制:7"},
        {"monthly_pass", 1, Outcome::Success, Processor, "", "QVRGameItem.Type:2"},
        {"unknown", 0, Outcome::Success, Processor, "", "sdk RequestPayByPCID:unknown not found"},
    };
    // This product has no currency. It is added before Start because the products are loaded
    // there.
    script().products.push_back({.ID = "no_price"});
    // The error text is set for all rows, yet it may show only in those that fail or stay pending.
    script().purchaseError = "E7";
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // The number 7 names no known limit; it is still reported as limited, but with an error in
        // the log.
        script().purchaseLimit = static_cast<QVRPurchaseLimit>(test.limit);
        script().purchaseOutcome = test.outcome;
        script().handleType = test.handledBy;
        wrapper().RequestPayByPcid(test.product, "hero", 3);
        RunFrames(2);
        // Emptying the text for the next row also lets a row without an event be compared with an
        // empty one.
        EXPECT_EQ(std::exchange(payResults, ""), test.event);
        EXPECT_EQ(console.TakeErrors(), *test.error ? Lines{test.error} : Lines());
    }
    // Four rows succeed without a limit, but just three lines carry a transaction id, so one of
    // the four must leave none.
    EXPECT_THAT(attribution->record.TakeLines(), Contains(HasSubstr("af_transaction_id")).Times(3));
}

TEST_F(Payment, AFailedPreparationReportsNotInitWithItsCode) {
    script().storeError = "E1";
    Start();
    manager().TestPay("hero");
    // No frame runs in between: a store that is not ready is reported within the call, with the
    // code kept from the start.
    EXPECT_EQ(payResults, "NotInit(,E1)");
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre("PrepareInAppPurchase Failed", "PayOrSubscribeTo, Purchase is not ready."));
}

TEST_F(Payment, AnOutcomeIsReportedAfterItsWrapperIsGone) {
    Start();
    manager().TestPay("hero");
    // The purchase is still under way here. Its outcome and its revenue must arrive although the
    // manager has let go of the wrapper.
    manager().Release();
    RunFrames();
    EXPECT_EQ(payResults, "Success(gems_100,)");
    EXPECT_THAT(attribution->record.TakeLines(), Contains(HasSubstr(R"("af_revenue":"0.99")")));
}

TEST_F(Payment, PricesFollowTheLatestProducts) {
    Start();
    EXPECT_EQ(manager().GetPriceStrByPcid("gems_550"), "$4.99");
    // The new list replaces the old one as a whole. One product is gone and the other has lost its
    // price, and both then show the general text for buying.
    wrapper().OnProductsLoaded({{.ID = "gems_100"}});
    EXPECT_EQ(productLoads, 2);
    EXPECT_EQ(manager().GetQVRGameItems()->size(), 1);
    EXPECT_EQ(manager().GetPriceStrByPcid("gems_550"), "Pay_Buy");
    EXPECT_EQ(manager().GetPriceStrByPcid("gems_100"), "Pay_Buy");
}

TEST_F(Payment, TheHelperSubscribesAndReportsNoRevenueForIt) {
    Start();
    // The absent text is passed on as an empty one and -5 as 0, as the recorded call shows.
    EXPECT_TRUE(InAppPurchaseHelper::SharedInstance()->PayOrSubscribeTo(script().products.back(), std::nullopt, -5));
    RunFrames();
    EXPECT_THAT(local().record.TakeLines(), Contains(R"(["SubscribeTo","monthly_pass","",0])"));
    EXPECT_EQ(payResults, "Success(monthly_pass,)");
    EXPECT_THAT(attribution->record.TakeLines(), Not(Contains(HasSubstr("af_revenue"))));
}

TEST_F(Payment, WalletsAnswerWithCodesAlsoAfterARelogin) {
    const auto wallets = GeneralPaymentHelper::SharedInstance();
    Lines codes;
    const auto note = [&](const std::string& code, const auto&, const auto&) { codes.push_back(code); };
    // Before the start this only logs an error. The callback is not called, or the list of codes
    // at the end would hold a fourth entry.
    wallets->PayForAlipay({}, note);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("is not prepared")));

    Start();
    for (const Outcome outcome : {Outcome::Success, Outcome::Restricted, Outcome::Failed}) {
        script().purchaseOutcome = outcome;
        wallets->PayForWechat(script().products.front(), std::nullopt, note);
        RunFrames();
        // Each round ends with a new sign-in, so the next payment shows that the same helper
        // object works with the new session.
        wrapper().OnSessionOverride();
        AwaitHotFixStage();
    }
    EXPECT_THAT(codes, ElementsAre("1", "-2", "LOCAL-PAY-1"));
    EXPECT_EQ(payResults, "");
}

} // namespace
} // namespace orrin::test
