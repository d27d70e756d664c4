/*
 * Qt Test calls init before and cleanup after each test function, so each gets its own window from
 * StartTestWindow and loses it when w_ is reset; QVERIFY fails the function when start-up returned
 * nothing.
 */
#include "support/window_test_case.h"

#include <QTest>

namespace vra::test {

std::unique_ptr<StartedWindow> WindowTestCase::StartTestWindow() { return StartWorkedExample(home_); }

void WindowTestCase::init() {
    w_ = StartTestWindow();
    QVERIFY(w_);
}

void WindowTestCase::cleanup() { w_.reset(); }

std::unique_ptr<StartedWindow> StartIn1938(TempHome& home) {
    home.ResetStore();
    home.PrepareStore({{Saved::Year, "1938"}});
    return StartWindow(SampleGame());
}

}  // namespace vra::test
