#pragma once

// What every window test shares: the program's application, started as the program starts
// it, for the whole test program, and a fresh window, shown, for each test.

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "window/application.h"
#include "window/form_tovrane.h"

namespace tovrane::window_test {

// The application lives from before the first test to after the last.
class QtApplication final : public ::testing::Environment {
  public:
    void SetUp() override { application_ = std::make_unique<TApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

  private:
    int argc_ = 1;
    char name_[8] = "tovrane";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<TApplication> application_;
};

inline ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

class FormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<TFormTovrane>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    void TearDown() override { form_.reset(); }

    TFormTovrane& Form() { return *form_; }

    // The control of the given name; fails the test when there is none of that type.
    template <class Widget> Widget& Control(const std::string& name) {
        auto* widget = form_->findChild<Widget*>(QString::fromStdString(name));
        if (widget == nullptr)
            throw std::runtime_error("no control " + name);
        return *widget;
    }

    std::string Shown(const std::string& name) {
        if (auto* label = form_->findChild<QLabel*>(QString::fromStdString(name)))
            return label->text().toStdString();
        return Control<QLineEdit>(name).text().toStdString();
    }

    // Clicks a control with the mouse, in its middle.
    void Click(const std::string& name) {
        QTest::mouseClick(&Control<QWidget>(name), Qt::LeftButton);
    }

    // Replaces a field's text the way a player does: select all, then type.
    void Type(const std::string& name, const std::string& text) {
        auto& edit = Control<QLineEdit>(name);
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            QTest::keyClick(&edit, Qt::Key_Delete);
        else
            QTest::keyClicks(&edit, QString::fromStdString(text));
    }

  private:
    std::unique_ptr<TFormTovrane> form_;
};

} // namespace tovrane::window_test
