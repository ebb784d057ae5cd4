// The controls' builders and the fitting of their texts to their boxes.
#include "window/control_builders.h"

#include <algorithm>
#include <utility>

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>

#include "window/button.h"
#include "window/faces.h"
#include "window/name_edit.h"
#include "window/sheet_controls.h"
#include "window/sheet_text.h"
#include "window/spin.h"

namespace tovrane {

namespace {

// The widest frame a style draws around a button: Windows' two-line bevel.
constexpr int kButtonFrame = 2;

// A line edit keeps 2 px between its text and each side, and one more for the cursor.
constexpr int kNameMargins = 2 * 2 + 1;

// A control bound to a field starts with the field's starting text, any other with its
// caption.
QString StartingText(const Control& row) {
    return WidgetText(row.field ? Info(*row.field).start : row.text);
}

// What every control takes from its row before its text: name, place and font. The name a
// screen reader speaks is given only once one listens (spoken_names.h).
void Dress(QWidget& widget, const Control& row, const QFont* font) {
    widget.setObjectName(WidgetText(row.name));
    widget.setGeometry(row.left, row.top, row.width, row.height);
    if (font != nullptr)
        widget.setFont(*font);
}

// One builder per kind of control. Each makes the control in `parent`, gives it its name,
// place and font (`font` is null for the window's own), and only then its text, which is
// thus laid out once.
class Builder {
  public:
    Builder(TSheetControls& sheet, QObject& context, std::function<void(Click)> press)
        : sheet_(sheet), context_(context), press_(std::move(press)) {}

    QWidget* Build(const Control& row, QWidget& parent, const QFont* font) {
        switch (row.kind) {
        case Kind::Heading:
        case Kind::Label:
            return Label(row, parent, font);
        case Kind::Number:
        case Kind::Dice:
            return Number(row, parent, font);
        case Kind::Spin:
            return Spin(row, parent);
        case Kind::Name:
            return Name(row, parent, font);
        case Kind::Button:
            return Button(row, parent, font);
        case Kind::Panel:
            return Panel(row, parent);
        case Kind::Notes:
            return Notes(row, parent, font);
        case Kind::Check:
            return Check(row, parent, font);
        }
        return nullptr;
    }

  private:
    QWidget* Label(const Control& row, QWidget& parent, const QFont* font) {
        auto* label = new QLabel(&parent);
        Dress(*label, row, font);
        label->setAlignment(Qt::AlignTop |
                            (row.kind == Kind::Heading ? Qt::AlignHCenter : Qt::AlignLeft));
        label->setText(StartingText(row));
        if (!LayoutFamilyInstalled() && !label->text().isEmpty()) {
            // Another family: narrowed to its box, and as tall as its strokes and underline.
            label->setFont(FittedFont(label->font(), label->text(), row.width));
            const QFontMetrics metrics(label->font());
            const int tall =
                metrics.ascent() +
                std::max(metrics.descent(), metrics.underlinePos() + metrics.lineWidth()) + 1;
            if (tall > label->height())
                label->resize(label->width(), tall);
        }
        if (row.field)
            sheet_.Bind(*row.field, label);
        return label;
    }

    QWidget* Number(const Control& row, QWidget& parent, const QFont* font) {
        auto* edit = new QLineEdit(&parent);
        Dress(*edit, row, font);
        if (row.limit > 0)
            edit->setMaxLength(row.limit);
        edit->setText(StartingText(row));
        sheet_.Bind(*row.field, edit);
        return edit;
    }

    QWidget* Spin(const Control& row, QWidget& parent) {
        auto* field = qobject_cast<QLineEdit*>(sheet_.ControlOf(*row.steps));
        auto* spin = new TSpin(*field, row.spin_min, row.spin_max, &parent);
        Dress(*spin, row, nullptr);
        return spin;
    }

    QWidget* Name(const Control& row, QWidget& parent, const QFont* font) {
        auto* name = new TNameEdit(QString(), row.limit, &parent);
        Dress(*name, row, font);
        QPalette flat = name->palette();
        flat.setColor(QPalette::Base, flat.color(QPalette::Button));
        name->setPalette(flat);
        name->SetName(StartingText(row));
        // Another family: the starting name narrowed to the room between the edit's
        // margins, and kept inside the box down, descenders and underline included.
        if (!LayoutFamilyInstalled())
            name->setFont(FittedFont(name->font(), name->text(), row.width - kNameMargins, false,
                                     row.height));
        sheet_.Bind(*row.field, name);
        return name;
    }

    QWidget* Button(const Control& row, QWidget& parent, const QFont* font) {
        auto* button = new TButton(&parent);
        Dress(*button, row, font);
        button->setText(StartingText(row));
        // The caption's strokes keep 2 px clear of the button's frame, at most 2 px wide.
        const int room = row.width - 2 * (kButtonFrame + 2);
        button->setFont(LayoutFamilyInstalled()
                            ? SpacedCaption(button->font(), button->text(), room)
                            : FittedFont(button->font(), button->text(), room, true));
        QObject::connect(button, &QPushButton::clicked, &context_,
                         [press = press_, click = row.click] { press(click); });
        return button;
    }

    static QWidget* Panel(const Control& row, QWidget& parent) {
        auto* panel = new QFrame(&parent);
        Dress(*panel, row, nullptr);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        return panel;
    }

    QWidget* Notes(const Control& row, QWidget& parent, const QFont* font) {
        auto* notes = new QPlainTextEdit(&parent);
        Dress(*notes, row, font);
        notes->setTabChangesFocus(true);
        notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        notes->setHorizontalScrollBarPolicy(row.both_bars ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
        sheet_.Bind(*row.field, notes);
        return notes;
    }

    QWidget* Check(const Control& row, QWidget& parent, const QFont* font) {
        auto* check = new QCheckBox(&parent);
        Dress(*check, row, font);
        check->setText(StartingText(row));
        // A style may draw a wider box than the layout's (Adwaita does).
        const QStyle& style = *check->style();
        const int box = style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) +
                        style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
        check->setFont(FittedFont(check->font(), check->text(), row.width - box));
        sheet_.BindSwitch(*check);
        return check;
    }

    TSheetControls& sheet_;
    QObject& context_;
    std::function<void(Click)> press_;
};

} // namespace

BuiltControls BuildControls(QWidget& content, TSheetControls& sheet, QObject& context,
                            std::function<void(Click)> press) {
    std::array<QFont, kFaceCount> fonts;
    for (std::size_t i = 0; i < kFaceCount; ++i)
        fonts[i] = FaceFont(Faces()[i]);

    Builder builder(sheet, context, std::move(press));
    BuiltControls built;
    std::array<QWidget*, kInCount> places{&content, nullptr, nullptr};
    std::array<QWidget*, kTabStops> tab_order{};

    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Control& row = Controls()[i];
        const auto in = static_cast<std::size_t>(row.in);
        QWidget& parent = row.kind == Kind::Panel ? content : *places[in];
        const QFont* font =
            row.face == Face::Window ? nullptr : &fonts[static_cast<std::size_t>(row.face)];
        QWidget* widget = builder.Build(row, parent, font);
        built.widgets[i] = widget;
        if (row.kind == Kind::Panel)
            places[in] = widget;

        if (row.tab > 0)
            tab_order[static_cast<std::size_t>(row.tab - 1)] = widget;
        else
            widget->setFocusPolicy(Qt::NoFocus);
    }

    // The scroll range reaches the lowest and the rightmost control.
    content.resize(ContentSize().width, ContentSize().height);
    for (std::size_t i = 1; i < tab_order.size(); ++i)
        QWidget::setTabOrder(tab_order[i - 1], tab_order[i]);
    built.first = tab_order.front();
    return built;
}

} // namespace tovrane
