// The window's construction: its frame, its scrolling content, and what a press does.
#include "window/form_tovrane.h"

#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>

#include "sheet/dice.h"
#include "window/accessible_interfaces.h"
#include "window/control_builders.h"
#include "window/faces.h"
#include "window/placement.h"
#include "window/scroll_area.h"
#include "window/spoken_names.h"
#include "window/window_icon.h"

namespace tovrane {

namespace {

// Qt sizes the inside of a window: the client area of the layout. A smaller screen gets a
// smaller window, and the content scrolls.
constexpr QSize kInside(kClientSize.width, kClientSize.height);

} // namespace

TFormTovrane::TFormTovrane() {
    setObjectName(QStringLiteral("FormTovrane"));
    setWindowTitle(QStringLiteral("Tovrane"));
    // Palette and font before any child exists, so that the children simply inherit them.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setFont(WindowFont());
    placement_ = std::make_unique<TPlacement>(*this, kInside);

    InstallAccessibleInterfaces();
    scroller_ = new TScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);

    auto* content = new QWidget(scroller_->viewport());
    const BuiltControls built =
        BuildControls(*content, *this, *this, [this](Click click) { Press(click); });
    widgets_ = built.widgets;
    scroller_->setWidget(content);
    scroller_->FollowFocus();

    // The first field has the focus from the start, its text selected as Tab leaves it, so
    // that what the player types replaces it.
    built.first->setFocus();
    if (auto* field = qobject_cast<QLineEdit*>(built.first))
        field->selectAll();

    spoken_ = std::make_unique<TSpokenSheet>(*this, *this, widgets_);

    GiveIconAfterFirstPaint(*this);
}

TFormTovrane::~TFormTovrane() = default;

QScrollArea& TFormTovrane::Scroller() const {
    return *scroller_;
}

void TFormTovrane::Press(Click click) {
    StartNoting();
    click(*this);
    spoken_->Announce(StopNoting());
}

void TFormTovrane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TFormTovrane::FormShow() {
    // Qt shows the window again after it was minimised; only the first show counts.
    if (shown_)
        return;
    shown_ = true;
    placement_->Place();
    SeedDice();
}

} // namespace tovrane
