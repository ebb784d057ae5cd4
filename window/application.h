#pragma once

// The program's application: Qt's application object and everything the program sets up
// around it before its window is made. The program, the window's tests and the start-up
// benchmark all start through it, so that they run the application players get.

#include <memory>

#include <QApplication>
#include <QString>

namespace tovrane {

// The program's id, as its desktop entry, metadata and icon are named: a desktop finds the
// running window's entry and icon by it (on Wayland, through the window's app id).
QString AppId();

class TApplication final {
  public:
    // Chooses the font engine (before Qt's platform starts), makes Qt's application, names
    // the program's desktop entry and makes the window's face the application's font.
    // `argc` and `argv` must outlive the application, as Qt's own require.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Runs the event loop until the last window closes; the program's exit code.
    int Run();

  private:
    std::unique_ptr<QApplication> application_;
};

} // namespace tovrane
