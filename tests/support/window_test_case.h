// A Qt Test class whose every test function gets a window of its own: a fresh
// store in a home of its own, a main window started on the sample game before
// the function and closed after it. A test class derives from it and writes
// only its test functions; one that starts another way overrides StartTestWindow.
#pragma once

#include <QObject>
#include <memory>

#include "support/window_fixture.h"

namespace vra::test {

class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    // The window a test function starts with: the worked example by default.
    virtual std::unique_ptr<StartedWindow> StartTestWindow();
    ui::frmMain& W() { return **w_; }

    TempHome home_;
    std::unique_ptr<StartedWindow> w_;

private slots:
    void init();
    void cleanup();
};

// The sample game with only the year 1938 kept in the store (team, category
// and technology as a first start picks them).
std::unique_ptr<StartedWindow> StartIn1938(TempHome& home);

}  // namespace vra::test
