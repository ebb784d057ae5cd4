// Where the floor under Tovrane's start-up lies: the window's controls as stock Qt widgets,
// built from the same table in a scroll area of the same size, with none of the program's
// own code (no sheet, no spins of its own, no keyboard order, no accessible names).
//
//   startup_controls [faces] [kind...]
//
// "faces" gives every control its font from the table; without it all are drawn in the
// window's one font. Kinds (label, edit, spin, button, panel, notes, check) build only the
// controls of those kinds; none builds them all.

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "bench/first_paint.h"
#include "sheet/sheet.h"
#include "window/controls.h"
#include "window/form_tovrane.h"

namespace {

using namespace tovrane;

constexpr std::size_t kKinds = static_cast<std::size_t>(Kind::Check) + 1;

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Heading:
    case Kind::Label:
        return "label";
    case Kind::Number:
    case Kind::Dice:
    case Kind::Name:
        return "edit";
    case Kind::Spin:
        return "spin";
    case Kind::Button:
        return "button";
    case Kind::Panel:
        return "panel";
    case Kind::Notes:
        return "notes";
    case Kind::Check:
        return "check";
    }
    return "";
}

QWidget* Build(const Control& row, QWidget* parent) {
    const std::string_view start = row.field ? Info(*row.field).start : row.text;
    const QString text = QString::fromUtf8(start.data(), static_cast<qsizetype>(start.size()));
    switch (row.kind) {
    case Kind::Heading:
    case Kind::Label:
        return new QLabel(text, parent);
    case Kind::Number:
    case Kind::Dice:
    case Kind::Name:
        return new QLineEdit(text, parent);
    case Kind::Spin:
        return new QWidget(parent);
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return panel;
    }
    case Kind::Notes:
        return new QPlainTextEdit(parent);
    case Kind::Check:
        return new QCheckBox(text, parent);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bool faces = false;
    bool all = true;
    std::array<bool, kKinds> wanted{};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "faces") == 0) {
            faces = true;
            continue;
        }
        all = false;
        for (std::size_t kind = 0; kind < wanted.size(); ++kind) {
            if (std::strcmp(argv[i], KindName(static_cast<Kind>(kind))) == 0)
                wanted[kind] = true;
        }
    }

    QWidget window;
    window.setFont(FaceFont(Faces()[static_cast<std::size_t>(Face::Window)]));
    window.resize(663, 418);
    auto* scroller = new QScrollArea(&window);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    auto* content = new QWidget(scroller->viewport());

    std::array<QWidget*, kInCount> places{content, content, content};
    int right = 0;
    int bottom = 0;
    for (const Control& row : Controls()) {
        if (row.in == In::Form || row.kind == Kind::Panel) {
            right = std::max(right, row.left + row.width);
            bottom = std::max(bottom, row.top + row.height);
        }
        const bool build = all || wanted[static_cast<std::size_t>(row.kind)];
        QWidget* parent = row.kind == Kind::Panel ? content : places[static_cast<int>(row.in)];
        // A panel not built leaves its controls on the form, where they still take room.
        if (!build) {
            if (row.kind == Kind::Panel)
                places[static_cast<int>(row.in)] = content;
            continue;
        }
        QWidget* widget = Build(row, parent);
        widget->setGeometry(row.left, row.top, row.width, row.height);
        if (faces && row.face != Face::Window)
            widget->setFont(FaceFont(Faces()[static_cast<std::size_t>(row.face)]));
        if (row.kind == Kind::Panel)
            places[static_cast<int>(row.in)] = widget;
    }
    content->resize(right, bottom);
    scroller->setWidget(content);

    tovrane::bench::ReportFirstPaint(window);
    window.show();
    return application.exec();
}
