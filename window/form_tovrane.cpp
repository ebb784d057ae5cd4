#include "window/form_tovrane.h"

#include <algorithm>

#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QtMath>

#include "sheet/dice.h"
#include "window/accessibility.h"
#include "window/button.h"
#include "window/controls.h"
#include "window/faces.h"
#include "window/name_edit.h"
#include "window/placement.h"
#include "window/scroll_area.h"
#include "window/sheet_text.h"
#include "window/spin.h"
#include "window/window_icon.h"

namespace tovrane {

TFormTovrane* FormTovrane = nullptr;

namespace {

// The window measures 671 x 445 with its frame. Qt sizes the inside, so the inside is
// that less an ordinary sizeable frame: a 4 px border on each side and a 19 px caption.
// A smaller screen gets a smaller window, and the content scrolls.
constexpr int kOuterWidth = 671;
constexpr int kOuterHeight = 445;
constexpr int kBorder = 4;
constexpr int kCaption = 19;
constexpr int kClientWidth = kOuterWidth - 2 * kBorder;              // 663
constexpr int kClientHeight = kOuterHeight - 2 * kBorder - kCaption; // 418

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The widest frame a style draws around a button: Windows' two-line bevel.
constexpr int kButtonFrame = 2;

// A line edit keeps 2 px between its text and each side, and one more for the cursor.
constexpr int kNameMargins = 2 * 2 + 1;

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

// A control bound to a field starts with the field's starting text, any other with its
// caption.
QString StartingText(const Control& row) {
    return Utf8(row.field ? Info(*row.field).start : row.text);
}

// What every control takes from its row before its text: name, place and font. The name a
// screen reader speaks is given only once one listens (accessibility.h).
void Dress(QWidget& widget, const Control& row, const QFont* font) {
    widget.setObjectName(Latin1(row.name));
    widget.setGeometry(row.left, row.top, row.width, row.height);
    if (font != nullptr)
        widget.setFont(*font);
}

} // namespace

TFormTovrane::TFormTovrane() {
    setObjectName(QStringLiteral("FormTovrane"));
    setWindowTitle(QStringLiteral("Tovrane"));
    // Palette and font before any child exists, so that the children simply inherit them.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setFont(WindowFont());
    placement_ = std::make_unique<TPlacement>(*this, QSize(kClientWidth, kClientHeight));

    InstallAccessibleInterfaces();
    scroller_ = new TScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);

    auto* content = new QWidget(scroller_->viewport());
    QWidget* first = BuildControls(*content);
    scroller_->setWidget(content);
    scroller_->FollowFocus();

    // The first field has the focus from the start, its text selected as Tab leaves it, so
    // that what the player types replaces it.
    first->setFocus();
    if (auto* field = qobject_cast<QLineEdit*>(first))
        field->selectAll();

    spoken_ = std::make_unique<TSpokenSheet>(*this);

    GiveIconAfterFirstPaint(*this);

    if (FormTovrane == nullptr)
        FormTovrane = this;
}

TFormTovrane::~TFormTovrane() {
    if (FormTovrane == this)
        FormTovrane = nullptr;
}

QScrollArea& TFormTovrane::Scroller() const {
    return *scroller_;
}

void TFormTovrane::Press(Click click) {
    written_.clear();
    pressing_ = true;
    click(*this);
    pressing_ = false;
    spoken_->Announce(written_);
}

QWidget* TFormTovrane::BuildControls(QWidget& content) {
    std::array<QFont, kFaceCount> fonts;
    for (std::size_t i = 0; i < kFaceCount; ++i)
        fonts[i] = FaceFont(Faces()[i]);

    std::array<QWidget*, kInCount> places{&content, nullptr, nullptr};
    std::array<QWidget*, kTabStops> tab_order{};
    int right = 0;
    int bottom = 0;

    for (const Control& row : Controls()) {
        QWidget& parent = row.kind == Kind::Panel ? content : *places[static_cast<int>(row.in)];
        const QFont* font =
            row.face == Face::Window ? nullptr : &fonts[static_cast<std::size_t>(row.face)];
        QWidget* widget = nullptr;
        switch (row.kind) {
        case Kind::Heading:
        case Kind::Label:
            widget = BuildLabel(row, parent, font);
            break;
        case Kind::Number:
        case Kind::Dice:
            widget = BuildNumber(row, parent, font);
            break;
        case Kind::Spin:
            widget = BuildSpin(row, parent);
            break;
        case Kind::Name:
            widget = BuildName(row, parent, font);
            break;
        case Kind::Button:
            widget = BuildButton(row, parent, font);
            break;
        case Kind::Panel:
            widget = BuildPanel(row, parent);
            places[static_cast<int>(row.in)] = widget;
            break;
        case Kind::Notes:
            widget = BuildNotes(row, parent, font);
            break;
        case Kind::Check:
            widget = BuildCheck(row, parent, font);
            break;
        }

        if (row.tab > 0)
            tab_order[static_cast<std::size_t>(row.tab - 1)] = widget;
        else
            widget->setFocusPolicy(Qt::NoFocus);
        if (&parent == &content) {
            right = std::max(right, row.left + row.width);
            bottom = std::max(bottom, row.top + row.height);
        }
    }

    // The scroll range reaches the lowest and the rightmost control.
    content.resize(right, bottom);
    for (std::size_t i = 1; i < tab_order.size(); ++i)
        QWidget::setTabOrder(tab_order[i - 1], tab_order[i]);
    return tab_order.front();
}

QWidget* TFormTovrane::BuildLabel(const Control& row, QWidget& parent, const QFont* font) {
    auto* label = new QLabel(&parent);
    Dress(*label, row, font);
    label->setAlignment(Qt::AlignTop |
                        (row.kind == Kind::Heading ? Qt::AlignHCenter : Qt::AlignLeft));
    label->setText(StartingText(row));
    if (!LayoutFamilyInstalled() && !label->text().isEmpty()) {
        // Another family: narrowed to its box, and as tall as its strokes and underline.
        label->setFont(FittedFont(label->font(), label->text(), row.width));
        const QFontMetrics metrics(label->font());
        const int tall = metrics.ascent() +
                         std::max(metrics.descent(), metrics.underlinePos() + metrics.lineWidth()) +
                         1;
        if (tall > label->height())
            label->resize(label->width(), tall);
    }
    if (row.field)
        fields_[static_cast<std::size_t>(*row.field)] = label;
    return label;
}

QWidget* TFormTovrane::BuildNumber(const Control& row, QWidget& parent, const QFont* font) {
    auto* edit = new QLineEdit(&parent);
    Dress(*edit, row, font);
    if (row.limit > 0)
        edit->setMaxLength(row.limit);
    edit->setText(StartingText(row));
    fields_[static_cast<std::size_t>(*row.field)] = edit;
    return edit;
}

QWidget* TFormTovrane::BuildSpin(const Control& row, QWidget& parent) {
    auto& field = *std::get<QLineEdit*>(fields_[static_cast<std::size_t>(*row.steps)]);
    auto* spin = new TSpin(field, row.spin_min, row.spin_max, &parent);
    Dress(*spin, row, nullptr);
    return spin;
}

QWidget* TFormTovrane::BuildName(const Control& row, QWidget& parent, const QFont* font) {
    auto* name = new TNameEdit(QString(), row.limit, &parent);
    Dress(*name, row, font);
    QPalette flat = name->palette();
    flat.setColor(QPalette::Base, flat.color(QPalette::Button));
    name->setPalette(flat);
    name->SetName(StartingText(row));
    // Another family: the starting name narrowed to the room between the edit's margins,
    // and kept inside the box down, descenders and underline included.
    if (!LayoutFamilyInstalled())
        name->setFont(
            FittedFont(name->font(), name->text(), row.width - kNameMargins, false, row.height));
    fields_[static_cast<std::size_t>(*row.field)] = name;
    return name;
}

QWidget* TFormTovrane::BuildButton(const Control& row, QWidget& parent, const QFont* font) {
    auto* button = new TButton(&parent);
    Dress(*button, row, font);
    button->setText(StartingText(row));
    // The caption's strokes keep 2 px clear of the button's frame, at most 2 px wide.
    const int room = row.width - 2 * (kButtonFrame + 2);
    button->setFont(LayoutFamilyInstalled()
                        ? SpacedCaption(button->font(), button->text(), room)
                        : FittedFont(button->font(), button->text(), room, true));
    connect(button, &QPushButton::clicked, this, [this, click = row.click] { Press(click); });
    return button;
}

QWidget* TFormTovrane::BuildPanel(const Control& row, QWidget& parent) {
    auto* panel = new QFrame(&parent);
    Dress(*panel, row, nullptr);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

QWidget* TFormTovrane::BuildNotes(const Control& row, QWidget& parent, const QFont* font) {
    auto* notes = new QPlainTextEdit(&parent);
    Dress(*notes, row, font);
    notes->setTabChangesFocus(true);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notes->setHorizontalScrollBarPolicy(row.both_bars ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    fields_[static_cast<std::size_t>(*row.field)] = notes;
    return notes;
}

QWidget* TFormTovrane::BuildCheck(const Control& row, QWidget& parent, const QFont* font) {
    doubles_ = new QCheckBox(&parent);
    Dress(*doubles_, row, font);
    doubles_->setText(StartingText(row));
    // A style may draw a wider box than the layout's (Adwaita does).
    const QStyle& style = *doubles_->style();
    const int box = style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, doubles_) +
                    style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, doubles_);
    doubles_->setFont(FittedFont(doubles_->font(), doubles_->text(), row.width - box));
    return doubles_;
}

std::string TFormTovrane::Text(Field field) const {
    return std::visit(Overloaded{
                          [](QLineEdit* edit) { return SheetText(edit->text()); },
                          [](TNameEdit* name) { return SheetText(name->text()); },
                          [](QLabel* label) { return SheetText(label->text()); },
                          [](QPlainTextEdit* notes) { return SheetText(notes->toPlainText()); },
                      },
                      fields_[static_cast<std::size_t>(field)]);
}

void TFormTovrane::SetText(Field field, std::string_view text) {
    if (pressing_ && std::find(written_.begin(), written_.end(), field) == written_.end())
        written_.push_back(field);
    const QString value = WidgetText(text);
    std::visit(Overloaded{
                   [&](QLineEdit* edit) { edit->setText(value); },
                   [&](TNameEdit* name) { name->SetName(value); },
                   [&](QLabel* label) {
                       // A status text starts empty: the label grows to what is written.
                       // It takes the text's advance and the height of a line: much the
                       // size adjustSize() finds by laying the text out in full, at a third
                       // of the cost, and one click may write several.
                       if (label->text() == value)
                           return;
                       label->setText(value);
                       const QFontMetricsF metrics(label->font());
                       label->resize(qCeil(metrics.horizontalAdvance(value)),
                                     qCeil(metrics.height()));
                   },
                   [&](QPlainTextEdit* notes) { notes->setPlainText(value); },
               },
               fields_[static_cast<std::size_t>(field)]);
}

bool TFormTovrane::CBoxDbl() const {
    return doubles_->isChecked();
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
